/*
 * Tests the values of the house in memory, and of the case calculated before it, against the range
 * table, and reports what falls outside. Each call builds one ExportCheckRun, whose constructor
 * settles the kind of run and with it the table column and plane; run() then goes through the
 * groups of tests in a fixed order. Failed tests add to count_, which decides the returned status
 * and the closing summary. Findings are messages that leave count_ alone, with the missing tax
 * roll number as the exception.
 */
#include "core/cases/exported_value_checks.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "core/calc/summary/annual_summary.h"
#include "core/cases/range_check.h"
#include "core/cases/range_table.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// Findings after the range tests.
constexpr int32_t kWoodHeating = 1603;
constexpr int32_t kWoodHotWater = 1604;
constexpr int32_t kDefaultAirTightness = 1605;
constexpr int32_t kLeakyForStandard = 1606;
constexpr int32_t kLeakageAreaRatio = 1607;
constexpr int32_t kAboveStandardTarget = 1608;
constexpr int32_t kHeatingEfficiencyFell = 1609;
constexpr int32_t kHotWaterEfficiencyFell = 1610;
constexpr int32_t kCeilingResistanceFell = 1611;
constexpr int32_t kWallResistanceFell = 1612;
constexpr int32_t kFloorResistanceFell = 1613;
constexpr int32_t kFoundationResistanceFell = 1614;
constexpr int32_t kRatingFell = 1616;
constexpr int32_t kTaxRollMissing = 1617;
constexpr int32_t kTaxRollMissingForType = 1618;
constexpr int32_t kFailureSummary = 1635;
constexpr int32_t kFuelNames = 96;

constexpr int32_t kWood = 5;
constexpr int32_t kElectricity = 1;
constexpr int32_t kHeatingFuels = 5;
constexpr int32_t kHotWaterFuels = 6;
constexpr int32_t kEquipmentTypes = 10;
constexpr float kMostEfficiency = 100.0f;        // percent
constexpr float kMostEnergyFactor = 1.0f;
constexpr float kMostCombinationFactor = 12.0f;  // a combination heater's energy factor
// A year has 365 x 24 = 8760 hours. The limit lies just below, so that a full-year value that lost
// a little in rounding still counts as a full year.
constexpr float kFullYearHours = 8759.9f;
constexpr float kMegajoulesPerKilowattHour = 3.6f;
constexpr float kRatingFloorAfter1980 = 40.0f;
constexpr int32_t kRatingFloorYear = 1980;

// The display conversions (CNVFAC pairs) of areas, volumes, resistances and
// energies.
constexpr int32_t kAreaDisplay = 2;
constexpr int32_t kVolumeDisplay = 3;
constexpr int32_t kResistanceDisplay = 4;
constexpr int32_t kEnergyDisplay = 6;

enum class Run { Comparison, UpgradeOnly, Standard };

struct Range {
    float min = 0.0f, max = 0.0f;
};

// Serves a single check. It keeps views of the caller's arrays and a reference to the range table,
// so it must not outlive them.
class ExportCheckRun {
public:
    ExportCheckRun(int32_t status, std::span<const int32_t> iExtra, std::span<const float> rExtra)
        : iExtra_(iExtra), rExtra_(rExtra), table_(rangeTable()) {
        // iExtra(22) is looked at before the status, so an upgrade-only run is recognised whatever
        // status the caller passed. A comparison run keeps the member defaults, column 1 and plane
        // 1.
        if (i(22) == kUpgradeOnlyRun) {
            run_ = Run::UpgradeOnly;
            column_ = 2;
            plane_ = 2;
        } else if (status == 0) {
            run_ = Run::Comparison;
        } else {
            run_ = Run::Standard;
            column_ = 3;
        }
        letter_ = char(std::toupper(static_cast<unsigned char>(RAWCHR.FileID(1))));
        fuel_ = std::max<int32_t>(RAWDAT.HTFUEL(), 1);
    }

