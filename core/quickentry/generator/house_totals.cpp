/*
 * Closes a generator run: settles the exposed floor and the building height, then fills the
 * general switches and the summary and returns the house to the user's units. The summary reads
 * section areas and wall perimeters from the house records, so walls, ceilings and the exposed
 * floor must be written before it. Its values are gathered in rQemRel and reach QemRel(21..59)
 * only after the unit conversion, so they stay metric there.
 */
#include "core/quickentry/generator/house_totals.h"

#include <algorithm>
#include <cmath>

#include "core/quickentry/ceiling_height_check.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/records/device.h"
#include "core/quickentry/model_conventions.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/units/units.h"
#include "core/services/units/length_constants.h"

namespace ovt::generator {
namespace {

constexpr float kRounding = 0.05f;
constexpr float kTopAboveBuilding = 1.5f;      // m, the top height over the highest ceiling
constexpr int32_t kCeilingCheckSwitch = 43;

// Values and flags go together, and QemOptFlg(3) with them, so that no storey entry still counts
// as the user's.
void clearStoreyEntries() {
    Qem001Record& m = QEM001;
    for (int32_t n = 45; n <= 56; ++n) {
        m.QemRelFlg(n) = 0;
        m.QemRel(n) = 0.0f;
    }
    m.QemOptFlg(3) = 0;
}

void writeSwitches() {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    raw.GenDes(139) = static_cast<int16_t>(m.QemOpt(153));
    raw.GenDat(126) = m.QemRel(244);
    raw.GenDes(151) = static_cast<int16_t>(qem::depressurizationStatus());
    raw.GenDes(152) = m.QemOpt(155) == 1 ? 1 : 2;
    raw.GenDes(165) = static_cast<int16_t>(m.QemOpt(161));
    raw.GenDes(168) = m.QemOpt(163) == 1 ? 1 : 2;
    // Unlike the switches above, this one is normalised in the model as well: an unset 0 becomes 2
    // there too.
    if (m.QemOpt(160) != 1) m.QemOpt(160) = 2;
    raw.GenDes(162) = static_cast<int16_t>(m.QemOpt(160));
}

void logSummary(const GeneratorState& state) {
    const WorkResults& r = state.rQemRel;
    ROUTSTR("Geometry Check - Summary data");
    ROUTSTR(composeLine("(a,5f10.2)", {" rQemRel(iOfs+i)  1 ..  5", r(21), r(22), r(23), r(24), r(25)}));
    ROUTSTR(composeLine("(a,5f10.2)", {" rQemRel(iOfs+i)  6 .. 10", r(26), r(27), r(28), r(29), r(30)}));
    ROUTSTR(composeLine("(a,5f10.2)", {" rQemRel(iOfs+i) 11 .. 13", r(31), r(32), r(33)}));
}

void logDetails(const GeneratorState& state) {
    const WorkResults& r = state.rQemRel;
    ROUTSTR("Geometry Check - Detailed data");
    for (int32_t first = 34; first <= 58; first += 6) {
        // Rows start at 34, 40, 46, 52 and 58. The last holds only 58 and 59, so its other four
        // columns print zero instead of values from beyond the block.
        const int32_t last = std::min(first + 5, 59);
        auto at = [&](int32_t n) { return n <= last ? r(n) : 0.0f; };
        ROUTSTR(composeLine("(i3,a,i3,6f10.2)", {first, " ..", last, at(first), at(first + 1), at(first + 2),
                                                 at(first + 3), at(first + 4), at(first + 5)}));
    }
}

}  // namespace

std::string_view modelUnitsLetter() {
    switch (QEM001.QemOpt(6)) {
        case 2: return "I";
        case 3: return "U";
        default: return "M";
    }
}

void restoreCoreUnits() {
    const std::string_view letter = modelUnitsLetter();
    METSET(letter == "M" ? 1 : 0, letter);
}

void exposedFloorWithoutGarage(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    // With a garage, an exposed floor comes from the storey wall step, and writing one here would
    // replace it.
    if (state.garage) return;
    // An area of 0.1 m2 or less counts as no floor: 0.08 is cleared to 0, 0.5 is written.
    if (m.QemRel(59) <= 0.1f) {
        m.QemRel(59) = 0.0f;
        m.QemRelFlg(59) = 0;
        return;
    }
    m.QemRelFlg(59) = 1;
    writeExposedFloor(m.QemRel(59), "EXPFloor-");
}

void setBuildingHeight(const GeneratorState& state) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    ROUTSTR(composeLine("(a,f10.2,L4,f10.1,2i4)", {" BuildQ House Volume (@BuildIT) Rel59", raw.HSEVOL,
                                                    format::Value::logical(state.build), m.QemRel(59),
                                                    raw.GenDes(128), raw.GenDes(129)}));
    bool storeyEntries = false;
    for (int32_t n = 45; n <= 56; ++n) storeyEntries = storeyEntries || m.QemRelFlg(n) != 0;
    // The next line resets this flag when there is a garage, so it stays 1 only with storey
    // entries and no garage.
    if (storeyEntries) m.QemOptFlg(3) = 1;
    if (!storeyEntries || state.garage) clearStoreyEntries();
    // The model is in metres for the run. Only a highest ceiling the user
    // typed is the user's: one an earlier run wrote back is that house's
    // height, which this one works out again.
    float s = qem::houseHeight(true);
    const float entered = m.QemRel(241);
    // A flagged entry of 8.0 against a computed 7.2 gives a building height of 8.0 and a top
    // height of 9.5. Without the flag 7.2 stands and FLUEHT() is left alone.
    if (m.QemRelFlg(241) == 1 && entered > kRounding && std::fabs(entered - s) > kRounding) {
        if (DEVICE.IODFLT(kCeilingCheckSwitch) != 0) {
            const int32_t units = m.QemOpt(6);
            // The entry is in metres here, so the check runs under the metric setting and the
            // user's choice of units is put back after it.
            m.QemOpt(6) = 1;
            float total = 0;
            int32_t ok = 0;
            CHECK_CEILING_HT(1, entered, total, ok);
            m.QemOpt(6) = units;
        }
        m.QemRelFlg(241) = 1;
        // Read again instead of using entered, so that a change made to the element during the
        // check counts.
        s = m.QemRel(241);
        raw.FLUEHT() = s + kTopAboveBuilding;
    } else {
        m.QemRelFlg(241) = 0;
    }
    m.QemRel(241) = s;
    raw.BLDGHT() = s;
}

