/*
 * Reads points from a text file, checks them and draws them as one graph page. readPlotData fills
 * two parallel series whose element 0 holds the count, the form in which drawPlot hands them to
 * the AG routines; drawPlot then sets the axis, checks the data and draws the points twice, first
 * as markers and then as a line. Nothing is drawn until the whole file has been read without a
 * refusal.
 */
#include "host/plot_command.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/include/ovtcore.h"
#include "host/graph_pages.h"
#include "host/real_number.h"
#include "platform/utf8.h"

namespace ovt::host {
namespace {

constexpr std::size_t kMostPoints = 1000;

// Series in the counted form: element 1 the number of points.
struct PlotData {
    // Element 0 is reserved until the number of points is known; the points themselves start at 1.
    std::vector<float> xs{0.0f};
    std::vector<float> ys{0.0f};
    bool calendar = false;
};

// A word written as a number, whatever its size ("inf" and "nan" too).
bool isNumber(std::string_view word) {
    double value = 0.0;
    const char* end = word.data() + word.size();
    const auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // The whole word must be consumed. 1e999 is out of range but still fully read, so it passes
    // here and readReal judges its size.
    return ptr == end && (ec == std::errc{} || ec == std::errc::result_out_of_range);
}

// A date "YYYY-MM-DD" as a day number.
bool parseDate(std::string_view word, float& dayNumber) {
    // The length is tested first, so the fixed positions and cuts below stay inside the word.
    if (word.size() != 10 || word[4] != '-' || word[7] != '-') return false;
    int32_t parts[3] = {};
    const std::string_view fields[3] = {word.substr(0, 4), word.substr(5, 2), word.substr(8, 2)};
    for (int i = 0; i < 3; ++i) {
        const auto [ptr, ec] = std::from_chars(fields[i].data(), fields[i].data() + fields[i].size(), parts[i]);
        if (ec != std::errc{} || ptr != fields[i].data() + fields[i].size()) return false;
    }
    if (parts[1] < 1 || parts[1] > 12 || parts[2] < 1 || parts[2] > 31) return false;
    int32_t year = 0, dayOfYear = 0, n = 0;
    AGMDAY(year, dayOfYear, parts[0], parts[1], parts[2]);
    AGDAYN(year, dayOfYear, n);
    dayNumber = static_cast<float>(n);
    return true;
}

std::string readPlotData(const std::filesystem::path& file, PlotData& data) {
    std::ifstream in(file);
    if (!in) return "cannot read the plot data " + file.string();
    std::string line;
    int lineNumber = 0;
    bool first = true;
    while (std::getline(in, line)) {
        if (++lineNumber == 1) line = platform::withoutUtf8Mark(line);
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string x, y, extra;
        // A line left blank once its # comment is cut off is skipped, though it still counts in
        // the line numbers.
        if (!(words >> x)) continue;
        const std::string bad = file.string() + " line " + std::to_string(lineNumber) + ": ";
        if (!(words >> y) || (words >> extra)) return bad + "a point is \"x y\" or \"YYYY-MM-DD y\"";
        const bool date = x.size() == 10 && x[4] == '-';
        // The first point decides between dates and numbers for the whole file.
        if (first) data.calendar = date;
        first = false;
        if (date != data.calendar) return bad + "dates and numbers mixed on the x axis";
        float xv = 0.0f, yv = 0.0f;
        if (!(date ? parseDate(x, xv) : isNumber(x)) || !isNumber(y)) {
            return bad + "a point is \"x y\" or \"YYYY-MM-DD y\"";
        }
        std::string why = date ? std::string() : readReal(x, xv);
        if (why.empty()) why = readReal(y, yv);
        if (!why.empty()) return bad + why;
        // The size includes the count element, so 1001 means that 1000 points are held and this
        // one would be the 1001st.
        if (data.xs.size() > kMostPoints) return bad + "more than 1000 points";
        data.xs.push_back(xv);
        data.ys.push_back(yv);
    }
    if (data.xs.size() == 1) return file.string() + ": no points";
    // Three points make vectors of 4 elements, and element 0 becomes 3.0.
    data.xs[0] = data.ys[0] = static_cast<float>(data.xs.size() - 1);
    return {};
}

// A calendar x axis in months within two years, else in years.
void setCalendarAxis(const PlotData& data) {
    int32_t y1 = 0, d1 = 0, y2 = 0, d2 = 0;
    // The search starts at begin() + 1 to step over the count, which is not a day number.
    const auto [lo, hi] = std::minmax_element(data.xs.begin() + 1, data.xs.end());
    AGDATE(y1, d1, static_cast<int32_t>(*lo));
    AGDATE(y2, d2, static_cast<int32_t>(*hi));
    constexpr int32_t kDayNumbers = 3, kMonths = 6, kYears = 8, kMonthLabelWidth = 3, kOneTickDensity = 1;
    AGXDKD(kDayNumbers);
    // Calendar years are compared, not elapsed days: 2020 to 2021 differs by 1 and gets months,
    // 2020 to 2022 differs by 2 and gets years.
    if (y2 - y1 < 2) {
        AGXKND(kMonths);
        AGXLWD(kMonthLabelWidth);
        AGXDEN(kOneTickDensity);
    } else {
        AGXKND(kYears);
    }
}

}  // namespace

std::string drawPlot(const std::filesystem::path& dataFile, const std::filesystem::path& pageFile) {
    PlotData data;
    if (std::string failure = readPlotData(dataFile, data); !failure.empty()) return failure;
    startGraphPage();
    BINITT();
    // BINITT resets the graph settings, so the axis choice must follow it, and it must precede
    // AGCHEK to count in the layout.
    if (data.calendar) setCalendarAxis(data);
    AGCHEK(data.xs.data(), data.ys.data());
    constexpr int32_t kMarkersOnly = 0, kSolidLine = 1, kSquare = 4, kNoMarker = 0;
    AGLINE(kMarkersOnly);
    AGSYMN(kSquare);
    AGPLOT(data.xs.data(), data.ys.data());
    AGLINE(kSolidLine);
    AGSYMN(kNoMarker);
    AGCURV(data.xs.data(), data.ys.data());
    return writeGraphPage(pageFile);
}

}  // namespace ovt::host
