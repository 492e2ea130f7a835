// ECOCHK and EcoCalc: the input checks and the calculation of the economic
// analysis, in 4-byte reals as the records hold them.
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/cases/economics/analysis.h"
#include "core/records/economics.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kNoPaybackMessage = 1204;
constexpr int32_t kFailedCaseMessage = 1205;
constexpr int32_t kRatesMessage = 10244;
constexpr int32_t kUnusableResultsMessage = 10245;
constexpr int32_t kCaseAmountMessage = 10273;
constexpr int32_t kFigureAmountMessage = 10274;
constexpr int32_t kAmountNames = 10273;
constexpr int32_t kCapitalAlert = 168;
constexpr int32_t kInputsAlert = 169;
constexpr int32_t kNoPaybackAlert = 10381;
constexpr int32_t kAmountAlert = 10275;
// The largest amount of money the analysis takes, either way, $: beyond any
// house, and far enough from the largest real that the sums over fifty
// years of such amounts stay numbers.
constexpr float kMostAmount = 1.0e9f;
constexpr float kLowestRate = -100.0f, kHighestRate = 100.0f;  // percent
constexpr float kSmallestTerm = 1e-6f;
constexpr int32_t kMonthsPerYear = 12;

// One calculation's rates and period, derived from the inputs.
struct EconomicsRun {
    explicit EconomicsRun(const EcodatRecord& e)
        : escal(e.EcoPct(1) / 100.0f),
          inflation(e.EcoPct(2) / 100.0f),
          amort(e.EcoPct(3) / 100.0f),
          savgs(e.EcoPct(4) / 100.0f),
          mrf(std::pow(1.0f + amort / 2.0f, 1.0f / 6.0f) - 1.0f),
          years(e.EcoYrs(1)),
          months(kMonthsPerYear * years) {}

    // The monthly payment of one unit financed over m months at the monthly
    // rate; spread evenly (over at least one month) when the rate is 0.
    float annuity(int32_t m) const {
        if (mrf == 0.0f) return 1.0f / float(std::max(m, 1));
        const float f = std::pow(1.0f + mrf, float(m));
        const float d = std::fabs(f - 1.0f) < kSmallestTerm ? 1.0f : f - 1.0f;
        return mrf * f / d;
    }

    float escal, inflation, amort, savgs, mrf;
    int32_t years, months;
};

bool failed(int32_t alert, std::initializer_list<format::Value> items, int32_t& answer,
            int32_t message = kFailedCaseMessage) {
    REPTCHC.MSGTXT.assign(composeLine(messageText(message), items));
    ALERT(alert, -kAlertOk, answer);
    return false;
}

bool checkCapital(int32_t& answer) {
    const EcodatRecord& e = ECODAT;
    for (int32_t j = 1; j <= std::min<int32_t>(e.NUMBRH, 2); ++j) {
        if (!(e.EcoAmt(j, 1) > e.EcoAmt(j, 2))) return failed(kCapitalAlert, {j}, answer);
    }
    return true;
}

bool possibleAmount(float amount) { return std::fabs(amount) <= kMostAmount; }

// Every amount of a defined case, and the inputs of the optional figures,
// lie within the limit: a larger amount (or no number) gives sums no house
// can have.
bool checkAmounts(int32_t& answer) {
    const EcodatRecord& e = ECODAT;
    for (int32_t j = 1; j <= 2; ++j) {
        if (e.EcoOn(j) == 0) continue;
        for (int32_t k = 1; k <= 5; ++k) {
            if (!possibleAmount(e.EcoAmt(j, k))) {
                return failed(kAmountAlert, {j, listItemText(kAmountNames, k), e.EcoAmt(j, k)}, answer,
                              kCaseAmountMessage);
            }
        }
        for (int32_t item = 1; item <= 2; ++item) {
            for (int32_t v = 1; v <= 2; ++v) {
                if (!possibleAmount(e.ItmAmt(j, item, v))) {
                    return failed(kAmountAlert, {j, listItemText(kAmountNames, 5 + v), e.ItmAmt(j, item, v)}, answer,
                                  kCaseAmountMessage);
                }
            }
        }
    }
    for (const auto& [k, name] : {std::pair{1, 8}, std::pair{3, 9}}) {
        if (!possibleAmount(e.EcoOpt(k))) {
            return failed(kAmountAlert, {listItemText(kAmountNames, name), e.EcoOpt(k)}, answer, kFigureAmountMessage);
        }
    }
    return true;
}

