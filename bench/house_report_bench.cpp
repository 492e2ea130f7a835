// The full house text report with monthly tables (HSERPT kind 4) of a large
// calculated house: the reference house of the calculation tests,
// calculated, then grown to every window slot (8 x 64), 24 foundations and
// 32 rooms full of components and openings, with a heat pump, an air
// conditioner and two hot-water systems, so that every section has the most
// it can print. Goal: under 50 ms a report.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/reference_run.h"
#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/runs/report/house_report.h"
#include "core/services/reports/report_driver.h"

namespace {

using namespace ovt;

void growTheHouse() {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& c = RAWCHR;
    for (std::size_t o = 1; o <= windowGroups; ++o) {
        const std::size_t from = std::max<std::size_t>(1, std::size_t(r.NCOMP(17 + o)));
        for (std::size_t w = 1; w <= maxEntries; ++w) {
            c.WndCod(o, w) = r.NCOMP(17 + o) >= 1 ? c.WndCod(o, from) : chars<6>("224004");
            c.windowLabel(o, w).assign("Window " + std::to_string(w));
            for (std::size_t k = 1; k <= 8; ++k) r.WndRel(o, k, w) = r.WndRel(o, k, from);
            if (r.WndRel(o, 3, w) <= 0.0f) r.WndRel(o, 3, w) = 1.2f;
            if (r.WndRel(o, 6, w) <= 0.0f) r.WndRel(o, 6, w) = 1.0f;
            r.WndRel(o, 1, w) = 90.0f;
            r.WndInt(o, w) = 1;
        }
        r.NCOMP(17 + o) = int16_t(maxEntries);
    }
    for (int32_t i = 1; i <= 24; ++i) {
        BSMT96.iFndatn(i, 1) = i % 2 == 0 ? 2 : 7;
        BSMT96C.FndName(i).assign("Foundation " + std::to_string(i));
        BSMT96.surfaceCount(i) = 10;
    }
    RoomdatRecord& rooms = ROOMDAT;
    rooms.NROOM = 32;
    for (int32_t room = 1; room <= 32; ++room) {
        ROOMDATC.ROOMNM(room).assign("Room " + std::to_string(room));
        for (int32_t k = 1; k <= 4; ++k) rooms.NC(k, room) = 4;
        for (int32_t l = 1; l <= 8; ++l) {
            rooms.NC(17 + l, room) = 2;
            ROOMDATC.ROPPAR(room, l, 1).assign("C1 ");
            ROOMDATC.ROPPAR(room, l, 2).assign("M2 ");
        }
        ROOMDATC.ROPPAR(room, 9, 1).assign("M1 ");
        rooms.ROOMFD(room) = room <= 24 ? room : 0;
    }
    c.HTPUMP.assign("Y");
    c.AIRCON.assign("Y");
    r.NDHWS() = 2;
    r.DHWFUL(1) = 1;
    r.DHWFUL(2) = 2;
    r.GenDes(87) = 3;
}

void BM_FullHouseReportOfALargeHouse(benchmark::State& state) {
    bench::ShippedHome home;
    if (!bench::startOnShippedData(home, state) || !bench::calculateReferenceHouse(state)) return;
    growTheHouse();
    for (int32_t k = 1; k <= 32; ++k) DEVICE.RptFlag(k) = 1;
    RAWDAT.GenDes(322) = 4;
    DEVICE.IODFLT(10) = 1;
    Chars<256> name = FILNAM.HFILE1;
    name.assign("large.hdf");
    int32_t pages = 0;
    for (auto _ : state) {
        int32_t ok = 0;
        RPTDRV(kOpenReport, name, ok);
        HSERPT(DEVICE.AUXUN());
        pages = DEVICE.PAGNUM;
        RPTDRV(kCloseReport, name, ok);
    }
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_FullHouseReportOfALargeHouse)->Unit(benchmark::kMillisecond);

}  // namespace
