/*
 * Has the core rate the house, then prints the figures the core leaves in its records and, given a
 * file, writes the report there. A failure returns its reason; an empty string means success.
 */
#include "host/rating_command.h"

#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/file_reasons.h"
#include "platform/cp1252.h"

namespace ovt::host {
namespace {

constexpr int32_t kRate = 1;
constexpr int32_t kRateAndReport = 4;

}  // namespace

std::string rate(const Arguments& arguments) {
    const bool withReport = arguments.count() == 1;
    platform::Cp1252Text stored;
    if (withReport) {
        // Converted before the core runs, so an unstorable name is refused with nothing computed
        // or printed.
        stored = platform::utf8ToCp1252(arguments.file(0).string());
        if (stored.unmapped != 0) {
            return "the name " + arguments.file(0).string() + " cannot be stored as a file name of the core";
        }
    }
    const int32_t op = withReport ? kRateAndReport : kRate;
    int32_t status = 0;
    HERSHAND(op, status);
    if (status != 0) {
        return "the rating did not complete, status " + std::to_string(status) + " (the core's message is above)";
    }
    // Named as the core names it, apart from the Verdamark rating calc prints.
    std::printf("HERS rating %.1f\nStars %.1f\nEnergyDesign %.1f MJ\nEnergyReference %.1f MJ\n",
                RAWDAT.GenDat(78).get(), RAWDAT.GenDat(79).get(), ECODEA.EnergyDesign.get(),
                ECODEA.EnergyReference.get());
    if (!withReport) return {};
    // Relies on the report made by the kRateAndReport run above; if this write fails, the figures
    // have already been printed.
    OVTHOST_REPORT_TEXT(stored.bytes.c_str(), status);
    if (status != 0) return "cannot write the report into " + arguments.file(0).string() + ": " + whyUnsaved(arguments.file(0));
    std::printf("Report %s\n", arguments.file(0).c_str());
    return {};
}

}  // namespace ovt::host
