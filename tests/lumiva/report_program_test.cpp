/*
 * Tests the launch of the external report program with a small shell script in its place. The
 * script leaves started.txt in the folder it ran in, so one file tells both what was passed and
 * where it ran. The failure test starts nothing and reads the scripted message box instead.
 */
#include "app/lumiva/report_program.h"

#include <gtest/gtest.h>

#include <QTest>

#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::lumiva {
namespace {

// A stand-in report program that writes its arguments and its folder.
void writeStub(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    // Each argument is followed by a bar, so one argument gives "TolvarTabulo.OVT|", and pwd adds
    // the folder and a line end.
    std::ofstream(file) << "#!/bin/sh\nprintf '%s|' \"$@\" > started.txt\npwd >> started.txt\n";
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
}

std::string waitForStart(const std::filesystem::path& file) {
    // Polls for up to 100 x 50 ms, about five seconds. The further wait lets the script finish,
    // since the shell creates the file before pwd has written to it; a file that never comes reads
    // as empty text.
    for (int k = 0; k < 100 && !std::filesystem::exists(file); ++k) QTest::qWait(50);
    QTest::qWait(50);
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ReportProgram, StartsInItsFolderWithThePassFileWhateverTheCaseOrEnding) {
    for (const char* stub : {"tabulo.exe", "Tabulo"}) {
        testing::TemporaryFolder root;
        const std::filesystem::path folder = root / "program folder";
        writeStub(folder / stub);
        ASSERT_TRUE(StartReportModule(folder, "Tabulo.EXE")) << stub;
        EXPECT_EQ(waitForStart(folder / "started.txt"), "TolvarTabulo.OVT|" + folder.string() + "\n") << stub;
    }
}

TEST(ReportProgram, AMissingProgramShowsItsPath) {
    testing::TemporaryFolder root;
    testing::ScriptedMessageBoxes boxes;
    EXPECT_FALSE(StartReportModule(root.path(), "Tabulo.EXE"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string path = (root / "Tabulo.EXE").string();
    const std::string& text = boxes.shown()[0].text;
    ASSERT_GT(text.size(), path.size());
    // The message must end in one blank and the full path; the words before it are left free.
    EXPECT_EQ(text.substr(text.size() - path.size() - 1), std::string(1, ' ').append(path));
}

}  // namespace
}  // namespace ovt::lumiva
