#include "core/records/graphics_exchange.h"

namespace ovt {

// Zero at load: the host sets the screen words on GR_OPEN and the terminal
// layer fills the character table when it starts a page.
extern "C" {
OVT_EXPORT AsciitRecord ASCIIT{};
OVT_EXPORT AsciitcRecord ASCIITC{};
}

}  // namespace ovt
