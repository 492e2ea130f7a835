// The weather fixture with the program's own numbered texts (generated from
// the text sources into the home folder), so the handler's report lines and
// messages are the ones the program ships, and helpers for station records
// and the lines of files.
#pragma once

#include <string>
#include <vector>

#include "core/records/case_list.h"
#include "core/records/weather_station.h"
#include "core/services/weather/weather_test_support.h"

namespace ovt::testing {

// A station record of the host holding the station, named and lettered.
WthrecRecord stationRecord(const StationData& station, const std::string& location,
                           const std::string& region, char unitsLetter);

// The lines of Ottawa's metric station as a user weather file, under the
// names Ottawa and Ontario: the header, then SOLHOR, SOLDIF, TMPMON, TMPMN2,
// WNDSPD, TDIFM1, TDIFM2.
const std::vector<std::string>& ottawaMetricLines();

class WeatherFunctionsTest : public WeatherTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A library of one region "Ontario" with Ottawa and Lakeside (Ottawa's
    // climate with 4000 degree-days), read as the library in use.
    void loadTwoStationLibrary();

    // The lines of a file below the home folder, each ending CR LF.
    std::vector<std::string> linesOf(const std::string& name) const;

    // Path of a file below the home folder.
    std::string pathOf(const std::string& name) const;

private:
    Pfile1Record savedPfile1_;
};

}  // namespace ovt::testing
