/*
 * Turns the text of a description into checked assignments and later writes them one at a time. A
 * table maps the accepted names to their place, kind and dimensions; checkLine looks a name up
 * there, works the indexes into a byte address and converts the value, so an assignment carries
 * all that assign needs. The first bad line empties the result, so a caller looks at the failure
 * before using the lines. Writing does no checks of its own and relies on those made in reading.
 * Lines keep their order, so applied in turn, the later of two for one element holds.
 */
#include "host/quick_entry_description.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "core/include/ovtcore.h"
#include "host/real_number.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"

namespace ovt::host {
namespace {

constexpr std::size_t kChoiceRefusalSize = 256;  // the text OvtQuickChoiceRefusal fills
constexpr std::size_t kCodeRefusalSize = 256;    // the text OvtQuickCodeRefusal fills

// The kind picks the parser in checkLine and with it the alternative held in the assignment's
// value, from which assign in turn picks the type it writes through. A row with the wrong kind
// would therefore store the wrong bit pattern.
enum class Kind { Integer, Real, Text };

// An element of a record: where its first item is, its kind and width, and
// its dimensions (none for a single field).
struct Element {
    std::string_view name;
    QuickRecord record;
    Kind kind;
    // In bytes: it scales the element offset, and for a text it is also the longest value
    // accepted, counted after conversion to Windows-1252.
    std::size_t width;
    // Upper bounds of the 1-based indexes, the first index varying fastest in memory.
    std::vector<int32_t> dims;
    // A function, so the address is taken when a line names the element and not while the table is
    // built.
    std::function<void*()> base;
};

// Relies on the array type keeping its items contiguous from v[0], since checkLine steps from here
// by bytes.
template <typename A>
void* first(A& array) {
    return static_cast<void*>(&array.v[0]);
}

// Built on the first call and shared afterwards. The bounds check and the byte offset both come
// from these rows, so a row must agree with the record's declaration in kind, width and
// dimensions: too large a dimension would let a line write past its array.
const std::vector<Element>& elements() {
    using R = QuickRecord;
    static const std::vector<Element> table = {
        {"QemOpt", R::Model, Kind::Integer, 4, {256}, [] { return first(QEM001.QemOpt); }},
        {"QemRel", R::Model, Kind::Real, 4, {256}, [] { return first(QEM001.QemRel); }},
        {"DFLTD01", R::Model, Kind::Real, 4, {3, 16}, [] { return first(QEM001.DFLTD01); }},
        {"QemOptFlg", R::Model, Kind::Integer, 4, {256}, [] { return first(QEM001.QemOptFlg); }},
        {"QemRelFlg", R::Model, Kind::Integer, 4, {256}, [] { return first(QEM001.QemRelFlg); }},
        {"QemLst", R::Model, Kind::Integer, 4, {6, 16}, [] { return first(QEM001.QemLst); }},
        {"WinOpt", R::Model, Kind::Integer, 4, {4, 4, 10}, [] { return first(QEM001.WinOpt); }},
        {"WinRel", R::Model, Kind::Real, 4, {4, 4, 10}, [] { return first(QEM001.WinRel); }},
        {"ECMflags", R::Model, Kind::Integer, 4, {32}, [] { return first(QEM001.ECMflags); }},
        {"ECMopt2", R::Model, Kind::Real, 4, {32}, [] { return first(QEM001.ECMopt2); }},
        {"ECMval", R::Model, Kind::Real, 4, {16, 32}, [] { return first(QEM001.ECMval); }},
        {"ECMopt3", R::Model, Kind::Integer, 4, {32}, [] { return first(QEM001.ECMopt3); }},
        {"QemCod", R::Codes, Kind::Text, 10, {32}, [] { return first(QEM002.QemCod); }},
        {"QemCodTbA", R::Codes, Kind::Text, 10, {16, 12}, [] { return first(QEM002.QemCodTbA); }},
        {"QemCodTbB", R::Codes, Kind::Text, 10, {16, 12}, [] { return first(QEM002.QemCodTbB); }},
        {"QemCodTbC", R::Codes, Kind::Text, 10, {8, 12}, [] { return first(QEM002.QemCodTbC); }},
        {"QemCodTbD", R::Codes, Kind::Text, 10, {2, 16}, [] { return first(QEM002.QemCodTbD); }},
        {"WinCod", R::Codes, Kind::Text, 6, {4, 10}, [] { return first(QEM002.WinCod); }},
        {"QemInfo", R::Codes, Kind::Text, 64, {4}, [] { return first(QEM002.QemInfo); }},
        {"BldrName", R::Texts, Kind::Text, 32, {}, [] { return static_cast<void*>(&QEM005.BldrName); }},
        {"PrjCod10", R::Texts, Kind::Text, 10, {}, [] { return static_cast<void*>(&QEM005.PrjCod10); }},
        {"TaxRoll", R::Texts, Kind::Text, 32, {}, [] { return static_cast<void*>(&QEM005.TaxRoll); }},
        {"QemInfo5", R::Texts, Kind::Text, 64, {}, [] { return static_cast<void*>(&QEM005.QemInfo5); }},
        {"QemInfo6", R::Texts, Kind::Text, 64, {}, [] { return static_cast<void*>(&QEM005.QemInfo6); }},
        {"HtgModel", R::Texts, Kind::Text, 30, {}, [] { return static_cast<void*>(&QEM005.HtgModel); }},
        {"LibOpt", R::LibraryNumbers, Kind::Integer, 4, {48}, [] { return first(LIBREC1.LibOpt); }},
        {"LibRel", R::LibraryNumbers, Kind::Real, 4, {96}, [] { return first(LIBREC1.LibRel); }},
        {"LibFnd", R::LibraryNumbers, Kind::Integer, 4, {5, 12}, [] { return first(LIBREC1.LibFnd); }},
        {"LibFndRel", R::LibraryNumbers, Kind::Real, 4, {5, 5}, [] { return first(LIBREC1.LibFndRel); }},
        {"LIBSTR", R::LibraryCodes, Kind::Text, 10, {44}, [] { return first(LIBREC2.LIBSTR); }},
        {"LibTtl", R::LibraryCodes, Kind::Text, 64, {}, [] { return static_cast<void*>(&LIBREC2.LibTtl); }},
        {"iWizard", R::Wizard, Kind::Integer, 4, {32}, [] { return first(WIZARD.iWizard); }},
        {"rWizard", R::Wizard, Kind::Real, 4, {96}, [] { return first(WIZARD.rWizard); }},
        {"EcoOn", R::Economics, Kind::Integer, 4, {2}, [] { return first(ECODAT.EcoOn); }},
        {"EcoPct", R::Economics, Kind::Real, 4, {5}, [] { return first(ECODAT.EcoPct); }},
        {"EcoAmt", R::Economics, Kind::Real, 4, {2, 5}, [] { return first(ECODAT.EcoAmt); }},
        {"ItmAmt", R::Economics, Kind::Real, 4, {2, 2, 2}, [] { return first(ECODAT.ItmAmt); }},
        {"EcoOpt", R::Economics, Kind::Real, 4, {4}, [] { return first(ECODAT.EcoOpt); }},
        {"EcoYrs", R::Economics, Kind::Integer, 4, {2}, [] { return first(ECODAT.EcoYrs); }},
        {"ItmYr", R::Economics, Kind::Integer, 4, {2, 2}, [] { return first(ECODAT.ItmYr); }},
        {"EcoFlg", R::Economics, Kind::Integer, 4, {8}, [] { return first(ECODAT.EcoFlg); }},
        {"EcoNam", R::Economics, Kind::Text, 30, {2}, [] { return first(ECODATC.EcoNam); }},
    };
    return table;
}

// The carriage return is stripped too, so a file with CRLF line ends reads like one with LF. Text
// of nothing but blanks gives an empty view, which the reader skips as a blank line.
std::string_view trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// The line without its comment: a "#" outside quotes.
std::string_view withoutComment(std::string_view line) {
    // A doubled quote flips this twice and so leaves it as it was: in "a ""#"" b" the # still
    // counts as quoted and stays in the text.
    bool quoted = false;
    for (std::size_t k = 0; k < line.size(); ++k) {
        if (line[k] == '"') quoted = !quoted;
        if (line[k] == '#' && !quoted) return line.substr(0, k);
    }
    return line;
}

template <typename T>
bool number(std::string_view text, T& value) {
    const char* end = text.data() + text.size();
    // Success needs the whole text used up, so "12x" and "1.5" fail as integers; empty text, a
    // leading plus sign and a value too large for the type fail as well.
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end;
}

// A quoted text: its contents with doubled quotes made single.
bool quotedText(std::string_view text, std::string& out) {
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return false;
    out.clear();
    for (std::size_t k = 1; k + 1 < text.size(); ++k) {
        if (text[k] == '"') {
            // An inner quote must have a partner that is not the closing quote. In "a""b" the pair
            // gives a"b, while "a"" is refused because the second of its inner quotes is already
            // the closing one.
            if (k + 2 >= text.size() || text[k + 1] != '"') return false;
            ++k;
        }
        out += text[k];
    }
    return true;
}

// A choice of the model outside the list the house builder offers it
// from: the reason it is refused, or empty.
std::string choiceOutsideList(const QuickAssignment& line, int32_t value) {
    if (line.record != QuickRecord::Model || line.name != "QemOpt") return {};
    std::array<char, kChoiceRefusalSize> text{};
    if (OvtQuickChoiceRefusal(line.index.front(), value, text.data()) == 0) return {};
    // The buffer is a fixed-width field rather than a C string, so its whole length is taken and
    // the trailing blanks are cut.
    std::string reason(text.data(), text.size());
    reason.erase(reason.find_last_not_of(' ') + 1);
    return platform::cp1252ToUtf8(reason);
}

// A construction code of the model holding a character outside the code
// alphabet: the reason it is refused, or empty.
std::string codeOutsideAlphabet(const QuickAssignment& line, const std::string& code) {
    if (line.record != QuickRecord::Codes || line.name != "QemCod") return {};
    // The callee gets a bare pointer without a length, so the code is padded to the full field
    // width first. The length check in checkLine comes earlier, so this never shortens a code.
    std::string field = code;
    field.resize(line.width, ' ');
    std::array<char, kCodeRefusalSize> text{};
    if (OvtQuickCodeRefusal(line.index.front(), field.data(), text.data()) == 0) return {};
    std::string reason(text.data(), text.size());
    reason.erase(reason.find_last_not_of(' ') + 1);
    return platform::cp1252ToUtf8(reason);
}

// Checks one non-empty line; the reason it is refused, or empty.
std::string checkLine(std::string_view line, QuickAssignment& out) {
    // The first "=" splits the line, so a quoted value may itself contain one.
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) return "no \"=\"";
    const std::string_view left = trim(line.substr(0, equals));
    const std::string_view right = trim(line.substr(equals + 1));
    const auto open = left.find('(');
    const std::string_view name = trim(left.substr(0, open));
    const auto found = std::find_if(elements().begin(), elements().end(),
                                    [&](const Element& e) { return e.name == name; });
    if (found == elements().end()) return "unknown name " + std::string(name);
    const Element& element = *found;
    std::vector<int32_t> index;
    if (open != std::string_view::npos) {
        if (left.back() != ')') return "unclosed index";
        // Drops both brackets: for "QemOpt(81)" the bracket is at 6 and the size is 10, leaving
        // the two characters "81". Empty brackets leave an empty list, refused as a bad index.
        std::string_view list = left.substr(open + 1, left.size() - open - 2);
        while (true) {
            const auto comma = list.find(',');
            int32_t k = 0;
            if (!number(trim(list.substr(0, comma)), k)) return "bad index";
            index.push_back(k);
            if (comma == std::string_view::npos) break;
            list = list.substr(comma + 1);
        }
    }
    // A single field has no dimensions and must be written without brackets; an array element
    // needs all its indexes.
    if (index.size() != element.dims.size()) return "wrong number of indexes for " + std::string(name);
    std::size_t offset = 0, stride = 1;
    for (std::size_t d = 0; d < index.size(); ++d) {
        if (index[d] < 1 || index[d] > element.dims[d]) return "index out of range for " + std::string(name);
        // WinRel(1,2,3) with dimensions 4, 4, 10 gives 0 + 1*4 + 2*16 = 36, which at 4 bytes an
        // item is byte 144.
        offset += std::size_t(index[d] - 1) * stride;
        stride *= std::size_t(element.dims[d]);
    }
    // Filled in before the value is parsed, because choiceOutsideList and codeOutsideAlphabet read
    // the name, record, index and width from it.
    out.name = std::string(name);
    out.index = index;
    out.record = element.record;
    out.width = element.width;
    out.target = static_cast<char*>(element.base()) + offset * element.width;
    if (element.kind == Kind::Integer) {
        int32_t v = 0;
        if (!number(right, v)) return "bad integer " + std::string(right);
        if (std::string why = choiceOutsideList(out, v); !why.empty()) return why;
        out.value = v;
    } else if (element.kind == Kind::Real) {
        float v = 0.0f;
        if (std::string why = readReal(right, v); !why.empty()) return why;
        out.value = v;
    } else {
        std::string text;
        if (!quotedText(right, text)) return "a text must stand in double quotes";
        // Converted before the length is checked, since the field holds Windows-1252 bytes: ten
        // "é" take 20 bytes in UTF-8 but fit a field of 10.
        const platform::Cp1252Text bytes = platform::utf8ToCp1252(text);
        if (bytes.unmapped != 0) return "a character of the text has no Windows-1252 form";
        if (bytes.bytes.size() > element.width) return "the text is longer than " + std::to_string(element.width);
        if (std::string why = codeOutsideAlphabet(out, bytes.bytes); !why.empty()) return why;
        out.value = bytes.bytes;
    }
    return {};
}

constexpr std::string_view kLibraryName = "Library";

// A `Library = "FILE"` line: true when the line names the library, with
// `why` empty when its file is good.
bool libraryLine(std::string_view line, std::string& file, std::string& why) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos || trim(line.substr(0, equals)) != kLibraryName) return false;
    // A file name already held marks an earlier Library line, which works because an empty name is
    // refused below.
    if (!file.empty()) {
        why = "a second Library line";
    } else if (!quotedText(trim(line.substr(equals + 1)), file) || file.empty()) {
        why = "the library must be a file name in double quotes";
    }
    // True even when the file is refused, so that the reader reports this reason instead of
    // passing the line to checkLine, which would call the name unknown.
    return true;
}

}  // namespace

