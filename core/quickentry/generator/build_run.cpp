#include "core/quickentry/generator/build_run.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string>

#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/generator/ceilings.h"
#include "core/quickentry/generator/doors.h"
#include "core/quickentry/generator/footprint.h"
#include "core/quickentry/generator/foundation_generator.h"
#include "core/quickentry/generator/generator_state.h"
#include "core/quickentry/generator/house_totals.h"
#include "core/quickentry/generator/storeys.h"
#include "core/quickentry/generator/systems/build_systems.h"
#include "core/quickentry/generator/windows.h"
#include "core/quickentry/dimension_defaults.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/storey_heights.h"
#include "core/records/justifydlg.h"
#include "core/records/qem001.h"
#include "core/records/qem005.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/round_trip.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

using generator::GeneratorState;

// QEMFUN operation: the crawl-space wall code from its layers.
constexpr int32_t QEM_CODLAY = 19;

constexpr std::array<int32_t, 7> kStoreysOfModel = {1, 2, 2, 3, 3, 1, 1};
constexpr std::array<float, 5> kShapeOfCorners = {1.0f, 0.9f, 0.85f, 0.82f, 0.80f};  // 4, 6, 8, 10, 12 corners
// The summary of the generated house: QemRel(21..59).
constexpr int32_t kFirstSummaryValue = 21;
constexpr int32_t kLastSummaryValue = 59;
constexpr int32_t kSummaryNotFiniteMessage = 1404;

void markRatingFile(GeneratorState& state) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    raw.GenDes(86) = 4;
    const bool newHouses = QEM005.QemInfo6.view().substr(0, 4) == "VKNH" || m.QemOpt(162) == 1;
    raw.GenDes(166) = newHouses ? 1 : 2;
    state.notNH = raw.GenDes(166) != 1 ? 1 : 0;
    ROUTSTR(composeLine("(a,4i5)", {"BuildQ Yr Mo Da =", m.QemOpt(95), m.QemOpt(96), m.QemOpt(97)}));
}

// The checks that may refuse the model before anything is written.
bool modelAccepted() {
    Qem001Record& m = QEM001;
    int32_t status = 0;
    qem::check(CHK_CEILTY, status);
    if (status == 0) qem::check(CHK_GARAGE, status);
    if (m.QemOpt(4) > 1 && m.QemOpt(5) > 2) {
        int32_t answer = 0;
        ALERT(kAttachedNeedsRectangleAlert, kAlertOk, answer);
        return false;
    }
    if (status == 0) qem::check(CHK_WALKOUT, status);
    return status == 0;
}

bool codesAccepted() {
    Qem001Record& m = QEM001;
    int32_t status = 0;
    qem::check(CHK_GEOCALC, status);
    qem::check(CHK_BSMSTR, status);
    m.QemOpt(50) = m.QemOpt(77);
    qem::operation(QEM_FLRCOD, status);
    const int32_t type = m.QemOpt(7);
    if (type >= 7 && type <= 9) {
        qem::operation(QEM_CODLAY, status);
    } else if (type < 7) {
        m.QemOpt(50) = m.QemOpt(54);
        qem::operation(QEM_HDRCOD, status);
    }
    return status == 0;
}

void makeModelMetric(GeneratorState& state) {
    METSET(1, "M");
    state.wasMetric = 1;
    if (QEM001.QemOpt(6) > 1) {
        state.wasMetric = 0;
        int32_t status = 0;
        qem::check(CHK_TOMETRIC, status);
    }
}

