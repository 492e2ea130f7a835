// The Window Details dialog: the quick-entry house's windows row by row, ten
// rows for each facade, each a location, a number of windows, their size,
// a frame and glazing (or a window code), an overhang width and a header
// height. The dialog edits its own copy of the model's window table and
// writes it back on OK; Restore Defaults has the core put the default layout
// into the model at once. CRotateWindowsDlg turns the table so that another
// facade faces the front.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "app/lumiva/envelope/window_table.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

class QTreeWidget;

namespace ovt::lumiva {

inline constexpr int32_t kWindowDetailsTemplate = 375, kRotateWindowsTemplate = 406;
inline constexpr int32_t kInsertQuestionString = 62492;
inline constexpr int kWindowLocations = 8;

class CRotateWindowsDlg : public ui::Dialog {
public:
    explicit CRotateWindowsDlg(QWidget* parent = nullptr)
        : Dialog(kRotateWindowsTemplate, shell::dialogSlot("CRotateWindowsDlg"), parent) {}
    int selected = 0;  // 0 right, 1 back, 2 left to the front

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
};

class CWindowDetailsDlg : public ui::Dialog {
public:
    explicit CWindowDetailsDlg(QWidget* parent = nullptr);

    WindowTable& table() { return table_; }
    int facade() const { return facade_; }
    int currentRow() const { return row_; }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    // The edit fields: the values of the row they show.
    struct Fields {
        std::string locationText;
        int count = 0;
        float width = 0, height = 0, overhangWidth = 0, headerHeight = 0;
        int frameType = -1, glazingType = -1;
        std::string code = kNoWindowCode;
    };

    CWindowEntry& current() { return table_.at(facade_, row_); }
    void filterLocations();
    void setUpList();
    void loadRow(const CWindowEntry& entry);
    void storeRow();
    bool validateRow();
    void showRowInList(int listRow);
    void showFacade();
    void showCurrentRow();
    void updateCodeEnables();
    void updateCaption();
    void syncSelection();
    void fillGlazing(bool fromCode);
    // Runs `show`, which writes the controls, without their change handlers.
    void quietly(const std::function<void()>& show);

    void onFacade(int facade);
    void onEnter();
    void onListSelection();
    void onLocationChange();
    void onFrameTypeChange();
    void onGlazingTypeChange();
    void onCodeButton();
    void onCopy();
    void onCut();
    void onInsert();
    void onRotate();
    void onRestoreDefaults();

    WindowTable table_;
    int facade_ = 0, row_ = 0, listRow_ = 0, shownRow_ = 0;
    Fields fields_;
    int loadedPosition_ = -1, handledPosition_ = -1;
    std::array<int, kWindowLocations> locationMap_{0, 1, 2, 3, 4, 5, 6, 7};
    std::vector<std::string> locationTexts_;
    std::array<QString, kFacades> facadeNames_;
    QString baseCaption_;
    QTreeWidget* list_ = nullptr;
    bool quiet_ = false;
};

}  // namespace ovt::lumiva
