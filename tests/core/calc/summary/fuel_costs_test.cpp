#include <gtest/gtest.h>

#include "core/calc/summary/annual_summary.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/fuelc.h"
#include "core/records/rawdat.h"
#include "tests/core/calc/calc_fixture.h"

namespace ovt {
namespace {

// One rate block per fuel, all in unit kind 1 at 0.1 a unit with no minimum;
// electricity (device 5, 1000 kWh a month) and gas (device 2, 2000 MJ a
// month) in use.
class FuelCostsTest : public testing::CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        resetTable();
    }
    static void resetTable() {
        FUELC01 = Fuelc01Record{};
        FUELC02 = Fuelc02Record{};
        FUELC01.NMAXFUEL = 80;
        for (int f = 1; f <= 5; ++f) block(f, f, 1, {0, 0, 99999, 0.1f});
        FUELC01.NUMFUEL = 5;
        FUELC01.FCFLdd = FUELC01.FRSet = FUELC01.FCLBOK() = 1;
        FUELC01.NDEV = 7;
        FUELC01.DEVFUL(2) = 2;
        FUELC01.DEVFUL(5) = 1;
        for (int m = 1; m <= 12; ++m) {
            FUELC01.DEVMON(5, m) = 1000.0f;
            FUELC01.DEVMON(2, m) = 2000.0f;
            for (int f = 1; f <= 5; ++f) RAWDAT.FCSEL()(f, m) = 0;
        }
        RAWDAT.GenDes(21) = 0;
    }
    ~FuelCostsTest() override {
        FUELC01 = fuel_;
        FUELC02 = names_;
        DEVICE.IODFLT(23) = host_;
    }
    static void block(int b, int fuel, int kind, std::initializer_list<float> values) {
        FUELC01.FCFUEL()(b) = fuel;
        FUELC01.FCKIND()(b) = kind;
        int c = 1;
        for (float v : values) FUELC01.FCOST()(b, c++) = v;
        FUELC02.FuelID(b).assign(std::string(1, char('A' + b)));
        FUELC02.FUELNM(b).assign("rate");
    }

private:
    Fuelc01Record fuel_ = FUELC01;
    Fuelc02Record names_ = FUELC02;
    int32_t host_ = DEVICE.IODFLT(23);
};

TEST_F(FuelCostsTest, RateTiers) {
    struct Case { const char* name; std::initializer_list<float> values; float Q, cost; };
    const Case cases[] = {
        {"within the minimum", {100, 10, 99999, 0.1f}, 50, 10},
        {"past the included quantity", {100, 10, 99999, 0.1f}, 300, 30},
        {"empty second limit: the first tier runs to 99999", {100, 10, 1000, 0.1f, 0, 5}, 5000, 500},
        {"beyond the open limit at that tier's price", {100, 10, 99999, 0.1f}, 150000, 15000},
        {"four tiers and the tail at the fourth price", {0, 0, 100, 1, 200, 2, 300, 3, 400, 4}, 500, 1400},
    };
    for (const Case& c : cases) {
        FUELC01.FCOST()(7, 1) = 0;
        for (int k = 1; k <= 10; ++k) FUELC01.FCOST()(7, k) = 0.0f;
        int k = 1;
        for (float v : c.values) FUELC01.FCOST()(7, k++) = v;
        EXPECT_NEAR(blockCost(7, c.Q), c.cost, 1e-3f * c.cost) << c.name;
    }
}

TEST_F(FuelCostsTest, MonthlyCostsByTheChosenBlocks) {
    block(6, 1, 2, {0, 0, 99999, 10.0f});  // electricity's second block, priced per GJ
    FUELC01.NUMFUEL = 6;
    RAWDAT.FCSEL()(1, 1) = 1;  // 0 and 1 both choose the first block
    RAWDAT.FCSEL()(1, 2) = 2;
    fuelCosts();
    EXPECT_NEAR(FUELC01.FCMON(1, 1), 100.0f, 1e-3f);      // 1000 kWh at 0.1
    EXPECT_NEAR(FUELC01.FCMON(1, 3), 100.0f, 1e-3f);
    EXPECT_NEAR(FUELC01.FCMON(1, 2), 36.0f, 1e-3f);       // 3.6 GJ at 10
    EXPECT_NEAR(FUELC01.FCMON(2, 1), 0.2f, 1e-5f);        // 2 GJ at 0.1
    EXPECT_FLOAT_EQ(FUELC01.FCMON(3, 1), 0.0f);           // oil unused
    EXPECT_NEAR(FUELC01.FCMON(6, 1), 100.2f, 1e-3f);
    EXPECT_NEAR(FUELC01.FCTOT(6), 11 * 100.2f + 36.2f, 0.01f);
    EXPECT_EQ(FUELC01.FCVALID, 1);
    EXPECT_TRUE(boxTexts().empty());
}