void dumpModel() {
    if (!diagnosticsOn()) return;
    const Qem001Record& m = QEM001;
    const RawdatRecord& raw = RAWDAT;
    for (int32_t first = 1; first <= 91; first += 15) {
        const int32_t last = first + 14;
        ROUTSTR(composeLine("(a,i4,a,16i4)",
                            {" Opt -", first, " -", last, m.QemOpt(first), m.QemOpt(first + 1), m.QemOpt(first + 2),
                             m.QemOpt(first + 3), m.QemOpt(first + 4), m.QemOpt(first + 5), m.QemOpt(first + 6),
                             m.QemOpt(first + 7), m.QemOpt(first + 8), m.QemOpt(first + 9), m.QemOpt(first + 10),
                             m.QemOpt(first + 11), m.QemOpt(first + 12), m.QemOpt(first + 13), m.QemOpt(first + 14)}));
    }
    for (int32_t first = 1; first <= 7; first += 6)
        ROUTSTR(composeLine("(a,i4,a,i4,6f10.2)",
                            {" Rel -", first, " -", first + 5, m.QemRel(first), m.QemRel(first + 1),
                             m.QemRel(first + 2), m.QemRel(first + 3), m.QemRel(first + 4), m.QemRel(first + 5)}));
    ROUTSTR(composeLine("(' Depressur GenDes(151), GenDat(126)',I3,F9.0)", {raw.GenDes(151), raw.GenDat(126)}));
    const JustifydlgRecord& j = JUSTIFYDLG;
    ROUTSTR(composeLine("(' Justify ',I5,16I3,2A)",
                        {raw.GenDes(162), j.Justify(1), j.Justify(2), j.Justify(3), j.Justify(4), j.Justify(5),
                         j.Justify(6), j.Justify(7), j.Justify(8), j.Justify(9), j.Justify(10), j.Justify(11),
                         j.Justify(12), j.Justify(13), j.Justify(14), j.Justify(15), j.Justify(16)}));
    for (int32_t n = 1; n <= 16; ++n)
        if (j.Justify(n) == 1)
            ROUTSTR(composeLine("(' Justify_Txt(',I2,')=',A)", {n, j.Justify_Txt(n).view().substr(0, 32)}));
    ROUTSTR(composeLine("(' DAD, Vermiculite',3I3)", {raw.GenDes(168), raw.GenDes(165), raw.GenDes(170)}));
}

// Heights left unset take their defaults, and show as defaults, not as the
// user's; storey heights the user did not type follow the storey model. The
// foundation and storey rows of DFLTD01 take the model's heights for the run.
void setHeights() {
    Qem001Record& m = QEM001;
    qem::takeStoreyHeightDefaults(m.QemOpt(3));
    for (int32_t n = 176; n <= 182; ++n) {
        if (m.QemRel(n) >= 0.01f) continue;
        m.QemRel(n) = m.QemRel(n + 7);
        m.QemRelFlg(n) = 0;
    }
    ROUTSTR(composeLine("(a,4f9.3)", {"QemRel 176,177,96", m.QemRel(176), m.QemRel(177), m.QemRel(96)}));
    const int32_t type = m.QemOpt(7);
    if (type == 2) {
        m.DFLTD01(1, 9) = m.QemRel(176);
        m.DFLTD01(1, 2) = m.QemRel(177) - m.QemRel(176);
    } else if (type == 1 || (type >= 3 && type <= 6)) {
        m.DFLTD01(1, 3) = m.QemRel(177) - m.QemRel(176);
        float aboveGrade = m.QemRel(176);
        if (type == 1 && m.QemOpt(83) == 2) aboveGrade -= m.QemRel(96);
        m.DFLTD01(1, 10) = aboveGrade;
    } else if (type >= 7 && type <= 9) {
        m.DFLTD01(1, 1) = m.QemRel(178);
    }
    for (int32_t n = 180; n <= 182; ++n)
        if (const int32_t row = qem::storeyRow(m.QemOpt(3), n); row != 0) m.DFLTD01(1, row) = m.QemRel(n);
}

// DFLTD01's heights are the defaults of the storeys and the foundation,
// the house's library record's: a run builds with the model's heights
// written over them and puts them back, so that neither a height the user
// typed nor one of another storey model becomes a default.
class DefaultHeightsKept {
public:
    DefaultHeightsKept() {
        for (int32_t i = 1; i <= qem::kStoreySchemeRows; ++i) heights_[std::size_t(i - 1)] = QEM001.DFLTD01(1, i);
    }
    ~DefaultHeightsKept() {
        for (int32_t i = 1; i <= qem::kStoreySchemeRows; ++i) QEM001.DFLTD01(1, i) = heights_[std::size_t(i - 1)];
    }
    DefaultHeightsKept(const DefaultHeightsKept&) = delete;
    DefaultHeightsKept& operator=(const DefaultHeightsKept&) = delete;

private:
    std::array<float, qem::kStoreySchemeRows> heights_{};
};

