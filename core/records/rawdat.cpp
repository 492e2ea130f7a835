// The house numbers start at zero; the new-house reset gives them their
// values.
#include "core/records/rawdat.h"

extern "C" {

OVT_EXPORT constinit ovt::RawdatRecord RAWDAT{};

}  // extern "C"
