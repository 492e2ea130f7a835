/*
 * Drives WTHAND, which handles the house's weather station: loading and saving it as a user file,
 * starting an empty one, checking it, deriving its solar values and switching the library. Apart
 * from an operation code and a status, data pass through shared records: the file name goes in
 * through FILNAM.HFILE1, and the station comes back in PARM, its names in RAWCHR, REPTCHC and
 * FILNAM, its units in DEVICE. The fixture first loads a two-station library and picks station 2,
 * so a test starts from a complete station. Since the status is read and written by reference,
 * tests of failures mostly pass in 1 and expect 0.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "weather_functions_fixture.h"

namespace ovt::testing {
namespace {

// Cuts the blank padding of a fixed-width field, so "Lakeside" followed by twelve blanks gives
// "Lakeside", while inner blanks stay. A text of blanks alone gives an empty string.
std::string trimmedText(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    return std::string(text.substr(0, end == std::string_view::npos ? 0 : end + 1));
}

class WthandTest : public WeatherFunctionsTest {
protected:
    // The order matters: the base fixture comes first, then the library, then a station out of it.
    // A fatal failure in here keeps the test body from running.
    void SetUp() override {
        WeatherFunctionsTest::SetUp();
        loadTwoStationLibrary();
        loadLibraryStation(2, 1);
    }

    // LODWTH has no argument for the station; operation 1 takes the choice from RAWDAT, so both
    // fields must be set before the call.
    void loadLibraryStation(int16_t location, int16_t region) {
        RAWDAT.WTHRF = location;
        RAWDAT.WTHREG = region;
        int32_t status = -1;
        LODWTH(1, status);
        ASSERT_EQ(status, 0);
    }

    // Hands the status in and returns what WTHAND left in it. The default -99 is an answer no test
    // expects, so a call that forgets to set the status shows up.
    int32_t handle(int32_t op, int32_t status = -99) {
        WTHAND(op, status);
        return status;
    }

    void nameFile(const std::string& name) {
        FILNAM.HFILE1.assign(name.empty() ? name : pathOf(name));
    }
};

TEST_F(WthandTest, AnImperialUserFileLoadsAsTheHousesStationInItsUnits) {
    home.write("Mine.WTH", userWeatherFile(imperial(ottawa()), "Mine", "Quebec", 'I'));
    nameFile("Mine.WTH");
    ASSERT_EQ(handle(WTHAND_LOAD), 1);
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
    EXPECT_EQ(RAWDAT.WTHREG, -1);
    EXPECT_EQ(trimmedText(REPTCHC.RPTREG.view()), "Quebec");
    EXPECT_EQ(trimmedText(RAWCHR.WTHCTY.view()), "Mine");
    // The fields hold what the file says, and the units word says imperial.
    EXPECT_EQ(DEVICE.IODFLT(36), 0);
    EXPECT_EQ(DEVICE.IODFLT(37), 1);
    EXPECT_EQ(ECODEA.UNTSYS, 2);
    EXPECT_NEAR(PARM.TMPMON(7), 69.6f, 1e-4f);
    EXPECT_NEAR(PARM.SOLHOR(1), 20.66f, 1e-3f);  // through metric and back for the derivation
    // First index 1 is the south side, second index 1 is January. The comparison makes sense only
    // with both values in the same units.
    EXPECT_GT(PARM.SOLVRT(1, 1), PARM.SOLHOR(1)) << "south in January, imperial like the rest";
}

// Calls LODWTH directly to show which part of the load is the handler's: here the imperial file
// ends up as metric fields with the metric flag set, whereas WTHAND brings them back to the file's
// units.
TEST_F(WthandTest, AUserFileLoadedOutsideTheHandlerLeavesMetricFieldsThatSaySo) {
    home.write("Mine.WTH", userWeatherFile(imperial(ottawa()), "Mine", "Quebec", 'I'));
    nameFile("Mine.WTH");
    DEVICE.RPTTYP = 1;  // a house load
    int32_t status = -1;
    LODWTH(2, status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    // 69.6 F gives 37.6 * 0.555556 = 20.889 C. The tolerance is tight enough to tell this from the
    // 20.9 of the metric station data.
    EXPECT_NEAR(PARM.TMPMON(7), (69.6f - 32.0f) * 0.555556f, 1e-4f);
}

// Location 2 and region 1 are what SetUp chose. The status goes in as 1, so the 0 must come from
// the failed load.
TEST_F(WthandTest, AFailedLoadKeepsTheHousesLocation) {
    nameFile("Gone.WTH");
    EXPECT_EQ(handle(WTHAND_LOAD, 1), 0);
    EXPECT_EQ(RAWDAT.WTHRF, 2);
    EXPECT_EQ(RAWDAT.WTHREG, 1);

    RAWDAT.WTHRF = 0;  // a house without a library location counts as a user station
    EXPECT_EQ(handle(WTHAND_LOAD, 1), 0);
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
    // The region stays as it was; the -1 seen after a successful user load is not set here.
    EXPECT_EQ(RAWDAT.WTHREG, 0);
}

TEST_F(WthandTest, SavingALibraryStationNamesItAfterTheHouseAndTheReportRegion) {
    REPTCHC.RPTREG.assign("Ontario");
    nameFile("Saved.WTH");
    ASSERT_EQ(handle(WTHAND_SAVE), 1);
    std::vector<std::string> expected = ottawaMetricLines();
    // The library's second station differs from Ottawa in its degree-days, 4000, so the heading is
    // the one line to replace; the seven monthly lines are the same.
    expected[0] =
        "Lakeside            Ontario              -25.0  6.70  4000.  45.32  30.0  23.0 0.00M";
    EXPECT_EQ(linesOf("Saved.WTH"), expected);
    EXPECT_EQ(trimmedText(FILNAM.USECTY.view()), "Lakeside");
    EXPECT_EQ(trimmedText(FILNAM.USEPRV.view()), "Ontario");
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(WthandTest, SavingKeepsTheNamesInUseAndTheUnitsOfTheFields) {
    home.write("Mine.WTH", userWeatherFile(imperial(ottawa()), "Mine", "Quebec", 'I'));
    nameFile("Mine.WTH");
    ASSERT_EQ(handle(WTHAND_LOAD), 1);
    nameFile("Copy.WTH");
    ASSERT_EQ(handle(WTHAND_SAVE), 1);
    std::vector<std::string> expected = linesOf("Mine.WTH");
    // Characters 78 to 82 of the heading, right before the units letter. The save writes what the
    // fields hold now, not what the first file said.
    expected[0].replace(78, 5, " 1.10");  // the station coefficient the load estimated
    EXPECT_EQ(linesOf("Copy.WTH"), expected);
}

// Two ways to fail: a blank name is refused silently, while a file that cannot be created is
// reported in a box. The first must leave no box, or the count of one below would be off.
TEST_F(WthandTest, ASaveThatCannotBeDoneFails) {
    FILNAM.HFILE1.blank();
    EXPECT_EQ(handle(WTHAND_SAVE, 1), 0);
    EXPECT_TRUE(boxTexts().empty());

    nameFile("No folder/Saved.WTH");
    EXPECT_EQ(handle(WTHAND_SAVE, 1), 0);
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("Unable to create the file. Status=  6505"), std::string::npos)
        << boxTexts()[0];
}

// This operation leaves the status alone, so the arbitrary 77 comes back unchanged.
TEST_F(WthandTest, ANewUserStationIsEmptyMetricAndNamedFromTheTexts) {
    EXPECT_EQ(handle(WTHAND_NEWUSER, 77), 77);
    EXPECT_EQ(trimmedText(RAWCHR.WTHCTY.view()), "User-defined station");
    EXPECT_EQ(trimmedText(DIRWTHC.REGNAM(64).view()), "User-defined region");
    // Compares the whole padded fields, not the trimmed texts, so their widths must agree as well.
    EXPECT_EQ(FILNAM.USECTY.view(), RAWCHR.WTHCTY.view());
    EXPECT_EQ(FILNAM.USEPRV.view(), DIRWTHC.REGNAM(64).view());
    EXPECT_EQ(REPTCHC.RPTREG.view(), FILNAM.USEPRV.view());
    for (const Array<R4, 12>* series : {&PARM.SOLHOR, &PARM.SOLDIF, &PARM.TMPMON, &PARM.TMPMN2,
                                        &PARM.WNDSPD, &PARM.TDIFM1, &PARM.TDIFM2}) {
        for (const R4& value : *series) EXPECT_EQ(value, 0.0f);
    }
    for (const R4& value : PARM.SOLVRT) EXPECT_EQ(value, 0.0f);
    for (const float value :
         {PARM.DHDBT.get(), PARM.TGRND.get(), PARM.DEGDAY.get(), PARM.WLAT.get(), PARM.DCDBT.get(),
          PARM.DCWBT.get(), PARM.WTHCOF.get()}) {
        EXPECT_EQ(value, 0.0f);
    }
    EXPECT_EQ(DEVICE.IODFLT(36), 1);
    EXPECT_EQ(DEVICE.IODFLT(37), 0);
    EXPECT_EQ(handle(WTHAND_CHECK, 1), 0) << "an empty station fails every check";
}

TEST_F(WthandTest, TheCheckAnswersTheStateOfTheStation) {
    // Routing has to be on before the checks run, or their lines would be missing from the log
    // read at the end.
    switchRouterOn();
    EXPECT_EQ(handle(WTHAND_CHECK), 1);
    // Zero wind in all twelve months is enough to turn the answer from 1 to 0; the rest of the
    // station is untouched.
    PARM.WNDSPD = Array<R4, 12>{};
    EXPECT_EQ(handle(WTHAND_CHECK), 0);
    const std::string log = routedLines();
    EXPECT_NE(log.find("Checking the weather station data"), std::string::npos) << log;
    EXPECT_NE(log.find("#     12"), std::string::npos) << log;
}

TEST_F(WthandTest, DerivingAgainRebuildsTheSolarValuesInTheStationsUnits) {
    home.write("Mine.WTH", userWeatherFile(imperial(ottawa()), "Mine", "Quebec", 'I'));
    nameFile("Mine.WTH");
    ASSERT_EQ(handle(WTHAND_LOAD), 1);
    const float south = PARM.SOLVRT(1, 1);
    // With the derived values wiped, the south value can return only by being derived again from
    // the fields in memory. Temperatures and the units flag must come out as they went in.
    PARM.SOLVRT = Array<R4, 8, 12>{};
    EXPECT_EQ(handle(WTHAND_DERIVE), 1);
    EXPECT_NEAR(PARM.SOLVRT(1, 1), south, 1e-3f * south);
    EXPECT_NEAR(PARM.TMPMON(7), 69.6f, 1e-3f);
    EXPECT_EQ(DEVICE.IODFLT(36), 0);
}

// Switching libraries.

class LibrarySwitchTest : public WthandTest {
protected:
    // A library "WTH2" of one station in its own folder.
    void writeOtherLibrary() {
        // The directory gives its data file without a folder; the switch is expected to find it
        // beside the directory. Region and station names are padded to 20 characters.
        home.write(
            "Other/WTH2.DIR",
            "    1    1     WTH2.DAT\r\nManitoba            \r\n    1\r\nBrandon             \r\n");
        home.write("Other/WTH2.DAT", dataRecord(ottawa()));
    }
    // Takes away the fallback, so that a failed switch has nothing left to load.
    void removeDefaultLibrary() {
        std::filesystem::remove(home / "WTH910.DIR");
        std::filesystem::remove(home / "WTH910.DAT");
    }
    // Other boxes can appear too, such as the one about an overlong name, so this picks out the
    // load failures by their wording.
    std::vector<std::string> alerts() const {
        std::vector<std::string> shown;
        for (const std::string& text : boxTexts()) {
            if (text.find("could not be loaded") != std::string::npos) shown.push_back(text);
        }
        return shown;
    }
};

TEST_F(LibrarySwitchTest, ALibraryThatLoadsBecomesTheDefaultAndIsKept) {
    writeOtherLibrary();
    nameFile("Other/WTH2.DIR");
    ASSERT_EQ(handle(WTHAND_SETLIB), 1);
    EXPECT_EQ(DIRWTH.NUMCTY, 1);
    EXPECT_EQ(trimmedText(DIRWTHC.CTYNAM(1).view()), "Brandon");
    EXPECT_EQ(trimmedText(FILNAM.OVTFIL(2).view()), "WTH2.DIR");
    EXPECT_EQ(trimmedText(FILNAM.OVTFIL(4).view()), "WTH2.DAT");
    EXPECT_EQ(trimmedText(FILNAM.WDRPTH.view()), pathOf("Other/WTH2.DIR"));
    EXPECT_EQ(trimmedText(FILNAM.weatherDataPath.view()), pathOf("Other/WTH2.DAT"));
    // SetUp left 2 here. A station number belongs to the library it was chosen from, so the switch
    // clears it.
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    EXPECT_TRUE(std::filesystem::exists(home / "CONFIG.OVT"));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(LibrarySwitchTest, ALibraryThatCannotLoadFallsBackToTheDefault) {
    nameFile("Other/Gone.DIR");
    // The answer is 1 although the requested library is missing: it says that some library is
    // loaded, not which one. Callers learn of the fallback from the box.
    ASSERT_EQ(handle(WTHAND_SETLIB), 1);
    ASSERT_EQ(alerts().size(), 1u);
    EXPECT_NE(alerts()[0].find(pathOf("Other/Gone.DIR")), std::string::npos) << alerts()[0];
    EXPECT_EQ(boxes.shown().back().buttons(), platform::kButtonsYesNo);
    EXPECT_EQ(DIRWTH.NUMCTY, 2);
    EXPECT_EQ(trimmedText(FILNAM.OVTFIL(2).view()), "WTH910.DIR");
    EXPECT_EQ(trimmedText(FILNAM.WDRPTH.view()), pathOf("WTH910.DIR"));
    EXPECT_EQ(trimmedText(FILNAM.weatherDataPath.view()), pathOf("WTH910.DAT"));
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    EXPECT_TRUE(std::filesystem::exists(home / "CONFIG.OVT"));
}

TEST_F(LibrarySwitchTest, WithNoLibraryToLoadTheCoreHasNone) {
    removeDefaultLibrary();
    nameFile("Other/Gone.DIR");
    EXPECT_EQ(handle(WTHAND_SETLIB, 1), 0);
    // One alert for the requested library and one for the default. Without a default name, as
    // further down, there is a single alert.
    EXPECT_EQ(alerts().size(), 2u);
    EXPECT_EQ(DIRWTH.NUMCTY, 0);
    EXPECT_FALSE(std::filesystem::exists(home / "CONFIG.OVT"));

    boxes.clear();
    FILNAM.OVTFIL(2).blank();  // no default to fall back to
    EXPECT_EQ(handle(WTHAND_SETLIB, 1), 0);
    EXPECT_EQ(alerts().size(), 1u);
}

TEST_F(LibrarySwitchTest, AnOverlongNameIsReportedAndNeverSucceeds) {
    // 33 letters and ".DIR" make a file name of 37 characters, past the limit of 32.
    const std::string name = "Other/" + std::string(33, 'W') + ".DIR";
    nameFile(name);
    ASSERT_EQ(handle(WTHAND_SETLIB, 0), 1) << "the default library loads in its place";
    ASSERT_GE(boxTexts().size(), 2u);
    EXPECT_NE(boxTexts()[0].find("longer than 32 characters: " + pathOf(name)), std::string::npos)
        << boxTexts()[0];
    EXPECT_EQ(alerts().size(), 1u);
    EXPECT_EQ(trimmedText(FILNAM.OVTFIL(2).view()), "WTH910.DIR");

    removeDefaultLibrary();
    EXPECT_EQ(handle(WTHAND_CHECK), 1);  // a success just before
    // Both the previous answer and the status passed in are 1, so a stale success would be caught
    // here.
    EXPECT_EQ(handle(WTHAND_SETLIB, 1), 0);
    EXPECT_EQ(DIRWTH.NUMCTY, 0);
}

}  // namespace
}  // namespace ovt::testing
