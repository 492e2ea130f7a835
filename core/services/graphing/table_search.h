// Searches of the graph layer's sorted tables. A table carries sentinels
// (-999999 or -9e10 first, 999999 or 9e10 last); a search never steps past
// one (nor reads past one), and its index stays where it ended, so the next search of the same
// table starts there. `entry(i)` is the table's entry i.
#pragma once

#include <cstdint>

namespace ovt::graphing {

inline constexpr float kLowSentinel = -999999.0f;
inline constexpr float kHighSentinel = 999999.0f;

// Up: the smallest entry at least v.
template <typename Entry, typename V>
auto searchUp(Entry entry, V v, int32_t& i) {
    while (entry(i) >= v && entry(i) > kLowSentinel) --i;
    while (entry(i) < v && entry(i) < kHighSentinel) ++i;
    return entry(i);
}

// Down: the largest entry not above v.
template <typename Entry, typename V>
auto searchDown(Entry entry, V v, int32_t& i) {
    while (entry(i) > v && entry(i) > kLowSentinel) --i;
    while (entry(i) < kHighSentinel && entry(i + 1) <= v) ++i;
    return entry(i);
}

}  // namespace ovt::graphing
