// The page-break list of a report, as the report driver stores it in PAGBRK
// for the interactive program: word 1 the report's line count, then the
// numbers of the lines whose control character starts a page ("p") or a
// section ("s"), then the end mark 9999. The list fills words 1..256 and no
// more: the bytes after them belong to the calculation, so a report with
// more breaks than fit keeps its first ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/records/pagbrk.h"

namespace ovt {

// Break lines that fit between word 1 and the end mark.
inline constexpr std::size_t kMaxPageBreaks = pageBreakWords - 2;

class PageBreaks {
public:
    // Notes line `line` of the report with its control character.
    void note(int32_t line, char control);

    // Entries of the list counting word 1 (the line count), without the end mark.
    int32_t entries() const { return int32_t(lines_.size() + 1); }
    bool empty() const { return lines_.empty(); }

    // Writes the list into `record`: the line count, the breaks, the end mark.
    void store(PagbrkRecord& record, int32_t lineCount) const;

private:
    std::vector<int32_t> lines_;
};

}  // namespace ovt
