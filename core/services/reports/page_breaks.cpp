/*
 * Collects break lines and writes them out as one list; the cap applied while collecting keeps the
 * later writing inside the record.
 */
#include "core/services/reports/page_breaks.h"

namespace ovt {

void PageBreaks::note(int32_t line, char control) {
    if (control != 'p' && control != 's') return;
    if (lines_.size() < kMaxPageBreaks) lines_.push_back(line);
}

void PageBreaks::store(PagbrkRecord& record, int32_t lineCount) const {
    std::size_t word = 1;
    record(word++) = lineCount;
    for (const int32_t line : lines_) record(word++) = line;
    record(word) = pageBreakEnd;
}

}  // namespace ovt
