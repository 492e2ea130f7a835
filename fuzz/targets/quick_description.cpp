// A quick-entry description, or wizard answers (a text naming iWizard or
// rWizard), read, generated into a house and calculated as ovthost's
// "quick FILE build calc" and "wizard FILE calc" do; a generated house must
// print a sound geometry summary, and a calculation that reports success
// sound results.
#include <string_view>

#include "harness/calculated_house.h"
#include "harness/fuzz_home.h"
#include "host/build_commands.h"
#include "host/calculation_command.h"
#include "host/quick_entry_commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::quietHost();
    fuzz::writeHomeFile("PLAN.TXT", {data, size});
    const std::filesystem::path plan = fuzz::fuzzHome() / "PLAN.TXT";
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const bool wizard = text.find("Wizard(") != std::string_view::npos;
    const std::string made = wizard ? host::runWizard(plan) : host::quickEntryHouse(plan);
    if (!made.empty()) return 0;
    if (!wizard && !host::buildHouse().empty()) return 0;
    fuzz::requireSoundGeometry();
    fuzz::requireSoundRun(host::calculate());
    return 0;
}
