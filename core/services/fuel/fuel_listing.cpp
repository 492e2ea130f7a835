/*
 * Writes the fuel-cost table to the report channel, fuel by fuel, and builds the text lines of a
 * single block for other callers. listTable opens the report, has writeListing fill it and closes
 * it. Page state lives in DEVICE: lines are added to LINCNT before a block is written, so that a
 * page change falls between blocks and not inside one. The control marks c1 and c2 are passed down
 * from the report's destination.
 */
#include "core/services/fuel/fuel_listing.h"

#include <algorithm>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/fuel/fuel_blocks.h"
#include "core/services/reports/new_page.h"
#include "core/services/reports/report_driver.h"
#include "core/services/startup/per_startup.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kHeadingMessage = 1155;
constexpr int32_t kBlockMessage = 1138;
constexpr int32_t kStepMessage = 1139;
constexpr int32_t kNoBlockMessage = 1154;
constexpr int32_t kUnitLabelsMessage = 10249;  // + fuel type
constexpr int32_t kHeadingLines = 3;
constexpr int32_t kBlockLines = 10;            // lines reserved for a block, besides its steps
constexpr int32_t kNoBlockLines = 2;
// Read from messages 10250..10254 once after each start-up.
const RateUnitLabels& unitLabels() {
    static PerStartup<RateUnitLabels, RateUnitLabels (*)()> labels(
        [] { return readRateUnitLabels(kUnitLabelsMessage); });
    return labels.get();
}

std::string_view unitLabel(int32_t g) {
    static const Chars<8> none = blanks<8>();
    const int32_t u = FUELC01.FUELUNT(g);
    const int32_t k = FUELC01.FUELTYP(g);
    // The labels are a 5 by 5 array, so a units index or fuel type outside it gets blanks. The
    // blanks are static because the caller receives a view.
    if (u < 1 || u > int32_t(kUnitsPerFuel) || k < 1 || k > kFuelTypes) return none.view();
    return unitLabels()(u, k).view();
}

// The report's heading; repeated headings leave out the marks.
void writeHeading(std::string_view c1, std::string_view marks) {
    std::string name(trimmed(FILNAM.HFILE1.view()));
    // Works on a copy, so HFILE1 itself keeps its NULs while the heading shows them as bars.
    std::replace(name.begin(), name.end(), '\0', '|');
    writeFormatted(DEVICE.LO, messageText(kHeadingMessage), {c1, marks, marks, name});
}

// Reserves the lines; a new page repeats the heading.
void reserveLines(int32_t lines, std::string_view c1) {
    DEVICE.LINCNT += lines;
    const int32_t page = DEVICE.PAGNUM;
    NewPG();
    // A changed page number is how a new page is noticed; the heading then takes up lines of that
    // page and is counted too.
    if (DEVICE.PAGNUM != page) {
        writeHeading(c1, "   ");
        DEVICE.LINCNT += kHeadingLines;
    }
}

int32_t positiveLimits(int32_t g) {
    int32_t count = 0;
    // Counts positive limits even after a gap, while rateBlockLines stops at the first gap: limits
    // 500, 0, 900, 0 reserve two step lines and write one.
    for (int32_t p = 1; p <= kRateSteps; ++p) count += FUELC01.FUELRT(g, 2 * p + 1) > 0.0f ? 1 : 0;
    return count;
}

void writeBlock(int32_t g, int32_t k, std::string_view c2) {
    const std::string_view label = unitLabel(g);
    for (const std::string& line : rateBlockLines(g, c2, label)) writeLine(DEVICE.LO, line);
    if (diagnosticsOn() && k == kFuelTypes) {
        writeFormatted(DEVICE.LO, "(a,3i5,2x,a)", {" Wood k, FUELUNT,FUELTYP FuelID", g,
                                                    FUELC01.FUELUNT(g), FUELC01.FUELTYP(g), label});
    }
}

void listFuel(int32_t k, std::string_view c1) {
    // On the printer the mark "s" goes to a fuel's first line only, whether that is its first
    // block or the line saying it has none; later blocks get a blank.
    std::string_view c2 = c1 == "p" ? "s" : " ";
    bool any = false;
    for (int32_t g = 1; g <= tableCount(); ++g) {
        if (FUELC01.FUELTYP(g) != k) continue;
        any = true;
        reserveLines(kBlockLines + positiveLimits(g), c1);
        writeBlock(g, k, c2);
        c2 = " ";
    }
    if (!any) {
        writeFormatted(DEVICE.LO, messageText(kNoBlockMessage), {c2, REPTCHC.RESC11(k)});
        DEVICE.LINCNT += kNoBlockLines;
    }
}

}  // namespace

RateUnitLabels readRateUnitLabels(int32_t before) {
    RateUnitLabels read;
    for (Chars<8>& label : read) label.blank();
    for (int32_t k = 1; k <= kFuelTypes; ++k) {
        // Message 10249 + k holds fuel k's labels side by side, five fields of 8 characters. A
        // label the read leaves unset stays blank from the loop above.
        format::read(messageText(before + k), "(5a8)", {read(1, k), read(2, k), read(3, k), read(4, k), read(5, k)});
    }
    return read;
}

std::vector<std::string> rateBlockLines(int32_t g, std::string_view mark, std::string_view unitLabel) {
    const int32_t k = FUELC01.FUELTYP(g);
    std::vector<std::string> lines{" "};
    auto add = [&lines](std::string_view format, std::initializer_list<format::Value> items) {
        const format::Output out = format::write(format, items);
        lines.insert(lines.end(), out.records.begin(), out.records.end());
    };
    // The clamp keeps the name index valid for a block whose type is outside 1..5: type 0 shows
    // the name of fuel 1.
    add(messageText(kBlockMessage), {mark, g, REPTCHC.RESC11(std::size_t(std::clamp(k, 1, kFuelTypes))),
                                     FUELC02.FuelID(g), FUELC02.FUELNM(g), unitLabel, unitLabel, FUELC01.FUELRT(g, 1),
                                     FUELC01.FUELRT(g, 2)});
    // Limits 500, 99999, 0 give two step lines; whatever follows the zero is not listed.
    for (int32_t p = 1; p <= kRateSteps && FUELC01.FUELRT(g, 2 * p + 1) > 0.0f; ++p) {
        add(messageText(kStepMessage), {p, FUELC01.FUELRT(g, 2 * p + 1), FUELC01.FUELRT(g, 2 * p + 2)});
    }
    return lines;
}

void writeListing() {
    // The result is not used: the call gets the labels read before the first line goes out.
    unitLabels();
    const std::string_view c1 = DEVICE.LISTUN == kPrinterDestination ? "p" : " ";
    writeHeading(c1, "***");
    DEVICE.LINCNT = kHeadingLines;
    for (int32_t k = 1; k <= kFuelTypes; ++k) listFuel(k, c1);
}

int32_t listTable() {
    Chars<256> title = FILNAM.HFILE1;
    int32_t ok = 0;
    RPTDRV(kOpenReport, title, ok);
    if (ok == 0) return 0;
    writeListing();
    // The answer of the close is not looked at, so 1 means that the report was opened and written
    // to.
    RPTDRV(kCloseReport, title, ok);
    return 1;
}

}  // namespace ovt
