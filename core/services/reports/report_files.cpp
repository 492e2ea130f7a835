/*
 * Picks the report file from two IODFLT words, 46 tested before 23, and derives the text copy's
 * name from it.
 */
#include "core/services/reports/report_files.h"

#include <algorithm>

#include "core/records/device.h"

namespace ovt {

std::string_view reportFileName() {
    if (DEVICE.IODFLT(46) == 0) return kBrowseReport;
    return DEVICE.IODFLT(23) == kEnergyCodeApplication ? kEnergyCodeReport : kUpgradeReport;
}

std::string textCopyName(std::string_view reportName) {
    // The min keeps the unsigned subtraction from wrapping: "ab" gives just "Txt".
    const std::size_t kept = reportName.size() - std::min<std::size_t>(3, reportName.size());
    return std::string(reportName.substr(0, kept)) + "Txt";
}

}  // namespace ovt
