// The windows of the house description: their placement and sizes by
// orientation, the description of each window code with its energy rating
// and resistance, and the house's user-defined window codes.
#include <algorithm>
#include <cmath>
#include <string>

#include "core/codes/window_values.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/report_tables.h"
#include "core/records/reptch.h"
#include "core/report/code_list.h"
#include "core/report/description_blocks.h"
#include "core/report/house_elements.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/integer_part.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/length_constants.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kPlacementHeading = 1016,
    kPlacementLine = 1017,
    kSizeHeading = 1018,
    kSizeLine = 1019,
    kValueFormatCarrier = 1474,
    kResistanceFirst = 1481,  // + the unit-system index
    kCodeListHeading = 1382,
    kCodeFirstLine = 1383,
    kCodeFurtherLine = 1384,
    kLeakage = 1480,
    kWindowsEnd = 1392,
    kUserCodesHeading = 1385,
    kUserCodeLine = 1386,
    kUserValuesHeading = 1422,
    kUserValuesLine = 1423,
};
enum List : int32_t { kUserWindowTypes = 174, kLeakageClasses = 203 };
// These are positions passed to value(). The placement table reads positions 2, 4, 7 and 8 by bare
// number.
enum WindowValue : int32_t { kTilt = 1, kFirstSize = 3, kShgc = 5, kSecondSize = 6 };
constexpr int32_t kMaxUserWindows = 32;
constexpr float kRValuePerRsi = 5.678263f;      // CNVFAC(kRsiToR)

// WndRel takes the position of the value before the window. This helper puts the window first, so
// callers must keep the order orientation, window, value.
float value(int32_t o, int32_t w, int32_t k) { return RAWDAT.WndRel(o, k, w); }

// The tilt as printed: codes above 180 stand for vertical (181), horizontal
// (182) or the slope of the ceiling the window sits in.
float tiltOf(int32_t o, int32_t w) {
    // Up to 180 the stored number is itself the tilt in degrees. Above that its whole part less
    // 180 selects the case, so 181 gives 1 and prints 90, and 182 gives 2 and prints 0.
    const float tilt = value(o, w, kTilt);
    if (tilt <= 180.0f) return tilt;
    const int32_t code = integerPart(tilt) - 180;
    if (code == 1) return 90.0f;
    if (code == 2) return 0.0f;
    // The remaining codes take their tilt from the host. A host that is not a ceiling, or whose
    // number exceeds the table, prints 0 instead of reading past the slopes.
    const Host host = hostOf(RAWCHR.LocCod(o, w).view());
    if (host.kind != kCeilings || host.number > int32_t(maxEntries)) return 0.0f;
    // The slope is a ratio, so its arc tangent is the angle: a slope of 1 prints as 45 degrees.
    return std::atan(RAWDAT.RFSLOP(std::size_t(host.number))) * CONDAT.DEGRAD();
}

std::string orientationName(int32_t o) {
    // Window kinds follow one another from kFirstWindowKind, so orientation 1 is that kind itself.
    // The name is cut to ten characters.
    return std::string(REPTCHC.CMPNAM()(kFirstWindowKind - 1 + o).view().substr(0, 10));
}

// For each orientation with windows, its name line and one line per window.
template <typename WindowLine>
void walkWindows(Description& d, bool firstMarkBlank, WindowLine windowLine) {
    // With a blank first mark the block mark is reset once here, and each orientation printed then
    // takes its mark through takeBlockMark. Without it, each name line carries d.M.
    if (firstMarkBlank) d.B = std::string(kBlank);
    for (int32_t o = 1; o <= kWindowGroups; ++o) {
        const int32_t count = windowCount(o);
        // Orientations without windows are skipped before the name line, so they do not take a
        // block mark either.
        if (count < 1) continue;
        writeFormat("(/a1,a)", {firstMarkBlank ? d.takeBlockMark() : d.M, orientationName(o)});
        for (int32_t w = 1; w <= count; ++w) windowLine(o, w);
    }
}

// The standard size of a window code's size class (its fifth character).
StandardWindow standardSize(std::string_view code) {
    // The digits '0' to '4' become classes 1 to 5, and a higher character falls back to class 1.
    // The code must have at least five characters, because the fifth is read without a length
    // check.
    int32_t size = int32_t(code[4]) - int32_t('0') + 1;
    if (size > 5 || size < 0) size = 1;
    return kStandardWindows[std::size_t(size)];
}

// The energy rating of a window code at its standard size. Without a
// resistance the house description leaves the resistance term out and the
// energy-code report rates the code at 0; either way a diagnostic says so.
float energyRating(const Description& d, std::string_view code, const WindowValues& values, StandardWindow size) {
    // The leakage value is spread over the area of the standard size, so the same leakage costs a
    // small window more rating points than a large one.
    const float leakageTerm = 0.54f * RAWDAT.GenDat(24) / (size.first * size.second);
    if (d.zeroRatingWithoutResistance && values.rsi <= 0.0f) {
        ROUTSTR(composeLine("(4a)", {" ", d.routine, ": window code without resistance, rated at 0: ", code}));
        return 0.0f;
    }
    // A resistance of exactly 0 has to be caught before the division below.
    if (values.rsi == 0.0f) {
        ROUTSTR(composeLine("(4a)", {" ", d.routine, ": window code without resistance, rating without its term: ", code}));
        return 72.2f * values.shgc - leakageTerm;
    }
    // With a solar gain of 0.5 and a resistance of 0.5, the gain term is 36.1 and the resistance
    // term 43.8, which leaves -7.7 before the leakage term is taken off.
    return 72.2f * values.shgc - 21.9f / values.rsi - leakageTerm;
}

