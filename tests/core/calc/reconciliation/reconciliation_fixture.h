// The meter analysis of a reconciliation on tables a test fills: the core
// started with its shipped texts, the reconciliation tables cleared, and
// helpers that lay out a year of daily temperatures and a merged meter.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "core/calc/calc_fixture.h"

namespace ovt::testing {

// Fuels of the meter tables, and units their readings are in.
inline constexpr int32_t kGasFuel = 2, kOilFuel = 3;
inline constexpr int32_t kKwhUnits = 1, kCubicMetreUnits = 5, kLitreUnits = 6, kImperialGallonUnits = 7;

class ReconciliationTest : public CalcTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Day number of a date.
    static int32_t day(int32_t year, int32_t month, int32_t d);
    // The temperature series of whole years first..last (daily temperature
    // of each day number), and the words that describe it.
    void temperatures(int32_t first, int32_t last, const std::function<float(int32_t)>& daily);
    // Merged meter s with these points of its cumulative series (date, value).
    void series(int32_t s, std::initializer_list<std::pair<int32_t, float>> points);
    // Merged meter s with these readings, of the type and units given.
    void readings(int32_t s, int32_t type, std::initializer_list<std::pair<int32_t, float>> values,
                  int32_t fuel = kGasFuel, int32_t units = kCubicMetreUnits);
};

}  // namespace ovt::testing
