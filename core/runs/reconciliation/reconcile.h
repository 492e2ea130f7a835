// RECONCILE: the host's one entry to a utility-bill reconciliation, with
// the host's exchange record RECDAT. Op 1 (REC_SETUP) starts one and locates
// its weather file; op 2 (REC_LOAD) reloads the house from its file,
// calculates it for every year, merges, fits and compares the meters and
// fills RECDAT, then reloads the user's house; op 3 (REC_GRAPH) draws the
// chart; op 4 (REC_REPORT) writes the report into the core's report file.
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/records/reconciliation_exchange.h"

namespace ovt {

enum ReconcileOperation : int32_t {
    REC_SETUP = 1,
    REC_LOAD = 2,
    REC_GRAPH = 3,
    REC_REPORT = 4,
};

}  // namespace ovt

OVT_API void RECONCILE(int32_t* op, void* recdat, int32_t* status);

// For the plain host alone: the report viewed (LISTUN 5) and its text copied
// into the file `path`; status 0, RECONCILE's, 1 when there was no report,
// or the copy's I/O status.
OVT_API void OVTHOST_RECONCILIATION_REPORT(void* recdat, const char* path, int32_t& status);
