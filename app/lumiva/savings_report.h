// The energy savings report ECMCAL.ECR: a dated banner, the house's file,
// and one line per row of the core's savings table (ECMopt3, ECMval) with
// the columns the user switched on, in the program's language. Written as
// Windows-1252 text with CRLF lines through a temporary file renamed over
// the old report, so a failed write leaves no half report behind.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <QString>

namespace ovt::lumiva {

inline constexpr const char* kSavingsReportName = "ECMCAL.ECR";
inline constexpr std::size_t kSavingsColumns = 7;
inline constexpr int32_t kSavingsRowNames = 1048;  // core list: 1 base case, 2..17 measures, 18 all

struct SavingsReportHeading {
    QString stamp;  // the date and time in the user's format
    QString title;  // the house document's title
    std::filesystem::path housePath;
    std::array<int32_t, kSavingsColumns> columns{};  // EscColumnFlags 1..7
    bool french = false;
    bool metric = true;
};

// The report's text (LF line breaks) from the savings table in QEM001.
std::string savingsReportText(const SavingsReportHeading& heading);

// Writes the report to `path`; false (the old report untouched) when it cannot be written.
bool SavingsReport(const std::filesystem::path& path, const SavingsReportHeading& heading);

}  // namespace ovt::lumiva
