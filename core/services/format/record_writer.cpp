/*
 * Turns a parsed format and its values into finished text records. A Walker decides which
 * descriptor comes next and which item it takes; the writer carries that out on the record being
 * built, checking an item's kind and scale before it claims columns. The column position and the
 * scale factor carry over from one descriptor to the next, and finished records move into the
 * caller's Output.
 */
#include "core/services/format/record_writer.h"

#include <algorithm>

#include "core/services/format/field_output.h"
#include "core/services/format/walker.h"

namespace ovt::format::detail {

namespace {

// Records are reserved for what one pass over the format writes, up to this.
constexpr std::size_t kRecordReserveLimit = 256;

class RecordWriter {
public:
    RecordWriter(const Program& program, std::string_view format, Output& out)
        : program_(program),
          format_(format),
          out_(out),
          reserve_(std::min(program.recordWidthHint, kRecordReserveLimit)) {
        record_.reserve(reserve_);
    }

    // Closes the record in hand on success and failure alike, so out.records gains at least one
    // entry, and text written before a failure stays in it.
    Status run(std::span<const Value> items, std::string& why) {
        Walker walk(program_, items.size());
        for (;;) {
            switch (walk.next()) {
            case Walker::Event::Done: endRecord(); return kOk;
            case Walker::Event::Failed:
                why = walk.problem();
                endRecord();
                return kBadFormat;
            case Walker::Event::Reversion: startRecord(); continue;
            case Walker::Event::Node: break;
            }
            const Node& node = walk.node();
            if (isData(node.op)) {
                if (const Status status = putItem(node, walk.item(), items, why); status != kOk) {
                    endRecord();
                    return status;
                }
            } else {
                apply(node);
            }
        }
    }

private:
    void apply(const Node& node) {
        switch (node.op) {
        case Op::Skip:
        case Op::Tab:
        case Op::TabLeft:
        // Moves the column and nothing else; the record grows when something is placed, so
        // trailing skips add no blanks.
        case Op::TabRight: position_ = columnAfter(node, position_); break;
        case Op::Literal: {
            const std::size_t length = std::size_t(node.width);
            program_.literals.copy(place(length).data(), length, node.literal);
            break;
        }
        // Holds for the items that follow, across new records and reversion too, until another
        // scale descriptor.
        case Op::Scale: scale_ = node.scale; break;
        case Op::NewRecord: startRecord(); break;
        case Op::NoLineEnd: out_.noLineEnd = true; break;
        default: break;
        }
    }

    Status putItem(const Node& node, std::size_t item, std::span<const Value> items,
                   std::string& why) {
        const Value& value = items[item];
        if (value.kind() != dataKind(node.op)) {
            why = mismatch(format_, node, item, value.kind());
            return kItemMismatch;
        }
        // Tested before the blank case and before place(), so a bad scale is refused even for a
        // blank value and takes no columns.
        if (node.op == Op::Exponent && !exponentScaleFits(node.digits, scale_)) {
            why = "scale factor " + std::to_string(scale_) + "P does not fit " +
                  std::string(sourceOf(format_, node));
            return kBadFormat;
        }
        // With a negative width the field is as long as the value's text.
        const std::size_t width = node.width < 0 ? value.text().size() : std::size_t(node.width);
        const std::span<char> field = place(width);
        if (value.blank()) {
            std::fill(field.begin(), field.end(), ' ');
            return kOk;
        }
        switch (node.op) {
        case Op::Integer: putInteger(field, value.integer(), node.digits); break;
        case Op::Fixed: putFixed(field, value.real(), node.digits, scale_, scratch_); break;
        case Op::Exponent: putExponent(field, value.real(), node.digits, scale_, scratch_); break;
        case Op::Logical: putLogical(field, value.integer() != 0); break;
        default: putText(field, value.text()); break;
        }
        return kOk;
    }

    // The next `width` columns of the record, which grows with blanks to hold them.
    std::span<char> place(std::size_t width) {
        // With 3 columns held, position 5 and width 4, the record grows to 9, columns 5 to 8
        // counted from 0 are returned and the position becomes 9. After a move to the left the
        // columns exist already and are overwritten.
        if (record_.size() < position_ + width) record_.resize(position_ + width, ' ');
        const std::span<char> field(record_.data() + position_, width);
        position_ += width;
        return field;
    }

    void endRecord() {
        out_.records.push_back(std::move(record_));
        // A moved-from string has unspecified contents, so it is emptied before reuse.
        record_.clear();
        position_ = 0;
    }

    // A "\" holds only for the record it ends.
    void startRecord() {
        endRecord();
        out_.noLineEnd = false;
        // The old buffer left with the finished record.
        record_.reserve(reserve_);
    }

    const Program& program_;
    std::string_view format_;
    Output& out_;
    std::size_t reserve_;
    std::string record_;
    std::size_t position_ = 0;
    int32_t scale_ = 0;
    std::string scratch_;
};

}  // namespace

std::string mismatch(std::string_view format, const Node& node, std::size_t item, Kind kind) {
    // Items are counted from 0 in the code and from 1 in the message.
    return "item " + std::to_string(item + 1) + " (" + kindName(kind) + ") does not fit " +
           std::string(sourceOf(format, node)) + " (" + kindName(dataKind(node.op)) + ")";
}

Status writeRecords(const Program& program, std::string_view format, std::span<const Value> items,
                    Output& out, std::string& why) {
    return RecordWriter(program, format, out).run(items, why);
}

}  // namespace ovt::format::detail
