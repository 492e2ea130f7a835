#include <gtest/gtest.h>


#include <filesystem>
#include <string>
#include <vector>

#include "host/console_message_boxes.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/message_box.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

using testing::runHost;

// A home folder holding a copy of the data files the build lays out in the
// program folder.
class OvthostTest : public ::testing::Test {
protected:
    OvthostTest() { testing::copyShippedData(home.path()); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(OvthostTest, WithoutACommandReportsWhatStartUpLoaded) {
    const testing::HostRun run = runHost({"--home", home.path().string()}, outputs.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "a clean start shows no box";
    EXPECT_NE(run.out.find("Home folder:                 " + home.path().string() + "/"), std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("Language:                    English"), std::string::npos);
    EXPECT_NE(run.out.find("PARAM8.DAT, 145 foundation configurations"), std::string::npos);
    EXPECT_NE(run.out.find("Energy-code tables:          not loaded"), std::string::npos);
    EXPECT_TRUE(std::filesystem::exists(home / "CONFIG.Ovt"));
}

TEST_F(OvthostTest, AStartUpThatFailsEndsWithStatusOne) {
    std::filesystem::remove(home / "Dat/EFTRange.Dat");
    const testing::HostRun run = runHost({"--home", home.path().string()}, outputs.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("File Not Found"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("ovthost: the core could not start in " + home.path().string()), std::string::npos);
    EXPECT_EQ(run.out, "");
}

TEST_F(OvthostTest, ArgumentsItDoesNotKnowAreRefused) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    for (const Case& c : {Case{{"--home", home.path().string(), "fly"}, "ovthost: unknown command fly\n"},
                          Case{{"--home"}, "ovthost: --home needs a folder\n"},
                          Case{{"--home", (home / "missing").string()},
                               "ovthost: no folder " + (home / "missing").string() + "\n"}}) {
        const testing::HostRun run = runHost(c.arguments, outputs.path());
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(ConsoleMessageBoxes, AnswerTheDefaultButtonOfTheirSet) {
    using namespace platform;
    struct Case {
        int32_t style, answer;
    };
    for (const Case& c : {Case{kButtonsOk, kButtonOk}, Case{kButtonsOkCancel, kButtonOk},
                          Case{kButtonsOkCancel | 0x100, kButtonCancel}, Case{kButtonsYesNo | 0x2030, kButtonYes},
                          Case{kButtonsYesNo | 0x100, kButtonNo}, Case{kButtonsYesNoCancel, kButtonYes},
                          Case{kButtonsYesNoCancel | 0x100, kButtonNo},
                          Case{kButtonsYesNoCancel | 0x200, kButtonCancel}}) {
        EXPECT_EQ(host::defaultButton(c.style), c.answer) << std::hex << c.style;
    }
}

}  // namespace
}  // namespace ovt
