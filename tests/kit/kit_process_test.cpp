// Tests of starting another program: arguments, no wait, failure, no zombie.
#include "program_record.h"
#include "ui_process.h"

#include <QElapsedTimer>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Arguments = std::vector<std::string>;

// Spaces, shell characters and an empty argument must arrive untouched, which would fail if a
// shell split or expanded them. The record includes argv[0], and the nullptr only ends the list.
TEST(KitProcessTest, StartsTheProgramFoundOnPathWithItsArgumentsAsTheyAre)
{
    RecordingProgram viewer("view.exe");
    const char* const argv[] = {"view.exe", "korvane.inf", "The Help menu", "$(touch x); *",
                                "",         nullptr};
    EXPECT_GT(UI_StartProgram("view.exe", argv), 0);
    ASSERT_TRUE(viewer.WaitForRuns(1));
    EXPECT_EQ(viewer.Runs(),
              std::vector<Arguments>{
                  Arguments({"view.exe", "korvane.inf", "The Help menu", "$(touch x); *", ""})});
}

TEST(KitProcessTest, ReturnsAtOnceWithoutWaitingForTheProgram)
{
    // The program sleeps ten times as long as the limit below, so a start that waited for it would
    // fail the check.
    const char* const argv[] = {"sleep", "10", nullptr};
    QElapsedTimer clock;
    clock.start();
    const long pid = UI_StartProgram("sleep", argv);
    EXPECT_LT(clock.elapsed(), 1000);
    ASSERT_GT(pid, 0);
    // Signal 0 delivers nothing; kill only reports whether the pid exists.
    EXPECT_EQ(kill(static_cast<pid_t>(pid), 0), 0); // still running
    kill(static_cast<pid_t>(pid), SIGKILL);
    // The test itself does not wait on the child, so the count drops to 0 only when the child is
    // reaped elsewhere.
    EXPECT_TRUE(QTest::qWaitFor([] { return ZombieChildren() == 0; }, 5000));
}

TEST(KitProcessTest, AnswersMinusOneWhenNothingCanBeStarted)
{
    const std::string empty = EmptyPathFolder();
    // Copied into a string because setenv may invalidate the pointer that getenv gave.
    const std::string oldPath = std::getenv("PATH");
    setenv("PATH", empty.c_str(), 1);
    const char* const argv[] = {"view.exe", "korvane.inf", nullptr};
    const char* const none[] = {nullptr};
    // This call has a proper argument list and fails on the search in PATH; the next three lack a
    // name or arguments.
    EXPECT_EQ(UI_StartProgram("view.exe", argv), -1);
    EXPECT_EQ(UI_StartProgram("view.exe", none), -1);
    EXPECT_EQ(UI_StartProgram("view.exe", nullptr), -1);
    EXPECT_EQ(UI_StartProgram(nullptr, argv), -1);
    // Reached even when a check above fails, since EXPECT does not return, so later tests find
    // their programs again.
    setenv("PATH", oldPath.c_str(), 1);
    std::filesystem::remove_all(empty);
    EXPECT_EQ(ZombieChildren(), 0);
}

TEST(KitProcessTest, LeavesNoZombieBehind)
{
    RecordingProgram viewer("view.exe");
    const char* const argv[] = {"view.exe", "korvane.inf", nullptr};
    // Starts made back to back can end almost together, and pending child signals may merge into
    // one, so reaping one child for each signal would leave some behind.
    for (int i = 0; i < 20; ++i) {
        EXPECT_GT(UI_StartProgram("view.exe", argv), 0);
    }
    // Before the programs have run, a count of 0 could just mean that they had not ended yet.
    ASSERT_TRUE(viewer.WaitForRuns(20));
    EXPECT_TRUE(QTest::qWaitFor([] { return ZombieChildren() == 0; }, 5000));
    EXPECT_EQ(ZombieChildren(), 0);
}

} // namespace
