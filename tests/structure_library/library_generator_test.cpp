// The generator of the standard library: zones and locations must match the
// weather directory one to one, and every zone gets its eras newest first,
// with the resistances the core works out from the record's choices and the
// storey header of its main wall.
#include "tools/libraries/library_generator.h"

#include <gtest/gtest.h>

#include "library_fixture.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::libraries {
namespace {

// Two locations are enough: a zone list can leave one out, name one twice or name one that is not
// here.
const std::vector<structlib::DirectoryLocation> kDirectory = {{"Victoria Airport", "British Columbia"},
                                                              {"Iqaluit", "Nunavut"}};

// The blocks go from general to particular. An era's line replaces the common one, so 2025 has the
// 38x140 frame, while 1945 names no wall type and keeps 38x89 and the common rsi-2.1 ceiling. The
// group blocks add the fuel for each era.
const std::string kBlocks = R"(
eras 2025 1945
common
  MainWallType = 38x89-frame
  FlatCeilingInsulation = rsi-2.1
era 2025
  source "test"
  MainWallType = 38x140-frame
  MainWallInsulation = rsi-3.9-batt
  FlatCeilingInsulation = rsi-9.8
  AirChangesAt50Pa = 2.5
era 1945
  MainWallInsulation = none
  AirChangesAt50Pa = 12
group ALL era 2025
  HeatingFuel = gas
group ALL era 1945
  HeatingFuel = oil
)";

// Returns an empty string on success and otherwise the failure text. A source that cannot be read
// stops here, before anything is generated, so a case may fail in either stage and is checked in
// the same way.
std::string generate(const std::string& zones, structlib::StructureLibrary& library) {
    std::string failure;
    const LibrarySource source = readLibrarySource(kBlocks + zones, failure);
    if (!failure.empty()) return failure;
    return generateLibrary(source, kDirectory, library);
}

TEST(LibraryGenerator, RefusesLocationsAndZonesThatDoNotMatchTheDirectory) {
    ASSERT_TRUE(testing::startedCore());
    struct Case {
        std::string zones, failure;
    };
    // Each case breaks one rule, and the rest of its zone text stays valid, so the expected
    // failure is the one reported.
    const Case cases[] = {
        {"zone \"A\" group ALL climate 4\n  location \"Victoria Airport\"\n", "the location Iqaluit has no zone"},
        {"zone \"A\" group ALL climate 4\n  location \"Victoria Airport\"\n  location \"Iqaluit\"\n"
         "  location \"Atlantis\"\n",
         "the zone A names Atlantis, which is no location of the weather directory"},
        {"zone \"A\" group ALL climate 4\n  location \"Victoria Airport\"\n  location \"Iqaluit\"\n"
         "zone \"B\" group ALL climate 8\n  location \"Iqaluit\"\n",
         "Iqaluit is in two zones"},
        {"zone \"A\" group NONE climate 4\n  location \"Victoria Airport\"\n  location \"Iqaluit\"\n",
         "no group NONE for the era 2025"},
        {"zone \"A\" group ALL climate 4\n  location \"Victoria Airport\"\n  location \"Iqaluit\"\n"
         "era 1945\n  DoorRsi = thick\n",
         "\"thick\" is not a number"},
        {"zone \"A\" group ALL climate 4\n  location \"Victoria Airport\"\n  location \"Iqaluit\"\n"
         "era 1945\n  HeatingType = heat-pump\n",
         "\"heat-pump\" is no choice of HeatingType"},
        {"zone \"A\" group ALL climate 4\n  location \"Victoria Airport\"\n  location \"Iqaluit\"\n"
         "era 1945\n  MainFloorHeaderCode = \"1800550330\"\n",
         "the storey header is made from the main wall"},
    };
    for (const Case& c : cases) {
        structlib::StructureLibrary library;
        const std::string failure = generate(c.zones, library);
        // Looks for the expected text inside the message, which may say more around it.
        EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    }
}

TEST(LibraryGenerator, GivesEachZoneItsErasNewestFirstWithTheirResistances) {
    ASSERT_TRUE(testing::startedCore());
    // Records any message box the core would raise, so the last check can show that generating ran
    // without one.
    testing::ScriptedMessageBoxes boxes;
    structlib::StructureLibrary library;
    ASSERT_EQ(generate("zone \"COAST\" group ALL climate 4\n  location \"Victoria Airport\"\n"
                       "zone \"NORTH\" group ALL climate 8\n  location \"Iqaluit\"\n",
                       library),
              "");
    // Two zones times two eras make four records, zone by zone and the newest era first: index 0
    // is COAST 2025 and index 1 is COAST 1945.
    ASSERT_EQ(library.Records.size(), 4u);
    EXPECT_EQ(library.RecordCount, 4);
    EXPECT_EQ(library.ZoneNames, (std::vector<std::string>{"TO BE ASSIGNED", "COAST", "NORTH"}));
    EXPECT_EQ(library.Locations[1].ZoneKey, "NORTH");
    const structlib::CLibRecord& newest = library.Records[0];
    const structlib::CLibRecord& oldest = library.Records[1];
    EXPECT_EQ(newest.ZoneKey, "COAST");
    EXPECT_EQ(newest.YearLimit, 2025);
    EXPECT_EQ(oldest.YearLimit, 1945);
    EXPECT_EQ(newest.HeatingFuel, 1);
    EXPECT_EQ(oldest.HeatingFuel, 2);
    EXPECT_EQ(newest.MainWallCode, "1221401120") << "38 x 140 mm with the 3.9 batt, from the code table";
    EXPECT_EQ(oldest.MainWallCode, "1211001120");
    // The storey header takes the insulation and cladding of the main wall.
    EXPECT_EQ(newest.MainFloorHeaderCode, "1800400120");
    // The fifth digit follows the wall's: 4 in both 2025 codes and 0 in both 1945 codes. The
    // closing 120 is the same in all four.
    EXPECT_EQ(oldest.MainFloorHeaderCode, "1800000120");
    EXPECT_GT(newest.MainWallRsi, 2.5f * oldest.MainWallRsi);
    EXPECT_GT(newest.FlatCeilingRsi, 2.0f * oldest.FlatCeilingRsi);
    // The ratio above would also hold for an old value of 0. This lower bound shows that the
    // common ceiling insulation reached the 1945 record.
    EXPECT_GT(oldest.FlatCeilingRsi, 1.5f);
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::libraries
