/*
 * Loads a structure library, changes its units or repairs its records in memory, and writes the
 * result to a path given apart from the source. Both commands open through openLibrary, hold a
 * LibraryEditor bound to that library and end in saved, which refuses the standard name. A failed
 * opening or conversion returns before the save; a library that needs no change is saved all the
 * same.
 */
#include "host/library_edit_commands.h"

#include <array>
#include <cstdio>
#include <vector>

#include "app/structure_library/library_commands.h"
#include "app/structure_library/library_fix.h"
#include "app/structure_library/structure_library.h"
#include "host/library_commands.h"

namespace ovt::host {
namespace {

const structlib::LibraryMessages kMessages{
    "ovthost", "The current Structure Default Library is an old version Library. \rConvert it to new version?"};

// The standard library's name: the host never saves under it.
constexpr const char* kStandardLibraryName = "LVSTD.SLB";

// The position of a word is its Units value: metric 0, imperial 1, us 2. The views cover whole
// literals, so data() ends in a null, as the printf calls need.
constexpr std::array<std::string_view, 3> kUnitWords{"metric", "imperial", "us"};

// Why the library was refused, after ": ", or nothing.
std::string why(const structlib::StructureLibrary& library) {
    return library.Refusal ? ": " + structlib::describe(*library.Refusal) : "";
}

// The name is tested first, so the standard one never reaches OnSaveDocument.
std::string saved(structlib::LibraryEditor& editor, const structlib::StructureLibrary& library,
                  const std::filesystem::path& out) {
    if (structlib::isStandardLibraryPath(out, kStandardLibraryName)) {
        return "the standard library " + out.string() + " is saved only by Lumiva, which asks its password";
    }
    if (!editor.OnSaveDocument(out, kStandardLibraryName))
        return "the library was not saved to " + out.string() + why(library);
    std::printf("Saved %s\n", out.c_str());
    return {};
}

}  // namespace

std::string changeLibraryUnits(const std::filesystem::path& file, std::string_view units,
                               const std::filesystem::path& out) {
    // Running off the end, with next at 3, marks an unknown word; "us" stops at 2. The match is
    // exact, so "US" is refused, and that before the file is opened.
    int32_t next = 0;
    while (next < int32_t(kUnitWords.size()) && kUnitWords[std::size_t(next)] != units) ++next;
    if (next == int32_t(kUnitWords.size())) return "the units are metric, imperial or us, not " + std::string(units);
    structlib::StructureLibrary library;
    if (std::string failure = openLibrary(file, library); !failure.empty()) return failure;
    // A library of the first format is metric: its form offers no units.
    if (library.Version < 1) return "the structure library " + file.string() + " is of the first format, metric only";
    structlib::LibraryEditor editor(library, kMessages);
    // The old units are kept because OnUnitsChanged takes them when Units already holds the new
    // ones.
    const int32_t previous = library.Units;
    if (structlib::unitsChangeConverts(previous, next)) {
        library.Units = next;
        if (!editor.OnUnitsChanged(previous)) {
            return "the units of " + file.string() + " were not changed and nothing was saved" +
                   (library.Refusal ? ": converted, " + structlib::describe(*library.Refusal) : "");
        }
        std::printf("Converted %zu records from %s to %s units\n", library.Records.size(),
                    kUnitWords[std::size_t(previous == 0 ? 0 : 1)].data(), kUnitWords[std::size_t(next)].data());
    } else {
        std::printf("Nothing to convert: the library is in %s units\n", kUnitWords[std::size_t(previous)].data());
    }
    return saved(editor, library, out);
}

std::string fixLibrary(const std::filesystem::path& file, const std::filesystem::path& out) {
    structlib::StructureLibrary library;
    if (std::string failure = openLibrary(file, library); !failure.empty()) return failure;
    structlib::LibraryEditor editor(library, kMessages);
    // The window's fix asks to save; this command saves, and says so after.
    const std::vector<structlib::CLibRecord> before = library.Records;
    // False means a version that has nothing to put in order; after true, comparing with the copy
    // tells whether any record changed. All three outcomes go on to the save.
    if (!structlib::FixLibrary(library)) {
        std::printf("Nothing to fix: only a library of version 2 has foundation defaults to put in order, and this "
                    "one is of version %d\n",
                    library.Version);
    } else if (library.Records == before) {
        std::printf("Nothing to fix: the foundation defaults of every record are in order\n");
    } else {
        std::printf("The Library has been fixed.\n");
    }
    return saved(editor, library, out);
}

}  // namespace ovt::host
