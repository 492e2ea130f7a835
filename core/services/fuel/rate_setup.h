// The two steps that price a house from the quick-entry model's rate picks,
// shared by the quick-entry operations and the rates of a case run: load
// the fuel-cost file, then make every month's pick of each fuel follow the
// model's pick.
#pragma once

#include "core/records/fields.h"

namespace ovt {

// Loads `name` with FuelLD, or else the active fuel library CURFIL(3); a
// blank name goes straight to that library, without the failed-load alert
// that a named file which cannot be read gives.
// FCFLdd takes the result. A loaded file's path (HFILE1, upper-cased, as the
// interactive program keeps it; lookups ignore letter case) goes into FCFiln
// and FCPTH; a failed load blanks FCFiln. Returns whether a file was loaded.
bool loadFuelCostFile(const Chars<256>& name);

// The quick-entry picks QemOpt(103..107) (the picked block + 1 of each fuel,
// 0 none) applied to all twelve months: each fuel's monthly pick becomes
// the block that prices it (ratePicksInUse: its own pick, else its first
// block), the house is marked priced (FRSet, FCCalc) and GenDes(21)
// = 1, the rate periods in use. With no fuel picked GenDes(21) = 0 and the
// picks stay as they are.
void applyQuickEntryRatePicks();

}  // namespace ovt
