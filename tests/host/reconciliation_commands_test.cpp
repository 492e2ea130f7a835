// ovthost's reconciliation end to end: the README's line (year weather files
// saved from the house's station, the example gas meter, the comparison,
// the report and the chart), a station saved only from a house generated or
// opened, a house with valid results refused, meter files refused with the
// line at fault, the weather files and house meters holding values no
// station or meter has refused by name, a year's file without weather named,
// years of another station refused in words, a wizard house refused in
// words that say what to do, and the reconciliation's weather file kept
// through a new build of the house.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Quick-entry plans of houses at Ottawa Airport, Quebec City and Halifax
// Airport, and the columns of a user weather file's region.
constexpr const char* kOttawa = "QemOpt(36) = 55\n";
constexpr const char* kQuebec = "QemOpt(36) = 84\n";
constexpr const char* kHalifax = "QemOpt(36) = 99\n";
constexpr std::size_t kRegionColumn = 20, kNameWidth = 20;

class ReconciliationCommandsTest : public ::testing::Test {
protected:
    ReconciliationCommandsTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(const std::vector<std::string>& commands) {
        std::vector<std::string> arguments{"--home", home.path().string(), "--type", "2001"};
        arguments.insert(arguments.end(), commands.begin(), commands.end());
        return testing::runHost(arguments, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }
    std::string file(const char* name, const std::string& text) const {
        std::ofstream(outputs.path() / name) << text;
        return output(name);
    }
    static std::string padded(const char* name) {
        std::string text(name);
        text.resize(kNameWidth, ' ');
        return text;
    }
    static std::string example(const char* name = "gas.txt") {
        return (std::filesystem::path(OVT_SOURCE_DIR) / "data/examples" / name).string();
    }
    // Whether the output holds a reconciliation's result, in either language.
    static bool printsAResult(const std::string& out) {
        return out.find("Compared ") != std::string::npos || out.find(" mois compar\u00e9s") != std::string::npos;
    }
    // The report without its page header lines, which carry the time.
    static std::string withoutHeaders(const std::string& text) {
        std::istringstream lines(text);
        std::string line, out;
        while (std::getline(lines, line)) {
            if (line.find("Page ") == std::string::npos) out += line + "\n";
        }
        return out;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(ReconciliationCommandsTest, TheReadmeLineReconcilesReportsAndCharts) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    const testing::HostRun result =
        run({"open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "station-save",
             "Ottawa 2020", output("OTTAWA2020.WTH"), "meters", example(), "save", output("h.hdf"), "reconcile",
             output("OTTAWA2019.WTH"), "2", "reconcile-report", output("r.txt"), "reconcile-report", output("r2.txt"),
             "graph", output("g.svg"), "graph", output("g.txt")});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("Compared 22 months: Feb 2019 to Nov 2020"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("m³/d"), std::string::npos) << result.out;

    const std::string report = testing::readWhole(output("r.txt"));
    ASSERT_FALSE(report.empty()) << result.out << result.err;
    for (const char* section : {"UTILITY BILL RECONCILIATION", "Year 2: OTTAWA20", "Calculated monthly consumption",
                                "METER READINGS", "TEMPERATURE FITS", "METERED AND CALCULATED", "SUMMARY"}) {
        EXPECT_NE(report.find(section), std::string::npos) << section;
    }
    // 24 calculated months in two columns of 12 rows.
    EXPECT_NE(report.find(" 12  Dec/19"), std::string::npos);
    EXPECT_NE(report.find(" 24  Dec/20"), std::string::npos);
    EXPECT_EQ(withoutHeaders(report), withoutHeaders(testing::readWhole(output("r2.txt"))));

    const std::string listing = testing::readWhole(output("g.txt"));
    for (const char* text : {"\"JUN\"", "\"DEC\"", "\"Metered\"", "\"Calculated\"", "\"Weather OTTAWA20..\""}) {
        EXPECT_NE(listing.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(testing::readWhole(output("g.svg")).rfind("<?xml", 0), 0u);
}

// In French the months compared print in UTF-8 as the rest of the output,
// and the chart draws the accented capitals of its month labels.
TEST_F(ReconciliationCommandsTest, FrenchMonthNamesPrintAndDrawWithTheirAccents) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    const testing::HostRun result =
        run({"language", "fr", "open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"),
             "station-save", "Ottawa 2020", output("OTTAWA2020.WTH"), "meters", example(), "save", output("h.hdf"),
             "reconcile", output("OTTAWA2019.WTH"), "2", "graph", output("g.svg"), "graph", output("g.txt")});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("F\u00e9v 2019"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find('\xE9'), std::string::npos) << "no Windows-1252 byte";
    const std::string listing = testing::readWhole(output("g.txt"));
    EXPECT_NE(listing.find("\"D\u00c9C\""), std::string::npos) << listing;
    EXPECT_EQ(listing.find("D*C"), std::string::npos) << listing;
    const std::string svg = testing::readWhole(output("g.svg"));
    EXPECT_NE(svg.find("D\u00c9C"), std::string::npos);
    EXPECT_EQ(svg.find("D*C"), std::string::npos);
}

// A house made new or described holds no station of its own until it is
// generated or opened: station-save refuses it and writes nothing, where it
// once saved a year of zeros, or the station of the house before. The
// wizard's house, made new and generated, has its station.
TEST_F(ReconciliationCommandsTest, AStationIsSavedOnlyFromAHouseGeneratedOrOpened) {
    const std::string plan = file("q.txt", kQuebec);
    const std::vector<std::vector<std::string>> refused = {
        {}, {"new"}, {"quick", plan}, {"quick", plan, "build", "new"}, {"quick", plan, "build", "quick", plan}};
    for (const std::vector<std::string>& before : refused) {
        std::vector<std::string> commands = before;
        commands.insert(commands.end(), {"station-save", "Quebec 2020", output("QUEBEC2020.WTH")});
        SCOPED_TRACE(before.empty() ? std::string("first") : before.front() + " ... " + before.back());
        const testing::HostRun result = run(commands);
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("there is no station to save: generate the house (build or wizard) or open it "
                                  "(open or import) first"),
                  std::string::npos)
            << result.err;
        EXPECT_FALSE(std::filesystem::exists(output("QUEBEC2020.WTH")));
    }
    const testing::HostRun wizard =
        run({"wizard", example("wizard.txt"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH")});
    ASSERT_EQ(wizard.status, 0) << wizard.err;
    EXPECT_EQ(testing::readWhole(output("OTTAWA2019.WTH")).substr(0, 2 * kNameWidth),
              padded("Ottawa 2019") + padded("Ontario"));
}

TEST_F(ReconciliationCommandsTest, AHouseWithValidResultsIsSavedBeforeItIsReconciled) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    const testing::HostRun result = run({"open", output("h.hdf"), "station-save", "Ottawa 2019",
                                         output("OTTAWA2019.WTH"), "calc", "reconcile", output("OTTAWA2019.WTH")});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("status 234"), std::string::npos) << result.err;
    EXPECT_NE((result.out + result.err).find("results that are not"), std::string::npos) << result.out;
}

// The monthly balance leaves the furnace's part-load ratios by bin behind;
// the infiltration model of the next balance's first month read them, so a
// calculation earlier in the process moved the reconciliation's January.
// The results of that house, saved or not, are not those of the house
// opened after it, which is reconciled without being saved first.
TEST_F(ReconciliationCommandsTest, ACalculationEarlierInTheProcessDoesNotChangeTheNextReconciliation) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    ASSERT_EQ(run({"open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "meters",
                   example(), "save", output("h.hdf")})
                  .status,
              0);
    std::filesystem::copy_file(output("h.hdf"), output("h3.hdf"));
    const testing::HostRun alone =
        run({"open", output("h.hdf"), "reconcile", output("OTTAWA2019.WTH"), "1", "reconcile-report", output("a.txt")});
    ASSERT_EQ(alone.status, 0) << alone.out << alone.err;
    const testing::HostRun after =
        run({"open", output("h3.hdf"), "calc", "save", output("h5.hdf"), "open", output("h.hdf"), "reconcile",
             output("OTTAWA2019.WTH"), "1", "reconcile-report", output("b.txt")});
    ASSERT_EQ(after.status, 0) << after.out << after.err;
    const testing::HostRun unsaved = run({"open", output("h3.hdf"), "calc", "open", output("h.hdf"), "reconcile",
                                          output("OTTAWA2019.WTH"), "1", "reconcile-report", output("c.txt")});
    ASSERT_EQ(unsaved.status, 0) << unsaved.out << unsaved.err;
    const std::string report = withoutHeaders(testing::readWhole(output("a.txt")));
    EXPECT_NE(report.find("  1  Jan/19"), std::string::npos) << report;
    EXPECT_EQ(report, withoutHeaders(testing::readWhole(output("b.txt"))));
    EXPECT_EQ(report, withoutHeaders(testing::readWhole(output("c.txt"))));
}

// A year's weather file holding a value no station has is refused by name,
// where it once reconciled with shifted results.
TEST_F(ReconciliationCommandsTest, AWeatherFileHoldingAValueNoStationHasIsRefusedByName) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    ASSERT_EQ(run({"open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "meters",
                   example(), "save", output("h.hdf")})
                  .status,
              0);
    std::vector<std::string> lines;
    {
        std::ifstream in(output("OTTAWA2019.WTH"));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 8u);
    struct Case {
        std::size_t line, column;
        const char* field;
        const char* named;
    };
    for (const Case& c : {Case{3, 0, "   NaN", "cannot be read: TMPMON(1) holds no number"}, Case{0, 46, "-999.0", "holds TGRND = -999"},
                          Case{0, 59, " 3.4E38", "holds WLAT = 3.4e+38"},
                          Case{5, 0, "-300.0", "holds WNDSPD(1) = -300"},
                          Case{0, 40, " 1.E30", "holds DHDBT = 1e+30"}}) {
        SCOPED_TRACE(c.named);
        std::vector<std::string> damaged = lines;
        damaged[c.line].replace(c.column, std::string(c.field).size(), c.field);
        std::string text;
        for (const std::string& line : damaged) text += line + "\n";
        const std::string weather = file("BAD2019.WTH", text);
        const testing::HostRun result = run({"open", output("h.hdf"), "reconcile", weather, "1"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("BAD2019.WTH " + std::string(c.named)), std::string::npos)
            << result.err;
        EXPECT_EQ(result.out.find("Compared"), std::string::npos) << result.out;
    }
}

// A house file's meters hold only what the utility data forms take: a type
// outside the list was read as another type, a negative reading or a jump
// no register makes printed asterisks, and a date of -2^31 overflowed the
// walk of the readings.
TEST_F(ReconciliationCommandsTest, AHouseFileWhoseMetersTheFormsRefuseIsNotOpened) {
    const std::string meters = file("m.txt", "meter \"Gas\" 2 5 1\n2019-01-15 1000\n2019-02-15 1234.5\n2019-03-15 1500\n");
    ASSERT_EQ(run({"new", "build", "meters", meters, "save", output("h.hdf")}).status, 0);
    const std::string house = testing::readWhole(output("h.hdf"));
    const auto at = [&house](const auto& pattern) {
        const std::string bytes(reinterpret_cast<const char*>(&pattern), sizeof pattern);
        const std::size_t found = house.find(bytes);
        EXPECT_NE(found, std::string::npos);
        EXPECT_EQ(house.find(bytes, found + 1), std::string::npos);
        return found;
    };
    // MTRNRD, MTRFUL and MTRUNT of the five meters lead the meter settings;
    // the readings' values come before their dates.
    const std::size_t settings = at(std::array<int32_t, 11>{3, 0, 0, 0, 0, 2, 0, 0, 0, 0, 5});
    const std::size_t type = settings + 80;
    const std::size_t secondValue = at(1234.5F);
    const std::size_t secondDate = secondValue + 12;
    const auto patched = [&](std::size_t offset, auto value) {
        std::string bytes = house;
        std::memcpy(bytes.data() + offset, &value, sizeof value);
        return file("damaged.hdf", bytes);
    };
    struct Case {
        std::size_t offset;
        std::variant<int32_t, float> value;
        const char* named;
    };
    const Case cases[] = {
        {type, 99, "MTRTYP(1) = 99"},
        {type, -1, "MTRTYP(1) = -1"},
        {type, 0, "MTRTYP(1) = 0"},
        {settings + 20, 99, "MTRFUL(1) = 99"},
        {secondValue, -1.0F, "MTRVAL(1,2) = -1"},
        {secondValue, 99999999.0F, "MTRVAL(1,2) = 1e+08"},
        {secondDate, std::numeric_limits<int32_t>::min(), "MTRDTE(1,2) = -2147483648"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string damaged = std::visit([&](auto value) { return patched(c.offset, value); }, c.value);
        const testing::HostRun opened = run({"open", damaged});
        EXPECT_EQ(opened.status, 1);
        EXPECT_NE(opened.err.find("damaged.hdf refused: its meter data hold " + std::string(c.named)),
                  std::string::npos)
            << opened.err;
        EXPECT_EQ(opened.out.find("Opened"), std::string::npos) << opened.out;
    }
    EXPECT_EQ(run({"open", patched(type, 3)}).status, 0);
}

// A register that never moves meters nothing: the difference has no
// percentage to be given in.
TEST_F(ReconciliationCommandsTest, NothingMeteredGivesNoPercentage) {
    std::string still = "meter \"Gas\" 2 5 1\n";
    for (const char* day : {"2019-01-08", "2019-03-08", "2019-05-08", "2019-07-08", "2019-09-09", "2019-11-08",
                            "2020-01-08", "2020-03-09", "2020-05-08"})
        still += std::string(day) + " 1200\n";
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    const testing::HostRun result =
        run({"open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "station-save",
             "Ottawa 2020", output("OTTAWA2020.WTH"), "meters", file("still.txt", still), "save", output("h.hdf"),
             "reconcile", output("OTTAWA2019.WTH"), "2"});
    ASSERT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_NE(result.out.find("Metered 0.000"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Difference: no percentage, nothing was metered"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("Difference 0.0 %"), std::string::npos) << result.out;
}

TEST_F(ReconciliationCommandsTest, MeterFilesThatBreakARuleAreRefusedAtTheirLine) {
    ASSERT_EQ(run({"new"}).status, 0);
    const std::string meter = "meter \"Gas\" 2 5 1\n";
    std::string six;
    for (int m = 0; m < 6; ++m) six += meter + "2019-01-01 10\n";
    std::string many = meter;
    for (int r = 1; r <= 129; ++r) many += "2019-01-01 " + std::to_string(r) + "\n";
    struct Case {
        const char* what;
        std::string text;
        int line;
    };
    const std::vector<Case> cases = {
        {"a sixth meter", six, 11},
        {"129 readings, more than a meter holds", many, 130},
        {"a value above what a register holds", meter + "2019-03-01 1000000\n", 2},
        {"a year before 1950", meter + "1949-12-31 10\n", 2},
        {"30 February", meter + "2019-02-30 10\n", 2},
        {"a date before the previous", meter + "2019-03-01 10\n2019-02-01 20\n", 3},
        {"a negative value", meter + "2019-03-01 -1\n", 2},
        {"a reading of 0, which the meter record does not hold", meter + "2019-03-01 0\n2019-04-01 10\n", 2},
        {"a reading of 0 after the first", meter + "2019-03-01 10\n2019-04-01 0.0\n", 3},
        {"not a number", meter + "2019-03-01 nan\n", 2},
        {"a decimal comma", meter + "2019-03-01 1,5\n", 2},
        {"a reading before any meter", "2019-03-01 10\n", 1},
        {"fuel 6", "meter \"Gas\" 6 5 1\n", 1},
        {"gas in kWh", "meter \"Gas\" 2 1 1\n", 1},
        {"units 12", "meter \"Gas\" 2 12 1\n", 1},
        {"type 4", "# comment\nmeter \"Gas\" 2 5 4\n", 2},
        {"a name of 31 characters", "meter \"" + std::string(31, 'n') + "\" 2 5 1\n", 1},
    };
    for (const Case& c : cases) {
        const std::string path = file("bad.txt", c.text);
        const testing::HostRun result = run({"meters", path});
        EXPECT_EQ(result.status, 1) << c.what;
        EXPECT_NE(result.err.find("bad.txt line " + std::to_string(c.line) + ":"), std::string::npos)
            << c.what << ": " << result.err;
    }
    const testing::HostRun zero = run({"meters", file("bad.txt", meter + "2019-03-01 0\n")});
    EXPECT_NE(zero.err.find("bad.txt line 2: a reading of 0 is not a reading: leave the line out (the first "
                            "reading above 0 starts the meter)"),
              std::string::npos)
        << zero.err;
    const testing::HostRun tooMany = run({"meters", file("bad.txt", many)});
    EXPECT_NE(tooMany.err.find("a meter holds at most 128 readings"), std::string::npos) << tooMany.err;
    many.erase(many.rfind("2019-01-01"));
    const testing::HostRun full = run({"meters", file("bad.txt", many)});
    EXPECT_EQ(full.status, 0) << full.err;
    EXPECT_NE(full.out.find("128 readings"), std::string::npos) << full.out;
    const testing::HostRun good = run({"meters", example()});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_NE(good.out.find("Meter Gas: fuel 2, units 5, type 1, 24 readings"), std::string::npos) << good.out;
}

// Monthly bills over more than five years: a meter keeps its 128 readings
// with the house, but a reconciliation takes at most 64 of a meter of the
// fuel it compares. Past that it stops with the core's box, the meter named.
TEST_F(ReconciliationCommandsTest, AReconciliationTakesAtMost64ReadingsOfTheComparedMeter) {
    // Monthly gas readings ending with December 2019, and an electricity
    // meter of 100 that the gas house's reconciliation leaves alone.
    const auto meterFile = [](int gasReadings) {
        std::string text = "meter \"Gas\" 2 5 1\n";
        for (int r = 0; r < gasReadings; ++r) {
            const int month = 12 * 2019 + 11 - (gasReadings - 1 - r);
            char line[32];
            std::snprintf(line, sizeof line, "%04d-%02d-01 %d\n", month / 12, month % 12 + 1, 100 * (r + 1));
            text += line;
        }
        text += "meter \"Hydro\" 1 1 1\n";
        for (int r = 0; r < 100; ++r) {
            char line[32];
            std::snprintf(line, sizeof line, "%04d-%02d-01 %d\n", 2011 + r / 12, r % 12 + 1, 500 * (r + 1));
            text += line;
        }
        return text;
    };
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    ASSERT_EQ(run({"open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH")}).status, 0);
    struct Case {
        int readings;
        int status;
    };
    for (const Case& c : {Case{64, 0}, Case{65, 1}}) {
        SCOPED_TRACE(c.readings);
        const testing::HostRun result =
            run({"open", output("h.hdf"), "meters", file("m.txt", meterFile(c.readings)), "save", output("h.hdf"),
                 "reconcile", output("OTTAWA2019.WTH"), "1"});
        EXPECT_EQ(result.status, c.status) << result.out << result.err;
        EXPECT_NE(result.out.find("Meter Gas: fuel 2, units 5, type 1, " + std::to_string(c.readings) + " readings"),
                  std::string::npos) << result.out;
        const std::string shown = result.out + result.err;
        EXPECT_EQ(shown.find("KvmRec ran out of capacity @64 readings") != std::string::npos, c.status != 0) << shown;
        if (c.status == 0) {
            EXPECT_NE(result.out.find("Compared "), std::string::npos) << result.out;
        } else {
            EXPECT_NE(result.err.find("the meter \"Gas\" holds 65 readings: A reconciliation takes at most 64 "
                                      "readings of a meter."),
                      std::string::npos) << result.err;
        }
    }
}

// A house's station saved as a user weather file holds its two names
// blank-padded, as the file form gives them and as Lumiva's User Weather
// writes them, so a year saved again there stays the same station.
TEST_F(ReconciliationCommandsTest, AStationIsSavedWithItsNamesBlankPadded) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    ASSERT_EQ(run({"open", output("h.hdf"), "station-save", "Winnipeg 2021", output("WINNIPEG2021.WTH")}).status, 0);
    const std::string text = testing::readWhole(output("WINNIPEG2021.WTH"));
    EXPECT_EQ(text.substr(0, 40), padded("Winnipeg 2021") + padded("British Columbia"));
    EXPECT_EQ(text.find('\0'), std::string::npos);
}

// A house's station is saved with its region, whatever ran before the save
// and in either language: a library station's by the library's first name,
// as the report's location line takes it, even when no report ran.
TEST_F(ReconciliationCommandsTest, AStationIsSavedWithItsRegion) {
    ASSERT_EQ(run({"new", "build", "save", output("burnaby.hdf")}).status, 0);
    ASSERT_EQ(run({"quick", file("o.txt", kOttawa), "build", "save", output("ottawa.hdf"), "quick",
                   file("q.txt", kQuebec), "build", "save", output("quebec.hdf"), "quick", file("h.txt", kHalifax),
                   "build", "save", output("halifax.hdf")})
                  .status,
              0);
    struct Case {
        const char* what;
        std::vector<std::string> before;  // the commands before the save
        const char* region;
    };
    const std::vector<Case> cases = {
        {"the sample's Burnaby station", {"open", output("burnaby.hdf")}, "British Columbia"},
        {"opened", {"open", output("ottawa.hdf")}, "Ontario"},
        {"calculated", {"open", output("ottawa.hdf"), "calc"}, "Ontario"},
        {"reported", {"open", output("ottawa.hdf"), "calc", "report", output("r.txt")}, "Ontario"},
        {"in French", {"language", "fr", "open", output("quebec.hdf")}, "Quebec"},
        {"after a station of another region was saved",
         {"open", output("halifax.hdf"), "station-save", "Halifax 2019", output("HALIFAX2019.WTH"), "open",
          output("ottawa.hdf")},
         "Ontario"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> commands = c.before;
        commands.insert(commands.end(), {"station-save", "Year 2019", output("YEAR2019.WTH")});
        const testing::HostRun result = run(commands);
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_EQ(testing::readWhole(output("YEAR2019.WTH")).substr(kRegionColumn, kNameWidth), padded(c.region));
    }
}

// A year saved by the host and the next saved by Library Weather, which
// names the region as its list shows it (in French, the French name), are
// one station's: they reconcile to the figures of the host's two years.
TEST_F(ReconciliationCommandsTest, AYearOfTheHostAndOneOfLibraryWeatherReconcileTogether) {
    struct Case {
        const char* plan;
        const char* city;
        const char* file;
        const char* regionShown;  // by Library Weather, Windows-1252
    };
    for (const Case& c : {Case{kOttawa, "Ottawa", "OTTAWA", "Ontario"},
                          Case{kQuebec, "Quebec", "QUEBEC", "Qu\xE9" "bec"}}) {
        SCOPED_TRACE(c.city);
        const std::string first = output((std::string(c.file) + "2019.WTH").c_str());
        const std::string second = output((std::string(c.file) + "2020.WTH").c_str());
        ASSERT_EQ(run({"quick", file("plan.txt", c.plan), "build", "station-save", std::string(c.city) + " 2019", first,
                       "station-save", std::string(c.city) + " 2020", second, "meters", example(), "save",
                       output("h.hdf")})
                      .status,
                  0);
        const testing::HostRun hostYears = run({"open", output("h.hdf"), "reconcile", first, "2"});
        ASSERT_EQ(hostYears.status, 0) << hostYears.err;
        ASSERT_NE(hostYears.out.find("Compared 22 months"), std::string::npos) << hostYears.out;

        std::string text = testing::readWhole(second);
        text.replace(kRegionColumn, kNameWidth, padded(c.regionShown));
        std::ofstream(second, std::ios::binary) << text;
        const testing::HostRun mixed = run({"open", output("h.hdf"), "reconcile", first, "2"});
        EXPECT_EQ(mixed.status, 0) << mixed.err;
        EXPECT_EQ(mixed.out, hostYears.out);
    }
}

// Years whose weather is not one station's are refused in words that name
// the file and both regions, in the core's language: a region changed in a
// year's file, and a Halifax station saved under the Ottawa series' name.
TEST_F(ReconciliationCommandsTest, AYearOfAnotherRegionIsRefusedNamingItsFile) {
    ASSERT_EQ(run({"new", "build", "save", output("burnaby.hdf")}).status, 0);
    struct Case {
        const char* what;
        std::vector<std::string> years;
        const char* editedRegion;  // written over the second year's, or none
        const char* english;
        const char* french;
    };
    const std::vector<Case> cases = {
        {"a region changed in the file",
         {"open", output("burnaby.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "station-save",
          "Ottawa 2020", output("OTTAWA2020.WTH")},
         "Ontario",
         "The region in OTTAWA2020.WTH is \"Ontario\", where OTTAWA2019.WTH has \"British Columbia\".",
         "La r\u00e9gion de OTTAWA2020.WTH est \u00ab Ontario \u00bb, l\u00e0 o\u00f9 OTTAWA2019.WTH a "
         "\u00ab British Columbia \u00bb."},
        {"a Halifax station saved under the Ottawa series' name",
         {"quick", file("o.txt", kOttawa), "build", "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "quick",
          file("h.txt", kHalifax), "build", "station-save", "Ottawa 2020", output("OTTAWA2020.WTH")},
         nullptr,
         "The region in OTTAWA2020.WTH is \"Nova Scotia\", where OTTAWA2019.WTH has \"Ontario\".",
         "La r\u00e9gion de OTTAWA2020.WTH est \u00ab Nova Scotia \u00bb, l\u00e0 o\u00f9 OTTAWA2019.WTH a "
         "\u00ab Ontario \u00bb."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> commands = c.years;
        commands.insert(commands.end(), {"open", output("burnaby.hdf"), "meters", example(), "save", output("h.hdf")});
        ASSERT_EQ(run(commands).status, 0);
        if (c.editedRegion != nullptr) {
            std::string text = testing::readWhole(output("OTTAWA2020.WTH"));
            text.replace(kRegionColumn, kNameWidth, padded(c.editedRegion));
            file("OTTAWA2020.WTH", text);
        }
        for (const auto& [language, words] : {std::pair{"en", c.english}, std::pair{"fr", c.french}}) {
            SCOPED_TRACE(language);
            const testing::HostRun result =
                run({"language", language, "open", output("h.hdf"), "reconcile", output("OTTAWA2019.WTH"), "2"});
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.err.find(words), std::string::npos) << result.err;
            EXPECT_FALSE(printsAResult(result.out)) << result.out;
        }
    }
}

// A year's file that holds no weather, as station-save once wrote it from a
// house never generated (its temperatures and degree days all 0): a later
// year is left out as a missing one, the box naming its file, and the
// reconciliation is that of the years before it; a first year is refused at
// Setup, named. Either once ended on too few months, or reconciled the
// years before it without a word.
TEST_F(ReconciliationCommandsTest, AYearWhoseFileHoldsNoWeatherIsNamed) {
    // The station's line, then its two radiation series and five others.
    std::string noWeather = padded("Ottawa 2020") + padded("") + "   0.0  0.00     0.   0.00   0.0   0.0 0.00I\r\n";
    for (int series = 0; series < 7; ++series) {
        for (int month = 0; month < 12; ++month) noWeather += series < 2 ? "  0.00" : "   0.0";
        noWeather += "\r\n";
    }
    ASSERT_EQ(run({"new", "build", "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "meters", example(), "save",
                   output("h.hdf")})
                  .status,
              0);
    const testing::HostRun oneYear = run({"open", output("h.hdf"), "reconcile", output("OTTAWA2019.WTH"), "1"});
    ASSERT_NE(oneYear.out.find("Compared 10 months"), std::string::npos) << oneYear.out << oneYear.err;

    const std::string later = file("OTTAWA2020.WTH", noWeather);
    const testing::HostRun twoYears = run({"open", output("h.hdf"), "reconcile", output("OTTAWA2019.WTH"), "2"});
    EXPECT_EQ(twoYears.status, 0) << twoYears.err;
    EXPECT_EQ(twoYears.out, oneYear.out);
    EXPECT_NE(twoYears.err.find("or its file holds no weather; the reconciliation goes\non with the years before it."),
              std::string::npos)
        << twoYears.err;
    EXPECT_NE(twoYears.err.find("This file holds no weather: " + later), std::string::npos) << twoYears.err;

    const std::string first = file("EMPTY2019.WTH", noWeather);
    for (const auto& [language, words] :
         {std::pair{"en", "The weather file of the reconciliation holds no weather"},
          std::pair{"fr", "Le fichier m\u00e9t\u00e9o du rapprochement ne contient aucune m\u00e9t\u00e9o"}}) {
        SCOPED_TRACE(language);
        const testing::HostRun refused = run({"language", language, "open", output("h.hdf"), "reconcile", first, "2"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(words), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find(first), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("status 563"), std::string::npos) << refused.err;
        EXPECT_FALSE(printsAResult(refused.out)) << refused.out;
    }
}

// The wizard makes an existing-house rating, and only a house for general
// use is reconciled: the box says so and what sets it, in either language,
// where it once spoke of a house that is not complete.
TEST_F(ReconciliationCommandsTest, AWizardHouseIsRefusedInWordsThatSayWhatToDo) {
    ASSERT_EQ(run({"wizard", example("wizard.txt"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "meters",
                   example(), "save", output("w.hdf")})
                  .status,
              0);
    const std::string english =
        "The house cannot be reconciled: only a house for general use\nis reconciled (set it in Lumiva's Project ID, "
        "Application:\nGeneral use, then save the house), or its file could not be\nloaded.";
    const std::string french =
        "La maison ne peut pas \u00eatre rapproch\u00e9e : seule une maison \u00e0\nusage g\u00e9n\u00e9ral est "
        "rapproch\u00e9e (choisissez-le dans Lumiva, ID du\nprojet, Demande : Usage g\u00e9n\u00e9ral, puis "
        "enregistrez la maison),\nou son fichier n'a pas pu \u00eatre charg\u00e9.";
    for (const auto& [language, words] : {std::pair{"en", english}, std::pair{"fr", french}}) {
        SCOPED_TRACE(language);
        const testing::HostRun result =
            run({"language", language, "open", output("w.hdf"), "reconcile", output("OTTAWA2019.WTH"), "1"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(words), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("status 584"), std::string::npos) << result.err;
    }
}

// A reconciled house built again from its quick-entry model keeps the
// weather file and years of its reconciliation, and saves them.
TEST_F(ReconciliationCommandsTest, AReconciledHouseBuiltAgainKeepsItsWeatherFile) {
    ASSERT_EQ(run({"new", "build", "save", output("h.hdf")}).status, 0);
    const testing::HostRun reconciled =
        run({"open", output("h.hdf"), "station-save", "Ottawa 2019", output("OTTAWA2019.WTH"), "meters", example(),
             "save", output("h.hdf"), "reconcile", output("OTTAWA2019.WTH"), "1", "save", output("h.hdf")});
    ASSERT_EQ(reconciled.status, 0) << reconciled.err;
    ASSERT_NE(testing::readWhole(output("h.hdf")).find(output("OTTAWA2019.WTH")), std::string::npos);
    ASSERT_EQ(run({"open", output("h.hdf"), "build", "save", output("built.hdf")}).status, 0);
    EXPECT_NE(testing::readWhole(output("built.hdf")).find(output("OTTAWA2019.WTH")), std::string::npos);
}

// Register readings of one meter on the month ends of 2022, the first on 31
// December 2021.
std::string monthEndReadings(const char* meterLine, const std::vector<int>& values) {
    static constexpr const char* kDates[13] = {"2021-12-31", "2022-01-31", "2022-02-28", "2022-03-31", "2022-04-30",
                                               "2022-05-31", "2022-06-30", "2022-07-31", "2022-08-31", "2022-09-30",
                                               "2022-10-31", "2022-11-30", "2022-12-31"};
    std::string text = std::string(meterLine) + "\n";
    for (std::size_t r = 0; r < values.size() && r < 13; ++r) text += std::string(kDates[r]) + " " + std::to_string(values[r]) + "\n";
    return text;
}

// An oil house at Halifax Airport, its year saved from its station: a
// comparison refused for its units (a meter in litres beside one in
// imperial gallons), after one made in the same run, leaves no result: the
// box says which meter is in which units, the right way round, and the
// reconciliation fails as it does alone, where it once printed the first
// one's figures as its own.
TEST_F(ReconciliationCommandsTest, AComparisonRefusedForItsUnitsLeavesNoResult) {
    const std::string tank = monthEndReadings(
        "meter \"Tank\" 3 7 1", {100, 270, 414, 540, 637, 700, 730, 747, 763, 791, 860, 962, 1112});
    const std::string litres = monthEndReadings(
        "meter \"Tank 2\" 3 6 1", {100, 871, 1527, 2100, 2540, 2830, 2966, 3040, 3112, 3243, 3556, 4017, 4701});
    ASSERT_EQ(run({"quick",
                   file("o.txt", "QemOpt(36) = 99\nQemOpt(10) = 3\nQemOpt(11) = 1\nQemRel(11) = 80\nQemOpt(12) = 3\n"
                                 "QemOpt(13) = 2\nQemRel(12) = 0.53\n"),
                   "build", "station-save", "Halifax 2022", output("HFX2022.WTH"), "save", output("o.hdf")})
                  .status,
              0);
    const std::string oneMeter = file("tank.txt", tank), mixed = file("mixed.txt", tank + litres);
    struct Words {
        const char* language;
        const char* box;
        const char* compared;  // the result's first line
    };
    for (const Words& w :
         {Words{"en", "Meter 2 is in L, the meters before it in imp. gal: one comparison takes one unit.",
                "Compared 12 months"},
          Words{"fr", "Le compteur 2 est en L, les compteurs avant lui en gal imp. : une comparaison prend une "
                      "seule unit\u00e9.", "12 mois compar\u00e9s"}}) {
        SCOPED_TRACE(w.language);
        const testing::HostRun result =
            run({"language", w.language, "open", output("o.hdf"), "meters", oneMeter, "save", output("f1.hdf"),
                 "reconcile", output("HFX2022.WTH"), "1", "meters", mixed, "save", output("f1.hdf"), "reconcile",
                 output("HFX2022.WTH"), "1"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(w.box), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("the reconciliation failed with status 1"), std::string::npos) << result.err;
        const std::size_t first = result.out.find(w.compared);
        ASSERT_NE(first, std::string::npos) << result.out;
        EXPECT_FALSE(printsAResult(result.out.substr(first + std::string_view(w.compared).size()))) << result.out;
        const testing::HostRun alone =
            run({"language", w.language, "open", output("f1.hdf"), "reconcile", output("HFX2022.WTH"), "1"});
        EXPECT_EQ(alone.status, 1);
        EXPECT_FALSE(printsAResult(alone.out)) << alone.out;
    }
    run({"language", "en"});
}

// The reconciliation's words in both languages: a gas-heated house with
// only an electricity meter is refused naming the fuel compared, the one
// that heats the house; a wood meter's units go by the names the fuel
// costs give them.
TEST_F(ReconciliationCommandsTest, TheWordsNameTheFuelComparedAndTheWoodUnits) {
    const std::string hydro = monthEndReadings(
        "meter \"Hydro\" 1 1 1", {1000, 3000, 4800, 6300, 7400, 8200, 8800, 9300, 9800, 10500, 11600, 13100, 15000});
    const std::string wood = monthEndReadings("meter \"Woodpile\" 5 9 1", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    const std::string cords = monthEndReadings("meter \"Woodpile\" 5 11 1", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22});
    ASSERT_EQ(run({"quick", file("g.txt", kHalifax), "build", "station-save", "Halifax 2022", output("HFX2022.WTH"),
                   "meters", file("hydro.txt", hydro), "save", output("gas.hdf"), "quick",
                   file("w.txt", "QemOpt(36) = 99\nQemOpt(10) = 5\nQemOpt(11) = 1\nQemOpt(12) = 1\n"), "build",
                   "meters", file("wood.txt", wood), "save", output("wood.hdf"), "meters", file("cords.txt", cords),
                   "save", output("cords.hdf")})
                  .status,
              0);
    struct Words {
        const char* language;
        const char* noMeter;
        const char* tonnes;
        const char* cords;
    };
    for (const Words& w : {Words{"en", "Fuel compared: Natural gas", "tonne/d", "cord/d"},
                           Words{"fr", "\u00c9nergie compar\u00e9e : Gaz naturel", "tonne/j", "corde/j"}}) {
        SCOPED_TRACE(w.language);
        const testing::HostRun refused = run({"language", w.language, "open", output("gas.hdf"), "reconcile",
                                              output("HFX2022.WTH"), "1"});
        EXPECT_EQ(refused.status, 1);
        EXPECT_NE(refused.err.find(w.noMeter), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("status 804"), std::string::npos) << refused.err;
        for (const auto& [house, units] : {std::pair{"wood.hdf", w.tonnes}, std::pair{"cords.hdf", w.cords}}) {
            const testing::HostRun result = run({"language", w.language, "open", output(house), "reconcile",
                                                 output("HFX2022.WTH"), "1", "reconcile-report", output("r.txt")});
            ASSERT_EQ(result.status, 0) << result.out << result.err;
            EXPECT_NE(result.out.find(units), std::string::npos) << result.out;
            EXPECT_EQ(result.out.find(" MJ/"), std::string::npos) << result.out;
        }
    }
    run({"language", "en"});
}

}  // namespace
}  // namespace ovt
