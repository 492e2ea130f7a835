/*
 * Builds the completion report as one string, section by section. completionReport makes a Report
 * over the source and calls its section methods in the order in which they appear in the text;
 * each appends through line(), so reordering the calls reorders the report. Names are looked up by
 * key in the source and not in the finished library, because stations that were left out are named
 * too. They are held as Windows-1252 and converted to UTF-8 as they are written.
 */
#include "tools/weather/completion_report.h"

#include <charconv>
#include <cmath>
#include <map>

#include "platform/cp1252.h"

namespace ovt::weather_tool {

namespace {

// to_chars ignores the locale, so the decimal sign is a point on every machine. It writes no
// terminating zero, which is why the string is built up to the returned end. Values are rounded:
// 87.6 with no decimals gives "88".
std::string fixed(double value, int decimals) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed,
                                   decimals).ptr;
    return std::string(text, end);
}

class Report {
public:
    // Keeps a reference to the source and pointers to its stations, so the source must outlive the
    // report and its station list must not change meanwhile.
    explicit Report(const LibrarySource& source) : source_(source) {
        for (const SourceStation& s : source.stations) byKey_[s.key] = &s;
        for (const Region& r : source.regions) regionCodes_[r.number] = r.code;
    }

    // "Name (KEY)" of a station of the source.
    std::string station(const std::string& key) const {
        // at() throws for a key that the source does not have, so the fills, worked values and
        // exclusions must carry keys of this same source.
        return platform::cp1252ToUtf8(byKey_.at(key)->english) + " (" + key + ")";
    }

    void locations(const std::vector<LibraryStation>& stations) {
        line("Locations: number, region, key, English and French names.");
        for (std::size_t n = 0; n < stations.size(); ++n) {
            const LibraryStation& s = stations[n];
            line("  " + std::to_string(n + 1) + "  " + regionCodes_.at(s.region) + "  " + s.key +
                 "  " + platform::cp1252ToUtf8(s.english) + " | " +
                 platform::cp1252ToUtf8(s.french));
        }
    }

    void substitutes() {
        line("");
        line("Values from the station's own substitute data:");
        // The flag is needed because the source may have stations while none of them has an origin
        // to list.
        bool any = false;
        for (const SourceStation& s : source_.stations) {
            for (const Origin& o : s.origins) {
                line("  " + station(s.key) + " " + o.field + ": " + platform::cp1252ToUtf8(o.note));
                any = true;
            }
        }
        if (!any) line("  none");
    }

    void fills(const std::vector<Fill>& fills) {
        line("");
        line("Values taken from another station:");
        for (const Fill& f : fills) {
            // A monthly series gives twelve numbers here and a single value gives one; each brings
            // its own leading space.
            std::string values;
            for (const float v : f.values) values += " " + fixed(v, 2);
            line("  " + station(f.station) + " " + f.field + " =" + values);
            line("      from " + station(f.donor) + ", " + fixed(f.distanceKm, 0) + " km, " +
                 (f.sameRegion ? "same region" : "another region") +
                 (f.scaled ? ", scaled by the ratio of the monthly extraterrestrial radiation"
                           : ""));
        }
        if (fills.empty()) line("  none");
    }

    void worked(const std::vector<WorkedValue>& worked) {
        line("");
        line("Values worked out from the station's own monthly data:");
        // The wording suits degree-days only. That holds because complete() records a worked value
        // for DEGDAY and for no other field; a further one would need its own text here.
        for (const WorkedValue& w : worked) {
            line("  " + station(w.station) + " " + w.field + " = " + fixed(w.value, 0) +
                 ", degree-days below " + fixed(kDegreeDayBase, 0) +
                 " C from its monthly TMPMON and TDIFM1");
        }
        if (worked.empty()) line("  none");
    }

    void derivedDiffuse(const std::vector<LibraryStation>& stations) {
        line("");
        line("Diffuse series worked out from the station's own global radiation (the core's SUNGEO):");
        bool any = false;
        for (const LibraryStation& s : stations) {
            if (!s.diffuseDerived) continue;
            line("  " + station(s.key) + " SOLDIF");
            any = true;
        }
        if (!any) line("  none");
    }

    void exclusions(const std::vector<Exclusion>& exclusions) {
        line("");
        line("Stations left out:");
        for (const Exclusion& e : exclusions) line("  " + station(e.station) + ": " + e.reason);
        if (exclusions.empty()) line("  none");
    }

    void line(const std::string& text) { text_ += text + "\n"; }
    const std::string& text() const { return text_; }

private:
    const LibrarySource& source_;
    std::map<std::string, const SourceStation*> byKey_;
    std::map<int, std::string> regionCodes_;
    std::string text_;
};

}  // namespace

std::string completionReport(const LibrarySource& source, const Completion& completion,
                             const std::vector<LibraryStation>& stations) {
    Report report(source);
    report.line("Weather library: " + std::to_string(stations.size()) + " locations in " +
                std::to_string(source.regions.size()) + " regions.");
    report.line("");
    report.locations(stations);
    report.substitutes();
    report.fills(completion.fills);
    report.worked(completion.worked);
    report.derivedDiffuse(stations);
    report.exclusions(completion.exclusions);
    // text() returns a reference into the local report, but the function returns by value, so the
    // string is copied before the report is destroyed.
    return report.text();
}

}  // namespace ovt::weather_tool
