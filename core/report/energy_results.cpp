/*
 * Writes the energy results of the house: the equipment first, then the annual figures, fuel use
 * and costs, the energy profile and the monthly tables. RptNrg drives it: it starts the section
 * state, checks the report flags and whether results exist, and calls the writers in report order,
 * some defined here and others in the neighbouring energy_results headers. Values come from shared
 * records, which the calculation must have filled before. The heating table also writes to one of
 * them, HPMV07, so its call matters even when nothing is printed.
 */
#include "core/report/energy_results.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/condat.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/report/energy_results_annual.h"
#include "core/report/energy_results_loads.h"
#include "core/report/energy_results_profile.h"
#include "core/report/energy_results_setup.h"
#include "core/report/energy_results_systems.h"
#include "core/report/energy_results_tables.h"
#include "core/report/fuel_rate_listing.h"
#include "core/report/rating_summary.h"
#include "core/report/report_lines.h"
#include "core/report/report_units.h"
#include "core/services/alerts/compose.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/text_helpers.h"
#include "core/services/weather_functions/weather_functions.h"

namespace ovt {
namespace {

enum Text : int32_t {
    kFuelUseHeading = 1309,
    kFuelUse = 1310,
    kFuelUseWood = 1307,
    kCostFile = 1140,
    kCostIds = 1146,
    kCostTotals = 1147,
    kNoBlock = 2057,
    kMonthlyCostHeading = 1141,
    kMonthlyCostColumns = 1156,
    kMonthlyCosts = 1142,
    kMonthlyCostTotals = 1143,
    kVaryingRatesHeading = 1157,
    kVaryingRatesColumns = 1158,
    kHeatingTableHeading = 1312,
    kHeatingRow = 1177,
    kHeatingRowImperial = 1178,
};
enum Flag : int32_t {
    kCoolingFlag = 12,
    kHotWaterFlag = 13,
    kAnnualSummary = 14,
    kProfile = 15,
    kHeatingTable = 16,
    kCoolingTable = 17,
    kDeviceTable = 18,
    kFuelCosts = 19,
};

constexpr int32_t kFuels = 5;
constexpr int32_t kCostColumns = 6;
constexpr std::size_t kLongFileName = 71;
constexpr float kLeastFuelUse = 0.00001f;
constexpr std::array<int32_t, kFuels> kFuelOrder{2, 3, 4, 5, 1};  // electricity last
constexpr int32_t kWood = 5;
constexpr int32_t kElectricity = 1;
constexpr int32_t kEnergyLabel = 7;
constexpr int32_t kPowerFactor = 14;  // W to Btu/h
constexpr float kMegajoulesPerKilowattHour = 3.6f;
// HPMON series of the heating table: the load, then the four energies summed.
constexpr std::array<int, 5> kHeatingColumns{6, 3, 5, 4, 2};
const std::string kUndefined = "UnDefind";

bool flag(int32_t k) { return DEVICE.RptFlag(k) == 1; }
bool calculated() { return RAWDAT.resultsFlag() >= 1; }
bool costsDone() { return FUELC01.FCDone() != 0; }
bool metric() { return ECODEA.UNTSYS == 1; }

std::string_view fuelName(int32_t f) { return REPTCHC.FUELNM(std::size_t(f)).view(); }
std::string_view monthName(int32_t m) { return REPTCHC.MonAbb()(std::size_t(m)).view(); }

// Line items over texts that live as long as the line.
std::vector<format::Value> itemsOf(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// The house's fuel-cost file name; a long one loses its folder.
std::string costFileName() {
    Chars<256>& path = FUELC02.FCFiln;
    // A path of 70 characters is printed whole; from 71 on, only the file name is.
    if (trimmed(path.view()).size() < kLongFileName) return std::string(trimmed(path.view()));
    Chars<256> folder = blanks<256>();
    Chars<256> name = blanks<256>();
    SPLPTH(path, folder, name);
    return std::string(trimmed(name.view()));
}

// The id of the block fuel f uses in month m, or "UnDefind" after line 2057
// when the loaded table has none.
std::string blockId(int32_t f, int32_t m, bool rightAligned) {
    // The notice is written at once, while the caller is still collecting its row, so it comes out
    // above that row. The caller gets a text in either case, which keeps its columns filled.
    const int32_t g = blockInUse(f, m);
    if (g == 0) {
        report::writeNumbered(kNoBlock, {fuelName(f)});
        return kUndefined;
    }
    const std::string id(FUELC02.FCID()(std::size_t(g)).view());
    // Moves the padding to the front and keeps the width: "R1" in an eight-character field becomes
    // six blanks and "R1".
    if (!rightAligned) return id;
    const std::string_view t = trimmed(id);
    return std::string(id.size() - t.size(), ' ') + std::string(t);
}

std::vector<format::Value> costTotals() {
    std::vector<format::Value> totals;
    for (int32_t f = 1; f <= kCostColumns; ++f) totals.emplace_back(FUELC01.FCTOT(f));
    return totals;
}

void writeFuelUse(std::string_view secMark) {
    report::writeNumbered(kFuelUseHeading, {secMark});
    const int32_t u = metric() ? 1 : 2;
    for (int32_t f : kFuelOrder) {
        // The fifth value decides whether a fuel is listed; one with practically no use gets no
        // line.
        if (SUMMR1.fuelUse(f, 5) <= kLeastFuelUse) continue;
        // The fuels' labels start at 13: electricity, fuel 1, has label 13 and wood, fuel 5, label
        // 17. The text is kept in a variable because trimmed gives a view into it.
        const std::string label = report::reportUnitLabel(u, 12 + f);
        std::vector<format::Value> items{fuelName(f), trimmed(label)};
        for (int32_t j = 1; j <= 5; ++j) items.emplace_back(SUMMR1.fuelUse(f, j));
        report::writeNumbered(f == kWood ? kFuelUseWood : kFuelUse, items);
    }
}

void writeCostSummary(std::string_view secMark) {
    const Fuelc01Record& c = FUELC01;
    // All four conditions must hold, or the section drops out together with its empty line.
    if (!(costsDone() && c.FCFLdd && c.FRSet && c.FCCalc)) return;
    report::writeFormat("(1X)", {});
    const std::string file = costFileName();
    report::writeNumbered(kCostFile, {secMark, file});
    std::vector<std::string> ids;
    // January's block stands for each fuel here. The ids are collected before their line is
    // written, so notices about missing blocks come first.
    for (int32_t f = 1; f <= kFuels; ++f) ids.push_back(blockId(f, 1, true));
    report::writeNumbered(kCostIds, itemsOf(ids));
    report::writeNumbered(kCostTotals, costTotals());
}

void writeMonthlyCosts(std::string_view secMark) {
    report::writeFormat("(1X)", {});
    report::writeNumbered(kMonthlyCostHeading, {secMark});
    report::writeNumbered(kMonthlyCostColumns, {});
    std::vector<format::Value> rows;
    for (int32_t m = 1; m <= 12; ++m) {
        rows.emplace_back(monthName(m));
        for (int32_t f = 1; f <= kCostColumns; ++f) rows.emplace_back(FUELC01.FCMON(f, m));
    }
    report::writeNumbered(kMonthlyCosts, rows);
    report::writeNumbered(kMonthlyCostTotals, costTotals());

    // The second table appears only if some fuel leaves its January block later in the year. A
    // fuel without a January block is reported and not compared, so it cannot bring the table
    // about by itself.
    bool vary = false;
    for (int32_t f = 1; f <= kFuels; ++f) {
        if (blockInUse(f, 1) == 0) {
            report::writeNumbered(kNoBlock, {fuelName(f)});
            continue;
        }
        for (int32_t m = 2; m <= 12; ++m) vary = vary || blockInUse(f, m) != blockInUse(f, 1);
    }
    if (!vary) return;
    const std::string file = costFileName();
    report::writeNumbered(kVaryingRatesHeading, {secMark, file});
    report::writeNumbered(kVaryingRatesColumns, {});
    for (int32_t m = 1; m <= 12; ++m) {
        std::vector<std::string> texts{std::string(monthName(m))};
        for (int32_t f = 1; f <= kFuels; ++f) texts.push_back(blockId(f, m, false));
        // The format has room for six ids and five are supplied; output stops when the items run
        // out, so the sixth column stays unused.
        report::writeFormat("(1X,A3,3X,6(4X,A8))", itemsOf(texts));
    }
}

// The monthly space-heating table: the load, the backup, auxiliary, fan and
// primary energies and their sum, and the month's ratio, in kWh for an
// electrically heated house. HPMV07 takes the house's heating fuel first,
// whether the table is written or not.
void writeHeatingTable(std::string_view secMark) {
    HEATPM.HPMV07() = RAWDAT.HTFUEL();
    if (!flag(kHeatingTable)) return;
    const std::string energy(REPTCHC.UNTLBL(metric() ? 1 : 2, kEnergyLabel).view());
    // The energies are held in kWh. For 1000 kWh the table shows 1000 with electric heating in
    // either unit system, 3600 MJ with another fuel in metric, and about 3.41 million Btu in
    // imperial, from 1000 * 3.412 * 0.001.
    float factor = 1.0f;
    std::string label = "   kWh";
    int32_t row = kHeatingRow;
    if (RAWDAT.HTFUEL() != kElectricity && metric()) {
        factor = kMegajoulesPerKilowattHour;
        label = "   " + energy.substr(0, 6);
    } else if (RAWDAT.HTFUEL() != kElectricity) {
        factor = float(CONDAT.CNVFAC(kPowerFactor)) * 0.001f;
        label = energy;
        row = kHeatingRowImperial;
    }
    report::writeNumbered(kHeatingTableHeading, {secMark, label, label, label, label, label, label});
    // One total each for the load, the four energies and their sum. The array must be one longer
    // than kHeatingColumns, or the loop below writes past its end.
    float sums[6] = {};
    auto scaled = [factor](int m) {
        std::vector<float> v;
        for (int j : kHeatingColumns) v.push_back(HEATPM.HPMON(m, j) * factor);
        // The load, v[0], stays out of the sum, which becomes v[5].
        v.push_back(v[1] + v[2] + v[3] + v[4]);
        return v;
    };
    for (int32_t m = 1; m <= 12; ++m) {
        const std::vector<float> v = scaled(m);
        std::vector<format::Value> items{monthName(m)};
        for (std::size_t k = 0; k < v.size(); ++k) {
            items.emplace_back(v[k]);
            sums[k] += v[k];
        }
        items.emplace_back(HEATPM.HPMON(m, 1));
        report::writeNumbered(row, items);
    }
    report::writeFormat("(1X)", {});
    std::vector<format::Value> year{"Ann"};
    for (float sum : sums) year.emplace_back(sum);
    // Monthly ratios cannot be added up, so the year takes a value of its own: row 13 of the
    // monthly record with a heat pump, the heating efficiency without one.
    year.emplace_back(RAWCHR.HTPUMP.view() == "Y" ? float(HEATPM.HPMON(13, 1)) : float(RAWDAT.HTGEFF()));
    report::writeNumbered(row, year);
}

}  // namespace

void RptNrg(std::string_view mark) {
    using namespace energy_results;
    const EnergySection s = startEnergySection(mark);
    const std::string_view secMark = s.secMark;
    const bool isCalculated = calculated();
    const bool aircon = RAWCHR.AIRCON.view() == "Y";
    writeAirConditioner(s);
    writeHotWaterSystems(s);
    writePhotovoltaicArray(s);
    if (isCalculated && flag(kAnnualSummary)) writeHeatLossAndBalance(s);
    if (isCalculated && aircon && (flag(kAnnualSummary) || flag(kCoolingFlag))) writeAnnualCooling(s);
    if (isCalculated && RAWDAT.NDHWS() >= 1 && (flag(kAnnualSummary) || flag(kHotWaterFlag))) {
        writeAnnualHotWater(s);
    }
    // Base loads and appliances do not wait for results, which is why this test stands apart from
    // the same one after the return.
    if (flag(kAnnualSummary)) {
        writeBaseLoads(secMark);
        writeExtraAppliances(s);
    }
    // An uncalculated house ends here, because the sections that follow present calculated values.
    if (!isCalculated) return;
    if (flag(kAnnualSummary)) {
        writeCreditsAndFans(secMark);
        HERSSUM(secMark, s.metric);
        writeFuelUse(secMark);
        writeCostSummary(secMark);
    }
    if (flag(kProfile)) writeEnergyProfile(s);
    // Called without asking its flag, because it must set HPMV07 even when the table is not
    // wanted.
    writeHeatingTable(secMark);
    if (aircon && flag(kCoolingTable)) writeCoolingTable(secMark, s.metric);
    if (flag(kDeviceTable)) writeDeviceTable(secMark, s.metric);
    // No report flag governs this table; PVNUM alone decides.
    if (RETSCR.PVNUM() >= 1) writePhotovoltaicTable(secMark, s.metric);
    if (flag(kFuelCosts) && costsDone()) writeMonthlyCosts(secMark);
    // A nonzero IODFLT(10) ends the section here; the WTHAND call and the fuel-rate listing follow
    // only when it is 0.
    const bool interactive = DEVICE.IODFLT(10) != 0;
    if (interactive) return;
    int32_t status = 0;
    WTHAND(WTHAND_REPORT, status);
    if (flag(kFuelCosts) && costsDone()) RptFuel(mark);
}

}  // namespace ovt

void RptNrg(char* mark) { ovt::RptNrg(std::string_view(mark, 1)); }
