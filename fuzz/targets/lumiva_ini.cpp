// Lumiva's initialisation file (Lumiva.INI) read as at start-up, its
// settings taken by name, changed and written back: what is written must
// read back to the same settings.
#include <cstdlib>

#include "harness/fuzz_home.h"
#include "platform/ui/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace ovt;
    fuzz::fuzzHome();
    fuzz::writeHomeFile("Lumiva.INI", {data, size});
    const std::filesystem::path file = fuzz::fuzzHome() / "Lumiva.INI";
    ui::IniFile ini;
    if (!ini.load(file)) return 0;
    ini.text("General", "Language", "ENU");
    ini.integer("DeskTop", "MainWindowCW", 400);
    ini.setInteger("DeskTop", "MainWindowCW", 640);
    ini.set("General", "Language", "FRN");
    ini.remove("StructureLibrary", "PathAndName");
    if (!ini.save(file)) return 0;
    ui::IniFile again;
    if (!again.load(file) || again.text("General", "Language", "") != "FRN" ||
        again.integer("DeskTop", "MainWindowCW", 0) != 640 || again.value("StructureLibrary", "PathAndName")) {
        std::abort();
    }
    return 0;
}