// The rates of escalation, inflation, mortgage and savings lie above
// -100 % (at or below it the growth factors (1 + rate) are 0 or negative
// and the results no numbers) and at most 100 % a year; maintenance takes 0
// to 100 % of the capital cost. Beyond these the figures are none a house
// can have (a maintenance rate of 1e30 % gave an annual return of -7e29 %).
bool possibleRates(const EcodatRecord& e) {
    for (int32_t k = 1; k <= 4; ++k) {
        if (!(e.EcoPct(k) > kLowestRate && e.EcoPct(k) <= kHighestRate)) return false;
    }
    return e.EcoPct(5) >= 0.0f && e.EcoPct(5) <= kHighestRate;
}

// The rates must be possible, the period fit the yearly series, and every
// item start within it.
bool checkRatesAndYears(int32_t& answer) {
    const EcodatRecord& e = ECODAT;
    if (!possibleRates(e)) {
        return failed(kInputsAlert, {e.EcoPct(1), e.EcoPct(2), e.EcoPct(3), e.EcoPct(4), e.EcoPct(5)}, answer,
                      kRatesMessage);
    }
    const int32_t period = e.EcoYrs(1);
    if (period < 1 || period > EcodatRecord::kYears) return failed(kInputsAlert, {0, period, 0}, answer);
    for (int32_t j = 1; j <= 2; ++j) {
        for (int32_t k = 1; k <= 2; ++k) {
            if (e.ItmYr(j, k) > period) return failed(kInputsAlert, {j, period, k}, answer);
        }
    }
    return true;
}

// The sums over the period of one case's monthly costs.
struct CaseSums {
    float pay = 0, maintenance = 0, energy = 0, other = 0, total = 0;
};

// A later item's monthly payment and saving from its start year on.
struct Item {
    bool on = false;
    int32_t start = 0;
    float payment = 0, saving = 0;
};

Item laterItem(const EconomicsRun& run, int32_t j, int32_t k) {
    EcodatRecord& e = ECODAT;
    Item item;
    item.on = e.ItmAmt(j, k, 1) > 0.0f;
    e.ItmOn(j, k) = item.on ? 1 : 0;
    if (!item.on) return item;
    item.start = e.ItmYr(j, k);
    const float elapsed = float(item.start - 1);
    item.payment = (1.0f + run.inflation * elapsed) * e.ItmAmt(j, k, 1) *
                   run.annuity(kMonthsPerYear * (run.years - item.start));
    item.saving = (1.0f + run.escal * elapsed) * e.ItmAmt(j, k, 2) / float(kMonthsPerYear);
    return item;
}

void financeCases(const EconomicsRun& run) {
    EcodatRecord& e = ECODAT;
    for (int32_t j = 1; j <= 2; ++j) {
        e.EcoLoan(j) = e.EcoAmt(j, 1) - e.EcoAmt(j, 2);
        e.EcoPmt(j) = e.EcoLoan(j) * run.annuity(run.months);
        e.EcoPay(j, 1) = e.EcoPmt(j);
    }
}

CaseSums yearlyCosts(const EconomicsRun& run, int32_t j) {
    EcodatRecord& e = ECODAT;
    const Item items[2] = {laterItem(run, j, 1), laterItem(run, j, 2)};
    if (e.EcoAmt(j, 5) < 0.0f) e.EcoAmt(j, 5) = e.EcoAmt(j, 1) * e.EcoPct(5) / 100.0f;
    e.EcoMnt(j, 1) = e.EcoAmt(j, 5) / float(kMonthsPerYear);
    e.EcoNrg(j, 1) = e.EcoAmt(j, 3) / float(kMonthsPerYear);
    e.EcoOth(j, 1) = e.EcoAmt(j, 4) / float(kMonthsPerYear);
    e.EcoTot(j, 1) = e.EcoPay(j, 1) + e.EcoMnt(j, 1) + e.EcoNrg(j, 1) + e.EcoOth(j, 1);
    for (int32_t y = 2; y <= run.years; ++y) {
        float pay = e.EcoPmt(j);
        float energy = e.EcoNrg(j, y - 1) * (1.0f + run.escal);
        for (const Item& item : items) {
            if (!item.on || item.start > y) continue;
            pay += item.payment;
            energy -= (1.0f + run.escal) * item.saving;
        }
        e.EcoPay(j, y) = pay;
        e.EcoNrg(j, y) = energy;
        e.EcoMnt(j, y) = e.EcoMnt(j, y - 1) * (1.0f + run.inflation);
        e.EcoOth(j, y) = e.EcoOth(j, y - 1) * (1.0f + run.inflation);
        e.EcoTot(j, y) = e.EcoPay(j, y) + e.EcoMnt(j, y) + e.EcoNrg(j, y) + e.EcoOth(j, y);
    }
    CaseSums sums;
    for (int32_t y = 1; y <= run.years; ++y) {
        sums.pay += e.EcoPay(j, y);
        sums.maintenance += e.EcoMnt(j, y);
        sums.energy += e.EcoNrg(j, y);
        sums.other += e.EcoOth(j, y);
        sums.total += e.EcoTot(j, y);
    }
    return sums;
}

