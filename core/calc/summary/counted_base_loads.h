// The base loads the last calculation counted from the grid, kWh a day: the
// loads the house held when the annual summary summed the year (its own in a
// general run, the standard loads in a rating run, which puts the house's own
// back when it ends), each less its share of what photovoltaic modules
// supplied. The end uses of the results tables are made of them.
#pragma once

namespace ovt {

struct BaseLoads {
    float lighting = 0.0f;    // GenDat(12)
    float appliances = 0.0f;  // GenDat(13)
    float other = 0.0f;       // GenDat(14)
    float exterior = 0.0f;    // EXTUSE
};

// Kept by the annual summary from the house in the records; `fromGrid` is
// the part of the base loads the modules left to the grid (1 without).
void countBaseLoads(float fromGrid);
const BaseLoads& countedBaseLoads();

}  // namespace ovt
