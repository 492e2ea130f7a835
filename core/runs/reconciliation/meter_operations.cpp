/*
 * Checks, merges and compares the metered fuel use of several years of one house, one numbered
 * operation per METCAL call. The year check sorts the filled year slots, makes sure they share one
 * station and region, and builds a daily temperature series from files or from synthesized days.
 * The meter check then appends each year's readings to merged meters in MCP001 and MCP002, which
 * the later steps correct, window and plot. Progress is held in RECSTA(1) and RECSTA(2) and in the
 * file-wide kept, so the operations must run in ascending order. Refusals travel as -1 inside the
 * file and leave METCAL as the operation's own number.
 */
#include "core/runs/reconciliation/meter_operations.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/calc/reconciliation/comparison.h"
#include "core/calc/reconciliation/meter_fit.h"
#include "core/calc/reconciliation/meter_series.h"
#include "core/calc/reconciliation/monthly_rates.h"
#include "core/calc/reconciliation/temperature_series.h"
#include "core/house/reader_steps.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/reptch.h"
#include "core/runs/reconciliation/year_weather.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kYears = Mcp001Record::kYears;
constexpr int32_t kMeters = Mcp001Record::kMeters;
constexpr int32_t kPoints = Mcp001Record::kPoints;
constexpr int32_t kFuels = 5;
// Year slots with an earlier year, zero included, count as unfilled and are left out of the sort.
constexpr int32_t kFirstUsableYear = 1902;
constexpr int32_t kDirectoryEntries = 384;

// These are message numbers for alertWithText, not operation numbers, though the two ranges
// overlap: alert 805 is raised by operation 803.
enum Alert : int32_t {
    kYearsNotConsecutive = 801, kNoTemperatureDirectory = 802, kTemperatureFileUnreadable = 804,
    kWeatherMismatch = 805, kYearsNotChecked = 806, kNotOneFuel = 807, kNoFuel = 808, kNoMeter = 809,
    kMeterDoesNotContinue = 810, kTooManyMeters = 811, kPredecessorMissing = 812,
};
// Except for kFuelCompared, which is shown as it stands, these texts serve as formats for
// composeLine, so the values passed with each must agree with its fields in number, order and
// type.
enum Text : int32_t {
    kYearCount = 5048, kFuelCounts = 5052, kMeterCounts = 5054, kMeterFuels = 5055, kSameSeries = 5056,
    kContinuity = 5057, kOtherStation = 5073, kOtherRegion = 5074, kNoYearInName = 5075, kFuelCompared = 5077,
};

// What the operations keep from one call to the next.
struct MeterOperations {
    // Only the first years entries are valid. Each holds a 1-based slot number, while the array
    // itself is indexed from 0.
    std::array<int32_t, kYears> order{};  // year slots sorted by year
    int32_t years = 0;
    int32_t fuel = 0;
    bool ready = false;
};
// There is one instance for the whole module, so a second reconciliation started in between would
// overwrite the order and fuel the first one still relies on.
MeterOperations kept;

// An operation refused with an alert ends with its own number as status.
constexpr int32_t kRefused = -1;

int32_t refuse(int32_t alert, std::string_view extra = {}) {
    alertWithText(alert, kAlertOk, extra);
    return kRefused;
}

// The directory of daily temperature files: its folder and full path.
struct TemperatureDirectory {
    Chars<256> folder{}, path{};
};

// ---- 803: the years and their weather ------------------------------------

void sortYears(bool diag) {
    // Slots may hold the years in any order. With 1997, 1995 and 1996 in slots 1 to 3, order
    // becomes 2, 3, 1, and the later steps walk that list instead of the slots. Equal years keep
    // their slot order.
    Mcp001Record& t = MCP001;
    kept.years = 0;
    for (int32_t k = 1; k <= std::min<int32_t>(t.TMPNYR(), kYears); ++k) {
        if (t.TMPYR(k) >= kFirstUsableYear) kept.order[std::size_t(kept.years++)] = k;
    }
    std::stable_sort(kept.order.begin(), kept.order.begin() + kept.years,
                     [&](int32_t a, int32_t b) { return t.TMPYR(a) < t.TMPYR(b); });
    if (!diag || kept.years == 0) return;
    ROUTSTR(composeLine(messageText(kYearCount), {kept.years}));
    for (int32_t i = 1; i <= kept.years; ++i) {
        const int32_t k = kept.order[std::size_t(i - 1)];
        ROUTSTR(composeLine("(i3,2i6,2x,a)", {i, k, t.TMPYR(k), MCP002.YRFNAM(k)}));
    }
}

