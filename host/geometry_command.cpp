/*
 * Runs the core's geometry check and prints the summary it leaves in QemRel, driven by a table
 * that pairs each element with a label and a kind of quantity. The values are printed as they
 * stand, and only the unit label is looked up. A failed check prints no summary.
 */
#include "host/geometry_command.h"

#include <cstdio>
#include <string>
#include <string_view>

#include "core/include/ovtcore.h"

namespace ovt::host {
namespace {

// The values are the second index into UNTLBL, so renumbering them would print wrong units.
enum Quantity : int32_t { kLength = 1, kArea = 2, kVolume = 3 };

struct SummaryLine {
    int32_t element;  // QemRel element
    std::string_view label;
    Quantity quantity;
};

// The summary the geometry check writes into QemRel(21..59).
constexpr SummaryLine kSummary[] = {
    {21, "footprint area", kArea},
    {22, "heated floor area", kArea},
    {23, "ceiling area", kArea},
    {24, "main wall area", kArea},
    {25, "volume entered", kVolume},
    {26, "main floors area", kArea},
    {27, "foundation wall area above grade", kArea},
    {28, "foundation wall area below grade", kArea},
    {29, "window area, front", kArea},
    {30, "window area, right", kArea},
    {31, "window area, back", kArea},
    {32, "window area, left", kArea},
    {33, "window area", kArea},
    {34, "basement volume", kVolume},
    {35, "crawl-space volume", kVolume},
    {36, "first storey volume", kVolume},
    {37, "second storey volume", kVolume},
    {38, "third storey volume", kVolume},
    {40, "crawl-space wall area", kArea},
    {41, "first storey wall area", kArea},
    {42, "second storey wall area", kArea},
    {43, "third storey wall area", kArea},
    {45, "basement floor area", kArea},
    {46, "crawl-space floor area", kArea},
    {47, "slab area", kArea},
    {48, "first storey floor area", kArea},
    {49, "second storey floor area", kArea},
    {50, "third storey floor area", kArea},
    {51, "basement perimeter", kLength},
    {52, "crawl-space perimeter", kLength},
    {53, "slab perimeter", kLength},
    {54, "first storey perimeter", kLength},
    {55, "second storey perimeter", kLength},
    {56, "third storey perimeter", kLength},
    {57, "flat ceiling area", kArea},
    {58, "sloped ceiling area", kArea},
    {59, "exposed floor area", kArea},
};

}  // namespace

void printGeometrySummary() {
    const Qem001Record& m = QEM001;
    // Picks the row of unit labels: an option below 2 takes row 1, and any other value, 2 or 3
    // alike, takes row 2.
    const int32_t system = m.QemOpt(6) < 2 ? 1 : 2;
    for (const SummaryLine& line : kSummary) {
        std::string_view unit = REPTCHC.UNTLBL(system, line.quantity).view();
        // For a label of blanks alone the search returns npos, and npos + 1 wraps to 0, leaving an
        // empty unit.
        unit = unit.substr(0, unit.find_last_not_of(' ') + 1);
        // The precision arguments bound both texts, since a string_view need not end in a NUL.
        std::printf("%-34.*s %10.1f %.*s\n", int(line.label.size()), line.label.data(), m.QemRel(line.element).get(),
                    int(unit.size()), unit.data());
    }
}

std::string geometryCheck() {
    int32_t status = 0;
    QEMFUN(QEM_GEOCHK, status);
    if (status != 0) return "the geometry check of the house failed (status " + std::to_string(status) + ")";
    printGeometrySummary();
    return {};
}

}  // namespace ovt::host
