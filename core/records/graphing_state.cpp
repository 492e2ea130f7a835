#include "core/records/graphing_state.h"

namespace ovt {

// Zero at load: INITT sets the terminal's start values and BINITT the
// settings; a zero raster step (TK word 40) and a header word below 50 (AGSET
// word 1) are how the library sees that neither has run yet.
extern "C" {
OVT_EXPORT TkRecord TK{};
OVT_EXPORT AgsetRecord AGSET{};
}

}  // namespace ovt
