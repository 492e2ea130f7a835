// FuelRates: the fuel-cost file loaded when needed and the quick-entry
// model's rate picks applied to every month.
#include "core/cases/fuel_rates.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "../services/fuel/fuel_fixture.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/services/alerts/compose.h"
#include "core/services/fuel/rate_setup.h"

namespace ovt::testing {
namespace {

class FuelRatesTest : public FuelTest {
protected:
    void SetUp() override {
        FuelTest::SetUp();
        keptQem_ = QEM001;
        keptCases_ = ECODAT;
        keptDevice_ = DEVICE;
        keptFcpth_ = FILNAM.FCPTH;
        keptLibrary_ = FILNAM.CURFIL(3);
        DEVICE.IODFLT(23) = kInteractiveProgram;
        DEVICE.IODFLT(11) = 0;
        for (int f = 1; f <= 5; ++f) QEM001.QemOpt(102 + f) = 0;
        home.write("Rates.cst", costFile(3, kStandardFormatLine,
                                         {blockLine({"EL-A", "Electricity A", 1, 1, {0, 40, 99999, 0.1f}}),
                                          blockLine({"OI-A", "Oil A", 3, 2, {0, 0, 99999, 1.5f}}),
                                          blockLine({"OI-B", "Oil B", 3, 2, {0, 0, 99999, 1.7f}})}));
        FILNAM.FCPTH.assign(pathOf("missing.cst"));
        FILNAM.CURFIL(3).assign("nolibrary.flc");
        for (int f = 1; f <= 5; ++f) {
            for (int m = 1; m <= 12; ++m) RAWDAT.FRSel(f, m) = 7;
        }
    }
    void TearDown() override {
        QEM001 = keptQem_;
        ECODAT = keptCases_;
        DEVICE = keptDevice_;
        FILNAM.FCPTH = keptFcpth_;
        FILNAM.CURFIL(3) = keptLibrary_;
        FuelTest::TearDown();
    }
    std::string upper(std::string text) const {
        for (char& c : text) c = char(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

private:
    Qem001Record keptQem_;
    EcodatRecord keptCases_;
    DeviceRecord keptDevice_;
    Chars<256> keptFcpth_;
    Chars<32> keptLibrary_;
};

TEST_F(FuelRatesTest, TheHousesFileIsLoadedWhenTheOneInUseIsMissingAndBothKeepItsUpperCasedPath) {
    FUELC02.FCFiln.assign(pathOf("Rates.cst"));
    QEM001.QemOpt(105) = 2;  // the second oil block
    FuelRates();
    ASSERT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_EQ(std::string(trimmed(FUELC02.FCFiln.view())), upper(pathOf("Rates.cst")));
    EXPECT_EQ(std::string(trimmed(FILNAM.FCPTH.view())), upper(pathOf("Rates.cst")));
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(RAWDAT.FRSel(3, m), 2) << m;
        EXPECT_EQ(RAWDAT.FRSel(1, m), 1) << "the fuels without a pick take their first block";
    }
    EXPECT_EQ(RAWDAT.GenDes(21), 1);
    EXPECT_EQ(FUELC01.FRSet, 1);
    EXPECT_EQ(FUELC01.FCCalc, 1);
    // On this case-sensitive file system the upper-cased path still finds
    // the file the next time it is needed.
    FUELC01.FCFLdd = 0;
    FUELC02.FCFiln.blank();
    FuelRates();
    EXPECT_EQ(FUELC01.FCFLdd, 1);
}

TEST_F(FuelRatesTest, WhenItLeavesThePicksAlone) {
    struct Case {
        const char* what;
        int32_t application;
        int16_t priced;
        int32_t wizard;
        int32_t oilPick;
        bool loads;
        int16_t periods;  // GenDes(21) after, -1 untouched
    };
    const Case cases[] = {
        {"no pick at all", kInteractiveProgram, 0, 0, 0, true, 0},
        {"another host, the house not priced", 2000, 0, 0, 2, false, -1},
        {"another host, the house priced", 2000, 1, 0, 2, true, 1},
        {"the wizard generating the house", kInteractiveProgram, 1, 234, 2, false, -1},
    };
    for (const Case& c : cases) {
        FUELC01.FCFLdd = 0;
        FUELC01.FRSet = c.priced;
        FUELC01.FCCalc = c.priced;
        DEVICE.IODFLT(23) = c.application;
        DEVICE.IODFLT(11) = c.wizard;
        QEM001.QemOpt(105) = c.oilPick;
        FUELC02.FCFiln.assign(pathOf("Rates.cst"));
        RAWDAT.GenDes(21) = -1;
        for (int m = 1; m <= 12; ++m) RAWDAT.FRSel(3, m) = 7;
        FuelRates();
        EXPECT_EQ(FUELC01.FCFLdd != 0, c.loads) << c.what;
        EXPECT_EQ(RAWDAT.GenDes(21), c.periods) << c.what;
        EXPECT_EQ(RAWDAT.FRSel(3, 12), c.periods == 1 ? 2 : 7) << c.what;
    }
}

// A house opened without the new-house step has no fuel-cost path: the
// active library loads without an alert, as nothing failed. A named file
// that cannot be read is alerted, naming it, before the library loads.
TEST_F(FuelRatesTest, ABlankPathLoadsTheActiveLibraryWithoutAnAlert) {
    FILNAM.CURFIL(3).assign("Rates.cst");
    FILNAM.FCPTH.blank();
    EXPECT_TRUE(loadFuelCostFile(FILNAM.FCPTH));
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown().front().text;
    EXPECT_EQ(std::string(trimmed(FILNAM.FCPTH.view())), upper(pathOf("Rates.cst")));

    FUELC01.FCFLdd = 0;
    EXPECT_TRUE(loadFuelCostFile(nameField("missing.cst")));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("missing.cst"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(std::string(trimmed(FILNAM.FCPTH.view())), upper(pathOf("Rates.cst")));
}

// The house priced at the second oil block, OI-B; its file saved again
// without OI-A, then without OI-B: loaded again, the oil pick follows OI-B
// to its new place, naming it, then, OI-B gone, takes the first oil block,
// saying so. The case images' picks follow, and so does a pick the user
// makes: from the block it names in the table it was made on.
TEST_F(FuelRatesTest, APickFollowsItsBlockInTheFileLoadedAgainAndSaysWhenItIsGone) {
    const auto writeOil = [this](const std::vector<Block>& oil) {
        std::vector<std::string> lines{blockLine({"EL-A", "Electricity A", 1, 1, {0, 40, 99999, 0.1f}})};
        for (const Block& block : oil) lines.push_back(blockLine(block));
        home.write("Rates.cst", costFile(int32_t(lines.size()), kStandardFormatLine, lines));
        FUELC01.FCFLdd = 0;
    };
    const Block oilA{"OI-A", "Oil A", 3, 2, {0, 0, 99999, 1.5f}}, oilB{"OI-B", "Oil B", 3, 2, {0, 0, 99999, 1.7f}},
        oilC{"OI-C", "Oil C", 3, 2, {0, 0, 99999, 1.9f}};
    FUELC02.FCFiln.assign(pathOf("Rates.cst"));
    QEM001.QemOpt(105) = 2;
    FuelRates();
    ASSERT_EQ(std::string(trimmed(FRSelID(3, 1).view())), "OI-B");

    writeOil({oilB, oilC});
    FuelRates();
    EXPECT_EQ(RAWDAT.FRSel(3, 12), 1);
    EXPECT_EQ(QEM001.QemOpt(105), 1);
    EXPECT_EQ(ECODAT.CaseOpt(1, 105), 1);
    EXPECT_EQ(ECODAT.CaseOpt(2, 105), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\rOil: the house's rate block OI-B is no longer at its place in the fuel-cost "
                                     "file " + upper(pathOf("Rates.cst")) +
                                         "; the fuel is priced at the block with that rate ID, OI-B (Oil B).");
    boxes.clear();
    FuelRates();
    EXPECT_TRUE(boxes.shown().empty()) << "said once: " << boxes.shown().front().text;

    writeOil({oilC, oilA});
    FuelRates();
    EXPECT_EQ(RAWDAT.FRSel(3, 12), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\rOil: the house's rate block OI-B is not in the fuel-cost file " +
                                         upper(pathOf("Rates.cst")) +
                                         "; the fuel is priced at its first block, OI-C (Oil C).");
    EXPECT_EQ(std::string(trimmed(FRSelID(3, 1).view())), "OI-C");

    QEM001.QemOpt(105) = 2;  // OI-A
    boxes.clear();
    writeOil({oilA, oilB});
    FuelRates();
    EXPECT_EQ(RAWDAT.FRSel(3, 12), 1);
    EXPECT_EQ(QEM001.QemOpt(105), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("OI-A (Oil A)."), std::string::npos) << boxes.shown()[0].text;
}

TEST_F(FuelRatesTest, WithoutAFileNothingIsApplied) {
    FUELC02.FCFiln.assign(pathOf("gone.cst"));
    QEM001.QemOpt(103) = 1;
    FuelRates();
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(RAWDAT.FRSel(1, 1), 7);
}

}  // namespace
}  // namespace ovt::testing