// A repeated year fails just as a gap does: 1995, 1995 and 1995, 1997 are both turned down. A
// single year passes, as there is no pair to compare.
bool yearsFollowOneAnother() {
    for (int32_t i = 1; i < kept.years; ++i) {
        if (MCP001.TMPYR(kept.order[std::size_t(i)]) != MCP001.TMPYR(kept.order[std::size_t(i - 1)]) + 1) {
            return false;
        }
    }
    return true;
}

// Where the year digits of a city name start (1-based) and how many there
// are: the first "19", else the first "20", else two digits ending it.
std::pair<std::size_t, std::size_t> yearDigits(std::string_view name) {
    // "OTTAWA 1995" gives position 8 and width 4; "OTTAWA 95" has no century to find and gives
    // position 8 and width 2. A name with neither form gives 0, 0, which citiesMatch takes as no
    // year.
    for (const std::string_view century : {"19", "20"}) {
        if (const std::size_t at = name.find(century); at != std::string_view::npos) return {at + 1, 4};
    }
    const std::string_view trimmedName = trimmed(name);
    const std::size_t n = trimmedName.size();
    if (n >= 2 && std::isdigit(static_cast<unsigned char>(trimmedName[n - 1])) &&
        std::isdigit(static_cast<unsigned char>(trimmedName[n - 2]))) {
        return {n - 1, 2};
    }
    return {0, 0};
}

// The digits are blanked in place, not cut out, so the characters after them keep their columns.
// The name is taken by value, which leaves the caller's record untouched.
Chars<20> withoutYear(Chars<20> name, std::size_t at, std::size_t width) {
    for (std::size_t c = at; c < at + width && c <= name.size(); ++c) name(c) = ' ';
    return name;
}

// Names compared as texts: the padding after them is no part of them,
// blanks or the NULs a file written from a record never filled may hold.
bool sameText(const Chars<20>& a, const Chars<20>& b) { return trimmed(a.view()) == trimmed(b.view()); }

// A region goes by either of its two names in the weather library: a year
// saved from Library Weather in French carries the name the French list
// shows, one saved from a house's station the library's first name.
bool sameRegion(const Chars<20>& a, const Chars<20>& b) {
    if (sameText(a, b)) return true;
    int32_t regionA = 0, regionB = 0;
    FndReg(trimmed(a.view()), regionA);
    FndReg(trimmed(b.view()), regionB);
    // A number left at 0 is no match, so two different names that both stay unresolved are not
    // taken for the same region.
    return regionA != 0 && regionA == regionB;
}

// Name j (1 the station, 2 its region) of year slot k as the user reads it:
// a library city in the user's language.
std::string shownName(int32_t k, int32_t j) {
    const Chars<20>& name = MCP002.YRWNAM(k, j);
    return std::string(trimmed((j == 1 && MCP001.YRWIX(k) > 0 ? frenchCityName(name) : name).view()));
}

// Where the weather of year slot k comes from, as the user knows it: its
// file's name, or the library city.
std::string weatherSource(int32_t k) {
    PathField path = MCP002.YRWPTH(k);
    Chars<256> folder{}, file{};
    SPLPTH(path, folder, file);
    const std::string_view name = trimmed(file.view());
    return MCP001.YRWIX(k) > 0 || name.empty() ? shownName(k, 1) : std::string(name);
}

