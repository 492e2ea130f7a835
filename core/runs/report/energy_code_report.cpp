#include "core/runs/report/energy_code_report.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/energy_code_sections.h"
#include "core/report/report_heading.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/file_units.h"

namespace ovt {
namespace {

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
    kTrailerMetric = 1245,
    kTrailerImperial = 1246,
    kTrailerEnd = 1247,
    kNotesFirst = 2127,
    kNotesSecond = 2128,
    kNotesThird = 2129,
};
constexpr int32_t kSavedFlags = 31;
constexpr int32_t kPrint = 1, kSkip = 2;
constexpr int32_t kCheckedFlags = 20;
constexpr int32_t kNotesLines = 22;
constexpr std::string_view kMark = "p";

using Flags = std::array<int32_t, kSavedFlags>;

void setFlags(int32_t first, int32_t last, int32_t value) {
    for (int32_t k = first; k <= last; ++k) DEVICE.RptFlag(k) = value;
}

std::vector<format::Value> checkedFlags() {
    std::vector<format::Value> items;
    for (int32_t k = 1; k <= kCheckedFlags; ++k) items.emplace_back(DEVICE.RptFlag(k).get());
    return items;
}

void diagnostics() {
    if (!diagnosticsOn()) return;
    ROUTSTR(composeLine("(a,2a1,6i5)", {"  IUNITS, OUTUNT, IODFLT(4), LO, LISTUN, IODFLT(5) =", RAWCHR.IUNITS,
                                        RAWCHR.OUTUNT, DEVICE.IODFLT(4), DEVICE.LO, DEVICE.LISTUN,
                                        RAWDAT.GenDes(322)}));
    std::vector<format::Value> items{"ECDRptFlag( 1..20)"};
    for (const format::Value& flag : checkedFlags()) items.push_back(flag);
    const format::Output out = format::write("(a,20i2)", std::span<const format::Value>(items));
    if (!out.records.empty()) ROUTSTR(out.records.front());
}

bool validRun() { return RAWDAT.GenDes(13) > 0; }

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
    if (validRun()) {
        writeEnergyMargin(kMark);
    } else {
        report::writeNumbered(kNoValidRun, {kMark});
    }
    const report::LinesOnUnit lines(target);
    report::writeFormat("(a1)", {kMark});
}

void apologise() {
    std::vector<format::Value> items = checkedFlags();
    const format::Output out = format::write(
        "('Most humble apologies. A selective report has been requested (IODFLT(5)=6), but not one of the flags has "
        "been set to 1=Yes. Consequently, the report will be exceedingly brief.','  RptFlag( 1..20)=',20I2)",
        std::span<const format::Value>(items));
    COREMB(out.records.empty() ? std::string() : out.records.front().substr(0, 1024));
}

// The energy-code report's own flags, adjusted by the report kind.
void selectSections(int32_t kind) {
    for (int32_t k = 1; k <= kSavedFlags; ++k) DEVICE.RptFlag(k) = ECODEA.ECDRptFlag(k);
    if (kind < 5) setFlags(1, kSavedFlags, kSkip);
    switch (kind) {
        case kFull: setFlags(1, 14, kPrint); break;
        case kWithoutComponents:
            setFlags(2, 2, kPrint);
            setFlags(9, 14, kPrint);
            break;
        case kWithoutSystems: setFlags(14, 14, kPrint); break;
        case kFullMonthly: setFlags(1, 20, kPrint); break;
        case kSelectiveChecked: {
            setFlags(6, 8, DEVICE.RptFlag(5) == kPrint ? kPrint : kSkip);
            bool any = false;
            for (int32_t k = 1; k <= kCheckedFlags; ++k) any = any || DEVICE.RptFlag(k) == kPrint;
            if (!any) apologise();
            break;
        }
        default: break;
    }
}

void trailer() {
    std::vector<format::Value> items{kMark};
    for (int k = 0; k < 20; ++k) items.emplace_back("*");
    report::writeFormat("(/,A1,T30,20A1,/)", items);
    report::writeNumbered(RAWCHR.OUTUNT(1) == 'M' ? kTrailerMetric : kTrailerImperial, {});
    report::writeNumbered(kTrailerEnd, {});
}

void complianceNotes() {
    report::keepLinesTogether(kNotesLines);
    report::writeNumbered(kNotesFirst, {kMark});
    report::writeNumbered(kNotesSecond, {" "});
    report::writeNumbered(kNotesThird, {" "});
}

}  // namespace

void ECDRPT(int32_t unit) {
    diagnostics();
    const int32_t kind = RAWDAT.GenDes(322);
    if (kind < 0) return;
    ECODEA.UNTSYS = RAWCHR.OUTUNT(1) == 'M' ? 1 : 2;
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    report::prepareReportRegion();
    if (kind == kSummary) {
        writeSummary(unit);
        return;
    }
    Flags saved{};
    for (int32_t k = 1; k <= kSavedFlags; ++k) saved[std::size_t(k - 1)] = DEVICE.RptFlag(k);
    selectSections(kind);
    EcdRptReq(kMark);
    trailer();
    if (validRun() && DEVICE.RptFlag(14) == kPrint) complianceNotes();
    for (int32_t k = 1; k <= kSavedFlags; ++k) DEVICE.RptFlag(k) = saved[std::size_t(k - 1)];
}

}  // namespace ovt

void ECDRPT(int32_t* unit) { ovt::ECDRPT(*unit); }
