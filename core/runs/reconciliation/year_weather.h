// The weather (or, in house mode, the house) of one year slot of a
// reconciliation, loaded into the records again; whether a year's file holds
// weather at all; and the French name of a weather city.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// Loads the station of year slot k: a library city YRWIX(k) > 0, else the
// user weather file YRWPTH(k); with RECCTL(1) >= 3 the house file YRWPTH(k).
// True when the load succeeded.
bool loadYearWeather(int32_t k);

// The line that names the user weather file `path` when it holds no
// weather (its monthly temperatures and degree days all 0, as the station of
// a house never generated was once saved), for the alert that leaves such a
// year out; empty when it holds weather or cannot be read (its load then
// says why).
std::string noWeatherLine(std::string_view path);

// The French name of a library city in French, the name itself otherwise.
Chars<20> frenchCityName(const Chars<20>& name);

}  // namespace ovt

// In French (IODFLT(6) = 1) out = the French name of the directory's city
// whose English name is `name`, "~??~" when there is none; in English out =
// name. Both 20 characters.
OVT_API void CTYFR(const char* name20, char* out20);
