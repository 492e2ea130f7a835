// ovthost's check: the house data check on the open house.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// A new house has no weather location chosen: the check goes on and
// answers status 1; it has no components to list.
TEST(CheckCommand, ANewHouseWithoutWeatherGivesStatusOne) {
    testing::TemporaryFolder home, outputs;
    testing::copyShippedData(home.path());
    // Two statuses are involved: the run itself ends with 0, while the check's own answer, 1, is
    // printed in the output.
    const testing::HostRun run = testing::runHost({"--home", home.path().string(), "new", "check"}, outputs.path());
    ASSERT_EQ(run.status, 0) << run.err;
    // The leading line break makes "status 1" a line of its own, and ending at the table's heading
    // means that no component row follows.
    const std::string tail = "\nstatus 1\ntype count    gross m2      net m2      RSI\n";
    // The sizes are unsigned, so with a shorter output the subtraction below would wrap round; the
    // test stops here instead.
    ASSERT_GE(run.out.size(), tail.size());
    EXPECT_EQ(run.out.substr(run.out.size() - tail.size()), tail) << run.out;
}

// A house with a ceiling, two walls and windows on them, written by the core
// started in-process on the shipped data, then opened and checked by the
// host.
class CheckedHouse : public testing::CoreStateTest {
protected:
    // The order is needed: the core starts on the data copied into the home folder, the
    // description fills the started core's records, and the save writes them to the file the host
    // opens.
    CheckedHouse() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(2000));
        describeHouse();
        save(file());
    }

    // Starts from NEWHSE on each call, so a test can call it again to describe the house afresh
    // before changing a value.
    static void describeHouse() {
        NEWHSE();
        RAWDAT.WTHRF = 1;
        RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
        RAWCHR.IUNITS.assign("M");
        RAWDAT.HSEVOL = 400.0f;
        RAWDAT.DHWFUL(1) = 1;
        RAWDAT.DHWEQP(1) = 1;
        RAWDAT.DHWFUL(2) = 7;
        RAWDAT.DHWEQP(2) = 1;
        RAWDAT.DHWLOC(1) = 1;
        RAWDAT.NDHW() = 1;
        // One ceiling of 100 m2 and two walls of 60 m2 each; the arguments are the component type,
        // its number within the type, the area and the RSI.
        entry(1, 1, 100.0f, 5.0f);
        entry(2, 1, 60.0f, 3.0f);
        entry(2, 2, 60.0f, 3.0f);
        for (int32_t j = 1; j <= 2; ++j) {
            RAWDAT.NCOMP(18) = static_cast<int16_t>(j);
            RAWCHR.LocCod(1, j).assign(j == 1 ? "M1" : "M2");
            RAWCHR.WndCod(1, j).assign("200000");
            RAWDAT.WndInt(1, j) = 2;
            RAWDAT.WndRel(1, 1, j) = 181.1f;
            // Element 3 is the window's width and element 6 its height, in metres; the cases below
            // spoil these two.
            RAWDAT.WndRel(1, 3, j) = 1.0f;
            RAWDAT.WndRel(1, 6, j) = 1.5f;
            // The area is set directly, 3 m2 for each of the two windows. This gives the 6 m2
            // listed for type 18 and the 6 m2 taken off the walls.
            CALDAT.ARENT(18, j) = 3.0f;
        }
    }

    // The path is handed over in the shared record HFILE1, which must be set before the call; the
    // handler reports a completed save as 1.
    static void save(const std::string& path) {
        int32_t success = 0;
        FILNAM.HFILE1.assign(path);
        HSEHND(HSEHND_SAVE, success);
        EXPECT_EQ(success, 1);
    }

    static void entry(int32_t t, int32_t j, float area, float rsi) {
        // The count becomes the number of the latest entry, so the entries of a type must be made
        // in rising order: 2 and then 1 would leave a count of 1.
        RAWDAT.NCOMP(t) = static_cast<int16_t>(j);
        CALDAT.ARENT(t, j) = area;
        CALDAT.ELANET(t, j) = rsi;
        RAWCHR.CmpCod(t, j).assign("0000000000");
    }
    std::string file() const { return (outputs.path() / "checked.hdf").string(); }

    testing::TemporaryFolder outputs;
};

TEST_F(CheckedHouse, TheCheckListsTheComponentsNetOfTheirWindows) {
    const testing::HostRun run = testing::runHost({"--home", homeFolder(), "open", file(), "check"}, outputs.path());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("status 0\n"), std::string::npos) << run.out;
    // No window lies in the ceiling, so its gross and net areas are equal.
    EXPECT_NE(run.out.find("   1     1      100.00      100.00    5.000\n"), std::string::npos) << run.out;
    // Walls of 120 m2 less two windows of 3 m2.
    EXPECT_NE(run.out.find("   2     2      120.00      114.00    3.000\n"), std::string::npos) << run.out;
    // Two windows of 3 m2 make 6, with nothing taken off; the RSI is not compared.
    EXPECT_NE(run.out.find("  18     2        6.00        6.00"), std::string::npos) << run.out;
}

