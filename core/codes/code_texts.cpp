#include "core/codes/code_texts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/codes/code_alphabet.h"
#include "core/records/fields.h"
#include "core/records/report_tables.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace ovt {

std::string_view CodeLines::line(int32_t k) const {
    const std::string_view all(text.data(), text.size());
    return trimmed(all.substr(std::size_t(k - 1) * kCodeLineWidth, kCodeLineWidth));
}

void CodeLines::setLine(int32_t k, std::string_view value) {
    char* out = text.data() + std::size_t(k - 1) * kCodeLineWidth;
    std::fill(out, out + kCodeLineWidth, ' ');
    std::copy_n(value.data(), std::min(value.size(), kCodeLineWidth), out);
}

namespace {

constexpr int32_t kNotApplicableText = 10179;
constexpr int32_t kLintelWidth = 54;
constexpr std::size_t kSavedNotApplicable = 7;
constexpr std::size_t kValueFormatLength = 32;
constexpr std::size_t kValueTextLength = 48;

// What a routine reports and how it names itself in the report.
struct Routine {
    std::string_view badCodeFormat;
    int32_t badCode;   // ABTERM code of a character outside the alphabet
    int32_t listFull;  // ABTERM code of a list with no room for a line
};
constexpr Routine kCodStrRoutine{"(' CodStr - TheCode=',A,'  Tmp2 -->',10I3)", 9017, 9019};
constexpr Routine kStrStrRoutine{"(' StrStr - TheCode=',A,'  Tmp2 -->',10I3)", 9029, 9030};
constexpr Routine kLstStrRoutine{"(' LstStr - TheCode=',A,'  Tmp2 -->',10I3)", 9017, 9019};
constexpr Routine kBsmStr7Routine{"(' BsmStr7 - TheCode=',A,'  Tmp2 -->',7I3)", 9029, 9030};
constexpr Routine kBsmStr5Routine{"(' BsmStr5 - TheCode=',A,'  Tmp2 -->',7I3)", 9029, 9030};
constexpr Routine kCodTxtRoutine{"(' CodTxt - TheCode=',A,'  Tmp2 -->',10I3)", 9029, 0};

// Kept from the call that started a list: the first characters of text
// 10179 (CodStr and StrStr each keep their own) and CodStr's value format.
std::string codStrNotApplicable(kSavedNotApplicable, ' ');
std::string strStrNotApplicable(kSavedNotApplicable, ' ');
std::string codStrValueFormat;

std::string savedNotApplicable() {
    std::string text = messageText(kNotApplicableText).substr(0, kSavedNotApplicable);
    text.resize(kSavedNotApplicable, ' ');
    return text;
}

std::string_view notApplicablePart(const std::string& saved) { return std::string_view(saved).substr(4, 3); }

// The label of item `item` of list `list`, cut after its key.
std::string cutLabel(int32_t list, int32_t item) {
    Chars<64> label;
    GETTGL(list, item, label);
    const std::string_view text = label.view();
    const std::size_t hyphen = text.find('-');
    const std::size_t from = hyphen == std::string_view::npos ? 1 : hyphen + 2;
    const std::string_view kept = trimmed(text);
    return from >= kept.size() ? std::string() : std::string(kept.substr(from));
}

// The values of the first `length` characters of the code (blank-padded),
// or none (reported) when one of them is outside the alphabet.
bool decodeCode(std::string_view given, std::size_t length, const Routine& routine, std::vector<int32_t>& values) {
    std::string code(given.substr(0, length));
    code.resize(length, ' ');
    values.clear();
    std::vector<format::Value> items{code};
    bool valid = true;
    for (const char c : code) {
        const int32_t value = digitValue(c);
        values.push_back(value);
        valid = valid && value >= 0;
    }
    if (valid) return true;
    for (const int32_t value : values) items.emplace_back(value + 1);
    const format::Output out = format::write(routine.badCodeFormat, std::span<const format::Value>(items));
    COREMB(out.records.empty() ? std::string() : out.records.front());
    ABTERM(routine.badCode);
    return false;
}

// Lines appended to the caller's list: a line is started before text goes
// in; the column moves past what was written.
class LineFiller {
public:
    // A count outside the list is taken as an empty or a full list.
    LineFiller(std::span<char> lines, int32_t& count, const Routine& routine)
        : lines_(lines), count_(count), routine_(routine) {
        count_ = std::clamp(count_, 0, kCodeLines);
    }

