// The heating capacity a calculation found, as the house builder keeps it:
// the model's pair QemRel(69) (kW) and QemRel(70) (Btu/h), which the
// Mechanicals page shows and holds to its range.
#pragma once

namespace ovt::qem {

// Takes the capacity `capacity` the calculation ended with, in the house's
// units (kW, or Btu/h in a house not in metric units), into the model's
// pair. A capacity beyond the page's range (a house no heating plant made
// for houses serves) is kept at the range's end, so the page and the house
// file hold what the builder takes; the calculation's own report tells the
// capacity it used.
void keepCalculatedCapacity(float capacity, bool metricHouse);

}  // namespace ovt::qem
