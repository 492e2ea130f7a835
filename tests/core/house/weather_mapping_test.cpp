// Mapping a house onto the weather library it was saved with.
#include <gtest/gtest.h>

#include <string>

#include "core/house/weather_mapping.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostic_router.h"
#include "house_fixture.h"

namespace ovt::testing {
namespace {

// Each test starts from a house at location 5 and changes the stored library path, or the saved
// location, before it runs SetLibWth. The records FILNAM, RAWDAT, RAWCHR and DIRWTH are both its
// input and its result, so expectations read them back after the call. Values needed from before a
// call must be copied first, because the mapping may overwrite them in place.
class WeatherMappingTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // The folder of this path matters as well as the file: a library lying beside the house is
        // found through it.
        FILNAM.HFILE1.assign(houseFile());
        setLocation(5, "CITY 5", 5);
    }

    std::string houseFile() const { return pathOf("Houses/house.hdf"); }

    static void setLocation(int16_t location, const std::string& name, int16_t region) {
        RAWDAT.WTHRF = location;
        RAWDAT.WTHREG = region;
        RAWCHR.WTHCTY.assign(name);
    }

    // The status; the stored path of an unavailable library in `unavailable`.
    static int32_t mapLibrary(const std::string& stored, std::string* unavailable = nullptr) {
        int32_t status = 0;
        std::string named;
        SetLibWth(stored, status, named);
        // The copy is made on success too, so an old path in the caller's string gives way to the
        // empty one.
        if (unavailable != nullptr) *unavailable = named;
        return status;
    }

    // This is the path of the directory file, so expectations end in DIR even where the stored
    // name ends in DAT.
    std::string libraryInUse() const { return text(FILNAM.WDRPTH); }
};

