/*
 * Checks how a library keeps its locations, zone names and records in step with the core's weather
 * directory and with each other. Most tests build a library in memory, call one method and read
 * its fields. The completion tests mark each known location first, so that a kept entry can be
 * told from an added one. Tests that use the core's own directory or open files start the core
 * before anything else, as the location counts come from it.
 */
#include <gtest/gtest.h>

#include "core/include/ovtcore.h"
#include "library_fixture.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

using Directory = std::vector<DirectoryLocation>;

// Cities of one region stand together. The tests use this list both as what a library has stored
// and as the directory it is compared with.
const Directory kDirectory = {{"Victoria", "British Columbia"}, {"Kelowna", "British Columbia"},
                              {"Regina", "Saskatchewan"},      {"Iqaluit", "Nunavut"}};

// A library read from a file: its locations of the directory with zones
// named after their cities.
StructureLibrary assigned(const Directory& directory) {
    StructureLibrary library;
    library.buildLocations(directory);
    for (CLibLocation& l : library.Locations) {
        // Neither the zone key nor the 7 is what a newly added location gets (TO BE ASSIGNED and
        // -1), so both show later whether an entry was carried over.
        l.ZoneKey = "ZONE " + l.City;
        l.Reserved2 = 7;
    }
    return library;
}

TEST(LibraryLocations, ANewLibraryListsTheCoresDirectoryRegionByRegion) {
    ASSERT_TRUE(testing::startedCore());
    StructureLibrary library;
    library.OnNewDocument();
    EXPECT_EQ(library.Version, 2);
    EXPECT_EQ(library.Units, 0);
    EXPECT_EQ(library.ZoneNames, std::vector<std::string>{"TO BE ASSIGNED"});
    EXPECT_EQ(library.ZoneNameCount, 1);
    ASSERT_EQ(library.Records.size(), 1u);
    EXPECT_TRUE(library.Records[0] == newLibraryRecord());
    // A new library already counts as changed, although nothing has been edited.
    EXPECT_EQ(library.RecordChanged, 1);
    ASSERT_EQ(library.LocationCount, DIRWTH.NUMCTY);
    int32_t previousRegion = 0;
    for (std::size_t k = 0; k < library.Locations.size(); ++k) {
        const CLibLocation& l = library.Locations[k];
        EXPECT_EQ(l.Index, int32_t(k));
        EXPECT_EQ(l.ZoneKey, "TO BE ASSIGNED");
        EXPECT_EQ(l.Reserved1, -1);
        EXPECT_TRUE(!l.City.empty() && l.City.back() != ' ');
        int32_t region = 0;
        // The core numbers its regions from 1, which leaves 0 free to mean no match. Its names are
        // padded with blanks, so they are trimmed before being compared with the library's.
        for (int32_t r = 1; r <= DIRWTH.NUMREG; ++r) {
            std::string name(DIRWTHC.REGNAM(r).view());
            name.erase(name.find_last_not_of(' ') + 1);
            if (name == l.Region) region = r;
        }
        ASSERT_GT(region, 0) << l.Region;
        // Equal is allowed because a region can hold several cities; going back to a lower region
        // is not.
        EXPECT_GE(region, previousRegion) << l.City;
        previousRegion = region;
    }
}

