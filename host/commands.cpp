#include "host/commands.h"

#include <array>

#include "host/foundation_commands.h"
#include "host/house_commands.h"
#include "host/pv_command.h"
#include "host/weather_commands.h"

namespace ovt::host {
namespace {

struct Command {
    std::string_view name;
    bool takesFile;
    std::string (*withoutFile)();
    std::string (*withFile)(const std::filesystem::path& file);
};

constexpr std::array<Command, 7> kCommands{{
    {"stations", false, listStations, nullptr},
    {"new", false, newHouse, nullptr},
    {"open", true, nullptr, openHouse},
    {"save", true, nullptr, saveHouse},
    {"import", true, nullptr, importHouse},
    {"foundation-loss", false, foundationLoss, nullptr},
    {"pv", false, photovoltaics, nullptr},
}};

}  // namespace

CommandOutcome runCommand(std::span<const std::string_view> words, const CommandContext& context) {
    const std::string_view name = words.front();
    for (const Command& command : kCommands) {
        if (command.name != name) continue;
        if (!command.takesFile) return {1, command.withoutFile()};
        if (words.size() < 2) return {1, std::string(name) + " needs a file name"};
        const std::filesystem::path file = (context.callerFolder / words[1]).lexically_normal();
        return {2, command.withFile(file)};
    }
    return {1, "unknown command " + std::string(name)};
}

}  // namespace ovt::host
