// The weather (or, in house mode, the house) of one year slot of a
// reconciliation, loaded into the records again; and the French name of a
// weather city.
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// Loads the station of year slot k: a library city YRWIX(k) > 0, else the
// user weather file YRWPTH(k); with RECCTL(1) >= 3 the house file YRWPTH(k).
// True when the load succeeded.
bool loadYearWeather(int32_t k);

// The French name of a library city in French, the name itself otherwise.
Chars<20> frenchCityName(const Chars<20>& name);

}  // namespace ovt

// In French (IODFLT(6) = 1) out = the French name of the directory's city
// whose English name is `name`, "~??~" when there is none; in English out =
// name. Both 20 characters.
OVT_API void CTYFR(const char* name20, char* out20);
