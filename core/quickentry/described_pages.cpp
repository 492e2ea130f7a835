/*
 * Runs the page matches over one host description, working directly on the shared model record and
 * using the line arrays only to tell which elements were given. Marks and the shared length come
 * first, then the matches in turn until one returns a reason, which becomes the caller's text.
 */
#include "core/quickentry/described_pages.h"

#include <algorithm>

#include "core/quickentry/forms/builder_ranges.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/records/qem001.h"

namespace ovt::qem {

void markEnteredValues(const DescribedLines& lines) {
    for (const ranges::GeometryField& f : ranges::kGeometryDetailsFields) {
        const std::size_t at = std::size_t(f.element - 1);
        if (lines.reals[at] != 0 && lines.realFlags[at] == 0) QEM001.QemRelFlg(f.element) = 1;
    }
}

}  // namespace ovt::qem

int32_t OvtQuickMatchPages(const int32_t* optionLines, const int32_t* codeLines, const int32_t* realLines,
                           const int32_t* flagLines, const int32_t* optionFlagLines, const int32_t* windowOptionLines,
                           const int32_t* windowRealLines, const int32_t* windowCodeLines,
                           const int32_t* recordOptions, char* text) {
    using namespace ovt::qem;
    const DescribedLines lines{optionLines,     codeLines,         realLines,       flagLines,
                               optionFlagLines, windowOptionLines, windowRealLines, windowCodeLines};
    markEnteredValues(lines);
    constexpr int32_t kSharedLength = 240;
    if (realLines[kSharedLength - 1] == 0) takeSharedFoundationLength();
    std::string reason = matchEnvelopeElements(lines, recordOptions);
    // Once a reason is found the later matches are skipped, but what earlier steps stored in the
    // model stays.
    if (reason.empty()) reason = matchGarage(lines);
    if (reason.empty()) reason = matchWindowTable(lines);
    if (reason.empty()) reason = matchDoorRows(lines);
    // Read before the padding, after which the string is never empty.
    const bool refused = !reason.empty();
    // Cuts a longer reason too, so exactly 256 characters are copied, with no terminating null.
    reason.resize(kPagesRefusalSize, ' ');
    std::copy(reason.begin(), reason.end(), text);
    return refused ? 1 : 0;
}
