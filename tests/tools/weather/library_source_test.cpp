/*
 * Writes small weather library sources as text, reads them back and checks what comes out: one
 * test takes a source that must be accepted whole, the other a list of texts that must each be
 * refused. The text goes from sourceStation and sourceWithRegions through parseSource, which
 * returns the library and adds its complaints to a problems list. Each parse gets a fresh list, so
 * its contents belong to that text alone.
 */
#include <gtest/gtest.h>

#include "weather_source_fixture.h"

namespace ovt::testing {
namespace {

using weather_tool::DEGDAY;
using weather_tool::SOLDIF;
using weather_tool::TMPMON;

TEST(WeatherLibrarySource, ReadsRegionsRequirementsAndStations) {
    std::vector<std::string> problems;
    const auto source = parseSource(
        sourceWithRegions("require locations 2 5\nrequire location 2 B\n" +
                          sourceStation("A", "Ottawa", "ON", 45.32, -75.67, {"SOLDIF", "DEGDAY"}) +
                          "origin DHDBT \"from the design block\"\nsource \"http://x\"\n" +
                          sourceStation("B", "Montréal", "QC", 45.47, -73.75)),
        problems);
    ASSERT_TRUE(problems.empty()) << problems.front();
    ASSERT_EQ(source.regions.size(), 2u);
    EXPECT_EQ(source.regions[1].code, "QC");
    // The two UTF-8 bytes of é in the source come back as the single byte E9. The literal is split
    // because b, e and c are hexadecimal digits and would otherwise be read as part of the escape.
    EXPECT_EQ(source.regions[1].french, "Qu\xe9" "bec");
    EXPECT_EQ(source.fewestLocations, 2);
    EXPECT_EQ(source.mostLocations, 5);
    ASSERT_EQ(source.pinned.size(), 1u);
    EXPECT_EQ(source.pinned[0].number, 2);
    EXPECT_EQ(source.pinned[0].key, "B");
    ASSERT_EQ(source.stations.size(), 2u);
    const auto& a = source.stations[0];
    EXPECT_EQ(a.key, "A");
    EXPECT_EQ(a.region, "ON");
    EXPECT_FLOAT_EQ(*a.latitude, 45.32f);
    EXPECT_FLOAT_EQ((*a.series[TMPMON])[11], -7.1f);
    // Both fields were written as "-" for station A, which leaves them without a value and is no
    // problem.
    EXPECT_FALSE(a.series[SOLDIF].has_value());
    EXPECT_FALSE(a.values[DEGDAY].has_value());
    ASSERT_EQ(a.origins.size(), 1u);
    EXPECT_EQ(a.origins[0].field, "DHDBT");
    EXPECT_EQ(source.stations[1].english, "Montr\xe9" "al");
}

TEST(WeatherLibrarySource, LinesItCannotTakeAreProblems) {
    const std::string station = sourceStation("A", "Ottawa", "ON", 45.32, -75.67);
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"region 2 ON \"Ontario\" \"Ontario\"\n", "numbered 1, 2"},
        {"name \"Early\" \"Early\"\n", "before the first station"},
        {"require nothing\n", "a requirement reads"},
        {station + "TMPMON 1 2 3\n", "takes 12 words"},
        {station + "DEGDAY many\n", "\"many\" is not a number"},
        {station + "TMPMON 1 2 3 4 5 6 7 8 9 10 11 x\n", "\"x\" is not a number"},
        {station + "COLOUR blue\n", "unknown keyword \"COLOUR\""},
        {station + station, "station A twice"},
    };
    for (const auto& [text, expected] : cases) {
        std::vector<std::string> problems;
        parseSource(text, problems);
        // One mistake must give exactly one problem, so the reader may not go on complaining about
        // its consequences.
        ASSERT_EQ(problems.size(), 1u) << text;
        EXPECT_NE(problems[0].find(expected), std::string::npos) << problems[0];
        // A search from position 0 backwards can match just at the start, so this checks that the
        // message begins with the file name.
        EXPECT_EQ(problems[0].rfind("test.txt:", 0), 0u) << problems[0];
    }
}

}  // namespace
}  // namespace ovt::testing
