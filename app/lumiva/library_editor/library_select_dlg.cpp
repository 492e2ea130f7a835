/*
 * Fills one list with the library's distinct zones and a second with the year limits of the zone
 * picked, then hands both texts back on OK. SetDocument has to be called before the dialog opens,
 * because the lists are filled from that library at initialisation.
 */
#include "app/lumiva/library_editor/library_select_dlg.h"

#include <QComboBox>

#include "app/structure_library/structure_library.h"
#include "platform/cp1252.h"

namespace ovt::lumiva {
namespace {

QString shown(const std::string& text) { return QString::fromStdString(platform::cp1252ToUtf8(text)); }

}  // namespace

// The zones in the order of their first record; a key repeated later is listed once.
bool CLibSelectDlg::onInitDialog() {
    auto* zones = controlAs<QComboBox>(kZoneCombo);
    // Without records both lists stay empty and no handler is connected, so fillYears is not
    // reached with a null library.
    if (library_ == nullptr || library_->Records.empty() || zones == nullptr) return true;
    std::string previous = library_->Records.front().ZoneKey;
    zones->addItem(shown(previous));
    for (const structlib::CLibRecord& r : library_->Records) {
        // Skips a run of equal keys without searching the list; findText then catches a key that
        // comes back, so A, A, B, A lists A, B.
        if (r.ZoneKey == previous) continue;
        previous = r.ZoneKey;
        if (zones->findText(shown(r.ZoneKey), Qt::MatchExactly | Qt::MatchCaseSensitive) < 0) zones->addItem(shown(r.ZoneKey));
    }
    zones->setCurrentIndex(0);
    fillYears();
    on(ui::ControlEvent::SelectionChange, kZoneCombo, [this] { fillYears(); });
    return true;
}

void CLibSelectDlg::fillYears() {
    auto* years = controlAs<QComboBox>(kYearCombo);
    years->clear();
    const QString chosen = controlText(kZoneCombo);
    for (const structlib::CLibRecord& r : library_->Records)
        if (shown(r.ZoneKey) == chosen) years->addItem(QString::number(double(r.YearLimit), 'g', 4));
    years->setCurrentIndex(0);
}

void CLibSelectDlg::onOK() {
    zone = platform::utf8ToCp1252(controlText(kZoneCombo).toStdString()).bytes;
    year = controlText(kYearCombo).toStdString();
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva
