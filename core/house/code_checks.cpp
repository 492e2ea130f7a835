#include "core/house/code_checks.h"

#include <algorithm>
#include <string>

#include "core/codes/code_alphabet.h"
#include "core/house/component_names.h"
#include "core/house/house_file_format.h"
#include "core/house/house_refusal.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"

namespace ovt::house {
namespace {

constexpr int32_t kCodeRefusedMessage = 1414;
constexpr int kFloorHeaders = 26;  // the component type of the last code slot

// The user's label of entry j of type t, for the types that carry one.
std::string labelOf(int t, int j) {
    const bool labelled = (t >= 1 && t <= 4) || t == 14 || t == 15;
    if (!labelled) return {};
    return std::string(trimmed(RAWCHR.componentLabel(std::size_t(t), std::size_t(j)).view()));
}

// The code as a message can show it: a control byte (a NUL would end the
// message) shows as "?".
std::string shownCode(std::string_view code) {
    std::string shown(code);
    std::replace_if(shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }, '?');
    return shown;
}

bool inAlphabet(std::string_view code) {
    return std::all_of(code.begin(), code.end(), [](char c) { return digitValue(c) >= 0; });
}

// The component whose code breaks the rule, with its code; empty when none does.
std::string refusedCode() {
    for (int slot = 1; slot <= int(codeSlots); ++slot) {
        const int type = slot == int(codeSlots) ? kFloorHeaders : slot;
        const int entries = std::clamp<int>(RAWDAT.NCOMP(type), 0, int(maxEntries));
        for (int j = 1; j <= entries; ++j) {
            const std::string_view code = RAWCHR.CmpCod(slot, j).view();
            if (isUserCode(code) || inAlphabet(code)) continue;
            const std::string label = labelOf(type, j);
            return componentTypeName(type) + " " + std::to_string(j) + (label.empty() ? "" : " (" + label + ")") +
                   ", code \"" + shownCode(code) + "\"";
        }
    }
    return {};
}

}  // namespace

bool codesHold(int32_t& status, HouseCheck check) {
    const std::string refused = refusedCode();
    if (refused.empty()) return true;
    refuseHouseFile(check, kCodeRefusedMessage, refused, kCodeRefused, status);
    return false;
}

}  // namespace ovt::house
