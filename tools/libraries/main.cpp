// ovt_structure_library PROGRAM-FOLDER SOURCE LIBRARY MIRROR: writes the
// structure library of SOURCE (data/libraries/LVSTD.txt) into LIBRARY and
// its mirror copy into MIRROR. The core is started on a temporary copy of
// the program folder's data, for its weather directory, code tables and
// quick-entry routines; the build leaves nothing else behind.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/structure_library/library_mirror.h"
#include "app/structure_library/structure_library.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "tools/libraries/library_generator.h"

namespace {

namespace fs = std::filesystem;

// Stands in for a message box: the text goes to stderr and the answer is OK at once, so a build
// never waits for a user.
int32_t printBox(const char*, const char* text, int32_t, int32_t, void*) {
    std::fprintf(stderr, "ovt_structure_library: %s\n", text);
    return ovt::platform::kButtonOk;
}

int fail(const std::string& message) {
    std::fprintf(stderr, "ovt_structure_library: %s\n", message.c_str());
    return 1;
}

// Order matters: the data must be in place, the message hooks set and the home folder named before
// BOOTIT runs. It also changes the working directory to the temporary folder, so relative paths
// mean something else afterwards.
bool startCore(const fs::path& program, const fs::path& home) {
    std::error_code error;
    fs::copy(program / "Dat", home / "Dat", fs::copy_options::recursive, error);
    // A successful copy clears the error code, so the second copy runs only if the first
    // succeeded; otherwise it could hide the first failure.
    if (!error) fs::copy_file(program / "LANGUAGE.OVT", home / "LANGUAGE.OVT", error);
    if (error) return false;
    fs::current_path(home);
    OvtSetMessageBoxHook(printBox, nullptr);
    ovt::platform::setMessageBoxHook(printBox, nullptr);
    const std::string stored = ovt::platform::utf8ToCp1252(home.string() + "/").bytes;
    FILNAM.HOMDIR.assign(stored);
    FILNAM.AltPath(3).assign(stored);
    REPTCH.TXTREC = 256;
    DEVICE.IODFLT(23) = 2000;
    int32_t success = 0;
    BOOTIT(success);
    return success == 1;
}

// Needs a started core, and returns the reason for a failure or an empty text.
std::string generate(const fs::path& sourceFile, const fs::path& library, const fs::path& mirror) {
    std::ifstream in(sourceFile, std::ios::binary);
    if (!in) return "cannot read " + sourceFile.string();
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string failure;
    const ovt::libraries::LibrarySource source = ovt::libraries::readLibrarySource(text, failure);
    if (!failure.empty()) return sourceFile.string() + ", " + failure;
    ovt::structlib::StructureLibrary made;
    failure = ovt::libraries::generateLibrary(source, ovt::structlib::weatherDirectory(), made);
    if (!failure.empty()) return sourceFile.string() + ": " + failure;
    if (!made.saveTo(library, {"ovt_structure_library", ""})) return "cannot write " + library.string();
    // The mirror is made from the library's path, so the library must be saved first. If this step
    // fails, the saved library stays in place.
    if (!ovt::structlib::updateLibraryMirror(library, mirror)) return "cannot write " + mirror.string();
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return fail("usage: ovt_structure_library PROGRAM-FOLDER SOURCE LIBRARY MIRROR");
    // The paths are made absolute here because startCore changes the working directory before the
    // source is read and the results are written.
    const fs::path program = fs::absolute(argv[1]);
    const fs::path source = fs::absolute(argv[2]);
    const fs::path library = fs::absolute(argv[3]);
    const fs::path mirror = fs::absolute(argv[4]);
    std::string pattern = (fs::temp_directory_path() / "ovt-library-XXXXXX").string();
    // mkdtemp writes the folder's real name over the six X characters of the pattern, which is why
    // the pattern is a modifiable string.
    if (mkdtemp(pattern.data()) == nullptr) return fail("no temporary folder");
    const fs::path home = pattern;
    // A failed start is kept as a text and not returned at once, so the temporary folder is
    // removed on this path too.
    std::string failure = startCore(program, home) ? generate(source, library, mirror)
                                                   : "the core could not start on the data of " + program.string();
    std::error_code error;
    // The process leaves the temporary folder before deleting it. Errors of these two calls do not
    // change the exit code.
    fs::current_path(program, error);
    fs::remove_all(home, error);
    return failure.empty() ? 0 : fail(failure);
}
