/*
 * Edits the five meter lines through member arrays that stand between the controls and the core's
 * METER01 and METER02. Opening copies the core's values into the arrays and then to the controls;
 * OK and the Edit buttons go the other way, with updateData(true) filling the arrays before
 * store() writes them. The core numbers meters and list choices from 1, the arrays and combo boxes
 * from 0, so each crossing shifts by one.
 */
#include "app/lumiva/utility_data_dlg.h"

#include <QComboBox>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/meter_data_dlg.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {

// The first line's numbers do not follow the pattern of the others, so the controls are looked up
// here and not computed from a base number.
const std::array<MeterLineControls, kMeters> kMeterLines{{
    {1607, 1604, 1605, 1606, 1113},
    {1608, 1609, 1610, 1611, 1114},
    {1612, 1613, 1614, 1615, 1115},
    {1616, 1617, 1618, 1619, 1116},
    {1620, 1621, 1622, 1623, 1117},
}};

namespace {

constexpr int kFuelList = 96, kUnitsList = 286, kMeterTypeList = 207;
constexpr int kNameLength = 30;

}  // namespace

CUtilDataDlg::CUtilDataDlg() : Dialog(kUtilityDataTemplate, shell::dialogSlot("CUtilDataDlg")) {}

bool CUtilDataDlg::onInitDialog() {
    // The lists are filled before updateData(false) below, since an index can only be selected in
    // a box that has its items.
    for (const MeterLineControls& line : kMeterLines) {
        shell::FillComboFromCoreList(kFuelList, controlAs<QComboBox>(line.fuel));
        shell::FillComboFromCoreList(kMeterTypeList, controlAs<QComboBox>(line.type));
        shell::FillComboFromCoreList(kUnitsList, controlAs<QComboBox>(line.units));
    }
    for (int m = 1; m <= kMeters; ++m) {
        const std::size_t k = std::size_t(m - 1);
        // A stored 3 selects index 2, and a stored 0 becomes -1, no selection.
        fuel_[k] = METER01.MTRFUL(m) - 1;
        type_[k] = METER01.MTRTYP(m) - 1;
        units_[k] = METER01.MTRUNT(m) - 1;
        names_[k] = fieldText(METER02.MTRNAM(std::size_t(m)).view());
    }
    updateData(false);
    for (int m = 0; m < kMeters; ++m) on(ui::ControlEvent::Click, kMeterLines[std::size_t(m)].edit, [this, m] { editMeter(m); });
    return true;
}

void CUtilDataDlg::doDataExchange(ui::DataExchange& dx) {
    for (std::size_t k = 0; k < kMeterLines.size(); ++k) {
        const MeterLineControls& line = kMeterLines[k];
        ui::exchangeComboIndex(dx, line.fuel, fuel_[k]);
        shell::DDX_TextLang(dx, line.name, names_[k]);
        // Tests names_[k], so it has to follow the exchange that reads the name from its control.
        shell::DDV_MaxCharsLang(dx, names_[k], kNameLength);
        ui::exchangeComboIndex(dx, line.units, units_[k]);
        ui::exchangeComboIndex(dx, line.type, type_[k]);
    }
}

// A box without a selection stores 0.
void CUtilDataDlg::store() {
    for (int m = 1; m <= kMeters; ++m) {
        const std::size_t k = std::size_t(m - 1);
        METER01.MTRFUL(m) = fuel_[k] + 1;
        METER01.MTRUNT(m) = units_[k] + 1;
        METER01.MTRTYP(m) = type_[k] + 1;
    }
    for (int m = 1; m <= kMeters; ++m) {
        Chars<30>& name = METER02.MTRNAM(std::size_t(m));
        storeText(name.c, int(name.size()), names_[std::size_t(m - 1)]);
    }
}

void CUtilDataDlg::onOK() {
    if (!updateData(true)) return;
    store();
    endDialog(ui::kIdOk);
}

// Storing first means the line's edits are already in the core when the readings open, and nothing
// here takes them back if this dialog is cancelled afterwards.
void CUtilDataDlg::editMeter(int meter) {
    if (!updateData(true)) return;
    store();
    // Set before CMeterDataDlg is constructed, and counted 0 to 4 like the lines, not 1 to 5 like
    // the core's arrays.
    CurrentMeter() = meter;
    CMeterDataDlg(this).runModal();
}

}  // namespace ovt::lumiva
