// The weather directory as the core ships it: no library loaded, and the
// fixed limits of the library format.
#include "core/records/dirwth.h"

namespace {

constexpr ovt::DirwthRecord shippedDirwth() {
    ovt::DirwthRecord dirwth{};
    dirwth.reserved1036 = 255;
    dirwth.MAXREG = 63;
    dirwth.NWDREC = 152;
    return dirwth;
}

}  // namespace

extern "C" {

OVT_EXPORT constinit ovt::DirwthRecord DIRWTH = shippedDirwth();
OVT_EXPORT constinit ovt::DirwthcRecord DIRWTHC{};

}  // extern "C"
