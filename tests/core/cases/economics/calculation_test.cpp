// The economic analysis's defaults, checks and calculation: the mortgage
// payment, the yearly series, later items, the comparison worked by hand,
// and the guards that stop a calculation without a comparison that looks
// current.
#include <gtest/gtest.h>

#include <cmath>

#include "core/records/device.h"
#include "core/records/economics.h"
#include "economics_fixture.h"

namespace ovt::testing {
namespace {

using EconomicsCalculationTest = EconomicsTest;

constexpr float kRelative = 1e-4f;

void expectNear(float actual, double expected) {
    // The fixed 1e-4 keeps some tolerance when the expected value is 0. For 873.8219 the allowed
    // difference is about 0.0875.
    EXPECT_NEAR(actual, expected, std::fabs(expected) * kRelative + 1e-4) << "expected " << expected;
}

TEST_F(EconomicsCalculationTest, ResetGivesTheDefaultRatesAndPeriodsAndClearsTheHouseState) {
    ECODAT.EcoOn(1) = 1;
    ECODAT.EcoDone(1) = 1;
    ECODAT.EcoOpt(3) = 5.0f;
    ECODATC.EcoNam(2).assign("Upgrade");
    DEVICE.HSEOPN = DEVICE.CALDON = 1;
    DEVICE.NOHSE = 1;
    EXPECT_EQ(run(ECO_RESET), -7) << "op 6 leaves the status";
    const EcodatRecord& e = ECODAT;
    // In order: energy escalation, inflation, mortgage rate, savings rate, and yearly maintenance
    // as a share of the capital, all in percent.
    const float defaults[5] = {10.0f, 4.0f, 8.75f, 6.25f, 1.1f};
    for (int k = 1; k <= 5; ++k) EXPECT_FLOAT_EQ(e.EcoPct(k), defaults[k - 1]) << k;
    EXPECT_EQ(e.EcoYrs(1), 20);
    EXPECT_EQ(e.EcoYrs(2), 5);
    EXPECT_EQ(e.EcoOn(1), 0);
    EXPECT_EQ(e.EcoDone(1), 0);
    EXPECT_EQ(e.EcoOpt(3), 0.0f);
    EXPECT_EQ(e.NUMBRH, 0);
    EXPECT_EQ(ECODATC.EcoNam(2).view(), std::string(30, ' '));
    EXPECT_EQ(DEVICE.HSEOPN + DEVICE.CALDON + DEVICE.NOHSE, 0);
    EXPECT_EQ(DEVICE.RPTTYP, 1) << "the report kind after the handler";
}

TEST_F(EconomicsCalculationTest, CasesAreCountedFromTheFirstDefinedOne) {
    struct Row {
        int32_t on1, on2, cases;
    };
    // The last row defines case 2 without case 1 and still counts 0, because counting stops at the
    // first undefined case.
    for (const Row& row : {Row{0, 0, 0}, Row{1, 0, 1}, Row{1, 1, 2}, Row{0, 1, 0}}) {
        ECODAT.EcoOn(1) = row.on1;
        ECODAT.EcoOn(2) = row.on2;
        run(0);
        EXPECT_EQ(ECODAT.NUMBRH, row.cases) << row.on1 << row.on2;
    }
}

TEST_F(EconomicsCalculationTest, MortgagePaymentCompoundsHalfYearlyOrSpreadsEvenlyAtZero) {
    // The loan is the capital less the down payment: 110000 - 10000 = 100000.
    describeCase(1, 110000.0f, 10000.0f, 2000.0f);
    run(ECO_CALC);
    // (1 + 0.0875/2)^(1/6) - 1 = 0.0071621929; 100000 x m F / (F - 1), F = (1 + m)^240.
    expectNear(ECODAT.EcoLoan(1), 100000.0);
    expectNear(ECODAT.EcoPmt(1), 873.8219);
    expectNear(ECODAT.EcoPay(1, 1), 873.8219);

    // At 0 % the annuity formula would divide 0 by 0, so the loan is spread over the 240 months
    // instead: 416.67 each.
    rates(10.0f, 4.0f, 0.0f);
    run(ECO_CALC);
    expectNear(ECODAT.EcoPmt(1), 100000.0 / 240.0);
}

TEST_F(EconomicsCalculationTest, YearlySeriesGrowByEscalationAndInflation) {
    // The last three amounts are yearly energy, other costs and maintenance. The series hold
    // monthly figures, hence 100, 50 and 20 in year 1.
    describeCase(1, 24000.0f, 0.0f, 1200.0f, 600.0f, 240.0f);
    run(ECO_CALC);
    const EcodatRecord& e = ECODAT;
    expectNear(e.EcoNrg(1, 1), 100.0);
    expectNear(e.EcoOth(1, 1), 50.0);
    expectNear(e.EcoMnt(1, 1), 20.0);
    // Year 1 carries no increase, so year y has grown y - 1 times. Energy follows the escalation,
    // giving 121 in year 3, while other costs and maintenance follow inflation.
    expectNear(e.EcoNrg(1, 3), 100.0 * 1.1 * 1.1);
    expectNear(e.EcoOth(1, 3), 50.0 * 1.04 * 1.04);
    expectNear(e.EcoMnt(1, 20), 20.0 * std::pow(1.04, 19));
    expectNear(e.EcoTot(1, 7), e.EcoPay(1, 7) + e.EcoMnt(1, 7) + e.EcoNrg(1, 7) + e.EcoOth(1, 7));
    EXPECT_EQ(e.EcoTot(1, 21), 0.0f) << "nothing past the period";
}

TEST_F(EconomicsCalculationTest, NegativeMaintenanceBecomesItsShareOfTheCapitalAndStays) {
    // The -1 asks for the default share: 1.1 % of 10000 is 110 a year. The calculation writes this
    // over the input, so a later run finds an ordinary positive amount.
    describeCase(1, 10000.0f, 0.0f, 1000.0f, 0.0f, -1.0f);
    run(ECO_CALC);
    expectNear(ECODAT.EcoAmt(1, 5), 110.0);
    expectNear(ECODAT.EcoMnt(1, 1), 110.0 / 12.0);
}

// Two cases with the mortgage at 0 %, escalation 10 % and no inflation:
// case 1 pays 125 a month and 200 of energy, case 2 16.67 and 300. Case 2
// is dearer to run from year 2 (346.67 against 345). Sum of 1.1^(y-1) over
// 20 years: 57.275; SmpPay 26000/1200; A = 1/(1 + 0.1 SmpPay), G = 1/1.1;
// R = 100 x 57.275 / (2500 - 333.33); PvSav = 12 (333.33 - 2500 + 5727.5).
TEST_F(EconomicsCalculationTest, ComparisonOfTwoCasesWorkedByHand) {
    rates(10.0f, 0.0f, 0.0f);
    describeCase(1, 30000.0f, 0.0f, 2400.0f);
    describeCase(2, 4000.0f, 0.0f, 3600.0f);
    run(ECO_CALC);
    const EcodatRecord& e = ECODAT;
    // In year 1 case 1 costs 325 a month against 316.67, and in year 2 the order of the totals
    // turns round. The year of that change is the result.
    EXPECT_EQ(e.BrkYr, 2);
    expectNear(e.SmpPay, 26000.0 / 1200.0);
    // The simple payback is 21.67 years. A is 1 / 3.1667 = 0.3158, and the ratio of the logarithms
    // gives about 12.09 years.
    expectNear(e.DscPay, std::log(1.0 / (1.0 + 0.1 * 26000.0 / 1200.0)) / std::log(1.0 / 1.1));
    const double sum = (std::pow(1.1, 20) - 1.0) / 0.1;
    // The energy saved, 5727.5, is 2.643 times the extra payments of 2166.67. Taking off 1 and
    // spreading the rest over 20 years gives about 8.22 % a year.
    expectNear(e.RetPct, (100.0 * sum / (2500.0 - 4000.0 / 12.0) - 1.0) * 100.0 / 20.0);
    expectNear(e.PvSav, 12.0 * (4000.0 / 12.0 - 2500.0 + 100.0 * sum));
    EXPECT_EQ(e.EcoDone(1), 1);
    EXPECT_EQ(e.EcoDone(2), 0) << "no optional figure asked for";
}

TEST_F(EconomicsCalculationTest, TotalsThatNeverMeetGiveTheYearAfterThePeriod) {
    describeCase(1, 30000.0f, 0.0f, 3000.0f);
    // Case 2 is cheaper in both payment and energy, and energy grows at the same rate in both, so
    // the totals cannot cross. The answer is the period of 20 years plus 1.
    describeCase(2, 4000.0f, 0.0f, 2400.0f);
    run(ECO_CALC);
    EXPECT_EQ(ECODAT.BrkYr, 21);
}

TEST_F(EconomicsCalculationTest, LaterItemsTakeEffectTheYearAfterTheyStartAndInTheLastYearAlone) {
    describeCase(1, 20000.0f, 0.0f, 2400.0f);
    EcodatRecord& e = ECODAT;
    // For a later item the third index selects the cost (1) or the yearly energy saving (2), and
    // ItmYr holds the year it starts.
    e.ItmAmt(1, 1, 1) = 1200.0f;  // from year 1
    e.ItmAmt(1, 1, 2) = 120.0f;
    e.ItmYr(1, 1) = 1;
    e.ItmAmt(1, 2, 1) = 500.0f;  // in year N only
    e.ItmAmt(1, 2, 2) = 60.0f;
    e.ItmYr(1, 2) = 20;
    run(ECO_CALC);
    EXPECT_EQ(e.ItmOn(1, 1), 1);
    EXPECT_EQ(e.ItmOn(1, 2), 1);
    const double mrf = std::pow(1.0 + 0.0875 / 2.0, 1.0 / 6.0) - 1.0;
    // An item from year 1 is financed over the months left after that year: 240 - 12 = 228.
    const double f = std::pow(1.0 + mrf, 228.0);
    const double fromYear1 = 1200.0 * mrf * f / (f - 1.0);
    const float payment = e.EcoPmt(1);
    expectNear(e.EcoPay(1, 1), payment);
    expectNear(e.EcoPay(1, 2), payment + fromYear1);
    expectNear(e.EcoPay(1, 19), payment + fromYear1);
    // Financed over no month: the interest of one month.
    expectNear(e.EcoPay(1, 20), payment + fromYear1 + (1.0 + 0.04 * 19.0) * 500.0 * mrf);
    expectNear(e.EcoNrg(1, 1), 200.0);
    // The item saves 120 / 12 = 10 a month, raised by one year's escalation: 220 - 11 = 209.
    expectNear(e.EcoNrg(1, 2), 200.0 * 1.1 - 1.1 * 10.0);
    // The saving of the last-year item is also raised by simple growth, 1 + 0.1 * 19 = 2.9, giving
    // 14.5 a month. It is taken off in year 20 itself, as there is no year after it.
    const double saving20 = (1.0 + 0.1 * 19.0) * 60.0 / 12.0;
    // The series builds on the year before, so the first item's 11 comes off again here, next to
    // 1.1 * 14.5 = 15.95 for the second.
    expectNear(e.EcoNrg(1, 20), e.EcoNrg(1, 19) * 1.1 - 1.1 * 10.0 - 1.1 * saving20);
}

TEST_F(EconomicsCalculationTest, AtZeroInterestEveryAnnuitySpreadsEvenly) {
    rates(10.0f, 0.0f, 0.0f);
    describeCase(1, 20000.0f, 0.0f, 2400.0f);
    describeCase(2, 10000.0f, 0.0f, 3000.0f);
    EcodatRecord& e = ECODAT;
    e.ItmAmt(1, 1, 1) = 1200.0f;
    e.ItmYr(1, 1) = 11;   // financed over the 108 months left
    e.ItmAmt(2, 1, 1) = 300.0f;
    e.ItmYr(2, 1) = 20;   // no month left: the cost in one month
    e.EcoFlg(3) = 1;
    e.EcoOpt(3) = 1200.0f;
    e.EcoOpt(4) = 1.0f;
    run(ECO_CALC);
    // (20 - 11) * 12 = 108 months are left, so the item adds 11.11 to the 83.33 of the mortgage.
    expectNear(e.EcoPay(1, 11), 20000.0 / 240.0 + 1200.0 / 108.0);
    // With no month left to spread it over, the 300 is charged whole on top of 41.67.
    expectNear(e.EcoPay(2, 20), 10000.0 / 240.0 + 300.0);
    EXPECT_EQ(e.EcoDone(3), 1);
    // Without interest, 240 monthly payments of 100 carry a loan of 24000. An EcoOpt(4) of 1 means
    // year 1, so the 1200 is not escalated.
    expectNear(e.OptRes(2), 240.0 * 1200.0 / 12.0);
}

TEST_F(EconomicsCalculationTest, OptionalFiguresAtTheDefaultRates) {
    describeCase(1, 30000.0f, 0.0f, 2400.0f);
    describeCase(2, 4000.0f, 0.0f, 3600.0f);
    EcodatRecord& e = ECODAT;
    e.EcoFlg(2) = e.EcoFlg(3) = 1;
    e.EcoOpt(1) = 1000.0f;
    e.EcoOpt(2) = 10.7f;  // whole years: 10
    e.EcoOpt(3) = 600.0f;
    e.EcoOpt(4) = 3.0f;
    run(ECO_CALC);
    const double mrf = std::pow(1.0 + 0.0875 / 2.0, 1.0 / 6.0) - 1.0;
    double v = 0.0;
    // The amount of year y, escalated y - 1 times, earns the monthly savings rate for the months
    // left of the 120; that of year 10 earns nothing more.
    for (int y = 1; y <= 10; ++y) v += 1000.0 * std::pow(1.1, y - 1) * std::pow(1.0 + 0.0625 / 12.0, 120 - 12 * y);
    // Brought back with the mortgage rate divided by 12, unlike mrf, which comes from half-yearly
    // compounding.
    const double w = v / std::pow(1.0 + 0.0875 / 12.0, 120);
    const double c2 = mrf * std::pow(1.0 + mrf, 120) / (std::pow(1.0 + mrf, 120) - 1.0);
    // c2 is the monthly payment per unit borrowed over 120 months, so the result is the loan whose
    // payments add up to w.
    expectNear(e.OptRes(1), w / (c2 * 120.0));
    // 1.21 is two years of escalation, because EcoOpt(4) names year 3. That makes 600 / 12 = 50 a
    // month into 60.5, which over 240 months carries a loan of about 6924.
    expectNear(e.OptRes(2), (1.0 - std::pow(1.0 + mrf, -240.0)) * 1.21 * 600.0 / (12.0 * mrf));
    EXPECT_EQ(e.EcoDone(2), 1);
    EXPECT_EQ(e.EcoDone(3), 1);
}

TEST_F(EconomicsCalculationTest, ChecksRefuseWithTheirAlertAndTheFailingCase) {
    struct Row {
        const char* what;
        void (*set)(EcodatRecord&);
        int32_t check;
        const char* alertText;
        const char* extra;
    };
    // A period or item alert lists the case, the period and the item, with 0 for the case and item
    // when the period itself is at fault. Rates are shown nine characters wide with two decimals:
    // 1000.00 fits, while 1000000.00 needs ten and turns into asterisks. The wrong values sit on
    // or just past a limit in several rows, such as 51 years, -100 % and 100.01 %.
    const Row rows[] = {
        {"down payment of case 2 not below its capital", [](EcodatRecord& e) { e.EcoAmt(2, 2) = e.EcoAmt(2, 1); },
         kCapitalAboveDownPayment, "capital cost", "item:  2"},
        {"item starting after the period", [](EcodatRecord& e) { e.ItmYr(2, 1) = 21; }, kPeriodAndItemYears,
         "cannot be calculated", "item:  2  20  1"},
        {"a period of no year", [](EcodatRecord& e) { e.EcoYrs(1) = 0; }, kPeriodAndItemYears,
         "cannot be calculated", "item:  0   0  0"},
        {"a period past the yearly series", [](EcodatRecord& e) { e.EcoYrs(1) = 51; }, kPeriodAndItemYears,
         "cannot be calculated", "item:  0  51  0"},
        {"an escalation of -100 %", [](EcodatRecord& e) { e.EcoPct(1) = -100.0f; }, kPeriodAndItemYears,
         "above -100 %", "savings  -100.00     4.00     8.75     6.25"},
        {"an inflation below -100 %", [](EcodatRecord& e) { e.EcoPct(2) = -150.0f; }, kPeriodAndItemYears,
         "above -100 %", "savings    10.00  -150.00     8.75     6.25"},
        {"a mortgage rate of -250 %", [](EcodatRecord& e) { e.EcoPct(3) = -250.0f; }, kPeriodAndItemYears,
         "above -100 %", "savings    10.00     4.00  -250.00     6.25"},
        {"a savings rate of -100 %", [](EcodatRecord& e) { e.EcoPct(4) = -100.0f; }, kPeriodAndItemYears,
         "above -100 %", "savings    10.00     4.00     8.75  -100.00"},
        {"an escalation of 1000 %", [](EcodatRecord& e) { e.EcoPct(1) = 1000.0f; }, kPeriodAndItemYears,
         "at most 100 %", "savings  1000.00     4.00     8.75     6.25; maintenance     1.10"},
        {"a mortgage rate of 1e6 %", [](EcodatRecord& e) { e.EcoPct(3) = 1.0e6f; }, kPeriodAndItemYears,
         "at most 100 %", "savings    10.00     4.00*********     6.25"},
        {"a savings rate just above 100 %", [](EcodatRecord& e) { e.EcoPct(4) = 100.01f; }, kPeriodAndItemYears,
         "at most 100 %", "8.75   100.01"},
        {"a maintenance rate of 1e30 %", [](EcodatRecord& e) { e.EcoPct(5) = 1.0e30f; }, kPeriodAndItemYears,
         "maintenance 0 to 100 %", "; maintenance*********"},
        {"a maintenance rate below 0", [](EcodatRecord& e) { e.EcoPct(5) = -0.5f; }, kPeriodAndItemYears,
         "maintenance 0 to 100 %", "; maintenance    -0.50"},
    };
    for (const Row& row : rows) {
        // The bad value of one row would otherwise still be there for the next, since describing
        // the cases again does not set the rates or the period.
        run(ECO_RESET);
        describeCase(1, 20000.0f, 1000.0f, 2400.0f);
        describeCase(2, 10000.0f, 1000.0f, 3000.0f);
        // Counts the cases first, because ECOCHK is called directly below and not by way of a
        // calculation.
        run(0);
        row.set(ECODAT);
        boxes.clear();
        // Neither start value is the expected one, so ok = 0 and answer = 1 must both be written
        // by the check.
        int32_t ok = -1, answer = 0, check = row.check;
        ::ECOCHK(&check, &ok, &answer);
        EXPECT_EQ(ok, 0) << row.what;
        EXPECT_EQ(answer, 1) << row.what;
        ASSERT_EQ(boxes.shown().size(), 1u) << row.what;
        EXPECT_NE(boxes.shown()[0].text.find(row.alertText), std::string::npos) << boxes.shown()[0].text;
        EXPECT_NE(boxes.shown()[0].text.find(row.extra), std::string::npos) << boxes.shown()[0].text;
        boxes.clear();
        run(ECO_CALC);
        EXPECT_EQ(ECODAT.EcoPmt(1), 0.0f) << row.what << ": nothing calculated";
    }
}

TEST_F(EconomicsCalculationTest, ChecksPassOnGoodInputs) {
    describeCase(1, 20000.0f, 1000.0f, 2400.0f);
    // An item may start in the last year of the period; 21 is refused in the test above.
    ECODAT.ItmYr(1, 2) = 20;
    run(0);
    ECODAT.EcoPct(2) = -99.9f;  // a fall of prices short of -100 % can be calculated
    ECODAT.EcoPct(1) = ECODAT.EcoPct(3) = 100.0f;  // the highest rates
    ECODAT.EcoPct(5) = 0.0f;                        // no maintenance
    for (int32_t check : {1, 2}) {
        // A check that passes shows no box, so the answer has to keep its -5.
        int32_t ok = -1, answer = -5;
        ::ECOCHK(&check, &ok, &answer);
        EXPECT_EQ(ok, 1);
        EXPECT_EQ(answer, -5);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EconomicsCalculationTest, NoCaseShowsTheFixedMessage) {
    run(ECO_CALC);
    EXPECT_TRUE(shownBox("NUMBRH (number of houses) is less than 1"));
}

TEST_F(EconomicsCalculationTest, GuardsStopTheComparisonAndLeaveNoneThatLooksCurrent) {
    struct Row {
        const char* what;
        float energy2;
        float escalation, mortgage;
        const char* said;
    };
    // Equal energy costs: no simple payback. The mortgage rate well above
    // the escalation: A = 1 / (1 - (0.2 - 0.1) 21.67) below 0.
    for (const Row& row : {Row{"equal energy costs", 2400.0f, 10.0f, 8.75f, "must differ in energy"},
                           Row{"no discounted payback", 3600.0f, 10.0f, 20.0f,
                               "the investment's discounted payback is never reached"}}) {
        run(ECO_RESET);
        describeCase(1, 30000.0f, 0.0f, 2400.0f);
        describeCase(2, 4000.0f, 0.0f, 3600.0f);
        run(ECO_CALC);
        // The first comparison must have succeeded, or the 0 expected for EcoDone(1) further down
        // would prove nothing.
        ASSERT_EQ(ECODAT.EcoDone(1), 1) << "a first comparison";
        ECODAT.EcoAmt(2, 3) = row.energy2;
        // The second row leaves the energy at 3600 and changes the mortgage rate alone. A becomes
        // 1 / (1 - 2.1667) = -0.857, which has no logarithm.
        rates(row.escalation, 4.0f, row.mortgage);
        boxes.clear();
        run(ECO_CALC);
        EXPECT_EQ(ECODAT.EcoDone(1), 0) << row.what;
        EXPECT_TRUE(shownBox(row.said)) << row.what;
        EXPECT_TRUE(shownBox(" A =")) << row.what << ": message 1204 with the alert";
    }
}

TEST_F(EconomicsCalculationTest, MortgageRateEqualToEscalationTakesTheDiscountedPaybackLimit) {
    rates(8.75f, 4.0f, 8.75f);
    describeCase(1, 30000.0f, 0.0f, 2400.0f);
    describeCase(2, 4000.0f, 0.0f, 3600.0f);
    run(ECO_CALC);
    EXPECT_EQ(ECODAT.EcoDone(1), 1);
    // With equal rates both logarithms are 0, so their quotient is undefined. Its limit is the
    // simple payback times one year's growth: 21.67 * 1.0875 = 23.5625.
    expectNear(ECODAT.DscPay, 26000.0 / 1200.0 * 1.0875);
}

TEST_F(EconomicsCalculationTest, EqualPaymentSumsGiveNoAnnualReturn) {
    // Both loans come to 20000, so the payment sums are equal and their difference, the divisor of
    // the annual return, is 0. The return is set to 0 and the comparison still counts as done.
    describeCase(1, 30000.0f, 10000.0f, 2400.0f);
    describeCase(2, 25000.0f, 5000.0f, 3600.0f);
    run(ECO_CALC);
    EXPECT_EQ(ECODAT.EcoDone(1), 1);
    EXPECT_EQ(ECODAT.RetPct, 0.0f);
    EXPECT_TRUE(std::isfinite(ECODAT.PvSav.get()));
}

TEST_F(EconomicsCalculationTest, OneCaseFillsItsSeriesAlone) {
    describeCase(1, 20000.0f, 0.0f, 2400.0f);
    ECODAT.EcoOn(2) = 0;
    // An amount left in an undefined case must not reach its series, and with one case there is
    // nothing to compare, so EcoDone(1) stays 0.
    ECODAT.EcoAmt(2, 3) = 9999.0f;
    run(ECO_CALC);
    EXPECT_GT(ECODAT.EcoTot(1, 20), 0.0f);
    EXPECT_EQ(ECODAT.EcoNrg(2, 1), 0.0f);
    EXPECT_EQ(ECODAT.EcoDone(1), 0);
}

}  // namespace
}  // namespace ovt::testing
