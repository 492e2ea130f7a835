// The justifications start empty; the new-house reset gives them their
// values.
#include "core/records/justifydlg.h"

extern "C" {

OVT_EXPORT constinit ovt::JustifydlgRecord JUSTIFYDLG{};

}  // extern "C"