// The years' weather must be one station's: the same name but its year,
// the same region; a failure says which file and which name differ.
bool citiesMatch(int32_t& status) {
    const Mcp002Record& names = MCP002;
    const int32_t k1 = kept.order[0];
    const Chars<20>& first = names.YRWNAM(k1, 1);
    const auto [at, width] = yearDigits(first.view());
    // The name has 20 characters and four are blanked below, so a year starting after column 17
    // would not fit and is refused like a missing one.
    if (at == 0 || at > 17) {
        status = refuse(kWeatherMismatch,
                        composeLine(messageText(kNoYearInName), {weatherSource(k1), shownName(k1, 1)}));
        return false;
    }
    // For a two-digit year the two extra columns blanked here lie past the end of the trimmed
    // name, so the comparison without padding is not affected.
    const Chars<20> base = withoutYear(first, at, 4);
    for (int32_t i = 2; i <= kept.years; ++i) {
        const int32_t k = kept.order[std::size_t(i - 1)];
        // The position and width come from the first year's name, so the other names must carry
        // their year in the same columns. "OTTAWA 1995" and "OTTAWA 1996" both reduce to "OTTAWA"
        // and match.
        const bool sameCity = sameText(withoutYear(names.YRWNAM(k, 1), at, width), base);
        if (sameCity && sameRegion(names.YRWNAM(k, 2), names.YRWNAM(k1, 2))) continue;
        const int32_t j = sameCity ? 2 : 1;
        status = refuse(kWeatherMismatch, composeLine(messageText(sameCity ? kOtherRegion : kOtherStation),
                                                      {weatherSource(k), shownName(k, j), weatherSource(k1),
                                                       shownName(k1, j)}));
        return false;
    }
    return true;
}

// Fills RECSTA(3) with the number of different fuels and RECSTA(4) to RECSTA(8) with the uses of
// fuels 1 to 5. Three years with fuel 2 in one field and none in the other give RECSTA(3) = 1 and
// RECSTA(5) = 3. checkMeters reads both: it goes on only with one fuel and finds which one from
// the counts.
void countFuelTypes(bool diag) {
    Mcp001Record& t = MCP001;
    std::array<int32_t, kFuels + 1> count{};
    for (int32_t i = 0; i < kept.years; ++i) {
        const int32_t k = kept.order[std::size_t(i)];
        for (const int32_t fuel : {int32_t(t.YRFUL1(k)), int32_t(t.YRFUL2(k))}) {
            if (fuel >= 1 && fuel <= kFuels) count[std::size_t(fuel)] += 1;
        }
    }
    t.RECSTA(3) = int32_t(std::count_if(count.begin() + 1, count.end(), [](int32_t c) { return c > 0; }));
    for (int32_t f = 1; f <= kFuels; ++f) t.RECSTA(3 + f) = count[std::size_t(f)];
    if (diag) {
        ROUTSTR(composeLine(messageText(kFuelCounts),
                            {t.RECSTA(3), t.RECSTA(4), t.RECSTA(5), t.RECSTA(6), t.RECSTA(7), t.RECSTA(8)}));
    }
}

// Finds the directory: the weather directory's name with "LY" for its last
// two characters, in its folder.
bool findTemperatureDirectory(TemperatureDirectory& dir) {
    Chars<256> name{};
    name.blank();
    // A weather directory of one character or none counts as not set; the name then comes from
    // OVTFIL(2) and the folder from HOMPTH.
    if (trimmed(FILNAM.WTHDIR().view()).size() > 1) {
        PathField weatherDirectory = FILNAM.WTHDIR();
        SPLPTH(weatherDirectory, dir.folder, name);
    } else {
        name.assign(trimmed(FILNAM.OVTFIL(2).view()));
        dir.folder = FILNAM.HOMPTH;
    }
    std::string file(trimmed(name.view()));
    // Without this test the unsigned size() - 2 below would wrap round for a shorter name. With
    // it, a name ending in ".DIR" becomes one ending in ".DLY".
    if (file.size() < 2) return false;
    file.replace(file.size() - 2, 2, "LY");
    int32_t status = 0;
    GETFIL(1, file, dir.folder.c, dir.path.c, status);
    return status == 0;
}

bool openDirectory(const TemperatureDirectory& dir) {
    return openUnit(DEVICE.LUNTAB(4), trimmed(dir.path.view()),
                    {OpenStatus::Old, FileForm::Formatted, FileAccess::Read}) == kIoOk;
}

