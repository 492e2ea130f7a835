/*
 * Cuts storey codes, two characters each, from one packed constant string.
 */
#include "core/quickentry/window_table.h"

namespace ovt::qem {
namespace {

constexpr std::string_view kStoreyCodeTable = "M1M3M5B1V1C1C2P1";

}  // namespace

std::string_view storeyCode(int32_t n) {
    if (n < 1 || n > kStoreyCodes) return {};
    // Number 4 starts at offset 6, giving "B1".
    return kStoreyCodeTable.substr(std::size_t(2 * (n - 1)), 2);
}

}  // namespace ovt::qem