// The comparison stopped for want of a discounted payback: `alert` says why.
void noDiscountedPayback(int32_t alert, const EconomicsRun& run, float a, float g) {
    const EcodatRecord& e = ECODAT;
    REPTCHC.MSGTXT.assign(composeLine(messageText(kNoPaybackMessage),
                                      {e.EcoPct(1), e.EcoPct(2), e.EcoPct(3), e.EcoPct(4), e.EcoPct(5), e.EcoYrs(1),
                                       e.EcoYrs(2), a, g, e.SmpPay, run.amort, run.escal}));
    int32_t answer = 0;
    ALERT(alert, -kAlertOk, answer);
}

// The comparison of the two cases; false when a guard stops it.
bool compareCases(const EconomicsRun& run, const CaseSums (&sums)[2]) {
    EcodatRecord& e = ECODAT;
    const int32_t h = e.EcoAmt(1, 1) > e.EcoAmt(2, 1) ? 1 : 2;
    const int32_t l = 3 - h;
    e.BrkYr = run.years + 1;
    for (int32_t y = 1; y <= run.years; ++y) {
        if (e.EcoTot(l, y) >= e.EcoTot(h, y)) {
            e.BrkYr = y;
            break;
        }
    }
    const float energySaved = e.EcoAmt(l, 3) - e.EcoAmt(h, 3);
    const float g = (1.0f + run.amort) / (1.0f + run.escal);
    if (energySaved == 0.0f) {
        e.SmpPay = 0.0f;
        noDiscountedPayback(kInputsAlert, run, 0.0f, g);
        return false;
    }
    e.SmpPay = (e.EcoAmt(h, 1) - e.EcoAmt(l, 1)) / energySaved;
    const float a = 1.0f / (1.0f - (run.amort - run.escal) * e.SmpPay);
    if (a < kSmallestTerm || g < kSmallestTerm) {
        noDiscountedPayback(kNoPaybackAlert, run, a, g);
        return false;
    }
    const float logG = std::log(g);
    e.DscPay = logG == 0.0f ? e.SmpPay * (1.0f + run.escal) : std::log(a) / logG;
    const CaseSums& dear = sums[h - 1];
    const CaseSums& cheap = sums[l - 1];
    const float extraPayments = dear.pay - cheap.pay;
    if (extraPayments == 0.0f) {
        e.RetPct = 0.0f;
        ROUTSTR(" EcoCalc - equal payment sums: the annual return is 0");
    } else {
        const float r = ((cheap.other - dear.other) + (cheap.energy - dear.energy) +
                         (cheap.maintenance - dear.maintenance)) / extraPayments;
        e.RetPct = (r - 1.0f) * 100.0f / float(run.years);
    }
    e.PvSav = (cheap.total - dear.total) * float(kMonthsPerYear) / std::pow(1.0f + run.inflation, float(run.years));
    e.EcoDone(1) = 1;
    trace("(' EcoCalc2-ESCAL,AMORT,MRF,SAVGS',1P,4E15.5)", {run.escal, run.amort, run.mrf, run.savgs});
    return true;
}

// Whole years of an optional figure's term, within the yearly series.
int32_t termYears(float years) {
    if (!(years > 0.0f)) return 0;
    return int32_t(std::min(years, float(EcodatRecord::kYears)));
}