// The file the directory names for the city and region of slot k.
bool directoryEntry(int32_t k, Chars<256>& file) {
    const int32_t unit = DEVICE.LUNTAB(4);
    // Each search starts from the top, because the one before leaves the unit just past its match.
    // The years therefore need not follow the directory's order.
    if (rewindUnit(unit) != kIoOk) return false;
    for (int32_t entry = 1; entry <= kDirectoryEntries; ++entry) {
        Chars<20> city{}, region{};
        file.blank();
        // The end of the file arrives here as a failed read, so a city that is not listed is
        // answered the same way as an unreadable line: no entry, and the caller falls back to
        // synthesized temperatures.
        if (readFormatted(unit, "(2a20,a)", {city, region, file}) != kIoOk) return false;
        if (sameText(city, MCP002.YRWNAM(k, 1)) && sameText(region, MCP002.YRWNAM(k, 2))) return true;
    }
    return false;
}

// The daily temperature file of a directory entry, searched by its name
// alone in the folder of the reconciliation's files.
bool findTemperatureFile(const Chars<256>& entry, const Chars<256>& folder, Chars<256>& path) {
    Chars<256> entryFolder{}, name{};
    Chars<256> entryPath = entry;
    // The folder written in the directory entry is split off and dropped; only the name is
    // searched for, in the folder the caller gives.
    SPLPTH(entryPath, entryFolder, name);
    if (trimmed(name.view()).empty()) return false;
    Chars<256> searchFolder = folder;
    int32_t status = 0;
    GETFIL(1, trimmed(name.view()), searchFolder.c, path.c, status);
    return status == 0;
}

// The folder is that of the first sorted year's file. When that path has one character or none,
// the folder of the temperature directory stands in for it.
Chars<256> temperatureFileFolder(const TemperatureDirectory& dir) {
    Chars<256> recfil = MCP002.RECFIL(kept.order[0]);
    if (trimmed(recfil.view()).size() <= 1) return dir.folder;
    Chars<256> folder{}, name{};
    SPLPTH(recfil, folder, name);
    return folder;
}

// Adds the daily temperatures of the sorted years; the years added.
int32_t buildTemperatureSeries(const TemperatureDirectory& dir, bool diag, int32_t& status) {
    Mcp001Record& t = MCP001;
    const Chars<256> folder = temperatureFileFolder(dir);
    int32_t added = 0;
    for (int32_t i = 1; i <= kept.years; ++i) {
        const int32_t k = kept.order[std::size_t(i - 1)];
        if (!openDirectory(dir)) {
            ROUTSTR(composeLine("(2a)", {" 802 Fail 2 = ", trimmed(dir.path.view())}));
            status = refuse(kNoTemperatureDirectory);
            return added;
        }
        Chars<256> entry{}, path{};
        if (directoryEntry(k, entry) && findTemperatureFile(entry, folder, path)) {
            // The variable works both ways: it carries the year's position in the series into
            // GetTmp and comes back as the status, where 0 is success.
            int32_t yearStatus = i;
            GetTmp(DEVICE.LUNTAB(6), k, path.c, yearStatus, diag ? 1 : 0);
            if (diag) {
                const std::string_view name = trimmed(path.view());
                ROUTSTR(composeLine("(a,a,2i6)", {" 804 GETTMP =", name, int32_t(name.size()), yearStatus}));
            }
            closeUnit(DEVICE.LUNTAB(6));
            if (yearStatus != 0) {
                ROUTSTR(composeLine("(2a)", {" 803 Fail 1 =", trimmed(path.view())}));
                status = refuse(kTemperatureFileUnreadable);
                return added;
            }
        } else {
            // A year whose weather does not load ends the series without setting a status. The
            // years already added stand, and checkYears refuses only if there are none.
            if (!loadYearWeather(k)) break;
            if (i == 1 && !diag) {
                ROUTSTR(composeLine("(' Generating synthetic daily temperatures for',I5,' to',I5)",
                                    {t.TMPYR1(), t.TMPYR1() + kept.years - 1}));
            }
            Chars<256> city{};
            city.assign(MCP002.YRWNAM(k, 1).view());
            int32_t yearStatus = i;
            // Since the years are consecutive, the calendar year follows from the position: a
            // series from 1995 has 1997 at i = 3.
            SynTmp(k, t.TMPYR1() + i - 1, city.c, yearStatus, diag ? 1 : 0);
        }
        added = i;
        if (i == 1) {
            // checkYears set TMPMO1 to 1, so the larger value is the first month that the first
            // year really covers.
            t.TMPMO1() = std::max<int32_t>(t.TMPMO1(), t.TMPFMO(k));
            t.SERYR1() = t.TMPYR(k);
            t.SERMO1() = t.TMPFMO(k);
        }
    }
    // The end set by checkYears assumed that all years would be added. If 1995 to 1997 were sorted
    // and 1997 did not load, TMPYR2 moves back to 1996 and TMPMO2 to that year's last month, at
    // most 12.
    if (added > 0) {
        // The period ends with the last year added.
        const int32_t last = kept.order[std::size_t(added - 1)];
        t.TMPYR2() = t.TMPYR(last);
        t.TMPMO2() = std::min<int32_t>(t.TMPMO2(), t.TMPLMO(last));
    }
    return added;
}

