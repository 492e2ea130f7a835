#include "core/records/energy_code.h"

namespace ovt {

// Zero at load: start-up fills the code tables and the report switches, and
// METSET the display words.
extern "C" {
OVT_EXPORT EcodeaRecord ECODEA{};
OVT_EXPORT EcodecRecord ECODEC{};
}

}  // namespace ovt
