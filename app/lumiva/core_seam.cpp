#include "app/lumiva/core_seam.h"

#include "app/lumiva/library_document.h"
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
    seam.transferLibraryRecord = [](const std::string& libraryPath, const std::string& key, int32_t year) {
        CLIBDoc lookup(1);
        return lookup.onOpenDocument(libraryPath) && lookup.TransferRecord(key, year) == 1;
    };
    seam.ceilingCheck = [](int32_t show, float height, float& total, int32_t& ok) {
        CHECK_CEILING_HT(show, height, total, ok);
    };
    seam.caseRun = [](int32_t op, int32_t& status) { LV8IMPORT(op, status); };
    seam.houseRun = [](int32_t op, int32_t& status) { LVFUN(op, status); };
    seam.homeReports = [](int32_t op, int32_t& status) { HOMRPT(&op, &status); };
    seam.comparison = [](int32_t op, int32_t& status) { CMPHND(&op, &status); };
    seam.upgradeExport = [](int32_t& status) { UPGRPT(&status); };
    seam.reconcile = [](int32_t op, void* record, int32_t& status) { RECONCILE(&op, record, &status); };
    return seam;
}

}  // namespace

CoreSeam& coreSeam() {
    static CoreSeam seam = exported();
    return seam;
}

void resetCoreSeam() { coreSeam() = exported(); }

}  // namespace ovt::lumiva
