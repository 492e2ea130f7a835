// The monthly chart as drawing calls: a month axis within two years, a year
// axis over three, and the titles in their places.
#include "core/calc/reconciliation/comparison.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/calc/reconciliation/regression.h"
#include "core/services/graphing/page_recorder.h"
#include "platform/graphics/graphics_modes.h"

namespace ovt::testing {
namespace {

using Lines = std::vector<std::string>;

// Draws through PltMtr and reduces the recorded page to the strings written on it, so the axis
// tests can ask for a label without knowing where it stands.
class ChartTest : public GraphingTest {
protected:
    Lines texts(int32_t y1, int32_t m1, int32_t y2, int32_t m2) {
        std::array<float, 64> metered{}, calculated{};
        // Both series repeat every 12 entries, calculated one above metered: entry 13 holds 2 and
        // 3.
        for (std::size_t i = 0; i < 64; ++i) metered[i] = 1.0f + float(i % 12), calculated[i] = 2.0f + float(i % 12);
        std::string title("House 7"), ytitle("Natural gas per day (m3)"), subtitle("Weather CITY2019..");
        // The calls take bare pointers without lengths, so each text is padded with blanks to its
        // fixed width.
        title.resize(70, ' '), ytitle.resize(70, ' '), subtitle.resize(24, ' ');
        // Starting at -1 makes the 0 expected below prove that the call set it.
        int32_t status = -1;
        PltMtr(y1, m1, y2, m2, metered.data(), calculated.data(), title.data(), ytitle.data(), subtitle.data(),
               status);
        EXPECT_EQ(status, 0);
        Lines out;
        for (const std::string& l : pageLines()) {
            // The search for the opening quote starts one character before the end, to step over
            // the closing one. That closing quote stays in the result: a line ending in "MAR"
            // gives MAR".
            if (l.rfind("text", 0) == 0 || l.rfind("vtext", 0) == 0) out.push_back(l.substr(l.rfind('"', l.size() - 2) + 1, std::string::npos));
        }
        return out;
    }
    static bool has(const Lines& lines, const std::string& text) {
        // Compares whole strings, with the closing quote texts() leaves on, so "19" does not match
        // a label "2019".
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
    // Only 24 months, but they touch three calendar years. June lies inside the window, so its
    // absence shows that months are not labelled.
    const Lines shown = texts(2018, 6, 2020, 5);
    EXPECT_FALSE(has(shown, "JUN"));
    EXPECT_TRUE(has(shown, "2019") || has(shown, "19")) << ::testing::PrintToString(shown);
}

TEST_F(ChartTest, CalculatedAgainstMeteredDrawsTheOneToOneLine) {
    std::array<float, 64> metered{}, calculated{};
    // The first nine pairs are equal; the last three leave the diagonal, starting with 10 against
    // 1.
    for (std::size_t i = 0; i < 12; ++i) metered[i] = float(i % 10) + 1.0f, calculated[i] = float(i % 9) + 1.0f;
    std::string title(70, ' '), ytitle("per day (m3)"), subtitle(24, ' ');
    ytitle.resize(70, ' ');
    int32_t status = -1;
    PltMtr2(2019, 1, 2019, 12, metered.data(), calculated.data(), title.data(), ytitle.data(), subtitle.data(),
            status);
    EXPECT_EQ(status, 0);
    const Lines lines = pageLines();
    // The 1:1 line runs straight from the origin to the far corner.
    const Lines diagonal{"move 150 200", "draw 973 700"};
    // The move and the draw must be adjacent and in this order.
    EXPECT_NE(std::search(lines.begin(), lines.end(), diagonal.begin(), diagonal.end()), lines.end());
    const auto vertical = std::find_if(lines.begin(), lines.end(),
                                       [](const std::string& l) { return l.rfind("vtext 50 ", 0) == 0; });
    ASSERT_NE(vertical, lines.end());
    EXPECT_NE(vertical->find("per day (m3)"), std::string::npos);
}

TEST_F(ChartTest, AMetersFitTakesTwoPagesTheLastAgainstTheDates) {
    constexpr int32_t n = 10;
    std::array<int32_t, n> days{};
    std::array<float, n> x{}, y{};
    const int32_t day1 = 2458485;  // 1 January 2019
    for (int32_t i = 0; i < n; ++i) {
        // Readings 30 days apart, from 31 January to 28 October 2019, so June falls within the
        // dates.
        days[std::size_t(i)] = day1 + 30 * (i + 1);
        x[std::size_t(i)] = -10.0f + 2.5f * float(i);
        // The alternating 0.3 keeps the points off an exact line: the first is 15.3 instead of 15.
        y[std::size_t(i)] = 10.0f - 0.5f * x[std::size_t(i)] + (i % 2 == 0 ? 0.3f : -0.3f);
    }
    std::array<float, 16> stats{};
    REGSUM(n, x.data(), y.data(), stats.data());
    // Drops modes recorded earlier, so the erases counted are those of PltMtr3 alone, one for each
    // page.
    modes.clear();
    PltMtr3(1, n, day1, days.data(), x.data(), y.data(), stats.data());
    EXPECT_EQ(std::count(modes.begin(), modes.end(), int32_t(platform::GR_ERASE)), 2);
    const Lines lines = pageLines();
    for (const char* month : {"\"JUN\""}) {
        EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                               [&](const std::string& l) { return l.find(month) != std::string::npos; }),
                  lines.end())
            << month;
    }
}

}  // namespace
}  // namespace ovt::testing
