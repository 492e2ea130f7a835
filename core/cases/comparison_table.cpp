/*
 * Fills one column of the comparison table from the results that the last calculation left in the
 * shared records. fillComparisonColumn drives the work: it converts the house to metric, clears
 * the column, writes the heat losses, then the other items, and last the foundation shares, which
 * replace a value the heat losses wrote. Which costs lack a rate is kept beside the table in
 * costsWithoutRate, since the table itself holds just 0 for them. The small queries at the end let
 * a listing tell such zeros, and the items that are not calculated, from real results.
 */
#include "core/cases/comparison_table.h"

#include <algorithm>
#include <array>

#include "core/calc/foundation/basement_envelope.h"
#include "core/cases/constant_tables.h"
#include "core/include/cost_without_rate.h"
#include "core/records/caldat.h"
#include "core/records/comparison.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

// Group g takes consecutive items from kFirstItem and then its sum: 13 members fill items 1-13
// with the sum in 14, 18 fill 16-33 with 34, and 11 fill 35-45 with 46. A changed member count in
// HLGTAB therefore needs these positions changed too.
constexpr int32_t kGroups = 3;
constexpr int32_t kDoors = 3, kFirstWindow = 18, kLastWindow = 25;
// The first item of each group's members and its sum item.
constexpr std::array<int32_t, kGroups> kFirstItem{1, 16, 35};
constexpr std::array<int32_t, kGroups> kSumItem{14, 34, 46};

constexpr int32_t kFirstCost = 90, kCosts = 6;  // items 90-94 the fuels', 95 the total

// Per column, which of its costs have no rate.
std::array<std::array<bool, kCosts>, CmpdatRecord::kHouses> costsWithoutRate{};

class Column {
public:
    explicit Column(int32_t slot) : slot_(slot) {}
    R4& operator()(int32_t item) { return CMPDAT.CmpVal(std::size_t(slot_), std::size_t(item)); }

private:
    int32_t slot_;
};

// Doors and windows occur in more than one group, so their loss is read per group; other codes
// have one house-wide loss. Window codes 18-25 become orientations 1-8, so code 20 reads
// WINHL(group, 3).
float memberLoss(int32_t group, int32_t code) {
    if (code == kDoors) return SUMMR1.DORHL(group);
    if (code >= kFirstWindow && code <= kLastWindow) return SUMMR1.WINHL(group, code - 17);
    return CALDAT.HTLOSS(code);
}

void heatLosses(Column& v) {
    for (int32_t g = 1; g <= kGroups; ++g) {
        const int32_t count = HLGTAB[std::size_t(g - 1)];
        // The start is a zero-based position in HLGTAB itself: group 2 reads 19 from element 4, so
        // its 18 codes are elements 19 to 36.
        const int32_t start = HLGTAB[std::size_t(2 + g)];
        float sum = 0.0f;
        for (int32_t m = 1; m <= count; ++m) {
            const float loss = memberLoss(g, HLGTAB[std::size_t(start + m - 1)]);
            v(kFirstItem[std::size_t(g - 1)] + m - 1) = loss;
            sum += loss;
        }
        v(kSumItem[std::size_t(g - 1)]) = sum;
    }
    // Items 15 and 47 fall between and after the groups and enter none of the three sums.
    v(15) = CALDAT.HTLOSS(26);
    v(47) = CALDAT.HTLOSS(27);
}

// HTLOSS(10), the basements' loss above grade, shared among their opaque
// walls (17), floor headers (116) and pony walls (117) as the house
// report's heat-loss summary shares it.
void foundationShares(Column& v) {
    const foundation::AboveGradeShares shares = foundation::basementAboveGradeShares(CALDAT.HTLOSS(10));
    // Item 17 already holds the whole HTLOSS(10) as the second member of group 2, so this must run
    // after heatLosses. The sum in item 34 keeps the whole loss, headers and pony walls included.
    v(17) = shares.walls;
    v(116) = shares.headers;
    v(117) = shares.ponyWalls;
}

float conditionedVolume() {
    float volume = std::max(float(RAWDAT.HSEVOL), 1.0f);
    RawchrRecord& h = RAWCHR;
    // The third crawl-space letter, after the heating letter VOLLT2.
    const char third = h.CRWLET();
    if (h.VOLLT1() != ' ' && h.VOLLT2() == 'H' && third != 'O') volume -= RAWDAT.GenDat(1);
    // The lower bound of 1 is applied again after the deduction, because otherItems divides by
    // this volume.
    return std::max(volume, 1.0f);
}

bool leakageTypeHouse() {
    const std::string_view types = CTLCHR.HSELET.view().substr(0, 4);
    return types.find(RAWCHR.HSETYP(1)) != std::string_view::npos;
}

float monthlySum(int32_t j) {
    float sum = 0.0f;
    for (int m = 1; m <= 12; ++m) sum += HEATPM.HPMON(m, j);
    return sum;
}

