// The year's results of the balance: ventilation, heating and cooling
// annual elements, the crawl-space and basement above-grade losses with
// their shares carried by the windows in those spaces, the total loss and the
// shares of it the used gains cover, the trace tables, and the annual
// summary that makes the results valid.
#include <algorithm>
#include <string>

#include "core/calc/balance/balance_run.h"
#include "core/calc/heating/hot_water.h"
#include "core/calc/summary/annual_summary.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt::balance {

namespace {

constexpr float kYearHours = 8760.0f;
constexpr int kHeatPumpShortMessage = 1086;
constexpr int kInfiltrationMessage = 1096;

// Item 13 of the monthly fields holds the year. The floors under the divisors give zero, not a
// division by zero, for a year in which no ventilation ran.
void ventilationYear(const BalanceRun& run) {
    const YearSums& y = run.year;
    HRVDAT.HRVKWH(13) = y.ventilatorEnergy;
    HRVDAT.VKWHA = y.ventilatorEnergy;
    HRVDAT.HRVEFM(13) = y.efficiencyWeight / std::max(y.binWeight, 0.001f);
    HRVDAT.ventilationShare() = y.ventilationHours * 100.0f / std::max(y.hours, 1.0f);
    HRVDAT.annualVentilationEnergy(1) = y.supplyDuct * 3.6f;
    HRVDAT.annualVentilationEnergy(2) = y.exhaustDuct * 3.6f;
}

void heatingYear(const BalanceRun& run) {
    const YearSums& y = run.year;
    HEATPM.BKENRG(13) = y.mainHeating;
    HEATPM.HTFANM(13) = y.heatingFans;
    HEATPM.HTAUXM(13) = y.auxiliary;
    // The small addend keeps both ratios below finite when no energy was used.
    const float E = y.auxiliary + y.equipmentFans + y.mainHeating + 0.00001f;
    if (!run.heatPump) {
        // Without a heat pump the efficiency is held to 1 at most: 80 delivered from 100 used
        // gives 0.8. The heat pump's ratio adds its own energy to the divisor and has no such
        // limit, since it can deliver more than it uses.
        RAWDAT.HTGEFF() = std::min(1.0f, y.delivered / E);
    } else {
        HEATPM.HPENRG(13) = y.heatPump;
        HEATPM.heatingRatio(13) = y.delivered / (E + y.heatPump);
    }
}

void coolingYear(const BalanceRun& run) {
    const YearSums& y = run.year;
    COOLCM.CLETOT(13) = y.coolingTotal;
    COOLCM.coolingRatio(13) = y.coolingLoad / std::max(y.coolingEnergy, 1.0e-9f);
    COOLCM.CLFANM(13) = y.coolingFans;
}

// The monthly values are mean rates, so each is multiplied by its month's seconds before adding.
// Months of different length therefore weigh in correctly.
float monthlySum(int k) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += CALDAT.CMPMON(m, k) * CONDAT.SECMON(m);
    return sum;
}

// Sum of area over RSI of the windows of group j located in space `code`
// (2 basement, 3 crawl space).
float windowConductance(int j, int code) {
    // Window groups 1 to 8 are components 18 to 25. A window of 2 m2 at RSI 0.5 adds 4 W/K.
    const int k = 17 + j;
    float sum = 0.0f;
    for (int e = 1; e <= std::clamp<int>(RAWDAT.NCOMP(k), 0, 64); ++e) {
        // Entries without a positive RSI are passed over, as the area is divided by it.
        if (SUMMR1.WGROUP(j, e) != code || CALDAT.ELANET(k, e) <= 0.0f) continue;
        sum += CALDAT.ARENT(k, e) / CALDAT.ELANET(k, e);
    }
    return sum;
}

