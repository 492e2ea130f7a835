#include <algorithm>
#include <array>

#include "core/calc/summary/annual_summary.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"

namespace ovt {

namespace {

// Emissions per GJ: electricity by region 1..14, then natural gas, oil,
// propane and wood.
constexpr std::array<float, 14> kElectricityFactors = {150.6f, 150.6f, 150.6f, 150.6f, 150.6f, 150.6f, 150.6f,
                                                       150.6f, 150.6f, 224.4f, 252.5f, 252.5f, 252.5f, 252.5f};
constexpr std::array<float, 4> kFuelFactors = {50.3239f, 73.37052f, 60.59478f, 87.7632f};
constexpr int kDefaultRegion = 2;

// The electricity region: the house's region in a library of 13 or 14
// regions, else region 2. A region beyond the table also uses region 2.
int electricityRegion() {
    const int numreg = DIRWTH.NUMREG;
    const int region = RAWDAT.WTHREG;
    if ((numreg != 13 && numreg != 14) || region < 1) return kDefaultRegion;
    if (region > int(kElectricityFactors.size())) {
        if (diagnosticsOn()) ROUTSTR(composeLine("(A,I4)", {" GHG region beyond the table, region 2 used:", int32_t(region)}));
        return kDefaultRegion;
    }
    return region;
}

// Emissions of the year's fuels with `extra` GJ added to fuel hf; stores each
// fuel's emissions in GenDat(98..102) when `store`. Answers the total.
float emissions(int hf, float extra, bool store) {
    const int region = electricityRegion();
    float total = 0.0f;
    for (int f = 1; f <= 5; ++f) {
        const float cnv = SUMMR1.FULCNV(f);
        float G = cnv != 0.0f ? SUMMR1.FULANN(f) * 0.001f / cnv : 0.0f;
        if (f == hf) G += extra;
        if (f == 1) G = std::max(0.0f, G - RAWDAT.GenDat(135) * 0.001f) * kElectricityFactors[region - 1];
        else G *= kFuelFactors[f - 2];
        if (store) RAWDAT.GenDat(97 + f) = G;
        total += G;
    }
    return total;
}

}  // namespace

}  // namespace ovt

using namespace ovt;

void GHGSUM(const int32_t& hf) {
    RAWDAT.GenDat(103) = emissions(hf, 0.0f, true);
    if (diagnosticsOn()) ROUTSTR(composeLine("(A,F12.3)", {"~GHG annual", RAWDAT.GenDat(103).get()}));
    float x = (1.6f * RAWDAT.GenDat(70) - RAWDAT.GenDat(69)) * 0.001f;
    if (hf >= 2) x /= 0.8f;
    RAWDAT.GenDat(122) = emissions(hf, x, false);
    if (diagnosticsOn()) {
        ROUTSTR(composeLine("(A,4F12.3)", {"~GHG at 68: C, R, house, at 68", RAWDAT.GenDat(69).get(),
                                           RAWDAT.GenDat(70).get(), RAWDAT.GenDat(103).get(),
                                           RAWDAT.GenDat(122).get()}));
    }
}
