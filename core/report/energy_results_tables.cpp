/*
 * Prints three monthly tables from figures already held in the shared records, doing little more
 * than unit conversion on the way. Each public writer takes the section mark and a metric flag,
 * puts out its headings, goes through months 1 to 12 and then adds the year. Rows are mostly
 * handed to numbered report texts as lists of values, so the count and order of the values have to
 * fit the text they go to. The records are read and not changed, so the calculation must have
 * filled them beforehand.
 */
#include "core/report/energy_results_tables.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/fuelc.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/reptch.h"
#include "core/report/report_lines.h"
#include "core/services/format/format.h"
#include "core/services/alerts/compose.h"

namespace ovt::energy_results {
namespace {

enum Text : int32_t {
    kCoolingHeading = 1372,
    kCoolingColumns = 1373,
    kCoolingColumnsImperial = 1374,
    kCoolingRow = 1375,
    kCoolingRowImperial = 1376,
    kDeviceHeading = 1148,
    kDeviceRow = 1152,
    kDeviceYear = 2006,
    kHotWaterHeading = 1623,
    kPhotovoltaicHeading = 1624,
    kPhotovoltaicColumns = 1625,
    kPhotovoltaicColumnsImperial = 1626,
    kPhotovoltaicRow = 1627,
    kPhotovoltaicYear = 1628,
};

constexpr int32_t kPowerFactor = 14;   // W to Btu/h
constexpr int32_t kEnergyFactor = 12;  // MJ to MBtu
constexpr int32_t kRadiationFactor = 28;  // MJ/m2 a day to Btu/(h ft2)
constexpr int32_t kEnergyLabel = 7;
constexpr float kMegajoulesPerKilowattHour = 3.6f;
// The slot after the twelve months, where the cooling record keeps the year's figures.
constexpr int32_t kYear = 13;
// Series of the cooling table in column order: sensible and latent loads
// (scaled), electricity, fan energy, extra latent energy, total energy,
// ratio, indoor humidity.
constexpr std::array<int, 8> kCoolingSeries{3, 4, 5, 6, 7, 1, 2, 8};
// Counts positions in kCoolingSeries, not series numbers: positions 0 and 1 (series 3 and 4) take
// the unit factor, the others print as stored.
constexpr int kScaledCoolingSeries = 2;
constexpr int32_t kDeviceColumns = 7;
constexpr int kHotWaterEnergy = 3;  // the DHWMON row of the month's hot-water energy, MJ

std::string_view monthName(int32_t m) { return REPTCHC.MonAbb()(std::size_t(m)).view(); }

std::vector<format::Value> coolingRow(std::string_view month, int32_t m, float factor) {
    std::vector<format::Value> items{month};
    for (std::size_t k = 0; k < kCoolingSeries.size(); ++k) {
        const float v = COOLCM.acPerformance(m, kCoolingSeries[k]);
        items.emplace_back(k < kScaledCoolingSeries ? v * factor : v);
    }
    return items;
}

// Device column k of a month (or of the year, through `of`): column 2 adds
// the two supplementary heaters, column 5 the four other loads kept in kWh.
template <typename Of>
float deviceColumn(int32_t k, Of of) {
    if (k == 2) return of(2) + of(8) + of(9);
    // Columns from 5 on are later multiplied by 3.6, so the four loads are divided by it here to
    // come out unchanged. With 100 in of(5) and 36 in the four together, 100 + 10 = 110 becomes
    // 396, which is 360 + 36.
    if (k == 5) return of(5) + (of(10) + of(11) + of(12) + of(13)) / kMegajoulesPerKilowattHour;
    return of(k);
}

std::vector<std::string> deviceCells(bool metric, auto of) {
    const float toImperial = metric ? 1.0f : float(CONDAT.CNVFAC(kEnergyFactor));
    std::vector<std::string> cells;
    for (int32_t k = 1; k <= kDeviceColumns; ++k) {
        // Columns 1 to 4 are already in MJ; columns 5 to 7 are in kWh and go through MJ first,
        // also on the way to MBtu.
        const float factor = k <= 4 ? toImperial : kMegajoulesPerKilowattHour * toImperial;
        Chars<9> cell = blanks<9>();
        // The cells are made into text here because the number of decimals depends on the units,
        // while the row text is the same for both.
        format::writeInto(cell, metric ? "(f9.1)" : "(f9.3)", {deviceColumn(k, of) * factor});
        cells.emplace_back(cell.view());
    }
    return cells;
}

// The hot-water energy of each month and of the year.
void writeHotWaterMonths(std::string_view secMark, bool metric, std::string_view label) {
    report::writeNumbered(kHotWaterHeading, {secMark, trimmed(label)});
    const std::string_view line = metric ? "(1X,A6,F12.1)" : "(1X,A6,F12.3)";
    const float factor = metric ? 1.0f : float(CONDAT.CNVFAC(kEnergyFactor));
    float total = 0.0f;
    for (int32_t m = 1; m <= 12; ++m) {
        const float energy = RAWDAT.DHWMON(kHotWaterEnergy, std::size_t(m)) * factor;
        report::writeFormat(line, {monthName(m), energy});
        // Adds the converted but unrounded months, so the total can differ from the sum of the
        // printed ones: twelve months of 10.04 print as 10.0, their total as 120.5.
        total += energy;
    }
    report::writeFormat("(1X)", {});
    report::writeFormat(line, {" Total", total});
}

}  // namespace

void writeCoolingTable(std::string_view secMark, bool metric) {
    report::writeFormat("(1X)", {});
    report::writeNumbered(kCoolingHeading, {secMark});
    // The loads are held in kWh. The 0.001 turns thousands of Btu into MBtu.
    const float factor = metric ? kMegajoulesPerKilowattHour : float(CONDAT.CNVFAC(kPowerFactor)) * 0.001f;
    const int32_t row = metric ? kCoolingRow : kCoolingRowImperial;
    report::writeNumbered(metric ? kCoolingColumns : kCoolingColumnsImperial, {});
    for (int32_t m = 1; m <= 12; ++m) {
        // A month without cooling gets no row, but the year's row below is written regardless.
        if (COOLCM.ACMACT(m) != 0) report::writeNumbered(row, coolingRow(monthName(m), m, factor));
    }
    report::writeFormat("(1X)", {});
    report::writeNumbered(row, coolingRow("Ann", kYear, factor));
}

void writeDeviceTable(std::string_view secMark, bool metric) {
    report::writeFormat("(1X)", {});
    const std::string label = metric ? std::string(REPTCHC.UNTLBL(1, kEnergyLabel).view().substr(0, 5))
                                     : std::string(REPTCHC.UNTLBL(2, kEnergyLabel).view());
    report::writeNumbered(kDeviceHeading, {secMark, trimmed(label)});
    for (int32_t m = 1; m <= 12; ++m) {
        const auto cells = deviceCells(metric, [m](int32_t d) { return float(FUELC01.DEVMON(d, m)); });
        std::vector<format::Value> items{monthName(m)};
        items.insert(items.end(), cells.begin(), cells.end());
        report::writeNumbered(kDeviceRow, items);
    }
    report::writeFormat("(1X)", {});
    const auto year = deviceCells(metric, [](int32_t d) { return float(FUELC01.DEVANN(d)); });
    // The year passes its seven cells without a name in front, one value fewer than a month, hence
    // a text of its own.
    report::writeNumbered(kDeviceYear, std::vector<format::Value>(year.begin(), year.end()));
    if (RAWDAT.PDHWS() >= 1) writeHotWaterMonths(secMark, metric, label);
}

void writePhotovoltaicTable(std::string_view secMark, bool metric) {
    RetscrRecord& pv = RETSCR;
    report::writeNumbered(kPhotovoltaicHeading, {secMark});
    report::writeNumbered(metric ? kPhotovoltaicColumns : kPhotovoltaicColumnsImperial, {});
    const float radiation = metric ? 1.0f : float(CONDAT.CNVFAC(kRadiationFactor));
    for (int32_t m = 1; m <= 12; ++m) {
        // Celsius to Fahrenheit: 20 becomes 68.
        const float temperature = metric ? float(PARM.WTHM1(m)) : PARM.WTHM1(m) * 1.8f + 32.0f;
        report::writeNumbered(kPhotovoltaicRow, {monthName(m), PARM.WTHM2(m) * radiation, temperature,
                                                 pv.PV_MonRad(m), pv.PV_MonOut(1, m), pv.PV_MonOut(2, m)});
    }
    // The year's figures come ready from the record; they are neither summed from the rows above
    // nor converted here.
    report::writeNumbered(kPhotovoltaicYear, {pv.annualResult(1), pv.annualResult(2), pv.annualResult(3),
                                              pv.annualResult(4), pv.annualResult(5)});
}

}  // namespace ovt::energy_results
