/*
 * Turns the edit descriptors of the column table into ready output formats, with columns of equal
 * descriptor sharing one entry. columnFormats and FMTSPC both go through one per-start-up store,
 * so whichever is called first causes the build.
 */
#include "core/cases/results_columns.h"

#include <algorithm>

#include "core/cases/export_formats.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/startup/per_startup.h"

namespace ovt::results {
namespace {

auto& formatsOfThisStartup() {
    static PerStartup<ColumnFormats, ColumnFormats (*)()> formats(&buildColumnFormats);
    return formats;
}

}  // namespace

ColumnFormats buildColumnFormats() {
    ColumnFormats built;
    std::vector<std::string_view> descriptors;
    for (int32_t n = 0; n < kColumns; ++n) {
        const std::string_view descriptor = kResultsColumns[std::size_t(n)].descriptor;
        auto found = std::find(descriptors.begin(), descriptors.end(), descriptor);
        if (found == descriptors.end()) {
            descriptors.push_back(descriptor);
            // push_back may have moved the vector's storage, so the iterator is taken anew before
            // the subtraction below.
            found = descriptors.end() - 1;
        }
        // Column 12, pHeatFuel, has "A15" as Builder in column 5 has, so it finds that descriptor
        // at position 4 and also gets index 5.
        built.index[std::size_t(n)] = int32_t(found - descriptors.begin()) + 1;
    }
    for (const std::string_view descriptor : descriptors) {
        const OutputFormat described = outputFormatOf(descriptor);
        if (described.kind == 0) {
            COREMB("Ill FmtSpc Ini");
            ABTERM(0);  // the box has said what went wrong
        }
        built.formats.push_back({described.format, described.kind, described.width});
    }
    return built;
}

const ColumnFormats& columnFormats() { return formatsOfThisStartup().get(); }

void FMTSPC() { static_cast<void>(columnFormats()); }

}  // namespace ovt::results

void FMTSPC() { ovt::results::FMTSPC(); }
