/*
 * Tests the envelope of a house in steps, each returning 0 or the status of the first failure it
 * has shown in an alert. The component loops get their limits from the caller as functions, so the
 * same loops serve strict limits and limits too low to matter. They also write component kinds to
 * ECRES. checkCodesPresent fills the same rows with 1, so it has to run before checkEnvelope or it
 * would overwrite those kinds.
 */
#include "core/runs/energy_code/envelope_checks.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/codes/energy_code/location_column.h"
#include "core/codes/layer_slots.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/energy_code.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/texts/text_store.h"

namespace ovt::energy_code {

namespace {

// Groups 1 to 4 double as component type, code slot and ECRES row; group 5 is only a loop number,
// translated to type 26 and slot 18.
enum Group : int32_t { kCeilings = 1, kMainWalls = 2, kDoors = 3, kExposedFloors = 4, kFloorsAbove = 5 };
constexpr int32_t kFloorsAboveType = 26;
constexpr int32_t kFloorsAboveSlot = 18;
constexpr int32_t kEntries = 64;
constexpr int32_t kRsiLabel = 5;  // UNTLBL quantity

enum Status : int32_t { kFuelNotCovered = 216, kNoCode = 220, kRadiantCeiling = 221,
                        kCeiling = 212, kMainWall = 213, kExposedFloor = 222 };
enum Detail : int32_t { kLeakageDetail = 2122, kCeilingDetail = 2123, kWallDetail = 2124,
                        kMissingCodeDetail = 2125, kFuelDetail = 2130, kComponentDetail = 2138 };
constexpr int32_t kFuelNames = 217;
constexpr int32_t kComponentLabels = 521;
constexpr int32_t kFloorsAboveLabel = 15;
constexpr int32_t kExposedFloorsLabel = 1;
constexpr int32_t kFoundationTypes = 644;

constexpr float kLeastCoveredFuel = 0.001f;
constexpr float kMostLeakageRatio = 2.0f;

// Only a single 0, blanks aside, counts as no code: "0000" does not. The size test guards code[0].
bool noCode(std::string_view code) { return code.size() > 0 && code[0] == '0' && trimmed(code).size() == 1; }
// Unlike noCode, this accepts zeros of whatever length, while a field holding a blank does not
// count.
bool zeros(std::string_view code) { return code.find_first_not_of('0') == std::string_view::npos; }

}  // namespace

// Compares whole fields, padding included, and stops below the working slot, so a code held only
// there is not found.
int32_t userCode(std::string_view code) {
    for (int32_t u = 1; u < kWorkingSlot; ++u) {
        if (CODAT2.uStrCd(std::size_t(u)).view() == code) return u;
    }
    return 0;
}

std::optional<LogWall> logWall(std::string_view code) {
    if (code.size() < 2 || code[1] != '1') return std::nullopt;
    const int32_t u = userCode(code);
    if (u <= 0 || CODAT1.uCodNL(std::size_t(u)) != 1 || CODAT1.uCodInt(u, 1, kLayerTypeWord) != kHomogeneousLayer) {
        return std::nullopt;
    }
    const std::string_view material = CODAT2.uCodID(u, 1, kLayerMaterial).view().substr(0, 5);
    const float thickness = CODAT1.uCodRel(u, 1, kThickness);
    if (material == "MLA59") return LogWall{2.0f, 299.9f, thickness};
    if (material == "MLA5A") return LogWall{1.3f, 149.9f, thickness};
    return std::nullopt;
}

namespace {

// One matching layer in a user code is enough for kind 1; a user code without one ends as kind 2,
// since the last test needs a 4 in second place. The code must hold at least three characters.
int32_t ceilingKind(std::string_view code) {
    if (code[1] == '1') {
        if (const int32_t u = userCode(code); u > 0) {
            for (int32_t l = 1; l <= std::min<int32_t>(CODAT1.uCodNL(std::size_t(u)), int32_t(codeLayers)); ++l) {
                if (CODAT1.uCodInt(u, l, 1) == 2 && CODAT1.uCodInt(u, l, 2) == 2 && CODAT1.uCodInt(u, l, 3) == 3) {
                    return 1;
                }
            }
        }
    }
    return code[1] == '4' && code[2] <= '1' ? 1 : 2;
}

// A massive (log) wall thicker than its limit, or a library code of the
// exempt kinds, carries no wall requirement: kind 2; else 3.
int32_t wallKind(std::string_view code) {
    if (const std::optional<LogWall> log = logWall(code); log && log->thickness > log->thickerThan) return 2;
    // Characters are compared by their order, so the range takes in 9, A, B, C and E, with D left
    // out separately. The seven characters from the fourth on must all be 0.
    if (code[1] == '6' && code[2] >= '9' && code[2] <= 'E' && code[2] != 'D' && code.substr(3, 7) == "0000000") {
        return 2;
    }
    return 3;
}

int32_t radiantCeilingCase(int32_t ceilingType) {
    if (ceilingType == 2 || ceilingType == 3 || ceilingType == 6) return radiantIn(kRadiantTypedCeilings) ? 1 : 0;
    return radiantIn(kRadiantOtherCeilings) ? 2 : 0;
}

std::string groupLabel(int32_t group) {
    if (group == kFloorsAbove) return listItemText(kComponentLabels, kFloorsAboveLabel);
    return std::string(trimmed(REPTCHC.CMPNAM()(std::size_t(group)).view()));
}

// Each ceiling's kind and radiant case are stored before its tests, so they stand even when it
// fails. With R = 5, a kind 1 ceiling needs 3.0, a kind 2 ceiling 3.75 and a radiant one of either
// kind 6.0.
int32_t checkCeilings(const EnvelopeRequirements& r) {
    for (int32_t j = 1; j <= RAWDAT.NCOMP(kCeilings); ++j) {
        const std::string_view code = RAWCHR.CmpCod(kCeilings, j).view();
        const int32_t kind = ceilingKind(code);
        ECODEA.ECRES(1, j) = kind;
        const float factor = kind == 1 ? 0.6f : 0.75f;
        const float R = r.ceiling(kind);
        const int32_t type = RAWDAT.CmpInt(kCeilings, 1, j);
        const int32_t radiant = radiantCeilingCase(type);
        ECODEA.ECRES(3, j) = radiant;
        const float value = CALDAT.ELANET(kCeilings, j);
        if (diagnosticsOn()) {
            ROUTSTR(composeLine("(2a,4i4,2f8.2)", {"ECheck-Ceiling", std::string(code), j, kind, type, radiant, R, value}));
        }
        // Tested first because its limit is the higher one for positive R; in the other order a
        // very poor radiant ceiling would show the general alert.
        if (radiant > 0 && value < 1.2f * R) return fail(kRadiantCeiling, kCeilingDetail, {j, rsiUnits(), value, 1.2f * R});
        if (value < factor * R) return fail(kCeiling, kCeilingDetail, {j, rsiUnits(), value, factor * R});
    }
    return 0;
}

int32_t checkWalls(const EnvelopeRequirements& r) {
    for (int32_t j = 1; j <= RAWDAT.NCOMP(kMainWalls); ++j) {
        const int32_t kind = wallKind(RAWCHR.CmpCod(kMainWalls, j).view());
        // Stored as 0 for an exempt wall and 1 for a tested one, not as the kind itself.
        ECODEA.ECRES(2, j) = kind - 2;
        if (diagnosticsOn()) r.traceWall(kind);
        if (kind != 3) continue;
        const float R = r.wall();
        const float value = CALDAT.ELANET(kMainWalls, j);
        if (value < R) return fail(kMainWall, kWallDetail, {j, rsiUnits(), value, R});
    }
    return 0;
}

int32_t checkFloors(const EnvelopeRequirements& r) {
    for (int32_t j = 1; j <= RAWDAT.NCOMP(kExposedFloors); ++j) {
        const int32_t kind = exposedFloorKind(RAWCHR.CmpCod(kExposedFloors, j).view());
        ECODEA.ECRES(4, j) = kind;
        const float R = r.floor(kind);
        const float value = CALDAT.ELANET(kExposedFloors, j);
        if (value < R) {
            return fail(kExposedFloor, kComponentDetail,
                        {listItemText(kComponentLabels, kExposedFloorsLabel), j, rsiUnits(), value, R});
        }
    }
    return 0;
}

}  // namespace

int32_t fail(int32_t status, int32_t detail, std::initializer_list<format::Value> items) {
    // The detail must be in MSGTXT before ALERT is called. The button code is negated here, while
    // failPlain passes it as it is and leaves MSGTXT alone.
    REPTCHC.MSGTXT.assign(composeLine(messageText(detail), items).substr(0, 256));
    int32_t answer = 0;
    ALERT(status, -kAlertOk, answer);
    return status;
}

int32_t failPlain(int32_t status) {
    int32_t answer = 0;
    ALERT(status, kAlertOk, answer);
    return status;
}

std::string rsiUnits() {
    const int32_t system = std::clamp<int32_t>(ECODEA.UNTSYS, 1, 2);
    return std::string(trimmed(REPTCHC.UNTLBL(std::size_t(system), kRsiLabel).view()));
}

int32_t checkFuel(int32_t fuel, int32_t city) {
    // The table starts at fuel 2, so fuel 2 is looked up at index 1 and fuel 5 at index 4. The
    // city must already lie within the table.
    if (fuel > 1 && ECODEA.ecFuelOK(fuel - 1, city) < kLeastCoveredFuel) {
        return fail(kFuelNotCovered, kFuelDetail, {listItemText(kFuelNames, fuel)});
    }
    return 0;
}

int32_t checkLeakage(LeakageAlert alert) {
    // The added 0.01 keeps the division defined for an envelope area of zero. A leakage area of
    // 450 over 200 gives about 2.25 and fails.
    const float ratio = CALDAT.ELACAL / (CALDAT.Sarea + 0.01f);
    if (ratio <= kMostLeakageRatio) return 0;
    fail(alert, kLeakageDetail, {ratio});
    return kTooLeakyForTheCode;
}

// Doors are not searched, as their count is taken as 0, but their ECRES row is still reset. The
// reset goes group by group, so a missing code leaves the rows of later groups as they were.
int32_t checkCodesPresent() {
    for (int32_t group = kCeilings; group <= kFloorsAbove; ++group) {
        if (group <= kExposedFloors) {
            for (int32_t j = 1; j <= kEntries; ++j) ECODEA.ECRES(group, j) = 1;
        }
        const int32_t count = group == kDoors ? 0 : int32_t(RAWDAT.NCOMP(group == kFloorsAbove ? kFloorsAboveType : group));
        const int32_t slot = group == kFloorsAbove ? kFloorsAboveSlot : group;
        for (int32_t j = 1; j <= std::min(count, kEntries); ++j) {
            if (noCode(RAWCHR.CmpCod(std::size_t(slot), std::size_t(j)).view())) {
                return fail(kNoCode, kMissingCodeDetail, {groupLabel(group), j});
            }
        }
    }
    return 0;
}

// Types outside 2 to 7 pass whatever their codes. Some codes matter only when their foundation
// switch is 1; the crawl and floor codes are needed regardless. The first code found lacking picks
// the detail message, so the order of the tests decides what is reported.
int32_t checkFoundationCodes(int32_t count) {
    enum : int32_t { kSlabCode = 2186, kBasementConfiguration = 2187, kCrawlCode = 2188, kCrawlFloorCode = 2189,
                     kBasementOption = 2190, kBasementFloorCode = 2191, kBasementWallCode = 2192 };
    for (int32_t f = 1; f <= count; ++f) {
        const int32_t type = BSMT96.iFndatn(f, 1);
        const bool noOption = zeros(BSMT96C.FndOptCh(f).view());
        const bool noConfiguration = zeros(BSMT96C.FndCfgCode(f).view());
        const bool noWall = zeros(BSMT96C.FndBsmCode(f).view());
        const bool noFirst = noCode(BSMT96C.FndCrwCode(f).view());
        const bool noSecond = noCode(BSMT96C.FndFlrCode(f).view());
        int32_t detail = 0;
        if (type == 3) {
            if (foundationSwitch(f, 8) == 1 && noConfiguration) detail = kSlabCode;
        } else if (type == 2 || type == 7) {
            if (foundationSwitch(f, 7) == 1 && noOption) detail = kBasementOption;
            else if (foundationSwitch(f, 8) == 1 && noConfiguration) detail = kBasementConfiguration;
            else if (foundationSwitch(f, 6) == 1 && noWall) detail = kBasementWallCode;
            else if (noSecond) detail = kBasementFloorCode;
        } else if (type >= 4 && type <= 6) {
            if (foundationSwitch(f, 8) == 1 && noConfiguration) detail = kBasementConfiguration;
            else if (noFirst) detail = kCrawlCode;
            else if (noSecond) detail = kCrawlFloorCode;
        }
        if (detail != 0) return fail(kNoCode, detail, {f, listItemText(kFoundationTypes, type)});
    }
    return 0;
}

int32_t exposedFloorKind(std::string_view code) { return code[1] == '6' && code[2] != '9' ? 7 : 6; }

// A failure skips the groups after it, so their kinds are then not recorded.
int32_t checkEnvelope(const EnvelopeRequirements& requirements) {
    int32_t status = checkCeilings(requirements);
    if (status == 0) status = checkWalls(requirements);
    if (status == 0) status = checkFloors(requirements);
    return status;
}

}  // namespace ovt::energy_code
