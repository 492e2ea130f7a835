#include "app/lumiva/envelope/upgrade_leakage_area.h"

#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/running_sheet.h"
#include "core/records/qem001.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kBlowerDoorTest = 2;

// The entry in the working case, where the core reads it.
void putInModel(const LeakageEntry& entry) {
    Qem001Record& m = QEM001;
    m.QemOpt(65) = entry.testKind;
    m.QemRel(4) = entry.volume;
    m.QemRel(5) = entry.airChanges;
    m.QemOpt(28) = entry.pressure;
}

}  // namespace

LeakageEntry LeakageEntry::ofModel() {
    const Qem001Record& m = QEM001;
    return {m.QemOpt(65), m.QemRel(4), m.QemRel(5), m.QemOpt(28)};
}

std::optional<float> upgradeLeakageArea(const LeakageEntry& entry) {
    const auto& area = coreSeam().upgradeLeakageArea;
    if (COVTWINApp::instance().values().SheetMode != shell::kUpgradeSheetKind || !area) return std::nullopt;
    if (entry.testKind != kBlowerDoorTest) return std::nullopt;
    // The core works the area out from the working case: the entry is put
    // there for the while, the model kept as it was.
    const LeakageEntry kept = LeakageEntry::ofModel();
    putInModel(entry);
    float worked = 0.0f;
    const bool follows = area(worked);
    putInModel(kept);
    return follows ? std::optional<float>(worked) : std::nullopt;
}

}  // namespace ovt::lumiva
