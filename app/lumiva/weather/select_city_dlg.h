// CSelWthCityDlg: a region and a city of the weather library's directory
// (dialog 326), in the interface language. After "Edit" the caller reads
// the chosen positions and the names shown.
#pragma once

#include <string>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kSelectCityTemplate = 326;
inline constexpr int kRegionCombo = 1629, kCityCombo = 1630;

class CSelWthCityDlg : public ui::Dialog {
public:
    explicit CSelWthCityDlg(QWidget* parent = nullptr)
        : Dialog(kSelectCityTemplate, shell::dialogSlot("CSelWthCityDlg"), parent) {}

    int m_nRegion = -1;
    int m_nCity = -1;
    std::string m_strCity, m_strRegion;  // as shown, UTF-8

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    void OnRegionChanged();

    int m_nListedRegion = -1;  // 1-based region whose cities are listed
};

}  // namespace ovt::lumiva
