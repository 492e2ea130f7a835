// FdnWallThick and CHECKFOUNDATIONDETAILS: the foundation wall thickness of
// each foundation type and the boxes of the floor header check.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/quickentry/composite_blocks.h"
#include "core/quickentry/foundation_details_check.h"
#include "core/quickentry/foundation_kinds.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

using FoundationChecksTest = QuickEntryTest;

TEST_F(FoundationChecksTest, TheWallThicknessOfEachFoundationType) {
    for (int32_t row = 1; row <= 4; ++row) QEM001.DFLTD01(2, row) = 0.1f * float(row);
    struct Case {
        int32_t type;
        int32_t row;
    };
    // Basements take their own row, walkouts the full basement's, crawl
    // spaces row 1, the slab the first storey's; unknown types are type 1.
    const Case cases[] = {{1, 3}, {2, 2}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 1},
                          {8, 1}, {9, 1}, {10, 4}, {0, 3}, {11, 3}, {-2, 3}};
    for (const Case& c : cases) {
        float thickness = -1.0f;
        qem::FdnWallThick(c.type, thickness);
        EXPECT_FLOAT_EQ(thickness, 0.1f * float(c.row)) << c.type;
    }
}

TEST_F(FoundationChecksTest, CrawlSpacesAndSlabsAreNotChecked) {
    QEM001.QemRelFlg(72) = 1;
    qem::compositeItem(11, 1) = 100.0f;  // a weak header that a basement would report
    for (int32_t type : {7, 8, 9}) CHECKFOUNDATIONDETAILS(type);
    CHECKFOUNDATIONDETAILS(10);
    const std::string crawl = "\rCheckFoundationDetails- Not checking Crawl Space YET";
    EXPECT_EQ(boxTexts(),
              (std::vector<std::string>{crawl, crawl, crawl, "\rCheckFoundationDetails- Not checking SlabOnGrade YET"}));
}

TEST_F(FoundationChecksTest, WeakFloorHeaderEntriesOfABasementAreShown) {
    // Entry i: coverage item i, resistance item 4 + i of the header's block.
    const float coverage[] = {50.0f, 30.0f, 0.05f, 10.0f};
    const float resistance[] = {0.3f, 0.5f, 0.1f, 0.47f};
    for (int i = 1; i <= 4; ++i) {
        qem::compositeItem(11, i) = coverage[i - 1];
        qem::compositeItem(11, 4 + i) = resistance[i - 1];
    }
    CHECKFOUNDATIONDETAILS(1);
    EXPECT_TRUE(boxes.shown().empty()) << "the user gave no header resistance";

    QEM001.QemRelFlg(72) = 1;
    for (int32_t type : {1, 4, 11}) CHECKFOUNDATIONDETAILS(type);
    const std::vector<std::string> shown = {
        "\rBasement floor header details  1   0.300 RSI/R value of entry is too small, Fix it.",
        "\rBasement floor header details  4   0.470 RSI/R value of entry is too small, Fix it."};
    std::vector<std::string> expected;
    for (int k = 0; k < 3; ++k) expected.insert(expected.end(), shown.begin(), shown.end());
    EXPECT_EQ(boxTexts(), expected);
}

}  // namespace
}  // namespace ovt::testing