int32_t checkYears(bool diag) {
    Mcp001Record& t = MCP001;
    // Cleared before anything can fail, so a refused check leaves operation 804 locked.
    t.RECSTA(1) = 0;
    sortYears(diag);
    // No usable year is not an error here: the status is 0 but RECSTA(1) stays 0, and the refusal
    // comes from checkMeters.
    if (kept.years == 0) return 0;
    if (!yearsFollowOneAnother()) return refuse(kYearsNotConsecutive);
    // The period starts out as whole years, January of the first to December of the last;
    // buildTemperatureSeries then narrows both ends to the months covered.
    t.TMPYR1() = t.TMPYR(kept.order[0]);
    t.TMPMO1() = 1;
    t.TMPYR2() = t.TMPYR(kept.order[std::size_t(kept.years - 1)]);
    t.TMPMO2() = 12;
    int32_t status = 0;
    if (!citiesMatch(status)) return status;
    countFuelTypes(diag);
    TemperatureDirectory dir;
    const bool found = findTemperatureDirectory(dir);
    const bool opened = found && openDirectory(dir);
    ROUTSTR(composeLine("(2a,i6)", {" @802 Fail= ", trimmed(dir.path.view()), int32_t(found && opened ? 0 : 1)}));
    if (!opened) return refuse(kNoTemperatureDirectory);
    const int32_t added = buildTemperatureSeries(dir, diag, status);
    // Closed before the status is looked at, so the unit is released after a failed series as
    // well.
    closeUnit(DEVICE.LUNTAB(4));
    if (status != 0) return status;
    if (added == 0) return refuse(kTemperatureFileUnreadable);
    t.RECSTA(1) = 1;
    // A new temperature series calls for a new merge, so operation 805 is refused until 804 has
    // run again.
    t.RECSTA(2) = 0;
    return 0;
}

// ---- 804: the merged meters --------------------------------------------

void clearMergedMeters() {
    // Every slot has to start empty, because mergeMeter takes the first one whose MRGFUL is 0 and
    // continues any whose name, fuel and unit agree.
    Mcp001Record& t = MCP001;
    for (int32_t s = 1; s <= kMeters; ++s) {
        MCP002.MRGNAM(s).blank();
        for (int32_t j = 1; j <= 5; ++j) t.MRGSET(s, j) = 0;
        for (int32_t r = 1; r <= kPoints; ++r) {
            t.MRGVAL(s, r) = 0.0f;
            t.MRGDTE(s, r) = 0;
            t.reserved19248(s, r) = 0;
        }
    }
}

// The third index of YRMSET selects the setting: 1 is the number of readings, 2 the fuel, 3 the
// unit and 5 the type, as mergeMeter copies them.
bool hasReadings(int32_t k, int32_t m) { return MCP001.YRMSET(k, m, 1) > 0; }

int32_t countMeters(bool diag) {
    Mcp001Record& t = MCP001;
    std::array<int32_t, kFuels + 1> count{};
    for (int32_t i = 0; i < kept.years; ++i) {
        const int32_t k = kept.order[std::size_t(i)];
        for (int32_t m = 1; m <= kMeters; ++m) {
            const int32_t fuel = t.YRMSET(k, m, 2);
            if (hasReadings(k, m) && fuel >= 1 && fuel <= kFuels) count[std::size_t(fuel)] += 1;
        }
    }
    const int32_t fuelsWithMeters =
        int32_t(std::count_if(count.begin() + 1, count.end(), [](int32_t c) { return c > 0; }));
    const int32_t chosen = count[std::size_t(kept.fuel)];
    if (diag) {
        ROUTSTR(composeLine(messageText(kMeterCounts), {kept.fuel, count[1], count[2], count[3], count[4], count[5]}));
    }
    // When the chosen fuel has no meter this line is written even without diagnostics, so the log
    // shows which fuels did have meters before the refusal.
    if (diag || chosen == 0) {
        ROUTSTR(composeLine(messageText(kMeterFuels), {fuelsWithMeters, count[1], count[2], count[3], count[4],
                                                       count[5], REPTCHC.FUELNM(std::size_t(kept.fuel))}));
    }
    return chosen;
}

