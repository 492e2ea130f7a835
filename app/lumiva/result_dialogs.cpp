/*
 * Fills the calculation result dialogs from copies of the core's records.
 * CalcResultSet::fromRecords() takes one case's figures and must run before another calculation
 * replaces them. ResultDialog writes a set into its cells through showCase(), once for the base
 * and again for an upgrade if there is one, then shows the savings as base less upgrade. The
 * rating flag picks the labels, the GenDat elements and the source of the costs. The system of
 * units is not part of a copy: it is read from QEM001 when the dialog opens.
 */
#include "app/lumiva/result_dialogs.h"

#include <cassert>

#include "app/lumiva/core_fields.h"
#include "app/shell/field_text.h"
#include "core/include/ovtcore.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {
namespace {

constexpr float kMegajoulesToGigajoules = 0.001f;
constexpr std::size_t kMegajoulesToMillionBtu = 12;  // CNVFAC element

// The labels of the two top rows and the notice, by layout.
constexpr int32_t kGeneralTopLabels[] = {62474, 62475};
constexpr int32_t kRatingTopLabels[] = {62472, 62483};
constexpr int32_t kGeneralNotice = 62489, kRatingNotice = 62490;

// Quantities of the unit labels of REPTCHC (UNTLBL(u, quantity)).
constexpr std::size_t kEnergyLabel = 7, kVentilationFlowLabel = 20;

// One fuel row: the cells of the base case and of the upgrade, its unit
// label, and its values in the general and the rating layout.
struct FuelRow {
    int quantity, unit, cost, upgradeQuantity, upgradeCost;
    std::size_t unitLabel;  // 0: the energy unit
    std::size_t generalQuantity, fuelCost, ratingQuantity, ratingCost;
};
// The electricity row, for example, shows GenDat(72) and FCTOT[0] in the general layout, but
// GenDat(82) and GenDat(88) in the rating one; fuelCost counts from 1, so showCase() takes one
// off.
constexpr FuelRow kFuelRows[] = {
    {1590, 1600, 1591, 1616, 1610, 13, 72, 1, 82, 88},  // electricity
    {1592, 1601, 1593, 1617, 1611, 14, 73, 2, 83, 89},  // natural gas
    {1596, 1603, 1597, 1618, 1612, 16, 74, 3, 84, 90},  // oil
    {1594, 1602, 1595, 1619, 1613, 15, 75, 4, 85, 91},  // propane
    {1598, 1604, 1599, 1620, 1614, 17, 76, 5, 86, 92},  // wood
    {1605, 1606, 1607, 1621, 1615, 0, 77, 6, 87, 93},   // total
};
constexpr int kTopValue[] = {1588, 1589}, kUpgradeTopValue[] = {1622, 1623};
constexpr int kTopUnit = 1609, kSecondUnit = 1608, kSavingsUnit = 1626;
constexpr int kSavingsQuantity = 1624, kSavingsCost = 1625;
constexpr int kNotice = 1753, kTopLabels[] = {1586, 1587};
// The first of three consecutive cells each: 1885 to 1887, and 1888 to 1890 for the upgrade.
constexpr int kAirChangeCells = 1885, kUpgradeAirChangeCells = 1888;
constexpr std::size_t kAirChangeValues[] = {62, 94, 95};

// An element that a dialog shows must be listed here: fromRecords() copies these alone, and both
// accessors assert on others.
constexpr std::size_t kCopiedGenDat[] = {62, 71, 72, 73, 74, 75, 76, 77, 79, 82, 83, 84, 85,
                                         86, 87, 88, 89, 90, 91, 92, 93, 94, 95};

// Called from assert only, so a build with NDEBUG leaves it unused.
[[maybe_unused]] bool copied(std::size_t k) {
    for (std::size_t c : kCopiedGenDat)
        if (c == k) return true;
    return false;
}

bool metric() { return QEM001.QemOpt(6) == 1; }
std::size_t unitIndex() { return metric() ? 1 : 2; }

QString unitLabel(std::size_t quantity) {
    return QString::fromStdString(fieldText(REPTCHC.UNTLBL(unitIndex(), quantity).view()));
}

QString energyLabel() { return metric() ? QStringLiteral("GJ") : unitLabel(kEnergyLabel); }

// In metric units 85000 MJ is shown as 85 GJ; otherwise the core's own factor applies.
float shownEnergy(float megajoules) {
    return megajoules * (metric() ? kMegajoulesToGigajoules : float(CONDAT.CNVFAC(kMegajoulesToMillionBtu)));
}

}  // namespace

float CalcResultSet::GenDat(std::size_t k) const {
    assert(copied(k));
    return genDat_[k];
}

float& CalcResultSet::GenDat(std::size_t k) {
    assert(copied(k));
    return genDat_[k];
}

