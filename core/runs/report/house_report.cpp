/*
 * Writes the house report in the extent given by GenDes(322). The brief kind is handed to
 * writeBriefReport; the others set the shared section flags, then the house, systems and energy
 * sections are written in that order and closed by a trailer. The units, the stamps and the report
 * region are prepared first because both paths rely on them.
 */
#include "core/runs/report/house_report.h"

#include <string>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/house_description.h"
#include "core/report/energy_results.h"
#include "core/report/systems.h"
#include "core/report/report_heading.h"
#include "core/runs/report/report_driver_steps.h"
#include "core/services/dates/report_stamps.h"

namespace ovt {
namespace {

using report::kPrintSection;
using report::kSavedFlags;
using report::kSkipSection;
using report::setFlags;

enum Kind : int32_t {
    kFull = 0,
    kWithoutComponents = 1,
    kConsumptionSummary = 2,
    kBrief = 3,
    kFullMonthly = 4,
    kSelectiveChecked = 6,
};
constexpr int32_t kCheckedFlags = 20;
constexpr int32_t kNetFlag = 22;  // the net energy section, asked for with the sections 1..20

// The sections a kind prints.
void selectSections(int32_t kind) {
    // Kinds 0 to 4 replace the user's choice of sections with a fixed set; from 5 up the flags
    // already in RptFlag decide.
    if (kind < 5) setFlags(1, kSavedFlags, kSkipSection);
    switch (kind) {
        case kFull:
            setFlags(1, 14, kPrintSection);
            setFlags(22, 22, kPrintSection);
            break;
        case kWithoutComponents:
            setFlags(2, 2, kPrintSection);
            setFlags(9, 14, kPrintSection);
            setFlags(22, 22, kPrintSection);
            break;
        case kConsumptionSummary: setFlags(14, 14, kPrintSection); break;
        case kFullMonthly:
            setFlags(1, 20, kPrintSection);
            setFlags(22, 22, kPrintSection);
            break;
        case kSelectiveChecked: {
            setFlags(6, 8, DEVICE.RptFlag(5) == kPrintSection ? kPrintSection : kSkipSection);
            // Section 22 lies outside the checked range 1 to 20, so it is tested by itself; a
            // report of net energy alone is not an empty selection.
            if (DEVICE.RptFlag(kNetFlag) != kPrintSection && !report::anySectionAsked(kCheckedFlags)) {
                report::apologiseForEmptySelection(kNetFlag);
            }
            break;
        }
        default: break;
    }
}

}  // namespace

void HSERPT(int32_t unit) {
    const std::string mark = DEVICE.IODFLT(10) == 0 ? " " : "p";
    report::writeDriverDiagnostics("RptFlag( 1..22)", kNetFlag);
    const int32_t kind = RAWDAT.GenDes(322);
    if (kind < 0) return;
    // Has to be set before the brief report, which picks its unit label and its energy line by
    // UNTSYS.
    ECODEA.UNTSYS = RAWCHR.OUTUNT(1) == 'M' ? 1 : 2;
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    report::prepareReportRegion();
    if (kind == kBrief) {
        writeBriefReport(unit, mark);
        return;
    }
    const report::SectionFlags saved = report::savedFlags();
    selectSections(kind);
    RptHse(mark);
    // The consumption summary prints section 14 alone, so the systems part is skipped as a whole.
    if (kind != kConsumptionSummary) RptSys(mark);
    RptNrg(mark);
    report::writeTrailer(mark);
    // Only kinds 0 to 4 overwrote the whole selection, so only they put it back; from 5 up the
    // flags stay as this report leaves them, including 6 to 8 as set by kind 6.
    if (kind < 5) report::restoreFlags(saved);
}

}  // namespace ovt

void HSERPT(int32_t* unit) { ovt::HSERPT(*unit); }
