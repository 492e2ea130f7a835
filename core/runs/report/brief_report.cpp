// The brief report (report kind 3): the house file, the weather location,
// the identification, the design values and heat losses, the ventilation,
// heating and cooling figures, the annual energy and the fuel costs, as one
// block.
#include "core/runs/report/house_report.h"

#include <vector>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/report/report_heading.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"

namespace ovt {
namespace {

enum Text : int32_t {
    kHouseFile = 1238,
    kIdentification = 1239,
    kHeatLossLabel = 1241,
    kVentilationAndHeating = 1242,
    kCooling = 1243,
    kAnnualEnergyMetric = 1240,
    kAnnualEnergyImperial = 2085,
    kFuelCosts = 1153,
};
constexpr float kMillionBtuPerMegajoule = 0.000947817f;  // CNVFAC(kJoulesToBtu)

// Both formats take the same seven values: metric prints five with one decimal and two with five,
// imperial one with one decimal and six with five, as its numbers are smaller. The unit label
// follows UNTSYS, which HSERPT sets from the same OUTUNT(1) before it calls this report.
void designValues(bool metric) {
    report::writeFormat(metric ? "(5F10.1,2F10.5)" : "(F10.1,6F10.5)",
                        {CALDAT.DESHTL, CALDAT.ANNBAL(1), CALDAT.ANNBAL(2), CALDAT.ANNBAL(3), CALDAT.ANNBAL(4),
                         CALDAT.ANNBAL(5), CALDAT.ASF});
    const int32_t system = ECODEA.UNTSYS == 1 ? 1 : 2;
    report::writeNumbered(kHeatLossLabel, {trimmed(REPTCHC.UNTLBL(system, 7).view())});
    std::vector<format::Value> losses;
    // The 27 losses fill lines of eight, that is 8, 8, 8 and 3, which is why the format repeats
    // four times.
    for (int k = 1; k <= 27; ++k) losses.emplace_back(CALDAT.HTLOSS(k));
    report::writeFormat(metric ? "(4(1X,8F9.1/))" : "(4(1X,8F9.3/))", losses);
}

// Uses entry 13 of the monthly tables. The cooling and fuel cost lines are left out altogether
// when there is no air conditioning or the costs were not calculated, so the number of lines
// varies from house to house.
void systemFigures() {
    // With a heat pump the efficiency comes from the heat pump's table, otherwise from the heating
    // system's own field; it takes the same place on the line either way.
    const float efficiency = RAWCHR.HTPUMP(1) == 'Y' ? HEATPM.HPMON(13, 1).get() : RAWDAT.HTGEFF().get();
    report::writeNumbered(kVentilationAndHeating, {HRVDAT.HRVMON(13), HRVDAT.HRVV13(13), HRVDAT.HRVV14(13), efficiency,
                                                   HEATPM.HPMON(13, 2), HEATPM.HPMON(13, 3)});
    if (RAWCHR.AIRCON(1) == 'Y') {
        report::writeNumbered(kCooling, {COOLCM.CLMV01(), COOLCM.COP, COOLCM.acPerformance(13, 1),
                                         COOLCM.acPerformance(13, 2)});
    }
    if (ECODEA.UNTSYS == 1) {
        report::writeNumbered(kAnnualEnergyMetric, {SUMMR1.ASDHEC, SUMMR1.Z7KTAR});
    } else {
        // Metric figures are printed as stored, imperial ones converted: 1000 MJ becomes about
        // 0.948 million Btu.
        report::writeNumbered(kAnnualEnergyImperial,
                              {SUMMR1.ASDHEC * kMillionBtuPerMegajoule, SUMMR1.Z7KTAR * kMillionBtuPerMegajoule});
    }
    if (FUELC01.FCDone() != 0) {
        const auto& c = FUELC01.FCTOT;
        report::writeNumbered(kFuelCosts, {c(1), c(2), c(3), c(4), c(5), c(6)});
    }
}

}  // namespace

// The caller's unit is used only when the interactive switch is off and that unit is open; in
// every other case the block goes to the report unit LO. The mark ends the block on a line of its
// own.
void writeBriefReport(int32_t unit, std::string_view mark) {
    const bool interactive = DEVICE.IODFLT(10) != 0;
    const int32_t target = !interactive && isUnitOpen(unit) ? unit : DEVICE.LO.get();
    // Lives to the end of the function, so the helpers called below write to the chosen unit
    // without being told of it.
    const report::LinesOnUnit lines(target);
    if (interactive) {
        report::writeNumbered(kHouseFile, {report::pathThroughExtension(FILNAM.LSTHSE.view())});
    } else {
        report::writeNumbered(kHouseFile, {RAWCHR.RPTLBL()});
    }
    report::writeWeatherLocation(DEVICE.IODFLT(6) != 0);
    report::writeNumbered(kIdentification, {RAWCHR.FileID, trimmed(RAWCHR.HseId0(1).view()),
                                            trimmed(RAWCHR.HseId0(2).view())});
    designValues(RAWCHR.OUTUNT(1) == 'M');
    systemFigures();
    report::writeFormat("(a1)", {mark});
}

}  // namespace ovt
