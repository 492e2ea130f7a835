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

}  // namespace ovt::lumiva
