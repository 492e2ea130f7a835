/*
 * Turns code characters into numbers and a code name into a layer slot, reading the DIGITS string
 * and the CODAT records afresh on every call.
 */
#include "core/codes/code_alphabet.h"

#include <algorithm>

#include "core/codes/layer_generation.h"
#include "core/records/codat.h"
#include "core/records/ctlchr.h"

namespace ovt {

int32_t digitValue(char c) {
    const std::string_view digits = CTLCHR.DIGITS.view();
    const std::size_t at = digits.find(c);
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

CodeDigits decodeAssemblyCode(std::string_view code) {
    CodeDigits d;
    for (std::size_t k = 0; k < d.size(); ++k) d[k] = k < code.size() ? digitValue(code[k]) : -1;
    return d;
}

bool isUserCode(std::string_view code) { return code.size() >= 2 && code[1] == '1'; }

int32_t findUserCodeSlot(std::string_view code) {
    // Clamping to 31 keeps the search out of slot 32, which resolveLayerSlot overwrites with
    // library codes.
    const int32_t count = std::clamp<int32_t>(CODAT1.NumCds(), 0, kWorkingSlot - 1);
    for (int32_t e = 1; e <= count; ++e) {
        if (CODAT1.NumLay()(e) >= 1 && CODAT2.uStrCd(e).view() == code.substr(0, 10)) return e;
    }
    return 0;
}

int32_t resolveLayerSlot(std::string_view code) {
    // Must come first: position 2 is '0' here, so the code would otherwise be expanded as a
    // library code.
    if (code.substr(0, 10) == kNoAssembly) return 0;
    if (isUserCode(code)) return findUserCodeSlot(code);
    expandLibraryCode(kWorkingSlot, code);
    return kWorkingSlot;
}

}  // namespace ovt
