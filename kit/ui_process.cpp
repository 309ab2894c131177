// Programs started with posix_spawnp and reaped from the event loop.
#include "ui_process.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <algorithm>
#include <csignal>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Children that no exit watcher covers, reaped by the next start.
std::vector<pid_t> unwatched;

void ReapFinished()
{
    std::erase_if(unwatched, [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Reaps the child from the event loop as soon as it ends. Only this child:
// waiting for any child would take other parts' children from them.
bool WatchExit(pid_t pid)
{
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) {
        return false;
    }
    const int fd = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) {
        return false;
    }
    auto* watcher = new QSocketNotifier(fd, QSocketNotifier::Read, app);
    QObject::connect(watcher, &QSocketNotifier::activated, watcher, [watcher, pid, fd] {
        waitpid(pid, nullptr, WNOHANG);
        watcher->setEnabled(false);
        close(fd);
        watcher->deleteLater();
    });
    return true;
}

} // namespace

long UI_StartProgram(const char* file, const char* const argv[])
{
    ReapFinished();
    if (file == nullptr || argv == nullptr || argv[0] == nullptr) {
        return -1;
    }
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own session, a clean signal mask and SIGPIPE as the default, so
    // that nothing of ours reaches the other program.
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSID);
    pid_t pid = 0;
    const int failed =
        posix_spawnp(&pid, file, nullptr, &attributes, const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    if (failed != 0) {
        return -1;
    }
    if (!WatchExit(pid)) {
        unwatched.push_back(pid);
    }
    return pid;
}
