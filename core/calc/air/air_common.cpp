#include "core/calc/air/air_common.h"

#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/units/length_constants.h"

namespace ovt::air {

namespace {
constexpr int32_t kImperialSystem = 2;
}

UnitConstants unitConstants() {
    if (ECODEA.UNTSYS != kImperialSystem) return {true, 1.0f, 1.0f, 1.0f, 1.0f};
    // The volume factor is rounded coarser than kCubicFeetPerCubicMetre: the
    // air model's results in imperial units depend on this value.
    return {false, 35.3147f, 0.155f, kFeetPerMetre, 2.11888f};
}

int32_t houseTypeRow() {
    const char letter = RAWCHR.HSETYP(1);
    for (int32_t r = 1; r <= 4; ++r) {
        if (CTLCHR.HSELET(r) == letter) return r;
    }
    return 0;
}

}  // namespace ovt::air
