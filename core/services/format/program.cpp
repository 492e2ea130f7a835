// Parser of the format notation. Blanks are ignored outside literals (also
// inside numbers, as "1 0X" is 10X), letters are case-insensitive, and the
// comma between two items may be left out where the boundary is plain: after
// a literal, a kP scale factor, "/", "\" or ":", and before a literal, "/",
// "\" or ":".
// Text after the final right parenthesis has no effect.
#include "core/services/format/program.h"

#include <algorithm>

namespace ovt::format::detail {

// T5 gives column 4 wherever it is applied, and TL5 at column 3 gives 0, because a move to the
// left stops at the start of the record. The parser refuses a zero after T, so n - 1 cannot wrap.
std::size_t columnAfter(const Node& node, std::size_t column) {
    const std::size_t n = std::size_t(node.width);
    switch (node.op) {
    case Op::Tab: return n - 1;
    case Op::TabLeft: return column - std::min(column, n);
    default: return column + n;  // X and TR
    }
}

// The offsets index the text the node was parsed from, so format must be that text or an equal
// one.
std::string_view sourceOf(std::string_view format, const Node& node) {
    return format.substr(node.sourceBegin, node.sourceEnd - node.sourceBegin);
}

bool isData(Op op) {
    return op == Op::Integer || op == Op::Fixed || op == Op::Exponent || op == Op::Logical ||
           op == Op::Text;
}

// Test isData first: an op that takes no value would also come out as Text here.
Kind dataKind(Op op) {
    switch (op) {
    case Op::Integer: return Kind::Integer;
    case Op::Fixed:
    case Op::Exponent: return Kind::Real;
    case Op::Logical: return Kind::Logical;
    default: return Kind::Text;
    }
}

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Integer: return "integer";
    case Kind::Real: return "real";
    case Kind::Logical: return "logical";
    case Kind::Text: return "text";
    }
    return "?";
}

namespace {

char lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    ParsedFormat run() {
        skipBlanks();
        if (peek() != '(') {
            fail("a format begins with '('");
        } else {
            ++at_;
            // finish relies on every GroupOpen having its GroupClose, which holds only once the
            // whole list has parsed.
            if (parseList(0)) finish();
        }
        return std::move(out_);
    }

private:
    bool failed() const { return !out_.problem.empty(); }

    // Records the first problem. Answers false, so that a parse step can end
    // with it; callers look at failed() before they use a step's answer.
    bool fail(std::string what) {
        // Keeping the first problem lets an outer step report its own without hiding the cause:
        // for T99999 number() reports the size, and the message tab() adds after it is dropped.
        // The column counts from 1.
        if (!failed()) out_.problem = std::move(what) + " at column " + std::to_string(at_ + 1);
        return false;
    }

    // NUL stands for the end of the text and matches no descriptor, so steps that test peek() need
    // no bounds check of their own.
    char peek() const { return at_ < text_.size() ? lower(text_[at_]) : '\0'; }

    void skipBlanks() {
        while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    }

    // Digits, blanks between them ignored; false when there is no digit.
    bool number(int32_t& value) {
        skipBlanks();
        if (!isDigit(peek())) return false;
        int64_t n = 0;
        while (isDigit(peek())) {
            // The limit is tested after each digit, so n stays under 327680 and a long run of
            // digits cannot overflow it. False then means either no digit or too large a number;
            // callers tell the two apart with failed().
            n = n * 10 + (text_[at_] - '0');
            if (n > kMaxFormatNumber)
                return fail("number larger than " + std::to_string(kMaxFormatNumber));
            ++at_;
            skipBlanks();
        }
        value = int32_t(n);
        return true;
    }

    // The reference lasts until the next add, which may move the vector's storage.
    Node& add(Op op, std::size_t sourceBegin) {
        Node& node = out_.program.nodes.emplace_back();
        node.op = op;
        node.sourceBegin = uint32_t(sourceBegin);
        return node;
    }

    void closeSource(Node& node) { node.sourceEnd = uint32_t(at_); }

    // The items up to and including the right parenthesis that closes the
    // list; depth 0 is the outer list.
    bool parseList(int depth) {
        bool any = false;
        bool afterComma = false;
        // Set when the previous item does not end plainly; a comma clears it.
        bool needComma = false;
        while (!failed()) {
            skipBlanks();
            const char c = peek();
            if (c == '\0') return fail("missing ')'");
            if (c == ')') {
                if (afterComma) return fail("nothing after ','");
                ++at_;
                return true;
            }
            if (c == ',') {
                // Refuses a comma at the start of a list and a second one in a row, as in (,I5)
                // and (I5,,I5).
                if (!any || afterComma) return fail("unexpected ','");
                ++at_;
                afterComma = true;
                needComma = false;
                continue;
            }
            // These may follow any item directly, as in (I5/I5), while (5XI3) is refused at the I.
            const bool startsPlainly = c == '\'' || c == '"' || c == '/' || c == '\\' || c == ':';
            if (needComma && !startsPlainly)
                return fail(std::string("unexpected '") + text_[at_] + "'");
            // A failed item also answers false, but the loop condition then ends the list before
            // needComma is used.
            needComma = !parseItem(depth);
            any = true;
            afterComma = false;
        }
        return false;
    }

