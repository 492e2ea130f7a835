// The code lists of the house description: the distinct codes one block
// uses, listed once by name with the description lines that a code text
// builder (code_texts.h) appended for each.
//
// A list holds at most kListedCodes names; a further new name takes the
// place of the last entry, whose lines then run on to the newest ones.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/codes/code_texts.h"

namespace ovt::report {

inline constexpr std::size_t kListedCodes = 96;

class CodeList {
public:
    struct Entry {
        std::string name;  // 16 characters, as the element holds it
        std::string code;
        int32_t lastLine = 0;
    };
    // Appends the description lines of a code to the list's lines.
    using Describe = std::function<void(std::string_view code, int32_t& count, std::span<char> lines)>;

    // Lists a name not listed yet, with its code and its description.
    void add(std::string_view name, std::string_view code, const Describe& describe);

    // For each entry, line `first` with its name, its code and its first
    // description line, and `further` once for each further line.
    void write(int32_t first, int32_t further) const;

    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    CodeLines& lines() { return lines_; }

private:
    std::vector<Entry> entries_;
    CodeLines lines_;
};

// The describers of the code kinds.
void describeStructure(std::string_view code, int32_t& count, std::span<char> lines);
void describeLintel(std::string_view code, int32_t& count, std::span<char> lines);
void describeBasementWall(std::string_view code, int32_t& count, std::span<char> lines);
void describeConfiguration(std::string_view code, int32_t& count, std::span<char> lines);

// The layer details of each listed code: the banner (a literal format taking
// the mark), the layer block of each code, then text 1394.
void writeLayerDetails(const CodeList& list, std::string_view banner, std::string_view mark);

}  // namespace ovt::report