QuickDescription readQuickDescription(std::string_view text) {
    QuickDescription out;
    text = platform::withoutUtf8Mark(text);
    std::size_t number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim(withoutComment(text.substr(0, end)));
        // The last line may lack its newline; the rest then becomes empty and the loop ends.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so the number matches what an editor
        // shows.
        ++number;
        if (line.empty()) continue;
        QuickAssignment assignment;
        assignment.line = number;
        std::string why;
        const bool library = libraryLine(line, out.library, why);
        if (!library) why = checkLine(line, assignment);
        if (!why.empty()) {
            // Earlier good lines are dropped as well, so no caller can apply half a description.
            out.lines.clear();
            out.library.clear();
            out.failure = "line " + std::to_string(number) + ": " + why;
            return out;
        }
        if (!library) out.lines.push_back(std::move(assignment));
    }
    return out;
}

// namingItsLine searches refusal texts for this exact form, so the commas must stay without
// blanks.
std::string slotOf(const QuickAssignment& line) {
    std::string slot = line.name + "(";
    for (std::size_t d = 0; d < line.index.size(); ++d) slot += (d == 0 ? "" : ",") + std::to_string(line.index[d]);
    return slot + ")";
}

// The target was fixed during reading, and quickEntryHouse sets up the new house in between, so
// the records must stay at the same addresses.
void assign(const QuickAssignment& line) {
    if (const auto* v = std::get_if<int32_t>(&line.value)) {
        *static_cast<I4*>(line.target) = *v;
    } else if (const auto* r = std::get_if<float>(&line.value)) {
        *static_cast<R4*>(line.target) = *r;
    } else {
        const std::string& text = std::get<std::string>(line.value);
        char* field = static_cast<char*>(line.target);
        // Blanks first, so a short text leaves no tail of the old one: "AB" in a field of 10 is
        // followed by 8 blanks, with no terminating zero. The copy after it relies on checkLine
        // having refused texts longer than the field.
        std::memset(field, ' ', line.width);
        std::memcpy(field, text.data(), text.size());
    }
}

}  // namespace ovt::host