TEST_F(FuelCostsTest, ElectricityInKindThreeIsInvalid) {
    FUELC01.FCKIND()(1) = 3;
    fuelCosts();
    EXPECT_EQ(FUELC01.FCVALID, 0);
    ASSERT_EQ(boxTexts().size(), 1u);  // once per run
    EXPECT_NE(boxTexts()[0].find("do not suit"), std::string::npos) << boxTexts()[0];
    EXPECT_NEAR(FUELC01.FCMON(2, 1), 0.2f, 1e-5f);
}

TEST_F(FuelCostsTest, MissingBlocksAndChoicesStopTheCosts) {
    RAWDAT.FCSEL()(2, 5) = 3;  // gas has one block
    fuelCosts();
    ASSERT_EQ(boxTexts().size(), 1u);
    EXPECT_NE(boxTexts()[0].find("does not exist"), std::string::npos);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(FUELC01.FRSet, 0);
    EXPECT_EQ(FUELC01.FCVALID, 0);

    // A fuel without a block in a full table: no default can be added.
    resetTable();
    FUELC01.NUMFUEL = 4;
    FUELC01.NMAXFUEL = 4;
    fuelCosts();
    ASSERT_FALSE(boxTexts().empty());
    EXPECT_NE(boxTexts().back().find("fuel type 5"), std::string::npos) << boxTexts().back();
    EXPECT_EQ(FUELC01.FCFLdd, 0);
}

// A fuel priced by a placeholder block: message 2208 names it, the annual
// costs are withheld and read as unpriced, the monthly costs stay. The
// placeholder is the core's default for a fuel without a block, or a
// default block the core makes, whole, once saved into a library (the
// table's at 50 a unit, or the text reader's at 20, unnamed), or a
// library's own (the fuel's letter alone); a real rate is not.
TEST_F(FuelCostsTest, DefaultBlocksWithholdTheAnnualCosts) {
    const std::string gasLetter(1, CTLCHR.fuelLetters(2));
    ASSERT_NE(gasLetter, " ");
    const std::string coreId = gasLetter + "2";
    struct Case {
        const char* name;
        const char* id;  // nullptr: gas has no block of its own
        const char* comment;
        float price, minimum;
        bool withheld;
    };
    const Case cases[] = {
        {"no gas block: the core adds its default", nullptr, "", 50, 0, true},
        {"the core's default saved in a library", coreId.c_str(), "Default rate $50/GJ !!!!!!!!!!", 50, 0, true},
        {"the text reader's default saved in a library", "G2", "", 20, 0, true},
        {"a library's own default", gasLetter.c_str(), "Library default rate      !!!!", 50, 0, true},
        {"a real rate at the same price", "GAS-A", "Gas at fifty", 50, 0, false},
        {"a default id on a real comment", coreId.c_str(), "Gas at fifty", 50, 0, false},
        {"a default id with a minimum charge", "G2", "", 20, 5, false},
    };
    for (const Case& c : cases) {
        resetTable();
        boxes.clear();
        DEVICE.IODFLT(23) = 2001;
        if (c.id == nullptr) {
            FUELC01.FCFUEL()(2) = 0;
        } else {
            block(2, 2, 1, {0, c.minimum, 99999, c.price});
            FUELC02.FuelID(2).assign(c.id);
            FUELC02.FUELNM(2).assign(c.comment);
        }
        fuelCosts();
        const float month = c.minimum + 2 * c.price;  // 2 GJ a month
        EXPECT_NEAR(FUELC01.FCMON(2, 1), month, 1e-3f) << c.name << ": monthly costs stay";
        if (!c.withheld) {
            EXPECT_TRUE(boxTexts().empty()) << c.name;
            EXPECT_NEAR(FUELC01.FCTOT(2), 12 * month, 0.01f) << c.name;
            EXPECT_EQ(FUELC01.FCVALID, 1) << c.name;
            continue;
        }
        ASSERT_EQ(boxTexts().size(), 1u) << c.name;
        EXPECT_NE(boxTexts()[0].find("cost of Natural gas uses a default rate"), std::string::npos)
            << c.name << ": " << boxTexts()[0];
        for (int f = 1; f <= 6; ++f) EXPECT_FLOAT_EQ(FUELC01.FCTOT(f), 0.0f) << c.name << " fuel " << f;
        EXPECT_EQ(FUELC01.FCVALID, 0) << c.name << ": withheld costs are not valid ones";
    }
}

TEST_F(FuelCostsTest, NothingWithoutRates) {
    FUELC01.FRSet = 0;
    FUELC01.FCVALID = 1;
    fuelCosts();
    EXPECT_EQ(FUELC01.FCVALID, 0);
    EXPECT_FLOAT_EQ(FUELC01.FCTOT(6), 0.0f);
}

}  // namespace
}  // namespace ovt
