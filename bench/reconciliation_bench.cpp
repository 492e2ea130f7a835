// The utility-bill reconciliation. The meter operations 803 to 806 (the
// years and their synthetic daily temperatures, the merged meters, the fits
// and corrections, the monthly rates and the comparison) on tables prepared
// as the driver leaves them: 4 years of user weather files and 3 gas meters
// of 64 readings each. And a whole load (RECONCILE 1 and 2) of the default
// generated house over 4 years: the house reloaded, calculated under each
// year's weather, compared, and reloaded again.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/shipped_home.h"
#include "core/calc/reconciliation/calendar_days.h"
#include "core/house/house_file_handler.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/meters.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/runs/reconciliation/meter_operations.h"
#include "core/runs/reconciliation/reconcile.h"
#include "core/runs/reconciliation/reconciliation_driver.h"
#include "core/runs/startup/startup.h"
#include "core/services/weather/weather.h"
#include "core/services/weather_functions/weather_functions.h"

namespace {

using namespace ovt;

// The load benchmark spells out CITY2019.WTH, so a change of kFirstYear has to be made there too.
// kGas is a fuel code in the meter tables and also the fuel index into CALFUE.
constexpr int32_t kYears = 4, kFirstYear = 2019, kMeters = 3, kGas = 2, kCubicMetres = 5, kRegister = 1;
constexpr int16_t kOttawa = 55;

// BOOTIT reports success as 1. The diagnostics are switched off after it, for both benchmarks.
bool startCore(const bench::ShippedHome& home) {
    home.prepareStartup();
    int32_t started = 0;
    BOOTIT(started);
    DEVICE.IODFLT(42) = 0;
    return started == 1;
}

// The user weather file of each year, from the Ottawa station of the library.
bool saveYearStations(const bench::ShippedHome& home) {
    RAWDAT.WTHRF = kOttawa;
    // The region is looked up from the station number, so the two fields always name the same
    // place. DIRWTH has to be filled by start-up first.
    RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(kOttawa));
    int32_t status = -1;
    LODWTH(1, status);
    if (status != 0) return false;
    // The station is loaded once and saved under four names, City 2019 to City 2022. prepareTables
    // builds the same CITYyyyy.WTH paths again, so the two patterns must stay alike.
    for (int32_t k = 1; k <= kYears; ++k) {
        FILNAM.USECTY.assign("City " + std::to_string(kFirstYear + k - 1));
        FILNAM.HFILE1.assign((home.path() / ("CITY" + std::to_string(kFirstYear + k - 1) + ".WTH")).string());
        // WTHAND reports success as 1, whereas LODWTH above reports it as 0.
        WTHAND(WTHAND_SAVE, status);
        if (status != 1) return false;
    }
    return true;
}

// Register readings every 23 days from the first of the year; a year's
// first reading repeats the last of the year before.
void prepareTables(const bench::ShippedHome& home) {
    Mcp001Record& t = MCP001;
    // Both records are emptied first, so nothing the meter operations wrote in the previous
    // iteration is carried into the next.
    t = Mcp001Record{};
    MCP002 = Mcp002Record{};
    for (int32_t k = 1; k <= kYears; ++k) {
        const int32_t year = kFirstYear + k - 1;
        const std::string path = (home.path() / ("CITY" + std::to_string(year) + ".WTH")).string();
        t.YRWIX(k) = kUserWeatherYear;
        MCP002.YRWPTH(k).assign(path);
        MCP002.RECFIL(k).assign(path);
        MCP002.YRWNAM(k, 1).assign("City " + std::to_string(year));
        MCP002.YRWNAM(k, 2).blank();
        t.TMPYR(k) = year;
        t.YRFUL1(k) = t.YRFUL2(k) = kGas;
        const int32_t readings = k == 1 ? 19 : 16;  // 19 + 3 x 15 = 64 merged readings
        // Index of the year's first reading in the merged series: 0, 18, 33 and 48. Year 1 covers
        // 0 to 18 and year 2 covers 18 to 33, so neighbouring years share one reading and the last
        // index is 63.
        const int32_t firstIndex = k == 1 ? 0 : 3 + 15 * (k - 1);
        for (int32_t m = 1; m <= kMeters; ++m) {
            t.YRMSET(k, m, 1) = readings;
            t.YRMSET(k, m, 2) = kGas;
            t.YRMSET(k, m, 3) = kCubicMetres;
            t.YRMSET(k, m, 5) = kRegister;
            MCP002.YRMNAM(k, m).assign("Meter " + std::to_string(m));
            for (int32_t r = 1; r <= readings; ++r) {
                const int32_t index = firstIndex + r - 1;
                // Date and value both follow from the index alone, so the shared reading is
                // identical in both years. Index 18 is 414 days after 1 January 2019, which is 19
                // February 2020: a year's readings run past its end.
                t.YRMDTE(k, m, r) = dayNumberOf(kFirstYear, 1, 1) + 23 * index;
                // Every meter advances by 100 between readings; adding m only offsets the meters
                // from one another.
                t.YRMVAL(k, m, r) = 100.0f * float(index) + float(m);
            }
        }
        // Monthly figures are filled in directly, as this benchmark calculates no house: 20000 in
        // month 1, falling to about 1667 in month 12.
        for (int32_t month = 1; month <= 12; ++month) t.CALFUE(k, kGas, month) = 20000.0f / float(month);
    }
    t.TMPNYR() = kYears;
    t.RECCTL(1) = 1;
    t.RECCTL(8) = kYears;
}