void resetResults(GeneratorState& state) {
    Qem001Record& m = QEM001;
    for (int32_t n = 13; n <= 256; ++n) state.rQemRel(n) = 0.0f;
    state.totFlr = 0.0f;
    for (int32_t n = 45; n <= 59; ++n)
        if ((n <= 56 || n == 59) && m.QemRelFlg(n) == 0) m.QemRel(n) = 0.0f;
}

void setDate() {
    const Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    int32_t year = m.QemOpt(95), month = m.QemOpt(96), day = m.QemOpt(97);
    if (year * month * day < 1) {
        const std::tm now = localNow();
        year = now.tm_year + 1900;
        month = now.tm_mon + 1;
        day = now.tm_mday;
    }
    raw.GenDes(65) = static_cast<int16_t>(year);
    raw.GenDes(66) = static_cast<int16_t>(month);
    raw.GenDes(67) = static_cast<int16_t>(day);
}

void setPlan(GeneratorState& state) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    int32_t model = m.QemOpt(3);
    if (model < 1 || model > 7) model = 1;
    raw.GenDes(2) = static_cast<int16_t>(model);
    state.NumFlr = kStoreysOfModel[static_cast<std::size_t>(model - 1)];
    if (m.QemOpt(8) != 1) m.QemOpt(8) = 2;
    state.garage = m.QemOpt(8) == 1;
    state.efg = m.QemOpt(34) == 2;
    state.gA = state.garage ? m.QemRel(15) * m.QemRel(16) : 0.0f;
    if (!state.garage && m.QemRelFlg(59) == 0) m.QemRel(59) = 0.0f;
    if (m.QemOpt(7) == 7) m.QemOpt(29) = 2;
    state.half = qem::halfStoreyChosen();
    // A plan shape beyond the table is the rectangle, as the data fix makes it.
    int32_t shape = m.QemOpt(5);
    if (shape < 1 || shape > 8) shape = 1;
    state.Cnr = shape < 3 ? 4 : shape <= 4 ? 2 * shape : 2 * shape - 4;
    state.Shape = kShapeOfCorners[static_cast<std::size_t>((state.Cnr - 2) / 2 - 1)];
    raw.GenDes(68) = static_cast<int16_t>(std::clamp(m.QemOpt(5) - 1, 1, 8));
    if (!state.build)
        ROUTSTR(composeLine("(a,3i5,f8.2)", {" NumFlr, Cnr, Shape", state.NumFlr, state.Cnr, m.QemOpt(5), state.Shape}));
}

void setUpWindows(GeneratorState& state) {
    Qem001Record& m = QEM001;
    generator::setStoreyRowsAndFractions(state);
    if (generator::windowTableCustomised()) generator::copyWindowTable(state);
    else generator::setUpWindowCode(state);
    if (m.QemOptFlg(3) == 0 || state.garage) {
        for (int32_t n = 45; n <= 56; ++n) {
            m.QemRelFlg(n) = 0;
            if (state.garage) m.QemRel(n) = 0.0f;
        }
        m.QemOptFlg(3) = 0;
    }
}

bool buildFoundation(GeneratorState& state, int32_t mode) {
    Qem001Record& m = QEM001;
    const int32_t units = m.QemOpt(6);
    m.QemOpt(6) = 1;
    int32_t walkout = 0, status = 0;
    const int32_t garageFlag = state.garage ? 1 : 0;
    generator::BuildFdn(mode, state.W, state.D, state.above, state.winW, state.Cnr, state.gA, garageFlag,
                        state.totFlr, state.G, state.rQemRel, walkout, status);
    m.QemOpt(6) = units;
    return status != 0;
}

