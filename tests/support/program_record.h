// Records the programs the code under test starts, and counts its unreaped children.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

// A folder put first on PATH holding a copy of the argument recorder under
// a program's name; the runs it records. Restores PATH when it ends.
class RecordingProgram {
public:
    explicit RecordingProgram(const std::string& name);
    ~RecordingProgram();
    RecordingProgram(const RecordingProgram&) = delete;
    RecordingProgram& operator=(const RecordingProgram&) = delete;

    // The argument vectors of the runs finished so far, in no fixed order.
    std::vector<std::vector<std::string>> Runs() const;
    // Waits until that many runs are recorded.
    bool WaitForRuns(std::size_t count, int waitMs = 5000) const;

private:
    std::filesystem::path folder;
    std::filesystem::path records;
    std::string oldPath;
};

// A folder for PATH in which no program is found.
std::string EmptyPathFolder();

// Children of this process that have ended and were not reaped.
int ZombieChildren();
