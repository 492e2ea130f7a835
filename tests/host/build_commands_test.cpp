// ovthost's commands that generate the detailed house: build from the
// default model or a description, and the wizard from answer files; each
// house saved and opened again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/services/dates/current_year.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/wizard_library_record.h"
#include "host/wizard_stamp.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

class BuildCommandsTest : public ::testing::Test {
protected:
    BuildCommandsTest() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string file(const std::string& name, const std::string& text) const {
        return files.write(name, text).string();
    }
    std::string house() const { return (files.path() / "house.hdf").string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
    testing::TemporaryFolder files;
};

// Answers of a metric one-storey detached house with a full basement, at
// the library's station 55.
const std::string kAnswers =
    "iWizard(1) = 55\niWizard(2) = 1\niWizard(3) = 3\niWizard(4) = 1\niWizard(5) = 1\niWizard(6) = 1\n"
    "iWizard(7) = 1\niWizard(8) = 1\niWizard(9) = 1\niWizard(10) = 1\niWizard(11) = 2\niWizard(12) = 1\n"
    "iWizard(13) = 2\niWizard(14) = 2\niWizard(15) = 1\niWizard(16) = 4\niWizard(17) = 2\n"
    "iWizard(22) = 2\niWizard(23) = 1990\niWizard(24) = 1\niWizard(25) = 2\n"
    "rWizard(1) = 10\nrWizard(2) = 8\nrWizard(10) = 1.2\nrWizard(11) = 2.44\nrWizard(12) = 1.83\n"
    "rWizard(13) = 2.44\nrWizard(14) = 2.44\nrWizard(15) = 2.44\nrWizard(16) = 1.2\nrWizard(17) = 1.2\n"
    "rWizard(18) = 0.25\nrWizard(19) = 0.25\nrWizard(20) = 0.2\nrWizard(21) = 0.2\nrWizard(22) = 0.15\n"
    "rWizard(23) = 0.15\nrWizard(24) = 0.15\nrWizard(31) = 900\nrWizard(32) = 1200\nrWizard(33) = 0.6\n"
    "rWizard(34) = 0.3\n";

TEST_F(BuildCommandsTest, NewBuildSaveThenOpen) {
    const testing::HostRun built = run({"new", "build", "save", house()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("House generated: station"), std::string::npos) << built.out;
    EXPECT_NE(built.out.find("heated floor area"), std::string::npos);
    EXPECT_NE(built.out.find(" m2"), std::string::npos);
    const testing::HostRun opened = run({"open", house()});
    EXPECT_EQ(opened.status, 0) << opened.err;
}

// A new house leaves its client's and mailing province to follow its
// region; opened again as the interactive program opens it, that region is
// recognised by its name, as the weather library spells it, without a box.
TEST_F(BuildCommandsTest, ANewHouseOpensAgainWithoutAProvinceMessage) {
    const testing::HostRun built = run({"--type", "2001", "new", "build", "save", house()});
    ASSERT_EQ(built.status, 0) << built.err;
    const testing::HostRun opened = run({"--type", "2001", "open", house()});
    EXPECT_EQ(opened.status, 0) << opened.err;
    for (const std::string& shown : {opened.out, opened.err})
        EXPECT_EQ(shown.find("province"), std::string::npos) << shown;
}

TEST_F(BuildCommandsTest, QuickDescriptionThenBuild) {
    const std::string description = file("house.txt", "QemOpt(7) = 10   # a slab\nQemRel(1) = 12\nQemRel(2) = 9\n");
    const testing::HostRun built = run({"quick", description, "build", "save", house()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_EQ(run({"open", house()}).status, 0);
}

TEST_F(BuildCommandsTest, WalkoutHouse) {
    const std::string description = file(
        "walkout.txt",
        "QemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 2   # exposed on its length and ends, no upper wall\n"
        "QemRel(230) = 12\nQemRel(231) = 9\nQemRel(232) = 4\nQemRel(233) = 4\nQemRel(234) = 2.6\n"
        "QemRel(235) = 1.3\nQemRel(238) = 1.3\n");
    const testing::HostRun built = run({"quick", description, "build", "save", house()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("foundation wall area above grade"), std::string::npos);
    const testing::HostRun opened = run({"open", house(), "calc", "foundation-loss"});
    EXPECT_EQ(opened.status, 0) << opened.err;
    EXPECT_NE(opened.out.find("walkout basement (kind 7)"), std::string::npos) << opened.out;
}

TEST_F(BuildCommandsTest, BuildFailurePrintsTheCoreMessage) {
    // An end-of-row house whose plan is not a rectangle is refused.
    const std::string description = file("row.txt", "QemOpt(4) = 2\nQemOpt(5) = 4\n");
    const testing::HostRun built = run({"quick", description, "build", "save", house()});
    EXPECT_EQ(built.status, 1);
    EXPECT_NE(built.err.find("the house was not generated"), std::string::npos) << built.err;
    EXPECT_NE(built.err.find("rectangular"), std::string::npos) << "the core's alert: " << built.err;
}

TEST_F(BuildCommandsTest, WizardThenSaveAndOpen) {
    const testing::HostRun built = run({"wizard", file("answers.txt", kAnswers), "save", house()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("House generated by the wizard (OVTWIZ)"), std::string::npos) << built.out;
    EXPECT_EQ(run({"open", house()}).status, 0);
}

// A library record in the answers runs OVTWIZARD on it; a record whose
// codes fail their check generates nothing.
TEST_F(BuildCommandsTest, WizardWithALibraryRecordRunsOvtwizard) {
    const std::string library = testing::wizardLibraryRecord();
    testing::HostRun built = run({"wizard", file("answers.txt", kAnswers + library), "save", house()});
    ASSERT_EQ(built.status, 0) << built.err;
    EXPECT_NE(built.out.find("House generated by the wizard (OVTWIZARD)"), std::string::npos) << built.out;
    EXPECT_EQ(run({"open", house()}).status, 0);

    built = run({"wizard", file("bad.txt", kAnswers + library + "LIBSTR(3) = \"ZZZZZZZZZZ\"\n")});
    EXPECT_EQ(built.status, 1);
    EXPECT_NE(built.err.find("the wizard generated no house (status 3)"), std::string::npos) << built.err;
}

// The plan shape answer is held to the house builder's list of plan shapes
// (less one), naming the answer: 2000000000 overflowed the footprint's
// corner count. The list's ends generate a house.
TEST_F(BuildCommandsTest, AWizardPlanShapeOutsideItsListIsRefused) {
    for (const int32_t shape : {2000000000, -1, 8}) {
        SCOPED_TRACE(shape);
        const std::string answers = kAnswers + "iWizard(6) = " + std::to_string(shape) + "\n";
        const testing::HostRun built = run({"wizard", file("answers.txt", answers), "save", house()});
        EXPECT_EQ(built.status, 1);
        EXPECT_NE(built.err.find("The wizard's answer Plan shape (iWizard(6)) = " + std::to_string(shape) +
                                 " is outside its list, 0 to 7; no house is generated."),
                  std::string::npos)
            << built.err;
        EXPECT_FALSE(std::filesystem::exists(house()));
    }
    for (const int32_t shape : {0, 7}) {
        SCOPED_TRACE(shape);
        const std::string answers = kAnswers + "iWizard(6) = " + std::to_string(shape) + "\n";
        const testing::HostRun built = run({"wizard", file("answers.txt", answers), "save", house()});
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_EQ(run({"open", house()}).status, 0);
    }
}

// Each wizard answer is held to the list or range of the house field it
// fills, naming the answer, and no house is generated: before, a basement
// wall of 6.5 m, a width of 1,000, a garage of -1, heating fuel 99 or a year
// built of 99 generated a house, saved with exit 0, that its reader then
// refused. At the field's ends the answer generates a house that is saved
// and opens; it calculates, or the calculation's own check stops it naming
// why (a house 500 m wide and 8 m deep has walls 1,015 m around; a basement
// wholly above grade has no wall below it). A basement's wall holds its
// depth below grade: its lowest is that depth, 1.83.
TEST_F(BuildCommandsTest, EachWizardAnswerIsHeldToTheFieldItFills) {
    struct End {
        std::string value;
        const char* stopped = nullptr;  // the calculation's reason, or none when it calculates
    };
    struct Case {
        const char* answer;
        End low, high;
        std::string outside, refusal;
    };
    const std::string year = std::to_string(currentYear());
    const char* wallsTooLong = "Main wall perimeter #  1:  1.015E+03 m.";
    const char* noWallBelowGrade = "Basement walls below grade: the net area sum is zero or negative";
    const Case cases[] = {
        {"iWizard(2)", {"1"}, {"8"}, "9", "gives Front orientation (QemOpt(9)) = 9, outside its list, 1 to 8"},
        {"iWizard(11)", {"1"}, {"5"}, "99", "gives Heating fuel (QemOpt(10)) = 99, outside its list, 1 to 5"},
        {"iWizard(14)", {"1"}, {"11"}, "99",
         "gives Hot water system type (QemOpt(13)) = 99, outside the list beside the fuel of the answer iWizard(13) = "
         "2 (Natural gas), 1 to 11"},
        {"iWizard(23)", {"1600"}, {year}, "99",
         "gives Year built (QemOpt(2)) = 99, outside its list, 1600 to " + year},
        {"rWizard(1)", {"2"}, {"500", wallsTooLong}, "1000",
         "gives Outside width (QemRel(1)) = 1000, outside its range, 2 to 500"},
        {"rWizard(3)", {"0"}, {"100"}, "-1", "gives Garage width (QemRel(13)) = -1, outside its range, 0 to 100"},
        {"rWizard(11)", {"1.83"}, {"6"}, "6.5",
         "gives Basement wall height (QemRel(177)) = 6.5, outside its range, 0 to 6"},
        {"rWizard(12)", {"0", noWallBelowGrade}, {"2.44"}, "-1",
         "gives Height of bsmt wall above grade (QemRel(176)) = 3.44, outside its range, 0 to 2.44"},
        {"rWizard(16)", {"0"}, {"6"}, "6.5", "gives Kneewall height (QemRel(62)) = 6.5, outside its range, 0 to 6"},
        {"rWizard(18)", {"0"}, {"25.4"}, "-1",
         "gives Basement floor header height (QemRel(130)) = -1, outside its range, 0 to 25.4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto answers = [&](const std::string& value) {
            return file("answers.txt", kAnswers + c.answer + " = " + value + "\n");
        };
        for (const End& end : {c.low, c.high}) {
            SCOPED_TRACE(end.value);
            const testing::HostRun built = run({"--type", "2001", "wizard", answers(end.value), "save", house()});
            ASSERT_EQ(built.status, 0) << built.err;
            EXPECT_EQ(run({"--type", "2001", "open", house()}).status, 0);
            const testing::HostRun calculated = run({"--type", "2001", "open", house(), "calc"});
            if (end.stopped == nullptr) {
                EXPECT_EQ(calculated.status, 0) << calculated.err;
                EXPECT_NE(calculated.out.find("Total"), std::string::npos) << calculated.out;
            } else {
                EXPECT_EQ(calculated.status, 1);
                EXPECT_NE(calculated.err.find(end.stopped), std::string::npos) << calculated.err;
            }
        }
        std::filesystem::remove(house());
        const testing::HostRun refused = run({"--type", "2001", "wizard", answers(c.outside), "save", house()});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find("The wizard's answer " + std::string(c.answer) + " = " + c.outside + " " +
                                   c.refusal + "; no house is generated."),
                  std::string::npos)
            << refused.err;
        EXPECT_FALSE(std::filesystem::exists(house()));
    }
}

TEST_F(BuildCommandsTest, WizardFailureExitsOne) {
    const testing::HostRun built = run({"wizard", file("answers.txt", kAnswers + "iWizard(7) = 2\niWizard(6) = 3\n")});
    EXPECT_EQ(built.status, 1);
    EXPECT_NE(built.err.find("the wizard generated no house (status 3)"), std::string::npos) << built.err;
}

// Each maker of a new house, run after the sample house was opened and
// calculated, saves the bytes it saves in a freshly started host: nothing
// of the sample (its results in the file's header, its fuel-cost file) is
// carried into the new house.
TEST_F(BuildCommandsTest, ANewHouseMadeAfterACalculatedOneSavesWhatAFreshStartSaves) {
    const std::string sample = (files.path() / "SAMPLE.HDF").string();
    std::filesystem::copy_file(std::filesystem::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    const std::vector<std::string> makers[] = {
        {"new", "build"},
        {"quick", file("house.txt", "QemOpt(7) = 10   # a slab\nQemRel(1) = 12\nQemRel(2) = 9\n"), "build"},
        {"wizard", file("answers.txt", kAnswers)},
    };
    for (const std::vector<std::string>& maker : makers) {
        SCOPED_TRACE(maker.front());
        const std::string fresh = (files.path() / "fresh.hdf").string();
        const std::string after = (files.path() / "after.hdf").string();
        std::vector<std::string> commands = {"--type", "2001"};
        commands.insert(commands.end(), maker.begin(), maker.end());
        commands.insert(commands.end(), {"save", fresh});
        const testing::HostRun made = run(commands);
        ASSERT_EQ(made.status, 0) << made.err;

        commands = {"--type", "2001", "open", sample, "calc"};
        commands.insert(commands.end(), maker.begin(), maker.end());
        commands.insert(commands.end(), {"save", after});
        const testing::HostRun madeAfter = run(commands);
        ASSERT_EQ(madeAfter.status, 0) << madeAfter.err;
        ASSERT_NE(madeAfter.out.find("Total             158.52 GJ"), std::string::npos) << madeAfter.out;
        const std::string freshBytes = testing::withoutTheWizardsStamp(testing::readWhole(fresh));
        const std::string afterBytes = testing::withoutTheWizardsStamp(testing::readWhole(after));
        ASSERT_EQ(freshBytes.size(), afterBytes.size());
        const auto differs = std::mismatch(freshBytes.begin(), freshBytes.end(), afterBytes.begin());
        EXPECT_EQ(differs.first, freshBytes.end())
            << "the files differ first at byte " << (differs.first - freshBytes.begin());
    }
}

}  // namespace
}  // namespace ovt
