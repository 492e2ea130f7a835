// The operations that set the quick-entry model as a whole: the data fix,
// the new, cleared and default house, the garage, geometry and walkout
// defaults, and the check of a loaded house.
#include <algorithm>
#include <array>
#include <string>

#include "core/house/new_house.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/quickentry/dimension_defaults.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/library_defaults.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/option_ranges.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/temporary_house.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/justifydlg.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/units/length_constants.h"
#include "core/services/weather/weather_places.h"

namespace ovt {
namespace {

constexpr int32_t kNotGeneratedAlert = 940;
constexpr int32_t kDefaultStationCap = 30;

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

// QemOpt(2..41) of the default house; 26 and 36 come from the weather station.
constexpr std::array<int32_t, 40> kDefaultOptions = {
    0, 3, 1, 2, 1, 1, 2, 1, 2, 4, 2, 7, 1, 2, 9, 4, 8, 3, 10, 4,  // 2..21
    5, 7, 4, 1, 0, 1, 1, 1, 2, 2, 2, 1, 2, 1, 0, 2, 4, 1, 1, 2,   // 22..41
};

// QemOpt(n) of the default house's table, n = 2 to 41.
int32_t defaultOption(int32_t n) { return kDefaultOptions[std::size_t(n - 2)]; }

// The library floor header of the default house, and of the one between its storeys.
constexpr std::string_view kDefaultHeaderCode = "1800100000";

// Garage attached lengths as shares of the garage width and depth, by layout.
constexpr std::array<float, 6> kGarageWidthShare = {0.0f, 0.0f, 1.0f, 1.0f, 1.0f, 0.5f};
constexpr std::array<float, 6> kGarageDepthShare = {1.0f, 0.5f, 0.0f, 1.0f, 0.5f, 1.0f};

void replaceNul(Chars<30>& text, char by) { std::replace(text.c, text.c + 30, '\0', by); }
void replaceNul(Chars<32>& text, char by) { std::replace(text.c, text.c + 32, '\0', by); }

void clearMeters() {
    for (int m = 1; m <= Meter01Record::kMeters; ++m) {
        for (int r = 1; r <= Meter01Record::kReadings; ++r) {
            METER01.MTRDTE(m, r) = 0;
            METER01.MTRVAL(m, r) = 0.0f;
        }
        for (int k = 1; k <= 5; ++k) METER01.MTRSET(m, k) = 0;
    }
    for (auto& name : METER02.MTRNAM) name.blank();
}

void clearSavings() {
    Qem001Record& m = QEM001;
    std::fill(m.ECMflags.begin(), m.ECMflags.end(), I4(0));
    std::fill(m.ECMopt2.begin(), m.ECMopt2.end(), R4(0.0f));
    std::fill(m.ECMopt3.begin(), m.ECMopt3.end(), I4(0));
    std::fill(m.ECMval.begin(), m.ECMval.end(), R4(0.0f));
}

void clearAddresses() {
    RAWCHR.CLTCTY.blank();
    RAWCHR.CLTPRV.blank();
    RAWCHR.MALCTY.blank();
    RAWCHR.MALPRV.blank();
    RAWCHR.HSEREF.blank();
    RAWCHR.BLDCOD.blank();
    RAWCHR.CLTPC.blank();
    RAWCHR.MALPC.blank();
}

}  // namespace

void qem::dataFix(int32_t& status) {
    ROUTSTR(" QEMfun #2 - data check");
    for (const qem::OptionRange& r : qem::kOptionRanges) {
        const int32_t value = opt(r.element);
        if (value >= r.low && value <= r.high) continue;
        ROUTSTR(composeLine("(a,5i5)", {" Data fix", r.element, value, r.low, r.high, r.fallback}));
        opt(r.element) = r.fallback;
    }
    status = 0;
}

// The choices, values, flags, codes, window table and meter data; the
// savings table with them.
void qem::clearModel() {
    Qem001Record& m = QEM001;
    std::fill(m.QemOpt.begin(), m.QemOpt.end(), I4(0));
    std::fill(m.QemRel.begin(), m.QemRel.end(), R4(0.0f));
    std::fill(m.QemOptFlg.begin(), m.QemOptFlg.end(), I4(0));
    std::fill(m.QemRelFlg.begin(), m.QemRelFlg.end(), I4(0));
    std::fill(QEM002.QemCod.begin(), QEM002.QemCod.end(), chars<10>(kNoCode));
    clearSavings();
    opt(161) = -1;
    opt(166) = 2;
    std::fill(m.WinOpt.begin(), m.WinOpt.end(), I4(0));
    std::fill(m.WinRel.begin(), m.WinRel.end(), R4(0.0f));
    std::fill(QEM002.WinCod.begin(), QEM002.WinCod.end(), chars<6>("000000"));
    clearMeters();
}

void qem::newHouse(int32_t& status) {
    clearModel();
    // A new house carries nothing of the house before it. A generation run
    // keeps the economics with the case images and the reconciliation
    // through its reset of the house, so they are cleared here, with the
    // meter data, as the house reset clears them.
    clearEconomics();
    forgetReconciliation();
    // Nor the last house's fuel-cost file: a new house names none until
    // fuel costs are loaded for it (the interactive program loads its
    // active fuel library, which the house then names). The table still
    // holds that file's blocks, so it counts as not loaded: the generation
    // loads the library in use for the new house, as after a fresh start.
    FUELC02.FCFiln.blank();
    FUELC01.FCFLdd = 0;
    QEM001.ECMflags(32) = 1;
    for (auto& line : QEM002.QemInfo) line.blank();
    QEM005.BldrName.blank();
    QEM005.PrjCod10.blank();
    QEM005.TaxRoll.blank();
    QEM005.QemInfo5.blank();
    QEM005.QemInfo6.blank();
    QEM005.HtgModel.blank();
    for (auto& line : RAWCHR.HseId0) line.blank();
    setBuiltInDimensionDefaults();
    clearAddresses();
    replaceNul(CTLCHR.USRFID, '~');
    replaceNul(CTLCHR.USRNAM, '\\');
    RAWCHR.FileID = CTLCHR.USRFID;
    RAWCHR.PreviousFileID.blank();
    RAWCHR.BLDNAM() = CTLCHR.USRNAM;
    RAWCHR.CLTPHN.blank();
    for (int k = 1; k <= 16; ++k) {
        JUSTIFYDLG.Justify(k) = 2;
        JUSTIFYDLG.Justify_Txt(k).blank();
    }
    RAWCHR.JSTTXT.blank();
    JUSTIFYDLG.Justify(12) = 1;
    DEVICE.NOHSE = 1;
    FILNAM.HFILN.assign("Untitled.Hdf");
    FILNAM.HFILE1 = FILNAM.HFILN;
    forgetTemporaryHouse();
    if (DEVICE.IODFLT(23) == kInteractiveProgram) {
        const int32_t edition = DEVICE.IODFLT(17);
        const int16_t mode = (edition == 5 || edition >= 10) ? kNewHouseRating : kGeneralMode;
        opt(62) = mode;
        RAWDAT.programMode() = mode;
    }
    status = 0;
}

void qem::garageDefaults(int32_t& status) {
    status = 0;
    if (opt(8) != 1) {
        opt(8) = 2;
        opt(32) = 2;
        opt(33) = 1;
        opt(34) = 2;
        opt(35) = 1;
        for (int n = 13; n <= 16; ++n) rel(n) = 0.0f;
        return;
    }
    if (opt(33) < 1 || opt(33) > 3) opt(33) = 1;
    if (opt(33) <= 2) {
        const float toUnits = metricModel() ? 1.0f : kFeetPerMetre;
        rel(13) = (opt(33) == 1 ? 3.048f : 6.096f) * toUnits;
        rel(14) = 6.096f * toUnits;
    }
    if (opt(34) < 1 || opt(34) > 2) opt(34) = 2;
    if (opt(35) < 1 || opt(35) > 7) opt(35) = 1;
    if (opt(35) <= 6) {
        const auto layout = std::size_t(opt(35) - 1);
        rel(15) = kGarageWidthShare[layout] * rel(13);
        rel(16) = kGarageDepthShare[layout] * rel(14);
    }
}

void qem::geometryDefaults(int32_t& status) {
    for (int n = 45; n <= 59; ++n) rel(n) = 0.0f;
    // Every height of the foundation and the storeys, the pony wall's too,
    // the default of the house's storey model and foundation as they are
    // now, and the highest ceiling the height they make.
    heightDefaults(true);
    QEM001.QemRelFlg(241) = 0;
    rel(241) = houseHeight(metricModel());
    // The half storey's heights are geometry too: the user's own may be
    // ones the builder cannot build once the house is narrower.
    halfStoreyDefaults();
    QEM001.QemRelFlg(240) = 0;
    takeSharedFoundationLength();
    status = 0;
}

void qem::loadedHouseCheck(int32_t& status) {
    status = 0;
    if (RAWDAT.GenDes(86) >= 1) return;
    int32_t answer = 0;
    ALERT(kNotGeneratedAlert, kAlertOk, answer);
    status = kNotGeneratedAlert;
}

// The ten lengths and heights of a new walkout, L1 to d5, given in metres
// and written in the house's units, as the footprint's and the garage's
// defaults are.
void qem::walkoutDefaults() {
    constexpr std::array<float, 10> kWalkoutMetres = {18.0f, 12.0f, 2.0f, 2.0f, 2.24f, 1.0f, 0.3f, 0.3f, 1.0f, 0.3f};
    const float toUnits = metricModel() ? 1.0f : kFeetPerMetre;
    for (int k = 0; k < 10; ++k) rel(230 + k) = kWalkoutMetres[std::size_t(k)] * toUnits;
    opt(81) = 1;
    opt(82) = 1;
    opt(83) = 0;
}

void qem::defaultHouse(int32_t& status) {
    status = 0;
    const int32_t stations = DIRWTH.NUMCTY;
    int32_t s = DEVICE.weatherStation();
    if (s < 1 || s > stations) {
        s = std::min(stations, kDefaultStationCap);
        DEVICE.weatherStation() = s;
    }
    // With no weather library loaded there is no station to take a region from.
    const WeatherPlace place = placeOf(s);
    const int32_t region = place.region;
    opt(1) = region;
    opt(26) = std::max(place.position, 1);
    QEM001.weatherStation() = s;
    if (region >= 1 && region <= int32_t(regionSlots)) {
        RAWCHR.CLTPRV = DIRWTHC.REGNAM(region);
        RAWCHR.MALPRV = DIRWTHC.REGNAM(region);
    }
    for (int32_t i = 2; i <= 41; ++i) {
        if (i == 26 || i == 36) continue;
        opt(i) = defaultOption(i);
    }
    for (int32_t i = 42; i <= 256; ++i) opt(i) = 0;
    opt(44) = 1;
    opt(45) = 1;
    opt(60) = opt(19);
    opt(61) = opt(20);
    opt(64) = 256;
    opt(98) = 1;
    opt(101) = 2;
    opt(135) = 4;
    opt(136) = 0;
    opt(161) = -1;
    // QemOpt(149) and (150), the client's and the mailing province, stay 0
    // from the clearing above: not picked, they follow the house's region.
    rel(1) = 12.0f;
    rel(2) = 18.0f;
    rel(7) = 21.0f;
    rel(8) = 19.0f;
    rel(11) = 81.0f;
    rel(12) = 0.572f;
    for (int32_t i = 13; i <= 256; ++i) rel(i) = 0.0f;
    for (int32_t k = 6; k <= 32; ++k) QEM002.QemCod(k).assign(kNoCode);
    // The library's floors of a house given no library record: the floor
    // their operations take for a missing code, so that the exposed floor
    // and the floor above a crawl space, at their first choice, are built
    // with a floor rather than with none.
    QEM002.QemCod(12).assign(kMissingFloorCode);
    QEM002.QemCod(14).assign(kMissingFloorCode);
    rel(102) = rel(103) = 50.0f;
    rel(110) = rel(115) = 16.0f;
    rel(120) = rel(122) = 0.333f;
    rel(121) = rel(123) = 0.13f;
    rel(130) = 0.25f;
    rel(131) = 0.2f;
    QEM002.QemCod(13).assign("001");
    QEM002.QemCod(16).assign("001");
    QEM002.QemCod(17).assign(kDefaultHeaderCode);
    QEM002.QemCod(18).assign(kDefaultHeaderCode);
}

void qem::defaultHouseFoundation() {
    for (int32_t n : {21, 22}) opt(n) = defaultOption(n);
    for (int32_t n : {51, 52, 53, 54, 68, 69, 71, 72, 73, 74, 75, 76}) opt(n) = 0;
    for (int32_t n : {71, 72, 88, 89, 90, 96, 107, 170, 171, 172, 173, 174}) rel(n) = 0.0f;
    for (int32_t k : {4, 8, 10, 11, 27}) QEM002.QemCod(k).assign(kNoCode);
    QEM002.QemCod(17).assign(kDefaultHeaderCode);
}

}  // namespace ovt