TEST(LibraryLocations, CompletionFollowsTheDirectoryAndKeepsEveryAssignment) {
    struct Case {
        std::string name;
        Directory library;
        Directory directory;
        int32_t added;
    };
    // The four ways in which the directory can differ from the stored list. A removed city
    // shortens the list yet counts as 0 added, since the result counts additions alone.
    const Directory grown = {kDirectory[0], kDirectory[1], kDirectory[2], kDirectory[3], {"Alert", "Nunavut"}};
    const Directory removed = {kDirectory[0], kDirectory[2], kDirectory[3]};
    const Directory inserted = {kDirectory[0], {"Nanaimo", "British Columbia"}, kDirectory[1], kDirectory[2],
                                kDirectory[3]};
    const Directory reordered = {kDirectory[2], kDirectory[0], kDirectory[3], kDirectory[1]};
    const Case cases[] = {
        {"equal", kDirectory, kDirectory, 0},      {"grown at the end", kDirectory, grown, 1},
        {"removed mid-list", kDirectory, removed, 0}, {"inserted mid-list", kDirectory, inserted, 1},
        {"reordered", kDirectory, reordered, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StructureLibrary library = assigned(c.library);
        EXPECT_EQ(library.addMissingLocations(c.directory), c.added);
        ASSERT_EQ(library.LocationCount, int32_t(c.directory.size()));
        ASSERT_EQ(library.Locations.size(), c.directory.size());
        // The result must follow the directory's order with fresh indexes, whatever order the
        // library had before.
        for (std::size_t k = 0; k < c.directory.size(); ++k) {
            const CLibLocation& l = library.Locations[k];
            EXPECT_EQ(l.Index, int32_t(k));
            EXPECT_EQ(l.City, c.directory[k].City);
            EXPECT_EQ(l.Region, c.directory[k].Region);
            // The city alone is enough to tell a known location here, because the cities in these
            // lists are all different.
            const bool known = std::any_of(c.library.begin(), c.library.end(),
                                           [&](const DirectoryLocation& d) { return d.City == l.City; });
            EXPECT_EQ(l.ZoneKey, known ? "ZONE " + l.City : "TO BE ASSIGNED") << l.City;
            EXPECT_EQ(l.Reserved2, known ? 7 : -1) << l.City;
        }
    }
}

TEST(LibraryLocations, ARegionStoredWithTrailingBlanksStillMatches) {
    StructureLibrary library = assigned(kDirectory);
    library.Locations[2].Region += "   ";
    EXPECT_EQ(library.addMissingLocations(kDirectory), 0);
    EXPECT_EQ(library.Locations[2].ZoneKey, "ZONE Regina");
    // The region matches despite its blanks, but REGINA is not Regina: the directory's entry
    // counts as missing and is added.
    library.Locations[2].City = "REGINA";
    EXPECT_EQ(library.addMissingLocations(kDirectory), 1) << "the city is compared exactly";
}

TEST(LibraryZoneNames, AreTheRecordsKeysOnceEachInUpperCase) {
    StructureLibrary library;
    for (const char* key : {"North", "NORTH", "south"}) {
        CLibRecord r = newLibraryRecord();
        r.ZoneKey = key;
        library.Records.push_back(r);
    }
    // RecordCount is set by hand because adding to Records directly does not change it.
    library.RecordCount = 3;
    // North and NORTH fall together in upper case, so three records give two keys, and the
    // unassigned name in front makes 3.
    EXPECT_EQ(library.RebuildZoneNames(), 3);
    EXPECT_EQ(library.ZoneNames, (std::vector<std::string>{"TO BE ASSIGNED", "NORTH", "SOUTH"}));
    EXPECT_EQ(library.ZoneNameCount, 3);
    EXPECT_EQ(library.IsNewZoneName("south"), 0);
    EXPECT_EQ(library.IsNewZoneName("to be assigned"), 0);
    EXPECT_EQ(library.IsNewZoneName("EAST"), 1);

    library.buildLocations(kDirectory);
    library.Locations[0].ZoneKey = "north";
    library.Locations[1].ZoneKey = "NORTH";
    library.Locations[2].ZoneKey = "SOUTH";
    // Cuts SOUTH off the counted names though it is still in the list, so location 2 is reset.
    // Location 0 is reset because north differs from NORTH in case, unlike in IsNewZoneName above.
    library.ZoneNameCount = 2;  // only the first names count
    library.ResetUnknownZoneKeys();
    EXPECT_EQ(library.Locations[0].ZoneKey, "TO BE ASSIGNED") << "compared exactly";
    EXPECT_EQ(library.Locations[1].ZoneKey, "NORTH");
    EXPECT_EQ(library.Locations[2].ZoneKey, "TO BE ASSIGNED");
}

TEST(LibraryRecordComparison, SeesWhatTheUserCanEditWithinTheResistanceTolerance) {
    struct Case {
        std::string change;
        void (*edit)(CLibRecord&);
        bool equalInVersion2;
        bool equalInVersion1;
    };
    // The resistance tolerance lies between 0.005 and 0.02, while a width differing by 0.001
    // already counts as a change. Spare members are ignored. The walkout code counts in version 2
    // alone, so version 1 sees the two records as equal.
    const Case cases[] = {
        {"door RSI by 0.005", [](CLibRecord& r) { r.DoorRsi += 0.005f; }, true, true},
        {"door RSI by 0.02", [](CLibRecord& r) { r.DoorRsi += 0.02f; }, false, false},
        {"main wall RSI by 0.02", [](CLibRecord& r) { r.MainWallRsi -= 0.02f; }, false, false},
        {"window width by 0.001", [](CLibRecord& r) { r.WindowWidth += 0.001f; }, false, false},
        {"a spare integer", [](CLibRecord& r) { r.SpareInts[3] = 9; }, true, true},
        {"a spare real", [](CLibRecord& r) { r.SpareReals[28] = 9; }, true, true},
        {"a spare text", [](CLibRecord& r) { r.SpareTexts[0] = "x"; }, true, true},
        {"a zone key's case", [](CLibRecord& r) { r.ZoneKey = "new location"; }, false, false},
        {"kneewall code", [](CLibRecord& r) { r.KneewallCode = "1"; }, false, false},
        {"walkout Code4", [](CLibRecord& r) { r.WalkoutBasement.Code4 = "1"; }, false, true},
    };
    for (const Case& c : cases) {
        const CLibRecord a = newLibraryRecord();
        CLibRecord b = a;
        // Each case edits a fresh copy, so a difference comes from that one edit, and the same
        // pair is compared under both versions.
        c.edit(b);
        StructureLibrary library;
        library.Version = 2;
        EXPECT_EQ(library.IsEqual(a, b), c.equalInVersion2 ? 1 : 0) << c.change;
        library.Version = 1;
        EXPECT_EQ(library.IsEqual(a, b), c.equalInVersion1 ? 1 : 0) << c.change;
    }
}

TEST(LibraryOpening, AFileWithoutRecordsOpensAsANewLibrary) {
    ASSERT_TRUE(testing::startedCore());
    testing::ScriptedMessageBoxes boxes;
    testing::TemporaryFolder folder;
    StructureLibrary empty = testing::smallLibrary();
    empty.Records.clear();
    empty.RecordCount = 0;
    ASSERT_TRUE(empty.saveTo(folder / "EMPTY.SLB", testing::kMessages));
    StructureLibrary library;
    ASSERT_TRUE(library.OnOpenDocument(folder / "EMPTY.SLB", testing::kMessages));
    // The file holds no record, but the opened library has one new record and the unassigned zone
    // name, so there is a record to show.
    EXPECT_EQ(library.RecordCount, 1);
    EXPECT_EQ(library.ZoneNameCount, 1);
    ASSERT_EQ(library.Records.size(), 1u);
    EXPECT_EQ(library.Records[0].ZoneKey, "NEW LOCATION");
    EXPECT_EQ(library.LocationCount, DIRWTH.NUMCTY);

    StructureLibrary small = testing::smallLibrary();
    ASSERT_TRUE(small.saveTo(folder / "SMALL.SLB", testing::kMessages));
    // Opened into the library that already holds the new record. Three records and not four show
    // that opening replaces the earlier content.
    ASSERT_TRUE(library.OnOpenDocument(folder / "SMALL.SLB", testing::kMessages));
    EXPECT_EQ(library.RecordCount, 3);
    EXPECT_TRUE(library.WorkingRecord == library.Records[0]);
    EXPECT_TRUE(library.SavedRecord == library.Records[0]);
    // The file stores two locations, and the core's directory fills up the rest. That addition
    // marks the library as changed right after opening.
    EXPECT_EQ(library.RecordChanged, 1) << "the core's locations were added";
    EXPECT_EQ(library.LocationCount, DIRWTH.NUMCTY);
    // No file of this name was written, so opening reports failure through its result.
    EXPECT_FALSE(library.OnOpenDocument(folder / "NONE.SLB", testing::kMessages));
}

}  // namespace
}  // namespace ovt::structlib
