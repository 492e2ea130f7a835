#include "app/lumiva/core_seam.h"

#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

CoreSeam exported() {
    CoreSeam seam;
    seam.boot = [](int32_t& success) { BOOTIT(success); };
    seam.config = [](int32_t op, int32_t& status) { CONFIG(op, status); };
    seam.favourites = [](int32_t op, int32_t& status) { FAVFIL(op, status); };
    seam.reloadTexts = [] { PREFER(); };
    seam.houseFile = [](int32_t op, int32_t& success) { HSEHND(op, success); };
    seam.importHouse = [](int32_t& ok) { IMPORTDHF(ok); };
    seam.quickEntry = [](int32_t op, int32_t& status) { QEMFUN(op, status); };
    seam.cases = [](int32_t op, int32_t& status) { MEMTRAN(op, status); };
    return seam;
}

}  // namespace

CoreSeam& coreSeam() {
    static CoreSeam seam = exported();
    return seam;
}

void resetCoreSeam() { coreSeam() = exported(); }

}  // namespace ovt::lumiva
