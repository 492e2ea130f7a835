/*
 * Builds weather library text for the tests, parses it, and works out degree-days with a
 * calculation of its own. Stations name their region by code, so their text is put after the
 * region lines that sourceWithRegions writes. parseSource splits the text into lines under the
 * name test.txt and hands them to the library reader; both steps add to the same problems list.
 */
#include "weather_source_fixture.h"

#include <algorithm>
#include <cmath>

#include "tools/texts/source_lines.h"

namespace ovt::testing {

std::string sourceStation(const std::string& key, const std::string& name,
                          const std::string& region, double latitude, double longitude,
                          const std::vector<std::string>& drop) {
    // A dropped field keeps its keyword and gets "-" in place of its values, so its line is still
    // read. The station, name and region lines do not pass through here and cannot be dropped.
    const auto line = [&](const std::string& field, const std::string& values) {
        const bool dropped = std::find(drop.begin(), drop.end(), field) != drop.end();
        return field + " " + (dropped ? "-" : values) + "\n";
    };
    return "station " + key + "\n" + "name \"" + name + "\" \"" + name + "\"\n" +
           "region " + region + "\n" + line("WLAT", std::to_string(latitude)) +
           line("LONGITUDE", std::to_string(longitude)) + line("ELEVATION", "100") +
           line("TMPMON", "-10.8 -8.7 -2.5 5.7 13.4 18.3 20.9 19.5 14.3 7.8 1.0 -7.1") +
           line("TDIFM1", "2.9 2.7 2.4 1.9 1.9 1.3 1.1 1.1 1.3 1.5 1.7 3.2") +
           line("TDIFM2", "9.2 9.2 9.3 10.2 11.4 11.1 11.1 10.8 10.4 9.5 7.6 8.1") +
           line("WNDSPD", "14.8 14.8 14.8 15.5 13.7 11.9 11.2 10.8 11.5 13.3 14.0 14.4") +
           line("SOLHOR", "5.63 9.41 13.27 18.36 20.71 21.35 21.50 18.76 14.03 8.91 5.27 3.96") +
           line("SOLDIF", "2.94 4.30 6.85 8.17 8.92 8.91 7.77 7.36 5.54 4.09 2.71 2.40") +
           line("HUMIDITY", "76 77 63 63 65 68 69 78 77 77 75 82") + line("DHDBT", "-25") +
           line("TGRND", "6.7") + line("DEGDAY", "4500") + line("DCDBT", "30") +
           line("DCWBT", "23");
}

std::string sourceWithRegions(const std::string& text) {
    return "region 1 ON \"Ontario\" \"Ontario\"\nregion 2 QC \"Quebec\" \"Québec\"\n" + text;
}

double ownDegreeDays(const std::array<float, 12>& means, const std::array<float, 12>& tdifm1) {
    constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    double total = 0.0;
    for (std::size_t m = 0; m < 12; ++m) {
        // With TDIFM1 2.9 in January, k is 3.396 / (2.9 x 5.568), about 0.210; a mean of -10.8
        // then gives about 28.8 degrees a day, 893 for the month. TDIFM1 divides here, so it must
        // not be zero.
        const double k = 3.396 / (tdifm1[m] * std::sqrt(double(kDays[m])));
        // A month warmer than 18 still adds a little: a July mean of 20.9 with TDIFM1 1.1 gives
        // about 0.33 degrees a day, about 10 in all.
        total += kDays[m] * std::log1p(std::exp((18.0 - means[m]) * k)) / k;
    }
    return total;
}

weather_tool::LibrarySource parseSource(const std::string& text,
                                        std::vector<std::string>& problems) {
    return weather_tool::parseLibrarySource(
        texts_tool::splitSourceLines("test.txt", text, problems), problems);
}

}  // namespace ovt::testing
