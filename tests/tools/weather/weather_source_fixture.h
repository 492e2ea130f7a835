// Small weather library sources for the generator's tests: stations written
// in the source grammar, read back through the source reader.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "tools/weather/library_source.h"

namespace ovt::testing {

// A station of the source with every field: at `latitude`, `longitude`,
// named `name`, in `region`; `drop` lists the fields written as "-".
std::string sourceStation(const std::string& key, const std::string& name,
                          const std::string& region, double latitude, double longitude,
                          const std::vector<std::string>& drop = {});

// Regions ON (1) and QC (2), then the text.
std::string sourceWithRegions(const std::string& text);

// Heating degree-days below 18 C of monthly mean temperatures and their
// TDIFM1 (January first), worked out in double precision: each month's daily
// means as a logistic of spread TDIFM1 x sqrt(days), factor 3.396, whose
// mean heating degrees per day are ln(1 + e^((18 - mean) k)) / k.
double ownDegreeDays(const std::array<float, 12>& means, const std::array<float, 12>& tdifm1);

weather_tool::LibrarySource parseSource(const std::string& text,
                                        std::vector<std::string>& problems);

}  // namespace ovt::testing
