// The named data of the quick-entry model: built-in dimension defaults,
// composite-resistance blocks, storey codes and the library record's map.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "core/quickentry/composite_blocks.h"
#include "core/quickentry/dimension_defaults.h"
#include "core/quickentry/forms/foundation_ranges.h"
#include "core/quickentry/fuel_choices.h"
#include "core/quickentry/library_record_map.h"
#include "core/quickentry/option_ranges.h"
#include "core/quickentry/window_table.h"
#include "core/services/texts/text_store.h"
#include "quick_entry_fixture.h"
#include "support/record_bytes.h"

namespace ovt::testing {
namespace {

using ModelTablesTest = QuickEntryTest;

constexpr int32_t kForstrListItem = 2;  // FORSTR's kind for an item of a list

TEST_F(ModelTablesTest, TheBuiltInDefaultsLandWhereTheHostReadsThem) {
    QEM001.DFLTD01(1, 14) = 9.0f;
    qem::setBuiltInDimensionDefaults();
    // DFLTD01(k, i) at byte 2048 + 4(k - 1) + 12(i - 1).
    auto at = [](int k, int i) { return valueAt<float>(QEM001, 2048 + 4 * (k - 1) + 12 * (i - 1)); };
    EXPECT_EQ(at(1, 11), 2.07f);  // door height and width
    EXPECT_EQ(at(2, 11), 0.81f);
    EXPECT_EQ(at(1, 12), 1.22f);  // window height and width
    EXPECT_EQ(at(2, 12), 0.61f);
    EXPECT_EQ(at(1, 3), 1.9f);
    EXPECT_EQ(at(3, 7), 0.75f);
    for (int i = 13; i <= 16; ++i) {
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(at(k, i), 0.0f) << k << " " << i;
    }
    EXPECT_EQ(qem::builtInDimensionDefault(4, 1), 0.0f);
    EXPECT_EQ(qem::builtInDimensionDefault(1, 17), 0.0f);
}

TEST_F(ModelTablesTest, CompositeBlocksFollowTheirComponentTable) {
    // Blocks of eight from QemRel(134), the first of the flat ceiling, to
    // QemRel(229), the last of the slab; 166 to 189 lie between them.
    const std::pair<int32_t, int32_t> firstAndLast[] = {{1, 134}, {2, 142}, {3, 150}, {4, 158}, {8, 190},
                                                        {9, 198}, {10, 206}, {11, 214}, {12, 222}};
    for (const auto& [s, first] : firstAndLast) {
        ASSERT_TRUE(qem::compositeComponent(s).has_value()) << s;
        EXPECT_EQ(qem::compositeElement(s, 1), first) << s;
        EXPECT_EQ(qem::compositeElement(s, 8), first + 7) << s;
    }
    for (int32_t s : {0, 5, 6, 7, 13}) EXPECT_FALSE(qem::compositeComponent(s).has_value()) << s;
    qem::compositeItem(12, 8) = 1.5f;
    EXPECT_EQ(valueAt<float>(QEM001, 1024 + 4 * (229 - 1)), 1.5f);
    EXPECT_EQ(qem::compositeComponent(10)->secondUserResistance, 88);
}

TEST_F(ModelTablesTest, TheRemainingShareIsNeverNegative) {
    EXPECT_EQ(qem::remainingPercentage(50.0f, 20.0f, 10.0f), 20.0f);
    EXPECT_EQ(qem::remainingPercentage(100.0f, 0.0f, 0.0f), 0.0f);
    EXPECT_EQ(qem::remainingPercentage(60.0f, 40.0f, 30.0f), 0.0f);
}

TEST_F(ModelTablesTest, StoreyCodesByNumber) {
    EXPECT_EQ(qem::storeyCode(1), "M1");
    EXPECT_EQ(qem::storeyCode(4), "B1");
    EXPECT_EQ(qem::storeyCode(8), "P1");
    EXPECT_EQ(qem::storeyCode(0), "");
    EXPECT_EQ(qem::storeyCode(9), "");
}

TEST_F(ModelTablesTest, TheLibraryMapAgreesWithTheCodeGrammar) {
    std::set<int32_t> modelCodes;
    for (int32_t k = 1; k <= qem::kCopiedLibraryCodes; ++k) {
        const char first = qem::libraryCodeFirstCharacter(k);
        if (qem::libraryCodeLength(k) == 10) {
            EXPECT_NE(std::string("1234").find(first), std::string::npos) << k;
        } else {
            EXPECT_EQ(first, ' ') << k;
        }
        if (const int32_t m = qem::libraryCodeModelCode(k); m != 0) {
            EXPECT_TRUE(modelCodes.insert(m).second) << "two codes copied to QemCod(" << m << ")";
        }
    }
    EXPECT_EQ(modelCodes.size(), 15u);
    EXPECT_EQ(qem::libraryCodeLength(qem::basementWallLibraryCode(3)), 6);
    EXPECT_EQ(qem::libraryCodeLength(qem::slabLibraryCode(5)), 5);
    EXPECT_EQ(qem::libraryCodeLength(45), 0);
    EXPECT_EQ(qem::libraryFoundationOption(qem::kWalkoutColumn, 1), 72);
    EXPECT_EQ(qem::libraryFoundationOption(qem::kCrawlSpaceColumn, 12), 71);
    EXPECT_EQ(qem::libraryFoundationOption(qem::kSlabColumn, 1), 0);
    EXPECT_EQ(qem::libraryFoundationOption(6, 1), 0);
}

// The Mechanicals page's list of equipment beside each fuel holds as many
// entries as the core list naming them, and the entry it picks when the
// fuel is chosen is one of them: the host's description and the wizard's
// answers are held to these lengths, the page shows the names.
TEST_F(ModelTablesTest, EachFuelsEquipmentListIsAsLongAsItsNames) {
    for (const qem::MechanicalSystem& system : {qem::kHeatingSystem, qem::kHotWaterSystem}) {
        for (int32_t position = 0; position < system.fuelsShown; ++position) {
            const qem::EquipmentList types = system.equipmentOf(position);
            SCOPED_TRACE(types.list);
            int32_t index = 0;
            CANGETZQU(types.list, index);
            ASSERT_NE(index, 0);
            std::array<char, kForstrTextSize> text{};
            int32_t items = 1;
            FORSTR(kForstrListItem, types.list, items, text.data());
            EXPECT_EQ(types.entries, items);
            EXPECT_TRUE(types.holds(types.picked));
        }
    }
}

// The basement page offers its interior insulation from the concrete or the
// wood walls' list (metric and imperial); a house holding any of their
// choices is saved and opened again, so the model's hold reaches the
// longest of them, and no further.
TEST_F(ModelTablesTest, TheInteriorInsulationHoldReachesTheLongestListThePageOffers) {
    int32_t longest = 0;
    for (const int32_t list : {652, 653, 654, 655}) {
        std::array<char, kForstrTextSize> text{};
        int32_t items = 1;
        FORSTR(kForstrListItem, list, items, text.data());
        longest = std::max(longest, items);
    }
    EXPECT_EQ(qem::optionRange(22)->high, longest);
    EXPECT_EQ(ranges::FoundationLists::interiorInsulations, longest);
}

}  // namespace
}  // namespace ovt::testing
