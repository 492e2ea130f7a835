// ECHAND, the energy-code application's entry: every call marks the core as
// serving that application; operations 1 and 4 are the energy-code run, 2
// and 3 the mode switch.
#include "core/records/device.h"
#include "core/runs/energy_code/code_run.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/mode_switch.h"

namespace {

enum : int32_t { kRun = 1, kToCodeCities = 2, kToHouseLocations = 3, kRunAndReport = 4 };
constexpr int32_t kEnergyCodeReport = 9;

}  // namespace

void ECHAND(const int32_t& op, int32_t& status) {
    DEVICE.RPTTYP = kEnergyCodeReport;
    DEVICE.IODFLT(23) = ovt::kEnergyCodeApplication;
    status = op;
    switch (op) {
        case kToCodeCities: ovt::energy_code::switchToCodeCities(); status = 0; break;
        case kToHouseLocations: ovt::energy_code::switchToHouseLocations(); status = 0; break;
        case kRun:
        case kRunAndReport: status = ovt::energy_code::energyCodeRun(op); break;
        default: break;
    }
}
