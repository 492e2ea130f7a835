// LV8IMPORT: loading a house and making one of its cases the working one.
#include <cctype>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/house_file_handler.h"
#include "core/records/byte_positions.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/justifydlg.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/case_runs.h"
#include "core/runs/case_runs/case_steps.h"
#include "core/runs/case_runs/quick_entry_steps.h"
#include "core/services/alerts/abnormal_end.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace {

using namespace ovt;

constexpr int32_t kCostFileMessage = 1098;
constexpr int32_t kWeatherLibraryMessage = 1585;
constexpr int32_t kCorrectionOption = 152;
constexpr int32_t kNoCorrection = 2;
constexpr std::size_t kEaveHeightByte = 35148;  // RAWDAT, R4 of no field name of its own

void showAndTrace(std::string_view format, std::initializer_list<format::Value> items) {
    if (!diagnosticsOn()) return;
    const std::string line = composeLine(format, items);
    COREMB(line);
    ROUTSTR(line);
}

// Position (1-based) of ".CST" in the name, letter case ignored; 0 none.
std::size_t costExtensionAt(std::string_view name) {
    constexpr std::string_view kExtension = ".CST";
    // Adding the extension's length to the position, rather than subtracting it from the size,
    // keeps a name shorter than four characters from wrapping the unsigned arithmetic.
    for (std::size_t at = 0; at + kExtension.size() <= name.size(); ++at) {
        bool same = true;
        for (std::size_t k = 0; k < kExtension.size() && same; ++k) {
            same = std::toupper(static_cast<unsigned char>(name[at + k])) == kExtension[k];
        }
        if (same) return at + 1;
    }
    return 0;
}

// Hosts other than the interactive program do not use a fuel-cost file of
// the house that the load could not: the user is told, and the house takes
// the defaults. One the load read stays the house's rates.
void dropHouseCostFile() {
    Chars<256>& name = FUELC02.FCFiln;
    const std::size_t at = costExtensionAt(name.view());
    // At least two characters must stand before the extension: "AB.CST" gives 3 and goes on, while
    // "A.CST" gives 2 and is left alone. A nonzero FCFLdd marks a file the load did read.
    if (at <= 2 || FUELC01.FCFLdd != 0) return;
    // at is 1-based, so at + 3 characters end with the extension: for "AB.CST" that is 3 + 3 = 6,
    // and whatever follows it is cut. The message must be composed before the name is blanked.
    COREMB(composeLine(messageText(kCostFileMessage), {name.view().substr(0, at + 3)}));
    name.blank();
    FUELC01.FCFLdd = 0;
    FUELC01.FRSet = 0;
    FUELC01.FCCalc = 0;
}

// A batch house file of version 8 or 9: its version is carried for the
// next call, and a weather library it names is not used.
void takeBatchMarker() {
    DeviceRecord& device = DEVICE;
    if (device.IODFLT(26) <= kBatchVersionMarker) return;
    // Copied before IODFLT(26) is cleared, since the copy is what the next LV8IMPORT call tests. A
    // value of 799 or less has already returned above and is carried nowhere.
    device.IODFLT(27) = device.IODFLT(26);
    device.IODFLT(26) = 0;
    showAndTrace("(' Batch8/9 Import Debug message: File version read was',I6,'  Eave ht=',F8.1)",
                 {device.IVERRD, peek<float>(RAWDAT, kEaveHeightByte)});
    RawdatRecord& r = RAWDAT;
    if (r.WTHRF < 1) {
        // The message quotes the path, so it has to come before the blanking.
        COREMB(composeLine(messageText(kWeatherLibraryMessage), {trimmed(FILNAM.WTHPTH.view())}));
        FILNAM.WTHPTH.blank();
        r.WTHRF = 1;
        r.WTHREG = 1;
    }
    r.GenDes(134) = 0;
    r.GenDes(135) = 0;
}

// Status here counts what was loaded, so 0 means failure, the reverse of the case operations,
// where 0 means done. The batch marker is taken even when the load failed.
void load(int32_t& status) {
    int32_t success = 0;
    HSEHND(HSEHND_LOAD, success);
    showAndTrace("('LV8Import: After call HSEHND(2), Success=',L4)", {format::Value::logical(success != 0)});
    if (success != 0) {
        status = QEM001.QemOpt(66) > 0 ? 2 : 1;
        if (DEVICE.IODFLT(23) != kInteractiveProgram) dropHouseCostFile();
    } else {
        status = 0;
    }
    takeBatchMarker();
}

