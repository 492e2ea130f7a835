#include "core/runs/report/house_report.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/house_description.h"
#include "core/report/energy_results.h"
#include "core/report/systems.h"
#include "core/report/report_heading.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"

namespace ovt {
namespace {

enum Kind : int32_t {
    kFull = 0,
    kWithoutComponents = 1,
    kConsumptionSummary = 2,
    kBrief = 3,
    kFullMonthly = 4,
    kSelectiveChecked = 6,
};
enum Text : int32_t { kTrailerMetric = 1245, kTrailerImperial = 1246, kTrailerEnd = 1247 };
constexpr int32_t kSavedFlags = 31;
constexpr int32_t kPrint = 1, kSkip = 2;

using Flags = std::array<int32_t, kSavedFlags>;

void setFlags(int32_t first, int32_t last, int32_t value) {
    for (int32_t k = first; k <= last; ++k) DEVICE.RptFlag(k) = value;
}

std::vector<format::Value> flagItems() {
    std::vector<format::Value> items;
    for (int32_t k = 1; k <= 22; ++k) items.emplace_back(DEVICE.RptFlag(k).get());
    return items;
}

void diagnostics() {
    if (!diagnosticsOn()) return;
    ROUTSTR(composeLine("(a,2a1,6i5)", {"  IUNITS, OUTUNT, IODFLT(4), LO, LISTUN, IODFLT(5) =", RAWCHR.IUNITS,
                                        RAWCHR.OUTUNT, DEVICE.IODFLT(4), DEVICE.LO, DEVICE.LISTUN,
                                        RAWDAT.GenDes(322)}));
    std::vector<format::Value> items{"RptFlag( 1..22)"};
    for (const format::Value& flag : flagItems()) items.push_back(flag);
    const format::Output out = format::write("(a,22i2)", std::span<const format::Value>(items));
    if (!out.records.empty()) ROUTSTR(out.records.front());
}

void apologise() {
    std::vector<format::Value> items = flagItems();
    const format::Output out = format::write(
        "('Most humble apologies. A selective report has been requested (IODFLT(5)=6), but not one of the flags has "
        "been set to 1=Yes. Consequently, the report will be exceedingly brief.','  RptFlag( 1..22)=',22I2)",
        std::span<const format::Value>(items));
    COREMB(out.records.empty() ? std::string() : out.records.front().substr(0, 1024));
}

// The sections a kind prints.
void selectSections(int32_t kind) {
    if (kind < 5) setFlags(1, kSavedFlags, kSkip);
    switch (kind) {
        case kFull:
            setFlags(1, 14, kPrint);
            setFlags(22, 22, kPrint);
            break;
        case kWithoutComponents:
            setFlags(2, 2, kPrint);
            setFlags(9, 14, kPrint);
            setFlags(22, 22, kPrint);
            break;
        case kConsumptionSummary: setFlags(14, 14, kPrint); break;
        case kFullMonthly:
            setFlags(1, 20, kPrint);
            setFlags(22, 22, kPrint);
            break;
        case kSelectiveChecked: {
            setFlags(6, 8, DEVICE.RptFlag(5) == kPrint ? kPrint : kSkip);
            bool any = DEVICE.RptFlag(22) == kPrint;
            for (int32_t k = 1; k <= 20; ++k) any = any || DEVICE.RptFlag(k) == kPrint;
            if (!any) apologise();
            break;
        }
        default: break;
    }
}

void trailer(std::string_view mark) {
    std::vector<format::Value> items{mark};
    for (int k = 0; k < 20; ++k) items.emplace_back("*");
    report::writeFormat("(/,A1,T30,20A1,/)", items);
    report::writeNumbered(RAWCHR.OUTUNT(1) == 'M' ? kTrailerMetric : kTrailerImperial, {});
    report::writeNumbered(kTrailerEnd, {});
}

}  // namespace

void HSERPT(int32_t unit) {
    const std::string mark = DEVICE.IODFLT(10) == 0 ? " " : "p";
    diagnostics();
    const int32_t kind = RAWDAT.GenDes(322);
    if (kind < 0) return;
    ECODEA.UNTSYS = RAWCHR.OUTUNT(1) == 'M' ? 1 : 2;
    DATTIM(REPTCHC.RPTDAT, REPTCHC.RPTTIM);
    report::prepareReportRegion();
    if (kind == kBrief) {
        writeBriefReport(unit, mark);
        return;
    }
    Flags saved{};
    for (int32_t k = 1; k <= kSavedFlags; ++k) saved[std::size_t(k - 1)] = DEVICE.RptFlag(k);
    selectSections(kind);
    RptHse(mark);
    if (kind != kConsumptionSummary) RptSys(mark);
    RptNrg(mark);
    trailer(mark);
    if (kind < 5) {
        for (int32_t k = 1; k <= kSavedFlags; ++k) DEVICE.RptFlag(k) = saved[std::size_t(k - 1)];
    }
}

}  // namespace ovt

void HSERPT(int32_t* unit) { ovt::HSERPT(*unit); }