    // One item; true when the item ends plainly so no comma need follow.
    bool parseItem(int depth) {
        const char c = peek();
        if (c == '\'' || c == '"') return literal();
        if (c == ':') {
            Node& node = add(Op::Colon, at_);
            ++at_;
            closeSource(node);
            return true;
        }
        if (c == '\\') {
            Node& node = add(Op::NoLineEnd, at_);
            ++at_;
            closeSource(node);
            return true;
        }
        if (c == '+' || c == '-') {
            const std::size_t begin = at_;
            ++at_;
            int32_t k = 0;
            if (!number(k)) return fail("a sign must be followed by a scale factor");
            if (peek() != 'p') return fail("a signed number must be a scale factor kP");
            return scale(c == '-' ? -k : k, begin);
        }
        // The number is read before its meaning is known: it is the operand of P, X and H, and a
        // repeat count for the rest. That is why 0P passes while 0I5 is refused.
        const std::size_t begin = at_;
        int32_t count = 0;
        const bool counted = number(count);
        // A number over the limit also gives counted == false and must not be taken for a missing
        // count.
        if (failed()) return false;
        const char d = peek();
        if (counted) {
            if (d == 'p') return scale(count, begin);
            if (d == 'x') return skip(count, begin);
            if (d == 'h') return hollerith(count, begin);
            if (count == 0) return fail("zero repeat count");
        }
        const int32_t repeat = counted ? count : 1;
        if (d == '(') return group(repeat, depth);
        if (d == '/') {
            // The source starts at the slash, after any count: 3/ is one node with repeat 3.
            Node& node = add(Op::NewRecord, at_);
            ++at_;
            node.repeat = repeat;
            closeSource(node);
            return true;
        }
        if (d == 'i' || d == 'f' || d == 'e' || d == 'l' || d == 'a') return data(repeat);
        if (d == 't' && !counted) return tab();
        if (d == 'x' || d == 'h' || d == 'p')
            return fail(std::string("'") + text_[at_] + "' needs a count before it");
        if (d == 't') return fail("a repeat count cannot stand before T");
        if (d == '\0') return fail("missing ')'");
        return fail(std::string("unknown descriptor '") + text_[at_] + "'");
    }

    bool literal() {
        // Characters are taken from text_ itself, so case and blanks survive. The width is
        // measured after doubled quotes are merged: 'don''t' stores don't and has width 5.
        const char quote = text_[at_];
        Node& node = add(Op::Literal, at_);
        node.literal = uint32_t(out_.program.literals.size());
        ++at_;
        for (;;) {
            if (at_ >= text_.size()) return fail("unterminated literal");
            const char c = text_[at_++];
            if (c == quote) {
                if (at_ < text_.size() && text_[at_] == quote) {
                    ++at_;
                } else {
                    break;
                }
            }
            out_.program.literals += c;
        }
        node.width = int32_t(out_.program.literals.size() - node.literal);
        closeSource(node);
        return true;
    }

    bool hollerith(int32_t n, std::size_t begin) {
        if (n == 0) return fail("zero-length H literal");
        Node& node = add(Op::Literal, begin);
        ++at_;  // the H
        // at_ is already past the H and so at most text_.size(), which keeps the subtraction from
        // wrapping. The next n characters are taken as they stand, so 5H(A,B) yields (A,B) and its
        // parentheses and comma are not parsed.
        if (text_.size() - at_ < std::size_t(n)) {
            at_ = text_.size();
            return fail("H literal runs past the end of the format");
        }
        node.literal = uint32_t(out_.program.literals.size());
        node.width = n;
        out_.program.literals.append(text_.substr(at_, std::size_t(n)));
        at_ += std::size_t(n);
        closeSource(node);
        return true;
    }

    // Answers true so that the descriptor may follow directly: 1P3E12.4 becomes a Scale node and
    // an Exponent node with repeat 3.
    bool scale(int32_t k, std::size_t begin) {
        Node& node = add(Op::Scale, begin);
        ++at_;
        node.scale = k;
        closeSource(node);
        return true;
    }

