// The standard structure library as the build ships it: every record is
// chosen for a house of its zone and era, applies to the quick-entry model
// and gives a house that generates and calculates; and within a zone each
// era builds at least as well as the one before.
#include <gtest/gtest.h>

#include <map>

#include "app/structure_library/library_mirror.h"
#include "app/structure_library/library_transfer.h"
#include "core/include/ovtcore.h"
#include "library_fixture.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

const std::filesystem::path kLibrary = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat/LVSTD.SLB";

// Gives the number of a city in the weather directory, counted from 1, or 0 when no station has
// that name. Trailing blanks are cut before the exact comparison: "Iqaluit   " has its last other
// character at 6 and is erased from 7. For an all-blank name npos + 1 wraps to 0 and the name
// becomes empty.
int32_t stationOf(const std::string& city) {
    for (int32_t s = 1; s <= DIRWTH.NUMCTY; ++s) {
        std::string name(DIRWTHC.CTYNAM(s).view());
        name.erase(name.find_last_not_of(' ') + 1);
        if (name == city) return s;
    }
    return 0;
}

// What each step of houseFromLibrary left behind. The codes start at -1 because 0 means success,
// so a step that was not reached fails the tests' comparison with 0 instead of passing unnoticed.
struct Outcome {
    int32_t chosenYear = 0;
    int32_t badCode = -1;
    int32_t defaults = -1;
    int32_t built = -1;
    int32_t results = 0;
    float spaceHeating = 0.0f;  // MJ
};

constexpr int32_t kDefaultStoreys = 0, kTwoStoreyHouse = 3;  // QemOpt(3)

// A quick-entry house at `city` built in `year`, with the library's defaults
// (and `storeys`, unless the default house's).
Outcome houseFromLibrary(const StructureLibrary& library, const std::string& city, int32_t year,
                         int32_t storeys = kDefaultStoreys) {
    Outcome out;
    NEWHSE();
    const int32_t station = stationOf(city);
    DEVICE.weatherStation() = station;
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    QEM001.QemOpt(2) = year;
    if (storeys != kDefaultStoreys) QEM001.QemOpt(3) = storeys;
    AppliedRecord applied;
    // A transfer that gives anything but 1 ends here with chosenYear 0 and the three codes still
    // -1, so the caller's checks fail.
    if (TransferRecord(library, city, year, testing::kMessages, applied) != 1) return out;
    out.chosenYear = applied.AppliedRecordYear;
    CHKLIBSTR(out.badCode);
    QEMDFLT(1, out.defaults);
    RAWDAT.GenDes(86) = 1;
    QEMFUN(QEM_DATFIX, out.built);
    // QEM_BUILD runs only on a model that QEM_DATFIX passed. Both report into built, so a nonzero
    // value there may come from either, and the calculation below needs a built house.
    if (out.built == 0) QEMFUN(QEM_BUILD, out.built);
    if (out.built != 0) return out;
    int32_t op = 3;
    CALRPT(op);
    out.results = RAWDAT.resultsFlag();
    out.spaceHeating = SUMMR1.SPCON;
    return out;
}

// Each test gets its own freshly read library and its own list of message boxes. The assertions in
// SetUp are fatal, so a test body does not run on a library that failed to open.
class ShippedLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::startedCore());
        ASSERT_TRUE(library.OnOpenDocument(kLibrary, testing::kMessages));
    }
    testing::ScriptedMessageBoxes boxes;
    StructureLibrary library{1};
};

