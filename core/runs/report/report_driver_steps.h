// The steps the house report driver and the energy-code report driver share:
// the section flags RptFlag saved, set and put back, the diagnostic lines of
// a report's start, the selective report's apology and the trailer.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ovt::report {

inline constexpr int32_t kSavedFlags = 31;
inline constexpr int32_t kPrintSection = 1, kSkipSection = 2;

using SectionFlags = std::array<int32_t, kSavedFlags>;

SectionFlags savedFlags();
void restoreFlags(const SectionFlags& flags);
void setFlags(int32_t first, int32_t last, int32_t value);

// Whether any of RptFlag(1..count) asks for its section.
bool anySectionAsked(int32_t count);

// With the diagnostics switch on: the units and report-kind line, then
// `label` and RptFlag(1..count).
void writeDriverDiagnostics(std::string_view label, int32_t count);

// The message box of a selective report that asks for no section, with
// RptFlag(1..count).
void apologiseForEmptySelection(int32_t count);

// The ruling line after the mark, the units of the report and its end.
void writeTrailer(std::string_view mark);

}  // namespace ovt::report
