// Reading a library refuses a record holding what the record form would not
// have stored (a value that is no number, a number outside the form's
// range, a choice outside its list), naming the record and the member, and
// changes nothing of the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

#include "app/structure_library/library_transfer.h"
#include "app/structure_library/record_check.h"
#include "app/structure_library/record_form_limits.h"
#include "library_fixture.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

using testing::kMessages;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

class RecordCheck : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing::startedCore()); }
    testing::ScriptedMessageBoxes boxes;
};

// The small library with its second record changed, as the file holds it.
std::vector<uint8_t> smallLibraryWith(const std::function<void(StructureLibrary&)>& change) {
    StructureLibrary library = testing::smallLibrary();
    change(library);
    return library.writeFile(kMessages);
}

TEST_F(RecordCheck, RefusesAValueTheFormWouldNotStoreNamingRecordAndMember) {
    using Kind = RecordFault::Kind;
    struct Case {
        std::function<void(StructureLibrary&)> change;
        int32_t record;
        std::string member, value;
        Kind kind;
        std::string low, high;  // the range named (out of range)
    };
    // A main wall's insulation is an item of the longest of its types' lists.
    int32_t insulations = 0;
    for (int item = 2; item <= coreListItems(QEM001.QemLst(kMainWallListRow, 1)) + 1; ++item)
        insulations = std::max(insulations, coreListItems(QEM001.QemLst(kMainWallListRow, item)));
    ASSERT_GT(insulations, 0);
    const Case cases[] = {
        {[](StructureLibrary& l) { l.Records[1].WindowWidth = kNaN; }, 2, "WindowWidth", "nan", Kind::NotANumber, "", ""},
        {[](StructureLibrary& l) { l.Records[1].WallHeight[3] = -kInfinity; }, 2, "WallHeight[3]", "-inf",
         Kind::NotANumber, "", ""},
        {[](StructureLibrary& l) { l.Records[2].FullBasement.Value3 = kInfinity; }, 3, "FullBasement.Value3", "inf",
         Kind::NotANumber, "", ""},
        {[](StructureLibrary& l) { l.Records[1].MainFloorHeatingTemp = 500; }, 2, "MainFloorHeatingTemp", "500",
         Kind::OutOfRange, "-20", "37.7778"},
        {[](StructureLibrary& l) { l.Records[1].BasementGlassSide = 100.5f; }, 2, "BasementGlassSide", "100.5",
         Kind::OutOfRange, "0", "100"},
        {[](StructureLibrary& l) { l.Records[0].YearLimit = 1499; }, 1, "YearLimit", "1499", Kind::OutOfRange,
         "1500", "3000"},
        {[](StructureLibrary& l) { l.Records[1].MainWallInsulation = 999; }, 2, "MainWallInsulation", "999",
         Kind::OutOfRange, "0", std::to_string(insulations - 1)},
        {[](StructureLibrary& l) { l.Records[1].HeatingFuel = 999; }, 2, "HeatingFuel", "999", Kind::OutOfRange, "0",
         std::to_string(coreListItems(kHeatingFuelList) - 1)},
        {[](StructureLibrary& l) { l.Records[1].WaterHeatingType = 999; }, 2, "WaterHeatingType", "999",
         Kind::OutOfRange, "0", std::to_string(coreListItems(kHotWaterTypes[1].list) - 1)},
        // A house keeps a hot-water fuel as one of its five fuel codes, and a
        // door no larger than its Door Details form takes: no higher than a
        // storey's wall (a door of 10 m was taken into walls of 6 m).
        {[](StructureLibrary& l) { l.Records[1].WaterHeatingFuel = 6; }, 2, "WaterHeatingFuel", "6",
         Kind::OutOfRange, "0", "4"},
        {[](StructureLibrary& l) { l.Records[1].DoorWidth = 900; }, 2, "DoorWidth", "900", Kind::OutOfRange, "0",
         "10"},
        {[](StructureLibrary& l) { l.Records[1].DoorHeight = 10; }, 2, "DoorHeight", "10", Kind::OutOfRange, "0",
         "6"},
        {[](StructureLibrary& l) { l.Records[1].SoilCondition = INT_MAX; }, 2, "SoilCondition", "2147483647",
         Kind::OutOfRange, "0", std::to_string(coreListItems(kSoilList) - 1)},
        {[](StructureLibrary& l) { l.Records[1].FlatCeilingRoofType = INT_MAX; }, 2, "FlatCeilingRoofType",
         "2147483647", Kind::OutOfRange, "0", std::to_string(coreListItems(kRoofTypeList) - 3)},
        {[](StructureLibrary& l) { l.Records[1].SlopedCeilingRoofType = -1; }, 2, "SlopedCeilingRoofType", "-1",
         Kind::OutOfRange, "0", std::to_string(coreListItems(kRoofTypeList) - 4)},
        {[](StructureLibrary& l) { l.Records[1].KneewallSameAsMainWalls = 2; }, 2, "KneewallSameAsMainWalls", "2",
         Kind::OutOfRange, "0", "1"},
        {[](StructureLibrary& l) { l.Records[1].Crawl.Choice5 = INT_MAX; }, 2, "Crawl.Choice5", "2147483647",
         Kind::OutOfRange, "0", "23"},
        {[](StructureLibrary& l) { l.Records[1].WalkoutBasement.Choice2 = 2; }, 2, "WalkoutBasement.Choice2", "2",
         Kind::OutOfRange, "0", "1"},
        {[](StructureLibrary& l) { l.Records[1].Slab.Choice4 = 0; }, 2, "Slab.Choice4", "0", Kind::OutOfRange, "1",
         "5"},
        {[](StructureLibrary& l) { l.Records[1].Crawl.Choice4 = -1; }, 2, "Crawl.Choice4", "-1", Kind::OutOfRange,
         "0", "5"},
        // The foundation choices a house takes from the record, one past the
        // end of the house's lists: a slab insulation of 23 gave a house the
        // house reader refuses.
        {[](StructureLibrary& l) { l.Records[1].Slab.Choice1 = 13; }, 2, "Slab.Choice1", "13", Kind::OutOfRange, "0",
         "12"},
        {[](StructureLibrary& l) { l.Records[1].Crawl.Choice1 = 22; }, 2, "Crawl.Choice1", "22", Kind::OutOfRange,
         "0", "12"},
        {[](StructureLibrary& l) { l.Records[1].ShallowBasement.Choice1 = 13; }, 2, "ShallowBasement.Choice1", "13",
         Kind::OutOfRange, "0", "12"},
        {[](StructureLibrary& l) { l.Records[1].WalkoutBasement.Choice4 = 6; }, 2, "WalkoutBasement.Choice4", "6",
         Kind::OutOfRange, "0", "5"},
        {[](StructureLibrary& l) { l.Records[1].Crawl.Choice7 = 12; }, 2, "Crawl.Choice7", "12", Kind::OutOfRange,
         "0", "11"},
        {[](StructureLibrary& l) { l.Records[1].FullBasement.Choice5 = 10; }, 2, "FullBasement.Choice5", "10",
         Kind::OutOfRange, "0", "9"},
        {[](StructureLibrary& l) { l.Records[1].FullBasement.Choice7 = 4; }, 2, "FullBasement.Choice7", "4",
         Kind::OutOfRange, "0", "3"},
        {[](StructureLibrary& l) { l.Records[2].ShallowBasement.Choice9 = 12; }, 3, "ShallowBasement.Choice9", "12",
         Kind::OutOfRange, "0", "11"},
        {[](StructureLibrary& l) { l.Records[1].WalkoutBasement.Choice10 = 10; }, 2, "WalkoutBasement.Choice10", "10",
         Kind::OutOfRange, "0", "9"},
        {[](StructureLibrary& l) { l.Records[1].FullBasement.Choice11 = 7; }, 2, "FullBasement.Choice11", "7",
         Kind::OutOfRange, "0", "6"},
        {[](StructureLibrary& l) { l.Units = 3; }, 0, "Units", "3", Kind::OutOfRange, "0", "2"},
        // Numbers the form enters with physical bounds: a basement wall RSI of
        // 1e30 gave 4.8e22 GJ, a window width of 1e30 or -1 a house without
        // windows.
        {[](StructureLibrary& l) { l.Records[1].SecondWallRsi = 1e30f; }, 2, "SecondWallRsi", "1e+30",
         Kind::OutOfRange, "0", "35.222"},
        {[](StructureLibrary& l) { l.Records[1].WindowWidth = 1e30f; }, 2, "WindowWidth", "1e+30", Kind::OutOfRange,
         "0", "1000"},
        {[](StructureLibrary& l) { l.Records[1].WindowWidth = -1; }, 2, "WindowWidth", "-1", Kind::OutOfRange, "0",
         "1000"},
        {[](StructureLibrary& l) { l.Records[1].MainWallRsi = -0.5f; }, 2, "MainWallRsi", "-0.5", Kind::OutOfRange,
         "0", "35.222"},
        {[](StructureLibrary& l) { l.Records[1].RoofColourValue = 2; }, 2, "RoofColourValue", "2", Kind::OutOfRange,
         "0", "1"},
        // The air changes at 50 Pa a house takes as its own, its leakiest: 999
        // gave the default house 14,589.61 GJ.
        {[](StructureLibrary& l) { l.Records[1].AirChangesAt50Pa = 1e9f; }, 2, "AirChangesAt50Pa", "1e+09",
         Kind::OutOfRange, "0", "50"},
        {[](StructureLibrary& l) { l.Records[1].AirChangesAt50Pa = 999; }, 2, "AirChangesAt50Pa", "999",
         Kind::OutOfRange, "0", "50"},
        {[](StructureLibrary& l) { l.Records[1].WallHeight[3] = 1e7f; }, 2, "WallHeight[3]", "1e+07",
         Kind::OutOfRange, "0", "6"},
        // Wall heights a house takes as its storeys' and foundation's walls,
        // held to its storey wall (6 m, 19.685 ft): a basement's wall is its
        // parts below and above grade added, each held to half of it. A full
        // basement of 500 m below grade gave a house that never opened again.
        {[](StructureLibrary& l) { l.Records[1].WallHeight[2] = 3.5f; }, 2, "WallHeight[2]", "3.5",
         Kind::OutOfRange, "0", "3"},
        {[](StructureLibrary& l) { l.Records[1].WallHeight[8] = 3.5f; }, 2, "WallHeight[8]", "3.5",
         Kind::OutOfRange, "0", "3"},
        {[](StructureLibrary& l) { l.Records[1].WallHeight[0] = 6.5f; }, 2, "WallHeight[0]", "6.5",
         Kind::OutOfRange, "0", "6"},
        {[](StructureLibrary& l) { l.Records[1].KneewallHeight = 6.5f; }, 2, "KneewallHeight", "6.5",
         Kind::OutOfRange, "0", "6"},
        {[](StructureLibrary& l) { l.Records[1].KneewallFlatCeilingHeight = 500; }, 2, "KneewallFlatCeilingHeight",
         "500", Kind::OutOfRange, "0", "6"},
        {[](StructureLibrary& l) {
             l.Units = 1;
             l.Records[1].KneewallFlatCeilingHeight = 20;
         },
         2, "KneewallFlatCeilingHeight", "20", Kind::OutOfRange, "0", "19.685"},
        {[](StructureLibrary& l) {
             l.Units = 1;
             l.Records[1].WallHeight[9] = 10;
         },
         2, "WallHeight[9]", "10", Kind::OutOfRange, "0", "9.84252"},
        {[](StructureLibrary& l) { l.Records[1].FloorAreaFactor[0] = -1; }, 2, "FloorAreaFactor[0]", "-1",
         Kind::OutOfRange, "0", "10"},
        // The foundation defaults' insulation values, with the ranges of the
        // foundation editors: a slab RSI of 1e30 reached the house as it was.
        {[](StructureLibrary& l) { l.Records[1].Slab.Value1 = 1e30f; }, 2, "Slab.Value1", "1e+30", Kind::OutOfRange,
         "0", "35.222"},
        {[](StructureLibrary& l) { l.Records[1].Crawl.Value2 = 100.5f; }, 2, "Crawl.Value2", "100.5",
         Kind::OutOfRange, "0", "35.222"},
        {[](StructureLibrary& l) { l.Records[2].Crawl.Value3 = -1; }, 3, "Crawl.Value3", "-1", Kind::OutOfRange, "0",
         "35.222"},
        {[](StructureLibrary& l) { l.Records[1].FullBasement.Value1 = -0.5f; }, 2, "FullBasement.Value1", "-0.5",
         Kind::OutOfRange, "0", "35.222"},
        {[](StructureLibrary& l) { l.Records[1].ShallowBasement.Value2 = 1e30f; }, 2, "ShallowBasement.Value2",
         "1e+30", Kind::OutOfRange, "0", "35.222"},
        {[](StructureLibrary& l) { l.Records[1].WalkoutBasement.Value5 = 200.5f; }, 2, "WalkoutBasement.Value5",
         "200.5", Kind::OutOfRange, "0", "35.222"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.member);
        StructureLibrary library = testing::smallLibrary();
        library.Records[0].ZoneKey = "BEFORE";
        const StructureLibrary before = library;
        EXPECT_FALSE(library.readFile(smallLibraryWith(c.change), kMessages));
        ASSERT_TRUE(library.Refusal.has_value());
        EXPECT_EQ(library.Refusal->record, c.record);
        const RecordFault& f = library.Refusal->fault;
        EXPECT_EQ(f.member, c.member);
        EXPECT_EQ(f.value, c.value);
        EXPECT_EQ(f.kind, c.kind);
        EXPECT_EQ(f.low, c.low);
        EXPECT_EQ(f.high, c.high);
        EXPECT_TRUE(library.Records == before.Records) << "nothing of the library changed";
    }
    EXPECT_TRUE(boxes.shown().empty());
}

