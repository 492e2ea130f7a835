/*
 * Writes the electrical base loads, the fuel-burning extra appliances, the energy credits and the
 * fan table from values held in the shared records. houseHasFans decides both whether fan energy
 * joins the daily total and whether the fan table appears, so the two agree. The base loads carry
 * a running daily total through the fan and photovoltaic lines, converting between day and year
 * with 365 days. The credits pair switches in GenDes with values in GenDat, at indexes that must
 * stay in step.
 */
#include "core/report/energy_results_loads.h"

#include <string>
#include <vector>

#include "core/calc/summary/annual_summary.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/summr1.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"

namespace ovt::energy_results {
namespace {

enum Text : int32_t {
    kBaseLoads = 1301,
    kFans = 2033,
    kDailyTotal = 2034,
    kPhotovoltaic = 1622,
    kCreditsHeading = 1564,
    kCreditsHeadingProgram = 1577,
    // The six lighting measures have the texts right after this one, 1566 to 1571, reached as
    // kLighting + k, so these numbers must stay consecutive.
    kLighting = 1565,
    kLightingTotal = 1572,
    kCreditsTotal = 1573,
    kFanTableHeading = 1390,
    kFanTable = 1391,
};
enum List : int32_t { kCreditNames = 45, kCreditUnits = 46, kApplianceKinds = 96, kLocations = 100 };
// The two extra appliances' lines, metric and imperial.
constexpr int32_t kApplianceLines[2][2] = {{2209, 2210}, {2211, 2212}};
constexpr float kBtuPerMillionBtu = 1000000.0f;
constexpr int32_t kFirstFuelAppliance = 2;  // kinds below are electric

constexpr float kDays = 365.0f;
constexpr float kMegajoulesPerKilowattHour = 3.6f;
constexpr int32_t kProgramWithOwnHeading = 2;
constexpr int32_t kLightingMeasures = 6;
// Kinds 1..5 have names of their own; kinds 6 and 7 are named by the user.
constexpr int32_t kNamedCredits = 5;
constexpr int32_t kCreditKinds = 7;
constexpr int32_t kKilowattHours = 2;

std::string creditName(int32_t k) {
    if (k <= kNamedCredits) return listItemText(kCreditNames, k);
    // Kind 6 takes the first user name, BLNAM(1), and kind 7 the second, BLNAM(2).
    return std::string(trimmed(RAWCHR.BLNAM(std::size_t(k - kNamedCredits)).view()));
}

// Kinds 1 to 7 read GenDat(128) to GenDat(134), between the lighting value at 127 and the total at
// 135. The value is printed as stored, in the unit creditUnits selects: without decimals for
// kilowatt-hours, with three for other units.
void writeCredit(int32_t k) {
    const int32_t c = creditUnits(k);
    const std::string name = creditName(k);
    const std::string unit = listItemText(kCreditUnits, c);
    report::writeFormat(c == kKilowattHours ? "(1x,a,t66,f8.0,1x,a)" : "(1x,a,t66,f8.3,1x,a)",
                        {trimmed(name), RAWDAT.GenDat(127 + k), trimmed(unit)});
}

}  // namespace

bool houseHasFans() {
    return RAWDAT.VNTTYP >= 2 || HEATPM.HPFAN() >= 1 || RAWCHR.AIRCON.view() == "Y" || HRVDAT.HRVFAN() > 1.0f;
}

void writeBaseLoads(std::string_view secMark) {
    std::vector<format::Value> items{secMark};
    for (float daily : {float(RAWDAT.GenDat(12)), float(RAWDAT.GenDat(13)), float(RAWDAT.GenDat(14)),
                        float(RAWDAT.EXTUSE())}) {
        items.emplace_back(daily);
        items.emplace_back(daily * kDays);
    }
    report::writeNumbered(kBaseLoads, items);
    // The total starts from the stored BASLOD, not from a sum of the four loads just printed.
    float daily = RAWDAT.BASLOD();
    if (houseHasFans()) {
        std::vector<format::Value> fans;
        for (int j = 1; j <= 3; ++j) {
            // Row 4 of FANTAB holds the year: a fan value of 730 adds 730 / 365 = 2 to the daily
            // total.
            const float year = SUMMR1.FANTAB(4, j);
            fans.emplace_back(year / kDays);
            fans.emplace_back(year);
            daily += year / kDays;
        }
        report::writeNumbered(kFans, fans);
    }
    report::writeNumbered(kDailyTotal, {daily, daily * kDays});
    if (RETSCR.PVNUM() >= 1) {
        const float produced = RAWDAT.GenDat(144);
        // The net load is not held at zero: a daily load of 8 with 3650 produced a year leaves 8 -
        // 10 = -2 a day, or -730 a year.
        daily -= produced / kDays;
        report::writeNumbered(kPhotovoltaic, {produced / kDays, produced, daily, daily * kDays});
    }
}

void writeExtraAppliances(const EnergySection& s) {
    // XAPVAL is taken in MJ. enFac alone would give million Btu, so the extra factor brings the
    // value to Btu: 10 MJ become about 9480 Btu.
    const float factor = s.metric ? s.enFac : s.enFac * kBtuPerMillionBtu;
    const std::string unit = s.metric ? std::string(trimmed(s.lblEn)) : "BTU";
    for (std::size_t k = 1; k <= 2; ++k) {
        if (RAWDAT.XAPKND(k) < kFirstFuelAppliance) continue;
        report::writeNumbered(kApplianceLines[k - 1][s.metric ? 0 : 1],
                              {listItemText(kApplianceKinds, RAWDAT.XAPKND(k)),
                               listItemText(kLocations, RAWDAT.XAPSEL(k)), RAWDAT.XAPVAL(k) * factor, unit});
    }
}

void writeCreditsAndFans(std::string_view secMark) {
    if (RAWDAT.GenDat(135) > 0.1f) {
        const bool ownHeading = RAWDAT.programMode() == kProgramWithOwnHeading;
        report::writeNumbered(ownHeading ? kCreditsHeadingProgram : kCreditsHeading, {secMark});
        // GenDes(49) switches the lighting list as a whole; GenDes(50) to GenDes(55) then pick its
        // measures.
        if (RAWDAT.GenDes(49) == 1) {
            report::writeNumbered(kLighting, {});
            for (int32_t k = 1; k <= kLightingMeasures; ++k) {
                if (RAWDAT.GenDes(49 + k) == 1) report::writeNumbered(kLighting + k, {});
            }
            report::writeFormat("(1X)", {});
        }
        for (int32_t k = 1; k <= kCreditKinds; ++k) {
            if (RAWDAT.GenDes(139 + k) == 1) writeCredit(k);
        }
        // Both totals are stored in MJ: 360 in GenDat(135) prints as 360 / 3.6 = 100 kWh. The
        // lighting limit applies after the conversion, so it corresponds to 0.36 MJ, while the
        // test on the whole block is made in MJ.
        const float lighting = RAWDAT.GenDat(127) / kMegajoulesPerKilowattHour;
        if (lighting > 0.1f) report::writeNumbered(kLightingTotal, {lighting});
        report::writeNumbered(kCreditsTotal, {RAWDAT.GenDat(135) / kMegajoulesPerKilowattHour});
    }
    // This stands outside the credits block, so the fan table appears with or without credits.
    if (!houseHasFans()) return;
    report::writeNumbered(kFanTableHeading, {secMark});
    std::vector<format::Value> table;
    // The values go in row by row, three to a row and twelve in all, which is the order the text's
    // fields must follow.
    for (int i = 1; i <= 4; ++i) {
        for (int j = 1; j <= 3; ++j) table.emplace_back(SUMMR1.FANTAB(i, j));
    }
    report::writeNumbered(kFanTable, table);
}

}  // namespace ovt::energy_results
