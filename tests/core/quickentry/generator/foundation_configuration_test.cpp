// The foundation configuration: every row of the configuration tables, the
// overlap each row leaves, and the notes that explain substitutions.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "../quick_entry_fixture.h"
#include "core/quickentry/generator/foundation_configuration.h"

namespace ovt::testing {
namespace {

using generator::foundationConfiguration;

// The start of each note, enough to tell the fourteen apart.
const std::array<std::string, 15> kNoteStarts = {
    "",
    "Basement wall Interior only Insulated Above Grade, Slab Selection = Full",
    "Basement wall Exterior only Insulated Below Grade, Slab",
    "Basement wall Int. + Ext., Int. Full, Exterior Below Grade",
    "Basement wall Int. + Ext., Int. Part, Exterior Full",
    "Basement wall Int. + Ext., Int. Part, Exterior Part is NOT allowed",
    "Basement wall Int. + Ext., Int. Part, Exterior Below Grade",
    "Basement wall Int. + Ext., Int. Above Grade only, so ONLY",
    "Basement wall Int. + Ext., Int. Above Grade only, Exterior Below Grade, ONLY",
    "PWF Basement wall Int. Only Bot of Slab",
    "PWF Basement wall Int. + Ent. NOT allowed.",
    "Basement wall Interior only Insulated Part Height, Slab Selection =2,3,4",
    "Basement wall Interior only Insulated Above Grade, NOT  allowed.",
    "Basement wall Exterior only Insulated Part Height",
    "Basement wall Enterior only",
};

class FoundationConfigurationTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        DEVICE.IODFLT(42) = 1;  // diagnostics on: the notes also show as boxes
    }
    // The note numbers shown, in order.
    std::vector<int> notesShown() const {
        std::vector<int> out;
        for (const std::string& text : boxTexts())
            for (int m = 1; m <= 14; ++m)
                if (text.find(kNoteStarts[m]) != std::string::npos) out.push_back(m);
        return out;
    }
};

struct WallCase {
    int wall;        // QemOpt(72): 1 permanent wood foundation
    int woodKind;    // QemOpt(69)
    int P, I, E, S;  // placement, interior, exterior and slab coverage
    int variant;     // QemOpt(70)
    float start;     // overlap passed in
    int config;
    float overlap;
    std::vector<int> notes;
};

