/*
 * Brings an absorptance option and its value into agreement: a user value within 0 to 1 is kept,
 * and any other option has its value read from the text of its list label.
 */
#include "core/calc/surface_absorptance.h"

#include "core/services/format/format.h"
#include "core/services/texts/text_store.h"

namespace ovt {

namespace {
constexpr int32_t kAbsorptanceList = 88;
constexpr int16_t kUserValue = 1;
constexpr int16_t kLastOption = 11;
constexpr int16_t kOutOfRangeOption = 10;
constexpr float kUnreadableValue = 0.4f;
}  // namespace

void settleAbsorptance(I2& option, R4& value) {
    // A user value of 1.2 turns the option into 10, so the value is then replaced from the list.
    if (option == kUserValue && (value > 1.0f || value < 0.0f)) option = kOutOfRangeOption;
    if (option < kUserValue || option > kLastOption) option = kOutOfRangeOption;
    if (option == kUserValue) return;
    int32_t item = option;
    Chars<64> label;
    GETTGL(kAbsorptanceList, item, label);
    float read = 0.0f;
    if (format::read(label.view(), "(14x,f6.0)", {read}) != format::kOk) read = kUnreadableValue;
    value = read;
}

}  // namespace ovt
