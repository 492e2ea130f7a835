/*
 * Turns the lines of the source into a LibrarySource, one line at a time. The reader remembers the
 * current station: a "station" line opens one, and the lines after it fill that station until the
 * next. A line that cannot be taken adds a problem with its place and reading goes on, so one run
 * can report many. The library is returned even then, so callers must look at the problems before
 * using it. Region codes and pinned keys are stored as text and not looked up here.
 */
#include "tools/weather/library_source.h"

#include <algorithm>
#include <charconv>
#include <set>

namespace ovt::weather_tool {

namespace {

constexpr std::string_view kMissing = "-";

// The whole word must be a number: "12" gives 12, while "12x", an empty word, "+5" or a value out
// of range gives nullopt.
template <typename Number>
std::optional<Number> number(const std::string& word) {
    Number value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc{} || end != word.data() + word.size()) return std::nullopt;
    return value;
}

// Reads the lines of one source into the library, reporting each line it
// cannot take.
class SourceReader {
public:
    explicit SourceReader(std::vector<std::string>& problems) : problems_(problems) {}

    // The line needs at least one word, which parseLibrarySource ensures.
    void take(const texts_tool::SourceLine& line) {
        line_ = &line;
        const std::string& keyword = line.words.front();
        if (keyword == "station") {
            // "region" has two meanings: before the first station it defines a region, afterwards
            // it names the current station's region. "require" is taken in either place.
            startStation();
        } else if (keyword == "region" && station_ == nullptr) {
            readRegion();
        } else if (keyword == "require") {
            readRequirement();
        } else if (station_ == nullptr) {
            problem("\"" + keyword + "\" before the first station");
        } else {
            readStationLine(keyword);
        }
    }

    LibrarySource library;

private:
    void problem(const std::string& why) {
        problems_.push_back(texts_tool::describe(line_->place) + ": " + why);
    }

    // `words` counts the keyword itself, so the message subtracts one: expect(3, 2) reports "takes
    // 2 words and 2 quoted texts".
    bool expect(std::size_t words, std::size_t values) {
        if (line_->words.size() == words && line_->values.size() == values) return true;
        problem("\"" + line_->words.front() + "\" takes " + std::to_string(words - 1) +
                " words and " + std::to_string(values) + " quoted texts");
        return false;
    }

    void readRegion() {
        if (!expect(3, 2)) return;
        const auto n = number<int>(line_->words[1]);
        // Only the next number is accepted, which keeps region n at regions[n - 1]. After a
        // rejected region 3, region 4 is rejected as well, since 3 is still expected.
        if (!n || *n != int(library.regions.size()) + 1) {
            problem("regions are numbered 1, 2, ... in order");
            return;
        }
        library.regions.push_back({*n, line_->words[2], line_->values[0], line_->values[1]});
    }

    void readRequirement() {
        const auto& w = line_->words;
        // A later "locations" line replaces the limits of an earlier one, while "location" lines
        // add up.
        if (w.size() == 4 && w[1] == "locations" && number<int>(w[2]) && number<int>(w[3])) {
            library.fewestLocations = *number<int>(w[2]);
            library.mostLocations = *number<int>(w[3]);
        } else if (w.size() == 4 && w[1] == "location" && number<int>(w[2])) {
            library.pinned.push_back({*number<int>(w[2]), w[3]});
        } else {
            problem("a requirement reads \"require locations MIN MAX\" or "
                    "\"require location N KEY\"");
        }
    }

    void startStation() {
        if (!expect(2, 0)) return;
        // A repeated key is reported but still opens its own station, so the lines below it do not
        // overwrite the first one.
        if (!keys_.insert(line_->words[1]).second) problem("station " + line_->words[1] + " twice");
        // Growing the vector may move its stations; the pointer stays valid because it is renewed
        // here, the one place that adds any.
        station_ = &library.stations.emplace_back();
        station_->place = line_->place;
        station_->key = line_->words[1];
    }

    void readStationLine(const std::string& keyword) {
        if (keyword == "name") {
            if (expect(1, 2)) {
                station_->english = line_->values[0];
                station_->french = line_->values[1];
            }
        } else if (keyword == "region") {
            if (expect(2, 0)) station_->region = line_->words[1];
        } else if (keyword == "WLAT") {
            readSingle(station_->latitude);
        } else if (keyword == "LONGITUDE") {
            readSingle(station_->longitude);
        } else if (keyword == "ELEVATION") {
            readSingle(station_->elevation);
        } else if (keyword == "origin") {
            if (expect(2, 1)) station_->origins.push_back({line_->words[1], line_->values[0]});
        } else if (keyword == "source") {
            // Checked for its form, but its text is not kept.
            expect(1, 1);
        } else if (const auto s = std::find(kSeriesNames.begin(), kSeriesNames.end(), keyword);
                   s != kSeriesNames.end()) {
            // The position in kSeriesNames is the Series index, so "WNDSPD", found at 3, fills
            // series[WNDSPD]. The names and the enum must keep the same order; the same holds for
            // kValueNames and Value below.
            readSeries(station_->series[std::size_t(s - kSeriesNames.begin())]);
        } else if (const auto v = std::find(kValueNames.begin(), kValueNames.end(), keyword);
                   v != kValueNames.end()) {
            readSingle(station_->values[std::size_t(v - kValueNames.begin())]);
        } else {
            problem("unknown keyword \"" + keyword + "\"");
        }
    }

    // A "-" leaves the value as it was, empty unless an earlier line set it; a word that is not a
    // number empties it and is reported.
    void readSingle(std::optional<float>& value) {
        if (!expect(2, 0) || line_->words[1] == kMissing) return;
        value = number<float>(line_->words[1]);
        if (!value) problem("\"" + line_->words[1] + "\" is not a number");
    }

    void readSeries(std::optional<Monthly>& series) {
        const auto& w = line_->words;
        // One "-" stands for the whole series; among twelve monthly values it is reported as not a
        // number.
        if (w.size() == 2 && w[1] == kMissing) return;
        if (!expect(13, 0)) return;
        Monthly values{};
        for (std::size_t m = 0; m < 12; ++m) {
            const auto value = number<float>(w[m + 1]);
            if (!value) {
                problem("\"" + w[m + 1] + "\" is not a number");
                return;
            }
            values[m] = *value;
        }
        // Assigned only once all twelve months are read, so a bad month never leaves a series half
        // filled.
        series = values;
    }

    std::vector<std::string>& problems_;
    // Points into the caller's lines; take sets it before any other method uses it.
    const texts_tool::SourceLine* line_ = nullptr;
    // Null until the first station line, which is how take tells the opening part from the
    // stations.
    SourceStation* station_ = nullptr;
    std::set<std::string> keys_;
};

}  // namespace

LibrarySource parseLibrarySource(const std::vector<texts_tool::SourceLine>& lines,
                                 std::vector<std::string>& problems) {
    SourceReader reader(problems);
    for (const texts_tool::SourceLine& line : lines) {
        // A line of quoted texts alone has no keyword to choose by, so it stops here.
        if (line.words.empty()) {
            problems.push_back(texts_tool::describe(line.place) + ": a line begins with a text");
        } else {
            reader.take(line);
        }
    }
    // The explicit move is needed because a member of a local object would otherwise be copied.
    return std::move(reader.library);
}

LibrarySource readLibrarySource(const std::filesystem::path& file,
                                std::vector<std::string>& problems) {
    return parseLibrarySource(texts_tool::readSourceLines(file, problems), problems);
}

}  // namespace ovt::weather_tool
