/*
 * Builds the core's temporary home on first use and shares it for the rest of the process. The
 * static in fuzzHome runs startCore once; homeText and writeHomeFile both go through fuzzHome, so
 * either can trigger the start. Files written there stay between inputs until overwritten.
 */
#include "harness/fuzz_home.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"
#include "core/services/message_box_hook.h"

namespace ovt::fuzz {
namespace {

int32_t silentBox(const char*, const char*, int32_t, int32_t, void*) { return 1; }

std::filesystem::path startCore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ovt-fuzz-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so pattern names the created folder only after this
    // call.
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    const std::filesystem::path home = pattern;
    const std::filesystem::path program = OVT_PROGRAM_DIR;
    std::filesystem::copy(program / "Dat", home / "Dat", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(program / "LANGUAGE.OVT", home / "LANGUAGE.OVT");
    // Relative paths resolve inside the home from here on, so a caller must make its own absolute
    // beforehand.
    std::filesystem::current_path(home);
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(fuzzHome(), ignored);
    });

    // Installed before BOOTIT so that a message box raised during start-up is already answered
    // with 1.
    OvtSetMessageBoxHook(silentBox, nullptr);
    const std::string folder = home.string() + "/";
    FILNAM.HOMDIR.assign(folder);
    FILNAM.AltPath(3).assign(folder);
    DEVICE.IODFLT(23) = 2000;
    int32_t success = 0;
    BOOTIT(success);
    if (success != 1) {
        std::fprintf(stderr, "the core did not start on the data files of %s\n", OVT_PROGRAM_DIR);
        std::abort();
    }
    return home;
}

}  // namespace

const std::filesystem::path& fuzzHome() {
    static const std::filesystem::path home = startCore();
    return home;
}

std::string homeText() { return fuzzHome().string() + "/"; }

void writeHomeFile(const std::string& name, std::span<const std::uint8_t> bytes) {
    // Truncation keeps the tail of a longer earlier input out of a shorter one.
    std::ofstream out(fuzzHome() / name, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace ovt::fuzz
