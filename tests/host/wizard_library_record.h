// A library record for the wizard's answers, the lines that make it run
// OVTWIZARD on the record the host loads rather than OVTWIZ on its own: the
// record's title and units, then `more` (its fuels, say), then its
// construction codes, those OVTWIZ gives its own record.
#pragma once

#include <string>
#include <utility>

namespace ovt::testing {

inline std::string wizardLibraryRecord(const std::string& more = {}) {
    std::string record = "LibOpt(20) = 1\nLibTtl = \"Host record\"\n" + more;
    const std::pair<int, const char*> codes[] = {
        {1, "2401591000"},  {2, "2421590000"},  {3, "1211321120"},  {4, "000"},         {5, "3231106620"},
        {6, "4231000661"},  {7, "1610000000"},  {8, "000"},         {9, "313212"},      {10, "1800550330"},
        {11, "1800550330"}, {12, "3231006700"}, {13, "3600000000"}, {14, "3600000000"}, {15, "3600000000"},
        {16, "3600000000"}, {17, "3600000000"}, {18, "3600000000"}, {19, "1201201000"}, {35, "1800550330"},
        {36, "1800550330"}, {37, "1800550330"}};
    for (const auto& [k, code] : codes) record += "LIBSTR(" + std::to_string(k) + ") = \"" + code + "\"\n";
    return record;
}

}  // namespace ovt::testing
