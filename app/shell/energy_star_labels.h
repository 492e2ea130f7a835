// Keeps the "ESTAR" label of the justification texts in line with the
// heating system's ENERGY STAR declaration: at the head of the "Other"
// item's text and of the "Other-" part of the combined text when declared,
// nowhere when not. Also sets whether any justification is present.
#pragma once

#include <string>

namespace ovt::shell {

void BuildEnergyStarLabels();

// Takes out every "ESTAR", trimming the blanks at both ends after each.
std::string stripEnergyStarLabels(std::string text);

}  // namespace ovt::shell
