/*
 * Moves three rows of doors from the quick-entry model into member arrays, from there to the
 * controls, and back into the model once OK has passed the range checks. Row r holds its
 * dimensions at 2r and 2r + 1, and its marks at the same two places and at 6 + r. The
 * entered-marks helper keeps references to those mark elements, so loading writes the controls
 * through it; otherwise the dialog's own text would count as typing.
 */
#include "app/lumiva/envelope/door_details_dlg.h"

#include <QComboBox>

#include <tuple>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/house_units.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "core/quickentry/forms/envelope_ranges.h"
#include "core/records/condat.h"
#include "core/records/qem001.h"

namespace ovt::lumiva {
namespace {

struct DoorRow {
    int type, first, second, count, resistance;  // controls
    int typeOpt, firstRel, countOpt;              // model elements (the second dimension follows the first)
};
// The first dimension of row 0 is real element 74 and its second is 75; row 1 uses 76 and 77. A
// changed firstRel therefore moves two elements and their flags.
constexpr std::array<DoorRow, kDoorRows> kRows{{
    {1114, 1443, 1444, 1445, 1490, 89, 74, 92},
    {1116, 1446, 1447, 1448, 1491, 90, 76, 93},
    {1115, 1449, 1450, 1451, 1492, 91, 78, 94},
}};
constexpr int kWidthUnit = 1454, kHeightUnit = 1453, kRestoreDefaults = 1196;
constexpr int32_t kDoorTypeList = 267;
constexpr int kTypesWithResistance = 7;
constexpr int32_t kDoorDefaults = 4;        // QEMCHK
constexpr std::size_t kRsiPerR = 7;         // CNVFAC
constexpr int kResistanceKind = 1;          // FormatFieldValue
using Ranges = ranges::DoorDetailsForm;

// A dimension in millimetres or inches, a default of a house not in metric units to two decimals.
ui::RealForm dimensionForm(bool entered) {
    // The two factors serve opposite directions: 2.0 m is shown as 2000, and 6.5 ft as 78 inches.
    return shownForm(entered, metricHouse() ? ui::RealForm{.shownPerValue = 1000.0f,
                                                           .valuePerShown = Ranges::metresPerMillimetre}
                                            : ui::RealForm{.shownPerValue = 12.0f, .valuePerShown = Ranges::feetPerInch});
}

}  // namespace

CDoorDetailsDlg::CDoorDetailsDlg(QWidget* parent)
    : Dialog(kDoorDetailsTemplate, shell::dialogSlot("CDoorDetailsDlg"), parent), entered_(*this) {}

bool CDoorDetailsDlg::onInitDialog() {
    // The list's last item (a typed resistance) is no door type of a row.
    int32_t count = 0;
    for (const DoorRow& row : kRows) controlAs<QComboBox>(row.type)->clear();
    std::string text;
    // The first pass just counts, because the last item can be left out only once the length is
    // known. With 8 items the second pass adds 1 to 7, which puts item 1 at index 0.
    for (int32_t item = 1;; ++item) {
        if (!shell::GetCoreListItem(kDoorTypeList, item, text)) break;
        ++count;
    }
    for (int32_t item = 1; item < count; ++item) {
        shell::GetCoreListItem(kDoorTypeList, item, text);
        for (const DoorRow& row : kRows) controlAs<QComboBox>(row.type)->addItem(QString::fromStdString(text));
    }
    const Qem001Record& m = QEM001;
    for (int r = 0; r < kDoorRows; ++r) {
        const DoorRow& row = kRows[std::size_t(r)];
        marks[std::size_t(2 * r)] = m.QemRelFlg(row.firstRel) == 1 ? 1 : 0;
        marks[std::size_t(2 * r + 1)] = m.QemRelFlg(row.firstRel + 1) == 1 ? 1 : 0;
        marks[std::size_t(2 * kDoorRows + r)] = m.QemOptFlg(row.countOpt) == 1 ? 1 : 0;
        // Registered by reference: the helper writes straight into marks, so the array has to stay
        // in place while the window lives.
        entered_.add(row.first, marks[std::size_t(2 * r)]);
        entered_.add(row.second, marks[std::size_t(2 * r + 1)]);
        entered_.add(row.count, marks[std::size_t(2 * kDoorRows + r)]);
        on(ui::ControlEvent::SelectionChange, row.type, [this, r] { showResistance(r); });
        // A value out of its range is refused as the field is left.
        for (int id : {row.first, row.second, row.count}) on(ui::ControlEvent::FocusLoss, id, [this] { updateData(true); });
    }
    on(ui::ControlEvent::Click, kRestoreDefaults, [this] { onRestoreDefaults(); });
    loadFromModel();
    return true;
}

void CDoorDetailsDlg::loadFromModel() {
    const Qem001Record& m = QEM001;
    for (int r = 0; r < kDoorRows; ++r) {
        const DoorRow& row = kRows[std::size_t(r)];
        for (int side = 0; side < 2; ++side) dimensions[std::size_t(2 * r + side)] = m.QemRel(row.firstRel + side);
        types[std::size_t(r)] = m.QemOpt(row.typeOpt) - 1;
        counts[std::size_t(r)] = m.QemOpt(row.countOpt);
    }
    const QString unit = unitLabel(UnitQuantity::SmallLength);
    setControlText(kWidthUnit, unit);
    setControlText(kHeightUnit, unit);
    // The first exchange sets the type combos, which showResistance reads. The second writes the
    // rows again with the resistance texts that it has just filled in.
    entered_.whileFilling([this] {
        updateData(false);
        for (int r = 0; r < kDoorRows; ++r) showResistance(r);
        updateData(false);
    });
}

void CDoorDetailsDlg::doDataExchange(ui::DataExchange& dx) {
    for (int r = 0; r < kDoorRows; ++r) {
        const DoorRow& row = kRows[std::size_t(r)];
        ui::exchangeComboIndex(dx, row.type, types[std::size_t(r)]);
        // One index k serves both the dimension and its mark, as marks begins with the six
        // dimensions. The limits are converted to the typed unit before the check.
        for (auto [id, k, range] : {std::tuple{row.second, std::size_t(2 * r + 1), Ranges::width},
                                    {row.first, std::size_t(2 * r), Ranges::height}}) {
            const ranges::Range typed = Ranges::typedIn(range, metricHouse());
            const ui::RealForm form = dimensionForm(marks[k] == 1);
            shell::DDX_TextLang(dx, id, dimensions[k], form);
            shell::DDV_MinMaxFloatLang(dx, dimensions[k], form, typed.low, typed.high);
        }
        shell::DDX_TextLang(dx, row.count, counts[std::size_t(r)]);
        shell::DDV_MinMaxIntLang(dx, counts[std::size_t(r)], 0, Ranges::mostDoors);
        shell::DDX_TextLang(dx, row.resistance, resistances[std::size_t(r)]);
    }
}

// The resistance of the row's door type, in R when the house is not metric;
// a row without one of the seven typed doors keeps its text.
void CDoorDetailsDlg::showResistance(int r) {
    const DoorRow& row = kRows[std::size_t(r)];
    const int s = controlAs<QComboBox>(row.type)->currentIndex();
    if (s < 0 || s >= kTypesWithResistance) return;
    // The record counts door types from 1, so index 0 reads type 1.
    float value = CONDAT.doorResistance(std::size_t(s + 1));
    if (!metricHouse()) value /= CONDAT.CNVFAC(kRsiPerR);
    resistances[std::size_t(r)] = shell::FormatFieldValue(value, kResistanceKind);
    setControlText(row.resistance, QString::fromStdString(resistances[std::size_t(r)]));
}

void CDoorDetailsDlg::onRestoreDefaults() {
    int32_t status = 1;
    coreSeam().quickEntryCheck(kDoorDefaults, status);
    if (status != 0) return;
    // Cleared only after the core has succeeded, and before the reload, whose repaint takes its
    // colours from the marks. The model's own flags change at OK.
    marks.fill(0);
    loadFromModel();
}

void CDoorDetailsDlg::onOK() {
    // A refused value keeps the dialog open with nothing written by this method.
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    Qem001Record& m = QEM001;
    for (int r = 0; r < kDoorRows; ++r) {
        const DoorRow& row = kRows[std::size_t(r)];
        m.QemRel(row.firstRel) = dimensions[std::size_t(2 * r)];
        m.QemRel(row.firstRel + 1) = dimensions[std::size_t(2 * r + 1)];
        // Reverses the minus one of loadFromModel; a row without a selection (-1) is stored as 0.
        m.QemOpt(row.typeOpt) = types[std::size_t(r)] + 1;
        m.QemOpt(row.countOpt) = counts[std::size_t(r)];
        m.QemRelFlg(row.firstRel) = marks[std::size_t(2 * r)];
        m.QemRelFlg(row.firstRel + 1) = marks[std::size_t(2 * r + 1)];
        m.QemOptFlg(row.countOpt) = marks[std::size_t(2 * kDoorRows + r)];
    }
}

}  // namespace ovt::lumiva
