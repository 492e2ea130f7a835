// The commands of the house document: the calculation with its result
// dialog, the technical reports (viewed or printed through the text report
// document), and the reports for the report program. Each fills the core's
// records, calls the core through the seam table and shows what the core
// produced. A command whose core routine or window is missing from the seam
// table stays disabled; so does a double-click on its tree node.
#pragma once

#include <cstdint>
#include <filesystem>

#include "platform/ui/command_target.h"

namespace ovt::lumiva {

class COVTWINDoc;

enum HouseCommand : int {
    kCalculations = 32805, kCalculationsKey = 32920, kCalculationsHidden = 32830,
    kTechReportView = 32867, kTechReportViewKey = 32921, kTechReportPrint = 32868, kTechReportSetup = 32869,
    kRatingTechReportView = 32899, kRatingTechReportPrint = 32900, kRatingTechReportSetup = 32901,
    kBasicReport = 32866, kRatingReportCommand = 32895, kNewHouseRatingReport = 32923,
    kReconcileSetup = 32879, kReconcileGraph = 32880, kReconcileView = 32881, kReconcilePrint = 32882,
    kUtilityData = 32870, kSelectFuelCostRates = 32874, kSelectFuelCostLibrary = 32887,
    kSavingsSetup = 32913, kSavingsCalculate = 32914, kEditCommentsCommand = 32909,
};

// The technical report set-up's buttons.
inline constexpr int kViewReportButton = 1113, kPrintReportButton = 1688;

inline constexpr int32_t kReportOpenFailed = 10199;
inline constexpr int32_t kSavingsReportNotWritten = 120;
inline constexpr int32_t kPrintUpgradeQuestion = 62498;
inline constexpr int32_t kBasicReportCaption = 62500;
inline constexpr int32_t kRatingReportCaption = 62501;
inline constexpr int32_t kUpgradeReportTitle = 121;     // "%1 (upgrade)": the window of the upgrade report
inline constexpr int32_t kComparisonReportTitle = 122;  // the window of the comparison listing
inline constexpr const char* kBrowseReportName = "BROWSE.TXT";
// The comparison listing repeats its seven header lines on every page.
inline constexpr int32_t kComparisonLayout = 1;
inline constexpr const char* kUpgradeReportName = "UPGRADE.TXT";

// Puts the handlers and update rules of the house commands on the document.
void installHouseCommands(COVTWINDoc& document);

// The report kind the core writes for the technical report set-up's choice
// IODFLT(5): one less, with 3 and 4 swapped.
int16_t technicalReportKind(int32_t setupChoice);

// The core's check of the storeys against the highest ceiling; it shows
// its own alert.
void CeilingCheck();

// Closes every open document of the text template (136 or 138).
void CloseTextDocuments(int32_t textTemplate);

enum class ReportOpening { Failed, NoView, Done };
// Opens a report the core wrote, with its page breaks, to view or to print;
// one opened to print is printed and closed. A failure shows message 10199.
// The window is titled `title` (what the report is of), not by the file the
// core wrote; `layout` is the report layout flag of the document.
ReportOpening OpenReportText(const std::filesystem::path& path, bool print, const QString& title,
                             int32_t layout = 0);

}  // namespace ovt::lumiva
