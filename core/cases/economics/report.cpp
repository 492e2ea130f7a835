// EcoRpt: the economic analysis on the core's report file - the rates, the
// cases, their later items, the comparison, the yearly table and the
// optional figures, as the report sections EcoRpF choose.
#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/cases/economics/analysis.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/formatted_io.h"
#include "core/services/reports/new_page.h"
#include "core/services/reports/report_driver.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

enum Message : int32_t {
    kEnd = 1206,
    kHeading = 1208,
    kRates = 1209,
    kCaseNames = 1210,
    kCaseAmounts = 1211,
    kItemsHeading = 1212,
    kComparison = 1213,
    kYearsHeading = 1214,
    kOptionalHeading = 1215,
    kItem = 1216,
    kOptionalAmount = 1217,  // then 1217 + i for figure i
    kOptionalResult = 1220,
};

constexpr std::string_view kYearsColumns = "(5X,4('   #1    #2   '),3X,' #1     #2',/,1X,79('-'))";
// One year: I2, four pairs of F5.0 and a wider pair of F6.0 for the totals, so yearlyTable must
// pass the year and ten costs in this order.
constexpr std::string_view kYearLine = "(1X,I2,4(2X,2(1X,F5.0)),3X,F6.0,1X,F6.0)";

void write(int32_t message, std::initializer_list<format::Value> items) {
    writeFormatted(DEVICE.LO, messageText(message), items);
}

// The coming lines are added to LINCNT before NewPG runs, so the count it finds already includes
// them.
void newPage(int32_t lines) {
    DEVICE.LINCNT += lines;
    NewPG();
}

// Bounds the loops over the two-case arrays whatever NUMBRH holds, for instance after a load.
int32_t cases() { return std::clamp<int32_t>(ECODAT.NUMBRH, 0, 2); }

void caseAmounts(std::string_view c2) {
    const EcodatRecord& e = ECODAT;
    // The list grows with the cases: c2 and seven amounts a case, so 8 values for one case and 15
    // for two.
    std::vector<format::Value> items{c2};
    for (int32_t j = 1; j <= cases(); ++j) {
        for (const R4 value : {e.EcoAmt(j, 1), e.EcoAmt(j, 2), e.EcoLoan(j), e.EcoPmt(j), e.EcoAmt(j, 3),
                               e.EcoAmt(j, 4), e.EcoAmt(j, 5)}) {
            items.emplace_back(value);
        }
    }
    writeFormatted(DEVICE.LO, messageText(kCaseAmounts), items);
    DEVICE.LINCNT += 15;
}

void laterItems(std::string_view c2) {
    const EcodatRecord& e = ECODAT;
    if (e.ItmOn(1, 1) == 0 && e.ItmOn(2, 1) == 0) return;
    write(kItemsHeading, {c2});
    DEVICE.LINCNT += 6;
    for (int32_t j = 1; j <= cases(); ++j) {
        for (int32_t k = 1; k <= 2; ++k) {
            if (e.ItmOn(j, k) == 0) continue;
            // The case name stands on the line of item 1; item 2 gets a blank in its place.
            const std::string_view name = k == 1 ? ECODATC.EcoNam(j).view() : std::string_view(" ");
            write(kItem, {name, k, e.ItmAmt(j, k, 1), e.ItmYr(j, k), e.ItmAmt(j, k, 2)});
            DEVICE.LINCNT += 1;
        }
    }
    writeFormatted(DEVICE.LO, "(//)", {});
}

