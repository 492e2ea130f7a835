#include "tests/core/quickentry/wizard/wizard_fixture.h"

namespace ovt::testing {

void WizardTest::SetUp() {
    SystemsTest::SetUp();
    // Station, orientation, occupants, units, floors, plan shape,
    // attachment, foundation, ceiling, glass, heating fuel and system, hot
    // water fuel and system, 15, air conditioner, ventilation, garage
    // choices, library units, garage, year, footprint kind, pony walls,
    // house type, QemOpt(156) and (157).
    const int32_t answers[28] = {kOttawaAirport, 1, 3, 1, 1, 1, 1, 1, 1, 1, 2, 1, 2, 2,
                                 1, 4, 2, 1, 1, 1, 1, 2, 1990, 1, 2, 1, 1, 1};
    for (int i = 1; i <= 28; ++i) answer(i) = answers[i - 1];
    value(1) = 10.0f;   // footprint width and depth, m
    value(2) = 8.0f;
    value(10) = 1.2f;   // library heights: crawl space
    value(11) = 2.44f;  // basement wall height and depth below grade, m
    value(12) = 1.83f;
    value(13) = 2.44f;  // storeys
    value(14) = 2.44f;
    value(15) = 2.44f;
    value(16) = 1.2f;
    value(17) = 1.2f;
    value(18) = 0.25f;  // floor header heights, m
    value(19) = 0.25f;
    value(20) = 0.2f;   // wall thicknesses
    value(21) = 0.2f;
    value(22) = 0.15f;
    value(23) = 0.15f;
    value(24) = 0.15f;
    value(31) = 900.0f;  // window width and height, mm
    value(32) = 1200.0f;
    value(33) = 0.6f;    // eaves
    value(34) = 0.3f;
}

}  // namespace ovt::testing
