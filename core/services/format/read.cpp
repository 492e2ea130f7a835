/*
 * Reads values from text records by stepping a parsed format alongside the targets. The walker
 * decides which node comes next and which target it belongs to; RecordReader keeps the row, the
 * column and the scale factor, cuts out each field and hands it to the converter for its kind. The
 * read overloads all end in the one that takes spans, which also reports format and kind problems.
 */
#include <algorithm>

#include "core/services/format/diagnostics.h"
#include "core/services/format/field_input.h"
#include "core/services/format/format.h"
#include "core/services/format/program_cache.h"
#include "core/services/format/record_writer.h"
#include "core/services/format/walker.h"

namespace ovt::format {

namespace {

using detail::Node;
using detail::Op;

// Aw into a target of length n: with w >= n the rightmost n characters of the
// field, else the field then blanks. Columns past the record are blanks.
void readText(std::string_view field, std::size_t width, std::span<char> target) {
    const auto column = [&](std::size_t k) { return k < field.size() ? field[k] : ' '; };
    const std::size_t n = target.size();
    // A6 into 4 characters starts at column 2 of the field; A2 into 4 starts at 0 and leaves two
    // blanks on the right.
    const std::size_t first = width >= n ? width - n : 0;
    for (std::size_t k = 0; k < n; ++k) target[k] = first + k < width ? column(first + k) : ' ';
}

class RecordReader {
public:
    RecordReader(std::string_view format, std::span<const std::string_view> records)
        : format_(format), records_(records) {}

    // The column after the furthest field read from the first record.
    std::size_t firstRecordReach() const { return firstRecordReach_; }

    // Runs until the walker is done or something fails, and sets why only for kBadFormat and
    // kItemMismatch. The scale factor and position carry over from node to node, so an object
    // serves a single run.
    Status run(const detail::Program& program, std::span<const Target> targets, std::string& why) {
        detail::Walker walk(program, targets.size());
        for (;;) {
            switch (walk.next()) {
            case detail::Walker::Event::Done: return kOk;
            case detail::Walker::Event::Failed: why = walk.problem(); return kBadFormat;
            case detail::Walker::Event::Reversion: nextRecord(); continue;
            case detail::Walker::Event::Node: break;
            }
            const Node& node = walk.node();
            if (detail::isData(node.op)) {
                const Target& target = targets[walk.item()];
                if (target.kind() != detail::dataKind(node.op)) {
                    why = detail::mismatch(format_, node, walk.item(), target.kind());
                    return kItemMismatch;
                }
                // Checked after the kind, so a mismatch is reported even when the records have run
                // out. Moving past the last record is no error in itself: a closing "/" still ends
                // in kOk.
                if (row_ >= records_.size()) return kEndOfFile;
                // False covers both a field that does not convert and a value the target refuses.
                if (!readItem(node, target)) return kBadNumber;
            } else if (node.op == Op::Literal) {
                why = "the literal " + std::string(detail::sourceOf(format_, node)) +
                      " cannot be read";
                return kBadFormat;
            } else {
                apply(node);
            }
        }
    }

private:
    void nextRecord() {
        ++row_;
        position_ = 0;
    }

    void apply(const Node& node) {
        switch (node.op) {
        case Op::Skip:
        case Op::Tab:
        case Op::TabLeft:
        case Op::TabRight: position_ = detail::columnAfter(node, position_); break;
        // The scale is left alone by nextRecord, so it stays in force across records and
        // reversion.
        case Op::Scale: scale_ = node.scale; break;
        case Op::NewRecord: nextRecord(); break;
        default: break;
        }
    }

    bool readItem(const Node& node, const Target& target) {
        // A without a width takes as many columns as the target has characters.
        const std::size_t width = node.width < 0 ? target.text().size() : std::size_t(node.width);
        const std::string_view record = records_[row_];
        // substr throws when its start lies beyond the end, hence the test; a field that begins
        // past the record is empty. One that begins inside may come out shorter than width.
        const std::string_view field =
            position_ < record.size() ? record.substr(position_, width) : "";
        // Advances by the full width even where the record was short, so later fields keep their
        // columns. With I5,I3 on a record of 4 characters the second field still starts at column
        // 5.
        position_ += width;
        if (row_ == 0) firstRecordReach_ = std::max(firstRecordReach_, position_);
        switch (node.op) {
        case Op::Integer: {
            int64_t value = 0;
            return detail::readInteger(field, value) && target.setInteger(value);
        }
        case Op::Fixed:
        case Op::Exponent: {
            double value = 0;
            return detail::readReal(field, node.digits, scale_, value, scratch_) &&
                   target.setReal(value);
        }
        case Op::Logical: {
            bool value = false;
            return detail::readLogical(field, value) && target.setInteger(value ? 1 : 0);
        }
        default: readText(field, width, target.text()); return true;
        }
    }

    std::string_view format_;
    std::span<const std::string_view> records_;
    std::size_t row_ = 0;
    std::size_t position_ = 0;
    // The maximum is kept because T and TL can move back: after T10,I5,T1,I3 it is 14, not 3.
    std::size_t firstRecordReach_ = 0;
    int32_t scale_ = 0;
    std::string scratch_;
};

}  // namespace

Status read(std::span<const std::string_view> records, std::string_view format,
            std::span<const Target> targets) {
    const auto parsed = detail::parsedFormat(format);
    // A text that did not parse skips the run and keeps kBadFormat, with the parser's problem as
    // the reason.
    std::string why = parsed->problem;
    Status status = kBadFormat;
    if (why.empty()) status = RecordReader(format, records).run(parsed->program, targets, why);
    if (status == kBadFormat || status == kItemMismatch) detail::reportProblem(format, why);
    return status;
}

std::size_t firstRecordReach(std::string_view format, std::span<const Target> targets) {
    const auto parsed = detail::parsedFormat(format);
    if (!parsed->problem.empty()) return 0;
    // One empty record is enough, since short records read as blanks. If a data item needs a
    // second record, run gives kEndOfFile and the answer is 0.
    const std::string_view blank;
    RecordReader reader(format, std::span<const std::string_view>(&blank, 1));
    std::string why;
    return reader.run(parsed->program, targets, why) == kOk ? reader.firstRecordReach() : 0;
}

Status read(std::span<const std::string_view> records, std::string_view format,
            std::initializer_list<Target> targets) {
    return read(records, format, std::span<const Target>(targets.begin(), targets.size()));
}

Status read(std::string_view record, std::string_view format,
            std::initializer_list<Target> targets) {
    return read(std::span<const std::string_view>(&record, 1), format, targets);
}

}  // namespace ovt::format
