// The steps that price a house from the quick-entry model's rate picks,
// shared by the quick-entry operations, the rates of a case run and the
// house file's load: load the fuel-cost file, the picks following the
// blocks they named, then make every month's pick of each fuel follow the
// model's pick.
#pragma once

#include <array>

#include "core/include/rate_picks_in_use.h"
#include "core/records/fields.h"

namespace ovt {

// The id of the block each fuel's own quick-entry pick (QemOpt(103..107))
// names in the table as it stands, 0 electricity to 4 wood; blank for a
// fuel without a pick of its own or whose pick lies beyond its blocks.
using PickedBlockIds = std::array<Chars<8>, kPickedFuels>;
PickedBlockIds pickedBlockIds();

// Loads `name` with FuelLD, or else the active fuel library CURFIL(3); a
// blank name goes straight to that library, without the failed-load alert
// that a named file which cannot be read gives.
// FCFLdd takes the result. A loaded file's path (HFILE1, upper-cased, as the
// interactive program keeps it; lookups ignore letter case) goes into FCFiln
// and FCPTH; a failed load blanks FCFiln. The house's own picks follow the
// blocks they named in the table the file replaces (followPickedBlocks).
// Returns whether a file was loaded.
bool loadFuelCostFile(const Chars<256>& name);

// The quick-entry picks QemOpt(103..107) (the picked block + 1 of each fuel,
// 0 none) applied to all twelve months: each fuel's monthly pick becomes
// the block that prices it (ratePicksInUse: its own pick, else its first
// block), the house is marked priced (FRSet, FCCalc) and GenDes(21)
// = 1, the rate periods in use. With no fuel picked GenDes(21) = 0 and the
// picks stay as they are.
void applyQuickEntryRatePicks();

// After the fuel-cost table was loaded for a house priced from its
// quick-entry picks: each fuel's own pick follows the block `picked` names
// for it (FRLOAD), to its place in the table, the pick's own place when the
// block there has the id (blocks of a fuel may share one), or, when the
// table holds no block of that id, to the fuel's first block, the user told
// which. A fuel without such a block stays at the place its pick gives. The
// house's picks, those of its case images and FRSel follow. Answers the
// rate periods, 1, or 0 when a fuel has no block at all (FRLOAD then drops
// the rates) and, doing nothing, for a house without a quick-entry pick.
int32_t followPickedBlocks(const PickedBlockIds& picked);

}  // namespace ovt
