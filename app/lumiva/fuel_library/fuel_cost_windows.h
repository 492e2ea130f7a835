// The fuel-cost library's window: a frame with its own toolbar, split into
// the tree of fuels and their rate blocks (left) and either a blank view
// while a fuel is selected or the page of the selected block (right). Each
// change of selection replaces the right pane; the page of the block left
// behind stores its values into that block first.
#pragma once

#include <QObject>
#include <QString>

#include <cstdint>

#include "app/fuel_cost_library/fuel_cost_data.h"
#include "app/lumiva/tree_commands.h"
#include "app/shell/property_sheet_view.h"
#include "platform/ui/other_views.h"

class QSplitter;
class QToolBar;
class QTreeWidgetItem;

namespace ovt::ui {
class ChildFrame;
}

namespace ovt::lumiva {

class CFuelCostDoc;

enum FuelCostCommand : int {
    kAddRateBlock = 20011, kSetDefault = 20012, kDeleteBlock = 20013,
};
inline constexpr int32_t kFuelCostToolbar = 20001;
inline constexpr int32_t kFuelPicture = 20002;  // fuels 0-4 at 20002-20006
inline constexpr int32_t kBlockPicture = 20007, kDefaultBlockPicture = 20008;
inline constexpr int32_t kFuelNames = 96;        // core list of the five fuels
inline constexpr int kMostBlocksPerFuel = 16;
inline constexpr int32_t kDeleteQuestion = 20047;
// A new block's name ("%1" its id) and comment, in the program's language.
inline constexpr int32_t kNewBlockName = 20048, kNewBlockComment = 20049;

// The name of fuel 0-4 in the program's language.
QString fuelNameOf(int32_t fuel);

// The frame's placement keys and their first values.
inline constexpr const char* kFuelCostFramePrefix = "FuelCostWindow";

// A view that shows nothing: the right pane while no block is selected.
class CBlankView : public ui::View {
public:
    using View::View;
};

class CFuelCostTreeView : public ui::TreeView {
public:
    explicit CFuelCostTreeView(CFuelCostDoc& document);

    void onInitialUpdate() override;
    void onUpdate(ui::View* sender, int hint) override;

    // The fuels' items named in the program's language.
    void nameFuels();
    // The fuel's top-level item; null when there is none.
    QTreeWidgetItem* FindFuelItem(int32_t fuel) const;
    // The selected block's item, or null.
    QTreeWidgetItem* selectedBlock() const;
    QTreeWidgetItem* selectedFuel() const;

    void OnExpandAll();
    void OnCollapseAll();
    void OnAddBlock();
    void OnDeleteBlock();
    void OnSetDefault();
    bool canAddBlock() const;

private:
    QTreeWidgetItem* addBlockItem(QTreeWidgetItem* fuel, int index);
    void showImages(QTreeWidgetItem* fuel);

    CFuelCostDoc& doc_;
};

// The right pane of a selected block: one page, CFuelCostPage.
class CFuelCostSheet : public shell::CPropSheetView {
public:
    explicit CFuelCostSheet(CFuelCostDoc& document);
};

class CFuelCostPage : public shell::CMPropertyPage {
public:
    explicit CFuelCostPage(CFuelCostDoc& document);

    // The block m_nSelBlock into the page's values and the units list.
    void LoadFromBlock();
    // The controls into the block m_nShownBlock, its pairs sorted.
    void StoreToBlock();

    void onPageOK() override { StoreToBlock(); }
    bool onApply() override;
    void onPageCancel() override;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void valuesToControls();
    // A rate ID names one block of its fuel: a typed one another block of
    // the fuel holds is refused, naming that block, and the block keeps its own.
    void keepRateIdOfAnotherBlock(const fuelcost::CFuelCostData& block);

    CFuelCostDoc& doc_;
    bool loading_ = false;
    int16_t units_ = 0;
    std::string m_strRateId, m_strComment;  // UTF-8
    float m_fMinCharge = 0, m_fMinUnits = 0;
    float m_fUnits[4] = {}, m_fPrice[4] = {};
};

// The frame's panes, toolbar and commands; it lives as long as the frame.
class CFuelCostFrame : public QObject {
public:
    CFuelCostFrame(ui::ChildFrame& frame, CFuelCostDoc& document);

    CFuelCostTreeView* tree() const { return tree_; }
    ui::View* rightPane() const;
    QToolBar* toolbar() const { return toolbar_; }
    // Replaces the right pane by a new blank view or a new block sheet.
    void SwitchRightPane(bool blockSheet);
    // Refreshes the toolbar's buttons from the commands' update rules.
    void updateButtons();

private:
    void OnSelChanged();
    // The toolbar's tooltips and prompts, in the program's language.
    void showTips();
    // After a switch of the program's language: the tree, the toolbar and
    // the block's page in the new one (the page keeps what was typed).
    void followLanguage();

    ui::ChildFrame& frame_;
    CFuelCostDoc& doc_;
    QToolBar* toolbar_;
    QSplitter* splitter_;
    CFuelCostTreeView* tree_;
};

}  // namespace ovt::lumiva
