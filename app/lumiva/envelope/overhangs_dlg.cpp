/*
 * Ties a run of consecutive edit controls to the values and marks arrays by index, and labels both
 * dimensions in the house's units.
 */
#include "app/lumiva/envelope/overhangs_dlg.h"

#include "app/lumiva/envelope/house_units.h"
#include "app/shell/dialog_data.h"

namespace ovt::lumiva {
namespace {

constexpr int kFirstEdit = 1458;
constexpr int kWidthUnit = 1381, kHeightUnit = 1382;

}  // namespace

COverhangsDlg::COverhangsDlg(QWidget* parent)
    : Dialog(kOverhangsTemplate, shell::dialogSlot("COverhangsDlg"), parent), entered_(*this) {}

bool COverhangsDlg::onInitDialog() {
    // Control 1458 + k belongs to marks[k] here and values[k] in doDataExchange, so 1459 pairs
    // with index 1; the ids must stay consecutive.
    for (int k = 0; k < kOverhangValues; ++k) entered_.add(kFirstEdit + k, marks[std::size_t(k)]);
    const QString unit = metricHouse() ? QStringLiteral("m") : QStringLiteral("Ft");
    setControlText(kWidthUnit, unit);
    setControlText(kHeightUnit, unit);
    entered_.whileFilling([this] { updateData(false); });
    return true;
}

void COverhangsDlg::doDataExchange(ui::DataExchange& dx) {
    for (int k = 0; k < kOverhangValues; ++k) shell::DDX_TextLang(dx, kFirstEdit + k, values[std::size_t(k)]);
}

}  // namespace ovt::lumiva
