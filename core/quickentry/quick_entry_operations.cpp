#include "core/quickentry/quick_entry_operations.h"

#include <algorithm>
#include <string>

#include "core/quickentry/generator/build_run.h"
#include "core/quickentry/temporary_house.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/house/new_house.h"
#include "core/house/provinces.h"
#include "core/records/economics.h"
#include "core/records/justifydlg.h"
#include "core/records/meters.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/config/configuration_file.h"
#include "core/services/weather/weather.h"

namespace ovt::qem {
namespace {

constexpr int32_t kGeometryCheckMode = 1;
constexpr int32_t kFullBuildMode = 3;
constexpr int32_t kWeatherDirectory = 5;

// What a generation run keeps through its reset of the house: the
// quick-entry model itself, its case images, meter data and the weather
// file and years of its reconciliation (which the house reset clears with
// the rest of a house), and what the user typed for the house -
// identification, justifications, addresses and the two address regions.
struct KeptThroughReset {
    Qem001Record model{};
    Qem002Record codes{};
    Qem005Record texts{};
    EcodatRecord cases{};
    EcodatcRecord caseNames{};
    Meter01Record meters{};
    Meter02Record meterNames{};
    PathField reconciliationWeather{};
    int16_t reconciliationYears = 0;
    RawchrRecord identification{};
    JustifydlgRecord justification{};

    void take() {
        model = QEM001;
        codes = QEM002;
        texts = QEM005;
        cases = ECODAT;
        caseNames = ECODATC;
        meters = METER01;
        meterNames = METER02;
        reconciliationWeather = MCP002.RECFIL(1);
        reconciliationYears = RAWDAT.reconciliationYears();
        identification = RAWCHR;
        justification = JUSTIFYDLG;
    }
    void putBack() const {
        QEM001 = model;
        QEM002 = codes;
        QEM005 = texts;
        ECODAT = cases;
        ECODATC = caseNames;
        METER01 = meters;
        METER02 = meterNames;
        MCP002.RECFIL(1) = reconciliationWeather;
        RAWDAT.reconciliationYears() = reconciliationYears;
        RAWCHR.HseId0 = identification.HseId0;
        RAWCHR.CLTCTY = identification.CLTCTY;
        RAWCHR.CLTPRV = identification.CLTPRV;
        RAWCHR.MALCTY = identification.MALCTY;
        RAWCHR.MALPRV = identification.MALPRV;
        RAWCHR.HSEREF = identification.HSEREF;
        RAWCHR.BLDCOD = identification.BLDCOD;
        RAWCHR.CLTPC = identification.CLTPC;
        RAWCHR.MALPC = identification.MALPC;
        RAWCHR.CLTPHN = identification.CLTPHN;
        RAWCHR.FileID = identification.FileID;
        RAWCHR.PreviousFileID = identification.PreviousFileID;
        RAWCHR.JSTTXT = identification.JSTTXT;
        JUSTIFYDLG.Justify = justification.Justify;
        JUSTIFYDLG.Justify_Txt = justification.Justify_Txt;
    }
};

void generate(int32_t op, int32_t& status) {
    static KeptThroughReset kept;  // large: kept off the stack
    kept.take();
    NEWHSE();
    kept.putBack();
    // The house takes the region the model gives it; so does a province
    // the user has not picked.
    if (op == QEM_BUILD) followHouseRegion();
    int32_t ok = 0;
    BuildQ(op == QEM_BUILD ? kFullBuildMode : kGeometryCheckMode, ok);
    if (op == QEM_GEOCHK) {
        ROUTSTR(ok != 0 ? " Geometry Check Completed" : " Geometry Check failed");
    } else if (ok != 0) {
        DEVICE.NOHSE = 0;
        DEVICE.CALDON = 1;
    } else {
        ROUTSTR(" Unable to generate QEM house data");
    }
    if (ok != 0) status = 0;
}

}  // namespace

// The directory the host named in HFILN becomes the active weather
// library; a name longer than its field is refused, never cut.
void weatherDirectory(int32_t& status) {
    std::string_view name = trimmed(FILNAM.HFILN.view());
    if (!name.empty() && name.back() == '\0') name = trimmed(name.substr(0, name.size() - 1));
    if (name.size() > FILNAM.CURFIL(2).size()) {
        ROUTSTR(" QEMFUN 5: weather directory name longer than its field: " + std::string(name));
        status = kWeatherDirectory;
        return;
    }
    FILNAM.CURFIL(2).assign(name);
    PathField folder = FILNAM.AltPath(1);
    int32_t result = 0;
    WFDIR(DEVICE.LUNTAB(4), DEVICE.LUNTAB(5), folder.c, FILNAM.WDRPTH.c, result);
    status = result;
    if (result != 0) return;
    FILNAM.OVTFIL(2) = FILNAM.CURFIL(2);
    FILNAM.OVTFIL(4) = FILNAM.CURFIL(4);
    int32_t written = 0;
    CONFIG(1, written);
}

void operation(const int32_t& op, int32_t& status) {
    const int32_t number = op;  // the caller may pass its status as op
    const int32_t callerStatus = status;
    status = number;
    if ((number >= 1 && number <= 3) || number == 18 || number == 19) qem::pickWallCodes(number);
    if (number == 39) qem::pickPonyWallCode();
    if (qem::componentOperation(number)) {
        qem::componentResistance(number, callerStatus, status);
        return;
    }
    if (qem::fuelOperation(number)) {
        qem::fuelCosts(number, status);
        return;
    }
    switch (number) {
    case QEM_GEOCHK:
    case QEM_BUILD: qem::generate(number, status); break;
    case QEM_DATFIX: qem::dataFix(status); break;
    case QEM_NEWHSE: qem::newHouse(status); break;
    case 5: qem::weatherDirectory(status); break;
    case QEM_CLEAR:
        qem::clearModel();
        status = 0;
        break;
    case QEM_GARAGE: qem::garageDefaults(status); break;
    case QEM_GEODEF: qem::geometryDefaults(status); break;
    case QEM_LODCHK: qem::loadedHouseCheck(status); break;
    case qem::QEM_TMPSAVE:
    case qem::QEM_TMPRESTORE:
    case qem::QEM_TMPDELETE: qem::temporaryHouse(number, status); break;
    case QEM_STOREY: qem::selectorChangeCheck(QEM001.QemOpt(6) == 1, status); break;
    case QEM_OUTDIM: qem::walkoutDefaults(); break;
    case QEM_DEFHSE: qem::defaultHouse(status); break;
    default: COREMB(composeLine("(a,i3)", {" ILL QemFun call #", number})); break;
    }
}

}  // namespace ovt::qem
