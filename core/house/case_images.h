// The quick-entry choices QemOpt(m) as the two case images in ECODAT keep
// them: case 1 the base case, case 2 the upgrade, the I4 at byte
// 3488 + 4(c - 1) + 8(m - 1).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/house/record_placer.h"
#include "core/records/economics.h"

namespace ovt {

inline constexpr std::size_t kBaseCase = 1;
inline constexpr std::size_t kUpgradeCase = 2;

inline std::size_t caseOptionByte(std::size_t c, std::size_t m) { return 3488 + 4 * (c - 1) + 8 * (m - 1); }

inline int32_t caseOption(std::size_t c, std::size_t m) { return house::peek<int32_t>(ECODAT, caseOptionByte(c, m)); }

inline void setCaseOption(std::size_t c, std::size_t m, int32_t value) {
    house::poke<int32_t>(ECODAT, caseOptionByte(c, m), value);
}

}  // namespace ovt
