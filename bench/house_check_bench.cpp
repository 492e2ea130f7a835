// The house data check on a large house, as every calculation starts with
// it: 64 ceilings and 64 main walls, 64 windows in each of the 8 window
// groups and 24 basements, after a start-up on the shipped data.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/shipped_home.h"
#include "core/house/new_house.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/house_check/house_data_check.h"
#include "core/runs/startup/startup.h"

namespace {

using namespace ovt;

constexpr int32_t kEntries = 64;
constexpr int32_t kFoundations = 24;

void entry(int32_t t, int32_t j, float area, float rsi) {
    RAWDAT.NCOMP(t) = static_cast<int16_t>(j);
    CALDAT.ARENT(t, j) = area;
    CALDAT.ELANET(t, j) = rsi;
    RAWCHR.CmpCod(t, j).assign("0000000000");
}

// Window j of group g on main wall j: a double-glazed library window of
// 1.0 x 1.2 m.
void window(int32_t g, int32_t j) {
    RAWDAT.NCOMP(17 + g) = static_cast<int16_t>(j);
    char address[4];
    std::snprintf(address, sizeof address, "M%d", j);
    RAWCHR.LocCod(g, j).assign(address);
    RAWCHR.WndCod(g, j).assign("200000");
    RAWDAT.WndInt(g, j) = 1;
    RAWDAT.WndRel(g, 1, j) = 181.1f;
    RAWDAT.WndRel(g, 3, j) = 1.0f;
    RAWDAT.WndRel(g, 6, j) = 1.2f;
    CALDAT.ARENT(17 + g, j) = 1.2f;
}

// A 10 x 10 m basement 2.5 m high on configuration set 1.
void basement(int32_t f) {
    BSMT96.iFndatn(f, 1) = 2;
    BSMT96.iFndatn(f, 11) = 1;
    BSMT96.iFndatn(f, 12) = 1;
    BSMT96.rFndatn(f, 1) = 2.5f;
    BSMT96.rFndatn(f, 2) = 1.8f;
    BSMT96.rFndatn(f, 4) = 10.0f;
    BSMT96.rFndatn(f, 18) = 10.0f;
    BSMT96C.cFnd10(f, 2).assign("0000000000");
}

void buildLargeHouse() {
    NEWHSE();
    for (int32_t j = 1; j <= kEntries; ++j) {
        entry(1, j, 10.0f, 5.0f);
        RAWDAT.WCFint()(1, 1, j) = 2;
        entry(2, j, 20.0f, 3.0f);
        for (int32_t g = 1; g <= 8; ++g) window(g, j);
    }
    for (int32_t f = 1; f <= kFoundations; ++f) basement(f);
    RAWDAT.GenDes(1) = 1;
    RAWDAT.GenDes(320) = 1;
    RAWDAT.VNTTYP = 1;
    RAWDAT.HSEVOL = 10000.0f;
    RAWDAT.DHWFUL(1) = 1;
    RAWDAT.DHWEQP(1) = 1;
    RAWDAT.DHWFUL(2) = 7;
    RAWDAT.DHWEQP(2) = 1;
    RAWDAT.DHWLOC(1) = 2;
    RAWDAT.NDHW() = 1;
    CALDAT.EffMF = 0.5f;
}

void BM_HouseDataCheckLargeHouse(benchmark::State& state) {
    const bench::ShippedHome home;
    home.prepareStartup();
    int32_t success = 0;
    BOOTIT(success);
    buildLargeHouse();
    // The check corrects the house it checks: every run starts from the
    // house as entered.
    const auto rawdat = std::make_unique<RawdatRecord>(RAWDAT);
    const auto rawchr = std::make_unique<RawchrRecord>(RAWCHR);
    const auto caldat = std::make_unique<CaldatRecord>(CALDAT);
    const auto bsmt96 = std::make_unique<Bsmt96Record>(BSMT96);
    for (auto _ : state) {
        state.PauseTiming();
        RAWDAT = *rawdat;
        RAWCHR = *rawchr;
        CALDAT = *caldat;
        BSMT96 = *bsmt96;
        state.ResumeTiming();
        int32_t mode = 1;
        int32_t status = 1;
        HSECHK(mode, status);
        if (status != 0) state.SkipWithError(("the large house fails its check, status " + std::to_string(status)).c_str());
        benchmark::DoNotOptimize(CALDAT.Sarea);
    }
    // The whole house was checked: every window summed, every basement's
    // floor counted.
    if (std::fabs(SUMMR1.WSUM(1, 8, 1) - kEntries * 1.2f) > 0.01f || std::fabs(CALDAT.ARGROS(12) - 2400.0f) > 0.1f) {
        state.SkipWithError("the large house was not checked whole");
    }
}
BENCHMARK(BM_HouseDataCheckLargeHouse)->Unit(benchmark::kMillisecond);

}  // namespace