    // Returns 1 when nothing failed, else 0 after the summary box. envelope() has to come before
    // comparisonFindings(), which uses the foundation resistance it stores, and the count is read
    // only after the findings because one of them can raise it.
    int32_t run() {
        yearAndSize();
        heatingAndHotWater();
        envelope();
        occupancy();
        temperaturesAndAirTightness();
        ratingRunResults();
        caseBefore();
        if (run_ == Run::Standard) ranged(357, HRVDAT.HRVV02());
        credits();
        switch (run_) {
            case Run::UpgradeOnly: upgradeOnlyFindings(); break;
            case Run::Standard: standardFindings(); break;
            case Run::Comparison: comparisonFindings(); break;
        }
        if (count_ == 0) return 1;
        COREMB(composeLine(messageText(kFailureSummary), {count_}));
        return 0;
    }

private:
    // Element numbers are 1-based, as in the callers' numbering: i(22) reads iExtra_[21]. The
    // spans do no bounds check here, so the arrays must have the lengths the header asks for.
    int32_t i(int k) const { return iExtra_[std::size_t(k - 1)]; }
    float r(int k) const { return rExtra_[std::size_t(k - 1)]; }
    bool comparison() const { return run_ == Run::Comparison; }
    bool caseBeforeChecked() const { return run_ != Run::Standard && letter_ == 'A'; }

    Range column(int32_t variable, int32_t c) const {
        return {table_.VarRng(c, 1, variable), table_.VarRng(c, 2, variable)};
    }
    Range R(int32_t variable) const { return column(variable, column_); }

    // One real test; a failure counts.
    void test(int32_t code, float value, Range range, int32_t display = 0) {
        // flag carries the display conversion into TSVRNG and the outcome back out, so it must be
        // a fresh copy for each test and may be added to count_ only after the call.
        int32_t flag = display;
        TSVRNG(kRealRangeTest, code, 0, 0, range.min, range.max, 0, value, flag);
        count_ += flag;
    }
    void ranged(int32_t variable, float value, int32_t display = 0) { test(variable, value, R(variable), display); }
    void integer(int32_t code, int32_t value, int32_t low, int32_t high) {
        // The integer test uses the low and high limits and the integer value; the real arguments
        // are only there to fill the call.
        float min = 0.0f, max = 0.0f, rvalue = 0.0f;
        int32_t flag = 0;
        TSVRNG(kIntegerRangeTest, code, low, high, min, max, value, rvalue, flag);
        count_ += flag;
    }
    void finding(int32_t message, std::initializer_list<format::Value> items = {}) const {
        CAPMB(rangeAlertCaption(), composeLine(messageText(message), items));
    }

    // The lowest heating efficiency of a fuel and equipment type; none (0)
    // for a fuel or type the table does not hold.
    float heatingMinimum(int32_t fuel, int32_t type) const {
        // Fuels below 1 are not caught here. Both callers raise the fuel to at least 1 before they
        // call.
        if (fuel > kHeatingFuels || type < 1 || type > kEquipmentTypes) return 0.0f;
        return table_.HtgMin(plane_, fuel, type);
    }

    // The energy-factor range of a hot-water system: fuel outside 1..6 and a
    // tank type outside that fuel's types count as 1. A combination heater
    // (electric, type 5 or above) may reach 12; the minimum of tank type t
    // is held in column t - 1, so type 1 and fuel 6 have none (0).
    struct HotWaterRange {
        Range range;
        bool combination = false;
    };
    HotWaterRange hotWaterRange(int32_t fuel, int32_t type) const {
        const int32_t f = fuel >= 1 && fuel <= kHotWaterFuels ? fuel : 1;
        // The type is checked against the fuel already corrected in f, so a type is never looked
        // up in the row of a fuel it does not belong to.
        const int32_t t = type >= 1 && type <= CONDAT.DHWNTY(std::size_t(f)) ? type : 1;
        HotWaterRange h;
        h.combination = f == kElectricity && t >= 5;
        h.range.max = h.combination ? kMostCombinationFactor : kMostEnergyFactor;
        // Fuel 2 with type 3 reads its minimum from column 2 and keeps the maximum of 1. Fuel 1
        // with type 6, if the fuel has that many types, reads column 5 and may reach 12.
        if (f <= kHeatingFuels && t >= 2) h.range.min = table_.DhwMin(plane_, f, t - 1);
        return h;
    }