// Concrete walls, each row over the slab coverages 1..5 and 0.
TEST_F(FoundationConfigurationTest, ConcreteWallsByRowAndSlabCoverage) {
    struct Row {
        const char* what;
        int P, I, E;
        std::array<int, 6> plain, variant;  // S = 1..5, then S = 0
        float overlap;                      // start 1.5
        std::array<std::vector<int>, 6> notes;
    };
    const Row rows[] = {
        {"no insulation", 0, 5, 5, {9, 9, 9, 9, 9, 9}, {10, 10, 10, 10, 10, 10}, 0, {}},
        {"interior full", 1, 2, 0, {1, 121, 72, 20, 19, 19}, {1, 121, 72, 20, 19, 19}, 0, {}},
        {"interior part", 1, 3, 0, {2, 123, 73, 125, 119, 119}, {2, 122, 73, 124, 118, 118}, 0, {}},
        {"interior above grade", 1, 4, 0, {4, 4, 4, 4, 4, 4}, {3, 3, 3, 3, 3, 3}, 0,
         {std::vector<int>{}, {1}, {1}, {1}, {1}, {1}}},
        {"interior other", 1, 5, 0, {22, 22, 22, 22, 22, 22}, {22, 22, 22, 22, 22, 22}, 0, {}},
        {"exterior full", 2, 0, 2, {6, 129, 71, 100, 99, 6}, {5, 128, 70, 26, 25, 5}, 0, {}},
        {"exterior part", 2, 0, 3, {110, 131, 98, 127, 77, 110}, {109, 130, 97, 126, 76, 109}, 0, {}},
        {"exterior below grade", 2, 0, 4, {8, 8, 75, 8, 75, 8}, {7, 7, 74, 7, 74, 7}, 0,
         {std::vector<int>{}, {2}, {}, {2}, {}, {}}},
        {"exterior other", 2, 0, 1, {22, 22, 22, 22, 22, 22}, {22, 22, 22, 22, 22, 22}, 0, {}},
        {"both, full and full", 3, 2, 2, {68, 69, 69, 92, 69, 68}, {68, 69, 69, 92, 69, 68}, 0, {}},
        {"both, full and part", 3, 2, 3, {95, 93, 93, 115, 114, 95}, {95, 93, 93, 115, 114, 95}, 0.6f, {}},
        {"both, full and below grade", 3, 2, 4, {11, 117, 117, 11, 117, 117}, {12, 116, 116, 12, 116, 116}, 1.5f,
         {std::vector<int>{}, {}, {}, {3}, {}, {}}},
        {"both, part and full", 3, 3, 2, {96, 94, 94, 96, 94, 94}, {96, 94, 94, 96, 94, 94}, 1.3f,
         {std::vector<int>{}, {}, {}, {4}, {}, {}}},
        {"both, part and part", 3, 3, 3, {11, 117, 117, 11, 117, 117}, {12, 116, 116, 12, 116, 116}, 0.6f,
         {std::vector<int>{5}, {5}, {5}, {5, 6}, {5}, {5}}},
        {"both, part and below grade", 3, 3, 4, {11, 117, 117, 11, 117, 117}, {12, 116, 116, 12, 116, 116}, 0.6f,
         {std::vector<int>{}, {}, {}, {6}, {}, {}}},
        {"both, above grade and below grade", 3, 4, 4, {11, 11, 11, 11, 11, 11}, {12, 12, 12, 12, 12, 12}, 0,
         {std::vector<int>{}, {8}, {8}, {8}, {8}, {8}}},
        {"both, above grade and part", 3, 4, 3, {11, 11, 11, 11, 11, 11}, {12, 12, 12, 12, 12, 12}, 0,
         {std::vector<int>{7}, {7, 8}, {7, 8}, {7, 8}, {7, 8}, {7, 8}}},
        {"both, other interior", 3, 1, 2, {22, 22, 22, 22, 22, 22}, {22, 22, 22, 22, 22, 22}, 0, {}},
    };
    const int slabs[6] = {1, 2, 3, 4, 5, 0};
    for (const Row& row : rows) {
        for (int variant = 0; variant <= 1; ++variant) {
            for (int s = 0; s < 6; ++s) {
                SCOPED_TRACE(std::string(row.what) + " S=" + std::to_string(slabs[s]) + " v=" +
                             std::to_string(variant));
                QEM001.QemOpt(72) = 2;
                QEM001.QemOpt(21) = row.I;
                QEM001.QemOpt(73) = row.E;
                QEM001.QemOpt(52) = slabs[s];
                QEM001.QemOpt(70) = variant;
                boxes.clear();
                int32_t config = -1;
                float overlap = 1.5f;
                foundationConfiguration(generator::kWallsAndFloor, row.P, config, overlap);
                EXPECT_EQ(config, variant ? row.variant[s] : row.plain[s]);
                EXPECT_NEAR(overlap, row.overlap, 1e-6);
                EXPECT_EQ(notesShown(), row.notes[s]);
            }
        }
    }
}

TEST_F(FoundationConfigurationTest, OverlapOfInteriorPartWithExteriorFullIsNeverNegative) {
    QEM001.QemOpt(72) = 2;
    QEM001.QemOpt(21) = 3;
    QEM001.QemOpt(73) = 2;
    QEM001.QemOpt(52) = 2;
    int32_t config = 0;
    float overlap = 0.1f;
    foundationConfiguration(generator::kWallsAndFloor, generator::kInteriorAndExterior, config, overlap);
    EXPECT_EQ(config, 94);
    EXPECT_EQ(overlap, 0.0f);
}

