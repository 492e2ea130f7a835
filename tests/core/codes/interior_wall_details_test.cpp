/*
 * Checks how up to four sections of insulation, each a percentage and a resistance, are combined
 * into one composite, and how resistances below a least value are reset to zero. IWDCAL is called
 * directly once; the other tests fill the model or a case image, run SETIWD and read the same
 * places back. A block is looked at only if the flag of its composite is set, and apart from the
 * crawl space its composite is rewritten only after a reset. Indices 107, 89 and 71 hold the
 * interior, exterior and slab composites.
 */
#include "core/codes/interior_wall_details.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "construction_fixture.h"
#include "core/records/case_images.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt {
namespace {

// Added to each wall section before combining and taken off the composite afterwards. It also
// keeps the divisor above zero for a section reset to 0.
constexpr float kFilm = 0.346f;

// Gives each test cleared records. The saved copies are member initialisers, so they hold the
// state from before the constructor body clears it, and the destructor puts that state back.
class InteriorWallDetails : public testing::ConstructionCodesTest {
protected:
    InteriorWallDetails() {
        QEM001 = Qem001Record{};
        QEM002 = Qem002Record{};
        std::memset(static_cast<void*>(&ECODAT), 0, sizeof(ECODAT));
        QEM001.QemOpt(6) = 1;
        QEM001.QemOpt(7) = 1;
    }
    ~InteriorWallDetails() override {
        QEM001 = *qem001_;
        QEM002 = *qem002_;
        ECODAT = *ecodat_;
    }

    // Section i (1..4) of the block whose first percentage is detail `first`,
    // in the model.
    static void section(int32_t first, int32_t i, float percent, float rsi) {
        // Four percentages come first, then their four resistances. With first = 1 and i = 1 the
        // pair lands at 198 and 202; with first = 9 at 206 and 210.
        QEM001.QemRel(197 + first + i - 1) = percent;
        QEM001.QemRel(197 + first + i + 3) = rsi;
    }
    static void imageSection(std::size_t c, int32_t first, int32_t i, float percent, float rsi) {
        setCaseValue(c, 197 + first + i - 1, percent);
        setCaseValue(c, 197 + first + i + 3, rsi);
    }

private:
    std::unique_ptr<Qem001Record> qem001_ = std::make_unique<Qem001Record>(QEM001);
    std::unique_ptr<Qem002Record> qem002_ = std::make_unique<Qem002Record>(QEM002);
    std::unique_ptr<EcodatRecord> ecodat_ = std::make_unique<EcodatRecord>(ECODAT);
};

TEST_F(InteriorWallDetails, CompositeOfTheSections) {
    DetailValues values{};
    values[0] = 50.0f;
    values[4] = 2.0f;
    values[33] = 7.0f;
    int32_t changed = 0;
    IWDCAL(1, 1, true, true, false, false, true, values, changed);
    EXPECT_EQ(changed, 0);
    // The half without a section adds no term: 100 / (50 / 2.346) = 4.692, less the film 0.346.
    EXPECT_NEAR(values[32], 100.0f / (50.0f / (2.0f + kFilm)) - kFilm, 1e-4f);
    EXPECT_NEAR(values[32], 4.346f, 1e-3f);
    EXPECT_FLOAT_EQ(values[33], 7.0f);  // the exterior block was not asked for
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(InteriorWallDetails, ASectionBelowTheLeastIsResetWithItsMessage) {
    QEM001.QemRelFlg(107) = 1;
    // The least value is 0.71 / 5.678263 = 0.125, so 0.10 falls below it while the 2.0 of the
    // second section stays.
    section(1, 1, 50.0f, 0.10f);
    section(1, 2, 50.0f, 2.0f);
    QEM001.QemRel(89) = 8.8f;
    SETIWD();
    EXPECT_FLOAT_EQ(QEM001.QemRel(202), 0.0f);
    // The reset section still takes part through its film: 144.5 + 21.3 = 165.8, giving 0.603 -
    // 0.346 = 0.257.
    EXPECT_NEAR(QEM001.QemRel(107), 100.0f / (50.0f / kFilm + 50.0f / (2.0f + kFilm)) - kFilm, 1e-4f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(89), 8.8f);  // not computed, kept
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "OvtCore - Full basement");
    EXPECT_NE(boxes.shown()[0].text.find("Base case: interior wall insulation, section 1: the value  0.100"),
              std::string::npos)
        << boxes.shown()[0].text;
}

TEST_F(InteriorWallDetails, DetailsAtTheLeastLeaveTheCompositesAlone) {
    QEM001.QemRelFlg(107) = 1;
    QEM001.QemRelFlg(71) = 1;
    section(1, 1, 100.0f, 0.13f);  // just above 0.71 / 5.678263
    section(25, 1, 100.0f, 3.0f);
    // Deliberately at odds with the sections, so that any recalculation would show.
    QEM001.QemRel(107) = 9.9f;
    QEM001.QemRel(71) = 6.6f;
    QEM002.QemCod(10).assign("1234567890");
    SETIWD();
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 9.9f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(71), 6.6f);
    EXPECT_EQ(QEM002.QemCod(10).view(), "1234567890");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(InteriorWallDetails, ASlabResetWritesOnlyTheSlabAndClearsItsCode) {
    QEM001.QemRelFlg(71) = 1;
    section(25, 1, 100.0f, 0.05f);
    QEM001.QemRel(107) = 7.7f;
    QEM001.QemRel(89) = 8.8f;
    QEM002.QemCod(10).assign("1234567890");
    SETIWD();
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 7.7f);
    EXPECT_FLOAT_EQ(QEM001.QemRel(89), 8.8f);
    // The slab uses 0.173, half the wall film. Its only section is now zero, so the composite is
    // zero too.
    EXPECT_NEAR(QEM001.QemRel(71), 100.0f / (100.0f / 0.173f) - 0.173f, 1e-4f);
    EXPECT_EQ(QEM002.QemCod(10).view(), "00000     ");
    EXPECT_EQ(shownWith("slab insulation"), 1);
}

