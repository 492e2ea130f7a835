// Lumiva run as a user runs it: the program in a copy of the program
// folder, ended with SIGTERM as a session ends.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <csignal>
#include <fstream>

#include "lumiva_fixture.h"

namespace ovt::testing {
namespace {

// True once the process catches SIGTERM (its end of session is set up).
bool catchesTerm(qint64 pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("SigCgt:")) return (std::stoull(line.substr(7), nullptr, 16) >> (SIGTERM - 1)) & 1;
    return false;
}

class Program : public ::testing::Test {
protected:
    Program() {
        namespace fs = std::filesystem;
        const fs::path from = OVT_PROGRAM_DIR;
        fs::copy(from / "Dat", folder / "Dat", fs::copy_options::recursive);
        fs::copy(from / "USER", folder / "USER", fs::copy_options::recursive);
        for (const char* file : {"LANGUAGE.OVT", "Lumivae.HLP", "Lumivaf.HLP", "libovtcore.so"})
            fs::copy_file(from / file, folder / file);
        fs::copy_file(OVT_LUMIVA_PROGRAM, folder / "Lumiva");
    }
    // Starts Lumiva in the folder given (the program folder unless said),
    // waits until it runs, ends it with SIGTERM; its exit code.
    int runAndEnd(const QStringList& arguments, const std::filesystem::path& startedIn = {}) {
        QProcess lumiva;
        lumiva.setWorkingDirectory(QString::fromStdString((startedIn.empty() ? folder.path() : startedIn).string()));
        lumiva.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        lumiva.start(QString::fromStdString((folder / "Lumiva").string()), arguments);
        if (!lumiva.waitForStarted()) return -1;
        for (int k = 0; k < 200 && !catchesTerm(lumiva.processId()); ++k) QTest::qWait(25);
        QTest::qWait(300);  // start-up runs before the end of session is taken up
        ::kill(static_cast<pid_t>(lumiva.processId()), SIGTERM);
        if (!lumiva.waitForFinished(20000)) return -2;
        return lumiva.exitStatus() == QProcess::NormalExit ? lumiva.exitCode() : -3;
    }
    TemporaryFolder folder;
};

TEST_F(Program, ASessionEndWritesTheSettingsAndExitsCleanly) {
    const std::string sample = (folder / "USER/SAMPLE.HDF").string();
    EXPECT_EQ(runAndEnd({QString::fromStdString(sample)}), 0);
    const std::string ini = folder.read("Lumiva.INI");
    EXPECT_NE(ini.find("File1=" + sample), std::string::npos) << ini;
    EXPECT_NE(ini.find("Language=ENU"), std::string::npos);
    EXPECT_NE(ini.find("ORV_DIR_HDF=" + (folder / "USER").string()), std::string::npos);
    EXPECT_NE(ini.find("OVTWindowFlag=1"), std::string::npos) << "the house frame kept its placement";
    for (const auto& entry : std::filesystem::directory_iterator(folder.path()))
        EXPECT_FALSE(entry.path().filename().string().starts_with("bac")) << "the picture's file is removed";
}

// A relative name on the command line is the user's, taken against the
// folder Lumiva was started in, not against the program folder.
TEST_F(Program, ARelativeHouseNameIsTakenFromTheFolderItWasStartedIn) {
    const std::filesystem::path started = folder / "USER";
    EXPECT_EQ(runAndEnd({QStringLiteral("SAMPLE.HDF")}, started), 0);
    const std::string ini = folder.read("Lumiva.INI");
    EXPECT_NE(ini.find("File1=" + (started / "SAMPLE.HDF").string() + "\r\n"), std::string::npos) << ini;
}

// Without a screen nobody can answer a box: a house that cannot be opened
// is named on standard error and Lumiva ends at once with status 1.
TEST_F(Program, WithoutAScreenAHouseThatCannotBeOpenedIsNamedAndLumivaEnds) {
    const std::string missing = (folder / "USER/MISSING.HDF").string();
    QProcess lumiva;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    lumiva.setProcessEnvironment(environment);
    lumiva.setWorkingDirectory(QString::fromStdString(folder.path().string()));
    lumiva.start(QString::fromStdString((folder / "Lumiva").string()), {QString::fromStdString(missing)});
    ASSERT_TRUE(lumiva.waitForStarted());
    const bool ended = lumiva.waitForFinished(30000);
    if (!ended) {
        ::kill(static_cast<pid_t>(lumiva.processId()), SIGKILL);
        lumiva.waitForFinished();
    }
    ASSERT_TRUE(ended) << "Lumiva waits for an answer nobody can give";
    EXPECT_EQ(lumiva.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(lumiva.exitCode(), 1);
    const std::string error = lumiva.readAllStandardError().toStdString();
    EXPECT_NE(error.find("Cannot open " + missing), std::string::npos) << error;
}

TEST_F(Program, FrenchFromTheFileRewritesTheCoresLanguageFile) {
    folder.write("Lumiva.INI", "[General]\r\nLanguage=FRN\r\n");
    EXPECT_EQ(folder.read("LANGUAGE.OVT").substr(0, 7), "English");
    EXPECT_EQ(runAndEnd({}), 0);
    EXPECT_NE(folder.read("LANGUAGE.OVT").substr(0, 7), "English") << folder.read("LANGUAGE.OVT");
    EXPECT_NE(folder.read("Lumiva.INI").find("Language=FRN"), std::string::npos);
}

TEST_F(Program, TheHouseFrameKeepsItsTenKeys) {
    folder.write("Lumiva.INI",
                 "[DeskTop]\r\nOVTWindowShow=1\r\nOVTWindowFlag=0\r\nOVTWindowCX=31\r\nOVTWindowCY=32\r\n"
                 "OVTWindowCW=433\r\nOVTWindowCH=244\r\nOVTWindowMinX=5\r\nOVTWindowMinY=6\r\n"
                 "OVTWindowMaxX=7\r\nOVTWindowMaxY=8\r\n");
    EXPECT_EQ(runAndEnd({QString::fromStdString((folder / "USER/SAMPLE.HDF").string())}), 0);
    const std::string ini = folder.read("Lumiva.INI");
    for (const char* line : {"OVTWindowShow=1", "OVTWindowFlag=1", "OVTWindowCX=31", "OVTWindowCY=32",
                             "OVTWindowCW=433", "OVTWindowCH=244", "OVTWindowMinX=5", "OVTWindowMinY=6",
                             "OVTWindowMaxX=7", "OVTWindowMaxY=8"})
        EXPECT_NE(ini.find(std::string(line) + "\r\n"), std::string::npos) << line << "\n" << ini;
}

}  // namespace
}  // namespace ovt::testing