// Returns the basement above-grade loss assigned to GenDat(20) and to the
// basement windows, MJ.
float basementAboveGrade(const BalanceRun& run) {
    float assigned = 0.0f;
    if (run.Kag > 0.00001f) {
        // The array counts from zero, so index 17 is the item the label calls 18.
        trace("(a,4f9.4)", {" AnnCal Kag, RealXFR(18)", run.Kag, run.realXfr[17]});
        for (int m = 1; m <= 12; ++m) {
            // The month's loss for each W/K of above-grade conductance. With a loss rate of 50 and
            // a Kag of 100, r is 0.5 times the month's seconds, and a window group of 4 W/K takes
            // 2 times those seconds. Months with a negative loss assign nothing.
            const float r = std::max(0.0f, CALDAT.CMPMON(m, 10) / run.Kag * CONDAT.SECMON(m));
            SUMMR1.QWINORI(2, 9) += r * RAWDAT.GenDat(20);
            assigned += r * RAWDAT.GenDat(20);
            for (int j = 1; j <= 8; ++j) {
                const float share = r * windowConductance(j, 2);
                SUMMR1.QWINORI(2, j) += share;
                assigned += share;
            }
        }
        // What went to the windows and to GenDat(20) is taken out of component 10 so that it is
        // not counted twice. The caller passes the same amount to totalLoss, which adds it back.
        CALDAT.CMPANN(10) = monthlySum(10) - assigned;
    }
    CALDAT.CMPANN(11) = monthlySum(11);
    CALDAT.CMPANN(12) = monthlySum(12);
    trace("(a,5f9.1)", {" AnnCal QCOMP 10..12", CALDAT.CMPANN(10), CALDAT.CMPANN(11), CALDAT.CMPANN(12), assigned,
                        monthlySum(10)});
    return assigned;
}

void crawlSpaceWindows() {
    // Needs the crawl-space loss of the year in GenDat(42), so it must follow the step that stores
    // it. The second test guards the division below.
    if (RAWDAT.GenDat(42) <= 0.00001f || RAWDAT.GenDat(19) <= 0.0f) return;
    const float f = RAWDAT.GenDat(42) / RAWDAT.GenDat(19);
    // Shares the loss out in proportion to conductance. These values are set, not added to, and
    // they are not taken off GenDat(42), so totalLoss can use that figure whole.
    for (int j = 1; j <= 8; ++j) SUMMR1.QWINORI(3, j) = f * windowConductance(j, 3);
}

void totalLoss(float assigned) {
    float total = RAWDAT.GenDat(42) + CALDAT.annualLossSum() + assigned;
    // The two loops pass over components 12 to 17 and 26, so a value stored there does not enter
    // the total through them.
    for (int k = 1; k <= 11; ++k) total += CALDAT.CMPANN(k);
    for (int k = 18; k <= 25; ++k) total += CALDAT.CMPANN(k);
    CALDAT.ANNBAL(4) = total;
    // With almost no loss the shares would have no meaning. They keep their earlier values, and
    // the heat pump table is skipped too.
    if (total <= 0.1f) return;
    // A used gain of 30 against a total loss of 120 gives 0.25. Gains above the loss are held to
    // 1.
    CALDAT.ASF = std::min(1.0f, CALDAT.ANNBAL(3) / total);
    CALDAT.ANNBAL(5) = std::min(1.0f, CALDAT.ANNBAL(2) / total);
    if (!diagnosticsOn()) return;
    bool first = true;
    for (int m = 1; m <= 12; ++m) {
        if (HEATPM.HPSTAT(m) != 3) continue;
        // The heading is written just before the first month that qualifies, so a year without one
        // prints nothing.
        if (first) ROUTSTR(composeLine(messageText(kHeatPumpShortMessage), {"\r"}));
        first = false;
        ROUTSTR(composeLine("(I6,F12.1)", {m, HEATPM.TCAPM(m)}));
    }
}

// Builds one line from the label and twelve columns, calling value with the month from 1 to 12.
void monthlyRow(std::string_view format, std::string_view label, auto value) {
    std::string line = composeLine("(A)", {label});
    for (int m = 1; m <= 12; ++m) line += composeLine(format, {value(m)});
    ROUTSTR(line);
}

