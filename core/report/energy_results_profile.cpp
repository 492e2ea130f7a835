/*
 * Writes three monthly tables: the heat balance, the foundation losses and the zone temperatures
 * with their air-change rates and losses. writeEnergyProfile works out one conversion factor, q,
 * and hands it to each table, which multiplies it by the days of the month to turn mean watts into
 * energy. The foundation table is left out when no foundation slot holds a foundation kind. Each
 * table ends in a year's row that mixes figures added up here with annual values read from the
 * records.
 */
#include "core/report/energy_results_profile.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/foundation_kinds.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"

namespace ovt::energy_results {
namespace {

enum Text : int32_t {
    kBalanceHeading = 1311,
    kBalanceRow = 1466,
    kBalanceRowImperial = 1467,
    kFoundationHeading = 1479,
    kFoundationRow = 1475,
    kFoundationRowImperial = 1476,
    kZoneHeading = 2167,
    kZoneRow = 2168,
    kZoneRowImperial = 2169,
};
// The metric and imperial month rows are neighbours, and the year's rows follow in the same order:
// 1466 leads to 1468 and 1467 to 1469. Adding 2 therefore keeps the unit system.
constexpr int kYearRow = 2;              // the year's row follows the month's by two texts
constexpr float kMegajoulesPerWattDay = 0.0864f;
constexpr int32_t kYear = 13;
constexpr float kDaysPerYear = 365.0f;
constexpr std::size_t kFoundationSlots = 24;

std::string_view monthName(int32_t m) { return REPTCHC.MonAbb()(std::size_t(m)).view(); }
float days(int32_t m) { return CONDAT.DAYMON(m); }

bool hasFoundation() {
    for (std::size_t i = 1; i <= kFoundationSlots; ++i) {
        const int32_t kind = BSMT96.iFndatn(i, 1);
        // The kinds are tested as a range, so this relies on the numbering in foundation_kinds.h;
        // a kind added outside these two ends would not count as a foundation.
        if (kind >= kBasement && kind <= kWalkoutBasement) return true;
    }
    return false;
}

// Columns 3 and 4 of the foundation and zone tables: the value goes into
// column 4 when the house's zones are split (GenDes(97) 1 or more), else
// into column 3; the other column shows 0.
struct SplitColumns {
    float third = 0.0f, fourth = 0.0f;
};
SplitColumns split(float value) {
    return RAWDAT.GenDes(97) >= 1 ? SplitColumns{0.0f, value} : SplitColumns{value, 0.0f};
}

void writeBalance(const EnergySection& s, float q, const std::string& column) {
    const int32_t row = s.metric ? kBalanceRow : kBalanceRowImperial;
    report::writeFormat("(1X)", {});
    report::writeNumbered(kBalanceHeading, {s.secMark, column, column, column, column});
    std::array<float, 4> sums{};
    for (int32_t m = 1; m <= 12; ++m) {
        // Energy of one watt kept up through the month. In a metric report 500 W over 31 days give
        // 500 * 31 * 0.0864 = 1339.2 MJ.
        const float d = days(m) * q;
        std::vector<format::Value> items{monthName(m)};
        for (int j = 1; j <= 4; ++j) {
            const float energy = CALDAT.BALMON(m, j) * d;
            items.emplace_back(energy);
            // The sums use the unrounded energies, so the year's row can differ slightly from the
            // printed months added by hand.
            sums[std::size_t(j - 1)] += energy;
        }
        items.emplace_back(HRVDAT.HRVMON(m));
        report::writeNumbered(row, items);
    }
    report::writeFormat("(1X)", {});
    report::writeNumbered(row + kYearRow, {sums[0], sums[1], sums[2], sums[3], HRVDAT.HRVMON(kYear)});
}

void writeFoundations(const EnergySection& s, float q, const std::string& column) {
    CaldatRecord& c = CALDAT;
    const int32_t row = s.metric ? kFoundationRow : kFoundationRowImperial;
    report::writeFormat("(1X)", {});
    // The heading wants the bare label, without the three leading blanks the metric column text
    // carries. The temporary text lasts until the call ends, long enough for the item that refers
    // to it.
    report::writeNumbered(kFoundationHeading, {s.secMark, trimmed(s.metric ? s.lblEn.substr(0, 6) : column)});
    float total = 0.0f;
    for (int32_t m = 1; m <= 12; ++m) {
        const float d = days(m) * q;
        const float walls = (c.FNDMON(m, 1) + c.FNDMON(m, 2) + c.FNDMON(m, 3)) * d;
        const float floors = (c.FNDMON(m, 4) + c.FNDMON(m, 5)) * d;
        const float zone = c.ZONMON(1, m) * d;
        const SplitColumns z = split(zone);
        // Uses zone itself, not the split columns, so the row's sum is the same whichever column
        // shows it.
        const float sum = walls + floors + zone;
        report::writeNumbered(row, {monthName(m), walls, floors, z.third, z.fourth, sum});
        total += sum;
    }
    report::writeFormat("(1X)", {});
    // The year's wall, floor and zone columns are stored annual values, printed without q; only
    // the last column is the total of the months above.
    const SplitColumns z = split(c.ZONMON(1, kYear));
    report::writeNumbered(row + kYearRow, {c.HTLOSS(5) + c.HTLOSS(6) + c.HTLOSS(7), c.HTLOSS(8) + c.HTLOSS(9),
                                           z.third, z.fourth, total});
}

void writeZones(const EnergySection& s, float q) {
    CaldatRecord& c = CALDAT;
    const int32_t row = s.metric ? kZoneRow : kZoneRowImperial;
    report::writeFormat("(1X)", {});
    report::writeNumbered(kZoneHeading, {s.secMark, s.scale(), trimmed(s.lblEn)});
    float weighted = 0.0f;
    for (int32_t m = 1; m <= 12; ++m) {
        const SplitColumns t = split(PARM.WTHM3(m));
        report::writeNumbered(row, {monthName(m), c.ZTMP(m), t.third, t.fourth, c.ZONAUX(1, m), c.ZONAUX(2, m),
                                    c.ZENE(m) * days(m) * q});
        // Weights each temperature by the length of its month, so 31 days count for more than 28.
        // Dividing by 365 gives a true mean only while the DAYMON values add up to 365.
        weighted += days(m) * c.ZTMP(m);
    }
    report::writeFormat("(1X)", {});
    // With ZONFLG at 0 both rate columns of the year's row show 0; otherwise GenDat(21) lands in
    // the same column as the monthly rates.
    const SplitColumns t = split(c.ZONFLG() == 0 ? 0.0f : float(RAWDAT.GenDat(21)));
    report::writeNumbered(row + kYearRow, {weighted / kDaysPerYear, t.third, t.fourth, c.ZONAUX(1, kYear),
                                           c.ZONAUX(2, kYear), c.HTLOSS(27)});
}

}  // namespace

void writeEnergyProfile(const EnergySection& s) {
    const float q = kMegajoulesPerWattDay * s.enFac;
    // The metric column text is nine characters, three blanks and six of the label; the other unit
    // system uses its label unchanged.
    const std::string column = s.metric ? "   " + s.lblEn.substr(0, 6) : s.lblEn;
    writeBalance(s, q, column);
    if (hasFoundation()) writeFoundations(s, q, column);
    writeZones(s, q);
}

}  // namespace ovt::energy_results
