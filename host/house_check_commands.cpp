/*
 * Prints the core's description of a foundation configuration, cutting one flat, blank-filled
 * buffer into lines of fixed length.
 */
#include "host/house_check_commands.h"

#include <cstdio>
#include <string>

#include "core/codes/foundation_configurations.h"

namespace ovt::host {
namespace {

constexpr int32_t kDescriptionLines = 9;

}  // namespace

std::string configurationDescription(int32_t set) {
    std::string text(kDescriptionLines * kDescriptionLineSize, ' ');
    int32_t lines = 0;
    int32_t status = 0;
    BSMCFG(&set, &lines, text.data(), &status);
    for (int32_t l = 0; l < lines; ++l) {
        std::string line = text.substr(static_cast<std::size_t>(l) * kDescriptionLineSize, kDescriptionLineSize);
        // Removes the padding; a line of blanks alone becomes empty, as npos + 1 is 0.
        line.erase(line.find_last_not_of(' ') + 1);
        std::printf("%s\n", line.c_str());
    }
    // Tested after the loop, so lines delivered along with a failing status are still printed.
    if (status != 0) {
        return "foundation configuration " + std::to_string(set) + " has no description (status " +
               std::to_string(status) + ")";
    }
    std::printf("status 0\n");
    return {};
}

}  // namespace ovt::host