void yearlyTable(std::string_view c2) {
    const EcodatRecord& e = ECODAT;
    // Keeps y inside the yearly series; a negative period prints the headings and no rows.
    const int32_t years = std::clamp<int32_t>(e.EcoYrs(1), 0, EcodatRecord::kYears);
    // The rows plus 7 more lines: a period of 20 adds 27 to the count.
    newPage(years + 7);
    write(kYearsHeading, {c2});
    writeFormatted(DEVICE.LO, kYearsColumns, {});
    for (int32_t y = 1; y <= years; ++y) {
        writeFormatted(DEVICE.LO, kYearLine, {y, e.EcoPay(1, y), e.EcoPay(2, y), e.EcoMnt(1, y), e.EcoMnt(2, y),
                                              e.EcoNrg(1, y), e.EcoNrg(2, y), e.EcoOth(1, y), e.EcoOth(2, y),
                                              e.EcoTot(1, y), e.EcoTot(2, y)});
    }
}

// A whole number of an optional figure's input, 0 for one no integer holds.
int32_t whole(float value) {
    // The bound lies below the int32_t limit of 2147483647, since converting a float beyond it is
    // undefined. A NaN fails the comparison and gives 0 too; 7.9 becomes 7.
    return std::fabs(value) < 2.0e9f ? int32_t(value) : 0;
}

void optionalFigures(std::string_view c1, std::string_view c2) {
    const EcodatRecord& e = ECODAT;
    newPage(2);
    write(kOptionalHeading, {c2});
    // Figure 1 takes flag EcoRpF(4), inputs EcoOpt(1) and (2), message 1218 and OptRes(1); figure
    // 2 takes EcoRpF(5), EcoOpt(3) and (4), message 1219 and OptRes(2).
    for (int32_t i = 1; i <= 2; ++i) {
        if (e.EcoRpF(3 + i) == 0) continue;
        newPage(7);
        write(kOptionalAmount, {c1, e.EcoOpt(2 * i - 1)});
        write(kOptionalAmount + i, {whole(e.EcoOpt(2 * i))});
        write(kOptionalResult, {e.OptRes(i)});
    }
    write(kEnd, {});
}

}  // namespace

void EcoRpt() {
    const EcodatRecord& e = ECODAT;
    // With no section chosen, this returns before the report file is opened. The second pointer is
    // one past flag 8, as the algorithm needs an end position.
    if (std::none_of(&e.EcoRpF(1), &e.EcoRpF(8) + 1, [](const I4& flag) { return flag != 0; })) return;
    Chars<256> name = FILNAM.HFILE1;
    int32_t opened = 0;
    RPTDRV(kOpenReport, name, opened);
    if (opened != 1) return;
    const bool printer = DEVICE.LISTUN == kPrinterDestination;
    // Letters passed into the messages for a printer; other destinations get a blank, so the
    // number of items stays the same.
    const std::string_view c1 = printer ? "p" : " ", c2 = printer ? "s" : " ";
    write(kHeading, {trimmed(FILNAM.HFILE1.view())});
    DEVICE.LINCNT = 3;
    if (e.EcoRpF(1) != 0) {
        write(kRates, {c2, e.EcoPct(1), e.EcoPct(2), e.EcoPct(3), e.EcoYrs(1), e.EcoYrs(2), e.EcoPct(4), e.EcoPct(5)});
        // Set, not added: the 3 lines of the heading are included, and later sections count on
        // from here.
        DEVICE.LINCNT = 14;
    }
    if (e.EcoRpF(2) != 0) {
        write(kCaseNames, {c2, ECODATC.EcoNam(1), ECODATC.EcoNam(2)});
        caseAmounts(c2);
        laterItems(c2);
        // The comparison only when the last calculation made it: figures a
        // guard stopped would look current.
        if (cases() > 1 && e.EcoRpF(3) != 0) {
            write(kComparison, {c2, e.BrkYr, e.SmpPay, e.DscPay, e.RetPct, e.PvSav});
            DEVICE.LINCNT += 8;
        }
    }
    // Flag 3 governs both the comparison and this table, but the table does not depend on flag 2.
    if (e.EcoRpF(3) != 0) yearlyTable(c2);
    if (e.EcoRpF(4) != 0 || e.EcoRpF(5) != 0) optionalFigures(c1, c2);
    RPTDRV(kCloseReport, name, opened);
}

}  // namespace ovt