// The unit is part of the match: a meter that keeps its name but changes its unit goes to a merged
// meter of its own, and readings in different units are never joined.
int32_t matchingMergedMeter(int32_t k, int32_t m) {
    Mcp001Record& t = MCP001;
    for (int32_t s = 1; s <= kMeters; ++s) {
        if (t.MRGFUL(s) == kept.fuel && MCP002.MRGNAM(s).view() == MCP002.YRMNAM(k, m).view() &&
            t.MRGUNT(s) == t.YRMSET(k, m, 3)) {
            return s;
        }
    }
    return 0;
}

// Exact equality of the values is intended to work here, since merged readings are plain copies of
// the yearly ones and no arithmetic comes between.
bool sameReading(int32_t s, int32_t r, int32_t k, int32_t m, int32_t i) {
    return MCP001.MRGDTE(s, r) == MCP001.YRMDTE(k, m, i) && MCP001.MRGVAL(s, r) == MCP001.YRMVAL(k, m, i);
}

// Returns its own status, not kRefused, so METCAL hands it on unchanged and the caller can tell
// full tables from a refusal.
int32_t capacityStop() {
    COREMB("KvmRec ran out of capacity @64 readings - Call the HOTLINE for a program update October 17, 2000");
    return kMeterCapacityStatus;
}

// Joins meter m of year slot k to its merged meter; 0, or the status.
int32_t mergeMeter(int32_t k, int32_t m) {
    Mcp001Record& t = MCP001;
    const int32_t q = t.YRMSET(k, m, 1);
    if (q > kPoints) return capacityStop();
    int32_t s = matchingMergedMeter(k, m);
    if (s > 0) {
        const int32_t n = t.MRGNUM(s);
        // Two years may carry the same series. With 25 merged readings and 13 new ones, reading 13
        // is compared with the new first and reading 25 with the new last; if both agree, there is
        // nothing to add.
        if (n >= q && sameReading(s, n - q + 1, k, m, 1) && sameReading(s, n, k, m, q)) {
            ROUTSTR(composeLine(messageText(kSameSeries), {MCP002.YRMNAM(k, m), k, m}));
            return 0;
        }
        // Otherwise the new series must begin with the very reading, date and value, on which the
        // merged one ends.
        if (!sameReading(s, n, k, m, 1)) {
            return refuse(kMeterDoesNotContinue,
                         composeLine(messageText(kContinuity),
                                     {t.MRGDTE(s, n), t.YRMDTE(k, m, 1), t.MRGVAL(s, n), t.YRMVAL(k, m, 1)}));
        }
        // The shared reading is stored once, hence the 1 taken off: 13 readings joined to 13 make
        // 25.
        if (n + q - 1 > kPoints) return capacityStop();
    } else {
        for (s = 1; s <= kMeters && t.MRGFUL(s) != 0; ++s) {
        }
        if (s > kMeters) return refuse(kTooManyMeters);
        // A new merged meter is given its first reading here, so that the loop below can start at
        // reading 2 for new and continued meters alike.
        t.MRGNUM(s) = 1;
        t.MRGVAL(s, 1) = t.YRMVAL(k, m, 1);
        t.MRGDTE(s, 1) = t.YRMDTE(k, m, 1);
    }
    int32_t n = t.MRGNUM(s);
    for (int32_t i = 2; i <= q; ++i) {
        ++n;
        t.MRGVAL(s, n) = t.YRMVAL(k, m, i);
        t.MRGDTE(s, n) = t.YRMDTE(k, m, i);
    }
    t.MRGNUM(s) = n;
    // A nonzero MRGFUL marks the slot as taken. On a continued meter the type is replaced by that
    // of the year just joined.
    t.MRGFUL(s) = kept.fuel;
    t.MRGUNT(s) = t.YRMSET(k, m, 3);
    t.MRGTYP(s) = t.YRMSET(k, m, 5);
    MCP002.MRGNAM(s) = MCP002.YRMNAM(k, m);
    return 0;
}

