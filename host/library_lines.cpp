/*
 * Checks the library record lines of a parsed description against the limits of the structure
 * library's record form. libraryLineRefused walks the lines in order, refusedLine looks up the
 * hold for one element, and the first refusal ends the walk. The units come from LIBREC1, so the
 * record whose units apply must be there before the check.
 */
#include "host/library_lines.h"

#include <algorithm>
#include <cstdio>
#include <variant>

#include "app/structure_library/record_elements.h"
#include "core/include/ovtcore.h"

namespace ovt::host {
namespace {

constexpr int32_t kMetricLibrary = 0, kImperialLibrary = 1;

// The %g form drops needless zeros, so 1000.0 reads "1000" in the message.
std::string shown(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", double(value));
    return text;
}

// The units of the library record in LIBREC1: LibOpt(20) is 1 for a metric
// library, 2 or 3 for an imperial or US one.
int32_t recordUnits() { return LIBREC1.LibOpt(20) >= 2 ? kImperialLibrary : kMetricLibrary; }

// Why `line` is refused, or empty.
std::string refusedLine(const QuickAssignment& line, int32_t units) {
    // The index must have an element, and std::get throws unless a LibRel line carries a float and
    // a LibOpt line an int32_t.
    const int32_t element = line.index.front();
    const std::string named = line.name + "(" + std::to_string(element) + ") = ";
    if (line.name == "LibRel") {
        const float value = std::get<float>(line.value);
        const std::optional<structlib::HeldReal> held = structlib::recordRealHold(element, units);
        // An element for which the form has no hold is accepted with whatever value it has.
        if (!held || held->range.holds(value)) return {};
        return named + shown(value) + " is outside the range the library record form holds " + held->name + " to, " +
               shown(held->range.low) + " to " + shown(held->range.high);
    }
    if (line.name == "LibOpt") {
        const int32_t value = std::get<int32_t>(line.value);
        // Roof types are a list of separate values, so membership is tested instead of a range; an
        // element found here never reaches the range test below.
        if (const std::optional<structlib::HeldRoofTypes> roofs = structlib::recordRoofTypes(element, units)) {
            if (std::find(roofs->types.begin(), roofs->types.end(), value) != roofs->types.end()) return {};
            std::string offered;
            for (const int32_t type : roofs->types) offered += (offered.empty() ? "" : ", ") + std::to_string(type);
            return named + std::to_string(value) + " is not a roof type the library record form offers for " +
                   roofs->name + ": " + offered;
        }
        const std::optional<structlib::HeldChoice> held = structlib::recordChoiceHold(element, units);
        if (!held || (value >= held->low && value <= held->high)) return {};
        return named + std::to_string(value) + " is outside the list the library record form holds " + held->name +
               " to, " + std::to_string(held->low) + " to " + std::to_string(held->high);
    }
    return {};
}

}  // namespace

std::string libraryLineRefused(const QuickDescription& description) {
    const int32_t units = recordUnits();
    for (const QuickAssignment& line : description.lines) {
        if (line.record != QuickRecord::LibraryNumbers) continue;
        if (std::string why = refusedLine(line, units); !why.empty())
            return "line " + std::to_string(line.line) + ": " + why;
    }
    return {};
}

}  // namespace ovt::host