void describeWindowCode(const Description& d, std::string_view code, int32_t& count, std::span<char> lines) {
    const StandardWindow size = standardSize(code);
    const WindowValues values = WINPAR(code, size.first, size.second, false);
    // The rating formula needs the metric resistance, so it is worked out before the local copy
    // below is converted for printing.
    const float rating = energyRating(d, code, values, size);
    float rsi = values.rsi;
    if (d.notMetric) rsi *= kRValuePerRsi;
    Chars<64> resistance = blanks<64>();
    // The format of the resistance is itself a stored message, chosen by adding the unit-system
    // index to the first number.
    format::writeInto(resistance, messageText(kResistanceFirst + ECODEA.UNTSYS), {rsi});
    CodStr(code, count, lines, rating, resistance.view(), kWindowCodeWidth);
}

void windowCodes(Description& d) {
    CodeList list;
    list.lines().setLine(1, messageText(kValueFormatCarrier));
    // The message level is set to 0 while the window codes are looked up. It must be put back
    // before the early return for an empty list.
    const int32_t keptLevel = DEVICE.IODFLT(7);
    DEVICE.IODFLT(7) = 0;
    for (int32_t o = 1; o <= kWindowGroups; ++o) {
        for (int32_t w = 1; w <= windowCount(o); ++w) {
            const std::string_view code = RAWCHR.WndCod(o, w).view();
            // A window whose code starts with '0' is left out. If no other codes exist, the list
            // stays empty and neither the heading nor the leakage line is printed.
            if (code[0] == '0') continue;
            list.add(RAWCHR.windowCodeName(std::size_t(o), std::size_t(w)).view(), code,
                     [&](std::string_view c, int32_t& n, std::span<char> lines) { describeWindowCode(d, c, n, lines); });
        }
    }
    DEVICE.IODFLT(7) = keptLevel;
    if (list.empty()) return;
    writeNumbered(kCodeListHeading, {d.S});
    list.write(kCodeFirstLine, kCodeFurtherLine);
    writeNumbered(kLeakage, {d.M, listItemText(kLeakageClasses, RAWDAT.GenDes(23)), RAWDAT.GenDat(24)});
}

void userWindowCodes(const Description& d) {
    const int32_t count = std::min<int32_t>(CALDAT.UWNUM, kMaxUserWindows);
    if (count < 1) return;
    writeNumbered(kUserCodesHeading, {d.S});
    for (int32_t i = 1; i <= count; ++i) {
        writeNumbered(kUserCodeLine, {i, CALDATC.UWCOD(i), RAWCHR.WCdNam(i), listItemText(kUserWindowTypes, CALDAT.UWTYP(i))});
    }
    // System 1 uses the first column of unit labels, and any other value uses the second.
    const int32_t system = ECODEA.UNTSYS == 1 ? 1 : 2;
    writeNumbered(kUserValuesHeading, {d.S, REPTCHC.UNTLBL(system, 5), REPTCHC.UNTLBL(system, 4).view().substr(0, 2)});
    for (int32_t i = 1; i <= count; ++i) {
        float v[5];
        for (int k = 0; k < 5; ++k) v[k] = CALDAT.UWVAL(k + 1, i);
        // The conversion works on the copy in v, so the stored values stay metric. The first three
        // are resistances, where 1.0 becomes about 5.68, the fourth is a length in millimetres
        // turned into inches, and the fifth prints as stored.
        if (d.notMetric) {
            for (int k = 0; k < 3; ++k) v[k] *= kRValuePerRsi;
            v[3] *= kInchesPerMillimetre;
        }
        writeNumbered(kUserValuesLine, {i, CALDATC.UWCOD(i), v[0], v[1], v[2], v[3], v[4]});
    }
}

}  // namespace

void writeWindows(Description& d) {
    writeNumbered(kPlacementHeading, {d.S, d.U3b, d.U2, d.U2});
    // The same windows are walked twice, once for placement and once for sizes, so both tables
    // list them in the same order.
    walkWindows(d, true, [](int32_t o, int32_t w) {
        writeNumbered(kPlacementLine, {RAWCHR.windowLabel(o, w), hostLabel(RAWCHR.LocCod(o, w).view()),
                                       RAWDAT.WndInt(o, w), value(o, w, 7), value(o, w, 8), tiltOf(o, w),
                                       value(o, w, 2), value(o, w, 4)});
    });
    writeNumbered(kSizeHeading, {d.M, d.U3b, d.U2, d.U2, d.U3a});
    walkWindows(d, false, [](int32_t o, int32_t w) {
        // Areas and net values are stored by component kind and not by orientation, so the
        // orientation is shifted the same way as in orientationName.
        const int32_t kind = kFirstWindowKind - 1 + o;
        writeNumbered(kSizeLine, {RAWCHR.windowLabel(o, w), RAWCHR.windowCodeName(o, w), RAWDAT.WndInt(o, w),
                                  value(o, w, kFirstSize), value(o, w, kSecondSize), CALDAT.CmpA(kind, w),
                                  CALDAT.ELANET(kind, w), value(o, w, kShgc)});
    });
    windowCodes(d);
    writeNumbered(kWindowsEnd, {});
    userWindowCodes(d);
    writeFormat("(/)", {});
}

}  // namespace ovt::report
