// The rates a new house starts with: those the shipped default fuel-cost
// file gives its region, so that its first calculation is priced.
#pragma once

namespace ovt::lumiva {

class COVTWINDoc;

// Gives the just generated `house` its region's shipped rates when it is a
// new house (no file of its own) that uses the shipped default fuel-cost
// file and holds no rate picks, or still holds those it was given for
// another region; a house whose user picked other rates or another library
// keeps them.
void PriceNewHouse(COVTWINDoc& house);

}  // namespace ovt::lumiva
