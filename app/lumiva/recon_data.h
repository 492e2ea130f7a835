// The reconciliation record of a house document, passed by address to the
// core's RECONCILE: the exchange record (the weather file and the number of
// years the host writes, the results the core fills) and four more bytes
// that the document clears with the rest when it is created.
#pragma once

#include "core/records/fields.h"
#include "core/records/reconciliation_exchange.h"

namespace ovt::lumiva {

struct ReconData {
    RecdatRecord record{};
    Chars<4> reserved408{};
};

static_assert(sizeof(ReconData) == 412);

}  // namespace ovt::lumiva
