// The foundation command of ovthost:
//   foundation-loss  prints, per foundation of the open house, its kind, the
//                    correlation's conductances and phase (and those of a
//                    walkout's slab part at grade), and the exposed
//                    shares, areas and design loads its kind has, each named
//                    for that kind, as the calculation leaves them in
//                    BSMT96 (the house is calculated first, as calc does);
//                    refused when the calculation fails.
#pragma once

#include <string>

namespace ovt::host {

// The lines foundation-loss prints.
std::string foundationLossReport();

std::string foundationLoss();

}  // namespace ovt::host
