#include "core/house/pending_house_services.h"

#include "core/house/reader_steps.h"
#include "core/house/weather_mapping.h"

namespace ovt {

void QEMFUN(int32_t, int32_t&) {}
void QEMCHK(int32_t, int32_t&) {}
void MEMTRAN(int32_t, int32_t&) {}

// The shared reader steps and the weather-library mapping, declared with the
// house-file handler, until their own work lands.
void RdUsrWth(int32_t, int32_t&) {}
void FixEUnits() {}
void FixPrv(int32_t) {}
void SetLibWth(std::string_view, int32_t&) {}

}  // namespace ovt