    void yearAndSize() {
        const int32_t year = localNow().tm_year + 1900;
        // The year may run from the table's first year to the current year of the local clock. The
        // sign of the code tells TSVRNG which case it is: 244 when GenDes(6) is 1, otherwise -244.
        integer(RAWDAT.GenDes(6) != 1 ? -244 : 244, RAWDAT.GenDes(7), table_.YearMin(column_), year);
        // The area tested here is derived from the volume: 500 gives 200. The sum of the floor
        // components is tested separately below.
        ranged(247, RAWDAT.HSEVOL / 2.5f, kAreaDisplay);
        float floors = 0.0f;
        for (int n : {4, 6, 7, 8, 9, 12, 13, 16, 17}) floors += CALDAT.CmpP(n);
        ranged(248, floors, kAreaDisplay);
    }

    void heatingAndHotWater() {
        test(54, RAWDAT.RAWV07(1), {heatingMinimum(fuel_, RAWDAT.HTTYPE()), kMostEfficiency});
        if (RAWCHR.HTPUMP(1) == 'Y') ranged(63, HEATPM.Cop);
        test(227, RAWDAT.DHWVAL(11), hotWaterRange(RAWDAT.DHWFUL(1), RAWDAT.DHWTYP(1)).range);
    }

    void envelope() {
        ranged(249, CALDAT.CmpA(1, 0), kResistanceDisplay);
        float weighted = 0.0f, area = 0.0f;
        for (int n : {5, 10, 11, 14, 15}) {
            weighted += CALDAT.ARNET(n) * CALDAT.CmpA(n, 0);
            area += CALDAT.ARNET(n);
        }
        // The mean is weighted by area: 10 at resistance 2 and 30 at resistance 4 give 140 /
        // 40.001, about 3.5. The added 0.001 avoids a division by zero, and a house without these
        // components gets 0.
        foundationResistance_ = weighted / (0.001f + area);
        ranged(252, foundationResistance_, kResistanceDisplay);
        ranged(253, CALDAT.CmpA(2, 0), kResistanceDisplay);
    }

    void occupancy() {
        integer(216, RAWDAT.GenDes(2), 1, 7);
        // The upper limit is 30 when GenDes(155) is 1 and 16 otherwise.
        integer(254, RAWDAT.GenDes(32), 1, RAWDAT.GenDes(155) == 1 ? 30 : 16);
    }

    void temperaturesAndAirTightness() {
        ranged(5, RAWDAT.TBSMNT, kFahrenheitDisplay);
        ranged(4, RAWDAT.TMAIN, kFahrenheitDisplay);
        ranged(12, RAWDAT.HSEVOL, kVolumeDisplay);
        ranged(22, RAWDAT.AIR50P);
    }

    // Electricity counts the credit of rExtra(credit) when below a year of
    // hours.
    float electricity(int k, int credit) const { return r(k) < kFullYearHours ? r(k) + r(credit) : r(k); }

    void ratingRunResults() {
        ranged(259, electricity(9, 72));
        ranged(263, r(13), kEnergyDisplay);
        if (run_ != Run::Standard) ranged(269, r(24));
        // The code is negative in a house-standard run, but the limits come from variable 271 in
        // both cases.
        if (run_ != Run::Comparison) test(run_ == Run::Standard ? -271 : 271, r(32), R(271));
        // The minimum follows the run's column, while the maximum is taken from column 1 in every
        // run.
        Range rating{R(307).min, column(307, 1).max};
        // The floor of 40 replaces the table's minimum from 1981 on; a house of 1980 itself keeps
        // the table's value.
        if (comparison() && RAWDAT.GenDes(6) == 1 && RAWDAT.GenDes(7) > kRatingFloorYear) {
            rating.min = kRatingFloorAfter1980;
        }
        test(307, r(43), rating);
    }

