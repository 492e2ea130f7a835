// The exported table searches: real tables read as columns of 10 entries,
// integer tables as sub-tables starting at a given element.
#include "core/services/graphing/table_search.h"

#include "core/services/graphing/graphing_routines.h"

namespace {

constexpr int32_t kColumnLength = 10;
// Reals within a millionth above a table entry still count as that entry.
constexpr float kRealTolerance = 0.000001f;

auto realColumn(const float* table, int32_t column) {
    return [table, column](int32_t i) { return table[(column - 1) * kColumnLength + i - 1]; };
}

auto integerSubTable(const int32_t* table, int32_t start) {
    return [table, start](int32_t i) { return table[start + i - 2]; };
}

}  // namespace

float AGTABU(const float& v, const float* table, int32_t& i, const int32_t& column) {
    return ovt::graphing::searchUp(realColumn(table, column), v, i);
}

float AGTABD(const float& v, const float* table, int32_t& i, const int32_t& column) {
    // The real form of "not above": strictly below v plus the tolerance.
    const float limit = v + kRealTolerance;
    const auto entry = realColumn(table, column);
    while (entry(i) > limit && entry(i) > ovt::graphing::kLowSentinel) --i;
    while (entry(i) < ovt::graphing::kHighSentinel && entry(i + 1) < limit) ++i;
    return entry(i);
}

int32_t AGITBU(const int32_t& v, const int32_t* table, int32_t& i, const int32_t& start) {
    return ovt::graphing::searchUp(integerSubTable(table, start), v, i);
}

int32_t AGITBD(const int32_t& v, const int32_t* table, int32_t& i, const int32_t& start) {
    return ovt::graphing::searchDown(integerSubTable(table, start), v, i);
}
