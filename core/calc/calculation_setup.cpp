/*
 * Prepares the climate, hot water, window and equipment values that a year's balance starts from.
 * CALSET clears first, settles the absorptances and fits the climate waves, then uses those waves
 * month by month for ground and mains temperatures, the hot-water load and the degree-day figures.
 * The foundation, equipment and leakage steps follow once all twelve months have passed. The
 * results stay in the shared records, and the status tells the caller whether to go on: MONBAL
 * stops on anything but 0.
 */
#include "core/calc/calculation_setup.h"

#include <algorithm>
#include <cmath>

#include "core/calc/calzer.h"
#include "core/calc/climate_waves.h"
#include "core/calc/foundation_waves.h"
#include "core/calc/monthly_degrees.h"
#include "core/calc/surface_absorptance.h"
#include "core/calc/window_gains.h"
#include "core/calc/window_solar.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {

constexpr int32_t kLeakageAlert = 110;
constexpr int32_t kLeakageMessage = 1160;
constexpr int32_t kSpreadMessage = 1593;

constexpr float kSolAirConductance = 34.08f;  // W/(m2 K): absorptance over it gives K per W/m2
constexpr float kDrawTemperature = 60.0f;     // C, of the draw the load is sized for
constexpr float kLeastTankRise = 1.0f;        // K above the mains
constexpr float kWaterHeat = 0.004187f;       // MJ per litre and K
constexpr float kMegasecondsPerDay = 0.0864f;
constexpr float kLeastResistance = 0.1f;      // RSI
constexpr int kWindowGroupTypes = 25;         // component types 1..25

bool diagnosticsOn() { return DEVICE.IODFLT(42) != 0; }

// The line is composed only when diagnostics are on, but the items are evaluated on each call, so
// they should stay cheap and free of side effects.
void trace(std::string_view format, std::initializer_list<format::Value> items) {
    if (diagnosticsOn()) ROUTSTR(composeLine(format, items));
}

void settleAbsorptances() {
    RawdatRecord& r = RAWDAT;
    settleAbsorptance(r.ABSOP1(), r.ABSVL1);
    // Taken after ABSVL1 is settled. An absorptance of 0.6 gives 0.0176 K per W/m2, so 500 W/m2 of
    // sun counts as 8.8 K.
    COOLCM.SAFAC = r.ABSVL1 / kSolAirConductance;
    settleAbsorptance(r.ABSOP2(), r.ABSVL2());
}

// The fitted waves, and in the same pass over the months the basement
// temperature (when the house has a basement), the cleared apertures and
// the annual horizontal radiation.
ClimateWaves prepareMonths() {
    float horizontal = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        horizontal += PARM.HHOR(m);
        if (CALDAT.BSMTFL != 0) PARM.TBSMON(m) = RAWDAT.TBSMNT;
        for (int k = 1; k <= 8; ++k) ROOMDAT.WAPER(k, m) = 0.0f;
        const float a = monthAngle(m);
        trace("(A,I3,3F10.4)",
              {" CALSET month, TMON, sin, cos", int32_t(m), PARM.TMON(m), std::sin(a), std::cos(a)});
    }
    RAWDAT.HORANN = horizontal;
    const ClimateWaves waves = climateWaves();
    RAWDAT.GenDat(65) = waves.groundPhase;
    RAWDAT.GenDat(16) = -waves.groundSwing;
    trace("(A,3F12.4)", {" CALSET DegDay, Tannual, pi/6", PARM.DEGDAY, PARM.TANNUAL(), CONDAT.PIMON()});
    trace("(A,2F12.4,F12.2)", {" CALSET S1, S2, Horann", waves.sinSum, waves.cosSum, RAWDAT.HORANN});
    trace("(A,5F11.5)", {" CALSET TG0, TG1, PG, G1, G2", waves.groundMean, waves.groundSwing,
                         waves.groundPhase, waves.damping, waves.lag});
    trace("(A,F11.5,I4)", {" CALSET mains AW, lag", waves.mainsSwing, int32_t(waves.mainsLag)});
    return waves;
}