TEST_F(FoundationConfigurationTest, PermanentWoodFoundations) {
    const WallCase cases[] = {
        // First kind.
        {1, 1, 0, 0, 0, 3, 0, 1, 13, 0, {}},
        {1, 1, 1, 2, 0, 1, 0, 1, 14, 0, {}},
        {1, 1, 1, 2, 0, 2, 0, 1, 102, 0, {}},
        {1, 1, 1, 2, 0, 4, 0, 1, 102, 0, {}},
        {1, 1, 1, 2, 0, 3, 0, 1, 103, 0, {}},
        {1, 1, 1, 2, 0, 5, 0, 1, 103, 0, {}},
        {1, 1, 1, 2, 0, 6, 0, 1, 13, 0, {9}},
        {1, 1, 1, 3, 0, 4, 0, 1, 16, 0, {}},
        {1, 1, 1, 4, 0, 4, 0, 1, 102, 0, {}},  // above grade only: as full height (with a box of its own)
        {1, 1, 2, 0, 2, 4, 0, 1, 17, 0, {}},
        {1, 1, 2, 0, 3, 4, 0, 1, 18, 0, {}},
        {1, 1, 3, 2, 2, 4, 0, 1, 13, 0, {10}},
        // Any other kind.
        {1, 2, 0, 0, 0, 3, 0, 1, 13, 0, {}},
        {1, 2, 1, 2, 0, 1, 0, 1, 108, 0, {}},
        {1, 2, 1, 2, 0, 2, 0, 1, 111, 0, {}},
        {1, 2, 1, 2, 0, 3, 0, 1, 90, 0, {}},
        {1, 2, 1, 2, 0, 4, 0, 1, 112, 0, {}},
        {1, 2, 1, 2, 0, 5, 0, 1, 113, 0, {}},
        {1, 2, 1, 3, 0, 1, 0, 1, 91, 0, {}},
        {1, 2, 1, 3, 0, 3, 0, 1, 80, 0, {}},
        {1, 2, 1, 3, 0, 5, 0, 1, 80, 0, {}},
        {1, 2, 1, 3, 0, 2, 0, 1, 91, 0, {11}},  // the slab uninsulated, as the note says
        {1, 2, 1, 4, 0, 1, 0, 1, 108, 0, {}},  // above grade only: as full height
        {1, 2, 2, 0, 2, 1, 0, 1, 88, 0, {}},
        {1, 2, 2, 0, 2, 1, 1, 1, 5, 0, {}},
        {1, 2, 2, 0, 2, 2, 0, 1, 26, 0, {}},
        {1, 2, 2, 0, 2, 3, 0, 1, 25, 0, {}},
        {1, 2, 2, 0, 3, 1, 0, 1, 89, 0, {}},
        {1, 2, 2, 0, 3, 2, 0, 1, 89, 0, {13}},
        {1, 2, 2, 0, 3, 3, 0, 1, 120, 0, {}},
        {1, 2, 2, 0, 4, 3, 0, 1, 25, 0, {}},  // below grade only: as full height
        {1, 2, 3, 3, 3, 3, 0, 1, 13, 0, {10}},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE("kind " + std::to_string(c.woodKind) + " P=" + std::to_string(c.P) + " I=" +
                     std::to_string(c.I) + " E=" + std::to_string(c.E) + " S=" + std::to_string(c.S));
        QEM001.QemOpt(72) = c.wall;
        QEM001.QemOpt(69) = c.woodKind;
        QEM001.QemOpt(21) = c.I;
        QEM001.QemOpt(73) = c.E;
        QEM001.QemOpt(52) = c.S;
        QEM001.QemOpt(70) = c.variant;
        boxes.clear();
        int32_t config = -1;
        float overlap = c.start;
        foundationConfiguration(generator::kWallsAndFloor, c.P, config, overlap);
        EXPECT_EQ(config, c.config);
        EXPECT_EQ(overlap, c.overlap);
        EXPECT_EQ(notesShown(), c.notes);
    }
}

TEST_F(FoundationConfigurationTest, FloorsBySlabCoverageSkirtAndOption) {
    struct Case {
        int S, skirt, option53, variant, config;
    };
    const Case cases[] = {
        {1, 1, 2, 0, 32}, {1, 2, 1, 0, 30}, {1, 2, 2, 0, 28},
        {4, 1, 2, 0, 40}, {4, 2, 1, 0, 38}, {4, 2, 2, 0, 34},
        {5, 1, 1, 0, 56}, {5, 2, 1, 0, 54}, {5, 2, 2, 0, 52},
        {2, 1, 2, 0, 64}, {3, 2, 1, 0, 62}, {2, 2, 2, 0, 60},
        {5, 2, 1, 2, 55}, {1, 2, 2, 1, 29}, {0, 2, 2, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("S=" + std::to_string(c.S) + " skirt=" + std::to_string(c.skirt));
        QEM001.QemOpt(52) = c.S;
        QEM001.QemOpt(68) = c.skirt;
        QEM001.QemOpt(53) = c.option53;
        QEM001.QemOpt(70) = c.variant;
        int32_t config = -1;
        float overlap = 0.7f;
        foundationConfiguration(generator::kFloorOnly, generator::kNoWallInsulation, config, overlap);
        EXPECT_EQ(config, c.config);
        EXPECT_EQ(overlap, 0.0f);
    }
}

TEST_F(FoundationConfigurationTest, NotesStayInTheLogWhileDiagnosticsAreOff) {
    DEVICE.IODFLT(42) = 0;
    QEM001.QemOpt(72) = 2;
    QEM001.QemOpt(21) = 4;
    QEM001.QemOpt(73) = 3;
    QEM001.QemOpt(52) = 3;
    QEM001.QemOpt(70) = 1;
    int32_t config = 0;
    float overlap = 2.0f;
    foundationConfiguration(generator::kWallsAndFloor, generator::kInteriorAndExterior, config, overlap);
    EXPECT_EQ(config, 12);
    EXPECT_EQ(overlap, 0.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::testing