    // Starts the next line; false (reported once) when the list is full.
    bool startLine() {
        if (count_ >= kCodeLines) {
            if (!full_) ABTERM(routine_.listFull);
            full_ = true;
            return false;
        }
        ++count_;
        std::fill_n(current(), kCodeLineWidth, ' ');
        column_ = 1;
        return true;
    }
    void put(std::string_view text) {
        if (full_) return;
        for (const char c : text) {
            if (column_ <= int32_t(kCodeLineWidth)) current()[column_ - 1] = c;
            ++column_;
        }
    }
    int32_t column() const { return column_; }
    bool full() const { return full_; }

private:
    char* current() { return lines_.data() + std::size_t(count_ - 1) * kCodeLineWidth; }

    std::span<char> lines_;
    int32_t& count_;
    const Routine& routine_;
    int32_t column_ = 1;
    bool full_ = false;
};

// The parts joined by ", " except after the last; a part whose end would
// pass the width starts a new line (the separator may run two columns past).
void appendParts(const std::vector<std::string>& parts, LineFiller& lines, int32_t width) {
    if (!lines.startLine()) return;
    for (std::size_t k = 0; k < parts.size() && !lines.full(); ++k) {
        const int32_t length = int32_t(parts[k].size());
        if (lines.column() > 1 && lines.column() + length - 1 > width && !lines.startLine()) return;
        lines.put(parts[k]);
        if (k + 1 < parts.size()) lines.put(", ");
    }
}

// The part a StrStr position shows; K, T and V as in the routine below.
std::string structurePart(int32_t p, const std::vector<int32_t>& d, const std::string& notApplicable) {
    const int32_t K = 11 + d[0], T = d[1], V = d[2];
    const int32_t highest = K == 13 ? 7 : T == 8 ? 9 : 10;
    const bool skipped = p > highest || (T == 8 && (p == 3 || p == 4 || p == 7)) ||
                         (T == 6 && p == 4 && V >= 5 && V <= 14) || (T == 6 && (p == 5 || p == 6) && V >= 6 && V <= 14) ||
                         (T == 7 && p >= 4 && p <= 6);
    if (skipped) return std::string(notApplicablePart(notApplicable));
    int32_t list = 0;
    switch (p) {
        case 2: list = 400; break;
        case 3: list = T <= 5 ? 399 + T : T == 6 ? 465 : 460 + T; break;
        case 4:
            if (T > 6) {
                // A structure type with no spacing list: reported, and the
                // position shown as not applying.
                ABTERM(9016);
                return std::string(notApplicablePart(notApplicable));
            }
            list = T <= 5 ? 405 : 466;
            break;
        case 9: list = K == 15 ? 408 : 410; break;
        case 10: list = K == 14 || K == 15 ? 412 : 411; break;
        default: list = 401 + p; break;
    }
    return cutLabel(list, d[std::size_t(p - 1)] + 1);
}

// The part an export description shows for code position j (3..6), by the
// code kind K of position 2; V is the value of position 3.
std::string exportPart(int32_t j, const std::vector<int32_t>& d, std::string_view notApplicable) {
    const int32_t K = d[1], V = d[2];
    const bool skipped = (K == 8 && (j == 3 || j == 4)) || (K == 6 && j >= 4 && V > 5) || (K == 6 && j == 4 && V == 5) ||
                         (K == 7 && j >= 4);
    if (skipped) return std::string(notApplicable);
    int32_t list = 0;
    switch (j) {
        case 3: list = K < 6 ? K + 699 : K == 6 ? 765 : K + 760; break;
        case 4:
            if (K > 6) {
                // A code kind with no spacing list: reported, and the
                // position shown as not applying.
                ABTERM(9016);
                return std::string(notApplicable);
            }
            list = K < 6 ? 705 : 766;
            break;
        default: list = 701 + j; break;
    }
    return cutLabel(list, d[std::size_t(j - 1)] + 1);
}

// The parts of the listed positions, each from its list.
std::vector<std::string> listedParts(const std::vector<int32_t>& values, std::span<const int32_t> lists) {
    std::vector<std::string> parts;
    for (std::size_t k = 0; k < lists.size(); ++k) parts.push_back(cutLabel(lists[k], values[k] + 1));
    return parts;
}

void foundationCode(std::string_view code, int32_t& n, std::span<char> lines, int32_t width, const Routine& routine,
                    std::span<const int32_t> lists) {
    std::vector<int32_t> values;
    if (!decodeCode(code, lists.size(), routine, values)) return;
    LineFiller filler(lines, n, routine);
    appendParts(listedParts(values, lists), filler, width);
}

}  // namespace

