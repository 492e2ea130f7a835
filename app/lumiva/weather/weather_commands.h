// The application's Library Weather and User Weather commands, and the
// user weather document of template 317, which registers the ".WTH" file
// type: opening one keeps its folder as the weather folder; it has no window.
#pragma once

#include <filesystem>

#include "platform/ui/document.h"

namespace ovt::lumiva {

inline constexpr int32_t kUserWeatherTemplate = 317;
// The core's messages of the two commands.
inline constexpr int32_t kWeatherNotHouseFile = 10217, kWeatherNotLibraryFile = 10218, kNotAWeatherFile = 10219,
                         kNoSuchStation = 10220;
inline constexpr const char* kUnnamedStation = "No name";

// Library Weather: a city of the weather library, then its air temperatures.
void EditLibraryWeather();
// User Weather: a .WTH file, then its air temperatures.
void EditUserWeather();

class CWeathDoc : public ui::Document {
public:
    bool onOpenDocument(const std::filesystem::path& path) override;
};

}  // namespace ovt::lumiva
