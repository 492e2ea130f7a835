/*
 * Runs calc's calculation and puts the report's refusal before whatever reason it gives.
 */
#include "host/report_calculation.h"

#include "host/calculation_command.h"

namespace ovt::host {

std::string calculateForReport() {
    const std::string failure = calculateHouse();
    return failure.empty() ? failure : "there are no results to report: " + failure;
}

}  // namespace ovt::host
