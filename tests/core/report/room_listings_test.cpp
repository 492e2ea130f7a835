// The room-by-room listings: rooms, their components with the openings
// under the component that holds them, the foundations, and the two unit
// systems' texts.
#include "core/report/room_listings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/roomdat.h"
#include "house_report_fixture.h"

namespace ovt::testing {
namespace {

using report::RecordedLine;

// Starts from a house with no rooms, components or foundations, to which component() and opening()
// add what a test needs. The listings are then compared by line number and by the name in the
// first item.
class RoomListingsTest : public HouseReportTest {
protected:
    void SetUp() override {
        HouseReportTest::SetUp();
        // The room records are shared by the whole process, so copies are kept here and put back
        // in TearDown before the base class does its own part.
        kept_ = std::make_unique<Kept>(Kept{ROOMDAT, ROOMDATC});
        ECODEA.UNTSYS = 1;
        ROOMDAT.NROOM = 0;
        for (int r = 1; r <= 32; ++r) {
            for (int k = 1; k <= 26; ++k) ROOMDAT.NC(k, r) = 0;
            ROOMDAT.ROOMFD(r) = 0;
        }
        for (std::size_t i = 1; i <= 24; ++i) BSMT96.iFndatn(i, 1) = 0;
    }
    void TearDown() override {
        ROOMDAT = kept_->rooms;
        ROOMDATC = kept_->texts;
        HouseReportTest::TearDown();
    }
    // Component j of kind k in room r, named "<k>-<j>"; a door (kind 3)
    // names its main wall.
    static void component(int r, int k, int j, std::string_view parentOfDoor = "") {
        // The count rises to the highest number used and never falls, so components may be added
        // in any order. Doing without this would hide a component from the listing.
        ROOMDAT.NC(k, r) = std::max<int32_t>(ROOMDAT.NC(k, r), j);
        std::string name = std::to_string(k);
        name += '-';
        name += std::to_string(j);
        ROOMDATC.RCNAME(r, k, j).assign(name);
        ROOMDAT.V1(r, k, j) = float(j);
        // A door's parent code is kept in row 9 of the same table that holds the parents of the
        // openings.
        if (!parentOfDoor.empty()) ROOMDATC.ROPPAR(r, 9, j).assign(parentOfDoor);
    }
    static void opening(int r, int l, int m, std::string_view parent, std::string_view name) {
        // Openings of kind l are counted at 17 + l, so kind 1 uses count 18, beyond the component
        // kinds used here.
        ROOMDAT.NC(17 + l, r) = std::max<int32_t>(ROOMDAT.NC(17 + l, r), m);
        ROOMDATC.ROPNAM(r, l, m).assign(name);
        // The three characters are copied one by one so that a null third character reaches the
        // record as given. The parent text must therefore have at least three characters.
        ROOMDATC.ROPPAR(r, l, m).c[0] = parent[0];
        ROOMDATC.ROPPAR(r, l, m).c[1] = parent[1];
        ROOMDATC.ROPPAR(r, l, m).c[2] = parent[2];
    }
    static std::vector<std::string> componentNames(const std::vector<RecordedLine>& lines, int32_t number) {
        std::vector<std::string> out;
        for (const RecordedLine& line : linesOf(lines, number)) out.push_back(std::string(trimmed(line.items[0])));
        return out;
    }
    // For a text of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, which
    // leaves an empty view.
    static std::string_view trimmed(std::string_view s) { return s.substr(0, s.find_last_not_of(' ') + 1); }

private:
    struct Kept {
        RoomdatRecord rooms;
        RoomdatcRecord texts;
    };
    std::unique_ptr<Kept> kept_;
};

TEST_F(RoomListingsTest, NoRoomsNoLinesNotEvenTheHeadings) {
    // A basement is present, so the empty result shows that having no rooms silences the
    // foundations as well.
    BSMT96.iFndatn(1, 1) = 2;
    EXPECT_TRUE(record([] {
                    RptRmFnd(true, "p");
                    RptRoom(true, "p");
                }).empty());
}

TEST_F(RoomListingsTest, OpeningsStandUnderTheComponentTheirParentCodeNames) {
    ROOMDAT.NROOM = 1;
    ROOMDATC.ROOMNM(1).assign("Living room");
    // Twelve components are needed to have both C1 and C10: a match on the first two characters
    // alone would put the opening of C10 under component 1.
    for (int j = 1; j <= 12; ++j) component(1, 1, j);
    component(1, 2, 1);
    component(1, 2, 2);
    component(1, 3, 1, "M2 ");
    component(1, 3, 2, "M3 ");  // no third main wall: not listed
    opening(1, 1, 1, std::string("C10"), "under C10");
    // The length is given because a string made from the literal alone would end at the null and
    // be one character short. The code for component 1 can thus end in a null as well as in a
    // blank.
    opening(1, 2, 1, std::string("C1\0", 3), "under C1");
    opening(1, 3, 1, "D1 ", "in the door");
    // No component 99 exists, so this opening appears nowhere in the expected list.
    opening(1, 4, 1, "C99", "nowhere");
    const auto lines = record([] { RptRoom(true, "p"); });
    const std::vector<std::string> expected = {
        "1-1", "under C1", "1-2", "1-3", "1-4", "1-5", "1-6", "1-7", "1-8", "1-9", "1-10", "under C10", "1-11",
        "1-12", "2-1", "2-2", "3-1", "in the door",
    };
    EXPECT_EQ(componentNames(lines, 1544), expected);
    EXPECT_EQ(numbers(lines).front(), 1547);
    EXPECT_EQ(linesOf(lines, 1547).front().items, std::vector<std::string>{"s"});
}

TEST_F(RoomListingsTest, TheSummaryListsBasementsAndHeatedCrawlSpacesOnly) {
    ROOMDAT.NROOM = 1;
    ROOMDATC.ROOMNM(1).assign("A room name longer than twenty");
    // Foundations F1 to F7 take these types in turn. Types 2, 7 and 8 (F2, F6, F7) are listed in
    // both cases, 4 and 5 (F3, F4) only with 'H', and 3 and 6 (F1, F5) in neither.
    const int16_t types[] = {3, 2, 4, 5, 6, 7, 8};
    for (std::size_t i = 0; i < std::size(types); ++i) {
        BSMT96.iFndatn(i + 1, 1) = types[i];
        std::string name(1, 'F');
        name += std::to_string(i + 1);
        BSMT96C.FndName(i + 1).assign(name);
    }
    for (const char heating : {'U', 'H'}) {
        RAWCHR.VOLLT2() = heating;
        const auto names = componentNames(record([] { RptRmFnd(true, " "); }), 1530);
        // The room's name is cut to its 20-character column, which leaves "A room name longer t".
        const std::vector<std::string> expected =
            heating == 'H' ? std::vector<std::string>{"A room name longer t", "F2", "F3", "F4", "F6", "F7"}
                           : std::vector<std::string>{"A room name longer t", "F2", "F6", "F7"};
        EXPECT_EQ(names, expected) << heating;
    }
}

TEST_F(RoomListingsTest, FoundationsThatAreNotRoomsAndTheHeadingOnlyAtTheFirstSlot) {
    ROOMDAT.NROOM = 1;
    // Type 3 keeps the first slot out of the listing. The heading belongs to that slot, so the
    // foundation in slot 2 is listed without one, and the single 1547 is the rooms' own.
    BSMT96.iFndatn(1, 1) = 3;
    BSMT96.iFndatn(2, 1) = 2;
    BSMT96.surfaceCount(2) = 2;
    auto lines = record([] { RptRoom(true, "p"); });
    EXPECT_EQ(linesOf(lines, 1547).size(), 1u);
    EXPECT_EQ(linesOf(lines, 1546).size(), 2u);
    EXPECT_EQ(linesOf(lines, 1544).size(), 5u) << "the foundation's surfaces 1..count + 3";
    BSMT96.iFndatn(1, 1) = 7;
    // Without the limit this would ask for 300 + 3 lines. The listing stops at 266, and the second
    // foundation adds its 2 + 3 = 5.
    BSMT96.surfaceCount(1) = 300;  // beyond the 266 surfaces held
    lines = record([] { RptRoom(true, "p"); });
    ASSERT_EQ(linesOf(lines, 1547).size(), 2u);
    // The second 1547 is the foundations' heading and carries no item, unlike the rooms' heading.
    EXPECT_TRUE(linesOf(lines, 1547)[1].items.empty());
    EXPECT_EQ(linesOf(lines, 1544).size(), 266u + 5u);
}

TEST_F(RoomListingsTest, ImperialUnitsTakeTheNextTextOfEachPair) {
    ROOMDAT.NROOM = 1;
    component(1, 1, 1);
    ROOMDAT.ROOMFD(1) = 40;  // outside the 24 foundations: none
    for (const bool metric : {true, false}) {
        auto lines = record([metric] {
            RptRmFnd(metric, " ");
            RptRoom(metric, " ");
        });
        const int32_t v = metric ? 0 : 1;
        std::vector<int32_t> expected = {1528 + v, 1530 + v, 1532 + v, 1534 + v, 1540 + v, 1547, 1542 + v, 1544 + v, 1546};
        EXPECT_EQ(numbers(lines), expected) << metric;
    }
}

TEST_F(RoomListingsTest, RulesCloseTheSummaryAndEachRoom) {
    ROOMDAT.NROOM = 2;
    record([] {
        RptRmFnd(true, " ");
        RptRoom(true, " ");
    });
    const std::vector<std::string> file = reportFile();
    // Each rule is one blank and 79 characters, which makes 80 columns.
    const std::string underscores = " " + std::string(79, '_');
    const std::string equals = " " + std::string(79, '=');
    EXPECT_EQ(std::count(file.begin(), file.end(), underscores), 2);
    EXPECT_EQ(std::count(file.begin(), file.end(), equals), 2);
    const auto rule = std::find(file.begin(), file.end(), equals);
    // Makes sure a line follows the rule before it is read.
    ASSERT_LT(rule + 1, file.end());
    EXPECT_EQ(*(rule + 1), "") << "an empty line follows each rule";
}

}  // namespace
}  // namespace ovt::testing
