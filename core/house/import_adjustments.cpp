/*
 * Rewrites the quick-entry records in place, reading older option codes and storing current ones
 * over them. IMPADJ puts the insulation step into the units of the house, resets the options
 * common to all foundations, and sends the house to the slab, crawl-space or basement branch by
 * its foundation type before stamping it. Input and output share the same fields, so it must run
 * once per loaded house: a second run would lower the insulation again and take current codes for
 * older ones.
 */
#include "core/house/import_adjustments.h"

#include <algorithm>
#include <string>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"

namespace ovt {
namespace {

// The older edition counted this much of the insulation value (RSI) in the
// framing; the current one does not.
constexpr float kInsulationStepRsi = 0.21f;
// Walkout exposure limits of a basement wall, m.
constexpr float kWalkoutLow = 0.6f;
constexpr float kWalkoutHigh = 1.2f;
// A basement value below this after lowering is treated as no insulation.
constexpr float kNearZero = 0.01f;
constexpr std::string_view kNoCode = "0000000000";
constexpr std::string_view kInsulatedCrawlFloorCode = "4232000500";

constexpr int kFirstCrawlSpaceType = 7;
constexpr int kFirstSlabType = 10;
constexpr int kFirstWalkoutType = 3;

void routeWhenDiagnosing(std::string_view format, std::initializer_list<format::Value> items) {
    if (diagnosticsOn()) ROUTSTR(composeLine(format, items));
}

// Stops at exactly 0: with a step of 0.21, 1.50 becomes 1.29 and 0.10 becomes 0. Callers can
// therefore compare the result with 0 directly.
float lowered(float value, float step) { return std::max(value - step, 0.0f); }

void resetZeroBlowerDoor() {
    auto& q = QEM001;
    if (q.QemOpt(23) != 1 || q.QemOpt(65) != 2 || DEVICE.IODFLT(43) == 0 || q.QemRel(6) >= 0.1f) return;
    COREMB(composeLine("('Quick Blower door has been specified, but the ELA is',"
                "' set to ZERO.  This is not correct. To allow this to run',"
                "' the flag has been reset to CGSB.  Please EDIT the data.')",
                {}));
    // Shown before the reset below, so the line carries the option as it was read.
    COREMB(composeLine("(a,2i3,f10.2)", {" QBD", q.QemOpt(23), q.QemOpt(65), q.QemRel(6)}));
    q.QemOpt(65) = 1;
}

void adjustSlab(float w) {
    auto& q = QEM001;
    int a = q.QemOpt(52);
    // Older choices 2 and 3 become 4 and 5; 1 stays as it is.
    if (a >= 2) a += 2;
    int b = q.QemOpt(51);
    // Renumbers option 51. An older 5, or a number above 9, matches no branch and is kept.
    if (b < 4) {
        b = 12;
    } else if (b == 4) {
        a = 1;
        b = 1;
    } else if (b == 6) {
        b = 8;
    } else if (b == 7) {
        b = 3;
    } else if (b == 8) {
        b = 11;
    } else if (b == 9) {
        // Tests the record, not a: an older 3 is already 5 in a by now.
        if (q.QemOpt(52) != 3) {
            b = 12;
        } else {
            b = 1;
            a = 3;
            QEM002.QemCod(10).assign("00801");
        }
    }
    // Only choice 12 loses the step. An older 2 with a value of 0.15 becomes 12 here, drops to 0,
    // and ends with both options at 1.
    if (b == 12) {
        q.QemRel(71) = lowered(q.QemRel(71), w);
        if (q.QemRel(71) == 0.0f) {
            a = 1;
            b = 1;
        }
    }
    q.QemOpt(52) = a;
    q.QemOpt(51) = b;
    q.QemOpt(68) = 2;
}

// Crawl spaces: the wall's effective value comes from the detailed house
// (crawl-space walls are component type 5, entries 1 and 2).
void adjustCrawlSpace(int type, float w) {
    auto& q = QEM001;
    routeWhenDiagnosing("(a,6f9.2)", {" LV1ADJ Crawl ", CALDAT.ARENT(5, 1), CALDAT.ARENT(5, 2),
                                      CALDAT.ARGROS(5), RAWDAT.CmpRel(5, 1, 1), RAWDAT.CmpRel(5, 1, 2)});
    QEM002.QemCod(4).assign(kNoCode);
    if (type == kFirstCrawlSpaceType) {
        q.QemRel(107) = 0.0f;
        q.QemRel(178) = 0.0f;
    } else {
        // The floors of 0.1 keep the divisions below from meeting a zero.
        const float x = std::max(CALDAT.ELANET(5, 1).get(), 0.1f);
        const float y = std::max(q.QemRel(72).get(), 0.1f);
        const float z = std::max(CALDAT.ARENT(5, 2) / y + CALDAT.ARENT(5, 1) / x, 0.1f);
        // The mean resistance of the two walls, weighted by area: areas of 20 and 10 with
        // resistances 2 and 1 give z = 10 + 10 = 20, and a gross area of 30 then gives 1.5.
        q.QemRel(107) = CALDAT.ARGROS(5) / z;
        q.QemRel(178) = RAWDAT.CmpRel(5, 1, 1) + RAWDAT.CmpRel(5, 1, 2);
    }
    if (q.QemOpt(52) != 1) {
        QEM002.QemCod(8).assign(kInsulatedCrawlFloorCode);
        // Keeps the value as read, so it has to come before the lowering two lines down.
        q.QemRel(88) = q.QemRel(71);
        q.QemOpt(71) = 2;
        q.QemRel(71) = lowered(q.QemRel(71), w);
        // When the step uses up the whole value, the floor falls back to the uninsulated choices 1
        // and 1.
        const bool insulated = q.QemRel(71) > 0.0f;
        q.QemOpt(52) = insulated ? 5 : 1;
        q.QemOpt(51) = insulated ? 12 : 1;
        q.QemOpt(68) = 2;
    } else {
        q.QemOpt(51) = 1;
        q.QemOpt(53) = 2;
        q.QemOpt(68) = 2;
        QEM002.QemCod(8).assign(kNoCode);
        q.QemRel(88) = q.QemRel(71);
        q.QemOpt(71) = 3;
    }
}

// The exposed part of a walkout wall: h the wall height, e its height above
// grade; c1 and c2 split the depth Y into the parts the model exposes.
void setWalkout() {
    auto& q = QEM001;
    q.QemOpt(81) = 1;
    q.QemOpt(82) = 2;
    q.QemOpt(83) = 0;
    float d = q.DFLTD01(1, 10);
    float h = q.DFLTD01(1, 3) + d;
    float low = kWalkoutLow;
    float high = kWalkoutHigh;
    // The defaults and limits are in metres; all four lengths are converted together so that the
    // comparisons with e stay in one unit.
    if (q.QemOpt(6) >= 2) {
        const float toFeet = CONDAT.CNVFAC(kMetresToFeet);
        h *= toFeet;
        d *= toFeet;
        low *= toFeet;
        high *= toFeet;
    }
    const float e = h - d;
    const float x = q.QemRel(1);
    const float y = q.QemRel(2);
    routeWhenDiagnosing("(a,7f8.2)", {"LV7adj Common", h, d, e, low, high});
    float c1 = 0.0f;
    float c2 = 0.0f;
    // With y = 10 m, e = 0.5 gives c2 = 5, e = 1.0 gives c2 = 6, and e = 2.0 gives c2 = 3 and c1 =
    // 10 - 3 - 3 = 4. The divisions by e are reached only when e is at least the low limit, so
    // never with zero.
    if (e < low) {
        c2 = y / 2.0f;
        routeWhenDiagnosing("(a,7f8.2)", {"LV7adj Case 1", c2});
    } else if (e < high) {
        c2 = y * low / e;
        routeWhenDiagnosing("(a,7f8.2)", {"LV7adj Case 2", c2});
    } else {
        c2 = y * low / e;
        c1 = y - c2 - (high - low) * y / e;
        routeWhenDiagnosing("(a,7f8.2)", {"LV7adj Case 3", c1, c2});
    }
    q.QemRel(230) = y;
    q.QemRel(231) = x;
    q.QemRel(232) = c1;
    q.QemRel(233) = c2;
    q.QemRel(234) = h;
    q.QemRel(235) = e;
    q.QemRel(236) = 0.0f;
    q.QemRel(237) = 0.0f;
    q.QemRel(238) = e;
    q.QemRel(239) = 0.0f;
}

void adjustBasement(int type, float w) {
    auto& q = QEM001;
    if (q.QemOpt(54) == 1) q.QemOpt(54) = 2;
    q.QemOpt(72) = 2;
    q.QemOpt(69) = 2;
    q.QemRel(107) = lowered(q.QemRel(107), w);
    if (q.QemRel(107) < kNearZero) {
        q.QemOpt(21) = 1;
    } else {
        q.QemOpt(21) = q.QemOpt(113) >= 2 ? 4 : 2;
    }
    q.QemOpt(22) = 2;
    q.QemOpt(73) = 1;
    q.QemOpt(74) = 2;
    q.QemOpt(75) = 3;
    q.QemOpt(76) = 3;
    // Composed here to show the slab choices before the code below renumbers them.
    const std::string slabLine =
        composeLine("(a,3i3,f9.3,3(2x,a))", {"Basement LV1->2 Slab", q.QemOpt(51), q.QemOpt(52), q.QemOpt(53),
                                      q.QemRel(71), QEM002.QemCod(23), QEM002.QemCod(24), QEM002.QemCod(26)});
    ROUTSTR(slabLine);
    COREMB(slabLine);
    // Option 21, settled above from the lowered wall value, decides the floor: only 2 keeps its
    // insulation, while 1 and 4 set both slab options to 1.
    if (q.QemOpt(21) == 2) {
        q.QemRel(71) = lowered(q.QemRel(71), w);
        if (q.QemRel(71) < kNearZero) {
            q.QemOpt(52) = 1;
        } else if (q.QemOpt(52) == 3) {
            q.QemOpt(52) = 5;
        } else if (q.QemOpt(52) == 2) {
            q.QemOpt(52) = 4;
        }
        q.QemOpt(51) = 12;
    } else {
        q.QemOpt(51) = 1;
        q.QemOpt(52) = 1;
    }
    if (type >= kFirstWalkoutType) {
        setWalkout();
    } else {
        q.QemOpt(81) = 0;
        q.QemOpt(82) = 0;
        q.QemOpt(83) = 1;
    }
}

void stampImport() {
    QEM002.QemInfo(1).assign(composeLine("(a,a)", {"Imported by ", trimmed(FILNAM.PRGNAM.view())}));
    // Fills the date and time fields that the version line below prints.
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    QEM002.QemInfo(2).assign(composeLine("(3a,2(1x,a))", {"Version ", FILNAM.VERNUM.view().substr(0, 5), "\\",
                                              REPTCHC.RPTDAT, REPTCHC.RPTTIM}));
    QEM001.QemOpt(151) = 1;
}

}  // namespace

void IMPADJ() {
    auto& q = QEM001;
    // The stored values are in the units of the house, so the step is converted to match them.
    const float w = q.QemOpt(6) >= 2 ? kInsulationStepRsi * CONDAT.CNVFAC(kRsiToR) : kInsulationStepRsi;
    if (q.QemOpt(62) < 1) q.QemOpt(62) = 1;
    resetZeroBlowerDoor();
    q.QemOpt(80) = 0;
    q.QemOpt(66) = 0;
    q.QemOpt(67) = 0;
    for (int n : {71, 72, 88, 89, 90, 107}) q.QemRelFlg(n) = 0;

    const int type = q.QemOpt(7);
    // Tested from the highest type down, since a slab type would also pass the crawl-space test.
    if (type >= kFirstSlabType) {
        adjustSlab(w);
    } else if (type >= kFirstCrawlSpaceType) {
        adjustCrawlSpace(type, w);
    } else {
        adjustBasement(type, w);
    }
    stampImport();
}

}  // namespace ovt
