/*
 * Shows the weather directory's regions and cities in two linked combos, with French or English
 * names by the application's language. Choosing a region rebuilds the city list, and OK takes the
 * two 0-based indexes into the members and then the texts shown. The city index counts only the
 * chosen region's stations, so it is not a station number.
 */
#include "app/lumiva/weather/select_city_dlg.h"

#include <QComboBox>

#include <algorithm>

#include "app/lumiva/core_fields.h"
#include "core/include/ovtcore.h"
#include "core/services/weather/weather_places.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {
namespace {

bool french() { return shell::AppLanguage() == shell::kFrench; }

QString name(const Chars<20>& field) { return QString::fromStdString(fieldText(field.view())); }

}  // namespace

bool CSelWthCityDlg::onInitDialog() {
    auto* regions = controlAs<QComboBox>(kRegionCombo);
    // Whatever NUMREG holds, the loop stays within the regionSlots names; a negative count lists
    // nothing.
    const int32_t count = std::clamp<int32_t>(DIRWTH.NUMREG, 0, int32_t(regionSlots));
    for (int32_t r = 1; r <= count; ++r) regions->addItem(name(french() ? DIRWTHC.REGNMF(r) : DIRWTHC.REGNAM(r)));
    regions->setCurrentIndex(count > 0 ? 0 : -1);
    // Called directly because the handler is connected only on the next line, after the first
    // region was already selected.
    OnRegionChanged();
    on(ui::ControlEvent::SelectionChange, kRegionCombo, [this] { OnRegionChanged(); });
    return true;
}

void CSelWthCityDlg::doDataExchange(ui::DataExchange& dx) {
    ui::exchangeComboIndex(dx, kRegionCombo, m_nRegion);
    ui::exchangeComboIndex(dx, kCityCombo, m_nCity);
}

// The cities of the chosen region in directory order, the first selected.
void CSelWthCityDlg::OnRegionChanged() {
    const int32_t region = controlAs<QComboBox>(kRegionCombo)->currentIndex() + 1;
    // Choosing the same region again returns here, which keeps the city already picked.
    if (region == m_nListedRegion) return;
    m_nListedRegion = region;
    auto* cities = controlAs<QComboBox>(kCityCombo);
    cities->clear();
    for (int32_t station = 1; station <= libraryLocationCount(); ++station)
        if (DIRWTH.LOCREG(station) == region)
            cities->addItem(name(french() ? DIRWTHC.CTYNMF(station) : DIRWTHC.CTYNAM(station)));
    cities->setCurrentIndex(cities->count() > 0 ? 0 : -1);
}

void CSelWthCityDlg::onOK() {
    if (!updateData(true)) return;
    m_strCity = controlText(kCityCombo).toStdString();
    m_strRegion = controlText(kRegionCombo).toStdString();
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva
