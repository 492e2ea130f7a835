// One energy-code run with its report (ECHAND 4) of the reference house of
// the calculation tests at code city 2 of the shipped energy-code library,
// with the shipped energy-code tables: the house kept in memory,
// the house and energy-code checks, the code's reference house built and
// calculated, the design house put back and calculated, the energy-code
// report written. Diagnostics off. Goal: under 30 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "bench/reference_run.h"
#include "bench/shipped_home.h"
#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/services/alerts/compose.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"
#include "support/reference_house.h"

namespace {

using namespace ovt;

constexpr int32_t kRunAndReport = 4;
constexpr int32_t kToCodeCities = 2;
constexpr int32_t kSwitchLibrary = 11;  // WTHAND: the library of the directory named in HFILE1
constexpr int32_t kLibrarySwitched = 1;
constexpr int16_t kCodeCityTwo = 2;

// The energy-code library beside the one in use, the house at code city 2.
bool atCodeCity() {
    const std::string inUse(trimmed(FILNAM.WDRPTH.view()));
    const int16_t location = RAWDAT.WTHRF, region = RAWDAT.WTHREG;
    FILNAM.HFILE1.assign((std::filesystem::path(inUse).parent_path() / "WTHECOD.DIR").string());
    int32_t status = 0;
    WTHAND(kSwitchLibrary, status);
    if (status != kLibrarySwitched) return false;
    RAWDAT.WTHRF = location;
    RAWDAT.WTHREG = region;
    ECHAND(kToCodeCities, status);
    if (status != 0 || RAWDAT.WTHRF < 1) return false;
    RAWDAT.WTHRF = kCodeCityTwo;
    LODWTH(1, status);
    return status == 0;
}

int32_t codeCheck() {
    int32_t status = 0;
    ECHECK(1, status);
    return status;
}

// Whether the house meets the code. Its basement takes the rule of code
// city 2 (switch 3 of its configuration set), which leaves out the coverage
// features the shipped sets would ask of its wall codes.
bool meetsTheCode() {
    const int32_t set = std::max<int32_t>(BSMT96.iFndatn(1, 11), 1);
    PARM.PRMFLG(std::size_t(set), 3) = 1;
    int32_t mode = 1, units = 1;
    OVTHOST_HSECHK(mode, units);
    return units == 0 && codeCheck() == 0;
}

void BM_EnergyCodeRunOfTheReferenceHouse(benchmark::State& state) {
    bench::ShippedHome home;
    if (!bench::startReferenceHouseForTheCodes(home, state)) return;
    if (!atCodeCity()) {
        state.SkipWithError("the house could not be moved to its code city");
        return;
    }
    if (!meetsTheCode()) {
        state.SkipWithError("the house does not meet the shipped code at code city 2");
        return;
    }
    DEVICE.IODFLT(42) = 0;
    int32_t status = -1;
    for (auto _ : state) {
        ECHAND(kRunAndReport, status);
        benchmark::DoNotOptimize(RAWDAT.GenDat(57));
    }
    state.counters["status"] = status;
    state.counters["code_city"] = int32_t(RAWDAT.WTHRF);
    state.counters["design_MJ"] = ECODEA.EnergyDesign.get();
    state.counters["reference_MJ"] = ECODEA.EnergyReference.get();
    if (status != 0) state.SkipWithError("the energy-code run did not complete");
}
BENCHMARK(BM_EnergyCodeRunOfTheReferenceHouse)->Unit(benchmark::kMillisecond);

}  // namespace
