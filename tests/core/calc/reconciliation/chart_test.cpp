// The monthly chart as drawing calls: a month axis within two years, a year
// axis over three, and the titles in their places.
#include "core/calc/reconciliation/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/services/graphing/page_recorder.h"

namespace ovt::testing {
namespace {

using Lines = std::vector<std::string>;

class ChartTest : public GraphingTest {
protected:
    Lines texts(int32_t y1, int32_t m1, int32_t y2, int32_t m2) {
        std::array<float, 64> metered{}, calculated{};
        for (std::size_t i = 0; i < 64; ++i) metered[i] = 1.0f + float(i % 12), calculated[i] = 2.0f + float(i % 12);
        std::string title("House 7"), ytitle("Natural gas per day (m3)"), subtitle("Weather CITY2019..");
        title.resize(70, ' '), ytitle.resize(70, ' '), subtitle.resize(24, ' ');
        int32_t status = -1;
        PltMtr(y1, m1, y2, m2, metered.data(), calculated.data(), title.data(), ytitle.data(), subtitle.data(),
               status);
        EXPECT_EQ(status, 0);
        Lines out;
        for (const std::string& l : pageLines()) {
            if (l.rfind("text", 0) == 0 || l.rfind("vtext", 0) == 0) out.push_back(l.substr(l.rfind('"', l.size() - 2) + 1, std::string::npos));
        }
        return out;
    }
    static bool has(const Lines& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text + "\"") != lines.end();
    }
};

TEST_F(ChartTest, EightMonthsOfOneYearGetAMonthAxis) {
    const Lines shown = texts(2019, 3, 2019, 10);
    for (const char* month : {"MAR", "JUN", "SEP"}) EXPECT_TRUE(has(shown, month)) << month;
    EXPECT_TRUE(has(shown, "House 7"));
    EXPECT_TRUE(has(shown, "Weather CITY2019.."));
    EXPECT_TRUE(has(shown, "Natural gas per day (m3)"));
}

TEST_F(ChartTest, ThreeYearsGetAYearAxis) {
    const Lines shown = texts(2018, 6, 2020, 5);
    EXPECT_FALSE(has(shown, "JUN"));
    EXPECT_TRUE(has(shown, "2019") || has(shown, "19")) << ::testing::PrintToString(shown);
}

}  // namespace
}  // namespace ovt::testing