TEST_F(ShippedLibrary, IsACurrentMetricLibraryWhoseEveryLocationHasAZoneOfItsRecords) {
    EXPECT_EQ(library.Version, 2);
    EXPECT_EQ(library.Units, 0);
    EXPECT_EQ(library.RecordChanged, 0) << "no location of the weather directory was missing";
    EXPECT_EQ(library.LocationCount, DIRWTH.NUMCTY);
    for (const CLibLocation& l : library.Locations) {
        EXPECT_EQ(library.IsNewZoneName(l.ZoneKey), 0) << l.City;
        EXPECT_NE(l.ZoneKey, kUnassignedZone) << l.City;
    }
    EXPECT_TRUE(checkLibraryMirror(kLibrary, std::filesystem::path(OVT_PROGRAM_DIR) / "Dat/LVSTD.MRR"));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(ShippedLibrary, EveryRecordAppliesGeneratesAndCalculatesAndEachEraBuildsBetter) {
    std::map<std::string, std::string> firstCity;
    // emplace leaves an existing key alone, so each zone keeps the first of its cities in location
    // order. All eras of a zone are then calculated at the same station, which makes their heating
    // figures comparable.
    for (const CLibLocation& l : library.Locations) firstCity.emplace(l.ZoneKey, l.City);
    const CLibRecord* previous = nullptr;
    float previousHeating = 0.0f;
    for (std::size_t k = library.Records.size(); k-- > 0;) {  // oldest era first within each zone
        const CLibRecord& r = library.Records[k];
        SCOPED_TRACE(r.ZoneKey + " " + std::to_string(r.YearLimit));
        ASSERT_TRUE(firstCity.count(r.ZoneKey)) << "a zone without a location";
        const Outcome house = houseFromLibrary(library, firstCity[r.ZoneKey], r.YearLimit);
        EXPECT_EQ(house.chosenYear, r.YearLimit);
        EXPECT_EQ(house.badCode, 0);
        EXPECT_EQ(house.defaults, 0);
        EXPECT_EQ(house.built, 0);
        EXPECT_GT(house.results, 0);
        EXPECT_GT(house.spaceHeating, 0.0f);
        for (const float rsi : {r.FlatCeilingRsi, r.SlopedCeilingRsi, r.MainWallRsi, r.SecondWallRsi})
            EXPECT_GT(rsi, 0.0f);
        // The first record visited in a zone has nothing to be compared with. Looking back at just
        // one record relies on a zone's records standing together in the file, newest first.
        const bool sameZone = previous != nullptr && previous->ZoneKey == r.ZoneKey;
        if (sameZone) {
            EXPECT_GT(r.YearLimit, previous->YearLimit);
            EXPECT_GE(r.FlatCeilingRsi, previous->FlatCeilingRsi);
            EXPECT_GE(r.SlopedCeilingRsi, previous->SlopedCeilingRsi);
            EXPECT_GE(r.MainWallRsi, previous->MainWallRsi);
            EXPECT_LE(r.AirChangesAt50Pa, previous->AirChangesAt50Pa);
            EXPECT_LT(house.spaceHeating, previousHeating);
        }
        previous = &r;
        previousHeating = house.spaceHeating;
    }
    for (const testing::ShownBox& box : boxes.shown()) ADD_FAILURE() << "a message: " << box.text;
}

// The header between the storeys of a house from the library is insulated
// as the walls of its era: it was RSI 6.68 in every era, beside walls of
// 0.66 in 1945.
TEST_F(ShippedLibrary, TheStoreyHeaderOfEachEraIsInsulatedAsItsWalls) {
    constexpr int32_t kMainWalls = 2, kFirstStorey = 1, kHeader = 2;
    for (const int32_t year : {1920, 1965, 2010}) {
        SCOPED_TRACE(year);
        const Outcome house = houseFromLibrary(library, "Quebec City", year, kTwoStoreyHouse);
        ASSERT_EQ(house.built, 0);
        // Makes sure row 2 of the section tables is the storey header before its values are
        // compared with the wall's; another section there would make the ratios meaningless.
        EXPECT_EQ(std::string(RAWCHR.SectLbl(kMainWalls, kHeader).view().substr(0, 8)), "MWhdr-02");
        const float wall = CALDAT.SectRSI(kMainWalls, kFirstStorey), header = CALDAT.SectRSI(kMainWalls, kHeader);
        // The band moves with the era's wall: a wall of 0.66 allows a header above 0.594 and below
        // 1.056, so one value kept for every era falls outside it at the poorly insulated end.
        EXPECT_GT(header, 0.9f * wall);
        EXPECT_LT(header, 1.6f * wall);
        const std::string wallCode(RAWCHR.SectCod()(kMainWalls, kFirstStorey).view());
        const std::string headerCode(RAWCHR.SectCod()(kMainWalls, kHeader).view());
        EXPECT_EQ(headerCode.substr(4, 2), wallCode.substr(4, 2)) << "the wall's insulation, " << headerCode;
    }
    for (const testing::ShownBox& box : boxes.shown()) ADD_FAILURE() << "a message: " << box.text;
}

}  // namespace
}  // namespace ovt::structlib
