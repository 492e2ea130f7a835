/*
 * Runs one op's step on the shared records, after the net volume is set, because airTightness
 * reads CALDAT.VolHse for a standard house type.
 */
#include "core/calc/air/calchk.h"

#include "core/calc/air/calchk_steps.h"

void CALCHK(const int32_t& op, int32_t& ok, int32_t& error) {
    using namespace ovt::air;
    ok = 1;
    setNetVolume();
    CheckError failure = 0;
    switch (op) {
    case 1:
        failure = airTightness(op);
        if (failure == 0) leakageModelDefaults();
        break;
    case 10: failure = airTightness(op); break;
    case 2: requiredVentilation(); break;
    case 4: failure = ventilationRates(); break;
    case 5: failure = fanPowersAndPreheater(); break;
    case 6: failure = lowTemperatureTerm(); break;
    case 7: centralVentilationFlows(); break;
    case 8: atticDefaults(); break;
    default: break;
    }
    // error is written only on failure, so after a pass it keeps the caller's earlier value.
    if (failure != 0) {
        ok = 0;
        error = failure;
    }
}