TEST_F(WeatherMappingTest, TheLibraryInUseIsLoadedAgainAndSavesNoSetting) {
    const std::string inUse = libraryInUse();
    // A copy, not a reference, so that the comparison below would notice a changed default.
    const Chars<32> defaultLibrary = FILNAM.OVTFIL(2);
    // The spoiled name can turn back into CITY 1 only if the directory is read again, even though
    // this library is already in use.
    DIRWTHC.CTYNAM(1).assign("CHANGED");
    EXPECT_EQ(mapLibrary(inUse), 0);
    EXPECT_EQ(text(DIRWTHC.CTYNAM(1)), "CITY 1");  // read again
    EXPECT_EQ(RAWDAT.WTHRF, 5);
    EXPECT_EQ(RAWDAT.WTHREG, 5);
    EXPECT_EQ(text(FILNAM.HFILE1), houseFile());
    EXPECT_EQ(FILNAM.OVTFIL(2).view(), defaultLibrary.view());
    EXPECT_FALSE(homeHas("CONFIG.OVT"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WeatherMappingTest, OnlyTheStoredNameIsSoughtBesideTheHouseAndInTheAlternateFolders) {
    LibraryFiles beside = libraryNamed("Houses", "OTHER.DIR", "OTHER.DAT");
    // The list counts from 0 and the record from 1, so entry 4 is read back as CTYNAM(5).
    beside.locations[4].name = "OTHERTOWN";
    writeLibraryFiles(beside);
    // The stored folder plays no part: OTHER.DAT is cut from the path, becomes OTHER.DIR and is
    // found next to the house file.
    EXPECT_EQ(mapLibrary("C:\\Libraries\\OTHER.DAT"), 0);
    EXPECT_EQ(text(DIRWTHC.CTYNAM(5)), "OTHERTOWN");
    EXPECT_EQ(libraryInUse(), pathOf("Houses/OTHER.DIR"));
    EXPECT_EQ(text(FILNAM.HFILE1), houseFile());
    EXPECT_EQ(text(FILNAM.OVTFIL(2)), "WTH910.DIR");  // the default library stays
    EXPECT_FALSE(homeHas("CONFIG.OVT"));

    writeLibraryFiles(libraryNamed("Elsewhere", "FAR.DIR", "FAR.DAT"));
    const std::string before = libraryInUse();
    // The files exist at exactly this path, yet the library counts as unavailable because its
    // folder is neither the house's nor an alternate one. The library in use, the house path and
    // the location must then stay as they were.
    EXPECT_EQ(mapLibrary(pathOf("Elsewhere/FAR.DAT")), kWeatherLibraryUnavailable);
    EXPECT_EQ(libraryInUse(), before);
    EXPECT_EQ(text(FILNAM.HFILE1), houseFile());
    EXPECT_EQ(RAWDAT.WTHRF, 5);
    EXPECT_EQ(text(RAWCHR.WTHCTY), "CITY 5");
}

TEST_F(WeatherMappingTest, TheExtensionBecomesDirOnlyForADotFromPositionFiveOn) {
    writeLibraryFiles(libraryNamed("Dat", "ABC.Dir", "ABC.DAT"));
    writeLibraryFiles(libraryNamed("Dat", "ABCDE.Dir", "ABCDE.DAT"));
    std::string unavailable;
    // The dot is at position 4, so XYZ stays and ABC.Dir is not found. In ABCDE.XYZ it is at
    // position 6, and the extension is exchanged.
    EXPECT_EQ(mapLibrary("ABC.XYZ", &unavailable), kWeatherLibraryUnavailable);
    EXPECT_EQ(unavailable, "ABC.XYZ");
    EXPECT_EQ(mapLibrary("ABCDE.XYZ", &unavailable), 0);
    EXPECT_EQ(unavailable, "") << "a library found names none";
    EXPECT_EQ(libraryInUse(), text(FILNAM.AltPath(1)) + "ABCDE.Dir");
}

TEST_F(WeatherMappingTest, RetiredLibrariesAreReplacedByTheCurrentOne) {
    // Both old libraries are present on disk, so WTH720 is replaced because of its name and not
    // because its files are lacking.
    writeLibraryFiles(libraryNamed("Dat", "WTH720.DIR", "WTH720.DAT"));
    writeLibraryFiles(libraryNamed("Dat", "WTH860.DIR", "WTH860.DAT"));
    const std::string current = text(FILNAM.AltPath(1)) + "WTH910.DAT";
    const std::string currentDirectory = text(FILNAM.AltPath(1)) + "WTH910.DIR";
    struct Case {
        std::string stored;
        std::string libraryAfter;
        bool replaced;
    };
    for (const Case& c :
         {Case{"C:\\OLD\\WTH720.DAT", currentDirectory, true},
          Case{"C:\\OLD\\WTH860.DAT", text(FILNAM.AltPath(1)) + "WTH860.DIR", false},
          Case{"C:\\OLD\\Wth860b.DAT", currentDirectory, true}}) {
        boxes.clear();
        EXPECT_EQ(mapLibrary(c.stored), 0) << c.stored;
        EXPECT_EQ(libraryInUse(), c.libraryAfter) << c.stored;
        EXPECT_EQ(RAWDAT.WTHRF, 5);
        EXPECT_EQ(RAWDAT.WTHREG, 5);
        // An assertion that stops the test, since the text of box 0 is read next.
        ASSERT_EQ(boxes.shown().size(), c.replaced ? 1u : 0u) << c.stored;
        if (c.replaced) {
            const std::string& shown = boxes.shown()[0].text;
            EXPECT_NE(shown.find("The weather library " + c.stored + " has been replaced"),
                      std::string::npos)
                << shown;
            EXPECT_NE(shown.find("\r Data file: " + current), std::string::npos) << shown;
        }
    }
}

TEST_F(WeatherMappingTest, AReplacedLibraryMovesTheLocationAndTheQuickEntryIndexesToItsNewRegion) {
    switchRouterOn();
    ROUTSTR(" Router on");
    struct Case {
        int32_t region, position, state;
        int32_t regionAfter, positionAfter;
        bool moved;
    };
    // Location 25 lies in region 11 of the current library.
    for (const Case& c :
         {Case{12, 5, 0, 11, 3, true}, Case{12, 9, 0, 12, 9, false}, Case{13, 10, 0, 11, 10, true},
          Case{13, 15, 0, 13, 15, false}, Case{12, 5, 3, 12, 5, false}}) {
        boxes.clear();
        // Region 13 is saved while the library puts location 25 in region 11, so each case reports
        // one move, whatever becomes of the quick-entry indexes.
        setLocation(25, "CITY 25", 13);
        QemOpt(1) = c.region;
        QemOpt(26) = c.position;
        QemOpt(137) = c.state;
        // Zeroed so that a write shows: a moved index also puts its new region in 122 and its new
        // position in 129.
        QemOpt(122) = QemOpt(129) = 0;
        QemOpt(149) = 13;
        QemOpt(150) = 12;
        ASSERT_EQ(mapLibrary("C:\\OLD\\WTH720.DAT"), 0);
        EXPECT_EQ(RAWDAT.WTHRF, 25);
        EXPECT_EQ(RAWDAT.WTHREG, 11);
        // Region 12, position 5 becomes region 11, position 3, but position 9 of region 12 stays.
        // State 3 keeps even the pair that moved in the first case.
        EXPECT_EQ(QemOpt(1), c.regionAfter) << c.region << " " << c.position << " " << c.state;
        EXPECT_EQ(QemOpt(26), c.positionAfter) << c.region << " " << c.position;
        EXPECT_EQ(QemOpt(122), c.moved ? 11 : 0);
        EXPECT_EQ(QemOpt(129), c.moved ? c.positionAfter : 0);
        // This element goes from 13 to 14 for a state below 3, also when the indexes above did not
        // move.
        EXPECT_EQ(QemOpt(149), c.state < 3 ? 14 : 13);
        EXPECT_EQ(QemOpt(150), 12);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_NE(
            boxes.shown()[0].text.find("The location CITY 25 has moved from region REGION 13 to "
                                       "region REGION 11."),
            std::string::npos)
            << boxes.shown()[0].text;
    }
    // The line gives the new region, then the old region and position: 11, 12 and 5 in the first
    // case.
    EXPECT_NE(routedLines().find(" LV weather0vars    11    12     5"), std::string::npos);
    EXPECT_NE(routedLines().find(" SetLibWth    860 => "), std::string::npos);
}

TEST_F(WeatherMappingTest, ALocationWhoseNameMovedIsFoundAgainByName) {
    struct Case {
        int16_t location;
        std::string name;
        int16_t region;
        int16_t locationAfter;
        std::string nameAfter;
    };
    // Regions come from the loaded library, so the cases hold however it spreads its locations.
    const auto region = [](int i) { return int16_t(DIRWTH.LOCREG(i)); };
    // CITY 30 saved at location 1 is found at 30 only with the region of 30; one region further
    // on, location 1 stays. Location 90 lies past the 80 locations of the library and is still
    // found by its name.
    for (const Case& c : {Case{72, "FROBISHER BAY", region(72), 72, "IQALUIT"},
                          Case{67, "zAINT JOHN'S", region(67), 67, "CITY 67"},
                          Case{67, "ZAINT JOHN'S", region(67), 67, "ZAINT JOHN'S"},
                          Case{1, "CITY 30", region(30), 30, "CITY 30"},
                          Case{1, "CITY 30", int16_t(region(30) + 1), 1, "CITY 30"},
                          Case{90, "CITY 8", region(8), 8, "CITY 8"}}) {
        setLocation(c.location, c.name, c.region);
        EXPECT_EQ(mapLibrary(libraryInUse()), 0);
        EXPECT_EQ(RAWDAT.WTHRF, c.locationAfter) << c.name;
        EXPECT_EQ(text(RAWCHR.WTHCTY), c.nameAfter);
        EXPECT_EQ(RAWDAT.WTHREG, c.region);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(WeatherMappingTest, ALibraryThatCannotBeLoadedFallsBackToTheDefaultOnce) {
    // The directory itself is found, but the data file it names is never written here, so the
    // failure comes while loading and not while searching.
    home.write("Dat/BROKEN.DIR", "    1    1     NODATA.DAT\r\nREGION 1\r\n    1\r\nCITY 1\r\n");
    EXPECT_EQ(mapLibrary("BROKEN.DIR"), 0);
    EXPECT_EQ(libraryInUse(), text(FILNAM.AltPath(1)) + "WTH910.DIR");
    EXPECT_EQ(DIRWTH.NUMCTY, 80);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("could not be loaded"), std::string::npos);
    EXPECT_EQ(RAWDAT.WTHRF, 5);

    boxes.clear();
    // Now the default cannot be found either. Both failures are reported, no locations remain
    // loaded, and the house keeps its own location and path.
    FILNAM.OVTFIL(2).assign("NONE.DIR");
    EXPECT_EQ(mapLibrary("BROKEN.DIR"), kWeatherLibraryUnavailable);
    EXPECT_EQ(DIRWTH.NUMCTY, 0);
    EXPECT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(RAWDAT.WTHRF, 5);
    EXPECT_EQ(text(FILNAM.HFILE1), houseFile());
}

}  // namespace
}  // namespace ovt::testing
