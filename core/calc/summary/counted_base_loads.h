// The base loads the last calculation counted, kWh a day, as the house held
// them when the annual summary summed the year: the house's own in a general
// run, the standard loads in a rating run (which puts the house's own back
// when it ends). The end uses of the results tables are made of them.
#pragma once

namespace ovt {

struct BaseLoads {
    float lighting = 0.0f;    // GenDat(12)
    float appliances = 0.0f;  // GenDat(13)
    float other = 0.0f;       // GenDat(14)
    float exterior = 0.0f;    // EXTUSE
};

// Kept by the annual summary from the house in the records.
void countBaseLoads();
const BaseLoads& countedBaseLoads();

}  // namespace ovt
