/*
 * Fills, checks and restores the global construction-code records for the tests built on this
 * fixture. The records are copied by the member initialisers, before the constructor body clears
 * the counts, and the destructor writes the copies back, so tests can alter them freely. Tests
 * call userCode first, because it resets the whole slot, and then set single layers and framing on
 * top.
 */
#include "construction_fixture.h"

#include "core/services/alerts/compose.h"

namespace ovt::testing {

void expectLayers(int32_t slot, const char* code, const std::vector<ExpectedLayer>& layers) {
    SCOPED_TRACE(code);
    // A wrong count stops the comparison here, before layers that do not exist are read.
    ASSERT_EQ(CODAT1.NumLay()(slot), static_cast<int>(layers.size()));
    for (std::size_t j = 1; j <= layers.size(); ++j) {
        // Record layers count from 1, the vector from 0.
        const ExpectedLayer& e = layers[j - 1];
        SCOPED_TRACE(j);
        EXPECT_EQ(CODAT1.uCodInt(slot, j, 1), e.type);
        EXPECT_EQ(std::string(trimmed(CODAT2.uCodID(slot, j, 1).view())), e.material);
        EXPECT_NEAR(CODAT1.uCodRel(slot, j, 2), e.thickness, 0.05f);
        EXPECT_FLOAT_EQ(CODAT1.uCodRel(slot, j, 3), e.width);
        EXPECT_FLOAT_EQ(CODAT1.uCodRel(slot, j, 4), e.spacing);
        EXPECT_EQ(std::string(trimmed(CODAT2.uCodID(slot, j, 2).view())), e.cavity);
        EXPECT_NEAR(CODAT1.uCodRel(slot, j, 6), e.cavityThickness, 0.05f);
    }
}

ConstructionCodesTest::ConstructionCodesTest() {
    EXPECT_TRUE(texts.loaded());
    // With no user codes counted, a test sees only those it adds.
    CODAT1.NumCds() = 0;
    CODAT1.NumLin() = 0;
}

ConstructionCodesTest::~ConstructionCodesTest() {
    CODAT1 = *codat1_;
    CODAT2 = *codat2_;
    SUMMR1 = *summr1_;
    RAWDAT = *rawdat_;
    RAWCHR = *rawchr_;
    ROOMDAT.OPNWID = widths_;
    ROOMDAT.OPNHGT = heights_;
}

void ConstructionCodesTest::userCode(int32_t e, std::string_view name, int32_t layers) {
    // Taking the maximum lets slots be filled in any order without lowering the count.
    CODAT1.NumCds() = std::max<int32_t>(CODAT1.NumCds(), e);
    CODAT2.uStrCd(e).assign(name);
    CODAT1.NumLay()(e) = static_cast<int16_t>(layers);
    // Every layer is reset, even beyond `layers`, so nothing from an earlier code remains:
    // integers 1, reals 0, names blank.
    for (std::size_t j = 1; j <= codeLayers; ++j) {
        for (std::size_t k = 1; k <= 8; ++k) CODAT1.uCodInt(e, j, k) = int16_t{1};
        for (std::size_t k = 1; k <= 9; ++k) CODAT1.uCodRel(e, j, k) = 0.0f;
        CODAT2.uCodID(e, j, 1).blank();
        CODAT2.uCodID(e, j, 2).blank();
    }
}

void ConstructionCodesTest::layer(int32_t e, int32_t l, int16_t type, std::string_view material, float resistivity,
                                  float thickness) {
    CODAT1.uCodInt(e, l, 1) = type;
    CODAT2.uCodID(e, l, 1).assign(material);
    CODAT1.uCodRel(e, l, 1) = resistivity;
    CODAT1.uCodRel(e, l, 2) = thickness;
}

void ConstructionCodesTest::framing(int32_t e, int32_t l, float width, float spacing, std::string_view cavity,
                                    float cavityResistivity, float cavityThickness) {
    CODAT1.uCodRel(e, l, 3) = width;
    CODAT1.uCodRel(e, l, 4) = spacing;
    CODAT2.uCodID(e, l, 2).assign(cavity);
    CODAT1.uCodRel(e, l, 5) = cavityResistivity;
    CODAT1.uCodRel(e, l, 6) = cavityThickness;
}

int ConstructionCodesTest::shownWith(std::string_view text) const {
    int n = 0;
    // A box counts once, however often the text occurs in it.
    for (const auto& box : boxes.shown()) n += box.text.find(text) != std::string::npos ? 1 : 0;
    return n;
}

}  // namespace ovt::testing