CalcResultSet CalcResultSet::fromRecords() {
    CalcResultSet set;
    set.ASDHEC = SUMMR1.ASDHEC;
    set.Z7KTAR = SUMMR1.Z7KTAR;
    for (std::size_t k : kCopiedGenDat) set.GenDat(k) = RAWDAT.GenDat(k);
    // Element 88 of GenDes, not of GenDat, whose own element 88 is the electricity cost of the
    // rating layout.
    set.GenDes88 = float(RAWDAT.GenDes(88));
    // The record counts from 1 and the array from 0. The sixth element copied here is replaced on
    // the next line by what shownCostTotal makes of the first five.
    for (std::size_t f = 1; f <= set.FCTOT.size(); ++f) set.FCTOT[f - 1] = FUELC01.FCTOT(f);
    set.FCTOT[5] = shownCostTotal(std::span(set.FCTOT).first(5));
    set.priced = FUELC01.FCDone() != 0;
    return set;
}

// One object for the whole run, so the pointer that a two-case dialog keeps into it stays valid.
CaseResults& caseResults() {
    static CaseResults copies;
    return copies;
}

bool ratingApplication() { return QEM001.QemOpt(165) == 2 || QEM001.QemOpt(165) == 4; }

// The base set is copied because the one-case dialogs pass a temporary; the upgrade is kept as a
// pointer, and its set must outlive the dialog.
ResultDialog::ResultDialog(int32_t englishTemplate, int languageSlot, bool rating, const CalcResultSet& base,
                           const CalcResultSet* upgrade)
    : Dialog(englishTemplate, languageSlot), rating_(rating), base_(base), upgrade_(upgrade) {}

bool ResultDialog::onInitDialog() {
    const int32_t* labels = rating_ ? kRatingTopLabels : kGeneralTopLabels;
    for (int k = 0; k < 2; ++k) setControlText(kTopLabels[k], ui::loadText(labels[k]));
    setControlText(kNotice, ui::loadText(rating_ ? kRatingNotice : kGeneralNotice));
    for (const FuelRow& row : kFuelRows)
        setControlText(row.unit, row.unitLabel == 0 ? energyLabel() : unitLabel(row.unitLabel));
    if (rating_) {
        showControl(kTopUnit, false);
        setControlText(kSecondUnit, unitLabel(kVentilationFlowLabel));
    } else {
        setControlText(kTopUnit, energyLabel());
        setControlText(kSecondUnit, energyLabel());
    }
    showCase(base_, false);
    if (upgrade_ != nullptr) {
        showCase(*upgrade_, true);
        setControlText(kSavingsUnit, energyLabel());
        const std::size_t total = rating_ ? 87 : 77;
        // A total of 120.5 for the base and 95.0 for the upgrade gives 25.5; an upgrade that uses
        // more gives a negative figure.
        shell::SetFieldText(base_.GenDat(total) - upgrade_->GenDat(total), control(kSavingsQuantity), 1);
        const float baseCost = rating_ ? base_.GenDat(93) : base_.FCTOT[5];
        const float upgradeCost = rating_ ? upgrade_->GenDat(93) : upgrade_->FCTOT[5];
        // One case without prices is enough to make the difference meaningless, so both must have
        // them.
        if (base_.priced && upgrade_->priced) shell::SetFieldText(baseCost - upgradeCost, control(kSavingsCost), 2);
        else setControlText(kSavingsCost, ui::loadText(kNoRateString));
    }
    return true;
}

void ResultDialog::showCase(const CalcResultSet& results, bool upgradeCells) {
    const int* top = upgradeCells ? kUpgradeTopValue : kTopValue;
    if (rating_) {
        shell::SetFieldText(results.GenDat(71), control(top[0]), 0);
        shell::SetFieldText(results.GenDes88 == 1.0f ? results.GenDat(79) : 0.0f, control(top[1]), 1);
        const int cells = upgradeCells ? kUpgradeAirChangeCells : kAirChangeCells;
        for (int k = 0; k < 3; ++k) shell::SetFieldText(results.GenDat(kAirChangeValues[k]), control(cells + k), 3);
    } else {
        shell::SetFieldText(shownEnergy(results.ASDHEC), control(top[0]), 0);
        shell::SetFieldText(shownEnergy(results.Z7KTAR), control(top[1]), 0);
    }
    for (const FuelRow& row : kFuelRows) {
        const float quantity = results.GenDat(rating_ ? row.ratingQuantity : row.generalQuantity);
        const float cost = rating_ ? results.GenDat(row.ratingCost) : results.FCTOT[row.fuelCost - 1];
        const int costCell = upgradeCells ? row.upgradeCost : row.cost;
        shell::SetFieldText(quantity, control(upgradeCells ? row.upgradeQuantity : row.quantity), 1);
        // The quantity is shown in either case; only the cost gives way to a text, judged from the
        // pricing flag and that quantity.
        if (!costWithoutRate(results.priced, quantity)) shell::SetFieldText(cost, control(costCell), 2);
        else setControlText(costCell, ui::loadText(kNoRateString));
    }
}

}  // namespace ovt::lumiva
