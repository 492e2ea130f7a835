/*
 * Runs each details dialog between two core calls: a preparation before it opens and a follow-up
 * after OK. They all work on the global quick-entry model. The copy is taken after the
 * preparation, so Cancel goes back to the prepared model, not to the one the caller had.
 */
#include "app/lumiva/envelope/detail_dialogs.h"

#include <cstdint>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/door_details_dlg.h"
#include "app/lumiva/envelope/model_copy.h"
#include "app/lumiva/envelope/window_details_dlg.h"
#include "core/records/qem001.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kGeometryCheck = 1;  // QEMFUN
constexpr int32_t kDoorDefaults = 1, kDoorRowsIntoModel = 2, kWindowTableFromPackage = 5,
                  kWindowsCustomised = 6;  // QEMCHK

// The dialog on a copy of the model: Cancel puts the copy back.
bool endsWithOK(ui::Dialog& dialog) {
    const ModelCopy before;
    if (dialog.runModal() == ui::kIdOk) return true;
    before.restore();
    return false;
}

}  // namespace

bool runWindowDetails(QWidget* parent) {
    CoreSeam& core = coreSeam();
    int32_t status = -1;
    if (QEM001.QemOptFlg(1) != 1) {
        core.quickEntry(kGeometryCheck, status);
        core.quickEntryCheck(kWindowTableFromPackage, status);
    }
    CWindowDetailsDlg dialog(parent);
    if (!endsWithOK(dialog)) return false;
    core.quickEntryCheck(kWindowsCustomised, status);
    return true;
}

std::optional<int> runDoorDetails(QWidget* parent) {
    CoreSeam& core = coreSeam();
    // Starts non-zero, so a core call that leaves it untouched reads as a failure and no dialog
    // opens.
    int32_t status = 1;
    core.quickEntryCheck(kDoorDefaults, status);
    if (status != 0) return std::nullopt;
    CDoorDetailsDlg dialog(parent);
    if (!endsWithOK(dialog)) return std::nullopt;
    core.quickEntryCheck(kDoorRowsIntoModel, status);
    // The selection counts from 0, one less than the type number stored in the model.
    return dialog.types[0];
}

}  // namespace ovt::lumiva
