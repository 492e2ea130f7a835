/*
 * Goes by the results flag in the house's records; an empty string means go on.
 */
#include "host/results_missing.h"

#include "core/include/ovtcore.h"

namespace ovt::host {

std::string resultsMissing() {
    if (RAWDAT.resultsFlag() >= 1) return {};
    return "there are no results to report: calculate the house first (calc)";
}

}  // namespace ovt::host
