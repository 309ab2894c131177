// The built program as a process: its exit status after the confirmed Exit
// command and after a close of its frame.
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Ending {
    bool finished;
    int status;
    std::string report; // the script's lines, joined by " / "
};

Ending RunScript(const char* script)
{
    // The folder and the report in it are removed when this object goes out of scope, so the
    // report has to be read before the function returns.
    QTemporaryDir folder;
    const QString report = folder.filePath("report");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", folder.path());
    env.insert("LD_PRELOAD", SCRIPT_HOOK);
    env.insert("KORVANE_SCRIPT", script);
    env.insert("KORVANE_SCRIPT_REPORT", report);
    // A preloaded library comes before the sanitizer's runtime.
    env.insert("ASAN_OPTIONS", env.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    QProcess korvane;
    korvane.setProcessEnvironment(env);
    korvane.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    korvane.start(KORVANE_PROGRAM, {});
    // The status starts at -1 and is replaced only after a normal exit. A run that crashes or
    // outlasts the 30 seconds therefore can't pass for status 0.
    Ending ending{korvane.waitForFinished(30000), -1, {}};
    if (!ending.finished) {
        // The second wait lets the killed process end before its QProcess and its folder are
        // destroyed.
        korvane.kill();
        korvane.waitForFinished();
    } else if (korvane.exitStatus() == QProcess::NormalExit) {
        ending.status = korvane.exitCode();
    }
    QFile file(report);
    // The hook opens and closes the report for each line, so a killed run still leaves the lines
    // up to the point where it stuck. Without a report the string stays empty and the comparison
    // fails.
    if (file.open(QIODevice::ReadOnly)) {
        ending.report = QString::fromUtf8(file.readAll())
                            .split('\n', Qt::SkipEmptyParts)
                            .join(" / ")
                            .toStdString();
    }
    return ending;
}

TEST(ProgramExitTest, ExitThenOkEndsWithStatusZero)
{
    const Ending ending = RunScript("exit-ok");
    EXPECT_TRUE(ending.finished);
    EXPECT_EQ(ending.status, 0);
    // The hook joins title and text with a bare "|", so the space after it belongs to the box's
    // own text.
    EXPECT_EQ(ending.report, "window shown / box: Confirm exit| Really quit? / pressing OK");
}

TEST(ProgramExitTest, ExitThenCancelGoesOnUntilTheFrameIsClosed)
{
    const Ending ending = RunScript("exit-cancel");
    EXPECT_TRUE(ending.finished);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.report, "window shown / box: Confirm exit| Really quit? / pressing Cancel / "
                             "still running / closing the frame");
}

TEST(ProgramExitTest, AClosedFrameEndsWithStatusZero)
{
    const Ending ending = RunScript("close");
    EXPECT_TRUE(ending.finished);
    EXPECT_EQ(ending.status, 0);
    EXPECT_EQ(ending.report, "window shown / closing the frame");
}

} // namespace
