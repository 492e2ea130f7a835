// The quick-entry choices QemOpt(m) as the two case images in ECODAT keep
// them: case 1 the base case, case 2 the upgrade, the I4 at byte
// 3488 + 4(c - 1) + 8(m - 1).
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/records/byte_positions.h"
#include "core/records/economics.h"

namespace ovt {

inline constexpr std::size_t kBaseCase = 1;
inline constexpr std::size_t kUpgradeCase = 2;

inline std::size_t caseOptionByte(std::size_t c, std::size_t m) { return 3488 + 4 * (c - 1) + 8 * (m - 1); }

inline int32_t caseOption(std::size_t c, std::size_t m) { return peek<int32_t>(ECODAT, caseOptionByte(c, m)); }

inline void setCaseOption(std::size_t c, std::size_t m, int32_t value) {
    poke<int32_t>(ECODAT, caseOptionByte(c, m), value);
}

}  // namespace ovt

namespace ovt {

// The quick-entry values, their entry flags and the component codes as the
// case images keep them: CaseRel(c, n) the R4 at byte 5536, CaseRelFlg(c, n)
// the I4 at byte 10016, both at 4(c - 1) + 8(n - 1); CaseCod(c, n) the ten
// characters at byte 2304 + 10(2(n - 1) + (c - 1)).
inline std::size_t caseValueOffset(std::size_t c, std::size_t n) { return 4 * (c - 1) + 8 * (n - 1); }

inline float caseValue(std::size_t c, std::size_t n) { return peek<float>(ECODAT, 5536 + caseValueOffset(c, n)); }

inline void setCaseValue(std::size_t c, std::size_t n, float value) {
    poke<float>(ECODAT, 5536 + caseValueOffset(c, n), value);
}

inline int32_t caseValueFlag(std::size_t c, std::size_t n) {
    return peek<int32_t>(ECODAT, 10016 + caseValueOffset(c, n));
}

inline void setCaseValueFlag(std::size_t c, std::size_t n, int32_t value) {
    poke<int32_t>(ECODAT, 10016 + caseValueOffset(c, n), value);
}

inline Chars<10> caseCode(std::size_t c, std::size_t n) {
    return peek<Chars<10>>(ECODAT, 2304 + 10 * (2 * (n - 1) + (c - 1)));
}

inline void setCaseCode(std::size_t c, std::size_t n, const Chars<10>& code) {
    poke<Chars<10>>(ECODAT, 2304 + 10 * (2 * (n - 1) + (c - 1)), code);
}

}  // namespace ovt
