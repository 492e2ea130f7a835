// The air-leakage block of the systems section: envelope area, the
// blower-door or house-type leakage (with the flues the check of a tested
// house narrowed to fit it), the terrain and shielding classes, the
// leakage shares, the leakage flows at 5 and 10 Pa and at the test
// pressure, and the exhaust devices with their design flows.
#include <cmath>
#include <string>

#include "core/calc/air/required_flow.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/report_lines.h"
#include "core/report/systems_section.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/texts/text_store.h"

namespace ovt::report {
namespace {

enum Text : int32_t {
    kEnvelopeArea = 1266,
    kHouseTypeLeakage = 1269,
    kMeasuredLeakage = 1270,
    kBlowerDoorTest = 1922,
    kTerrain = 1171,
    kTerrainAtHouse = 1172,
    kShielding = 1199,
    kShieldingAtHouse = 1200,
    kLeakageShares = 1201,
    kHouseTypeLeakageValue = 1271,
    kLeakagePerArea = 1272,
    kLeakageFlow = 1163,
    kReducedLeakage = 1165,
    kExhaustHeading = 1273,
    kExhaustDevices = 1274,
    kBasementRooms = 1387,
};
enum List : int32_t {
    kHouseTypeLeakages = 16,
    kTerrains = 35,
    kShieldings = 39,
    kLeakagePressures = 49,
    kExhaustDeviceKinds = 502,
    kTestKinds = 1047,
};
// Only this many leading letters of HSELET are compared with the house's own letter, so a house
// type position runs from 1 to 4.
constexpr int32_t kHouseTypeLetters = 4;
constexpr float kHouseTypeFactor = 0.4f;
constexpr float kLeakageToFlow = 0.249187f;
constexpr float kFlowAt5Pa = 0.63728f;  // 0.5 to the power 0.65
constexpr float kFlowExponent = 0.65f;
constexpr int32_t kDeviceTypes = 5;
// Fan units of each type of device: the main bathroom's device counts twice.
constexpr int32_t kFanUnits[kDeviceTypes] = {1, 1, 2, 1, 1};
constexpr int32_t kMainBathroom = 3;
constexpr float kDesignFlowPerUnit = 5.0f;  // L/s
constexpr int32_t kFlowFactor = 24;  // L/s to cfm

// Halves round away from zero: 2.5 gives 3, and -2.5 gives -3.
int32_t nearest(float value) { return int32_t(std::lround(value)); }

}  // namespace

// The leakage pressure as a short word: the first six characters of the list entry chosen by
// GenDes(58), without trailing blanks.
std::string leakagePressureWord() {
    constexpr std::size_t kWordLength = 6;
    std::string word = listItemText(kLeakagePressures, RAWDAT.GenDes(58)).substr(0, kWordLength);
    // For a word of blanks only, find_last_not_of returns npos, which wraps to 0 when 1 is added,
    // so the erase leaves an empty word.
    word.erase(word.find_last_not_of(' ') + 1);
    return word;
}

// Position of the house's letter among the house type letters. The result 0, no match, is what
// makes writeAirLeakage take the measured leakage instead of a house type's.
int32_t houseTypePosition() {
    for (int32_t k = 1; k <= kHouseTypeLetters; ++k) {
        if (CTLCHR.HSELET(std::size_t(k)) == RAWCHR.HSETYP(1)) return k;
    }
    return 0;
}

// Expects unitFlow, the flow of one fan unit, already in the units that flowLabel names, because
// nothing is converted here. Without any counted room it writes nothing, not even the heading.
void writeExhaustDevices(const SystemsSection& s, float unitFlow) {
    const air::RoomCounts& rooms = air::countedRooms();
    const int32_t count = air::roomSum(rooms);
    if (count < 1) return;
    writeNumbered(kExhaustHeading, {s.S});
    const std::string flow = s.flowLabel();
    auto devices = [&](int32_t t, int32_t n, float each) {
        writeNumbered(kExhaustDevices, {listItemText(kExhaustDeviceKinds, t), n, each, flow, float(n) * each, flow});
    };
    for (int32_t t = 1; t <= kDeviceTypes; ++t) {
        const int32_t n = rooms.rooms[std::size_t(t - 1)];
        if (n < 1) continue;
        // With a unit flow of 5 and three devices of this type, one line shows 1 device at 10 and
        // a second shows 2 at 5 each, 10 in all.
        if (t == kMainBathroom) {
            // The main bathroom's device at its own flow, the others at the
            // flow of the first type.
            devices(t, 1, float(kFanUnits[t - 1]) * unitFlow);
            if (n >= 2) devices(t, n - 1, float(kFanUnits[0]) * unitFlow);
        } else {
            devices(t, n, float(kFanUnits[t - 1]) * unitFlow);
        }
    }
    // The list entry after the five device types holds the text for this line, so adding a device
    // type shifts the entry read here.
    writeNumbered(kBasementRooms, {listItemText(kExhaustDeviceKinds, kDeviceTypes + 1),
                                   float(rooms.basement - 1) * unitFlow, flow});
}

// Writes the whole block in print order. The house type position found first decides which leakage
// and factor apply, and both carry through to the flows and the closing lines.
void writeAirLeakage(const SystemsSection& s) {
    RawdatRecord& r = RAWDAT;
    CaldatRecord& c = CALDAT;
    writeNumbered(kEnvelopeArea, {s.S, c.Sarea, s.label(2)});
    const int32_t houseType = houseTypePosition();
    float leakage = c.LEAKCA();
    // Starts as the house type factor and becomes 1 for a measured house, so later tests on it
    // tell the two cases apart.
    float factor = kHouseTypeFactor;
    const std::string areaPressure = leakagePressureWord();
    if (houseType == 0) {
        writeNumbered(kMeasuredLeakage, {r.AIR50P, areaPressure, r.LEAKAR, s.label(19, 3)});
        leakage = r.LEAKAR;
        factor = 1.0f;
        writeNumbered(kBlowerDoorTest, {listItemText(kTestKinds, r.GenDes(103) == 1 ? 2 : 1), c.CALV10(), c.CALV03()});
        writeNarrowedFlues(s);
    } else {
        // House types 1 to 4 take list entries 2 to 5.
        writeNumbered(kHouseTypeLeakage, {listItemText(kHouseTypeLeakages, houseType + 1)});
    }
    writeNumbered(kTerrain, {s.label(1), listItemText(kTerrains, r.RAWV01(1)), r.RAWV02(1)});
    writeNumbered(kTerrainAtHouse, {listItemText(kTerrains, r.RAWV01(2)), r.RAWV02(2)});
    writeNumbered(kShielding, {listItemText(kShieldings, r.RAWV01(3))});
    writeNumbered(kShieldingAtHouse, {listItemText(kShieldings, r.RAWV01(4))});
    if (diagnosticsOn()) writeFormat("(a,a1,i3)", {" QuickBlowerDoor=", RAWCHR.HSETYP, r.GenDes(103)});
    writeNumbered(kLeakageShares, {r.RAWV02(4), r.RAWV02(5), r.RAWV02(6)});
    if (houseType >= 1) writeNumbered(kHouseTypeLeakageValue, {areaPressure, leakage, s.label(19, 3)});
    // The added 0.01 keeps the division finite when the envelope area is 0.
    writeNumbered(kLeakagePerArea, {s.M, areaPressure, leakage / (c.Sarea + 0.01f), std::string(trimmed(s.label(22)))});

    // Flow at 10 Pa, from which the other pressures are scaled. With both coefficients at 1, a
    // leakage of 1000 and the factor 0.4, it is 99.67, printed as 100; the 5 Pa line then shows
    // 99.67 * 0.63728, or 64.
    const float q10 = ECODEA.FLOWCF * leakage * factor * kLeakageToFlow / ECODEA.AREACF;
    const std::string flow = s.flowLabel();
    writeNumbered(kLeakageFlow, {5, nearest(q10 * kFlowAt5Pa), flow});
    writeNumbered(kLeakageFlow, {10, nearest(q10), flow});
    const float pressure = HRVDAT.HRVV24();
    const auto testPressure = int32_t(pressure);
    // A test pressure within 1 of 5 or 10 would nearly repeat a line above, and one below 1 gives
    // no line. The test and the label use the truncated pressure, the flow the full one: in the
    // example above, 50 Pa gives 99.67 * 5^0.65, or 284.
    if (testPressure >= 1 && std::abs(testPressure - 5) > 1 && std::abs(testPressure - 10) > 1) {
        writeNumbered(kLeakageFlow, {testPressure, nearest(q10 * std::pow(pressure / 10.0f, kFlowExponent)), flow});
    }
    // The factor is either 0.4 or 1, so this line appears only for a house type's leakage.
    if (factor < 0.9f) writeNumbered(kReducedLeakage, {kHouseTypeFactor * leakage, s.label(19, 3)});
    // The design flow is held in L/s, so it needs a conversion only when the section is not
    // metric.
    const float f = s.metric ? 1.0f : float(CONDAT.CNVFAC(kFlowFactor));
    writeExhaustDevices(s, kDesignFlowPerUnit * f);
}

}  // namespace ovt::report