// Fix, geometry check, build and calculation form a chain in which the first nonzero status skips
// the remaining steps and is what the caller gets. Only the interactive program fetches the base
// image first; other hosts work on the house as loaded.
void baseCase(bool calculate, int32_t& status) {
    int32_t ignored = 0;
    if (DEVICE.IODFLT(23) == kInteractiveProgram) MEMTRAN(MEMTRAN_GETBASE, ignored);
    QEMFUN(QEM_DATFIX, status);
    // Set in both the working case and the base image (slot 1), so that correctLeakageArea, which
    // acts only on the value 1, leaves the base case's leakage area alone.
    QEM001.QemOpt(kCorrectionOption) = kNoCorrection;
    ECODAT.CaseOpt(1, kCorrectionOption) = kNoCorrection;
    if (status == 0) QEMFUN(QEM_GEOCHK, status);
    if (status == 0) QEMFUN(QEM_BUILD, status);
    // Does nothing unless QemOpt(65) is 2. Otherwise it writes the upgrade slot in ECODAT, not the
    // working case, setting there the option that correctLeakageArea tests.
    case_runs::markUpgradeForCorrection();
    if (calculate && status == 0) QEMFUN(QEM_CALC, status);
}

// Fetches the upgrade image on every host and ignores the answer of that fetch, so a caller must
// first know that an upgrade case exists, as makeCaseCurrent does by testing QemOpt(66).
void upgradeCase(bool calculate, int32_t& status) {
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_GETUPG, ignored);
    // Must follow the fetch, because it reads the option and rewrites QemRel(6) of the working
    // case, and must precede the build so that the house is generated with the corrected area.
    case_runs::correctLeakageArea();
    QEMFUN(QEM_DATFIX, status);
    if (status == 0) QEMFUN(QEM_GEOCHK, status);
    if (status == 0) QEMFUN(QEM_BUILD, status);
    if (calculate && status == 0) QEMFUN(QEM_CALC, status);
}

void traceDone(int32_t op, int32_t status) {
    if (!diagnosticsOn()) return;
    const RawdatRecord& r = RAWDAT;
    ROUTSTR(composeLine("('=========> done  LV8Import Function #',I3,'  Number of files available=',2I4)",
                        {op, status, QEM001.QemOpt(66)}));
    ROUTSTR(composeLine("(' Depressur GenDes(151), GenDat(126)',I3,F9.0)", {r.GenDes(151), r.GenDat(126)}));
    std::vector<format::Value> items{r.GenDes(162)};
    for (int32_t k = 1; k <= 16; ++k) items.emplace_back(JUSTIFYDLG.Justify(k));
    const format::Output out = format::write("(' Justify ',I5,16I3,2A)", std::span<const format::Value>(items));
    for (const std::string& line : out.records) ROUTSTR(line);
    for (int32_t k = 1; k <= 16; ++k) {
        if (JUSTIFYDLG.Justify(k) != 1) continue;
        ROUTSTR(composeLine("(' Justify_Txt(',I2,')=',A)", {k, JUSTIFYDLG.Justify_Txt(k).view().substr(0, 32)}));
    }
    ROUTSTR(composeLine("(' DAD, Vermiculite',3I3)", {r.GenDes(168), r.GenDes(165), r.GenDes(170)}));
}

}  // namespace

OVT_API void LV8IMPORT(const int32_t& op, int32_t& status) {
    status = 0;
    DeviceRecord& device = DEVICE;
    trace("('LV8Import iFun=',I3,'  IODFLT(23)=',I5,'  IODFLT(26)=',I6)", {op, device.IODFLT(23), device.IODFLT(26)});
    // A marker left by the previous call uses up this one: both flags are cleared, the requested
    // operation is not run and status stays 0. With IODFLT(27) at 800, for example, the call after
    // this one works normally again.
    if (device.IODFLT(27) > kBatchVersionMarker) {
        device.IODFLT(26) = 0;
        device.IODFLT(27) = 0;
        return;
    }
    switch (op) {
    case LV8IMPORT_LOAD: load(status); break;
    case LV8IMPORT_BASECALC: baseCase(true, status); break;
    case LV8IMPORT_UPGCALC: upgradeCase(true, status); break;
    case LV8IMPORT_BASE: baseCase(false, status); break;
    case LV8IMPORT_UPG: upgradeCase(false, status); break;
    default:
        COREMB(composeLine("(a,i9)", {" Ill LV8Import", op}));
        ABTERM(0);
        status = kUnknownRunOperation;
        break;
    }
    // Comes after the switch so that the values land on the generated house. A load runs no
    // generation, so it is left out.
    if (device.IODFLT(23) != kInteractiveProgram && op != LV8IMPORT_LOAD) case_runs::carryModelIntoFoundation();
    traceDone(op, status);
}