    // Runs only for file letter A and never in a house-standard run. The equipment tests are
    // further limited to a comparison run.
    void caseBefore() {
        if (!caseBeforeChecked()) return;
        if (comparison()) {
            test(278, r(1), {heatingMinimum(std::max(i(2), 1), i(1)), kMostEfficiency});
            if (i(6) == 1) ranged(281, r(2));
            const HotWaterRange h = hotWaterRange(i(5), i(4));
            // The earlier case keeps a combination heater's factor in r(4) and that of other
            // systems in r(3), so the value must be picked by the same flag that set the range.
            test(283, h.combination ? r(4) : r(3), h.range);
        }
        ranged(288, r(6), kResistanceDisplay);
        ranged(289, r(7), kResistanceDisplay);
        ranged(290, r(8), kResistanceDisplay);
        ranged(291, electricity(15, 74));
        ranged(295, r(19), kEnergyDisplay);
        ranged(300, r(29));
        ranged(301, r(30));
        ranged(308, r(44));
        if (comparison()) ranged(323, r(52));
    }

    // The other energy credits of the house, kWh: 449 and 451 may reach
    // their maximum share of the space-heating energy, the extra loads 454
    // their maximum once per load.
    void credits() {
        // The variable number moves with the element: rExtra(72) is tested as 445 and rExtra(75)
        // as 448.
        for (int k = 72; k <= 75; ++k) ranged(373 + k, r(k));
        // Megajoules become kilowatt hours here: 36000 gives 10000. With a table maximum of 0.5,
        // the limit of a credit would then be 5000.
        const float spaceHeating = SUMMR1.SPCON / kMegajoulesPerKilowattHour;
        if (fuel_ == kElectricity && RAWDAT.GenDes(140) == 1) {
            test(449, RAWDAT.GenDat(128), {R(449).min, R(449).max * spaceHeating});
        }
        if (RAWDAT.GenDes(141) == 1) {
            // Columns 1 and 2 are read whatever the run. Without electric heating the upper limit
            // is the value stored in the minimum cell of column 2.
            const Range r1 = column(450, 1);
            test(450, RAWDAT.GenDat(129), {r1.min, fuel_ == kElectricity ? r1.max : column(450, 2).min});
        }
        if (RAWDAT.GenDes(142) == 1) test(451, creditKilowattHours(3), {R(451).min, R(451).max * spaceHeating});
        float loads = 0.0f;
        int32_t present = 0;
        for (int k : {6, 7}) {
            if (RAWDAT.GenDes(139 + k) != 1) continue;
            loads += creditKilowattHours(k);
            ++present;
        }
        // With both GenDes(145) and GenDes(146) set, the sum of the two loads is tested against
        // twice the maximum. A sum of 1 or less is not tested.
        if (loads > 1.0f) test(454, loads, {R(454).min, R(454).max * float(present)});
    }

    void upgradeOnlyFindings() const {
        if (RAWDAT.HTFUEL() == kWood) finding(kWoodHeating);
        if (RAWDAT.DHWFUL(1) == kWood) finding(kWoodHotWater);
        // The value is compared within 0.001 because a stored float need not equal the constant
        // exactly.
        if (letter_ == 'N' && std::fabs(RAWDAT.AIR50P - 5.5f) < 0.001f) finding(kDefaultAirTightness, {5.5f});
    }

