// The filters of the file prompts: string ids, loaded in the program's
// language with ui::loadText.
#pragma once

#include <cstdint>

namespace ovt::lumiva {

inline constexpr int32_t kHouseFilesFilter = 62580;
inline constexpr int32_t kDefaultLibraryFilesFilter = 62581;
inline constexpr int32_t kWeatherFilesFilter = 62582;
inline constexpr int32_t kFuelCostLibraryFilter = 62583;
inline constexpr int32_t kLegacyFuelCostFilter = 62584;

// The kinds of the program's files, as the prompts' lists name them (the
// system's file types take ".FLC" for an animation and know no ".SLB").
struct FileKind {
    const char* extension;
    int32_t name;
};
inline constexpr FileKind kFileKinds[] = {{".HDF", 62650}, {".SLB", 62651}, {".FLC", 62652},
                                          {".CST", 62653}, {".WTH", 62654}, {".CLB", 62655}};

}  // namespace ovt::lumiva
