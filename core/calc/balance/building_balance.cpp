#include "core/calc/balance/building_balance.h"

#include "core/export.h"
#include "core/records/rawdat.h"

// BHB: one year of a house whose attic is a zone of its own, month by month.
// The set-up differs from the monthly balance's; the months and the year's
// results are the monthly balance's own steps. The results flag = 1 marks
// complete results; any model failure returns with it left at 0.
OVT_API void BHB() {
    using namespace ovt::balance;
    BuildingBalance b;
    BalanceRun& run = b.run;
    run.building = true;
    if (!buildingBalanceSetUp(b)) return;
    balanceYear(run);
}
