// Checking a library record against what the record form takes: every
// number a number, typed numbers within the form's ranges, choices within
// the lists the form offers them from (the core's lists in its language
// files, so the core must be started). The spare members, which nothing
// reads, are not checked.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "app/structure_library/library_record.h"

namespace ovt::structlib {

// The first member of a record the form would not have stored.
struct RecordFault {
    enum class Kind { NotANumber, OutOfRange } kind = Kind::OutOfRange;
    std::string member;  // "WindowWidth", "WallHeight[3]", "Crawl.Choice5"
    std::string value;   // as stored
    std::string low, high;  // the range it is outside (OutOfRange)
};

// `units` is the library's (0 metric); the foundation members are checked
// when the library's version holds them.
std::optional<RecordFault> recordFault(const CLibRecord& record, int32_t units, bool withFoundations);

// The values the form holds integer member `n` (its number in the record,
// as forEachMember counts) to, given the rest of `record` (a ceiling's
// insulation follows its roof type, a heating type its fuel); `name` is the
// member's, with its foundation group for the members of version 2.
struct IntegerBounds {
    int32_t low, high;
};
IntegerBounds integerBounds(const CLibRecord& record, int n, MemberName name, int32_t units);

// The items of a core list; 0 when the core's language files do not hold it.
int32_t coreListItems(int list);

}  // namespace ovt::structlib
