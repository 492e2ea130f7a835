// The building heat balance: the monthly balance of a house whose attic is a
// zone of its own (ATTICHL gives the ceilings' loss month by month), with the
// foundation conductances kept for the room and basement models. Its working
// state extends the monthly balance's, whose steps it shares where the work
// is the same.
#pragma once

#include <array>

#include "core/calc/balance/balance_run.h"
#include "core/export.h"

// BHB: the building heat balance of one year; the results flag = 1 when complete.
OVT_API void BHB();

namespace ovt::balance {

struct BuildingBalance {
    BalanceRun run;
    float airCapacity = 0.0f;        // AIRCAP: conductance of one air change per hour, W/K
    std::array<int, 2> tankZone{};   // TANKLOC1, TANKLOC2: tank location code + 24, a ZONET entry
    bool coolingFan = false;         // the air conditioner's fan runs continuously
};

// The set-up of one run, before its monthly loop: false when a model failed
// and the balance must end with the results flag left at 0.
bool buildingBalanceSetUp(BuildingBalance& b);

// The steps of the set-up, in the order it runs them.
bool buildingStart(BuildingBalance& b);
void buildingComponentLosses(BuildingBalance& b);
bool buildingCoolingDesign(BuildingBalance& b);
bool buildingGainsAndMass(BuildingBalance& b);
void buildingPlant(BuildingBalance& b);

}  // namespace ovt::balance