void writeSwitchesAndSummary(GeneratorState& state) {
    Qem001Record& m = QEM001;
    RawdatRecord& raw = RAWDAT;
    RawchrRecord& chr = RAWCHR;
    WorkResults& r = state.rQemRel;
    writeSwitches();

    r(21) = state.A;
    r(22) = state.totFlr;
    raw.GenDat(116) = ARNET(kExposedFloors, 4) + state.totFlr;
    r(23) = ARNET(kCeilings, 2);
    r(24) = ARNET(kMainWalls, 2);
    r(25) = m.QemRel(4);
    r(33) = r(29) + r(30) + r(31) + r(32);
    if (!state.build) logSummary(state);

    r(35) = raw.GenDat(1);
    // Storey walls have the odd numbers 1, 3 and 5, with floor headers between them, so their
    // areas lie at 4, 6 and 8, and the perimeter of storey 3 is that of wall 5.
    r(41) = ARNET(kMainWalls, 4);
    r(42) = ARNET(kMainWalls, 6);
    r(43) = ARNET(kMainWalls, 8);
    for (int32_t i = 1; i <= state.NumFlr; ++i) r(53 + i) = raw.SectDim()(kMainWalls, 2, 2 * i - 1);
    r(59) = ARNET(kExposedFloors, 4);
    if (!state.build) logDetails(state);

    // Windows of a cathedral or sloped ceiling level are of the second kind.
    for (int32_t o = 1; o <= 8; ++o)
        for (int32_t n = 1; n <= raw.SectNum()(17 + o); ++n)
            raw.WinDim()(o, 1, n) = chr.LvlCod()(o, n)(1) == 'C' ? 183.1f : 181.1f;

    m.QemRel(65) = ARNET(kCeilings, 4);
    m.QemRel(66) = ARNET(kCeilings, 5);
    m.QemRel(67) = ARNET(kMainWalls, 4);
    m.QemRel(68) = ARNET(10, 4);

    const std::string_view letter = modelUnitsLetter();
    chr.IUNITS.assign(letter);
    if (letter != "M") {
        raw.GenDat(116) *= kSquareMetresPerSquareFoot;
        CVUNIT("M", letter);
    }
    restoreCoreUnits();
    for (int32_t n = 21; n <= 59; ++n) m.QemRel(n) = r(n);
    raw.GenDes(26) = 0;
}

}  // namespace ovt::generator
