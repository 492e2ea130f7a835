// The report file routines the fuel-cost listing writes through, until the
// report subsystem is in the core: the report file cannot be prepared yet,
// so a listing answers that it was not written.
#pragma once

#include <cstdint>

#include "core/records/fields.h"

namespace ovt {

enum ReportOperation : int32_t {
    kOpenReport = 1,
    kCloseReport = 2,
};

// Report destination (LISTUN of DEVICE) that sends the report to the printer.
inline constexpr int32_t kPrinterDestination = 3;

// Opens (op 1) or closes (op 2) the report file; ok = 1 when it could be.
// Pending: ok = 0.
void RPTDRV(int32_t op, Chars<256>& name, int32_t& ok);

// Starts a new page with its header when the current one is full. Pending:
// does nothing.
void NewPG();

}  // namespace ovt
