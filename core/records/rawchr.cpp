// The house texts start as NUL bytes; the new-house reset gives them their
// values.
#include "core/records/rawchr.h"

extern "C" {

OVT_EXPORT constinit ovt::RawchrRecord RAWCHR{};

}  // extern "C"
