// PVCALC: the array's monthly and annual power and energy from the radiation
// on its plane, with the module's efficiency corrected for cell temperature
// and for a tilt away from the sun's mean noon altitude.
#include <cmath>
#include <string>

#include "core/calc/pv/photovoltaic.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/records/retscr.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace {

using ovt::composeLine;
using ovt::ROUTSTR;

struct Module {
    float refEff;    // percent at 25 °C
    float noct;      // °C
    float tempCoef;  // percent per °C
};

// Typical rated efficiency, nominal operating cell temperature and
// temperature coefficient of the module technologies of types 1..5:
// monocrystalline, polycrystalline and amorphous silicon, cadmium telluride,
// copper indium diselenide.
constexpr Module kModules[5] = {
    {13.0f, 45.0f, 0.40f}, {11.0f, 45.0f, 0.40f}, {5.0f, 40.0f, 0.11f},
    {7.0f, 46.0f, 0.24f},  {7.5f, 47.0f, 0.46f},
};
constexpr int32_t kTableTypes = 5;

constexpr float kReferenceCellTemperature = 25.0f;  // °C
constexpr float kMegajoulesPerDayPerWatt = 0.0864f;
constexpr float kDaysOfYear = 365.0f;

// Efficiency of the array in month m, as a fraction.
float monthEfficiency(int32_t m, float Tc, float& y) {
    float eta = RETSCR.PV_RefEff * 0.01f *
                (1.0f - RETSCR.PV_TempCoef * 0.01f * (Tc - kReferenceCellTemperature));
    // The shipped declinations in degrees, the model's own table.
    const float offNoon = PARM.WLAT - ovt::kShippedDeclinationDegrees[m - 1] - RETSCR.PV_Slope();
    y = 1.0f - 0.000117f * offNoon * offNoon;
    // An array tilted so far that the factor falls below 0 delivers nothing:
    // it never draws energy.
    if (y < 0.0f) return 0.0f;
    if (std::fabs(std::fabs(y) - 1.0f) > 0.0001f) eta *= y;
    return eta;
}

void takeModuleCharacteristics() {
    if (RETSCR.PV_Type() < 1) RETSCR.PV_Type() = 1;
    if (RETSCR.PV_Type() > kTableTypes) return;
    const Module& module = kModules[RETSCR.PV_Type() - 1];
    RETSCR.PV_RefEff = module.refEff;
    RETSCR.PV_NOCT = module.noct;
    RETSCR.PV_TempCoef = module.tempCoef;
}

}  // namespace

OVT_API void PVCALC() {
    if (ovt::diagnosticsOn()) {
        const std::string line =
            composeLine("(a,2f8.0)", {" PV PV_Slope, PV_Azimuth", RETSCR.PV_Slope(), RETSCR.PV_Azimuth()});
        ROUTSTR(line);
        ovt::COREMB(line);
    }
    PVMONRAD();
    RETSCR.PV_AnnHorRad = 0.0f;
    RETSCR.PV_AnnTemp = 0.0f;
    RETSCR.PV_AnnRad = 0.0f;
    RETSCR.PV_AnnPower = 0.0f;
    RETSCR.PV_AnnEnergy() = 0.0f;
    takeModuleCharacteristics();
    if (ovt::diagnosticsOn()) {
        ROUTSTR(composeLine("(a,2f8.1,f8.2)",
                            {" PV module characteristics", RETSCR.PV_RefEff, RETSCR.PV_NOCT, RETSCR.PV_TempCoef}));
    }
    for (int32_t m = 1; m <= 12; ++m) {
        const float N = CONDAT.DAYMON(m);
        const float Ta = PARM.TMPMON(m);
        RETSCR.PV_AnnHorRad += PARM.SOLHOR(m) * N;
        RETSCR.PV_AnnTemp += Ta * N;
        RETSCR.PV_AnnRad += RETSCR.PV_MonRad(m) * N;
        const float Tc = Ta + (219.0f + 832.0f * RETSCR.PV_MonKt(m)) * (RETSCR.PV_NOCT - 20.0f) / 800.0f;
        float y = 0.0f;
        const float eta = monthEfficiency(m, Tc, y);
        const float P = RETSCR.PV_MonRad(m) * RETSCR.PV_Area() * eta / kMegajoulesPerDayPerWatt *
                        (1.0f - RETSCR.PV_Loss2() * 0.01f) * (1.0f - RETSCR.PV_Loss1() * 0.01f);
        // 24 hours a day, the two percentages as fractions.
        const float E = P / 1000.0f * RETSCR.PV_Eff1() * RETSCR.PV_Eff2() * N * 0.0024f;
        RETSCR.PV_MonOut(1, m) = P;
        RETSCR.PV_MonOut(2, m) = E;
        RETSCR.PV_AnnPower += P * N;
        RETSCR.PV_AnnEnergy() += E;
        if (ovt::diagnosticsOn()) {
            ROUTSTR(composeLine("(i4,4f9.2,2f9.4,2f8.1)",
                                {m, PARM.SOLHOR(m), Ta, RETSCR.PV_MonRad(m), Tc, y, eta, P, E}));
        }
    }
    RETSCR.PV_AnnHorRad /= kDaysOfYear;
    RETSCR.PV_AnnTemp /= kDaysOfYear;
    RETSCR.PV_AnnRad /= kDaysOfYear;
    RETSCR.PV_AnnPower /= kDaysOfYear;
    if (ovt::diagnosticsOn()) {
        ROUTSTR(composeLine("(a,2f8.2,f9.3,2f8.1)", {"PV annual", RETSCR.PV_AnnHorRad, RETSCR.PV_AnnTemp,
                                                      RETSCR.PV_AnnRad, RETSCR.PV_AnnPower, RETSCR.PV_AnnEnergy()}));
    }
}
