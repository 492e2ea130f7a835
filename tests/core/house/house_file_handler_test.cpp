// HSEHND: loading and saving house files, and what a load brings into line.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <limits>
#include <string>

#include "core/house/handler_steps.h"
#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/house/weather_mapping.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/fuelc.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/fuel_fixture.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather/weather.h"
#include "house_fixture.h"

namespace ovt::testing {
namespace {

// Runs HSEHND against files in a temporary home folder. save() and load() go through handle(),
// which sets the file name, and return the success flag, 1 or 0; the finer reason for a failure is
// read from houseFileStatus().
class HouseFileHandlerTest : public HouseTest {
protected:
    // The base class must be set up first, since the steps below use its weather library and home
    // folder. Tests that need another host or another keep flag change these DEVICE values
    // themselves.
    void SetUp() override {
        HouseTest::SetUp();
        DEVICE.IODFLT(23) = 2000;
        DEVICE.IODFLT(35) = 0;
        DEVICE.IODFLT(40) = 0;
        FUELC01.NMAXFUEL = 80;
        FUELC01.NUMFUEL = 0;
        NEWHSE();
        // A model whose ceilings the load's ceiling check accepts,
        QEM001.QemOpt(27) = 2;
        QEM001.QemOpt(15) = 2;
        QEM001.QemOpt(39) = 2;
        QEM001.QemOpt(135) = 4;
        QEM001.QemOpt(6) = 1;  // and a metric footprint its footprint step accepts
        QEM001.QemRel(1) = 8.0f;
        QEM001.QemRel(2) = 10.0f;
        setLocation(3);
        std::filesystem::create_directories(home / "Houses");
    }

    // Number, region and name are taken from the same library entry so that they agree. A load
    // compares the stored name with the library's, and a mismatch clears the location, as the
    // renamed-location test shows.
    static void setLocation(int16_t location) {
        RAWDAT.WTHRF = location;
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(location));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(location);
    }

    // An empty name is passed on as it is, since pathOf would put a folder before it. Success
    // starts at -1, which is neither result the tests expect, so a call that leaves it unset is
    // noticed.
    int32_t handle(int32_t op, const std::string& file) {
        FILNAM.HFILE1.assign(file.empty() ? file : pathOf(file));
        int32_t success = -1;
        HSEHND(op, success);
        return success;
    }
    int32_t save(const std::string& file) { return handle(HSEHND_SAVE, file); }
    // Hides HouseTest::load(), which therefore has to be called with its class name where a test
    // wants it.
    int32_t load(const std::string& file) { return handle(HSEHND_LOAD, file); }

    static std::string client() { return text(RAWCHR.HseId0(1)); }

    // A fuel-cost file with a block of each fuel, two of electricity.
    void writeCostFile(const std::string& name) const {
        // The block count in the file is taken from this list. Fuel 1 has two blocks and fuels 2
        // to 5 one each, which the picks of pickRates() rely on.
        const std::vector<std::string> blocks = {
            blockLine({"E1", "Electricity", 1}), blockLine({"E2", "Electricity night", 1}),
            blockLine({"G1", "Natural gas", 2}),  blockLine({"O1", "Oil", 3}),
            blockLine({"P1", "Propane", 4}),      blockLine({"W1", "Wood", 5})};
        home.write(name, costFile(int32_t(blocks.size()), kStandardFormatLine, blocks));
    }