void otherItems(Column& v, float volume) {
    RawdatRecord& r = RAWDAT;
    CaldatRecord& c = CALDAT;
    HrvdatRecord& hrv = HRVDAT;
    Summr1Record& s = SUMMR1;
    // Turns a flow into air changes per hour. With both unit factors at 1 and a volume of 500, the
    // factor is 3.6 / 500 = 0.0072, so a flow of 50 gives 0.36.
    const float flowToAirChanges = ECODEA.VOLCF * 3.6f / (ECODEA.FLOWCF * volume);
    v(48) = r.HSEVOL;
    v(49) = c.Sarea;
    v(51) = leakageTypeHouse() ? float(c.LEAKCA()) : float(r.LEAKAR);
    v(52) = hrv.HRVQ52();
    v(53) = hrv.HRVQ53();
    v(54) = hrv.HRVQ54() * flowToAirChanges;
    v(55) = hrv.HRVMON(13);
    v(56) = hrv.HRVQ56();
    v(57) = hrv.HRVKWH(13) * 3.6f;
    v(58) = s.SUMQ58();
    v(59) = hrv.HRVQ59();
    v(60) = c.DESHTL;
    v(61) = c.ANNBAL(4);
    v(62) = r.HSEQ62();
    v(63) = c.ANNBAL(2);
    v(64) = c.ANNBAL(5);
    v(65) = c.ANNBAL(3);
    v(66) = c.ASF;
    v(68) = c.ANNBAL(1);
    v(69) = s.ASDHEC;
    v(70) = s.Z7KTAR;
    v(71) = COOLCM.COLQ71();
    v(72) = s.FULCON(1, 2);  // the electricity of cooling, kWh
    v(73) = COOLCM.acPerformance(13, 2);
    v(74) = r.DHWUSE;
    v(75) = s.DHWLD;
    v(76) = s.DHWFU1;
    const bool hotWater = r.NDHWS() >= 1;
    // Without a primary system number the two systems are taken in order, 1 and 2. A number
    // outside 1-2 gives an efficiency of 0 below instead of indexing DHWEFF.
    const int32_t first = r.PDHWS() > 0 ? int32_t(r.PDHWS()) : 1;
    const int32_t second = r.PDHWS() > 0 ? int32_t(r.SDHWS()) : 2;
    v(77) = hotWater && first >= 1 && first <= 2 ? float(r.DHWEFF(std::size_t(first))) : 0.0f;
    v(78) = s.DHWFU2;
    v(79) = hotWater && second >= 1 && second <= 2 ? float(r.DHWEFF(std::size_t(second))) : 0.0f;
    v(80) = s.DHWCON();
    v(81) = r.BASLOD() * 365.0f - r.GenDat(144);
    for (int32_t f = 1; f <= 5; ++f) v(84 + f) = s.FULANN(f);
    for (int32_t f = 1; f <= 6; ++f) v(89 + f) = FUELC01.FCTOT(std::size_t(f));
    v(96) = monthlySum(6);
    v(97) = monthlySum(3);
    v(98) = monthlySum(5);
    v(99) = monthlySum(4);
    v(100) = monthlySum(2);
    // Item 101 is the sum of items 97 to 100; series 6 in item 96 stays out of it.
    v(101) = monthlySum(2) + monthlySum(3) + monthlySum(4) + monthlySum(5);
    v(102) = RAWCHR.HTPUMP(1) == 'Y' ? float(HEATPM.HPMON(13, 1)) : float(r.HTGEFF());
    // Items 103-110 take the cooling series in this order, so item 103 is series 3 and item 108 is
    // series 1.
    constexpr std::array<int32_t, 8> kCoolingSeries{3, 4, 5, 6, 7, 1, 2, 8};
    for (int32_t k = 0; k < 8; ++k) v(103 + k) = COOLCM.acPerformance(13, kCoolingSeries[std::size_t(k)]);
    v(111) = r.GenDat(63) * flowToAirChanges;
    v(112) = r.GenDat(123);
    v(113) = r.AIR50P;
    v(114) = r.GenDat(94);
    v(115) = r.GenDat(95);
    v(118) = r.GenDat(144);
}

}  // namespace

void fillComparisonColumn(int32_t slot) {
    // CVUNIT needs the old unit letters, so IUNITS is set after the call. The house in memory
    // stays metric afterwards.
    if (RAWCHR.IUNITS(1) != 'M') {
        CVUNIT(RAWCHR.IUNITS.view(), "M");
        RAWCHR.IUNITS.assign("M");
    }
    Column v(slot);
    // Clears what an earlier house left in the column; items that no step writes rely on this to
    // read 0.
    for (int32_t item = 1; item <= CmpdatRecord::kItems; ++item) v(item) = 0.0f;
    heatLosses(v);
    const float volume = conditionedVolume();
    CALDAT.VolHse = volume;
    otherItems(v, volume);
    foundationShares(v);
    const bool priced = FUELC01.FCDone() != 0;
    // slot must lie in 1 to kHouses, as it indexes these flags directly. GenDat(72) to GenDat(76)
    // decide for the five fuels and GenDat(77) for the total.
    std::array<bool, kCosts>& withoutRate = costsWithoutRate[std::size_t(slot - 1)];
    for (int32_t f = 1; f <= 5; ++f) withoutRate[std::size_t(f - 1)] = costWithoutRate(priced, RAWDAT.GenDat(71 + f));
    withoutRate[kCosts - 1] = costWithoutRate(priced, RAWDAT.GenDat(77));
}

bool comparisonItemCalculated(int32_t item) { return item != 50 && item != 67 && (item < 82 || item > 84); }

bool comparisonCostWithoutRate(int32_t slot, int32_t item) {
    // Any slot or item outside the costs answers false, so callers may ask about every item of the
    // table. A column not yet filled also answers false.
    if (slot < 1 || slot > CmpdatRecord::kHouses || item < kFirstCost || item >= kFirstCost + kCosts) return false;
    return costsWithoutRate[std::size_t(slot - 1)][std::size_t(item - kFirstCost)];
}

std::string comparisonTag(std::string_view fileName) {
    const std::string_view name = trimmed(fileName);
    const std::size_t dot = name.rfind('.');
    // "house.v2.hse" gives "house.v2" and "longhousename.hse" gives "longhous". A name that starts
    // with its only dot, such as ".hse", keeps one character, the dot.
    const std::size_t length = dot == std::string_view::npos ? name.size() : dot;
    return std::string(name.substr(0, std::clamp<std::size_t>(length, 1, 8)));
}

}  // namespace ovt
