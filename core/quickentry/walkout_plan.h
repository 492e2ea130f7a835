// The plan of a walkout basement in a host's quick-entry description, as
// the walkout dialog of Main Selectors takes it: its lengths L1 and L2
// (QemRel(230), QemRel(231)), or a measured perimeter and area
// (QemOpt(84) = 1, QemRel(93), QemRel(92)) from which the dialog's OK makes
// L1 and L2, L1 the shorter side. Whichever form is given, the model gets
// both, and the dialog's choice, as that OK stores them; the house then
// opens in the dialog as described, and its OK moves nothing.
#pragma once

#include <cstdint>
#include <string>

#include "core/export.h"
#include "core/quickentry/model_twins.h"

namespace ovt::qem {

// For a house on a walkout (QemOpt(7) 3 to 6) whose description's lines
// are in the model: a walkout given by its kind alone takes the dimensions
// Main Selectors gives a new walkout (those it holds none of); one given
// dimensions needs its plan in one form, and the other form is made of it.
// The reason, naming the lines, when the description gives dimensions
// without a plan (the footprint's sides QemRel(1) and QemRel(2) among them,
// which are not a walkout's plan), forms that disagree or a plan no
// rectangle has, or the footprint's area and perimeter form
// (QemOpt(80) = 1), which builds a walkout turned round; empty otherwise.
std::string matchWalkoutPlan(const DescribedLines& lines);

}  // namespace ovt::qem

// For a host's quick-entry description whose lines are in the model and
// whose twins match: the walkout's plan as above (the arrays those of
// DescribedLines). 1 when it is refused, with the reason naming the lines
// in the 512 characters of `text`; 0, with `text` blank, otherwise.
inline constexpr int kWalkoutRefusalSize = 512;
OVT_API int32_t OvtQuickMatchWalkout(const int32_t* optionLines, const int32_t* realLines, char* text);
