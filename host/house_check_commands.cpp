#include "host/house_check_commands.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "core/codes/foundation_configurations.h"

namespace ovt::host {
namespace {

constexpr int32_t kDescriptionLines = 9;

CommandOutcome configuration(std::span<const std::string_view> words) {
    if (words.size() < 2) return {1, "configuration needs a configuration number"};
    int32_t set = 0;
    const auto [end, error] = std::from_chars(words[1].data(), words[1].data() + words[1].size(), set);
    if (error != std::errc() || end != words[1].data() + words[1].size()) {
        return {2, "configuration needs a whole number"};
    }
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
    return {2, ""};
}

}  // namespace

std::optional<CommandOutcome> runHouseCheckCommand(std::span<const std::string_view> words) {
    if (words.front() == "configuration") return configuration(words);
    return std::nullopt;
}

}  // namespace ovt::host
