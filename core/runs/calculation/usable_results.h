// The last check of an annual calculation before its results count: a
// result that is not a finite number, or a heating load or an end use's
// energy (what a fuel supplies) below zero, comes only from house values the
// models cannot work with (damaged or absurd input). Such a run ends without
// results, with a message naming the value, rather than report it. A rating
// below zero is a result: an old house in a cold climate may use over five
// times its target.
#pragma once

namespace ovt {

// The energy rating of the house from the annual calculation's energy
// terms GenDat(69) and GenDat(70).
float energyRating();

// True when the results the monthly balance left are usable. Otherwise the
// value is named in the core message box and the diagnostics (message 1436
// with an item of list 1436), every result the check reads is cleared (no
// NaN or infinity stays behind to be saved with the house) and the results
// flag is 0.
bool resultsUsable();

}  // namespace ovt
