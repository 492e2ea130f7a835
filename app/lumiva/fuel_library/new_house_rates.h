// The rates a new house starts with: those the shipped default fuel-cost
// file gives its region, so that its first calculation is priced.
#pragma once

namespace ovt::lumiva {

class COVTWINDoc;

// Gives the just generated `house` its region's shipped rates when it is a
// new house (no file of its own) that holds no rate picks and uses the
// shipped default fuel-cost file; a house whose user picked other rates or
// another library keeps them.
void PriceNewHouse(const COVTWINDoc& house);

}  // namespace ovt::lumiva