    bool skip(int32_t n, std::size_t begin) {
        if (n == 0) return fail("zero count before X");
        Node& node = add(Op::Skip, begin);
        ++at_;
        node.width = n;
        closeSource(node);
        return false;
    }

    bool tab() {
        const std::size_t begin = at_;
        ++at_;
        skipBlanks();
        Op op = Op::Tab;
        if (peek() == 'l' || peek() == 'r') {
            op = peek() == 'l' ? Op::TabLeft : Op::TabRight;
            ++at_;
        }
        int32_t n = 0;
        if (!number(n)) return fail("T needs a column");
        // columnAfter subtracts 1 from the width of a T node and depends on this check.
        if (n == 0) return fail("zero column after T");
        Node& node = add(op, begin);
        node.width = n;
        closeSource(node);
        return false;
    }

    bool group(int32_t repeat, int depth) {
        // Each group level adds a round of recursion through parseList, so this limit also bounds
        // the stack.
        if (depth + 1 > kMaxGroupDepth)
            return fail("groups nested more than " + std::to_string(kMaxGroupDepth) + " deep");
        // Kept as an index because the nodes added inside the group may move the vector. For the
        // same reason node is completed before parseList runs.
        const std::size_t open = out_.program.nodes.size();
        Node& node = add(Op::GroupOpen, at_);
        node.repeat = repeat;
        ++at_;
        closeSource(node);
        if (!parseList(depth + 1)) return false;
        closeSource(add(Op::GroupClose, at_ - 1));
        // Later top-level groups overwrite earlier ones and inner groups leave this alone. In
        // (I5,2(F6.1),3(I2)) it ends as 4, the GroupOpen of 3(I2).
        if (depth == 0) out_.program.reversionStart = open;
        return false;
    }

    bool data(int32_t repeat) {
        const char letter = peek();
        Op op = Op::Text;
        switch (letter) {
        case 'i': op = Op::Integer; break;
        case 'f': op = Op::Fixed; break;
        case 'e': op = Op::Exponent; break;
        case 'l': op = Op::Logical; break;
        default: break;
        }
        Node& node = add(op, at_);
        ++at_;
        node.repeat = repeat;
        int32_t width = 0;
        const bool hasWidth = number(width);
        // Separates a width over the limit from one that is absent, which a plain A allows.
        if (failed()) return false;
        if (!hasWidth) {
            if (op != Op::Text)
                return fail(std::string("missing width after '") + char(letter - 'a' + 'A') + "'");
            width = -1;
        } else if (width == 0)
            return fail("zero width");
        node.width = width;
        // The .d part is required for F and E and optional for I, where I5.3 sets digits to 3 and
        // I5 leaves it at -1.
        if (op == Op::Fixed || op == Op::Exponent || (op == Op::Integer && peek() == '.')) {
            if (peek() != '.') return fail("missing '.d'");
            ++at_;
            if (!number(node.digits)) return fail("missing digits after '.'");
            if (op == Op::Integer && node.digits > width)
                return fail("minimum digits exceed the width");
        }
        closeSource(node);
        return false;
    }

    void finish() {
        Program& p = out_.program;
        for (std::size_t k = 0; k < p.nodes.size(); ++k) {
            if (!isData(p.nodes[k].op)) continue;
            p.hasData = true;
            // With no group reversionStart is 0, so the two flags agree. They differ for
            // (I5,2('x')), where the part that would repeat takes no item.
            if (k >= p.reversionStart) p.reversionHasData = true;
        }
        // One pass over the format, repeat counts applied, as a reserve hint.
        std::vector<std::size_t> repeats{1};
        // The top of repeats is the product of the counts of all open groups: inside 2(3(I5)) it
        // is 6, and the I5 adds 30. T and TL add their number like a field, and A without a width
        // adds nothing, so the sum is an estimate.
        std::size_t width = 0;
        for (const Node& node : p.nodes) {
            if (node.op == Op::GroupOpen) {
                repeats.push_back(repeats.back() * std::size_t(node.repeat));
            } else if (node.op == Op::GroupClose) {
                repeats.pop_back();
            } else if (node.op != Op::Scale) {
                width += repeats.back() * std::size_t(node.repeat) *
                         std::size_t(std::max(node.width, 0));
            }
            // Capping after each node keeps deeply nested repeat counts from multiplying out of
            // range.
            width = std::min<std::size_t>(width, kMaxFormatNumber);
            repeats.back() = std::min<std::size_t>(repeats.back(), kMaxFormatNumber);
        }
        p.recordWidthHint = width;
    }

    std::string_view text_;
    std::size_t at_ = 0;
    ParsedFormat out_;
};

}  // namespace

ParsedFormat parse(std::string_view text) { return Parser(text).run(); }

}  // namespace ovt::format::detail
