// The reference reader of the tables the report program imports (the
// results table .Txt and the supplementary table .Sup): it reads a table as
// the importer will, independently of the core's writer, and says what the
// importer would refuse.
//
// Lines end in CR LF or LF; line 1 holds the quoted column names, each
// further line one value per name, TAB between them. A value in double
// quotes is a text (Windows-1252, decoded here to UTF-8, trailing blanks
// kept); any other value must parse as a number of its column's kind in the
// C locale (leading blanks allowed; asterisks of a value too wide do not).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ovt::testing {

struct ImportedTable {
    std::vector<std::string> names;
    std::vector<std::vector<std::string>> rows;
    std::string problem;  // empty when the importer would take the table

    // The value of the named column in row `row`; nothing when there is none.
    std::optional<std::string> value(std::string_view name, std::size_t row = 0) const;
};

// kinds: one letter per column, 'A' text, 'F' real, 'I' integer; empty to
// accept any number for an unquoted value.
ImportedTable readImportedTable(const std::filesystem::path& file, std::string_view kinds = {});

}  // namespace ovt::testing