void traceTables(const BalanceRun& run) {
    if (!diagnosticsOn()) return;
    // The inner function copies the row number, so it stays valid after the outer call has
    // returned.
    const auto row = [](int r) { return [r](int m) { return SUMMR1.MONTAB(r, m).get(); }; };
    monthlyRow("(F10.3)", " GLR     MF  ", row(3));
    monthlyRow("(F10.3)", " MGR     MF  ", row(4));
    monthlyRow("(F10.4)", " SolUtil f   ", row(2));
    monthlyRow("(F10.2)", " TotSG MJ/day", [](int m) { return CALDAT.TotSG(m).get(); });
    if (run.basement) {
        monthlyRow("(F10.3)", " GLR     Bsm ", row(6));
        monthlyRow("(F10.3)", " MGR     Bsm ", row(7));
        monthlyRow("(F10.4)", " SolUtil Bsm ", row(5));
    }
    monthlyRow("(F10.4)", " IntGainUtilf", row(8));
    monthlyRow("(F10.1)", " IntGan watts", [](int m) { return RAWDAT.DHWMON(8, m).get(); });
    monthlyRow("(F10.1)", " HGRINT1watts", [](int m) { return CALDAT.HGRINT(1, m).get(); });
    monthlyRow("(F10.1)", " HGRINT2watts", [](int m) { return CALDAT.HGRINT(2, m).get(); });
    monthlyRow("(F10.1)", " DHWmDat(4...", [](int m) { return RAWDAT.DHWMON(4, m).get(); });
    monthlyRow("(F10.1)", " DHWmDat(6...", [](int m) { return RAWDAT.DHWMON(6, m).get(); });
    ROUTSTR(composeLine(messageText(kInfiltrationMessage), {CALDAT.MONACH(13)}));
    monthlyRow("(F6.3)", "  ", [](int m) { return CALDAT.MONACH(m).get(); });
    const RawdatRecord& r = RAWDAT;
    ROUTSTR(composeLine("(a,10i5)", {" nDHWtyp", r.nDHWtyp(1), r.nDHWtyp(2), r.nDHWtyp(3), r.nDHWtyp(4), r.nDHWtyp(5),
                                     r.nDHWtyp(6), r.nDHWtyp(7), r.nDHWtyp(8), r.GenDes(56), r.GenDes(57)}));
    ROUTSTR(composeLine("(a,10f9.1,2f8.4,2f9.1)",
                        {" DHWdat ", r.DHWdat(1), r.DHWdat(2), r.DHWdat(3), r.DHWdat(4), r.DHWdat(5), r.DHWdat(6),
                         r.DHWdat(7), r.DHWdat(8), r.DHWdat(9), r.DHWdat(10), r.DHWdat(11), r.DHWdat(12), r.GenDat(8),
                         r.GenDat(9)}));
}

}  // namespace

// Closes the year from the sums the run gathered. The order matters: the crawl-space and basement
// losses must be in place before the total is formed, and the summary comes last because it works
// on the finished year.
void annualResults(BalanceRun& run) {
    trace("(a,12i4)", {" Iterations", run.passes[0], run.passes[1], run.passes[2], run.passes[3], run.passes[4],
                       run.passes[5], run.passes[6], run.passes[7], run.passes[8], run.passes[9], run.passes[10],
                       run.passes[11]});
    trace("(a,f10.2)", {" A/C Crankcase energy = ", run.year.crankcase});
    hotWaterSystems(run.hotWater, 13);
    ventilationYear(run);
    heatingYear(run);
    coolingYear(run);

    if (run.crawlSpace) {
        for (int k = 5; k <= 7; ++k) CALDAT.CMPANN(k) = monthlySum(k);
        float crawl = 0.0f;
        for (int m = 1; m <= 12; ++m) crawl += ROOMDAT.CRAWLQM(m) * CONDAT.SECMON(m);
        // Stored here for crawlSpaceWindows and totalLoss, which both read it further down.
        RAWDAT.GenDat(42) = crawl;
    }
    const float assigned = basementAboveGrade(run);
    CALDAT.CMPANN(26) = RAWDAT.GenDat(22);
    crawlSpaceWindows();
    totalLoss(assigned);

    // The sums are weighted by hours, so dividing by the year's 8760 gives the annual mean: 4380
    // becomes 0.5.
    CALDAT.MONACH(13) = run.year.achHours / kYearHours;
    CALDAT.MONAC2(13) = run.year.ach2Hours / kYearHours;
    // These two are divided in place. They must hold the year's sums on entry, and a second call
    // without refilling them would divide them again.
    RAWDAT.GenDat(21) /= kYearHours;
    RAWDAT.GenDat(39) /= kYearHours;
    traceTables(run);

    // Also scaled in place, once for each filling of the field.
    HRVDAT.VFANHA *= 0.001f;
    int32_t status = 0;
    FULSUM(status);
    // The results are marked valid only when the summary reports no error. Otherwise both flags
    // keep the values they had.
    if (status == 0) {
        RAWDAT.resultsFlag() = 1;
        RAWDAT.GenDes(61) = 1;
    }
}

}  // namespace ovt::balance
