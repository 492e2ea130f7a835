#include "host/house_check_commands.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "core/services/params/foundation_configurations.h"

namespace ovt::host {
namespace {

constexpr int32_t kDescriptionLines = 9;

}  // namespace

std::string configurationDescription(std::string_view number) {
    int32_t set = 0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), set);
    if (error != std::errc() || end != number.data() + number.size()) return "configuration needs a whole number";
    std::string text(kDescriptionLines * kDescriptionLineSize, ' ');
    int32_t lines = 0;
    int32_t status = 0;
    BSMCFG(&set, &lines, text.data(), &status);
    for (int32_t l = 0; l < lines; ++l) {
        std::string line = text.substr(static_cast<std::size_t>(l) * kDescriptionLineSize, kDescriptionLineSize);
        line.erase(line.find_last_not_of(' ') + 1);
        std::printf("%s\n", line.c_str());
    }
    std::printf("status %d\n", status);
    return {};
}

}  // namespace ovt::host
