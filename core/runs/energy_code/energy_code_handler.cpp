// ECHAND, the energy-code application's entry: every call marks the core as
// serving that application; operations 2 and 3 are the mode switch. The
// energy-code run (operations 1 and 4) is not built yet: they answer as an
// unknown operation, with the operation as the status.
#include "core/records/device.h"
#include "core/runs/energy_code/energy_code_run.h"
#include "core/runs/energy_code/mode_switch.h"

namespace {

enum : int32_t { kToCodeCities = 2, kToHouseLocations = 3 };
constexpr int32_t kEnergyCodeReport = 9;

}  // namespace

void ECHAND(const int32_t& op, int32_t& status) {
    DEVICE.RPTTYP = kEnergyCodeReport;
    DEVICE.IODFLT(23) = ovt::kEnergyCodeApplication;
    status = op;
    switch (op) {
        case kToCodeCities: ovt::energy_code::switchToCodeCities(); status = 0; break;
        case kToHouseLocations: ovt::energy_code::switchToHouseLocations(); status = 0; break;
        default: break;
    }
}