int32_t checkMeters(bool diag) {
    Mcp001Record& t = MCP001;
    t.RECSTA(2) = 0;
    kept.ready = false;
    if (t.RECSTA(1) < 1) return refuse(kYearsNotChecked);
    if (t.RECSTA(3) != 1) return refuse(kNotOneFuel);
    kept.fuel = 0;
    for (int32_t f = 1; f <= kFuels && kept.fuel == 0; ++f) {
        if (t.RECSTA(3 + f) > 0) kept.fuel = f;
    }
    if (kept.fuel == 0) return refuse(kNoFuel);
    clearMergedMeters();
    if (countMeters(diag) == 0) {
        return refuse(kNoMeter, composeLine("(a,1x,a)", {messageText(kFuelCompared),
                                                         trimmed(REPTCHC.FUELNM(std::size_t(kept.fuel)).view())}));
    }
    // The walk must go by year, not by slot: a meter can be joined only at the last reading of the
    // year before. A failure leaves the meters merged so far in place, but RECSTA(2) is still 0
    // and keeps 805 from using them.
    for (int32_t i = 0; i < kept.years; ++i) {
        const int32_t k = kept.order[std::size_t(i)];
        for (int32_t m = 1; m <= kMeters; ++m) {
            if (!hasReadings(k, m) || t.YRMSET(k, m, 2) != kept.fuel) continue;
            if (const int32_t status = mergeMeter(k, m); status != 0) return status;
        }
    }
    t.RECSTA(2) = 1;
    for (int32_t s = 1; s <= kMeters; ++s) {
        // A meter's corrections belong to this merge alone.
        t.RDGNUM(s) = 0;
        t.correctedPoints(s) = 0;
        if (t.MRGNUM(s) > 0) MetDoc(s, diag ? 1 : 0);
    }
    return 0;
}

// ---- 805 to 807 -----------------------------------------------------------

int32_t prepare() {
    Mcp001Record& t = MCP001;
    if (t.RECSTA(2) < 1) return refuse(kPredecessorMissing);
    // Taken back first, so that a failed correction or window also stops operations 806 and 807
    // from showing an earlier result.
    kept.ready = false;
    const int32_t verbose = DEVICE.IODFLT(7) >= 1 ? 1 : 0;
    for (int32_t s = 1; s <= kMeters; ++s) {
        // Only meters with a reading count in RDGNUM are fitted; the others are passed over and
        // cannot fail the step.
        if (t.RDGNUM(s) <= 0) continue;
        MetCor(s, verbose);
        if (t.FITOK(s) == 0) return kRefused;
    }
    int32_t failed = 0;
    MetWin(failed, verbose);
    if (failed != 0) return kRefused;
    kept.ready = true;
    return 0;
}

// Operations 806 and 807 differ only in plotOp, 1 or 2; both need the ready mark set by prepare.
int32_t compare(int32_t plotOp, int32_t show) {
    if (!kept.ready) return refuse(kPredecessorMissing);
    MetPlt(plotOp, kept.fuel, show);
    return 0;
}

}  // namespace
}  // namespace ovt

// The sign of op only sets show: -806 runs operation 806 with show = 0. The status is preset to
// the operation's number, which is what an unknown operation returns after its message.
void METCAL(const int32_t& op, int32_t& status, const int32_t& diag) {
    using namespace ovt;
    const int32_t operation = std::abs(op);
    const int32_t show = op > 0 ? 1 : 0;
    status = operation;
    switch (operation) {
        case MC_CHKHSE: status = checkYears(diag != 0); break;
        case MC_CHKMTR: status = checkMeters(diag != 0); break;
        case MC_PREP: status = prepare(); break;
        case MC_FIT: status = compare(1, show); break;
        case MC_GRAPH: status = compare(2, show); break;
        default: COREMB(composeLine("(a,i5)", {" MetCal Option #", op})); break;
    }
    if (status == kRefused) status = operation;
}
