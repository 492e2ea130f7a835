// CAssignWthDlg: which zone of a structure library each weather location
// belongs to (dialog 313). The left list shows the locations of the listed
// zone; dragging them onto a zone of the right list assigns them, and a
// double click on a zone lists its locations. Cancel puts every location's
// zone back as it was when the dialog opened.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/shell/drag_lists.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

class QHeaderView;

namespace ovt::structlib {
class StructureLibrary;
}

namespace ovt::lumiva {

class CLIBDoc;

inline constexpr int32_t kAssignWeatherTemplate = 313;
inline constexpr int kLocationList = 1508, kZoneList = 1509;
inline constexpr int32_t kLocationImage = 314, kUsedZoneImage = 315, kEmptyZoneImage = 316;
inline constexpr int32_t kCityHead = 62571, kRegionHead = 62572, kZoneHead = 62573, kGeographicLocationHead = 62574;
// The left list's roles beside the city (the item's text).
inline constexpr int kRegionRole = Qt::UserRole + 10, kZoneKeyRole = Qt::UserRole + 11;

class CAssignWthDlg : public ui::Dialog {
public:
    explicit CAssignWthDlg(QWidget* parent = nullptr);
    ~CAssignWthDlg() override;

    void SetDocument(CLIBDoc* document);

    shell::CDragListCtrl* locations() const { return m_listLocations; }
    shell::CDragListCtrl2* zones() const { return m_listZones; }
    QHeaderView* locationHeads() const { return locationHeads_; }
    int listedCount() const { return m_nListedCount; }

    void FillLists();
    void InitLocationList();

protected:
    bool onInitDialog() override;
    void onCancel() override;

private:
    structlib::StructureLibrary* library() const;
    void SizeColumns(int widestRegion);

    CLIBDoc* m_pDoc = nullptr;
    std::unique_ptr<shell::LocationAssignments> assignments_;
    shell::CDragListCtrl* m_listLocations = nullptr;
    shell::CDragListCtrl2* m_listZones = nullptr;
    QHeaderView* locationHeads_ = nullptr;
    QHeaderView* zoneHeads_ = nullptr;
    std::vector<std::string> m_astrSavedZones;
    int m_nListedCount = 0;
};

}  // namespace ovt::lumiva
