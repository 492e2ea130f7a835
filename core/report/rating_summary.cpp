/*
 * Prints annual energies, ratings and compliance messages from totals already held in the shared
 * records. HERSSUM chooses the wording by programme kind and, for the standard kind alone, goes on
 * to the window, ventilation, hot-water and cooling checks in a fixed order. The hot-water check
 * also stores its computed losses in GenDat, whether or not the system passes. The lookup of the
 * rounding marker is kept in one PerStartup value that later summaries share. The exported
 * functions at the end turn pointer arguments into values and call the namesakes in the namespace.
 */
#include "core/report/rating_summary.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/calc/equipment/equipment_functions.h"
#include "core/codes/window_rating.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/summr1.h"
#include "core/report/hot_water_order.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/files/file_units.h"
#include "core/services/path_helpers.h"
#include "core/services/reports/text_integer.h"
#include "core/services/startup/per_startup.h"

namespace ovt {
namespace {

using report::writeFormat;
using report::writeNumbered;

enum Text : int32_t {
    kHeadingStandard = 1302,
    kHeadingKind4 = 1526,
    kHeadingKind2 = 1524,
    kHeadingOther = 1522,
    kSpaceHeating = 1303,
    kVentilation = 1305,
    kHotWater = 1306,
    kEnergyAndTarget = 1308,
    kEnergyKind4 = 1527,
    kEnergy = 1523,
    kRating = 1525,
    kRequiredCapacity = 1125,
    kCapacityMargin = 1629,
    kWindowsFail = 1115,
    kElectricTankFails = 1101,
    kTankFails = 1102,
    kSecondElectricTankFails = 1103,
    kSecondTankFails = 1112,
    kSeasonalEfficiency = 1100,
};
constexpr int16_t kVerdamark = 2, kStandard = 3, kStandardKind6 = 6, kKind4 = 4, kHers = 5;
// The sixth character is the plus sign, so a score above the five-star range shows as five stars
// and a plus. The length of this string is also the upper limit used in stars().
constexpr std::string_view kStars = "*****+";
constexpr int32_t kElectricity = 1, kSolar = 6;
constexpr int32_t kSeasonalFunction = 5, kFromCop = 2;
constexpr float kMinimum = 12.0f, kLowerMinimum = 10.5f;

// Whether the marker NoRound.Ovt is in the home folder, found on the first
// rating summary after each start-up.
bool noRoundSeen() {
    static PerStartup<bool, bool (*)()> seen([] {
        // FIXPATH works on the characters of HOMDIR itself, not on a copy. No separator is added
        // below, so the marker's name joins directly to the trimmed text that FIXPATH leaves
        // there.
        FIXPATH(std::span<char>(FILNAM.HOMDIR.c));
        bool exists = false;
        inquireFileExists(std::string(trimmed(FILNAM.HOMDIR.view())) + "NoRound.Ovt", exists);
        return exists;
    });
    return seen.get();
}

std::string flowLabel(bool metric) { return std::string(trimmed(REPTCHC.UNTLBL(metric ? 1 : 2, 20).view())); }

// Kinds 3 and 6 share a heading. The HERS kind does not come through here, because HERSSUM writes
// its heading itself.
int32_t heading(int16_t kind) {
    switch (kind) {
        case kStandard:
        case kStandardKind6: return kHeadingStandard;
        case kKind4: return kHeadingKind4;
        case kVerdamark: return kHeadingKind2;
        default: return kHeadingOther;
    }
}

void verdamark(bool metric) {
    RawdatRecord& r = RAWDAT;
    writeNumbered(kEnergy, {SUMMR1.ASDHEC, SUMMR1.ASDHEC / 3.6f});
    // With this option set, the rating is printed to one decimal and the function returns, so the
    // line for the NoRound marker cannot follow.
    if (DEVICE.IODFLT(43) != 0) {
        writeFormat("(/,' VERDAMARK RATING (0 to 100)',T56,F8.1,/,' Verdamark Required Ventilation Capacity',T57,F7.1,"
                    "1X,A)",
                    {r.GenDat(78), r.GenDat(79), flowLabel(metric)});
        return;
    }
    // Adding 0.5 before the cut to a whole number rounds halves up: 79.5 becomes 80 and 79.4
    // becomes 79.
    const auto rounded = int32_t(r.GenDat(78) + 0.5f);
    writeNumbered(kRating, {rounded, r.GenDat(79), flowLabel(metric)});
    if (noRoundSeen()) writeFormat("(2a,f10.4)", {" Verdamark", " Rating (not rounded) =", r.GenDat(123)});
}

// The stars of a star score: the score + 0.6 whole, 1 to 6.
std::string_view stars(float score) {
    // A score of 3.5 becomes 4.1 and shows four stars, while 5.5 becomes 6.1 and shows the whole
    // string. The lower limit gives a score of 0 one star.
    const auto n = std::clamp<int32_t>(int32_t(score + 0.6f), 1, int32_t(kStars.size()));
    return kStars.substr(0, std::size_t(n));
}

void hers() {
    // Space and water heating are held in MJ and divided by 3.6 for kWh, but cooling is held in
    // kWh and multiplied instead. Thus 3600 MJ of heating prints as 1000 kWh, and 1000 kWh of
    // cooling as 3600 MJ.
    const float spcon = SUMMR1.SPCON, dhw = SUMMR1.DHWCON(), cooling = SUMMR1.FULCON(1, 2);
    writeFormat("(/,' Annual Space Heating Energy Consumption',T54,'=',F8.0,' MJ',T67,'=',F8.1,' kWh',/,"
                "' Annual Hot Water Energy Consumption',T54,'=',F8.0,' MJ',T67,'=',F8.1,' kWh',/,"
                "' Annual Space Cooling Energy Consumption',T54,'=',F8.0,' MJ',T67,'=',F8.1,' kWh')",
                {spcon, spcon / 3.6f, dhw, dhw / 3.6f, cooling * 3.6f, cooling});
    writeFormat("(/,' HERS RATING (0 to 100)',T57,F7.1,/,' HERS Score (Star scale)',T57,F7.1,1X,A)",
                {RAWDAT.GenDat(78), RAWDAT.GenDat(79), stars(RAWDAT.GenDat(79))});
}

// The stand-by check of system i; the loss goes into GenDat(at).
void checkTank(int32_t i, std::size_t at, int32_t electricText, int32_t otherText) {
    RawdatRecord& r = RAWDAT;
    const int32_t fuel = r.DHWFUL(std::size_t(i));
    // A solar system leaves before the comparison, so its GenDat slot keeps the value it had.
    if (fuel == kSolar) return;
    float loss = 0.0f, allowed = 0.0f;
    const int32_t units = DEVICE.IODFLT(4);
    // The inputs lie in parallel slots for the two systems: system 1 uses DHWVAL 11 and 9 with
    // GenDat 8, system 2 uses DHWVAL 12 and 10 with GenDat 9. DHWCOMPLY fills loss and allowed.
    const int32_t passes = DHWCOMPLY(fuel, r.DHWTYP(std::size_t(i)), r.DHWVAL(std::size_t(10 + i)),
                                     r.DHWVAL(std::size_t(8 + i)), r.GenDat(std::size_t(7 + i)), units, loss, allowed);
    // The loss is stored before the result is tested, so passing systems leave their figure too.
    r.GenDat(at) = loss;
    if (passes != 0) return;
    if (fuel == kElectricity) {
        writeNumbered(electricText, {loss, allowed});
    } else {
        writeNumbered(otherText, {});
    }
}

}  // namespace

void HERSSUM(std::string_view mark, bool metric) {
    // The result is dropped here; the call makes the marker lookup happen on the first summary
    // whatever the programme kind, and verdamark() later reads the remembered answer.
    noRoundSeen();
    RawdatRecord& r = RAWDAT;
    const int16_t kind = r.programMode();
    if (kind != kHers) {
        const float spcon = SUMMR1.SPCON, kwh = HRVDAT.HRVKWH(13), dhw = SUMMR1.DHWCON();
        writeNumbered(heading(kind), {mark});
        writeNumbered(kSpaceHeating, {spcon, spcon / 3.6f});
        writeNumbered(kVentilation, {kwh * 3.6f, kwh});
        writeNumbered(kHotWater, {dhw, dhw / 3.6f});
    } else {
        writeFormat("(/,A1,T12,'*** HOME ENERGY RATINGS SYSTEM (HERS) ','SUMMARY REPORT ***')", {mark});
    }
    const float asdhec = SUMMR1.ASDHEC;
    // Kinds 3 and 6 print the target beside the consumption; the other kinds have no target line
    // here.
    switch (kind) {
        case kStandard:
        case kStandardKind6:
            writeNumbered(kEnergyAndTarget, {asdhec, asdhec / 3.6f, SUMMR1.Z7KTAR, SUMMR1.Z7KTAR / 3.6f});
            break;
        case kKind4: writeNumbered(kEnergyKind4, {asdhec, asdhec / 3.6f}); break;
        case kVerdamark: verdamark(metric); break;
        case kHers: hers(); break;
        default: writeNumbered(kEnergy, {asdhec, asdhec / 3.6f}); break;
    }
    writeNumbered(kRequiredCapacity, {r.GenDat(103) * 0.001f});
    // Kind 6 shares the heading and energy lines of the standard kind but stops here, so its
    // summary has no capacity margin and none of the checks below.
    if (kind != kStandard) return;
    writeNumbered(kCapacityMargin, {(r.GenDat(122) - r.GenDat(103)) * 0.001f});
    WINRAT(metric);
    if (HRVDAT.F326OK() == 0) writeFormat("(/,' The ventilation system fails to pass F326')", {});
    DHWCHK();
    SEERCHK(DEVICE.LO);
}

void WINRAT(bool metric) {
    RawdatRecord& r = RAWDAT;
    int32_t tested = 0, failed = 0;
    const bool diagnostics = diagnosticsOn();
    // The message that windows fail must stand above the list of them and appear only if there is
    // one. The first pass therefore only counts, and the second repeats the same calculations and
    // writes the lines.
    for (int pass = 1; pass <= 2; ++pass) {
        for (std::size_t o = 1; o <= windowGroups; ++o) {
            const auto count = std::clamp<int32_t>(r.NumComp(o + 17), 0, int32_t(maxEntries));
            for (std::size_t w = 1; w <= std::size_t(count); ++w) {
                Chars<6> code = RAWCHR.WndCod(o, w);
                // The sizes are scaled by 1000 or by 12 according to the metric flag, and
                // WINDOWCALC receives the opposite flag. Both must change together: a metric
                // height of 1.2 is passed as 1200.
                const float scale = metric ? 1000.0f : 12.0f;
                const float height = r.WndRel(o, 6, w) * scale, width = r.WndRel(o, 3, w) * scale;
                float tilt = r.WndRel(o, 1, w);
                // Values above 180 are codes, not angles: 181 means 90 degrees, 182 means 0, and
                // the rest take the tilt from the host element.
                if (tilt > 180.0f) {
                    if (tilt == 181.0f) {
                        tilt = 90.0f;
                    } else if (tilt == 182.0f) {
                        tilt = 0.0f;
                    } else {
                        // The slope of the ceiling the window sits in; an
                        // unknown host letter counts as a ceiling.
                        const std::string_view host = RAWCHR.LocCod(o, w).view();
                        int32_t n = 0;
                        TXTINT(host, n);
                        // The number read from the host text indexes RFSLOP, so text without a
                        // usable number must still end up within 1 to maxEntries.
                        n = std::clamp<int32_t>(n, 1, int32_t(maxEntries));
                        const std::size_t at = std::string_view(&CTLCHR.HSTLET(1), 8).find(host[0]);
                        const bool ceiling = at == std::string_view::npos || at == 0;
                        tilt = ceiling ? std::atan(r.RFSLOP(std::size_t(n))) * CONDAT.DEGRAD() : 0.0f;
                    }
                }
                float leakage = r.GenDat(24);
                const WindowRating rating = WINDOWCALC(code.c, !metric, width, height, tilt, leakage);
                const PassTest test = Z7KERPASS(code.view(), rating.rating);
                // A window the test does not apply to is still counted as tested, but not as
                // failed.
                const bool fails = !test.passes && test.applies;
                if (pass == 1) {
                    ++tested;
                    failed += fails ? 1 : 0;
                    continue;
                }
                if (fails) {
                    writeFormat("(1X,A10,' #',I3,2X,A16,2X,A,2F7.1)",
                                {REPTCHC.CMPNAM()(o + 17).view().substr(0, 10), int32_t(w), RAWCHR.windowLabel(o, w),
                                 code, rating.rating, test.required});
                }
                if (diagnostics) {
                    writeFormat("(2x,a,f8.3,f8.4,2f7.1,2L4 )",
                                {code, rating.rsi, rating.shgc, rating.rating, test.required,
                                 format::Value::logical(test.passes), format::Value::logical(test.applies)});
                }
            }
        }
        if (pass == 1) {
            if (diagnostics) {
                writeFormat("(2(2x,a, i4) )", {" Number of windows tested =", tested, "  Number that failed =", failed});
            }
            if (failed > 0) writeNumbered(kWindowsFail, {});
        }
    }
}

void DHWCHK() {
    if (RAWDAT.NDHWS() < 1) return;
    const report::ShownSystems s = report::shownHotWaterSystems();
    // Slots 104 and 105 follow the order in which the systems are shown, not their system numbers.
    // With a single system, slot 105 is left as it was.
    checkTank(s.first, 104, kElectricTankFails, kTankFails);
    if (RAWDAT.NDHWS() >= 2) checkTank(s.second, 105, kSecondElectricTankFails, kSecondTankFails);
}

void SEERCHK(int32_t unit) {
    if (RAWCHR.AIRCON(1) != 'Y') return;
    // SPCE03 gets its inputs in these arrays and hands the result back through reals[0], which
    // holds the COP before the call and the seasonal figure after it.
    int32_t integers[9] = {kFromCop};
    float reals[3] = {COOLCM.COP};
    SPCE03(kSeasonalFunction, integers, reals);
    // A result equal to the minimum passes. A figure of 11 is reported against 12 but not against
    // 10.5.
    const float minimum = RAWDAT.GenDes(101) == 1 ? kLowerMinimum : kMinimum;
    if (reals[0] >= minimum) return;
    // The object has to stay in scope until the line below is written, as it selects the unit for
    // it.
    const report::LinesOnUnit on(unit);
    writeNumbered(kSeasonalEfficiency, {reals[0], minimum});
}

}  // namespace ovt

// Only the first character of mark is read, so it needs no terminating zero. Both pointers are
// dereferenced and must not be null.
void HERSSUM(char* mark, int32_t* metric) { ovt::HERSSUM(std::string_view(mark, 1), *metric != 0); }
void WINRAT(int32_t* metric) { ovt::WINRAT(*metric != 0); }
void DHWCHK() { ovt::DHWCHK(); }
void SEERCHK(int32_t* unit) { ovt::SEERCHK(*unit); }
