// The values the whole program shares: folders, library names and paths,
// the language, the counts and modes the commands keep. They are set at
// start-up (some from the initialisation file) and live as long as the
// program; the Parts of Lumiva read them through the application.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ovt::lumiva {

struct ProgramValues {
    std::filesystem::path ProgramFolder;
    std::filesystem::path DataFolder;
    std::string StdLibraryName = "LVSTD.SLB";
    std::string SecondLibraryName = "LVSTDUSA.SLB";
    std::filesystem::path StdLibraryPath;
    std::filesystem::path MirrorPath;
    std::filesystem::path StructureLibraryPath;
    std::filesystem::path CommentLibraryPath;
    std::filesystem::path HouseFolder;
    std::filesystem::path LibraryFolder;
    std::filesystem::path FuelCostFolder;
    std::filesystem::path WeatherFolder;
    std::filesystem::path CommentFolder;
    std::filesystem::path DefaultFuelCostPath;
    std::string ReportProgramName = "Tabulo.EXE";
    std::array<int32_t, 10> EscColumnFlags{};  // elements 1..10 at 0..9
    int32_t HouseDocCount = 0;
    int32_t ImportMode = 0;
    int32_t BootOk = -1;
    int32_t SheetMode = 0;
    int32_t UntitledCount = 1;
    int32_t LibraryStationNumber = 0;
    int32_t LibraryWeatherFlag = 0;
    std::vector<std::string> FuelRateNames;
};

}  // namespace ovt::lumiva
