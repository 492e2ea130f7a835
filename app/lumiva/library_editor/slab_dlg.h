// CFdtnSlabDlg: the slab-on-grade defaults of a structure library record
// (dialog 20080). The opener fills the members and `units`, runs it and
// after OK reads the members back. The resistance of a listed insulation
// or framing code is worked out on a copy of the quick-entry model in the
// library's units, so the open house stays as it was.
#pragma once

#include <optional>

#include "app/lumiva/foundation/library_model_scope.h"
#include "app/lumiva/foundation/slab_group.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kSlabDialogTemplate = 20080;

class CFdtnSlabDlg : public ui::Dialog, public SlabMembers {
public:
    explicit CFdtnSlabDlg(QWidget* parent = nullptr)
        : Dialog(kSlabDialogTemplate, shell::dialogSlot("CFdtnSlabDlg"), parent) {}

    int units = 0;  // the library's units index

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override { slab_.exchange(dx); }
    void onOK() override;
    void done(int result) override;

private:
    std::optional<LibraryModelScope> model_;
    slab::SlabGroup slab_{*this, *this, slab::SlabHost::SlabDialog};
};

}  // namespace ovt::lumiva
