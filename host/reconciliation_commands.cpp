#include "host/reconciliation_commands.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sstream>
#include <vector>

#include "app/structure_library/library_messages.h"
#include "core/include/ovtcore.h"
#include "host/console_text.h"
#include "host/file_reasons.h"
#include "host/graph_pages.h"
#include "host/house_commands.h"
#include "platform/cp1252.h"
#include "platform/utf8.h"

namespace ovt::host {
namespace {

constexpr std::size_t kNameLength = 30;
constexpr int32_t kReconciledReadingsMessage = 5072, kFuelComparedMessage = 5077, kMetersLeftOutMessage = 5078;
constexpr int32_t kSaveStation = 5;  // WTHAND: the house's station as a user weather file
constexpr int32_t kDone = 1;
constexpr int32_t kFrench = 1;  // the core's language word IODFLT(6)

struct Reading {
    int32_t date = 0;
    float value = 0.0f;
};

struct Meter {
    std::string name;  // Windows-1252
    int32_t fuel = 0, units = 0, type = 0;
    std::vector<Reading> readings;
};

// The exchange record of this host's reconciliation.
RecdatRecord recdat{};

bool parseWhole(std::string_view word, int32_t& value) {
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && ptr == word.data() + word.size();
}

// The last year a meter file's reading may carry, as the utility data form
// takes it: the current year of the local calendar.
int32_t lastReadingYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

bool parseDate(std::string_view word, int32_t& dayNumber) {
    if (word.size() != 10 || word[4] != '-' || word[7] != '-') return false;
    int32_t year = 0, month = 0, day = 0;
    if (!parseWhole(word.substr(0, 4), year) || !parseWhole(word.substr(5, 2), month) ||
        !parseWhole(word.substr(8, 2), day)) {
        return false;
    }
    if (year < kFirstReadingYear || year > lastReadingYear() || month < 1 || month > 12 || day < 1 || day > NDOM(year, month)) return false;
    JGDATE(1, dayNumber, year, month, day);
    return true;
}

bool parseValue(std::string_view word, float& value) {
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
    return ec == std::errc{} && ptr == word.data() + word.size() && value >= 0.0f && value <= kHighestReading;
}

// `meter "NAME" FUEL UNITS TYPE`; the failure in words.
std::string parseMeterLine(std::string_view rest, Meter& meter) {
    const std::size_t open = rest.find('"'), close = rest.find('"', open + 1);
    if (open == std::string_view::npos || close == std::string_view::npos) return "a meter line is meter \"NAME\" FUEL UNITS TYPE";
    const platform::Cp1252Text name = platform::utf8ToCp1252(rest.substr(open + 1, close - open - 1));
    if (name.unmapped != 0 || name.bytes.size() > kNameLength) return "a meter name is up to 30 characters of Windows-1252";
    meter.name = name.bytes;
    std::istringstream words{std::string(rest.substr(close + 1))};
    std::string fuel, units, type, extra;
    if (!(words >> fuel >> units >> type) || (words >> extra)) return "a meter line is meter \"NAME\" FUEL UNITS TYPE";
    if (!parseWhole(fuel, meter.fuel) || meter.fuel < 1 || meter.fuel > kMeterFuels) return "the fuel is 1 to 5";
    if (!parseWhole(units, meter.units) || meter.units < 1 || meter.units > kMeterUnits ||
        FUECNV(meter.fuel, meter.units) < 0.0f) {
        return "the units are 1 to 11, with a factor for the meter's fuel";
    }
    if (!parseWhole(type, meter.type) || meter.type < 1 || meter.type > kMeterTypes) return "the meter type is 1, 2 or 3";
    return {};
}

std::string parseReading(std::string_view line, Meter* meter, Reading& reading) {
    if (meter == nullptr) return "a reading comes after the meter line it belongs to";
    std::istringstream words{std::string(line)};
    std::string date, value, extra;
    if (!(words >> date >> value) || (words >> extra)) return "a reading is YYYY-MM-DD VALUE";
    if (!parseDate(date, reading.date)) return "the date " + date + " is not a date YYYY-MM-DD from 1950 to this year";
    if (!meter->readings.empty() && reading.date < meter->readings.back().date) {
        return "the date " + date + " is before the meter's previous reading";
    }
    if (!parseValue(value, reading.value)) return "the value " + value + " is not a number above 0 up to 999999";
    // The meter record holds readings above 0 only: Utility Data drops one
    // of 0 and writes the meter back without it, reconciling otherwise.
    if (reading.value == 0.0f) {
        return "a reading of 0 is not a reading: leave the line out (the first reading above 0 starts the meter)";
    }
    if (meter->readings.size() >= std::size_t(Meter01Record::kReadings)) return "a meter holds at most 128 readings";
    return {};
}

std::string readMeters(const std::filesystem::path& file, std::vector<Meter>& meters) {
    std::ifstream in(file);
    if (!in) return "cannot read the meter file " + file.string();
    std::string line;
    for (int lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (lineNumber == 1) line = platform::withoutUtf8Mark(line);
        if (const auto hash = line.find('#'); hash != std::string::npos && line.find('"') > hash) line.erase(hash);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::string first;
        if (!(words >> first)) continue;
        std::string failure;
        if (first == "meter") {
            if (meters.size() >= std::size_t(Meter01Record::kMeters)) {
                failure = "more than 5 meters";
            } else {
                Meter meter;
                failure = parseMeterLine(std::string_view(line).substr(line.find("meter") + 5), meter);
                if (failure.empty()) meters.push_back(std::move(meter));
            }
        } else {
            Reading reading;
            failure = parseReading(line, meters.empty() ? nullptr : &meters.back(), reading);
            if (failure.empty()) meters.back().readings.push_back(reading);
        }
        if (!failure.empty()) return file.string() + " line " + std::to_string(lineNumber) + ": " + failure;
    }
    return {};
}

void storeMeters(const std::vector<Meter>& meters) {
    Meter01Record& m = METER01;
    for (int32_t k = 1; k <= Meter01Record::kMeters; ++k) {
        for (int32_t j = 1; j <= 5; ++j) m.MTRSET(k, j) = 0;
        for (int32_t r = 1; r <= Meter01Record::kReadings; ++r) {
            m.MTRDTE(k, r) = 0;
            m.MTRVAL(k, r) = 0.0f;
        }
        METER02.MTRNAM(std::size_t(k)).blank();
    }
    for (std::size_t i = 0; i < meters.size(); ++i) {
        const int32_t k = int32_t(i + 1);
        const Meter& meter = meters[i];
        m.MTRNRD(k) = int32_t(meter.readings.size());
        m.MTRFUL(k) = meter.fuel;
        m.MTRUNT(k) = meter.units;
        m.MTRTYP(k) = meter.type;
        METER02.MTRNAM(std::size_t(k)).assign(meter.name);
        for (std::size_t r = 0; r < meter.readings.size(); ++r) {
            m.MTRDTE(k, int32_t(r + 1)) = meter.readings[r].date;
            m.MTRVAL(k, int32_t(r + 1)) = meter.readings[r].value;
        }
    }
}

std::string storedPath(const std::filesystem::path& file, std::size_t size, std::string& bytes) {
    if (std::string refused = whyUnstorable(file, size); !refused.empty()) return refused;
    bytes = platform::utf8ToCp1252(file.string()).bytes;
    return {};
}

std::string statusFailure(const char* what, int32_t status) {
    return std::string(what) + " failed with status " + std::to_string(status);
}

// The meter that stopped a reconciliation at its capacity: the first of the
// compared fuel (the one fuel type the years' houses use) holding more
// readings than a reconciliation takes, with the core's words on the limit.
std::string capacityFailure() {
    const Mcp001Record& t = MCP001;
    int32_t fuel = 1;
    while (fuel < kMeterFuels && t.RECSTA(3 + fuel) <= 0) ++fuel;
    const std::string limit = platform::cp1252ToUtf8(structlib::coreMessage(kReconciledReadingsMessage));
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) {
        if (METER01.MTRFUL(m) != fuel || METER01.MTRNRD(m) <= kReconciledReadings) continue;
        const std::string_view name = METER02.MTRNAM(std::size_t(m)).view();
        return "the meter \"" + platform::cp1252ToUtf8(std::string(name.substr(0, name.find_last_not_of(' ') + 1))) +
               "\" holds " + std::to_string(METER01.MTRNRD(m)) + " readings: " + limit;
    }
    return limit;
}

std::string fuelName(int32_t fuel) {
    return fuel >= 1 && fuel <= kMeterFuels ? consoleText(REPTCHC.RESC11(std::size_t(fuel)).view()) : std::string();
}

// The fuel compared, the one that heats the house, and the house's meters
// of other fuels, which the reconciliation left out, each with its fuel.
void printFuelCompared() {
    const int32_t fuel = MCP001.CMPFUL;
    std::printf("%s %s\n", platform::cp1252ToUtf8(structlib::coreMessage(kFuelComparedMessage)).c_str(),
                fuelName(fuel).c_str());
    std::string leftOut;
    for (int32_t m = 1; m <= Meter01Record::kMeters; ++m) {
        if (METER01.MTRNRD(m) <= 0 || METER01.MTRFUL(m) == fuel) continue;
        leftOut += (leftOut.empty() ? " " : ", ") + consoleText(METER02.MTRNAM(std::size_t(m)).view()) + " (" +
                   fuelName(METER01.MTRFUL(m)) + ")";
    }
    if (!leftOut.empty()) {
        std::printf("%s%s\n", platform::cp1252ToUtf8(structlib::coreMessage(kMetersLeftOutMessage)).c_str(),
                    leftOut.c_str());
    }
}

// The words of the result's lines in each of the core's languages.
struct ResultWords {
    const char* compared;      // months, first month and year, last month and year
    const char* metered;       // metered and calculated rates with their label
    const char* difference;    // percentage, root-mean-square with its label and percentage
    const char* noPercentage;  // root-mean-square with its label
};
constexpr ResultWords kEnglishWords{
    "Compared %d months: %s %d to %s %d\n", "Metered %.3f %s, calculated %.3f %s\n",
    "Difference %.1f %%, root-mean-square %.3f %s (%.1f %%)\n",
    "Difference: no percentage, nothing was metered; root-mean-square %.3f %s\n"};
constexpr ResultWords kFrenchWords{
    "%d mois comparés : de %s %d à %s %d\n", "Mesuré %.3f %s, calculé %.3f %s\n",
    "Différence %.1f %%, écart quadratique moyen %.3f %s (%.1f %%)\n",
    "Différence : aucun pourcentage, rien n'a été mesuré ; écart quadratique moyen %.3f %s\n"};

// The result of the reconciliation, each line in the core's language, which
// gives the month names and the units in it.
void printResult() {
    const ResultWords& words = DEVICE.IODFLT(6) == kFrench ? kFrenchWords : kEnglishWords;
    // The month names are the core's, in Windows-1252 ("F\xE9v" in French).
    const auto month = [](const char* name) { return platform::cp1252ToUtf8(std::string(name, 3)); };
    const std::string label = platform::cp1252ToUtf8(std::string(recdat.RATLAB.view().substr(
        0, recdat.RATLAB.view().find_last_not_of(' ') + 1)));
    std::printf(words.compared, int(recdat.NMONTH.get()), month(recdat.BEGMON.c).c_str(), int(recdat.BEGYR.get()),
                month(recdat.ENDMON.c).c_str(), int(recdat.ENDYR.get()));
    std::printf(words.metered, double(recdat.MTRRAT.get()), label.c_str(), double(recdat.CALRAT.get()),
                label.c_str());
    // The core answers 0 for a percentage of a metered rate of (nearly)
    // nothing, as a register that never moves gives: no percentage is shown.
    if (std::abs(recdat.MTRRAT.get()) > kLeastMeteredRate) {
        std::printf(words.difference, double(recdat.AVGPCT.get()), double(recdat.RMSABS.get()), label.c_str(),
                    double(recdat.RMSPCT.get()));
    } else {
        std::printf(words.noPercentage, double(recdat.RMSABS.get()), label.c_str());
    }
}

}  // namespace

