// A house ready for the monthly cooling: the records the monthly balance
// fills before it calls COOLSET, with three bins a month and values chosen
// so that the loads can be worked out by hand.
//
// Every month: bins of 25, 50 and 25 % of 744 hours at TMON + 2, TMON and
// TMON - 2 °C (spread 20, bin width 2), TMON 30 °C; set point 25 °C, main
// floor 21 °C; conductance 100 W/K and gains 500 W, so both balance points
// are 20 °C and the bins' sensible loads are 1200, 1000 and 800 W (744 kWh
// a month before the utilisation correction). No air change, attic, sun or
// attached zone. Time constant 100 m2 x 0.36 / (10 x 100 W/K) / 0.0036 =
// 10 h. The unit: 5.2 kW at 600 L/s, sensible heat ratio 0.75, COP 3.
#pragma once

#include <memory>
#include <string>

#include "tests/core/calc/calc_fixture.h"

namespace ovt::testing {

class CoolingTest : public CalcTest {
protected:
    CoolingTest();
    ~CoolingTest() override;

    void SetUp() override;
    void TearDown() override;

    // Runs COOLMON for month m; returns the status.
    int32_t coolMonth(int32_t m);
    // Marks the cooling months first..last (and no other).
    void season(int first, int last);
    // Creates the marker that turns off the utilisation correction.
    void placeNoCorrectionMarker();
    // Activates the diagnostic log (clearing the boxes) and reads it.
    void startLog();
    std::string log();

    static constexpr float kUnset = -1.0f;

private:
    struct SavedRecords;
    std::unique_ptr<SavedRecords> saved_;
};

}  // namespace ovt::testing