void groundOfMonth(const ClimateWaves& waves, int m) {
    // With GenDes(59) at 2 the ground temperatures already in GenDat are kept; otherwise the
    // fitted wave overwrites them. Months 1 to 12 lie at GenDat 26 to 37, and TSRCM gets a copy
    // either way.
    if (RAWDAT.GenDes(59) != 2) RAWDAT.GenDat(25 + std::size_t(m)) = groundTemperature(waves, m);
    HEATPM.TSRCM(m) = RAWDAT.GenDat(25 + std::size_t(m));
}

// A quarter of the draw keeps its volume; three quarters are scaled to give
// the energy of a draw at 60 C. A tank no warmer than 1 K above the mains
// counts as 1 K above it.
void hotWaterOfMonth(const ClimateWaves& waves, int m) {
    RawdatRecord& r = RAWDAT;
    const float mains = mainsTemperature(waves, m);
    r.DHWMON(1, m) = mains;
    float rise = r.DHWTMP() - mains;
    // rise is a divisor below, so a tank at or under the mains temperature would give an infinite
    // or negative volume. The message goes out whether or not diagnostics are on.
    if (rise < kLeastTankRise) {
        ROUTSTR(composeLine("(A,I3,2F9.2)", {" CALSET tank not above the mains; month, tank, mains",
                                             int32_t(m), r.DHWTMP(), mains}));
        rise = kLeastTankRise;
    }
    // With mains at 10 C and the tank at 60 C the factor is (150 / 50 + 1) / 4 = 1, so DHWUSE is
    // unchanged. A tank at 50 C gives (150 / 40 + 1) / 4 = 1.1875, since more of the cooler water
    // is needed.
    const float volume = ((kDrawTemperature - mains) * 3.0f / rise + 1.0f) * r.DHWUSE * 0.25f;
    r.DHWMON(2, m) = volume;
    r.DHWMON(3, m) = CONDAT.DAYMON(m) * rise * volume * kWaterHeat;
    trace("(A,I3,3F10.3)", {" CALSET DHW", int32_t(m), mains, volume, r.DHWMON(3, m)});
}

// The degree-day distribution at base TMAIN. False when the month's spread
// is unusable.
bool degreeDaysOfMonth(int m) {
    // The test comes before anything is stored, so a rejected month leaves SIGMON, FCOLD and TEFFM
    // as they were.
    const float spread = PARM.TSIG(m);
    if (spread < kLeastMonthSpread) return false;
    // The spread grows with the square root of the number of days: 2 K over 30 days gives 10.95.
    CONDAT.SIGMON(m) = spread * std::sqrt(CONDAT.DAYMON(m));
    const MonthDegrees degrees = monthDegreesBelow(RAWDAT.TMAIN, PARM.TMON(m), CONDAT.SIGMON(m));
    ROOMDAT.FCOLD(m) = degrees.coldFraction;
    // The steady outdoor temperature that would give the same degree days: a base of 21 C with 15
    // degrees a day makes 6 C.
    PARM.TEFFM(m) = RAWDAT.TMAIN - degrees.degreesPerDay;
    return true;
}

void rejectMonth(int m, int32_t& status) {
    COREMB(composeLine(messageText(kSpreadMessage), {int32_t(m), PARM.TSIG(m)}));
    status = kCalsetUnusableWeather;
}

void raiseResistances() {
    for (int j = 1; j <= kWindowGroupTypes; ++j) {
        // The test lies just above the floor, so a value that is 0.1 but for rounding becomes
        // exactly 0.1. Zero and negative entries are raised as well.
        if (CALDAT.RSITYP(j) < 0.1001f) CALDAT.RSITYP(j) = kLeastResistance;
    }
}

