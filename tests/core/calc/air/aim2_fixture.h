// A house for the AIM-2 tests: 400 m3, C = 0.04 m3/(s Pa^0.65), a standard
// air-tightness type, no flues, ceiling and floor shares 0.3 and 0.2, 4.25 m
// high with a 5.75 m flue, terrain classes 3 (station) and 7 (house), wall
// and flue shielding 3 and 2, the anemometer at 10 m; Ottawa's weather.
#pragma once

#include "../calc_fixture.h"
#include "core/calc/air/aim2.h"

namespace ovt::testing {

class Aim2Test : public CalcTest {
protected:
    void SetUp() override;

    // The house as a quick blower-door house (its type letter not standard).
    void makeQuickBlowerDoor();

    // A 12 m chimney on the unsheltered house, itself heavily shielded: the
    // house's flow per unit of flue coefficient falls with every share of
    // the leakage its flues take (for exponents from 0.57 up), so a tested
    // house's flues have no bound on their share.
    void makeTallChimney();

    Aim2Record setUp(int32_t month, int32_t& status, float capacity = 20.0f);
};

}  // namespace ovt::testing
