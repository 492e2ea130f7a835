/*
 * Runs a separate probe program, either sending it SIGTERM once its box is open or starting it
 * with --during-start, and compares everything it printed with the exact lines expected.
 */
#include <signal.h>

#include <gtest/gtest.h>

#include <QProcess>

namespace {

std::string runProbe(const QStringList& arguments, bool sendSignal) {
    QProcess probe;
    probe.start(QStringLiteral(OVT_UI_SESSION_PROBE), arguments);
    EXPECT_TRUE(probe.waitForStarted(10000));
    QString out;
    // The signal waits for "box shown", as an earlier one could arrive before the box is open.
    // Output is added up because the line may come in pieces.
    if (sendSignal) {
        while (!out.contains("box shown") && probe.waitForReadyRead(10000)) out += probe.readAllStandardOutput();
        EXPECT_TRUE(out.contains("box shown"));
        ::kill(static_cast<pid_t>(probe.processId()), SIGTERM);
    }
    EXPECT_TRUE(probe.waitForFinished(10000));
    out += probe.readAllStandardOutput();
    // A process killed by SIGTERM's default action reports CrashExit, so NormalExit shows that the
    // program ended by itself.
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0);
    return out.toStdString();
}

TEST(SessionEnd, ASignalCancelsTheOpenBoxAndRunsTheProgramsEnd) {
    const std::string out = runProbe({}, true);
    EXPECT_EQ(out,
              "box shown\n"
              "answer 2\n"        // the open box ends as cancelled
              "later 2\n"         // a later box answers Cancel unshown
              "main frame closing\n"
              "exit ran, documents 0, frame closed\n");
}

TEST(SessionEnd, ASignalDuringStartUpEndsTheProgramOnceStarted) {
    const std::string out = runProbe({"--during-start"}, false);
    EXPECT_EQ(out, "started\nmain frame closing\nexit ran, documents 0, frame closed\n");
}

}  // namespace
