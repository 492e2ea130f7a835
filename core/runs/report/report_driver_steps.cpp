/*
 * Keeps the section flags of the shared DEVICE record in order around a report and writes the
 * lines that start and end one. A driver that overrides the flags takes a copy with savedFlags
 * first, changes them through setFlags, and hands the copy to restoreFlags once its sections are
 * written. The diagnostic line and the empty-selection box both turn the live flags into format
 * items and build a format whose repeat count matches them.
 */
#include "core/runs/report/report_driver_steps.h"

#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/report_lines.h"
#include "core/report/report_units.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"

namespace ovt::report {
namespace {

enum Text : int32_t { kTrailerMetric = 1245, kTrailerImperial = 1246, kTrailerUs = 1244, kTrailerEnd = 1247 };

std::vector<format::Value> flagItems(int32_t count) {
    std::vector<format::Value> items;
    for (int32_t k = 1; k <= count; ++k) items.emplace_back(DEVICE.RptFlag(k).get());
    return items;
}

// Only the first record is kept, so a format containing a slash would lose everything after it; no
// record at all gives an empty string.
std::string firstRecord(std::string_view fmt, const std::vector<format::Value>& items) {
    const format::Output out = format::write(fmt, std::span<const format::Value>(items));
    return out.records.empty() ? std::string() : out.records.front();
}

// The trailer line that names the report's units: metric, imperial, or US
// (whose gallons are US gallons).
int32_t unitsTrailer() {
    // Metric is tested first, so usUnitsReport only decides between the two gallon-based trailers;
    // a letter other than M ends as US or imperial.
    if (RAWCHR.OUTUNT(1) == 'M') return kTrailerMetric;
    return usUnitsReport() ? kTrailerUs : kTrailerImperial;
}

}  // namespace

SectionFlags savedFlags() {
    SectionFlags flags{};
    for (int32_t k = 1; k <= kSavedFlags; ++k) flags[std::size_t(k - 1)] = DEVICE.RptFlag(k);
    return flags;
}

void restoreFlags(const SectionFlags& flags) {
    for (int32_t k = 1; k <= kSavedFlags; ++k) DEVICE.RptFlag(k) = flags[std::size_t(k - 1)];
}

void setFlags(int32_t first, int32_t last, int32_t value) {
    for (int32_t k = first; k <= last; ++k) DEVICE.RptFlag(k) = value;
}

bool anySectionAsked(int32_t count) {
    for (int32_t k = 1; k <= count; ++k) {
        if (DEVICE.RptFlag(k) == kPrintSection) return true;
    }
    return false;
}

void writeDriverDiagnostics(std::string_view label, int32_t count) {
    if (!diagnosticsOn()) return;
    ROUTSTR(composeLine("(a,2a1,6i5)", {"  IUNITS, OUTUNT, IODFLT(4), LO, LISTUN, IODFLT(5) =", RAWCHR.IUNITS,
                                        RAWCHR.OUTUNT, DEVICE.IODFLT(4), DEVICE.LO, DEVICE.LISTUN,
                                        RAWDAT.GenDes(322)}));
    std::vector<format::Value> items{label};
    for (const format::Value& flag : flagItems(count)) items.push_back(flag);
    // The repeat count is built from count: three flags 1, 2, 1 give the format (a,3i2) and the
    // text " 1 2 1" after the label.
    const std::string line = firstRecord("(a," + std::to_string(count) + "i2)", items);
    if (!line.empty()) ROUTSTR(line);
}

void apologiseForEmptySelection(int32_t count) {
    const std::string n = std::to_string(count);
    const std::string fmt =
        "('Most humble apologies. A selective report has been requested (IODFLT(5)=6), but not one of the flags has "
        "been set to 1=Yes. Consequently, the report will be exceedingly brief.','  RptFlag( 1.." +
        n + ")='," + n + "I2)";
    // The count enters the format twice, as literal text and as the repeat of I2, so the range
    // shown and the values listed agree. The text is cut at 1024 characters before it goes to the
    // box.
    COREMB(firstRecord(fmt, flagItems(count)).substr(0, 1024));
}

void writeTrailer(std::string_view mark) {
    std::vector<format::Value> items{mark};
    for (int k = 0; k < 20; ++k) items.emplace_back("*");
    // T30 starts the asterisks at column 30 whatever the mark is, so they fill columns 30 to 49,
    // with a blank line before.
    writeFormat("(/,A1,T30,20A1,/)", items);
    writeNumbered(unitsTrailer(), {});
    writeNumbered(kTrailerEnd, {});
}

}  // namespace ovt::report