TEST_F(InteriorWallDetails, ImperialDetailsUseRUnits) {
    QEM001.QemOpt(6) = 2;
    QEM001.QemRelFlg(89) = 1;
    // As an RSI value 0.5 would pass the 0.125 limit, so the reset proves that the limit was taken
    // in R units.
    section(9, 1, 100.0f, 0.5f);  // below R 0.71
    SETIWD();
    EXPECT_FLOAT_EQ(QEM001.QemRel(210), 0.0f);
    EXPECT_EQ(shownWith("exterior wall insulation"), 1);
}

TEST_F(InteriorWallDetails, TheUpgradeImageIsCheckedOnlyWithAnUpgrade) {
    for (const int32_t upgrade : {0, 1}) {
        boxes.clear();
        QEM001.QemOpt(66) = upgrade;
        setCaseValueFlag(kUpgradeCase, 107, 1);
        // Filled anew on each pass, so both passes start from the same bad value.
        imageSection(kUpgradeCase, 1, 1, 100.0f, 0.1f);
        setCaseValue(kUpgradeCase, 107, 5.5f);
        SETIWD();
        if (upgrade == 0) {
            EXPECT_FLOAT_EQ(caseValue(kUpgradeCase, 202), 0.1f);
            EXPECT_FLOAT_EQ(caseValue(kUpgradeCase, 107), 5.5f);
            EXPECT_TRUE(boxes.shown().empty());
        } else {
            EXPECT_FLOAT_EQ(caseValue(kUpgradeCase, 202), 0.0f);
            EXPECT_NEAR(caseValue(kUpgradeCase, 107), 100.0f / (100.0f / kFilm) - kFilm, 1e-4f);
            EXPECT_EQ(shownWith("Upgrade case: interior wall insulation"), 1);
        }
    }
}

TEST_F(InteriorWallDetails, TheBaseImageIsCheckedWithoutBoxes) {
    // Only the image's flag is set; the model's stay clear, so no box can come from the model's
    // own details.
    setCaseValueFlag(kBaseCase, 107, 1);
    imageSection(kBaseCase, 1, 1, 100.0f, 0.1f);
    SETIWD();
    EXPECT_FLOAT_EQ(caseValue(kBaseCase, 202), 0.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(InteriorWallDetails, CrawlSpaceCompositeWithoutFilms) {
    QEM001.QemOpt(7) = 8;
    QEM001.QemRelFlg(107) = 1;
    // The sections go into the base image only, yet both the model's composite and the image's are
    // expected from them.
    imageSection(kBaseCase, 1, 1, 60.0f, 2.0f);
    imageSection(kBaseCase, 1, 2, 40.0f, 1.0f);
    SETIWD();
    // Without films the terms are 60 / 2 = 30 and 40 / 1 = 40, so the composite is 100 / 70 =
    // 1.43.
    EXPECT_NEAR(QEM001.QemRel(107), 100.0f / (30.0f + 40.0f), 1e-4f);
    EXPECT_NEAR(caseValue(kBaseCase, 107), 100.0f / 70.0f, 1e-4f);
    EXPECT_EQ(QEM002.QemCod(4).view(), "0000000000");
    EXPECT_EQ(caseCode(kBaseCase, 4).view(), "0000000000");

    imageSection(kBaseCase, 1, 3, 10.0f, 0.0f);  // a share without resistance
    SETIWD();
    // With no film to fall back on, a zero resistance cannot be divided by, and the whole
    // composite becomes 0.
    EXPECT_FLOAT_EQ(QEM001.QemRel(107), 0.0f);
}

}  // namespace
}  // namespace ovt
