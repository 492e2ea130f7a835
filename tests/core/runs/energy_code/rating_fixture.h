// The reference house of the calculation tests with energy-code tables set
// by the test: reference heating efficiencies that name their column,
// system type and fuel slot, every region on column 1; the basement with a
// wall code, as the rating checks require. The energy-code
// records and the rest of the house are put back afterwards.
#pragma once

#include <memory>

#include "core/house/house_snapshot.h"
#include "core/records/energy_code.h"
#include "core/runs/calculation/reference_house_fixture.h"

namespace ovt::testing {

// Passes of the routines that set a house up for a run: the design house,
// and its reference house.
inline constexpr int32_t kDesign = 3, kReference = 4;
// The window group of the reference house with two windows on the main wall.
inline constexpr int kEast = 3;

// The fixture's ecEff(column, type, slot).
constexpr float fixtureEfficiency(int column, int type, int slot) {
    return slot == 5 ? 2.0f + 0.1f * float(type) + float(column - 1) : 60.0f + float(4 * column + type) + 0.1f * float(slot);
}

class RatingTest : public ReferenceHouseTest {
protected:
    void SetUp() override;

    // The reference house with the basement wall code.
    static void rateableHouse();
    // The house check of the calculation on the house in metric units;
    // its status.
    static int32_t checkHouse();

private:
    std::unique_ptr<HouseRestoredOnExit> house_ = std::make_unique<HouseRestoredOnExit>();
    std::unique_ptr<EcodeaRecord> ecodea_ = std::make_unique<EcodeaRecord>(ECODEA);

public:
    ~RatingTest() override { ECODEA = *ecodea_; }
};

}  // namespace ovt::testing