    void standardFindings() const {
        if (std::fabs(RAWDAT.AIR50P - 1.5f) < 0.001f) {
            // Values within 0.001 of 1.5 get the default message and larger ones the leakage
            // message; smaller ones pass silently.
            finding(kDefaultAirTightness, {1.5f});
        } else if (RAWDAT.AIR50P > 1.501f) {
            finding(kLeakyForStandard, {float(RAWDAT.AIR50P)});
        }
        // The area is taken as at least 10, so an empty or tiny Sarea cannot divide by zero: a
        // LEAKAR of 21 with no area gives 2.1.
        const float ratio = RAWDAT.LEAKAR / std::max<float>(CALDAT.Sarea, 10.0f);
        if (ratio > 0.7f) finding(kLeakageAreaRatio, {ratio});
        if (SUMMR1.ASDHEC - SUMMR1.Z7KTAR > 10.0f) finding(kAboveStandardTarget);
    }

    // The case calculated first against the current one. These findings do
    // not count, except a missing tax roll number.
    void comparisonFindings() {
        // Efficiencies are compared only when both cases use the same fuel. The message appears
        // when the case calculated first has the lower value.
        if (i(2) == RAWDAT.HTFUEL() && r(1) < RAWDAT.RAWV07(1)) {
            finding(kHeatingEfficiencyFell, {listItemText(kFuelNames, RAWDAT.HTFUEL()), r(1), float(RAWDAT.RAWV07(1))});
        }
        if (i(5) == RAWDAT.DHWFUL(1)) {
            // A value of r(3) below 0.01 is taken as not filled in, and r(4) stands in for it.
            const float before = r(3) < 0.01f ? r(4) : r(3);
            if (before < RAWDAT.DHWVAL(11)) {
                finding(kHotWaterEfficiencyFell,
                        {listItemText(kFuelNames, RAWDAT.DHWFUL(1)), before, float(RAWDAT.DHWVAL(11))});
            }
        }
        resistanceFell(kCeilingResistanceFell, r(6), CALDAT.CmpA(1, 0));
        resistanceFell(kWallResistanceFell, r(8), CALDAT.CmpA(2, 0));
        resistanceFell(kFloorResistanceFell, r(56), CALDAT.CmpA(4, 0));
        resistanceFell(kFoundationResistanceFell, r(7), foundationResistance_);
        if (r(44) < r(43) - 0.001f) finding(kRatingFell, {r(44), r(43)});
        const int32_t program = RAWDAT.GenDes(139);
        if ((letter_ == 'B' || letter_ == 'C') && (program == 1 || program == 5) &&
            trimmed(QEM005.TaxRoll.view()).size() < 4) {
            // finding() does not count, so the failure is added by hand; this alone is enough to
            // return status 0.
            ++count_;
            finding(program == 1 ? kTaxRollMissing : kTaxRollMissingForType);
        }
    }

    // Resistances are shown as R-values for a house in imperial units.
    void resistanceFell(int32_t message, float before, float now) const {
        // Differences up to 0.001 are ignored, so rounding alone raises no message. It is the
        // earlier case lying below the current one that is reported.
        if (before >= now - 0.001f) return;
        const float shown = DEVICE.IODFLT(27) > 1 ? float(CONDAT.CNVFAC(kRsiToR)) : 1.0f;
        finding(message, {before * shown, now * shown});
    }

    std::span<const int32_t> iExtra_;
    std::span<const float> rExtra_;
    const RangeTable& table_;
    Run run_ = Run::Comparison;
    int32_t column_ = 1;
    int32_t plane_ = 1;
    char letter_ = ' ';
    int32_t fuel_ = 1;  // the heating fuel, at least 1
    int32_t count_ = 0;
    float foundationResistance_ = 0.0f;
};

}  // namespace

void checkExportedValues(int32_t& status, std::span<const int32_t> iExtra, std::span<const float> rExtra) {
    // The constructor reads the incoming status before the result overwrites it, so the one
    // variable can serve as both input and output.
    status = ExportCheckRun(status, iExtra, rExtra).run();
}

}  // namespace ovt
