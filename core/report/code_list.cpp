/*
 * Collects the codes that a block uses and prints them with their descriptions. All descriptions
 * share one run of lines, and each entry keeps only the number of its last line, so entries must
 * be written in the order they were added. The describe functions adapt the code text builders to
 * the one signature that add calls.
 */
#include "core/report/code_list.h"

#include <algorithm>

#include "core/report/layer_details.h"
#include "core/report/report_lines.h"

namespace ovt::report {
namespace {

constexpr int32_t kLayerDetailsEnd = 1394;

}  // namespace

void CodeList::add(std::string_view name, std::string_view code, const Describe& describe) {
    // Only the name is compared: a second code under a listed name is ignored and the first one
    // stays.
    const bool listed = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
    if (listed) return;
    if (entries_.size() == kListedCodes) entries_.pop_back();
    entries_.push_back({std::string(name), std::string(code), 0});
    describe(code, lines_.count, lines_.all());
    // Read after describe has raised the count, so it marks where this entry's lines end.
    entries_.back().lastLine = lines_.count;
}

void CodeList::write(int32_t first, int32_t further) const {
    int32_t line = 1;
    for (const Entry& e : entries_) {
        const std::string_view firstLine = line <= e.lastLine ? lines_.line(line) : std::string_view();
        writeNumbered(first, {e.name, e.code, firstLine});
        for (++line; line <= e.lastLine; ++line) writeNumbered(further, {lines_.line(line)});
        line = std::max(line, e.lastLine + 1);
    }
}

void describeStructure(std::string_view code, int32_t& count, std::span<char> lines) {
    StrStr(code, count, lines, kStructureCodeWidth);
}

void describeLintel(std::string_view code, int32_t& count, std::span<char> lines) { LstStr(code, count, lines); }

void describeBasementWall(std::string_view code, int32_t& count, std::span<char> lines) {
    BsmStr7(code, count, lines, kStructureCodeWidth);
}

void describeConfiguration(std::string_view code, int32_t& count, std::span<char> lines) {
    BsmStr5(code, count, lines, kStructureCodeWidth);
}

void writeLayerDetails(const CodeList& list, std::string_view banner, std::string_view mark) {
    if (list.empty()) return;
    writeFormat(banner, {mark});
    for (const CodeList::Entry& e : list.entries()) RptLay(e.code);
    writeNumbered(kLayerDetailsEnd, {});
}

}  // namespace ovt::report
