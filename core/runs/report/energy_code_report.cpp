/*
 * Writes the energy-code report onto the report file, with the extent set by the kind in
 * GenDes(322). The summary kind takes a short path of its own; the others load the energy-code
 * section flags into the shared RptFlag, adjust them, and let the section writers run in a fixed
 * order. Since RptFlag belongs to the caller, it is saved before and put back after. UNTSYS and
 * the date and time stamps are set before any section is written.
 */
#include "core/runs/report/energy_code_report.h"

#include <string>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/energy_code_sections.h"
#include "core/report/report_heading.h"
#include "core/report/report_lines.h"
#include "core/runs/report/report_driver_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/file_units.h"

namespace ovt {
namespace {

// Kinds 5 and 7 upwards have no name here; they fall through to the default case and print the
// flags as they stand.
enum Kind : int32_t {
    kFull = 0,
    kWithoutComponents = 1,
    kWithoutSystems = 2,
    kSummary = 3,
    kFullMonthly = 4,
    kSelectiveChecked = 6,
};
enum Text : int32_t {
    kHouseFile = 1238,
    kIdentification = 2132,
    kNoValidRun = 2133,
    kNotesFirst = 2127,
    kNotesSecond = 2128,
    kNotesThird = 2129,
};
constexpr int32_t kCheckedFlags = 20;
constexpr int32_t kNotesLines = 22;
constexpr std::string_view kMark = "p";

using report::kPrintSection;
using report::kSavedFlags;
using report::kSkipSection;
using report::setFlags;

bool validRun() { return RAWDAT.resultsFlag() > 0; }

// The unit is chosen for two separate blocks, with the weather file line and the energy margin
// written between them outside the redirection. Merging the blocks would change where those lines
// go.
void writeSummary(int32_t unit) {
    const bool interactive = DEVICE.IODFLT(10) != 0;
    const int32_t target = !interactive && isUnitOpen(unit) ? unit : DEVICE.LO.get();
    {
        const report::LinesOnUnit lines(target);
        if (interactive) {
            report::writeNumbered(kHouseFile, {report::pathThroughFileExtension(FILNAM.LSTHSE.view())});
        } else {
            report::writeNumbered(kHouseFile, {RAWCHR.HSEREF});
        }
    }
    report::writeWeatherFileLine();
    {
        const report::LinesOnUnit lines(target);
        report::writeLocationLine(DEVICE.IODFLT(6) == 1);
        report::writeNumbered(kIdentification, {RAWCHR.FileID, trimmed(RAWCHR.HseId0(1).view()),
                                                trimmed(RAWCHR.HseId0(2).view())});
    }
    // Without valid results there is no margin to show, so a message takes its place.
    if (validRun()) {
        writeEnergyMargin(kMark);
    } else {
        report::writeNumbered(kNoValidRun, {kMark});
    }
    const report::LinesOnUnit lines(target);
    report::writeFormat("(a1)", {kMark});
}

// The energy-code report's own flags, adjusted by the report kind.
void selectSections(int32_t kind) {
    for (int32_t k = 1; k <= kSavedFlags; ++k) DEVICE.RptFlag(k) = ECODEA.ECDRptFlag(k);
    // Kinds below 5 start with every section off and then switch on their own set; from 5 up the
    // stored choice is kept.
    if (kind < 5) setFlags(1, kSavedFlags, kSkipSection);
    switch (kind) {
        case kFull: setFlags(1, 14, kPrintSection); break;
        case kWithoutComponents:
            setFlags(2, 2, kPrintSection);
            setFlags(9, 14, kPrintSection);
            break;
        case kWithoutSystems: setFlags(14, 14, kPrintSection); break;
        case kFullMonthly: setFlags(1, 20, kPrintSection); break;
        case kSelectiveChecked: {
            // Sections 6 to 8 have no choice of their own in this kind: they are printed exactly
            // when section 5 is.
            setFlags(6, 8, DEVICE.RptFlag(5) == kPrintSection ? kPrintSection : kSkipSection);
            if (!report::anySectionAsked(kCheckedFlags)) report::apologiseForEmptySelection(kCheckedFlags);
            break;
        }
        default: break;
    }
}

void complianceNotes() {
    // Asks for room for the whole block of notes first, so that a page break does not split it.
    report::keepLinesTogether(kNotesLines);
    report::writeNumbered(kNotesFirst, {kMark});
    report::writeNumbered(kNotesSecond, {" "});
    report::writeNumbered(kNotesThird, {" "});
}

}  // namespace

// A negative kind returns after the diagnostics, before any record is changed.
void ECDRPT(int32_t unit) {
    report::writeDriverDiagnostics("ECDRptFlag( 1..20)", kCheckedFlags);
    const int32_t kind = RAWDAT.GenDes(322);
    if (kind < 0) return;
    ECODEA.UNTSYS = RAWCHR.OUTUNT(1) == 'M' ? 1 : 2;
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    report::prepareReportRegion();
    if (kind == kSummary) {
        writeSummary(unit);
        return;
    }
    // Must come before selectSections, which overwrites RptFlag; saved later, the caller's choice
    // would be lost.
    const report::SectionFlags saved = report::savedFlags();
    selectSections(kind);
    EcdRptEnv(kMark);
    if (kind != kWithoutSystems) EcdRptSys(kMark);
    EcdRptReq(kMark);
    report::writeTrailer(kMark);
    // The notes belong to section 14 and are printed only for a house with valid results.
    if (validRun() && DEVICE.RptFlag(14) == kPrintSection) complianceNotes();
    report::restoreFlags(saved);
}

}  // namespace ovt

void ECDRPT(int32_t* unit) { ovt::ECDRPT(*unit); }