std::string loadMeters(const std::filesystem::path& file) {
    std::vector<Meter> meters;
    if (std::string failure = readMeters(file, meters); !failure.empty()) return failure;
    storeMeters(meters);
    for (const Meter& meter : meters) {
        std::printf("Meter %s: fuel %d, units %d, type %d, %zu readings\n", platform::cp1252ToUtf8(meter.name).c_str(),
                    int(meter.fuel), int(meter.units), int(meter.type), meter.readings.size());
    }
    return {};
}

// A house made new or described holds no station until it is generated:
// saving it wrote a year of zeros, or the station of the house before.
std::string saveStation(std::string_view name, const std::filesystem::path& file) {
    if (!detailedHouseInRecords()) {
        return "there is no station to save: generate the house (build or wizard) or open it (open or import) first";
    }
    const platform::Cp1252Text station = platform::utf8ToCp1252(name);
    if (station.unmapped != 0 || station.bytes.size() > FILNAM.USECTY.size()) {
        return "a station name is up to 20 characters of Windows-1252";
    }
    std::string path;
    if (std::string failure = storedPath(file, FILNAM.HFILE1.size(), path); !failure.empty()) return failure;
    FILNAM.USECTY.assign(station.bytes);
    FILNAM.HFILE1.assign(path);
    // The save fills a blank region from the report's region name, which
    // only a report would otherwise have made for this house.
    OVTHOST_REPORT_REGION();
    int32_t status = 0;
    WTHAND(kSaveStation, status);
    if (status != kDone) return "cannot save the station into " + file.string();
    std::printf("Saved the station as %s (%s)\n", file.c_str(), std::string(name).c_str());
    return {};
}

