/*
 * Builds the fixed-column text of a list entry and of the item that points to a continuation,
 * using the format service for the number fields.
 */
#include "tools/texts/list_entries.h"

#include <cassert>

#include "core/services/format/format.h"
#include "core/services/texts/list_entry.h"

namespace ovt::texts_tool {

namespace {

constexpr int32_t kHeaderColumns = 20;
constexpr int32_t kEndColumnWidth = 4;

std::string written(std::string_view format, std::span<const format::Value> values) {
    const format::Output out = format::write(format, values);
    assert(out.status == format::kOk && out.records.size() == 1);
    return out.records.front();
}

}  // namespace

std::string listEntryText(const std::vector<std::string>& items) {
    const auto count = int32_t(items.size());
    assert(count >= 1 && count <= texts::kMaxListItems);
    const std::vector<format::Value> header = {count, 0, 0, 0, 0};
    std::vector<format::Value> ends;
    // End columns count from 1 over the whole entry. For "AB" and "CDE" the start is 20 + 4 x 2 =
    // 28, the ends are 30 and 33, and the entry is 33 characters long.
    int32_t end = kHeaderColumns + kEndColumnWidth * count;
    for (const std::string& item : items) {
        end += int32_t(item.size());
        ends.emplace_back(end);
    }
    std::string entry = written("(5I4)", header) + written("(24I4)", ends);
    for (const std::string& item : items) entry += item;
    return entry;
}

std::string continuationItem(int32_t continuationList) {
    const format::Value number = continuationList;
    // List 412 gives ten blanks and "  412".
    return written("(10X,I5)", {&number, 1});
}

}  // namespace ovt::texts_tool
