/*
 * Joins the format interpreter to the line calls of the units. Writing formats all items first and
 * then passes the finished records to writeLine; reading collects lines from readLine and runs the
 * interpreter over all of them until it asks for no more.
 */
#include "core/services/files/formatted_io.h"

#include <string>
#include <vector>

#include "core/services/files/file_units.h"

namespace ovt {

int32_t writeFormatted(int32_t unit, std::string_view format,
                       std::span<const format::Value> items) {
    const format::Output out = format::write(format, items);
    if (out.status != format::kOk) return out.status;
    for (std::size_t k = 0; k < out.records.size(); ++k) {
        const bool last = k + 1 == out.records.size();
        // Only the last record can stay open: three records with noLineEnd set pass true, true,
        // false.
        const int32_t status = writeLine(unit, out.records[k], !(last && out.noLineEnd));
        if (status != kIoOk) return status;
    }
    return kIoOk;
}

int32_t writeFormatted(int32_t unit, std::string_view format,
                       std::initializer_list<format::Value> items) {
    return writeFormatted(unit, format, std::span<const format::Value>(items.begin(), items.size()));
}

// The formatter tells when its items need one more record than it was given:
// the next line is read and the values are read again from all the lines.
int32_t readFormatted(int32_t unit, std::string_view format,
                      std::span<const format::Target> targets) {
    std::vector<std::string> lines;
    std::vector<std::string_view> records;
    for (;;) {
        std::string& line = lines.emplace_back();
        if (const int32_t status = readLine(unit, line); status != kIoOk) return status;
        // The views are rebuilt for each new line, because growing `lines` may move its strings
        // and leave the older views dangling.
        records.assign(lines.begin(), lines.end());
        const int32_t status = format::read(records, format, targets);
        // The formatter's kEndOfFile never reaches the caller; a real end of file comes from
        // readLine above.
        if (status != format::kEndOfFile) return status;
    }
}

int32_t readFormatted(int32_t unit, std::string_view format,
                      std::initializer_list<format::Target> targets) {
    return readFormatted(unit, format, std::span<const format::Target>(targets.begin(), targets.size()));
}

}  // namespace ovt
