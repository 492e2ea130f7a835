#include "core/codes/assembly_resistance.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "construction_fixture.h"
#include "core/codes/compressed_eaves.h"
#include "core/codes/framing_fraction.h"
#include "core/codes/lintel_correction.h"

namespace ovt {
namespace {

struct Component {
    std::array<int32_t, 8> integers{};
    std::array<float, 8> reals{};
    bool crawl = false;
    std::string lintel = "N/A";
    std::string name = "Front";

    float rsi(const std::string& code) {
        std::string padded = code;
        padded.resize(10, ' ');
        lintel.resize(16, ' ');
        name.resize(16, ' ');
        NCALLAY(integers, reals, crawl, padded, lintel, name);
        return reals[2];
    }
};

// A component of type t, entry 1, kind k, with the framing percentage 10
// for ceilings and floors.
Component component(int32_t type, int32_t kind, float area = 20.0f) {
    Component c;
    c.integers = {type, 1, kind, 0, 1, kind == kWallAssembly ? 4 : 1, 0, 1};
    c.reals = {area, area, 0.0f, 2.4f, area / 2.4f, 10.0f, 0.0f, 0.0f};
    return c;
}

class AssemblyResistance : public testing::ConstructionCodesTest {
protected:
    // A user code of one 100 mm layer of resistivity 0.001 (RSI 0.1).
    void plainLayer(const char* name) {
        userCode(1, name, 1);
        layer(1, 1, 5, "MLA23", 0.001f, 100.0f);
    }
};

TEST_F(AssemblyResistance, FilmsDependOnTheComponentType) {
    struct Case {
        int32_t type, kind;
        bool crawl;
        float expected;
    };
    const Case cases[] = {
        {2, kWallAssembly, false, 0.1f + 0.12f + 0.037f},
        {11, kWallAssembly, false, 0.1f + 0.12f},
        {14, kWallAssembly, false, 0.1f + 0.12f + 0.037f},
        {15, kWallAssembly, false, 0.1f + 0.12f + 0.037f},
        {1, kCeilingAssembly, false, 0.1f + 0.11f + 0.11f},
        {4, kFloorAssembly, false, 0.1f + 0.16f + 0.037f},
        {6, kFloorAssembly, true, 0.1f + 0.16f + 0.037f},
        {7, kFloorAssembly, false, 0.1f + 0.16f + 0.11f},
        {8, kFloorAssembly, false, 0.1f + 0.16f},
        {25, kFloorAssembly, false, 0.1f + 0.16f + 0.11f},  // taken as type 26
    };
    plainLayer("3100000001");
    for (const Case& c : cases) {
        Component comp = component(c.type, c.kind);
        comp.crawl = c.crawl;
        EXPECT_NEAR(comp.rsi("3100000001"), c.expected, 1e-5f) << c.type;
    }
    EXPECT_NEAR(SUMMR1.BldAss(2, 18, 1), 0.37f, 1e-5f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(AssemblyResistance, AFramedLibraryWallAndItsLintels) {
    const float fixed = 101.6f * 0.00151f + 12.0f * 0.01417f + 9.5f * 0.011f + 76.2f * 0.0277f;
    const float films = 0.12f + 0.037f;
    Component wall = component(2, kWallAssembly, 20.0f);
    const float plain = wall.rsi("1211230140");
    EXPECT_NEAR(SUMMR1.BldAss(1, 2, 1), 76.2f * 0.0277f + 89.0f * 0.0236f, 1e-4f);
    // The framed layer in parallel paths over its framing fraction.
    ComponentGeometry g;
    g.kind = kWallAssembly;
    g.height = 2400.0f;
    g.perimeter = 20.0f / 2.4f * 1000.0f;
    g.corners = 4;
    g.code = "1211230140";
    FramedLayer studs;
    studs.width = 38.0f;
    studs.spacing = 406.0f;
    studs.cornerStuds = studs.topPlates = studs.intersectionStuds = 3;
    studs.workingSlot = true;
    const float f = framedFraction(g, studs);
    const float framedLayer = 1.0f / ((1.0f - f) / (89.0f * 0.0236f) + f / (89.0f * 0.0085f));
    EXPECT_NEAR(plain, fixed + framedLayer + films, 1e-4f);

    // A 900 x 1200 opening with lintel "000": one 38 mm wood member 0.140 m deep.
    ROOMDAT.OPNWID(1) = 900.0f;
    ROOMDAT.OPNHGT(1) = 1200.0f;
    wall.integers[3] = 1;
    wall.reals[1] = 20.0f - 1.08f;
    wall.lintel = "000";
    const float withLintel = wall.rsi("1211230140");
    const float effective = SUMMR1.BldAss(2, 2, 1);
    EXPECT_LT(effective, plain);  // the opening's framing
    const float strip = effective - (effective - fixed - films) + 38.0f * 0.0085f;
    const float area = 0.9f * 0.140f;
    EXPECT_NEAR(withLintel, 18.92f / ((18.92f - area) / effective + area / strip), 1e-4f);
    // "N/A" has no lintels; a basement wall below grade (type 11) none either.
    wall.lintel = "N/A";
    const float noLintels = wall.rsi("1211230140");
    EXPECT_FLOAT_EQ(noLintels, SUMMR1.BldAss(2, 2, 1));
    EXPECT_GT(noLintels, effective);  // no lintels, no framing around the opening
    EXPECT_TRUE(boxes.shown().empty());
}

TEST(LintelDepth, ByOpeningWidthOrSteel) {
    Lintel wood;
    ASSERT_EQ(findLintel("000", 0.0f, kAboveGradeSteelResistivity, wood), LintelLookup::Found);
    EXPECT_EQ(wood.members, 1);
    EXPECT_FALSE(wood.steel);
    const std::pair<float, float> depths[] = {{560.0f, 0.089f}, {561.0f, 0.140f}, {1400.0f, 0.140f},
                                              {1401.0f, 0.184f}, {2000.0f, 0.235f}, {2241.0f, 0.286f}};
    for (const auto& [width, depth] : depths) EXPECT_FLOAT_EQ(lintelDepth(wood, width), depth) << width;
    Lintel steel;
    ASSERT_EQ(findLintel("210", 0.0f, 2.1e-5f, steel), LintelLookup::Found);
    EXPECT_TRUE(steel.steel);
    EXPECT_EQ(steel.members, 3);
    EXPECT_FLOAT_EQ(steel.memberResistivity, 2.1e-5f);  // the steel resistivity the caller gives
    EXPECT_FLOAT_EQ(lintelDepth(steel, 300.0f), 0.2032f);
    EXPECT_FLOAT_EQ(lintelDepth(steel, 3000.0f), 0.2032f);
    Lintel insulated;
    findLintel("002", 0.02f, kAboveGradeSteelResistivity, insulated);  // item 21, "MLB33" 38.1 mm
    EXPECT_FLOAT_EQ(insulated.insulationResistivity, 0.0277f);
    EXPECT_FLOAT_EQ(insulated.insulationLimit, 38.1f);
    EXPECT_EQ(findLintel("   ", 0.0f, 1.0f, insulated), LintelLookup::Blank);
}

TEST_F(AssemblyResistance, AnAirSpaceCountsOnlyWhenTheCavityIsMoreThan12mmDeeperThanItsInsulation) {
    Component floor = component(8, kFloorAssembly);
    auto withGap = [&](float gap) {
        userCode(1, "3100000002", 1);
        layer(1, 1, 2, "MLC15", 0.0085f, 100.0f);
        framing(1, 1, 38.0f, 400.0f, "MLB13", 0.0236f, 100.0f - gap);
        return floor.rsi("3100000002");
    };
    const auto expected = [](float cavity) { return 1.0f / (0.9f / cavity + 0.1f / 0.85f) + 0.16f; };
    EXPECT_NEAR(withGap(12.0f), expected(88.0f * 0.0236f), 1e-5f);
    EXPECT_NEAR(withGap(13.0f), expected(87.0f * 0.0236f + 0.18f), 1e-5f);
}

TEST_F(AssemblyResistance, SteelFramingWeighsParallelPathAndIsothermalPlanes) {
    Component floor = component(8, kFloorAssembly);
    floor.reals[5] = 50.0f;  // f = 0.5
    auto steelFloor = [&](float spacing, int16_t outerType) {
        userCode(1, "3100000003", 2);
        layer(1, 1, outerType, "MLA23", 0.01f, 100.0f);
        layer(1, 2, 3, "        ", 0.0f, 100.0f);
        framing(1, 2, 38.0f, spacing, "MLB13", 0.02f, 100.0f);
        return floor.rsi("3100000003");
    };
    const float framingR = 100.0f * 1.61e-5f;
    const float layerR = 1.0f / (0.5f / 2.0f + 0.5f / framingR);
    const float S = 1.0f + layerR + 0.16f;
    const float parallel = 1.0f / (0.5f / (S - layerR + 2.0f) + 0.5f / (S - layerR + framingR));
    EXPECT_NEAR(steelFloor(600.0f, 5), 0.5f * parallel + 0.5f * S, 1e-4f);
    EXPECT_NEAR(steelFloor(400.0f, 6), 0.4f * parallel + 0.6f * S, 1e-4f);
    EXPECT_NEAR(steelFloor(400.0f, 5), parallel / 3.0f + 2.0f * S / 3.0f, 1e-4f);
}

TEST_F(AssemblyResistance, ALogWallCarriesItsFilmsOnce) {
    Component wall = component(2, kWallAssembly);
    const float log = (304.8f * 0.0081f + 0.12f + 0.037f) * 0.77f;
    EXPECT_NEAR(wall.rsi("1690000000"), log, 1e-4f);
    // A wood panel inside the log is a plain layer, with no second set of films.
    EXPECT_NEAR(wall.rsi("1690006000"), log + 19.0f * 0.00632f, 1e-4f);
    // A user log layer of profile "A".
    userCode(2, "1100000004", 1);
    layer(2, 1, 5, "MLA5A", 0.0081f, 152.4f);
    EXPECT_NEAR(wall.rsi("1100000004"), (152.4f * 0.0081f + 0.157f) * 0.97f, 1e-4f);
}

class HeelCeiling : public AssemblyResistance {
protected:
    // Joists 89 mm deep without cavity insulation under the given batts
    // (outermost first), in an attic ceiling of 100 m2 whose available
    // heel height is 200 mm (heel 0.275 m), slope 0.5, eave 10 m.
    float ceiling(std::initializer_list<float> batts, int32_t shape) {
        const int32_t layers = static_cast<int32_t>(batts.size()) + 1;
        userCode(1, "2100000005", layers);
        int32_t l = 1;
        for (const float t : batts) layer(1, l++, 6, "MLB10", 0.0217f, t);
        layer(1, l, 2, "MLC15", 0.0085f, 89.0f);
        framing(1, l, 38.0f, 600.0f, "UserDef ", 1.0e-6f, 0.01f);
        Component c = component(1, kCeilingAssembly, 100.0f);
        c.integers[4] = shape;
        c.reals[3] = 0.275f;
        c.reals[5] = 10.0f;  // 10 % framing, and the eave length in m
        c.reals[7] = 0.5f;
        return c.rsi("2100000005");
    }
    static float compressed(float slope) {
        const float R = SUMMR1.BldAss(2, 1, 1);
        const float Rh = 200.0f * 0.0217f;
        const float sum = 100.0f * 0.0217f;
        const float Rk = sum / std::log(1.0f + sum / Rh);
        const float Ak = 100.0f * 10000.0f / slope;
        const float Ar = 100.0e6f - Ak;
        return (Ar + Ak) / (Ak / Rk + Ar / R);
    }
};

TEST_F(HeelCeiling, InsulationAboveTheHeelIsCompressedAlongTheEaves) {
    float r = ceiling({300.0f}, 2);
    EXPECT_NEAR(r, compressed(0.5f), 1e-4f);
    EXPECT_LT(r, SUMMR1.BldAss(2, 1, 1));
    EXPECT_NEAR(SUMMR1.BldAss(1, 1, 1), 300.0f * 0.0217f, 1e-4f);
    // Two batts make the same heel: only what lies above the heel is compressed.
    r = ceiling({150.0f, 150.0f}, 3);
    EXPECT_NEAR(r, compressed(0.5f), 1e-4f);
    // Shape 6 halves the slope, doubling the compressed strip.
    r = ceiling({300.0f}, 6);
    EXPECT_NEAR(r, compressed(0.25f), 1e-4f);
    // Shape 1 has no heel: the layers as they are.
    r = ceiling({300.0f}, 1);
    EXPECT_FLOAT_EQ(r, SUMMR1.BldAss(2, 1, 1));
    // Insulation that fits under the heel leaves the ceiling as it is.
    r = ceiling({180.0f}, 2);
    EXPECT_FLOAT_EQ(r, SUMMR1.BldAss(2, 1, 1));
}

TEST_F(HeelCeiling, AShallowHeelIsRaisedToItsFraming) {
    userCode(1, "2100000006", 1);
    layer(1, 1, 2, "MLC15", 0.0085f, 89.0f);
    const HeelScan heel = scanHeel(1, 0.05f, 0.0f);
    EXPECT_FLOAT_EQ(heel.available, 14.0f);
}

TEST_F(AssemblyResistance, FailuresGiveTheirValuesAndAlerts) {
    Component wall = component(2, kWallAssembly);
    EXPECT_FLOAT_EQ(wall.rsi("5211230140"), kMalformedCode);
    EXPECT_EQ(shownWith("5211230140"), 1);
    boxes.clear();
    SUMMR1.BldAss(2, 2, 1) = 9.0f;
    for (const auto& bad : {std::array<int32_t, 2>{27, 1}, {0, 1}, {2, 65}, {2, 0}}) {
        Component c = component(bad[0], kWallAssembly);
        c.integers[1] = bad[1];
        EXPECT_FLOAT_EQ(c.rsi("1211230140"), kMalformedCode);
    }
    Component many = component(2, kWallAssembly);
    many.integers[3] = 181;
    EXPECT_FLOAT_EQ(many.rsi("1211230140"), kMalformedCode);
    EXPECT_TRUE(boxes.shown().empty());

    // A user code the house does not have: alert 525, BldAss untouched.
    EXPECT_FLOAT_EQ(wall.rsi("1100000009"), kReportedFailure);
    EXPECT_FLOAT_EQ(SUMMR1.BldAss(2, 2, 1), 9.0f);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(shownWith("1100000009"), 1);
    EXPECT_EQ(shownWith("Front"), 1);
    boxes.clear();

    // Drop framing over a cavity fill without a thickness of its own: alert 219.
    Component floor = component(4, kFloorAssembly);
    EXPECT_FLOAT_EQ(floor.rsi("3211900101"), kReportedFailure);
    EXPECT_EQ(shownWith("3211900101"), 1);
    boxes.clear();

    // An unknown user lintel: alert 526, after BldAss is stored.
    ROOMDAT.OPNWID(1) = 900.0f;
    ROOMDAT.OPNHGT(1) = 1200.0f;
    wall.integers[3] = 1;
    wall.reals[1] = 18.92f;
    wall.lintel = "LHeader";
    EXPECT_FLOAT_EQ(wall.rsi("1211230140"), kReportedFailure);
    EXPECT_GT(SUMMR1.BldAss(2, 2, 1), 0.0f);
    EXPECT_NE(SUMMR1.BldAss(2, 2, 1), 9.0f);
    EXPECT_EQ(shownWith("LHeader"), 1);
    // The same name in the house's lintel table is used.
    CODAT1.NumLin() = 1;
    CODAT2.LintelName()(1).assign("LHeader");
    CODAT1.LinPly(1) = int16_t{2};
    CODAT1.LinKind(1) = int16_t{1};
    CODAT1.LinRes(1) = 0.0085f;
    CODAT1.LinThk(1) = 38.0f;
    CODAT1.LinIns(1) = 0.0f;
    EXPECT_GT(wall.rsi("1211230140"), 0.0f);
}

}  // namespace
}  // namespace ovt
