/*
 * Tests a format against a list of item kinds by a trial write: placeholder values go through
 * detail::writeRecords and the output is dropped. A format that did not parse is refused before
 * the items are looked at.
 */
#include <vector>

#include "core/services/format/format.h"
#include "core/services/format/program_cache.h"
#include "core/services/format/record_writer.h"

namespace ovt::format {

namespace {

// A stand-in of the kind, for a write whose output is not wanted.
Value placeholder(Kind kind) {
    switch (kind) {
    case Kind::Integer: return Value(int32_t{0});
    case Kind::Real: return Value(0.0);
    case Kind::Logical: return Value::logical(false);
    case Kind::Text: break;
    }
    return Value(std::string_view());
}

}  // namespace

Status check(std::string_view format, std::span<const Kind> items, std::string* why) {
    const auto parsed = detail::parsedFormat(format);
    std::string problem = parsed->problem;
    // This status stands when parsing found a problem; otherwise the trial write replaces it.
    Status status = kBadFormat;
    if (problem.empty()) {
        std::vector<Value> values;
        values.reserve(items.size());
        for (const Kind kind : items) values.push_back(placeholder(kind));
        Output ignored;
        status = detail::writeRecords(parsed->program, format, values, ignored, problem);
    }
    if (why != nullptr) *why = problem;
    return status;
}

}  // namespace ovt::format