// Areas and lengths no house has, each in a house otherwise as above: the
// house check refuses it, naming the value, and calc ends without results
// (before the limits, a ceiling of 1e9 m2 gave 2.5 million GJ and a rating
// of -376964.9).
TEST_F(CheckedHouse, AreasAndLengthsBeyondAnyHouseAreRefusedByTheCheck) {
    // The spoil function changes the core's records between describing the house and saving it,
    // and named is the text the error output must hold.
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* named;
    };
    const auto door = [](float width, float height) {
        RAWDAT.NCOMP(3) = 1;
        RAWCHR.LocCod(9, 1).assign("M1");
        RAWDAT.CmpRel(3, 1, 1) = width;
        RAWDAT.CmpRel(3, 2, 1) = height;
        // The area is kept equal to width times height, as in 5000 x 2 = 10000 m2, so the door's
        // values agree with each other.
        CALDAT.ARENT(3, 1) = width * height;
        CALDAT.ELANET(3, 1) = 0.4f;
    };
    // A plain basement 10 x 8 m, 2.4 m high and 1.8 m deep, then one value.
    const auto basement = [](int32_t k, float value) {
        BSMT96.iFndatn(1, 1) = 2;
        BSMT96.iFndatn(1, 11) = 1;
        BSMT96.iFndatn(1, 12) = 1;
        BSMT96.rFndatn(1, 4) = 10.0f;
        BSMT96.rFndatn(1, 18) = 8.0f;
        BSMT96.rFndatn(1, 1) = 2.4f;
        BSMT96.rFndatn(1, 2) = 1.8f;
        BSMT96C.cFnd10(1, 2).assign("0000000000");
        // This comes last so that it replaces one of the plain values above: k = 4 replaces the
        // length of 10 m and k = 2 the depth of 1.8 m.
        BSMT96.rFndatn(1, k) = value;
    };
    // The number after # is the component's number within its type, so ARENT(2, 2) is reported as
    // main wall 2. Texts that end at the colon leave the printed value open. A basement's depth is
    // reported under "Foundation length" as its length is.
    const Case cases[] = {
        {"a ceiling of 1e9 m2", [] { CALDAT.ARENT(1, 1) = 1.0e9f; }, "Ceiling area #  1:  1.000E+09 m2."},
        {"a ceiling of 1e30 m2", [] { CALDAT.ARENT(1, 1) = 1.0e30f; }, "Ceiling area #  1:  1.000E+30 m2."},
        {"a main wall of 2e6 m2", [] { CALDAT.ARENT(2, 2) = 2.0e6f; }, "Main wall area #  2:  2.000E+06 m2."},
        {"a main wall of -5 m2", [] { CALDAT.ARENT(2, 1) = -5.0f; }, "Main wall area #  1: -5.000E+00 m2."},
        {"a main wall 2000 m high", [] { RAWDAT.WCFrel()(2, 1, 1) = 2000.0f; }, "Main wall height #  1:"},
        {"a main wall 1e9 m around", [] { RAWDAT.WCFrel()(2, 2, 2) = 1.0e9f; }, "Main wall perimeter #  2:"},
        {"an exposed floor of 1e9 m2",
         [] {
             // The described house has no exposed floor, so the count is set as well as the area
             // and RSI.
             RAWDAT.NCOMP(4) = 1;
             CALDAT.ARENT(4, 1) = 1.0e9f;
             CALDAT.ELANET(4, 1) = 2.0f;
         },
         "Exposed floor area #  1:  1.000E+09 m2."},
        {"a door 5000 m wide", [door] { door(5000.0f, 2.0f); }, "Door width #  1:  5.000E+03 m."},
        {"a door 2000 m high", [door] { door(0.9f, 2000.0f); }, "Door height #  1:  2.000E+03 m."},
        {"a window 1e4 m wide", [] { RAWDAT.WndRel(1, 3, 2) = 1.0e4f; }, "Window width #  2:  1.000E+04 m."},
        {"a window 1e30 m high", [] { RAWDAT.WndRel(1, 6, 1) = 1.0e30f; }, "Window height #  1:"},
        {"a basement 5000 m long", [basement] { basement(4, 5000.0f); }, "Foundation length #  1:  5.000E+03 m."},
        {"a basement 1e9 m deep", [basement] { basement(2, 1.0e9f); }, "Foundation length #  1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Describing the house anew keeps one case's value, such as the added door, from being
        // carried into the next.
        describeHouse();
        c.spoil();
        // Each case saves over the same file, and the host opens it before the next case replaces
        // it.
        const std::string spoiled = (outputs.path() / "spoiled.hdf").string();
        save(spoiled);
        const testing::HostRun run =
            testing::runHost({"--home", homeFolder(), "open", spoiled, "check", "calc"}, outputs.path());
        EXPECT_EQ(run.status, 1) << run.out;
        EXPECT_NE(run.out.find("status 4\n"), std::string::npos) << run.out;
        EXPECT_NE(run.err.find("A size of the house is beyond any house."), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
        // With calc given after check, the absence of "Total" shows that no results were printed
        // for the refused house.
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
    // The same house within the limits calculates.
    describeHouse();
    // A ceiling of 1e6 m2 must still pass, while the first case above refuses 1e9 m2; the limit
    // lies between them or at the lower value.
    CALDAT.ARENT(1, 1) = 1.0e6f;
    const std::string largest = (outputs.path() / "largest.hdf").string();
    save(largest);
    const testing::HostRun run = testing::runHost({"--home", homeFolder(), "open", largest, "check"}, outputs.path());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("status 0\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace ovt
