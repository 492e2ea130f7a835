// The application's New Default Library and Edit Default Library: a library
// window for a new library or for a .SLB file the user chooses.
#pragma once

#include <filesystem>

namespace ovt::lumiva {

struct CoreSeam;
class CLIBDoc;

inline constexpr int32_t kNotALibraryFile = 10216;

// A new library in its window, titled "NewLibrary" and a running number.
CLIBDoc* newStructureLibraryWindow();
// The library at `path` in its window; a path not ending in ".SLB" (any
// case) shows message 10216 and opens nothing.
CLIBDoc* openStructureLibraryWindow(const std::filesystem::path& path);

inline constexpr int32_t kSelectLibraryQuestion = 10214, kSelectLibraryQuestionEnd = 10215;
inline constexpr int32_t kLibraryNotRead = 10204;

// Select Default Library: after the question, the chosen .SLB file becomes
// the structure library the house's defaults come from, when it reads.
void SelectDefaultLibrary();

// Fills the seam's entries of the two commands.
void addStructureLibraryWindows(CoreSeam& seam);

}  // namespace ovt::lumiva
