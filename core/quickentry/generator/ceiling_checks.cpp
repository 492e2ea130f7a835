#include <cmath>
#include <string_view>

#include "core/quickentry/generator/ceilings.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/texts/text_store.h"

namespace ovt::generator {
namespace {

constexpr int32_t kCharacterMessage = 2030;
constexpr int32_t kStructureAlert = 493;   // the code's structure does not suit the roof
constexpr int32_t kInsulationAlert = 494;  // its insulation character does not suit the roof
constexpr std::string_view kAtticInsulation = "012345678BCDGHIJKL";
constexpr std::string_view kSlopedInsulation = "0123459AEGHIJKLMNOPQRST";
constexpr float kCheckedArea = 0.19f;  // m2; smaller ceilings are not checked

bool isAtticKind(int32_t kind) { return kind < 4 || kind == 6; }

// Error found in one ceiling code: 0, or the alert with the position and
// character at fault. A later rule's fault replaces an earlier one.
struct CodeFault {
    int32_t alert = 0;
    int32_t position = 0;
};

CodeFault faultOf(std::string_view code, int32_t kind) {
    CodeFault fault;
    const bool attic = isAtticKind(kind);
    const char insulation = code[4];
    if (insulation != ' ' && (attic ? kAtticInsulation : kSlopedInsulation).find(insulation) == std::string_view::npos)
        fault = {kInsulationAlert, 5};
    if (code[1] == '4') {
        const std::size_t at = CTLCHR.DIGITS.view().find(code[2]);
        const int32_t value = at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
        if (attic ? value >= 2 : value < 2) fault = {kStructureAlert, 3};
    }
    return fault;
}

// Attic layer materials: slot, default material number and column of the
// layer table.
struct AtticMaterial {
    int32_t slot;    // R4 slot of the attic values
    int32_t number;  // default material
    int32_t column;  // first entry of its table, less one
};
constexpr AtticMaterial kAtticMaterials[4] = {{2, 4, 0}, {3, 2, 11}, {5, 5, 0}, {6, 1, 17}};
constexpr int32_t kMetricSystem = 1;

void setMaterial(int32_t i) {
    RawdatRecord& raw = RAWDAT;
    const AtticMaterial& m = kAtticMaterials[i - 1];
    float value = CONDAT.atticLayerResistances(m.column + m.number);
    if (ECODEA.UNTSYS != kMetricSystem) value *= CONDAT.CNVFAC(kRsiToR);
    raw.ceilingBlockC(m.slot) = value;
    raw.ceilingBlockD(2 + i) = static_cast<int16_t>(m.number + 1);
}

}  // namespace

bool checkCeilingCodes() {
    RawdatRecord& raw = RAWDAT;
    bool ok = true;
    float total = 0;
    for (int32_t k = 1; k <= raw.SectNum()(kCeilings); ++k) {
        const float area = ARNET(kCeilings, k + 3);
        total += area;
        // The roof kind written with the ceiling: a sloped ceiling is ceiling 1
        // when the house has no flat one, and is checked as sloped.
        const int32_t kind = raw.SectInt()(kCeilings, 1, k);
        if (area <= kCheckedArea || kind < 2) continue;
        const std::string_view code = RAWCHR.SectCod()(kCeilings, k).view();
        const CodeFault fault = faultOf(code, kind);
        if (fault.alert == 0) continue;
        ok = false;
        const std::string character(1, code[static_cast<std::size_t>(fault.position - 1)]);
        REPTCHC.MSGTXT.assign(composeLine(messageText(kCharacterMessage), {k, code, fault.position, character}));
        int32_t answer = 0;
        ALERT(fault.alert, -kAlertOk, answer);
    }
    ARNET(kCeilings, 2) = total;
    return ok;
}

void setAtticDefaults(float depth) {
    RawdatRecord& raw = RAWDAT;
    for (int32_t s = 1; s <= 9; ++s) raw.ceilingBlockC(s) = 0.0f;
    for (int32_t s = 1; s <= 5; ++s) raw.ceilingBlockD(2 + s) = 0;
    float gable = 0, roof = 0, volume = 0;
    int16_t attics = 0, flat = 0;
    for (int32_t k = 1; k <= raw.SectNum()(kCeilings); ++k) {
        const int32_t kind = raw.SectInt()(kCeilings, 1, k);
        const float a = ARNET(kCeilings, k + 3);
        const float s = raw.RoofSlp(k);
        const float w = depth > 0 ? a / depth : 0.0f;
        if (kind == 6) {
            ++attics;
            roof += std::sqrt(1 + s * s) * a / std::sqrt(1 + (s / 2) * (s / 2));
            volume += s * w * w * 0.125f * depth;
        } else if (kind == 2 || kind == 3) {
            ++attics;
            roof += std::sqrt(1 + s * s) * a;
            volume += s * w * w * 0.25f * depth;
            if (kind == 2) gable += 2 * s * w * w * 0.25f;
            ROUTSTR(composeLine("(a,2i3,5f10.2)", {" DfltAttic", k, kind, a, s, w, roof, volume}));
        } else if (kind >= 4) {
            ++flat;
        }
    }
    raw.NATCLG() = attics;
    raw.NFLCLG() = flat;
    if (attics > 0) {
        raw.ATCGBL() = gable;
        raw.ATCROF() = roof;
        raw.ATCVOL() = volume;
        for (int32_t i = 1; i <= 4; ++i) setMaterial(i);
    }
    if (flat > 0) {
        if (attics == 0) {
            for (int32_t s = 1; s <= 3; ++s) raw.ceilingBlockC(s) = 0.0f;
            raw.ceilingBlockD(3) = 1;
            raw.ceilingBlockD(4) = 1;
        }
        setMaterial(3);
        setMaterial(4);
    }
    raw.ATCACH() = 0.5f;
    raw.ABSOP2() = 4;
    raw.ABSVL2() = 0.84f;
}

}  // namespace ovt::generator
