// The seven station values of PARM to and from a buffer, and the monthly
// series by number, as the completeness check takes them.
#include <array>

#include "core/records/parm.h"
#include "core/services/weather/weather.h"

namespace ovt {

namespace {

// The buffer's order: WLAT, DEGDAY, DHDBT, TGRND, DCDBT, DCWBT, WTHCOF.
std::array<R4*, 7> bufferOrder() {
    return {&PARM.WLAT, &PARM.DEGDAY, &PARM.DHDBT, &PARM.TGRND,
            &PARM.DCDBT, &PARM.DCWBT, &PARM.WTHCOF};
}

}  // namespace

void WTHSCL(std::span<const R4, 7> values) {
    const std::array<R4*, 7> fields = bufferOrder();
    for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = values[i];
}

void GETSCL(std::span<R4, 7> values) {
    const std::array<R4*, 7> fields = bufferOrder();
    for (std::size_t i = 0; i < fields.size(); ++i) values[i] = *fields[i];
}

void GETSER(const Array<R4, 12>& H, const Array<R4, 12>& Hd, const Array<R4, 12>& T,
            const Array<R4, 12>& T2, const Array<R4, 12>& W, const Array<R4, 12>& D1,
            const Array<R4, 12>& D2, Array<R4, 12>& buffer, int32_t s) {
    const std::array<const Array<R4, 12>*, 7> series = {&H, &Hd, &T, &T2, &W, &D1, &D2};
    if (s >= 1 && s <= 7) buffer = *series[s - 1];
}

}  // namespace ovt
