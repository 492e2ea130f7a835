// A quick-entry description: a text file that sets elements of the
// quick-entry records (QEM001, QEM002, QEM005, LIBREC1, LIBREC2, WIZARD) and
// the inputs of the economic analysis (ECODAT, ECODATC) by
// name, one "Name(index) = value" to a line - indexes as the records count
// them (1-based, first index first), texts in double quotes (UTF-8, a
// doubled quote for one), "#" starting a comment; and at most one
// `Library = "FILE"`, the structure library whose record for the model's
// weather location and year built the defaults come from. The whole file is
// checked before anything changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ovt::host {

// The records a line may name.
enum class QuickRecord { Model, Codes, Texts, LibraryNumbers, LibraryCodes, Wizard, Economics };

// One checked line: the element's place and its value in the record's form
// (texts already in Windows-1252).
struct QuickAssignment {
    std::size_t line = 0;
    std::string name;
    std::vector<int32_t> index;
    QuickRecord record = QuickRecord::Model;
    std::variant<int32_t, float, std::string> value;
    void* target = nullptr;  // the element's bytes in its record
    std::size_t width = 0;   // a text element's width
};

struct QuickDescription {
    std::vector<QuickAssignment> lines;
    std::string library;  // the Library line's file, as written (UTF-8); empty for none
    std::string failure;  // empty when every line is good
};

// Reads and checks `text`; nothing is written to the records.
QuickDescription readQuickDescription(std::string_view text);

// Writes one checked line's value into its element.
void assign(const QuickAssignment& line);

// The element a line sets, as its refusals name it: "QemRel(1)", "WinRel(1,2,3)".
std::string slotOf(const QuickAssignment& line);

}  // namespace ovt::host
