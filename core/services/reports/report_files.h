// The report scratch files in the home folder: every text report of the core
// goes into one report file, rewritten for each report, and is then copied
// without its control characters into a text file of the same name with the
// extension "Txt", which the interactive program shows page by page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt {

inline constexpr std::string_view kBrowseReport = "Browse.Rpt";
inline constexpr std::string_view kUpgradeReport = "Upgrade.Rpt";
inline constexpr std::string_view kEnergyCodeReport = "ECRefrnc.Rpt";

// The report file for the report being opened: the upgrade report while the
// upgrade-report word IODFLT(46) is set (for the energy-code application its
// reference report), else "Browse.Rpt".
std::string_view reportFileName();

// The text copy's name: the report name with its last three characters
// replaced by "Txt".
std::string textCopyName(std::string_view reportName);

}  // namespace ovt