// Everything past the metric conversion: false when a step ends the run.
bool buildHouse(GeneratorState& state, int32_t mode) {
    dumpModel();
    setHeights();
    resetResults(state);
    setDate();
    setPlan(state);
    int32_t status = 0;
    generator::FootPrint(state.Shape, state.W, state.D, state.A, status);
    if (status != 0) return false;
    ROUTSTR(composeLine("(a,i3,3f9.2,2i3)", {" BuildQ FootPrint", mode, state.W, state.D, state.A, QEM001.QemOpt(51),
                                             QEM001.QemOpt(52)}));
    setUpWindows(state);
    float largest = 0;
    if (!generator::setStoreyAreas(state, largest)) return false;
    int32_t nWall = state.NumFlr;
    int32_t ceilingsOk = 0;
    generator::BuildC(state.wasMetric, state.half ? 1 : 0, nWall, largest, state.rQemRel, ceilingsOk);
    if (ceilingsOk == 0) return false;
    generator::buildStoreyWalls(state, nWall);
    if (!generator::buildDoors(state)) return false;
    if (!buildFoundation(state, mode)) return false;
    if (!generator::setVolumeAndAirTightness(state)) return false;
    generator::exposedFloorWithoutGarage(state);
    generator::setBuildingHeight(state);
    if (state.build) {
        int32_t systems = 0;
        generator::BuildSystems(state, systems);
        if (systems == 0) return false;
    }
    generator::writeSwitchesAndSummary(state);
    return true;
}

// Truncated as a real, not as an integer: a value beyond the integers (from
// a described dimension far beyond any house) has no decimals to lose, and
// one too large for ten times itself stays as it is.
float toOneDecimal(float value) {
    const float tenths = 10.0f * value + 0.5f;
    return std::isfinite(tenths) ? std::trunc(tenths) * 0.1f : value;
}

// The closing step of every run past the metric conversion: the model back
// in the user's units with its storey and foundation entries to one decimal.
void closeRun(bool completed) {
    Qem001Record& m = QEM001;
    if (m.QemOpt(6) > 1) {
        int32_t status = 0;
        qem::check(CHK_TOIMPERIAL, status);
    }
    for (int32_t n = 45; n <= 59; ++n) m.QemRel(n) = toOneDecimal(m.QemRel(n));
    // A completed run restored the core's units with the house; a failed
    // one must not leave them metric.
    if (!completed) generator::restoreCoreUnits();
}

// A model whose dimensions give the house an area or a volume beyond every
// real (a width or a storey ratio far beyond any house) generates no house:
// the run reports a failure rather than a house no calculation can use.
bool summaryFinite() {
    for (int32_t n = kFirstSummaryValue; n <= kLastSummaryValue; ++n) {
        if (std::isfinite(QEM001.QemRel(n))) continue;
        const std::string text = messageText(kSummaryNotFiniteMessage);
        COREMB(text);
        ROUTSTR(text);
        return false;
    }
    return true;
}

}  // namespace

void BuildQ(const int32_t& mode, int32_t& ok) {
    // The model's entered values come back from metric exactly as entered.
    units::RoundTrip modelAsEntered;
    // A run that fails leaves the model as it found it, the areas it had
    // found included.
    static Qem001Record found;  // large: kept off the stack
    found = QEM001;
    GeneratorState state;
    markRatingFile(state);
    ok = 0;
    state.build = mode == kFullBuild;
    if (!modelAccepted()) return;
    if (!codesAccepted()) return;
    // A row unit's shared foundation wall the user did not type is the one
    // of the unit as it stands, in the units the model is held in here.
    if (QEM001.QemRelFlg(240) != 1) qem::takeSharedFoundationLength();
    const DefaultHeightsKept defaultHeights;
    makeModelMetric(state);
    const bool completed = buildHouse(state, mode);
    closeRun(completed);
    if (!completed) {
        QEM001 = found;
        return;
    }
    if (summaryFinite()) ok = 1;
}

}  // namespace ovt
