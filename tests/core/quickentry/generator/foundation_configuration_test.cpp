// The foundation configuration: every row of the configuration tables, the
// overlap each row leaves, and the notes that explain substitutions.
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "../quick_entry_fixture.h"
#include "core/house/kept_record.h"
#include "core/quickentry/generator/foundation_configuration.h"
#include "core/quickentry/generator/nearest_configurations.h"
#include "core/records/dirwth.h"
#include "core/services/params/foundation_configurations.h"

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
        // Uninsulated walls take the set of their cladding: BCNN_2 for siding,
        // BCNN_1 for brick veneer bearing on the wall.
        {"no insulation", 0, 5, 5, {10, 10, 10, 10, 10, 10}, {9, 9, 9, 9, 9, 9}, 0, {}},
        {"interior full", 1, 2, 0, {1, 121, 72, 20, 19, 19}, {1, 121, 72, 20, 19, 19}, 0, {}},
        // Part height (to 0.2 m above the floor) over a strip on top, a strip
        // under or the whole slab under, which no part-height set has: the
        // full-height set of that slab, not the sets insulated to 0.6 m below
        // grade.
        {"interior part", 1, 3, 0, {2, 121, 73, 20, 19, 19}, {2, 121, 73, 20, 19, 19}, 0, {}},
        {"interior above grade", 1, 4, 0, {4, 4, 4, 4, 4, 4}, {3, 3, 3, 3, 3, 3}, 0,
         {std::vector<int>{}, {1}, {1}, {1}, {1}, {1}}},
        {"interior other", 1, 5, 0, {22, 22, 22, 22, 22, 22}, {22, 22, 22, 22, 22, 22}, 0, {}},
        {"exterior full", 2, 0, 2, {6, 129, 71, 100, 99, 6}, {5, 128, 70, 26, 25, 5}, 0, {}},
        {"exterior part", 2, 0, 3, {110, 131, 98, 127, 77, 110}, {109, 130, 97, 126, 76, 109}, 0, {}},
        {"exterior below grade", 2, 0, 4, {8, 8, 75, 8, 75, 8}, {7, 7, 74, 7, 74, 7}, 0,
         {std::vector<int>{}, {2}, {}, {2}, {}, {}}},
        {"exterior other", 2, 0, 1, {22, 22, 22, 22, 22, 22}, {22, 22, 22, 22, 22, 22}, 0, {}},
        {"both, full and full", 3, 2, 2, {68, 69, 69, 92, 69, 68}, {68, 69, 69, 92, 69, 68}, 0, {}},
        // A strip on top takes the strip under (BCCB_10), not the whole slab on
        // top.
        {"both, full and part", 3, 2, 3, {95, 115, 93, 115, 114, 95}, {95, 115, 93, 115, 114, 95}, 0.6f, {}},
        // The overlapping sets take their cladding as the others do: BCCN_2 for
        // siding, BCCN_1 for brick.
        {"both, full and below grade", 3, 2, 4, {12, 117, 117, 12, 117, 117}, {11, 116, 116, 11, 116, 116}, 1.5f,
         {std::vector<int>{}, {}, {}, {3}, {}, {}}},
        {"both, part and full", 3, 3, 2, {96, 94, 94, 96, 94, 94}, {96, 94, 94, 96, 94, 94}, 1.3f,
         {std::vector<int>{}, {}, {}, {4}, {}, {}}},
        {"both, part and part", 3, 3, 3, {12, 117, 117, 12, 117, 117}, {11, 116, 116, 11, 116, 116}, 0.6f,
         {std::vector<int>{5}, {5}, {5}, {5, 6}, {5}, {5}}},
        // Interior insulation to 0.2 m above the floor overlaps the exterior
        // below grade over the depth less 0.2 m, as with the exterior full
        // height; interior insulation to 0.6 m below grade overlaps it over
        // 0.6 m (an overlap of 0 took it as above grade only).
        {"both, part and below grade", 3, 3, 4, {12, 117, 117, 12, 117, 117}, {11, 116, 116, 11, 116, 116}, 1.3f,
         {std::vector<int>{}, {}, {}, {6}, {}, {}}},
        {"both, above grade and below grade", 3, 4, 4, {12, 12, 12, 12, 12, 12}, {11, 11, 11, 11, 11, 11}, 0.6f,
         {std::vector<int>{}, {8}, {8}, {8}, {8}, {8}}},
        {"both, above grade and part", 3, 4, 3, {12, 12, 12, 12, 12, 12}, {11, 11, 11, 11, 11, 11}, 0.6f,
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

// The overlap of a shallow basement: interior insulation to 0.2 m above the
// floor never overlaps by less than nothing, interior insulation to 0.6 m
// below grade by more than the depth below grade.
TEST_F(FoundationConfigurationTest, OverlapsOfAShallowBasement) {
    struct Case {
        int I, E;
        float depth;
        int config;
        float overlap;
    };
    const Case cases[] = {
        {3, 2, 0.1f, 94, 0.0f},
        {3, 4, 0.1f, 117, 0.0f},
        {4, 4, 0.4f, 12, 0.4f},
        {4, 4, 1.8f, 12, 0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("I=" + std::to_string(c.I) + " E=" + std::to_string(c.E) + " depth " + std::to_string(c.depth));
        QEM001.QemOpt(72) = 2;
        QEM001.QemOpt(21) = c.I;
        QEM001.QemOpt(73) = c.E;
        QEM001.QemOpt(52) = c.I == 3 ? 3 : 1;
        int32_t config = 0;
        float overlap = c.depth;
        foundationConfiguration(generator::kWallsAndFloor, generator::kInteriorAndExterior, config, overlap);
        EXPECT_EQ(config, c.config);
        EXPECT_FLOAT_EQ(overlap, c.overlap);
    }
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
        // Part height takes its own set, to 0.2 m above the floor (BWIN_2),
        // not the one to 0.6 m below grade, whatever the floor.
        {1, 1, 1, 3, 0, 4, 0, 1, 15, 0, {}},
        {1, 1, 1, 4, 0, 4, 0, 1, 102, 0, {}},  // above grade only: as full height (with a box of its own)
        {1, 1, 2, 0, 2, 4, 0, 1, 17, 0, {}},
        {1, 1, 2, 0, 3, 4, 0, 1, 18, 0, {}},
        {1, 1, 3, 2, 2, 4, 0, 1, 13, 0, {10}},
        // Any other kind.
        {1, 2, 0, 0, 0, 3, 0, 1, 13, 0, {}},
        {1, 2, 1, 2, 0, 1, 0, 1, 108, 0, {}},
        // The strip on top takes the strip on top (BBIA_2), the whole slab on
        // top the whole slab on top (BBIA_1).
        {1, 2, 1, 2, 0, 2, 0, 1, 90, 0, {}},
        {1, 2, 1, 2, 0, 3, 0, 1, 111, 0, {}},
        {1, 2, 1, 2, 0, 4, 0, 1, 112, 0, {}},
        {1, 2, 1, 2, 0, 5, 0, 1, 113, 0, {}},
        // Part height, which no set of wood walls on a concrete floor has: the
        // full-height set of the same slab insulation, not the sets to 0.6 m
        // below grade (BBIN_2, BBIB_4), nor the uninsulated slab.
        {1, 2, 1, 3, 0, 1, 0, 1, 108, 0, {}},
        {1, 2, 1, 3, 0, 3, 0, 1, 111, 0, {}},
        {1, 2, 1, 3, 0, 5, 0, 1, 113, 0, {}},
        {1, 2, 1, 3, 0, 2, 0, 1, 90, 0, {}},
        {1, 2, 1, 4, 0, 1, 0, 1, 108, 0, {}},  // above grade only: as full height
        // Outside full height: the sets of wood walls on a concrete floor
        // (BBEN_1 with brick or not, the strip under BBEB_4 for a strip on top,
        // BBEA_2 for the whole slab on top), not the concrete walls' BCEN_1,
        // BCEB_2 and BCEB_1.
        {1, 2, 2, 0, 2, 1, 0, 1, 88, 0, {}},
        {1, 2, 2, 0, 2, 1, 1, 1, 88, 0, {}},
        {1, 2, 2, 0, 2, 2, 0, 1, 143, 0, {}},
        {1, 2, 2, 0, 2, 3, 0, 1, 145, 0, {}},
        {1, 2, 2, 0, 2, 4, 0, 1, 143, 0, {}},
        {1, 2, 2, 0, 2, 5, 0, 1, 87, 0, {}},
        // Part height: a strip on top or under, or the whole slab on top, the
        // strip under (BBEB_5); the whole slab under BBEB_2.
        {1, 2, 2, 0, 3, 1, 0, 1, 89, 0, {}},
        {1, 2, 2, 0, 3, 2, 0, 1, 144, 0, {}},
        {1, 2, 2, 0, 3, 3, 0, 1, 144, 0, {}},
        {1, 2, 2, 0, 3, 4, 0, 1, 144, 0, {}},
        {1, 2, 2, 0, 3, 5, 0, 1, 120, 0, {}},
        {1, 2, 2, 0, 4, 2, 0, 1, 143, 0, {}},  // below grade only: as full height
        {1, 2, 2, 0, 4, 3, 0, 1, 145, 0, {}},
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
        int type, S, skirt, option53, variant, config;  // type QemOpt(7): 10 a slab, 8 a crawl space
    };
    const Case cases[] = {
        {10, 1, 1, 2, 0, 32}, {10, 1, 2, 1, 0, 30}, {10, 1, 2, 2, 0, 28},
        {10, 4, 1, 2, 0, 40}, {10, 4, 2, 1, 0, 38}, {10, 4, 2, 2, 0, 34},
        {10, 5, 1, 1, 0, 56}, {10, 5, 2, 1, 0, 54}, {10, 5, 2, 2, 0, 52},
        {10, 3, 1, 2, 0, 64}, {10, 3, 2, 1, 0, 62}, {10, 3, 2, 2, 0, 60},
        {10, 5, 2, 1, 2, 55}, {10, 1, 2, 2, 1, 29}, {10, 0, 2, 2, 0, 60},
        // A strip on top takes the strip on top of a slab (SCA_1, SCA_2), with
        // a skirt or a thermal break as well; on a crawl-space floor, which
        // no strip-on-top set has, the strip under with the same option. It
        // took the whole slab on top (SCA_17 to SCA_22).
        {10, 2, 2, 2, 0, 104}, {10, 2, 2, 2, 1, 105}, {10, 2, 1, 2, 0, 104}, {10, 2, 2, 1, 1, 105},
        {8, 2, 2, 2, 0, 34}, {8, 2, 2, 2, 1, 35}, {9, 2, 2, 1, 0, 38}, {8, 2, 1, 2, 1, 41},
        {8, 3, 2, 2, 0, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " S=" + std::to_string(c.S) + " skirt=" +
                     std::to_string(c.skirt) + " option53=" + std::to_string(c.option53));
        QEM001.QemOpt(7) = c.type;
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
    EXPECT_EQ(config, 11);  // BCCN_1, of brick veneer bearing on the wall
    EXPECT_EQ(overlap, 0.6f);
    EXPECT_TRUE(boxes.shown().empty());
}

// Every choice the basement, crawl-space and slab pages offer, with and
// without brick veneer bearing on the foundation, the walls of a basement
// and of a walkout: the set taken describes
// the choice (its feature codes: wall material, interior and exterior
// coverage, strip or whole, on top or under, the floor's option, and the
// brick veneer where the set has a twin of the other cladding), or the
// choice is one the table of nearest configurations names, and takes its
// set. Every entry of that table is a choice of the pages.
class PageChoicesTest : public FoundationConfigurationTest {
protected:
    void SetUp() override {
        FoundationConfigurationTest::SetUp();
        DEVICE.IODFLT(42) = 0;
        DIRWTH.NPARM = kSets;
        resetFoundationConfigurations();
        for (int32_t p = 1; p <= kSets; ++p) codes_[p] = featureCodes(p);
    }
    void TearDown() override {
        resetFoundationConfigurations();
        FoundationConfigurationTest::TearDown();
    }

    static constexpr int32_t kSets = 145;

    static std::set<int32_t> featureCodes(int32_t p) {
        int32_t n = 0;
        int32_t status = 0;
        std::array<int32_t, kFeatureCodes> codes{};
        BSMCFGL(p, n, codes.data(), status);
        EXPECT_EQ(status, 0);
        return {codes.begin(), codes.begin() + n};
    }
    bool has(int32_t p, int32_t code) const { return codes_[p].count(code) != 0; }

    // Whether another set has the same features but the other cladding.
    bool hasCladdingTwin(int32_t p) const {
        std::set<int32_t> twin = codes_[p];
        const bool brick = twin.erase(19) != 0;
        const bool other = twin.erase(20) != 0;
        if (brick == other) return false;
        twin.insert(brick ? 20 : 19);
        for (int32_t q = 1; q <= kSets; ++q)
            if (codes_[q] == twin) return true;
        return false;
    }

    Kept<DirwthRecord> dirwth{DIRWTH};
    std::array<std::set<int32_t>, kSets + 1> codes_;
};

struct PageChoice {
    generator::Structure structure;
    int32_t P, I, E, S;
    generator::FloorOption option;
    bool brick;
    bool walkout = false;

    std::string text() const {
        return "structure " + std::to_string(static_cast<int>(structure)) + " P=" + std::to_string(P) + " I=" +
               std::to_string(I) + " E=" + std::to_string(E) + " S=" + std::to_string(S) + " option " +
               std::to_string(static_cast<int>(option)) + (brick ? " brick" : "") + (walkout ? " walkout" : "");
    }
};

// The choices of the pages: the basement page's coverages by its rules
// (which slab coverages each arrangement of wall insulation offers), the
// slab and crawl-space pages' coverages with their thermal break or skirt.
std::vector<PageChoice> pageChoices() {
    using generator::FloorOption;
    using generator::Structure;
    struct Walls {
        Structure structure;
        int32_t P, I, E;
        std::vector<int32_t> slabs;
    };
    const std::vector<int32_t> all = {1, 2, 3, 4, 5};
    const Walls walls[] = {
        {Structure::ConcreteWalls, 0, 1, 1, {1}},
        {Structure::ConcreteWalls, 1, 2, 1, all},
        {Structure::ConcreteWalls, 1, 3, 1, all},
        {Structure::ConcreteWalls, 1, 4, 1, {1}},
        {Structure::ConcreteWalls, 2, 1, 2, all},
        {Structure::ConcreteWalls, 2, 1, 3, all},
        {Structure::ConcreteWalls, 2, 1, 4, {1, 3, 5}},
        {Structure::ConcreteWalls, 3, 2, 2, {1, 3, 5}},
        {Structure::ConcreteWalls, 3, 2, 3, all},
        {Structure::ConcreteWalls, 3, 2, 4, {1, 3}},
        {Structure::ConcreteWalls, 3, 3, 2, {1, 3}},
        {Structure::ConcreteWalls, 3, 3, 4, {1, 3}},
        {Structure::ConcreteWalls, 3, 4, 4, {1}},
        {Structure::WoodWallsOnConcreteFloor, 0, 1, 1, {1}},
        {Structure::WoodWallsOnConcreteFloor, 1, 2, 1, all},
        {Structure::WoodWallsOnConcreteFloor, 1, 3, 1, all},
        {Structure::WoodWallsOnConcreteFloor, 2, 1, 2, all},
        {Structure::WoodWallsOnConcreteFloor, 2, 1, 3, all},
        {Structure::WoodWallsOnWoodFloor, 0, 1, 1, {1}},
        {Structure::WoodWallsOnWoodFloor, 1, 2, 1, {1, 2, 3}},  // uninsulated, perimeter, whole floor
        {Structure::WoodWallsOnWoodFloor, 1, 3, 1, {1}},
        {Structure::WoodWallsOnWoodFloor, 2, 1, 2, {1}},
        {Structure::WoodWallsOnWoodFloor, 2, 1, 4, {1}},
    };
    std::vector<PageChoice> out;
    for (const bool brick : {false, true}) {
        for (const bool walkout : {false, true})
            for (const Walls& w : walls)
                for (const int32_t S : w.slabs)
                    out.push_back({w.structure, w.P, w.I, w.E, S, FloorOption::None, brick, walkout});
        for (const Structure floor : {Structure::SlabOnGrade, Structure::CrawlSpaceFloor}) {
            out.push_back({floor, 0, 1, 1, 1, FloorOption::None, brick});
            for (int32_t S = 2; S <= 5; ++S)
                for (const FloorOption o : {FloorOption::None, FloorOption::ThermalBreak, FloorOption::Skirt})
                    out.push_back({floor, 0, 1, 1, S, o, brick});
        }
    }
    return out;
}

TEST_F(PageChoicesTest, EachChoiceTakesASetThatDescribesItOrItsNamedNearestSet) {
    using generator::FloorOption;
    using generator::Structure;
    std::set<const generator::NearestConfiguration*> named;
    for (const PageChoice& c : pageChoices()) {
        const bool floor = c.structure == Structure::SlabOnGrade || c.structure == Structure::CrawlSpaceFloor;
        QEM001.QemOpt(7) = c.structure == Structure::SlabOnGrade ? 10 : floor ? 8 : c.walkout ? 3 : 1;
        QEM001.QemOpt(72) = c.structure == Structure::ConcreteWalls ? 2 : 1;
        QEM001.QemOpt(69) = c.structure == Structure::WoodWallsOnWoodFloor ? 1 : 2;
        QEM001.QemOpt(21) = c.I;
        QEM001.QemOpt(73) = c.E;
        QEM001.QemOpt(52) = c.S;
        QEM001.QemOpt(70) = c.brick ? 1 : 0;
        QEM001.QemOpt(53) = c.option == FloorOption::ThermalBreak ? 1 : 2;
        QEM001.QemOpt(68) = c.option == FloorOption::Skirt ? 1 : 2;
        int32_t p = -1;
        float overlap = 1.8f;
        foundationConfiguration(floor ? generator::kFloorOnly : generator::kWallsAndFloor, c.P, p, overlap);
        SCOPED_TRACE(c.text() + " takes " + std::to_string(p));
        ASSERT_GE(p, 1);
        ASSERT_LE(p, kSets);

        const generator::NearestConfiguration* nearest = nullptr;
        for (const generator::NearestConfiguration& n : generator::kNearestConfigurations) {
            const auto matches = [](int32_t wanted, int32_t value) { return wanted == generator::kAny || wanted == value; };
            if (n.structure == c.structure && n.placement == c.P && matches(n.interior, c.I) &&
                matches(n.exterior, c.E) && matches(n.slab, c.S) && n.option == c.option &&
                (n.basements == generator::Basements::All || c.walkout)) {
                nearest = &n;
                break;
            }
        }
        if (nearest) {
            named.insert(nearest);
            EXPECT_EQ(p, c.brick ? nearest->brick : nearest->plain);
            continue;
        }
        // Walls and floor.
        switch (c.structure) {
            case Structure::ConcreteWalls: EXPECT_TRUE(has(p, 1)); break;
            case Structure::WoodWallsOnConcreteFloor: EXPECT_TRUE(has(p, 5) && has(p, 8)); break;
            case Structure::WoodWallsOnWoodFloor: EXPECT_TRUE(has(p, 5) && has(p, 7)); break;
            case Structure::SlabOnGrade: EXPECT_TRUE(has(p, 28) || has(p, 29)); break;
            case Structure::CrawlSpaceFloor: EXPECT_TRUE(has(p, 28)); break;
        }
        // Wall insulation: inside full height, to 0.2 m above the floor or
        // to 0.6 m below grade, or overlapping insulation outside below
        // grade; outside full height, to 0.6 m below grade or below grade.
        const bool inside = c.P == 1 || c.P == 3;
        const bool outside = c.P == 2 || c.P == 3;
        const bool overlapping = has(p, 24);
        EXPECT_EQ(has(p, 14), inside);
        if (inside && !overlapping) {
            EXPECT_EQ(has(p, 3), c.I == 3);
            EXPECT_EQ(has(p, 23), c.I == 4);
        }
        if (overlapping) EXPECT_TRUE(outside && c.E == 4);
        EXPECT_EQ(has(p, 2), outside && c.E == 2);
        EXPECT_EQ(has(p, 4), outside && (c.E == 3 || c.E == 4));
        EXPECT_EQ(has(p, 11), outside && c.E == 3);
        // Floor insulation: a strip or the whole floor, on top or under (a
        // wood floor's page says only the perimeter or the whole floor).
        const bool onTop = has(p, 36);
        const bool strip = has(p, 10) || has(p, 46) || has(p, 47);
        const bool whole = has(p, 9) || has(p, 35);
        EXPECT_EQ(strip, c.S == 2 || c.S == 4);
        EXPECT_EQ(whole, c.S == 3 || c.S == 5);
        if (c.structure != Structure::WoodWallsOnWoodFloor && c.S > 1) EXPECT_EQ(onTop, c.S <= 3);
        if (floor) {
            EXPECT_EQ(has(p, 22), c.option != FloorOption::None);
            EXPECT_EQ(has(p, 32), c.option == FloorOption::Skirt);
        }
        // Cladding, where the set has a twin of the other one.
        if (hasCladdingTwin(p)) EXPECT_TRUE(has(p, c.brick ? 19 : 20));
    }
    EXPECT_EQ(named.size(), generator::kNearestConfigurations.size()) << "an entry no page choice takes";
}

}  // namespace
}  // namespace ovt::testing
