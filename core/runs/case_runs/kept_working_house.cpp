/*
 * Sets the open house aside in two copies, a records snapshot and a temporary file, and later puts
 * both back.
 */
#include "core/runs/case_runs/kept_working_house.h"

#include <cstdint>

#include "core/quickentry/temporary_house.h"
#include "core/records/device.h"
#include "core/runs/quick_entry/quick_entry_routines.h"

namespace ovt {

KeptWorkingHouse::KeptWorkingHouse() = default;
KeptWorkingHouse::~KeptWorkingHouse() = default;

bool KeptWorkingHouse::keep() {
    if (DEVICE.NOHSE == 1) return true;
    records_ = std::make_unique<HouseSnapshot>();
    int32_t status = 0;
    QEMFUN(qem::QEM_TMPSAVE, status);
    if (status != 0) return false;
    kept_ = qem::temporaryHousePath(temporaryPath_);
    return true;
}

void KeptWorkingHouse::putBack() {
    if (!kept_) return;
    int32_t status = 0;
    QEMFUN(qem::QEM_TMPRESTORE, status);
    // The file is deleted only after a good reload.
    if (status == 0) QEMFUN(qem::QEM_TMPDELETE, status);
    // The snapshot goes last, over whatever the reload left.
    records_->restore();
    kept_ = false;
}

}  // namespace ovt