// OptRes(1): the monthly payment, over the term, equivalent to an annual
// amount saved at the savings rate and escalated each year.
void firstOptionalFigure(const EconomicsRun& run) {
    EcodatRecord& e = ECODAT;
    const int32_t n = termYears(e.EcoOpt(2));
    const int32_t m2 = kMonthsPerYear * n;
    float v = 0.0f;
    for (int32_t y = 1; y <= n; ++y) {
        v += e.EcoOpt(1) * std::pow(1.0f + run.escal, float(y - 1)) *
             std::pow(1.0f + run.savgs / 12.0f, float(m2 - kMonthsPerYear * y));
    }
    const float w = v / std::pow(1.0f + run.amort / 12.0f, float(m2));
    e.OptRes(1) = w / (run.annuity(m2) * float(std::max(m2, 1)));
    e.EcoDone(2) = 1;
}

// OptRes(2): the present value over the period of an amount a year,
// escalated to its starting year.
void secondOptionalFigure(const EconomicsRun& run) {
    EcodatRecord& e = ECODAT;
    const float escalated = std::pow(1.0f + run.escal, e.EcoOpt(4) - 1.0f) * e.EcoOpt(3);
    const float presentFactor = run.mrf == 0.0f
                                    ? float(run.months)
                                    : (1.0f - std::pow(1.0f + run.mrf, -float(run.months))) / run.mrf;
    e.OptRes(2) = presentFactor * escalated / float(kMonthsPerYear);
    e.EcoDone(3) = 1;
}

// Amounts so large that the yearly series or their sums pass the largest
// real give results that are no numbers. The comparison is then withdrawn
// (alert 169 with message 10245) and the series cleared, so no report or
// saved file shows them.
bool resultsFinite(const EconomicsRun& run, const CaseSums (&sums)[2]) {
    EcodatRecord& e = ECODAT;
    bool finite = std::isfinite(e.SmpPay) && std::isfinite(e.DscPay) && std::isfinite(e.RetPct) &&
                  std::isfinite(e.PvSav);
    for (const CaseSums& s : sums) finite = finite && std::isfinite(s.total) && std::isfinite(s.pay);
    for (int32_t j = 1; j <= 2; ++j) {
        for (int32_t y = 1; y <= run.years; ++y) finite = finite && std::isfinite(e.EcoTot(j, y));
    }
    if (finite) return true;
    for (auto* series : {&e.EcoPay, &e.EcoMnt, &e.EcoNrg, &e.EcoOth, &e.EcoTot}) {
        for (int32_t j = 1; j <= 2; ++j) {
            for (int32_t y = 1; y <= EcodatRecord::kYears; ++y) (*series)(j, y) = 0.0f;
        }
    }
    e.SmpPay = e.DscPay = e.RetPct = e.PvSav = 0.0f;
    e.EcoDone(1) = 0;
    int32_t answer = 0;
    failed(kInputsAlert, {}, answer, kUnusableResultsMessage);
    return false;
}

}  // namespace

bool ECOCHK(int32_t check, int32_t& answer) {
    if (check == kCapitalAboveDownPayment) return checkCapital(answer);
    if (check == kPeriodAndItemYears) return checkAmounts(answer) && checkRatesAndYears(answer);
    return true;
}

void EcoCalc() {
    EcodatRecord& e = ECODAT;
    int32_t answer = 0;
    if (!ECOCHK(kCapitalAboveDownPayment, answer) || !ECOCHK(kPeriodAndItemYears, answer)) return;
    for (int32_t k = 1; k <= 3; ++k) e.EcoDone(k) = 0;
    const EconomicsRun run(e);
    if (diagnosticsOn()) {
        const std::string line = composeLine("(a,2i5,3f9.4)", {" EcoCalc1", run.years, e.NUMBRH, run.escal,
                                                               run.inflation, run.amort});
        ROUTSTR(line);
        COREMB(line);
    }
    if (e.NUMBRH < 1) {
        COREMB("EcoCalc - HEY, the NUMBRH (number of houses) is less than 1, Pre-check should not allow this.");
        return;
    }
    financeCases(run);
    CaseSums sums[2];
    for (int32_t j = 1; j <= std::min<int32_t>(e.NUMBRH, 2); ++j) sums[j - 1] = yearlyCosts(run, j);
    if (e.NUMBRH != 2 || !compareCases(run, sums) || !resultsFinite(run, sums)) return;
    if (e.EcoFlg(2) != 0) firstOptionalFigure(run);
    if (e.EcoFlg(3) != 0) secondOptionalFigure(run);
}

}  // namespace ovt