void CodStr(std::string_view code, int32_t& n, std::span<char> lines, float rating, std::string_view resistance,
            int32_t width) {
    if (n < 1) {
        codStrNotApplicable = savedNotApplicable();
        codStrValueFormat.assign(lines.data(), kValueFormatLength);
    }
    std::vector<int32_t> values;
    if (!decodeCode(code, 6, kCodStrRoutine, values)) return;
    LineFiller filler(lines, n, kCodStrRoutine);
    if (!filler.startLine()) return;
    std::vector<std::string> parts = listedParts(values, kWindowCodeLists);
    if (values[0] == 1) parts[2] = parts[3] = std::string(notApplicablePart(codStrNotApplicable));
    for (const std::string& part : parts) {
        if (filler.column() > 1 && filler.column() + int32_t(part.size()) + 1 > width && !filler.startLine()) return;
        filler.put(part);
        filler.put(", ");
    }
    Chars<kValueTextLength> value = blanks<kValueTextLength>();
    format::writeInto(value, codStrValueFormat, {rating, trimmed(resistance)});
    const std::string_view text = trimmed(value.view());
    if (filler.column() + int32_t(text.size()) > width) {
        if (!filler.startLine()) return;
        filler.put(text.substr(std::min<std::size_t>(1, text.size())));
    } else {
        filler.put(text);
    }
}

void StrStr(std::string_view code, int32_t& n, std::span<char> lines, int32_t width) {
    if (n < 1) strStrNotApplicable = savedNotApplicable();
    std::vector<int32_t> values;
    if (!decodeCode(code, 10, kStrStrRoutine, values)) return;
    std::vector<std::string> parts;
    for (int32_t p = 2; p <= 10; ++p) parts.push_back(structurePart(p, values, strStrNotApplicable));
    LineFiller filler(lines, n, kStrStrRoutine);
    appendParts(parts, filler, width);
}

void LstStr(std::string_view code, int32_t& n, std::span<char> lines) {
    static constexpr std::array<int32_t, 3> kLists{413, 454, 453};
    std::vector<int32_t> values;
    if (!decodeCode(code, 3, kLstStrRoutine, values)) return;
    LineFiller filler(lines, n, kLstStrRoutine);
    appendParts(listedParts(values, kLists), filler, kLintelWidth);
}

void BsmStr7(std::string_view code, int32_t& n, std::span<char> lines, int32_t width) {
    static constexpr std::array<int32_t, 6> kLists{669, 405, 411, 406, 671, 408};
    foundationCode(code, n, lines, width, kBsmStr7Routine, kLists);
}

void BsmStr5(std::string_view code, int32_t& n, std::span<char> lines, int32_t width) {
    static constexpr std::array<int32_t, 5> kLists{669, 405, 671, 408, 680};
    foundationCode(code, n, lines, width, kBsmStr5Routine, kLists);
}

void CodTxt(std::string_view code, std::span<char, kExportCodeText> text) {
    constexpr std::size_t kPieceLength = 48;
    const std::string notApplicable = savedNotApplicable();
    std::vector<int32_t> values;
    if (!decodeCode(code, 10, kCodTxtRoutine, values)) return;
    std::string description;
    for (int32_t j = 3; j <= 6; ++j) {
        std::string piece = exportPart(j, values, notApplicablePart(notApplicable));
        if (j < 6) piece += ", ";
        description += piece.substr(0, kPieceLength);
    }
    std::fill(text.begin(), text.end(), ' ');
    std::copy_n(description.data(), std::min(description.size(), text.size()), text.data());
}

}  // namespace ovt

namespace {

std::span<char> codeLines(char* lines) { return {lines, std::size_t(ovt::kCodeLines) * ovt::kCodeLineWidth}; }

}  // namespace

void CodStr(char* code6, int32_t* n, char* lines, float* er, char* rtext64, int32_t* width) {
    ovt::CodStr(std::string_view(code6, 6), *n, codeLines(lines), *er, std::string_view(rtext64, 64), *width);
}

void StrStr(char* code10, int32_t* n, char* lines, int32_t* width) {
    ovt::StrStr(std::string_view(code10, 10), *n, codeLines(lines), *width);
}

void LstStr(char* code3, int32_t* n, char* lines) { ovt::LstStr(std::string_view(code3, 3), *n, codeLines(lines)); }

void BsmStr7(char* code10, int32_t* n, char* lines, int32_t* width) {
    ovt::BsmStr7(std::string_view(code10, 10), *n, codeLines(lines), *width);
}

void BsmStr5(char* code10, int32_t* n, char* lines, int32_t* width) {
    ovt::BsmStr5(std::string_view(code10, 10), *n, codeLines(lines), *width);
}

void CodTxt(char* code10, char* text128) {
    ovt::CodTxt(std::string_view(code10, 10), std::span<char, ovt::kExportCodeText>(text128, ovt::kExportCodeText));
}
