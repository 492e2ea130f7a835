// CNVRTW: the weather fields of PARM between metric and imperial units.
#include "core/records/device.h"
#include "core/records/parm.h"
#include "core/services/weather/station_units.h"
#include "core/services/weather/weather.h"

OVT_API void CNVRTW(const int32_t& code) {
    using namespace ovt;
    // Any other code returns with PARM unchanged and without a sign to the caller.
    if (code != weather::kToMetric && code != weather::kToImperial) return;
    weather::convertStation({PARM.TMPMON, PARM.TMPMN2, PARM.TDIFM1, PARM.TDIFM2, PARM.SOLHOR,
                             PARM.SOLDIF, PARM.WNDSPD, PARM.DHDBT, PARM.TGRND, PARM.DEGDAY,
                             PARM.DCDBT, PARM.DCWBT},
                            code);
    // SOLVRT is not among the series handed to convertStation, so it is scaled here by the
    // radiation factor of the same direction, and only while IODFLT(37) is 1.
    if (DEVICE.IODFLT(37) == 1) {
        const float radiation = weather::radiationFactor(code);
        for (R4& value : PARM.SOLVRT) weather::takeConverted(value, value * radiation, code);
    }
}