void equipmentPresets() {
    RawdatRecord& r = RAWDAT;
    CoolcmRecord& cool = COOLCM;
    // A value other than 1 makes fanEnergies treat the heating and cooling fans separately.
    if (HEATPM.FURFANY < 1) cool.ACFANM = 2;
    // Has to come before the test of ACFAN, which then also marks the fan as off and clears its
    // flow.
    if (r.GenDes(105) == 2) cool.ACFAN = 0.0f;
    if (cool.ACFAN > 0.1f) {
        cool.ACON = 1;
    } else {
        cool.ACON = -1;
        cool.ACFAN = 0.0f;
        cool.ACFLOW = 0.0f;
    }
    const bool heatPump = RAWCHR.HTPUMP(1) == 'Y';
    // Has to come before the next line, so that the 3 set here also clears COOLCAP.
    if (r.GenDes(101) == 1 && heatPump) cool.DesACa = 3;
    if (cool.DesACa == 1 || cool.DesACa == 3) cool.COOLCAP = 0.0f;
    trace("(A,2I6)", {" A/C DesACa, GenDes(105)", cool.DesACa, r.GenDes(105)});
    if (!heatPump) HEATPM.HPcap = 0.0f;
    // GenDes(15) of 2 keeps 2.8; lower values give 0 and higher ones 5.5.
    r.MASSDT = 2.8f;
    if (r.GenDes(15) < 2) r.MASSDT = 0.0f;
    if (r.GenDes(15) > 2) r.MASSDT = 5.5f;
    CALDAT.MASSTB = CONDAT.wallClassValues(std::clamp<int>(r.GenDes(4), 1, 4));
    if (r.GenDes(42) < 2) {
        r.GenDes(42) = 1;
        r.GenDat(257) = 100.0f;
    }
    if (r.GenDes(43) < 2) {
        r.GenDes(43) = 1;
        r.GenDat(258) = 100.0f;
    }
    HEATPM.BKTYPE = r.HTGTYP();
}

void checkLeakage(int32_t& status) {
    const float exponent = CALDAT.E1;
    // Both limits are accepted. An exponent that is not a number fails the comparisons and so is
    // reported too.
    if (exponent <= 1.0f && exponent >= 0.5f) return;
    REPTCHC.MSGTXT.assign(composeLine(messageText(kLeakageMessage), {CALDAT.C, exponent}));
    status = kCalsetLeakageOutOfRange;
    int32_t answer = 0;
    ALERT(kLeakageAlert, -kAlertOk, answer);
}

}  // namespace

// CALZER runs first so that it cannot wipe what the later steps store. prepareMonths must precede
// the monthly loop, which needs its waves and adds to the apertures' year.
void CALSET(int32_t& status) {
    CALZER();
    status = kCalsetComplete;
    settleAbsorptances();
    const ClimateWaves waves = prepareMonths();
    WINSHD();

    float hotWater = 0.0f;
    for (int m = 1; m <= 12; ++m) {
        CALDAT.QSUNX(m) = 0.0f;
        groundOfMonth(waves, m);
        hotWaterOfMonth(waves, m);
        hotWater += RAWDAT.DHWMON(3, m);
        // An unusable month ends the setup at once: DHWANN is not stored, and the foundation and
        // equipment steps do not run.
        if (!degreeDaysOfMonth(m)) {
            rejectMonth(m, status);
            return;
        }
        windowGains(m);
        // Megaseconds turn watts straight into MJ: a 30-day month is 2.592, so a steady 100 W is
        // 259.2 MJ. monthEnergies uses this factor for the annual losses.
        CONDAT.SECMON(m) = CONDAT.DAYMON(m) * kMegasecondsPerDay;
    }
    RAWDAT.DHWANN = hotWater;

    raiseResistances();
    FNDMON();
    equipmentPresets();
    // Last, because it can only set the status and raise the alert; the values prepared above
    // remain in place.
    checkLeakage(status);
}

}  // namespace ovt
