// The state the weather routines work in: the text-store fixture's home
// folder (with its Dat and User folders as the alternate folders) as the
// current folder, the weather messages loaded, the start-up constants, and
// the records the weather routines touch saved and restored around each
// test. Library fixtures are written byte by byte from the file layouts.
#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/solar/solar_test_support.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {

inline constexpr int32_t kDirectoryUnit = 2;  // LUNTAB(4) as shipped
inline constexpr int32_t kDataUnit = 3;       // LUNTAB(5) as shipped

// One station as the files hold it (metric), January first.
struct StationData {
    std::array<std::array<float, 12>, 5> vertical{};  // SOLVRT of S, SE, E, NE, N
    std::array<float, 12> temperature{}, secondTemperature{}, wind{}, firstDifference{},
        global{}, diffuse{}, secondDifference{};
    // DHDBT, TGRND, DEGDAY, WLAT, DCDBT, DCWBT, WTHCOF
    std::array<float, 7> values{};
};

// A name padded with blanks to its field (20 characters, as the directory
// and the records hold the names of locations and regions).
inline std::string pad(std::string text, std::size_t width = 20) {
    text.resize(width, ' ');
    return text;
}

// A name field without the blanks that pad it.
inline std::string trimmedName(const Chars<20>& field) {
    std::string text(field.view());
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Ottawa's normals and radiation, with orientation radiation in the record.
StationData ottawa();

// The 608 bytes of a data-file record.
std::string dataRecord(const StationData& station);

// The lines of a user weather file of the station (units letter as given),
// written with the header and series formats of the file.
std::string userWeatherFile(const StationData& station, const std::string& location,
                            const std::string& region, char unitsLetter);

// The station converted to imperial units.
StationData imperial(StationData station);

class WeatherTest : public TextStoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes WTH910.DIR (the lines, CR LF) and WTH910.DAT (the records) into
    // `folder` below the home folder.
    void writeLibrary(const std::string& folder, const std::vector<std::string>& directoryLines,
                      const std::vector<StationData>& records) const;

    // WFDIR from the home folder with CURFIL(2) = "WTH910.DIR"; the status.
    int32_t readDirectory();

    // Lines the diagnostic router wrote (the router is switched on by the
    // fixture's switch file in the home folder).
    void switchRouterOn() const;
    std::string routedLines() const;

    std::array<char, 256> folder{};
    std::array<char, 256> fullName{};

private:
    std::optional<SolarState> solar_;
    DirwthRecord savedDirwth_;
    DirwthcRecord savedDirwthc_;
    RawdatRecord savedRawdat_;
    RawchrRecord savedRawchr_;
    EcodeaRecord savedEcodea_;
};

}  // namespace ovt::testing
