/*
 * Writes the annual heating, cooling and hot-water lines of the energy section by filling numbered
 * texts from the calculated records. The writers take the EnergySection prepared by
 * startEnergySection and use its factors, labels and 8-character cells. The heating writer adds up
 * two of its figures from monthly values, while the cooling and hot-water writers print stored
 * annual ones. The cooling writer has fillCoolingLabels put month names into LBLTAB before reading
 * them back, and the hot-water writer chooses its lines by the fuel of the system shown first.
 */
#include "core/report/energy_results_annual.h"

#include <string>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/report/energy_results_systems.h"
#include "core/report/hot_water_order.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt::energy_results {
namespace {

enum Text : int32_t {
    kDesignHeatLoss = 1290,
    kHeatBalance = 1324,
    kHeatingLoad = 1421,
    kHeatingEnergy = 1291,
    kHeatPumpEnergy = 1292,
    kAnnualCooling = 1353,
    kHotWaterLoad = 1298,
    kSystemEnergy = 1299,
    kSolarSystemEnergy = 1300,
    kHotWaterTotal = 1297,
};
enum Label : int32_t { kVolume = 3 };
constexpr int32_t kPowerFactor = 14;        // W to Btu/h
// One watt kept up for a day is 86400 J, or 0.0864 MJ.
constexpr float kMegajoulesPerWattDay = 0.0864f;
constexpr float kMegajoulesPerKilowattHour = 3.6f;
constexpr int32_t kSolar = 6;

std::string firstThree(std::string_view text) { return std::string(text.substr(0, 3)); }

// The design heat loss over the house volume; 0 and a diagnostic for a
// house without a volume.
float lossPerVolume(float loss) {
    const float volume = RAWDAT.HSEVOL;
    if (volume != 0.0f) return loss / volume;
    if (diagnosticsOn()) ROUTSTR(" RptNrg: house volume 0, no heat loss per volume");
    return 0.0f;
}

}  // namespace

void writeHeatLossAndBalance(const EnergySection& s) {
    CaldatRecord& c = CALDAT;
    const float loss = c.DESHTL * s.pwrFac;
    Chars<64> perVolume = blanks<64>();
    // The edit 1h/ writes a single slash between the two labels; trimming keeps any padding of the
    // power label out of the middle.
    format::writeInto(perVolume, "(a,1h/,a)", {trimmed(s.lblPwr), s.label(kVolume)});
    report::writeNumbered(kDesignHeatLoss, {s.secMark, s.dsgTemp, s.scale(), lossPerVolume(loss),
                                            trimmed(perVolume.view()), loss, s.lblPwr});
    float monthlyLoss = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        // BALMON is taken as a mean power in watts: 1000 W over 31 days give 31 * 1000 * 0.0864 =
        // 2678.4 MJ, which enFac then turns into the report's energy unit.
        monthlyLoss += float(CONDAT.DAYMON(m)) * c.BALMON(m, 1) * kMegajoulesPerWattDay * s.enFac;
    }
    report::writeNumbered(kHeatBalance, {s.cell(c.ANNBAL(4)), s.lblEn, s.cell(monthlyLoss), s.lblEn,
                                         s.cell(c.ANNBAL(2)), s.lblEn, c.ANNBAL(5), s.cell(c.ANNBAL(3)), s.lblEn,
                                         c.ASF, s.cell(c.ANNBAL(1)), s.lblEn});
    // Converts the kWh summed from HPMON column 6: 1000 kWh are 3600 MJ, or, at about 3.412 Btu/h
    // to the watt, 3.412 million Btu. The 0.001 takes thousands of Btu to millions.
    const float toEnergy = s.metric ? kMegajoulesPerKilowattHour : float(CONDAT.CNVFAC(kPowerFactor)) * 0.001f;
    float load = 0.0f;
    for (int m = 1; m <= 12; ++m) load += HEATPM.HPMON(m, 6);
    report::writeNumbered(kHeatingLoad, {s.cell(toEnergy * load), s.lblEn});
    Summr1Record& r = SUMMR1;
    if (RAWCHR.HTPUMP.view() == "Y") {
        // The FULCON values are printed without enFac beside the energy label, so they are taken
        // to be in the report's unit already.
        const float pump = r.FULCONflat(27), backup = r.FULCONflat(28);
        report::writeNumbered(kHeatPumpEnergy, {HEATPM.HPMON(13, 1), s.cell(pump), s.lblEn, s.cell(backup), s.lblEn,
                                                s.cell(pump + backup), s.lblEn});
    } else {
        report::writeNumbered(kHeatingEnergy, {RAWDAT.HTGEFF(), s.cell(r.FULCONflat(22)), s.lblEn});
    }
}

void writeAnnualCooling(const EnergySection& s) {
    // Must come before the labels are read. writeAirConditioner also fills them, but it returns
    // early when its report flag is off, so its work cannot be relied on here.
    fillCoolingLabels(3, 5);
    const std::string last(FILNAM.LBLTAB(5).view());
    report::writeNumbered(kAnnualCooling,
                          {s.secMark, firstThree(last), s.temperature(PARM.DCDBT), s.scale(), COOLCM.COLQ71(),
                           s.lblPwr, COOLCM.CLMV04(), SUMMR1.FULCONflat(1), firstThree(FILNAM.LBLTAB(3).view()),
                           firstThree(FILNAM.LBLTAB(4).view()), COOLCM.acPerformance(13, 2)});
}

void writeAnnualHotWater(const EnergySection& s) {
    RawdatRecord& h = RAWDAT;
    Summr1Record& r = SUMMR1;
    const report::ShownSystems o = report::shownHotWaterSystems();
    report::writeNumbered(kHotWaterLoad, {s.secMark, h.DHWLPD(), s.lblVol, h.DHWVAL(2), s.scale(),
                                          s.cell(r.DHWLOA() * s.enFac), s.lblEn});
    // SUMQ76 goes with the system shown first and SUMQ78 with the second; only the efficiency is
    // looked up through the system numbers in o.
    const float first = r.SUMQ76() * s.enFac;
    if (hotWaterFuel(o.first) == kSolar) {
        // With a solar system first, one line covers both systems and ends with the second one's
        // name and efficiency, so the separate second and total lines are skipped.
        report::writeNumbered(kSolarSystemEnergy, {s.cell(first), s.lblEn, s.cell(r.FULCONflat(24)), s.lblEn,
                                                   s.t10079, h.DHWEFF(std::size_t(o.second))});
        return;
    }
    report::writeNumbered(kSystemEnergy, {s.t10078, s.cell(first), s.lblEn, s.t10078, h.DHWEFF(std::size_t(o.first))});
    if (h.NDHWS() < 2) return;
    report::writeNumbered(kSystemEnergy, {s.t10079, s.cell(r.SUMQ78() * s.enFac), s.lblEn, s.t10079,
                                          h.DHWEFF(std::size_t(o.second))});
    report::writeNumbered(kHotWaterTotal, {s.cell(r.DHWCON() * s.enFac), s.lblEn});
}

}  // namespace ovt::energy_results
