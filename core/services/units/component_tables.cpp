// House input steps over the component tables: areas and resistances of the
// component types and their entries, the dimensions entered per entry, the
// windows, the host net areas and the attics.
#include "core/records/caldat.h"
#include "core/records/rawdat.h"
#include "core/services/units/components.h"
#include "core/services/units/house_conversion.h"

namespace ovt::units {
namespace {

int entriesOf(int type) { return countUpTo(RAWDAT.NCOMP(type), maxEntries); }

// The dimensions entered for entry e of a type with a code slot: its two
// component reals and its section data (only the second value while the
// framing mode says a percentage is given).
void convertEntryDimensions(const Converter& to, CodeSlot at, int e) {
    to.convert({{RAWDAT.CmpRel(at.slot, 1, e), kLength}, {RAWDAT.CmpRel(at.slot, 2, e), kLength}});
    if (at.row < 1) return;
    if (RAWDAT.CmpInt(at.slot, 2, e) < 2) {
        to.convert(RAWDAT.SectAD(at.row, 2, e), kLength);
        return;
    }
    for (int k = 1; k <= 3; ++k) to.convert(RAWDAT.SectAD(at.row, k, e), kLength);
}

}  // namespace

void convertComponentTables(const Converter& to) {
    for (int q = 1; q <= static_cast<int>(componentTypes); ++q) {
        const int n = entriesOf(q);
        if (n < 1) continue;
        to.convert({{CALDAT.ARGROS(q), kArea}, {CALDAT.ARNET(q), kArea}, {CALDAT.RSITYP(q), kResistance}});
        const CodeSlot at = codeSlotOf(q);
        for (int e = 1; e <= n; ++e) {
            if (hasFramingMode(q)) RAWDAT.CmpInt(q, 2, e) = kOneDimensionFraming;
            to.convert({{CALDAT.ARENT(q, e), kArea}, {CALDAT.ELANET(q, e), kResistance}});
            if (at.slot > 0) convertEntryDimensions(to, at, e);
        }
    }
}

void convertWindowTables(const Converter& to) {
    constexpr float kNoCovering = 0.00001f;
    for (int g = 1; g <= static_cast<int>(windowGroups); ++g) {
        const int n = entriesOf(kFirstWindowType - 1 + g);
        if (n < 1) continue;
        for (int w = 1; w <= n; ++w) {
            for (const auto& [k, rule] : kWindowValueRules) to.convert(RAWDAT.WndRel(g, k, w), rule);
        }
        if (CALDAT.WINCOV(g) > kNoCovering) to.convert(CALDAT.WINCOV(g), kResistance);
    }
}

void convertHeightsAndHostAreas(const Converter& to) {
    to.convert({{RAWDAT.AIMHGT(), kLength}, {RAWDAT.BLDGHT(), kLength}, {RAWDAT.FLUEHT(), kLength}});
    // Host kinds m = 1..6 are the component types that openings sit in.
    constexpr int kHostTypes[] = {1, 2, 3, 10, 5, 15};
    for (int m = 1; m <= 6; ++m) {
        const int n = entriesOf(kHostTypes[m - 1]);
        for (int i = 1; i <= n; ++i) to.convert(CALDAT.ARNETH(m, i), kArea);
    }
}

void convertAttics(const Converter& to) {
    // Two attics of three values each (an area and two resistances) start
    // at the values d = 1 and d = 4 of the ceiling block; value 8 is the
    // attic volume.
    for (int d : {1, 4}) {
        to.convert({{RAWDAT.ceilingBlockC(d), kArea},
                    {RAWDAT.ceilingBlockC(d + 1), kResistance},
                    {RAWDAT.ceilingBlockC(d + 2), kResistance}});
    }
    to.convert(RAWDAT.ceilingBlockC(8), kVolume);
}

}  // namespace ovt::units
