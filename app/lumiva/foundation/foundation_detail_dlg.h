// Foundation Details: the foundation walls' coverage and composite
// resistance (sections without film), and the floor's three insulation
// items (slab or floor with its placement and edge insulation, floor
// header, exposed floor), each a core list choice, a code or a typed value.
// The opener calls SetComponent (0 to 9: the component's elements must lie
// within the composite blocks) and runs it modally; without a valid
// component it closes at once and writes nothing. It works on the model
// and puts it back on Cancel. No command of the program opens it.
#pragma once

#include <array>
#include <string>

#include "app/lumiva/foundation/composite_rsi_dlg.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kFoundationDetailTemplate = 20064;

class CFdtnDetailDlg : public ui::Dialog {
public:
    explicit CFdtnDetailDlg(QWidget* parent = nullptr)
        : Dialog(kFoundationDetailTemplate, shell::dialogSlot("CFdtnDetailDlg"), parent) {}

    void SetComponent(int component) { m_nComponent = component; }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;
    void onCancel() override;

private:
    enum ItemIndex { kSlabItem, kHeaderItem, kExposedItem };
    bool validComponent() const;
    bool metricUnits() const { return QEM001.QemOpt(6) == 1; }
    int foundationType() const { return QEM001.QemOpt(7); }
    bool crawlSpace() const { return foundationType() >= 7 && foundationType() <= 9; }
    bool slab() const { return foundationType() == 10; }
    bool walkout() const { return foundationType() >= 3 && foundationType() <= 6; }
    int& indexOf(int item);
    float& valueOf(int item);

    void LoadInsulation();
    void FillInsulationLists();
    void fillSlabListByPlacement();
    void RefreshInsulationValues();
    void refreshItem(int item);
    void UpdateComposite();
    void showRemainder();
    void onInsulationChange(int item);
    void onPlacementChange();
    void onCodeButton(int item);
    void onShareLeft(int row);
    void OnRestoreDefaults();
    void SaveInsulation();

    int m_nComponent = -1;
    CompositeSections sections_;
    std::array<float, 3> values_{0, 0, 0};  // m_fSlabRsi, m_fHeaderRsi, m_fExpFloorRsi
    std::array<int, 3> indexes_{0, 0, 0};   // m_nSlabIns, m_nHeaderIns, m_nExpFloorIns
    std::string m_strResult;
    int m_nCoverage = -1;
    std::string m_strUnit;
    int m_nPlacement = 0;
    int m_bEdge = 1;
    float m_fResult = 0;
    int m_bComposite = 0;
    int m_bRefill = 0;
    Qem001Record qem001_{};
    Qem002Record qem002_{};
};

}  // namespace ovt::lumiva