    // Fuel rates set, with the second electricity block picked.
    static void pickRates() {
        // Pick 2 for fuel 1 in all twelve months differs from the 1 of the other fuels, so a test
        // that finds FRSel(1, 7) equal to 2 after a load knows the pick came from the file and was
        // not a plain first choice.
        FUELC01.FRSet = 1;
        FUELC01.FCCalc = 1;
        for (int k = 1; k <= 5; ++k) {
            for (int m = 1; m <= 12; ++m) RAWDAT.FRSel(k, m) = int16_t(k == 1 ? 2 : 1);
        }
    }
};

TEST_F(HouseFileHandlerTest, ASavedHouseLoadsBack) {
    RAWCHR.HseId0(1).assign("Round Trip");
    RAWCHR.CLTCTY.assign("Lakeside");
    RAWDAT.TMAIN = 21.5f;
    ASSERT_EQ(save("Houses/one.hdf"), 1);
    EXPECT_EQ(houseFileStatus(), 0);
    EXPECT_EQ(text(FILNAM.LSTHSE), pathOf("Houses/one.hdf"));
    EXPECT_EQ(text(FILNAM.HFILE1), pathOf("Houses/one.hdf"));

    // The new house and the zeroed degree days remove what the save left in memory, so the values
    // checked below must come from the file and from the weather station loaded again.
    NEWHSE();
    PARM.DEGDAY = 0.0f;
    ASSERT_EQ(load("Houses/one.hdf"), 1);
    EXPECT_EQ(client(), "Round Trip");
    EXPECT_EQ(text(RAWCHR.CLTCTY), "Lakeside");
    EXPECT_EQ(RAWDAT.TMAIN, 21.5f);
    EXPECT_EQ(RAWDAT.WTHRF, 3);
    EXPECT_EQ(text(RAWCHR.WTHCTY), "CITY 3");
    EXPECT_EQ(PARM.DEGDAY, ottawa().values[2]);  // the station reloaded
    EXPECT_EQ(text(FILNAM.HFILE1), pathOf("Houses/one.hdf"));
    // The load also splits the path: the folder goes to HOMPTH and AltPath(3), the bare name to
    // HFILN.
    EXPECT_EQ(text(FILNAM.HOMPTH), pathOf("Houses/"));
    EXPECT_EQ(text(FILNAM.HFILN), "one.hdf");
    EXPECT_EQ(text(FILNAM.AltPath(3)), pathOf("Houses/"));
    EXPECT_FALSE(homeHas("CONFIG.OVT"));
    EXPECT_TRUE(boxes.shown().empty());
}

// The third file is compared with the second, the one it was read from. The first was saved before
// any load had brought the records into line, so its bytes are not held to match.
TEST_F(HouseFileHandlerTest, ALoadedHouseSavesToTheBytesItWasReadFrom) {
    ASSERT_EQ(save("Houses/one.hdf"), 1);
    ASSERT_EQ(load("Houses/one.hdf"), 1);
    ASSERT_EQ(save("Houses/two.hdf"), 1);
    ASSERT_EQ(load("Houses/two.hdf"), 1);
    ASSERT_EQ(save("Houses/three.hdf"), 1);
    EXPECT_TRUE(home.read("Houses/three.hdf") == home.read("Houses/two.hdf"));
}

TEST_F(HouseFileHandlerTest, AHouseFolderElsewhereLeavesTheTextsWhereTheyAre) {
    std::filesystem::create_directories(home / "Far/Away");
    ASSERT_EQ(save("Far/Away/house.hdf"), 1);
    ASSERT_EQ(load("Far/Away/house.hdf"), 1);
    // AltPath(3) has moved to the far folder by now, which holds no message texts. The reload must
    // still find message 1039, so the texts may not be looked up through that path.
    ASSERT_EQ(text(FILNAM.AltPath(3)), pathOf("Far/Away/"));
    ASSERT_EQ(HouseTest::load(), 1);  // a reload, as a language switch does it
    EXPECT_NE(messageText(1039).find("Stored location"), std::string::npos);
}

TEST_F(HouseFileHandlerTest, AFileThatCannotBeOpenedLeavesTheOpenHouseSilently) {
    RAWCHR.HseId0(1).assign("Open house");
    EXPECT_EQ(load("Houses/missing.hdf"), 0);
    EXPECT_EQ(houseFileStatus(), kIoFileNotFound);
    EXPECT_EQ(client(), "Open house");
    // HFILE1 keeps the name that was tried even though the load failed, so it does not tell which
    // house is open.
    EXPECT_EQ(text(FILNAM.HFILE1), pathOf("Houses/missing.hdf"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HouseFileHandlerTest, ADamagedFileIsReportedAndLeavesTheOpenHouse) {
    RAWDAT.GenDes(84) = 1;  // the file then carries the statement that ends with the check word
    ASSERT_EQ(save("Houses/whole.hdf"), 1);
    const std::string whole = home.read("Houses/whole.hdf");
    const std::string checkWord = "\x77\x2e";  // 11895
    // The check word lies in the file low byte first: 0x2E77 is 11895, stored as 77 2E. Changing
    // the first byte to 76 makes it 11894. Without the assertion below, a word not found would
    // give an index far outside the string.
    const std::size_t checkAt = whole.find(checkWord);
    ASSERT_NE(checkAt, std::string::npos);
    std::string wrongCheckWord = whole;
    wrongCheckWord[checkAt] = '\x76';
    std::string notANumber = whole;
    // A fixed offset from the start of the file. A change to the length of anything the writer
    // puts before the main temperature moves it, and the NaN would then land in another item.
    constexpr std::size_t kMainTemperatureAt = 878;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    std::memcpy(notANumber.data() + kMainTemperatureAt, &nan, sizeof nan);
    // The file must be longer than 3000 bytes for this to cut it; substr returns a shorter string
    // whole, and the load would then succeed.
    home.write("Houses/cut.hdf", whole.substr(0, 3000));
    home.write("Houses/unchecked.hdf", wrongCheckWord);
    home.write("Houses/notANumber.hdf", notANumber);

    for (const std::string damaged : {"Houses/cut.hdf", "Houses/unchecked.hdf", "Houses/notANumber.hdf"}) {
        boxes.clear();
        NEWHSE();
        // The name, location 7 and the count of 2 are marks of the open house that the saved file
        // does not share. Finding them after the load shows that none of the three records kept
        // values from the part that was read before the failure.
        RAWCHR.HseId0(1).assign("Open house");
        RAWDAT.WTHRF = 7;
        CODAT1.nUsrCod = 2;
        EXPECT_EQ(load(damaged), 0) << damaged;
        EXPECT_NE(houseFileStatus(), 0);
        EXPECT_EQ(client(), "Open house");
        EXPECT_EQ(RAWDAT.WTHRF, 7);
        EXPECT_EQ(CODAT1.nUsrCod, 2);
        EXPECT_EQ(text(FILNAM.HFILE1), pathOf(damaged));
        // A failed load has to close its unit as well, or the file would stay open after the
        // error.
        EXPECT_FALSE(isUnitOpen(DEVICE.LUNTAB(6)));
        // Asserted, not just expected, because back() on an empty list is undefined.
        ASSERT_FALSE(boxes.shown().empty());
        EXPECT_NE(boxes.shown().back().text.find("could not be read"), std::string::npos)
            << damaged;
    }
}

TEST_F(HouseFileHandlerTest, AHouseOfAWeatherLibraryThisMachineLacksNamesTheLibrary) {
    const Chars<256> libraryInUse = FILNAM.WDRPTH;
    // The save stores the path of the library in use, so it is changed for the save alone. It must
    // be put back before the load, where the program's own library is in use and the stored one
    // cannot be found.
    FILNAM.WDRPTH.assign("C:\\Weather\\LOST.DIR");
    ASSERT_EQ(save("Houses/elsewhere.hdf"), 1);
    FILNAM.WDRPTH = libraryInUse;

    NEWHSE();
    RAWCHR.HseId0(1).assign("Open house");
    boxes.clear();
    EXPECT_EQ(load("Houses/elsewhere.hdf"), 0);
    EXPECT_EQ(houseFileStatus(), kWeatherLibraryUnavailable);
    EXPECT_EQ(client(), "Open house");
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& shown = boxes.shown()[0].text;
    EXPECT_NE(shown.find("weather library that is not on this"), std::string::npos) << shown;
    EXPECT_NE(shown.find("C:\\Weather\\LOST.DIR"), std::string::npos) << shown;
    // The file itself is sound, so the message must not send the user looking for a damaged file.
    EXPECT_EQ(shown.find("damaged"), std::string::npos) << shown;
}

TEST_F(HouseFileHandlerTest, ABlankNameIsRefusedWithoutWritingAnything) {
    // Three names that count as blank: an empty one, one that begins with a space and one that
    // begins with a null character. The last two have text after it, so the first character
    // decides.
    for (const std::string& name :
         {std::string(), std::string(" abc"), std::string(1, '\0') + "house.hdf"}) {
        boxes.clear();
        // The name is set directly and not through handle(), which would put the home folder
        // before it and so hide the leading blank.
        FILNAM.HFILE1.assign(name);
        const Chars<256> before = FILNAM.HFILE1;
        int32_t success = -1;
        HSEHND(HSEHND_SAVE, success);
        EXPECT_EQ(success, 0);
        EXPECT_EQ(houseFileStatus(), kBlankHouseFileName);
        EXPECT_EQ(FILNAM.HFILE1.view(), before.view());
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(boxes.shown()[0].text.find("Hey, Saving house file, but HFILE1 is blank"),
                  std::string::npos);
    }
    EXPECT_EQ(home.listing().find("abc"), std::string::npos);
}

TEST_F(HouseFileHandlerTest, AFailedSaveKeepsTheFileThatWasThere) {
    ASSERT_EQ(save("Houses/kept.hdf"), 1);
    const std::string before = home.read("Houses/kept.hdf");
    RAWCHR.HseId0(1).assign("Changed");
    // The save fails because the folder NoFolder does not exist. LSTHSE must go on naming the last
    // house that was really saved.
    EXPECT_EQ(save("Houses/NoFolder/kept.hdf"), 0);
    EXPECT_NE(houseFileStatus(), 0);
    EXPECT_EQ(home.read("Houses/kept.hdf"), before);
    EXPECT_EQ(text(FILNAM.LSTHSE), pathOf("Houses/kept.hdf"));
}

TEST_F(HouseFileHandlerTest, OtherOperationsOnlyMarkTheReportKind) {
    // Starts from a value other than 1, so that the 1 checked below is known to come from the
    // call.
    DEVICE.RPTTYP = 9;
    int32_t success = -1;
    HSEHND(4, success);
    EXPECT_EQ(success, 0);
    EXPECT_EQ(DEVICE.RPTTYP, 1);
}

TEST_F(HouseFileHandlerTest, TheUserLibraryOfTheOpenHouseIsKeptOnlyWhenAsked) {
    ASSERT_EQ(save("Houses/plain.hdf"), 1);
    // The flag doubles as the expected count: with 0 the one user code set below is gone after the
    // load, with 1 it is still there. The file was saved without user codes, so it cannot supply
    // one.
    for (const int32_t keep : {0, 1}) {
        NEWHSE();
        CODAT1.mUsrCod = 31;
        CODAT1.nUsrCod = 1;
        CODAT1.uCodNL(1) = 1;
        CODAT2.uStrCd(1).assign("KEPT");
        DEVICE.IODFLT(40) = keep;
        ASSERT_EQ(load("Houses/plain.hdf"), 1);
        EXPECT_EQ(CODAT1.nUsrCod, keep);
        if (keep == 1) {
            EXPECT_EQ(text(CODAT2.uStrCd(1)), "KEPT");
        }
    }
}

TEST_F(HouseFileHandlerTest, ALocationWithoutANameTakesTheLibrarysName) {
    RAWCHR.WTHCTY.blank();
    ASSERT_EQ(save("Houses/unnamed.hdf"), 1);  // the save names it again
    ASSERT_EQ(text(RAWCHR.WTHCTY), "CITY 3");

    // A file that kept no name: the name is blanked in the records before the
    // save and the library's location moved out of reach of the save's refresh.
    RAWCHR.WTHCTY.blank();
    RAWDAT.WTHRF = 3;
    const int32_t locations = DIRWTH.NUMCTY;
    // Location 3 now lies beyond the library's count of 2, so the save cannot look its name up.
    // The count is restored before the load, which needs it to find CITY 3.
    DIRWTH.NUMCTY = 2;
    ASSERT_EQ(save("Houses/unnamed.hdf"), 1);
    DIRWTH.NUMCTY = locations;
    ASSERT_EQ(load("Houses/unnamed.hdf"), 1);
    EXPECT_EQ(text(RAWCHR.WTHCTY), "CITY 3");
    EXPECT_EQ(RAWDAT.WTHREG, DIRWTH.LOCREG(3));
    EXPECT_EQ(RAWDAT.WTHRF, 3);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("the name of location   3 was used"), std::string::npos)
        << boxes.shown()[0].text;
}

TEST_F(HouseFileHandlerTest, ALocationTheLibraryRenamedIsClearedWithAnAlert) {
    ASSERT_EQ(save("Houses/renamed.hdf"), 1);
    LibraryFiles library = programLibrary();
    // Index 2 counts from zero and is location 3, the one SetUp chose. The house file still says
    // CITY 3.
    library.locations[2].name = "NEWTOWN";
    writeLibraryFiles(library);
    ASSERT_EQ(load("Houses/renamed.hdf"), 1);
    // The load itself succeeds; the location alone is cleared to 0, leaving the user to choose
    // again.
    EXPECT_EQ(RAWDAT.WTHRF, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& shown = boxes.shown()[0].text;
    EXPECT_NE(shown.find("does not match"), std::string::npos) << shown;
    // The stored name is shown in a field of 20 characters: the 6 of CITY 3 and 14 blanks.
    EXPECT_NE(shown.find(" Stored location: CITY 3" + std::string(14, ' ') +
                         "   Library location: NEWTOWN"),
              std::string::npos)
        << shown;
}

TEST_F(HouseFileHandlerTest, AUserWeatherFileBesideTheHouseIsLoaded) {
    home.write("Houses/Mine.wth", userWeatherFile(ottawa(), "Mine", "REGION 2", 'M'));
    RAWDAT.WTHRF = kUserWeatherLocation;
    RAWDAT.WTHREG = 0;
    // This path does not exist here. The load must take the file name from its end, find Mine.wth
    // in the house's folder and put that path in WTHPTH.
    FILNAM.WTHPTH.assign("C:\\Weather\\Mine.wth");
    ASSERT_EQ(save("Houses/user.hdf"), 1);
    NEWHSE();
    PARM.DEGDAY = 0.0f;
    ASSERT_EQ(load("Houses/user.hdf"), 1);
    EXPECT_EQ(RAWDAT.WTHRF, kUserWeatherLocation);
    EXPECT_EQ(text(FILNAM.WTHPTH), pathOf("Houses/Mine.wth"));
    EXPECT_EQ(text(FILNAM.USECTY), "Mine");
    EXPECT_EQ(PARM.DEGDAY, ottawa().values[2]);
    EXPECT_EQ(text(FILNAM.HFILE1), pathOf("Houses/user.hdf"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(HouseFileHandlerTest, TheFuelCostFileIsFoundByNameAndTheRatesReloaded) {
    writeCostFile("Houses/Rates.flc");
    Chars<256> name;
    name.assign(pathOf("Houses/Rates.flc"));
    ASSERT_EQ(loadFuelCosts(name), 1);
    // The stored path is one that does not exist, while the table in memory came from the real
    // file. The load has to find Rates.flc by its name beside the house and replace the path with
    // the one found.
    FUELC02.FCFiln.assign("C:\\Fuel\\Rates.flc");
    FUELC01.FCFLdd = 1;
    pickRates();
    ASSERT_EQ(save("Houses/fuel.hdf"), 1);
    EXPECT_EQ(RAWDAT.GenDes(21), 1);

    NEWHSE();
    // Empties the table, so that the rates can be set again only if the load reads the cost file.
    FUELC01.NUMFUEL = 0;
    ASSERT_EQ(load("Houses/fuel.hdf"), 1);
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
    EXPECT_EQ(text(FUELC02.FCFiln), pathOf("Houses/Rates.flc"));
    EXPECT_EQ(text(FILNAM.FCPTH), pathOf("Houses/Rates.flc"));
    EXPECT_EQ(RAWDAT.FRSel(1, 7), 2);
    EXPECT_EQ(RAWDAT.GenDes(21), 1);
    EXPECT_EQ(text(FILNAM.HFILE1), pathOf("Houses/fuel.hdf"));
}

TEST_F(HouseFileHandlerTest, ASaveFillsAnEmptyTableFromTheCostFileFoundByName) {
    writeCostFile("Houses/Rates.flc");
    writeCostFile("Elsewhere/Other.flc");
    struct Case {
        std::string stored;
        int16_t loaded;
        int16_t rows;
    };
    // Found by its name beside the house, or where the house says; a file
    // neither there nor by its name is not.
    for (const Case& c : {Case{"C:\\Fuel\\Rates.flc", 1, 1}, Case{pathOf("Elsewhere/Other.flc"), 1, 1},
                          Case{pathOf("Elsewhere/Gone.flc"), 0, 0}}) {
        // Each round starts with an empty table, or the blocks loaded for the case before would
        // hide a file that was not found.
        FUELC01.NUMFUEL = 0;
        FUELC01.FCFLdd = 0;
        FUELC02.FCFiln.assign(c.stored);
        pickRates();
        ASSERT_EQ(save("Houses/fuel.hdf"), 1);
        EXPECT_EQ(FUELC01.FCFLdd, c.loaded) << c.stored;
        EXPECT_EQ(RAWDAT.GenDes(21), c.rows);
        // A save leaves the stored name alone even when it found the file somewhere else; a load
        // replaces it with the path found.
        EXPECT_EQ(text(FUELC02.FCFiln), c.stored);
        EXPECT_EQ(text(FILNAM.HFILE1), pathOf("Houses/fuel.hdf"));
    }
}

// A library kept in a folder of the user's is loaded where the house says,
// not looked for in the program's folders only.
TEST_F(HouseFileHandlerTest, ACostFileInAFolderOfTheUsersIsLoadedWhereTheHouseSays) {
    writeCostFile("Libraries/MY.FLC");
    Chars<256> name;
    name.assign(pathOf("Libraries/MY.FLC"));
    ASSERT_EQ(loadFuelCosts(name), 1);
    FUELC02.FCFiln = name;
    FUELC01.FCFLdd = 1;
    pickRates();
    ASSERT_EQ(save("Houses/mine.hdf"), 1);

    NEWHSE();
    FUELC01.NUMFUEL = 0;
    ASSERT_EQ(load("Houses/mine.hdf"), 1);
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    // The folder is neither the house's nor one of the program's, so the file can be reached only
    // by the full path the house holds.
    EXPECT_EQ(text(FUELC02.FCFiln), pathOf("Libraries/MY.FLC"));
    EXPECT_EQ(RAWDAT.FRSel(1, 7), 2);
    EXPECT_TRUE(boxes.shown().empty());
}

// A .CST file the core host finds is the house's own rates there too: its
// calculations and comparisons price the house as the interactive program.
TEST_F(HouseFileHandlerTest, ACostFileTheCoreHostFindsKeepsTheHousesRates) {
    writeCostFile("Houses/RATES.CST");
    DEVICE.IODFLT(23) = 2001;
    FUELC02.FCFiln.assign("C:\\Fuel\\RATES.CST");
    FUELC01.NUMFUEL = 0;
    pickRates();
    ASSERT_EQ(save("Houses/rates.hdf"), 1);
    // One file is loaded under both host numbers, and the expected results are the same for each.
    for (const int32_t host : {2001, 2000}) {
        boxes.clear();
        DEVICE.IODFLT(23) = host;
        NEWHSE();
        FUELC01.NUMFUEL = 0;
        ASSERT_EQ(load("Houses/rates.hdf"), 1);
        EXPECT_EQ(FUELC01.FCFLdd, 1) << host;
        EXPECT_EQ(FUELC01.FRSet, 1) << host;
        EXPECT_EQ(RAWDAT.GenDes(21), 1) << host;
        EXPECT_EQ(text(FUELC02.FCFiln), pathOf("Houses/RATES.CST")) << host;
        // Other messages may appear; none may speak of the fuel-cost file.
        for (const auto& box : boxes.shown())
            EXPECT_EQ(box.text.find("fuel-cost"), std::string::npos) << host << ": " << box.text;
    }
}

TEST_F(HouseFileHandlerTest, AnOldCostFileIsDroppedByTheCoreHost) {
    DEVICE.IODFLT(23) = 2001;  // the file then carries the quick-entry model
    // No file of this name is written by the test, so neither the path nor a search by name can
    // find it.
    FUELC02.FCFiln.assign("C:\\Fuel\\OLD.CST");
    FUELC01.FRSet = 1;
    ASSERT_EQ(save("Houses/old.hdf"), 1);
    // Host 2000 comes last on purpose: the checks after the loop look at the state its load
    // leaves, with the rates unset and no rows counted.
    for (const int32_t host : {2001, 2000}) {
        boxes.clear();
        DEVICE.IODFLT(23) = host;
        ASSERT_EQ(load("Houses/old.hdf"), 1);
        EXPECT_EQ(text(FUELC02.FCFiln), host == 2000 ? "" : "C:\\Fuel\\OLD.CST");
        // The emptiness test must come first, since under host 2001 there may be no box to index.
        const bool told = !boxes.shown().empty() &&
                          boxes.shown()[0].text.find(
                              "C:\\Fuel\\OLD.CST of the house is not used") != std::string::npos;
        EXPECT_EQ(told, host == 2000);
    }
    EXPECT_EQ(FUELC01.FRSet, 0);
    EXPECT_EQ(RAWDAT.GenDes(21), 0);
}

}  // namespace
}  // namespace ovt::testing
