// The basement editor as a dialog, for a basement definition of a
// structure library record: the opener fills `values` and `units`, calls
// SetBasementKind, runs the dialog and after OK reads `values` back.
// The resistances are worked out on a copy of the quick-entry model in the
// library's units (LibraryModelScope); the open house stays as it was.
#pragma once

#include <optional>

#include "app/lumiva/foundation/basement_editor.h"
#include "app/lumiva/foundation/library_model_scope.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kBasementDialogTemplate = 20078;

class CBSMTDlg : public ui::Dialog {
public:
    explicit CBSMTDlg(QWidget* parent = nullptr)
        : Dialog(kBasementDialogTemplate, shell::dialogSlot("CBSMTDlg"), parent) {}

    // 0 full, 1 shallow, 2 walkout basement (only a walkout offers edge insulation).
    void SetBasementKind(int kind) { basementKind_ = kind; }

    BasementValues values;
    int units = 0;  // 0 metric, any other value imperial

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override { editor_.exchange(dx); }
    void onOK() override;
    void done(int result) override;

private:
    int basementKind_ = 0;
    std::optional<LibraryModelScope> model_;
    basement::BasementEditor editor_{*this, values, BasementForm::LibraryDialog};
};

}  // namespace ovt::lumiva
