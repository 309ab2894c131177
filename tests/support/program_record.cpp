// Puts the argument recorder on PATH under a chosen name and reads back what it wrote.
#include "program_record.h"

#include <QTest>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// The process id separates test programs and the serial separates calls within one, so the first
// call for a stem gives stem-pid-1 and the next one ends in -2.
fs::path UniqueFolder(const std::string& stem)
{
    static int serial = 0;
    fs::path folder = fs::temp_directory_path() /
                      (stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(folder);
    return folder;
}

} // namespace

// Child processes inherit both variables set here: PATH leads them to the recorder's copy, and the
// record folder tells that copy where to write. Construct this before the code under test starts
// its program.
RecordingProgram::RecordingProgram(const std::string& name)
    : folder(UniqueFolder("korvane-path")), records(UniqueFolder("korvane-runs"))
{
    fs::copy_file(ARGV_RECORDER, folder / name);
    const char* path = std::getenv("PATH");
    oldPath = path != nullptr ? path : "";
    // The new folder goes first so that its copy wins over an installed program of the same name;
    // the old entries stay behind it, so other programs are still found.
    setenv("PATH", (folder.string() + ":" + oldPath).c_str(), 1);
    setenv("KORVANE_RECORD_DIR", records.c_str(), 1);
}

RecordingProgram::~RecordingProgram()
{
    setenv("PATH", oldPath.c_str(), 1);
    unsetenv("KORVANE_RECORD_DIR");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    fs::remove_all(records, ignored);
}

std::vector<std::vector<std::string>> RecordingProgram::Runs() const
{
    std::vector<std::vector<std::string>> runs;
    for (const auto& entry : fs::directory_iterator(records)) {
        // A run still being written; the recorder renames it once it is complete.
        if (entry.path().extension() == ".part") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        std::vector<std::string> run;
        std::string argument;
        // NUL is the separator, so blanks, line breaks and empty arguments survive: "a", NUL, NUL,
        // "b", NUL reads as "a", "" and "b". The last NUL adds no further entry.
        while (std::getline(in, argument, '\0')) {
            run.push_back(argument);
        }
        runs.push_back(run);
    }
    return runs;
}

bool RecordingProgram::WaitForRuns(std::size_t count, int waitMs) const
{
    // The folder is read afresh at each check, and Qt events are handled between checks. More runs
    // than asked for also count as success.
    return QTest::qWaitFor([&] { return Runs().size() >= count; }, waitMs);
}

std::string EmptyPathFolder()
{
    return UniqueFolder("korvane-empty").string();
}

int ZombieChildren()
{
    int zombies = 0;
    const pid_t self = getpid();
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename().string();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue; // not a process
        }
        std::ifstream in(entry.path() / "stat");
        std::string stat;
        try {
            stat.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        } catch (const std::ios_base::failure&) {
            continue; // ended between the listing and the read: reaped, so no zombie
        }
        // pid (comm) state ppid ...; comm may hold blanks and parentheses.
        const auto close = stat.rfind(')');
        // Also the case when the stat file could not be opened and the text is empty.
        if (close == std::string::npos) {
            continue;
        }
        // Searching for the last parenthesis keeps odd names from shifting the fields: "12 (a) b)
        // Z 7" leaves " Z 7", hence state Z and parent 7.
        std::istringstream rest(stat.substr(close + 1));
        char state = 0;
        long parent = 0;
        rest >> state >> parent;
        if (parent == self && state == 'Z') {
            ++zombies;
        }
    }
    return zombies;
}
