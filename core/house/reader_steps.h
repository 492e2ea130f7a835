// Steps every house reader runs while or after reading a house file: the
// user weather file named in the file, the stored energy values brought to
// the house's units, the client's and mailing provinces matched to the
// regions of the weather library, and (weather_mapping.h) the move of a
// house made with an older weather library to the one in use.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/house/weather_mapping.h"

namespace ovt {

// Reads the user-weather record from the house file open on `unit` (a path
// of 256 characters, or of 80 in files of the first revisions, then the
// city and province in use) and locates the user weather file: under its
// stored path, else by its name beside the house file. A file found nowhere
// gives alert 935 and the house falls back to location 1 of the library.
// status = the read status (0 = read).
void RdUsrWth(int32_t unit, int32_t& status);

// Brings the two stored energy values of the house to its units (kWh for
// metric, BTU otherwise).
void FixEUnits();

// Position of `name` (upper-cased) among the region names of the weather
// library in either language, 0 when absent.
void FndReg(std::string_view name, int32_t& index);

// Gives the client's and the mailing province a region of the weather
// library when their index is not valid: the region their text names, else
// the house's weather region (messages 2094 and 2095 when `warn` is nonzero).
void FixPrv(int32_t warn);

}  // namespace ovt
