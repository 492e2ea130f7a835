#include "tools/weather/completion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

#include "core/calc/monthly_degrees.h"
#include "core/services/solar/solar_geometry.h"

namespace ovt::weather_tool {

namespace {

constexpr double kEarthRadiusKm = 6371.0;
constexpr std::size_t kLongestName = 20;
// Below this the month has no extraterrestrial radiation to scale by (the
// core treats such a month as without sun).
constexpr float kLeastExtraterrestrial = 0.05f;

// Bytes a name may not hold: the core turns these letters of the DOS code
// page into Windows letters when it reads the directory.
constexpr std::string_view kDosLetters =
    "\x81\x82\x83\x85\x87\x88\x89\x8a\x8b\x8c\x90\x93\x96\x97";

// The monthly extraterrestrial radiation at a latitude, MJ/m2.
Monthly extraterrestrial(float latitude) {
    const solar::Latitude phi = solar::clampedLatitude(latitude);
    Monthly h0{};
    for (int m = 1; m <= 12; ++m) {
        h0[m - 1] = solar::extraterrestrialRadiation(phi, solar::sunsetHourAngle(phi.tangent, m), m);
    }
    return h0;
}

std::optional<std::string> nameProblem(const std::string& name, const char* language) {
    if (name.empty()) return std::string("no ") + language + " name";
    if (name.size() > kLongestName) {
        return std::string("the ") + language + " name is longer than 20 characters";
    }
    if (name.find_first_of(kDosLetters) != std::string::npos) {
        return std::string("the ") + language +
               " name holds a character the directory reader would change";
    }
    return std::nullopt;
}

// Why the station cannot be completed, or nothing.
std::optional<std::string> exclusionReason(const SourceStation& s, int region) {
    if (auto why = nameProblem(s.english, "English")) return why;
    if (auto why = nameProblem(s.french, "French")) return why;
    if (region == 0) return "no region";
    if (!s.latitude || !s.longitude || !s.elevation) return "no position";
    if (!s.series[TMPMON]) return "no monthly temperatures";
    return std::nullopt;
}

int regionNumber(const LibrarySource& source, const std::string& code) {
    for (const Region& r : source.regions) {
        if (r.code == code) return r.number;
    }
    return 0;
}

struct Candidate {
    const SourceStation* station;
    int region;
};

// The station nearest to `target` among those that have the field, the
// same region first; nothing when no station has it.
template <typename Has>
std::optional<std::pair<const Candidate*, double>> nearestDonor(
    const Candidate& target, const std::vector<Candidate>& candidates, Has has) {
    const Candidate* best = nullptr;
    double bestKm = std::numeric_limits<double>::infinity();
    bool bestSameRegion = false;
    for (const Candidate& c : candidates) {
        if (c.station == target.station || !has(*c.station)) continue;
        const bool sameRegion = c.region == target.region;
        const double km = greatCircleKm(*target.station->latitude, *target.station->longitude,
                                        *c.station->latitude, *c.station->longitude);
        if (best == nullptr || (sameRegion && !bestSameRegion) ||
            (sameRegion == bestSameRegion && km < bestKm)) {
            best = &c;
            bestKm = km;
            bestSameRegion = sameRegion;
        }
    }
    if (best == nullptr) return std::nullopt;
    return std::make_pair(best, bestKm);
}

// The donor's global radiation at the target's latitude: the same clearness
// in each month. A month without extraterrestrial radiation at the target
// has none; one without it at the donor keeps the donor's value.
Monthly scaledRadiation(const Monthly& donor, float donorLatitude, float targetLatitude) {
    const Monthly from = extraterrestrial(donorLatitude);
    const Monthly to = extraterrestrial(targetLatitude);
    Monthly scaled{};
    for (std::size_t m = 0; m < 12; ++m) {
        if (to[m] <= kLeastExtraterrestrial) {
            scaled[m] = 0.0f;
        } else if (from[m] <= kLeastExtraterrestrial) {
            scaled[m] = donor[m];
        } else {
            scaled[m] = donor[m] * to[m] / from[m];
        }
    }
    return scaled;
}

std::vector<float> listed(const Monthly& series) { return {series.begin(), series.end()}; }
std::vector<float> listed(float value) { return {value}; }

// Fills one field of `target` from the nearest station that has it in its
// own data; `take` reads the donor's value as the target uses it. False
// when no station has the field.
template <typename T, typename Has, typename Take>
bool fillFromNearest(const Candidate& target, const std::vector<Candidate>& candidates,
                     const char* field, bool scaled, Has has, Take take, T& value,
                     std::vector<Fill>& fills) {
    const auto donor = nearestDonor(target, candidates, has);
    if (!donor) return false;
    const Candidate& from = *donor->first;
    value = take(*from.station);
    fills.push_back({target.station->key, field, from.station->key, donor->second,
                     from.region == target.region, scaled, listed(value)});
    return true;
}

// The station's heating degree-days from its own monthly temperatures and
// spreads, in whole degree-days as published ones are, or nothing when a
// month's spread is too small for the method.
std::optional<float> ownDegreeDays(const CompleteStation& s) {
    const Monthly& spreads = s.series[TDIFM1];
    if (std::any_of(spreads.begin(), spreads.end(),
                    [](float tsig) { return !(tsig >= kLeastMonthSpread); })) {
        return std::nullopt;
    }
    return std::round(annualDegreeDaysBelow(kDegreeDayBase, s.series[TMPMON], spreads));
}

// The station with every field, or why it cannot have them; the values it
// took from other stations go to `fills`, those worked out from its own data
// to `worked`.
std::optional<std::string> complete(const Candidate& c, const std::vector<Candidate>& candidates,
                                    CompleteStation& out, std::vector<Fill>& fills,
                                    std::vector<WorkedValue>& worked) {
    const SourceStation& s = *c.station;
    out = {s.key, s.english, s.french, c.region, *s.latitude, *s.longitude, *s.elevation, {}, {}};
    for (std::size_t i = 0; i < kSeriesCount; ++i) {
        if (s.series[i]) {
            out.series[i] = *s.series[i];
        } else if (i != SOLDIF &&
                   !fillFromNearest(
                       c, candidates, kSeriesNames[i], i == SOLHOR,
                       [i](const SourceStation& d) { return d.series[i].has_value(); },
                       [&, i](const SourceStation& d) {
                           return i == SOLHOR
                                      ? scaledRadiation(*d.series[i], *d.latitude, *s.latitude)
                                      : *d.series[i];
                       },
                       out.series[i], fills)) {
            return std::string("no station has ") + kSeriesNames[i];
        }
    }
    for (std::size_t i = 0; i < kValueCount; ++i) {
        if (s.values[i]) {
            out.values[i] = *s.values[i];
        } else if (i == DEGDAY) {
            const auto degreeDays = ownDegreeDays(out);
            if (!degreeDays) return "a TDIFM1 below 0.2 K leaves no degree-days";
            out.values[i] = *degreeDays;
            worked.push_back({s.key, kValueNames[i], *degreeDays});
        } else if (!fillFromNearest(
                       c, candidates, kValueNames[i], false,
                       [i](const SourceStation& d) { return d.values[i].has_value(); },
                       [i](const SourceStation& d) { return *d.values[i]; }, out.values[i],
                       fills)) {
            return std::string("no station has ") + kValueNames[i];
        }
    }
    return std::nullopt;
}

}  // namespace

double greatCircleKm(double latitude1, double longitude1, double latitude2, double longitude2) {
    const double toRadians = std::numbers::pi / 180.0;
    const double dLat = (latitude2 - latitude1) * toRadians;
    const double dLon = (longitude2 - longitude1) * toRadians;
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(latitude1 * toRadians) *
                                                           std::cos(latitude2 * toRadians) *
                                                           std::pow(std::sin(dLon / 2), 2);
    return 2.0 * kEarthRadiusKm * std::asin(std::min(1.0, std::sqrt(a)));
}

Completion completeStations(const LibrarySource& source) {
    Completion result;
    std::vector<Candidate> candidates;
    for (const SourceStation& s : source.stations) {
        const int region = regionNumber(source, s.region);
        if (const auto why = exclusionReason(s, region)) {
            result.exclusions.push_back({s.key, *why});
        } else {
            candidates.push_back({&s, region});
        }
    }
    for (const Candidate& c : candidates) {
        CompleteStation station;
        std::vector<Fill> fills;
        std::vector<WorkedValue> worked;
        if (const auto why = complete(c, candidates, station, fills, worked)) {
            result.exclusions.push_back({c.station->key, *why});
            continue;
        }
        result.stations.push_back(std::move(station));
        result.fills.insert(result.fills.end(), fills.begin(), fills.end());
        result.worked.insert(result.worked.end(), worked.begin(), worked.end());
    }
    return result;
}

}  // namespace ovt::weather_tool
