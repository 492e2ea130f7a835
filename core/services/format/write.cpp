/*
 * Runs a format over values and returns the records with a status, reporting a problem before it
 * returns. A format that does not parse yields no records. writeInto passes the first record on to
 * a field of fixed size.
 */
#include <algorithm>

#include "core/services/format/diagnostics.h"
#include "core/services/format/format.h"
#include "core/services/format/program_cache.h"
#include "core/services/format/record_writer.h"

namespace ovt::format {

Output write(std::string_view format, std::span<const Value> items) {
    Output out;
    const auto parsed = detail::parsedFormat(format);
    std::string why;
    if (parsed->problem.empty()) {
        out.status = detail::writeRecords(parsed->program, format, items, out, why);
    } else {
        out.status = kBadFormat;
        why = parsed->problem;
    }
    if (out.status != kOk) detail::reportProblem(format, why);
    return out;
}

Output write(std::string_view format, std::initializer_list<Value> items) {
    return write(format, std::span<const Value>(items.begin(), items.size()));
}

Status writeInto(std::span<char> field, std::string_view format,
                 std::initializer_list<Value> items) {
    const Output out = write(format, items);
    // A successful write is sure to have a first record; on failure the field is left untouched.
    if (out.status != kOk) return out.status;
    const std::string& first = out.records.front();
    const std::size_t kept = std::min(first.size(), field.size());
    std::copy_n(first.begin(), kept, field.begin());
    std::fill(field.begin() + std::ptrdiff_t(kept), field.end(), ' ');
    // A 12-column record in an 8-column field leaves its first 8 columns there and returns
    // kFieldOverflow.
    return first.size() > field.size() || out.records.size() > 1 ? kFieldOverflow : kOk;
}

}  // namespace ovt::format
