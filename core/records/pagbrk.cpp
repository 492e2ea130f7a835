// The page-break list and bin tables start empty; the report driver and the
// calculation fill them.
#include "core/records/pagbrk.h"

extern "C" {

OVT_EXPORT constinit ovt::PagbrkRecord PAGBRK{};

}  // extern "C"