// The ends of each range and of each list are taken, and so is anything in
// the spare members, which nothing reads; a later sound read forgets the
// last refusal.
TEST_F(RecordCheck, TakesTheEndsOfTheRangesAndListsAndLeavesTheSparesAlone) {
    const std::vector<uint8_t> bytes = smallLibraryWith([](StructureLibrary& l) {
        CLibRecord& r = l.Records[1];
        r.YearLimit = 3000;
        l.Records[2].YearLimit = 1500;
        r.MainFloorHeatingTemp = -20;
        r.CoolingTemp = kMostMetricTemperature;
        r.FlatCeilingRsi = kMostMetricResistance;
        r.MainGlassBack = 0;
        r.MainGlassFront = 100;
        r.WindowWidth = 1000;
        r.WindowHeader = -30;
        r.SecondWallRsi = kMostMetricResistance;
        r.RoofColourValue = 1;
        r.WallHeight[9] = wallHeightRange(9, 0).high;
        r.WallHeight[2] = wallHeightRange(2, 0).high;
        r.WallHeight[4] = ranges::ModelBounds(true).storeyWall().high;
        r.KneewallHeight = r.KneewallFlatCeilingHeight = kMostStoreyWallMetres;
        r.Slab.Value1 = r.Crawl.Value2 = r.FullBasement.Value4 = kMostMetricResistance;
        r.WalkoutBasement.Value3 = 0;
        r.HeatingFuel = coreListItems(kHeatingFuelList) - 1;
        r.HeatingType = coreListItems(kHeatingTypes[std::size_t(r.HeatingFuel)].list) - 1;
        r.SoilCondition = coreListItems(kSoilList) - 1;
        r.KneewallSameAsMainWalls = 1;
        // The glazing that asks for a window code moves the frame to the coded one and stays.
        r.WindowFrame = 0;
        r.WindowGlazing = coreListItems(kGlazingList) - 1;
        r.SpareReals[3] = kNaN;
        r.SpareInts[0] = INT_MAX;
        // The coverage of 0 that older versions left and the library fix sets to 1.
        r.Crawl.Choice4 = r.FullBasement.Choice4 = r.ShallowBasement.Choice4 = r.WalkoutBasement.Choice4 = 0;
        // The last item of each foundation list, and the choices of 0 the library fix resets.
        r.Slab.Choice1 = r.Crawl.Choice1 = r.FullBasement.Choice1 = 12;
        r.Slab.Choice4 = 5;
        r.Crawl.Choice7 = 11;
        r.FullBasement.Choice5 = r.FullBasement.Choice10 = 9;
        r.FullBasement.Choice7 = 3;
        r.FullBasement.Choice9 = 11;
        r.FullBasement.Choice11 = 6;
        r.WalkoutBasement.Choice5 = r.WalkoutBasement.Choice7 = r.WalkoutBasement.Choice8 = 0;
        r.WalkoutBasement.Choice11 = r.Crawl.Choice5 = 0;
    });
    StructureLibrary library;
    EXPECT_FALSE(library.readFile(smallLibraryWith([](StructureLibrary& l) { l.Records[0].DoorRsi = kNaN; }),
                                  kMessages));
    EXPECT_TRUE(library.Refusal.has_value());
    ASSERT_TRUE(library.readFile(bytes, kMessages)) << (library.Refusal ? describe(*library.Refusal) : "damaged");
    EXPECT_FALSE(library.Refusal.has_value());
    EXPECT_EQ(library.Records[1].HeatingFuel, coreListItems(kHeatingFuelList) - 1);
}

// A new record, whose defaults pair the main wall's type with an insulation
// beyond that type's own list, is taken in either units; the foundation
// members are checked only in a library whose version holds them.
TEST_F(RecordCheck, ANewRecordPassesAndFoundationsCountFromVersion2) {
    CLibRecord record = newLibraryRecord();
    EXPECT_FALSE(recordFault(record, 0, true).has_value());
    EXPECT_FALSE(recordFault(record, 1, true).has_value());
    record.Crawl.Choice2 = 5;
    ASSERT_TRUE(recordFault(record, 0, true).has_value());
    EXPECT_EQ(recordFault(record, 0, true)->member, "Crawl.Choice2");
    EXPECT_FALSE(recordFault(record, 0, false).has_value());
}

}  // namespace
}  // namespace ovt::structlib
