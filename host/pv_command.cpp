#include "host/pv_command.h"

#include <cstdio>

#include "core/include/ovtcore.h"

namespace ovt::host {
namespace {

void printResults() {
    std::printf("Photovoltaic array: type %d, %.1f m2, slope %.1f, azimuth %.1f\n", RETSCR.PV_Type().get(),
                RETSCR.PV_Area().get(), RETSCR.PV_Slope().get(), RETSCR.PV_Azimuth().get());
    std::printf("Month  Radiation MJ/m2/day     Kt   Power W  Energy kWh\n");
    for (int m = 1; m <= 12; ++m) {
        std::printf("%5d %20.3f %6.3f %9.1f %11.1f\n", m, RETSCR.PV_MonRad(m).get(), RETSCR.PV_MonKt(m).get(),
                    RETSCR.PV_MonOut(1, m).get(), RETSCR.PV_MonOut(2, m).get());
    }
    std::printf("Annual mean horizontal radiation %.3f MJ/m2/day, mean temperature %.2f C\n",
                RETSCR.PV_AnnHorRad.get(), RETSCR.PV_AnnTemp.get());
    std::printf("Annual mean plane radiation %.3f MJ/m2/day, mean power %.1f W, energy %.1f kWh\n",
                RETSCR.PV_AnnRad.get(), RETSCR.PV_AnnPower.get(), RETSCR.PV_AnnEnergy().get());
}

}  // namespace

// The model works in metric units: a house in other units is converted for
// the run and the printing, and back afterwards, as the calculation does.
std::string photovoltaics() {
    if (RETSCR.PV_Type() <= 0) return "the house has no photovoltaic array";
    const char userUnits = RAWCHR.IUNITS(1);
    if (userUnits != 'M') ::CVUNIT(&userUnits, 1, "M", 1);
    CALZER();
    PVCALC();
    printResults();
    if (userUnits != 'M') ::CVUNIT("M", 1, &userUnits, 1);
    return {};
}

}  // namespace ovt::host