void BM_MeterOperationsOfFourYearsAndThreeMeters(benchmark::State& state) {
    bench::ShippedHome home;
    if (!startCore(home) || !saveYearStations(home)) {
        state.SkipWithError("the core did not start, or the year stations were not saved");
        return;
    }
    int32_t status = 0;
    for (auto _ : state) {
        // The operations work on the tables in place, so these are rebuilt for every iteration,
        // with the clock stopped.
        state.PauseTiming();
        prepareTables(home);
        state.ResumeTiming();
        // The operations run in this order on the same tables, and the first nonzero status ends
        // the sequence.
        for (const int32_t op : {MC_CHKHSE, MC_CHKMTR, MC_PREP, MC_FIT}) {
            METCAL(op, status, 0);
            if (status != 0) break;
        }
    }
    if (status != 0) state.SkipWithError("a meter operation failed");
    state.counters["months"] = float(MCP001.CMPNUM);
}
BENCHMARK(BM_MeterOperationsOfFourYearsAndThreeMeters)->Unit(benchmark::kMillisecond);

void BM_LoadOfFourCalculatedYears(benchmark::State& state) {
    bench::ShippedHome home;
    if (!startCore(home) || !saveYearStations(home)) {
        state.SkipWithError("the core did not start, or the year stations were not saved");
        return;
    }
    // Must follow startCore, because prepareStartup puts 2000 in this field.
    DEVICE.IODFLT(23) = kInteractiveProgram;  // its house files carry the meters
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    QEMFUN(QEM_DATFIX, status);
    QEMFUN(QEM_BUILD, status);
    // One gas meter with 60 readings is added before the save, so that it is in the house file.
    METER01.MTRNRD(1) = 60;
    METER01.MTRFUL(1) = kGas;
    METER01.MTRUNT(1) = kCubicMetres;
    METER01.MTRTYP(1) = kRegister;
    METER02.MTRNAM(1).assign("Gas");
    for (int32_t r = 1; r <= 60; ++r) {
        // Readings are 24 days apart from 5 January 2019; the last, 1416 days later, falls on 21
        // November 2022, within the four years.
        METER01.MTRDTE(1, r) = dayNumberOf(kFirstYear, 1, 5) + 24 * (r - 1);
        METER01.MTRVAL(1, r) = 9.0f * float(r * r % 97) + 300.0f * float(r);
    }
    const std::string house = (home.path() / "h.hdf").string();
    FILNAM.HFILE1.assign(house);
    int32_t saved = 0;
    HSEHND(HSEHND_SAVE, saved);
    FILNAM.LSTHSE.assign(house);
    RecdatRecord rec{};
    rec.NYEARS = kYears;
    const std::string weather = (home.path() / "CITY2019.WTH").string();
    // WTHFIL is a plain character array, so the terminator is added by hand; the path and its
    // terminator must fit in it.
    std::memcpy(rec.WTHFIL.c, weather.data(), weather.size());
    rec.WTHFIL.c[weather.size()] = '\0';
    for (auto _ : state) {
        // Cleared on every pass, so that each one starts from the same value whatever the pass
        // before left there.
        DEVICE.CALDON = 0;
        for (int32_t op : {REC_SETUP, REC_LOAD}) {
            // RECONCILE takes addresses, hence the modifiable copy of each operation code. The
            // same rec goes through both steps, and loading is left out when the set-up fails.
            RECONCILE(&op, &rec, &status);
            if (status != 0) break;
        }
    }
    // The two calls report differently: HSEHND gives 1 for success, RECONCILE gives 0.
    if (saved != 1 || status != 0) state.SkipWithError("the house was not reconciled");
    state.counters["years"] = float(MCP001.RECCTL(8));
    state.counters["months"] = float(rec.NMONTH);
    state.SetLabel("goal: under 5 ms CPU, wall within 2x CPU");
}
BENCHMARK(BM_LoadOfFourCalculatedYears)->Unit(benchmark::kMillisecond);

}  // namespace
