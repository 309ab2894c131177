// The process's main: makes the application object and calls AppMain.
#include "ui_application.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const char* programName = "korvane";
std::vector<std::pair<QtMsgType, std::string>> startMessages;
QtMessageHandler previousHandler = nullptr;

[[noreturn]] void NoDisplay()
{
    std::fprintf(stderr, "%s: cannot connect to a display: set DISPLAY to a running X server\n",
                 programName);
    // _exit runs no exit handlers and flushes no stdio buffers, so the message is pushed out
    // first.
    std::fflush(stderr);
    _exit(1);
}

// A variable that is set but empty counts as not set.
bool Set(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// While Qt connects to the display its messages are held back: a failure
// becomes one line, and a success lets them through afterwards.
void StartUpHandler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // Qt ends the process itself once a handler returns from a fatal message, so the one-line
    // report has to be made from here.
    if (type == QtFatalMsg) {
        NoDisplay();
    }
    startMessages.emplace_back(type, message.toStdString());
}

void ReplayStartMessages()
{
    for (const auto& [type, text] : startMessages) {
        // Passing the text as an argument to "%s" keeps percent signs in it from being read as
        // formats. Critical messages take the default branch and come out as warnings.
        QMessageLogger log;
        switch (type) {
        case QtDebugMsg:
            log.debug("%s", text.c_str());
            break;
        case QtInfoMsg:
            log.info("%s", text.c_str());
            break;
        default:
            log.warning("%s", text.c_str());
            break;
        }
    }
    startMessages.clear();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 0 && argv[0] != nullptr) {
        const std::string name = argv[0];
        // Static, because programName keeps pointing into it after this block ends.
        // "/opt/bin/demo" gives "demo"; without a slash, npos + 1 wraps to 0 and the whole name is
        // kept.
        static const std::string base = name.substr(name.find_last_of('/') + 1);
        programName = base.c_str();
    }
    if (!Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        NoDisplay();
    }
    previousHandler = qInstallMessageHandler(StartUpHandler);
    UI_Application app(argc, argv);
    // The earlier handler must be back before the replay, or each replayed message would be
    // appended to the very list being walked.
    qInstallMessageHandler(previousHandler);
    ReplayStartMessages();
    return AppMain(&app, argc, argv);
}
