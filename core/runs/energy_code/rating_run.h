// The home energy rating: the house as entered (the design house) against
// the reference house derived from it, both calculated under the rating's
// standard operating conditions; the rating is 100 - 20 x design energy /
// reference energy, with a star grade.
//
// The design house is kept in memory while the records hold the reference
// house, and put back before its own calculation; no file is written.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

// The rating of a design energy against a reference energy (MJ); a
// reference below 1 counts as 1.
float energyRating(float design, float reference);

// The star grade of a rating: 1.0, 2.0, 3.0, 4.0, 5.0 or 5.1.
float ratingStars(float rating);

}  // namespace ovt::energy_code

// HERSHAND: op 1 rates the house, op 4 rates it and writes the report of the
// design house. status 0 on success; 234 when the design calculation failed
// or op is unknown; op itself when the run stopped before the design
// calculation.
OVT_API void HERSHAND(const int32_t& op, int32_t& status);

// HERSCALRPT: one pass of the rating run (2 report, 3 design, 4 reference,
// others the house as it is with summary and report); a failed house check
// returns its status in pass.
OVT_API void HERSCALRPT(int32_t& pass);