std::string reconcile(const std::filesystem::path& weather, int32_t years) {
    if (years < 1 || years > 4) return "a reconciliation takes 1 to 4 years";
    std::string path;
    if (std::string failure = storedPath(weather, recdat.WTHFIL.size() - 1, path); !failure.empty()) return failure;
    recdat = RecdatRecord{};
    recdat.WTHFIL.assign(path);
    recdat.WTHFIL.c[path.size()] = '\0';
    recdat.NYEARS = years;
    int32_t status = 0;
    for (int32_t op : {ovt::REC_SETUP, ovt::REC_LOAD}) {
        RECONCILE(&op, &recdat, &status);
        if (status == kMeterCapacityStatus) return capacityFailure();
        if (status != 0) return statusFailure("the reconciliation", status);
    }
    printResult();
    printFuelCompared();
    return {};
}

std::string writeReconciliationReport(const std::filesystem::path& file) {
    std::string path;
    if (std::string failure = storedPath(file, 256, path); !failure.empty()) return failure;
    int32_t status = 0;
    OVTHOST_RECONCILIATION_REPORT(&recdat, path.c_str(), status);
    if (status != 0) return statusFailure("the reconciliation report", status);
    std::printf("Wrote the reconciliation report %s\n", file.c_str());
    return {};
}

std::string drawReconciliationChart(const std::filesystem::path& file) {
    openGraphWindow();
    int32_t op = ovt::REC_GRAPH, status = 0;
    RECONCILE(&op, &recdat, &status);
    if (status != 0) return statusFailure("the reconciliation chart", status);
    return writeGraphPage(file);
}

}  // namespace ovt::host
