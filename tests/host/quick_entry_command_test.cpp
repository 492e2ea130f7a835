// ovthost's quick-entry commands and the reader of quick-entry
// descriptions: lines that set the records, and files refused whole.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "core/records/librec.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "host/quick_entry_description.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

TEST(QuickDescription, LinesSetTheirElements) {
    const Qem001Record model = QEM001;
    const Qem002Record codes = QEM002;
    const Qem005Record texts = QEM005;
    const host::QuickDescription d = host::readQuickDescription(
        "# comment line\r\n"
        "QemOpt(7) = 10   # a slab\n"
        "\n"
        "DFLTD01(2, 11) = 0.9\n"
        "WinOpt(4,4,10) = -3\n"
        "QemCod(3) = \"2311200000\"\n"
        "BldrName = \"Énergie \"\"Nord\"\" # not a comment\"\n");
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.lines.size(), 5u);
    EXPECT_EQ(d.lines[0].line, 2u);
    for (const host::QuickAssignment& line : d.lines) host::assign(line);
    EXPECT_EQ(QEM001.QemOpt(7), 10);
    EXPECT_FLOAT_EQ(QEM001.DFLTD01(2, 11), 0.9f);
    EXPECT_EQ(QEM001.WinOpt(4, 4, 10), -3);
    EXPECT_EQ(QEM002.QemCod(3).view(), "2311200000");
    EXPECT_EQ(QEM005.BldrName.view(), std::string_view("\xC9nergie \"Nord\" # not a comment  "));
    QEM001 = model;
    QEM002 = codes;
    QEM005 = texts;
}

TEST(QuickDescription, RealsUpToTheLargestFiniteOneAreTaken) {
    const host::QuickDescription d =
        host::readQuickDescription("QemRel(1) = 3.4e38\nQemRel(2) = -3.4e38\nQemRel(3) = 1e-50\n");
    ASSERT_EQ(d.failure, "");
    ASSERT_EQ(d.lines.size(), 3U);
    EXPECT_FLOAT_EQ(std::get<float>(d.lines[0].value), 3.4e38f);
    EXPECT_FLOAT_EQ(std::get<float>(d.lines[1].value), -3.4e38f);
    EXPECT_EQ(std::get<float>(d.lines[2].value), 0.0f);
}

TEST(QuickDescription, BadLinesRefuseTheFileNamingTheLine) {
    struct Case {
        const char* text;
        const char* failure;
    };
    const Case cases[] = {
        {"QemOpt(1) = 1\nQemOpts(2) = 1\n", "line 2: unknown name QemOpts"},
        {"QemOpt(257) = 1\n", "line 1: index out of range for QemOpt"},
        {"QemOpt(0) = 1\n", "line 1: index out of range for QemOpt"},
        {"DFLTD01(2) = 1\n", "line 1: wrong number of indexes for DFLTD01"},
        {"QemRel(1) = 1,5\n", "line 1: bad number 1,5"},
        {"QemOpt(1) = 1.5\n", "line 1: bad integer 1.5"},
        {"QemCod(1) = 2311200000\n", "line 1: a text must stand in double quotes"},
        {"QemCod(1) = \"23112000001\"\n", "line 1: the text is longer than 10"},
        {"LibTtl = \"\xE2\x82\xAC\xE2\x88\x9E\"\n", "line 1: a character of the text has no Windows-1252 form"},
        {"QemOpt(1) 5\n", "line 1: no \"=\""},
        {"QemRel(1) = 12\nQemRel(8) = nan\n", "line 2: the number nan is not a finite 4-byte real"},
        {"rWizard(1) = inf\n", "line 1: the number inf is not a finite 4-byte real"},
        {"WinRel(1,1,1) = -Infinity\n", "line 1: the number -Infinity is not a finite 4-byte real"},
        {"# a comment\nDFLTD01(3,4) = 1e39\n", "line 2: the number 1e39 is not a finite 4-byte real"},
        {"LibRel(2) = -4e38\n", "line 1: the number -4e38 is not a finite 4-byte real"},
        {"ECMopt2(1) = 1e400\n", "line 1: the number 1e400 is not a finite 4-byte real"},
        {"Library = LVSTD.SLB\n", "line 1: the library must be a file name in double quotes"},
        {"Library = \"\"\n", "line 1: the library must be a file name in double quotes"},
        {"Library = \"A.SLB\"\nLibrary = \"B.SLB\"\n", "line 2: a second Library line"},
    };
    for (const Case& c : cases) {
        const host::QuickDescription d = host::readQuickDescription(c.text);
        EXPECT_EQ(d.failure, c.failure) << c.text;
        EXPECT_TRUE(d.lines.empty());
    }
}

class QuickCommandTest : public ::testing::Test {
protected:
    QuickCommandTest() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string description(const std::string& name, const std::string& text) const {
        return files.write(name, text).string();
    }
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

TEST_F(QuickCommandTest, ANewHouseAndADescription) {
    const std::string good = description("good.txt", "QemOpt(3) = 2\nQemRel(1) = 10.5\nQemInfo(1) = \"Lot 7\"\n");
    const testing::HostRun result = run({"new", "quick", good});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Quick-entry house from " + good + ": 3 values\n"), std::string::npos) << result.out;
}

TEST_F(QuickCommandTest, RefusedFilesAndRefusedLibraryRecords) {
    const std::string bad = description("bad.txt", "QemOpt(3) = 2\nQemRel(1) = ten\n");
    testing::HostRun result = run({"quick", bad});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("line 2: bad number ten"), std::string::npos) << result.err;
    EXPECT_EQ(result.out.find("New house"), std::string::npos) << "nothing changed before the check";

    const std::string library = description("library.txt", "LIBSTR(5) = \"9999999999\"\n");
    result = run({"quick", library});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("library record"), std::string::npos) << result.err;

    result = run({"quick", (files.path() / "missing.txt").string()});
    EXPECT_EQ(result.status, 1);
}

// The text fields that have no index (the builder's name, the project code,
// the tax roll, the notes, the heating equipment's model, the library
// record's title) build the house and are kept in its file as written; the
// notes' "PV" gives the house its photovoltaic array. Any one of them made
// the host end with a segmentation fault before anything was built. The
// record's title names the record, not who entered the house: the report's
// "Builder" line stays empty, as for a house File New makes.
TEST_F(QuickCommandTest, TextsWithoutAnIndexBuildTheHouseAndAreKept) {
    const char* const texts[][2] = {
        {"BldrName", "Example Homes"}, {"PrjCod10", "P-2024-07"},         {"TaxRoll", "Roll 114-220"},
        {"QemInfo5", "Basement finished in 2019"}, {"QemInfo6", "PV"}, {"HtgModel", "Furnace model 9"},
    };
    const std::string title = "Winnipeg houses of 1975";
    std::string lines = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 41\nLibTtl = \"" + title + "\"\n";
    for (const auto& [name, text] : texts) lines += std::string(name) + " = \"" + text + "\"\n";
    const std::string house = (outputs.path() / "T.HDF").string(), report = (outputs.path() / "T.txt").string();
    const testing::HostRun result = run(
        {"--type", "2001", "quick", description("texts.txt", lines), "build", "save", house, "calc", "pv", "report", report});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Photovoltaic array: type 1, 10.0 m2"), std::string::npos) << result.out;
    const std::string saved = testing::readWhole(house);
    for (const auto& [name, text] : texts) EXPECT_NE(saved.find(text), std::string::npos) << name;
    EXPECT_EQ(saved.find(title), std::string::npos) << "the title is no one who entered the house";
    EXPECT_NE(testing::readWhole(report).find("\nBuilder:\r\n"), std::string::npos);
}

// A library record line over a library holds what the library record form
// holds the member it stands for to, in the library's units, and is refused
// naming the line: LibRel(15) = 1000 (a door width) built a house, saved
// with exit 0, that its reader refused for "Door 1: width (QemRel(75))", and
// LibRel(1) = 1000 was refused as a heating temperature the user never
// wrote. At the form's ends a line builds a house that is saved and opens.
TEST_F(QuickCommandTest, ALibraryRecordLineIsHeldToTheLibraryRecordForm) {
    struct Case {
        const char* line;
        const char *low, *high, *outside, *refusal;
    };
    const Case cases[] = {
        {"LibRel(10)", "0", "1", "1.5",
         "= 1.5 is outside the range the library record form holds RoofColourValue to, 0 to 1"},
        {"LibRel(43)", "0", "10", "11",
         "= 11 is outside the range the library record form holds FloorAreaFactor[2] to, 0 to 10"},
        {"LibRel(57)", "0", "100", "-1",
         "= -1 is outside the range the library record form holds BasementGlassPercent to, 0 to 100"},
        {"LibRel(15)", "0", "0", "1000", "= 1000 is outside the range the library record form holds DoorWidth to"},
        {"LibRel(1)", "21", "21", "1000",
         "= 1000 is outside the range the library record form holds MainFloorHeatingTemp to"},
        {"LibOpt(16)", "1", "5", "6", "= 6 is outside the list the library record form holds HeatingFuel to, 1 to 5"},
        // A ceiling's roof type is one the form offers that ceiling: the flat
        // ceiling's cathedral roof became the Building Envelope page's
        // "Attic/hip" once the house was left on it. (The flat ceilings of
        // this house need a roof: the form's N/A builds none.)
        {"LibOpt(3)", "2", "5", "4",
         "= 4 is not a roof type the library record form offers for FlatCeilingRoofType: 1, 2, 3, 5"},
        {"LibOpt(5)", "1", "6", "2",
         "= 2 is not a roof type the library record form offers for SlopedCeilingRoofType: 1, 4, 6"},
    };
    const std::string house = (outputs.path() / "house.hdf").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const auto plan = [&](const char* value) {
            return description("plan.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 60\nQemOpt(2) = 1985\n" +
                                               std::string(c.line) + " = " + value + "\n");
        };
        for (const char* end : {c.low, c.high}) {
            SCOPED_TRACE(end);
            const testing::HostRun built = run({"--type", "2001", "quick", plan(end), "build", "save", house});
            ASSERT_EQ(built.status, 0) << built.err;
            EXPECT_EQ(run({"--type", "2001", "open", house, "calc"}).status, 0);
        }
        std::filesystem::remove(house);
        const testing::HostRun refused = run({"--type", "2001", "quick", plan(c.outside), "build", "save", house});
        EXPECT_EQ(refused.status, 1);
        EXPECT_FALSE(std::filesystem::exists(house));
        EXPECT_NE(refused.err.find("is refused, line 4: " + std::string(c.line) + " " + c.refusal), std::string::npos)
            << refused.err;
    }
}

// A value the forms refuse is refused naming the line that gave it, as a
// line the reader refuses is (the last of two lines of one element, which is
// the one that holds); a side of the footprint given as 0, which passes the
// range as the model's "not given", is refused as typed when the footprint
// is given by its sides, never as the -1.22 m its storeys would be inside
// their walls; given by its area and perimeter, the sides are theirs. A
// choice whose page lists only part of the model's list (a ceiling's roof
// type, Project ID's application, ownership and vermiculite answer) is one
// of those the page offers: the page would show another and store it back.
TEST_F(QuickCommandTest, AValueTheFormsRefuseIsNamedWithItsLine) {
    struct Case {
        const char* text;
        const char* refusal;  // empty: the house is built
    };
    const Case cases[] = {
        {"# a wide house\n\nQemRel(1) = 600\n",
         "is refused, line 3: Outside width (QemRel(1)) = 600 is outside its range, 2 to 500"},
        {"QemRel(1) = 700\nQemRel(2) = 9\nQemRel(1) = 650\n",
         "is refused, line 3: Outside width (QemRel(1)) = 650 is outside its range, 2 to 500"},
        {"QemRel(2) = 9\nQemRel(1) = 0\n",
         "is refused, line 2: the footprint's width (QemRel(1)) = 0 means not given, and a footprint given by its "
         "sides needs both"},
        {"QemRel(2) = 0  # no depth\n",
         "is refused, line 1: the footprint's depth (QemRel(2)) = 0 means not given"},
        {"QemOpt(80) = 1\nQemRel(92) = 150\nQemRel(93) = 50\nQemRel(1) = 0\nQemRel(2) = 0\n", ""},
        // The sloped ceiling offers no attic or flat roof.
        {"QemOpt(27) = 11\nQemOpt(39) = 2\n",
         "is refused, line 2: Sloped ceiling roof type (QemOpt(39)) = 2 is not a roof type the sloped ceiling "
         "offers: 1 None, 4 Cathedral, 6 Scissor"},
        {"QemOpt(39) = 3\n", "is refused, line 1: Sloped ceiling roof type (QemOpt(39)) = 3 is not a roof type"},
        {"QemOpt(39) = 5\n", "is refused, line 1: Sloped ceiling roof type (QemOpt(39)) = 5 is not a roof type"},
        // Nor does the flat ceiling offer a cathedral (or scissor) roof,
        // nor Project ID an ownership, a vermiculite answer or, in the
        // general edition, an application beyond its lists.
        {"QemOpt(15) = 4\n",
         "is refused, line 1: Flat ceiling roof type (QemOpt(15)) = 4 is not a roof type the flat ceiling offers: 1 "
         "None, 2 Attic/gable, 3 Attic/hip, 5 Flat"},
        {"QemOpt(153) = 5\n",
         "is refused, line 1: Ownership (QemOpt(153)) = 5 is not an ownership the Project ID page offers: 1 "
         "Owner-occupied, 2 Rented, 3 Social housing, 4 Other ownership"},
        {"QemOpt(161) = 3\n",
         "is refused, line 1: Vermiculite (QemOpt(161)) = 3 is not an answer the Project ID page offers: 0 No "
         "vermiculite seen, 1 Vermiculite, 2 Not determined"},
        {"QemOpt(161) = -2\n", "is refused, line 1: Vermiculite (QemOpt(161)) = -2 is not an answer"},
        {"QemOpt(165) = 4\n",
         "is refused, line 1: Application (QemOpt(165)) = 4 is not an application the Project ID page offers in this "
         "edition: 1 General use, 2 TOLVAR rating, 3 ENERGY STAR rating (5 is shown as 3)"},
    };
    const std::string house = (outputs.path() / "house.hdf").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::filesystem::remove(house);
        const testing::HostRun result = run({"quick", description("plan.txt", c.text), "build", "save", house});
        EXPECT_EQ(result.err.find("-1.22"), std::string::npos) << result.err;
        if (*c.refusal == '\0') {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_NE(result.out.find("footprint area                          150.0 m2"), std::string::npos)
                << result.out;
            continue;
        }
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.refusal), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("House generated"), std::string::npos) << result.out;
        EXPECT_FALSE(std::filesystem::exists(house));
    }
}

// The rating of new houses (QemOpt(165) = 4) is an application of the
// editions that list it: run as edition 10 (the home folder's customisation
// file), the host builds the house made for it.
TEST_F(QuickCommandTest, TheNewHousesRatingIsAnApplicationWhereTheEditionListsIt) {
    std::filesystem::copy_file(std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/CUSTMDES.DAT",
                               home.path() / "CUSTMDES.DAT");
    const testing::HostRun result =
        run({"--type", "2001", "quick", description("new.txt", "QemOpt(165) = 4\n"), "build"});
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("House generated"), std::string::npos) << result.out;
}

// Over an open crawl space the floor above is the model's floor code
// QemCod(8), or the code of zeros with its RSI in QemRel(88), or the
// crawl-space page's insulation choice QemOpt(71), which alone gives the
// floor the page makes of it.
TEST_F(QuickCommandTest, TheFloorOverAnOpenCrawlSpaceIsItsCodeOrItsRsi) {
    const auto total = [this](const std::string& name, const std::string& lines) {
        const testing::HostRun result = run({"quick", description(name, "QemOpt(7) = 7\n" + lines), "build", "calc"});
        EXPECT_EQ(result.status, 0) << result.err;
        const std::size_t at = result.out.find("\nTotal ");
        return at == std::string::npos ? -1.0f : std::strtof(result.out.c_str() + at + 7, nullptr);
    };
    const float bare = total("bare.txt", "");
    ASSERT_GT(bare, 0.0f);
    EXPECT_EQ(total("choice.txt", "QemOpt(71) = 6\n"), total("choice-code.txt", "QemCod(8) = \"3231K00600\"\n"));
    EXPECT_LT(total("choice.txt", "QemOpt(71) = 6\n"), bare);
    EXPECT_LT(total("code.txt", "QemCod(8) = \"3231300600\"\n"), bare);
    EXPECT_LT(total("rsi.txt", "QemCod(8) = \"0000000000\"\nQemRel(88) = 3.5\n"), bare);
}

// Houses described from the library's defaults, as File New makes them: the
// floor above a basement (a framed library code) and a floor code over a
// closed crawl space calculate without a box, in both languages.
TEST_F(QuickCommandTest, HousesFromTheLibraryCalculateWithoutABox) {
    struct Case {
        const char* name;
        const char* lines;
        const char* floorType;  // the check's row of the framed floor
    };
    const Case cases[] = {
        {"Calgary 1950 basement", "QemOpt(36) = 21\nQemOpt(2) = 1950\n", "\n  26     1"},
        {"Montreal 1975 basement", "QemOpt(36) = 81\nQemOpt(2) = 1975\n", "\n  26     1"},
        {"closed crawl space", "QemOpt(36) = 21\nQemOpt(2) = 1950\nQemOpt(7) = 9\nQemCod(8) = \"3231000600\"\n",
         "\n   7     1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string plan = description("plan.txt", std::string("Library = \"LVSTD.SLB\"\n") + c.lines);
        for (const char* language : {"en", "fr"}) {
            const testing::HostRun result =
                run({"--type", "2001", "language", language, "quick", plan, "build", "check", "calc"});
            ASSERT_EQ(result.status, 0) << result.err;
            EXPECT_EQ(result.err.find("[Orvanta-Core"), std::string::npos) << result.err;
            EXPECT_NE(result.out.find(c.floorType), std::string::npos) << result.out;
        }
    }
}

// A description in imperial or US units gives its values in those units
// and builds the house its metric twin builds, with or without a library
// record: the default house's own values (a 21 C set point, a 12 x 18 m
// footprint) are converted before the described ones apply. Taken as feet
// and F, the set point of 21 F gave a Halifax house a gross heat loss of
// -3.0 MBtu, ceilings losing -4.7 MBtu, and no heating, with status 0.
TEST_F(QuickCommandTest, ADescriptionInAnyUnitsBuildsTheHouseOfItsMetricTwin) {
    struct Figures {
        float grossLoss = -1.0f, heatingLoad = -1.0f, rating = -1.0f;  // MJ, MJ and the rating
    };
    // The figures of the house described by `lines`, from a report in metric units.
    const auto figures = [this](const std::string& lines) {
        const std::string report = (outputs.path() / "report.txt").string();
        const testing::HostRun result = run({"quick", description("plan.txt", "QemOpt(36) = 99\nQemOpt(2) = 1962\n" + lines),
                                             "build", "calc", "units", "M", "report", report});
        EXPECT_EQ(result.status, 0) << result.err;
        const std::string text = testing::readWhole(report);
        const auto after = [](const std::string& in, const std::string& label) {
            const std::size_t at = in.find(label);
            return at == std::string::npos ? -1.0f : std::strtof(in.c_str() + at + label.size(), nullptr);
        };
        return Figures{after(text, "\nGross heat loss"), after(text, "\nSpace heating load"),
                       after(result.out, "\nRating")};
    };
    struct Case {
        const char* units;
        const char* lines;  // with their metric twin's below
    };
    const Case defaults[] = {
        {"metric", "QemOpt(6) = 1\n"},
        {"imperial", "QemOpt(6) = 2\n"},
        {"US", "QemOpt(6) = 3\n"},
    };
    const Case described[] = {
        {"metric", "QemOpt(6) = 1\nQemRel(1) = 10.3632\nQemRel(2) = 7.9248\nQemRel(7) = 20\nQemRel(8) = 16\n"},
        {"imperial", "QemOpt(6) = 2\nQemRel(1) = 34\nQemRel(2) = 26\nQemRel(7) = 68\nQemRel(8) = 60.8\n"},
        {"US", "QemOpt(6) = 3\nQemRel(1) = 34\nQemRel(2) = 26\nQemRel(7) = 68\nQemRel(8) = 60.8\n"},
    };
    for (const char* library : {"", "Library = \"LVSTD.SLB\"\n"}) {
        for (const auto& table : {std::span<const Case>(defaults), std::span<const Case>(described)}) {
            const Figures metric = figures(std::string(library) + table.front().lines);
            ASSERT_GT(metric.grossLoss, 0.0f);
            ASSERT_GT(metric.heatingLoad, 0.0f);
            for (const Case& c : table.subspan(1)) {
                SCOPED_TRACE(std::string(library) + c.lines);
                const Figures twin = figures(std::string(library) + c.lines);
                EXPECT_NEAR(twin.grossLoss, metric.grossLoss, metric.grossLoss * 1e-4f);
                EXPECT_NEAR(twin.heatingLoad, metric.heatingLoad, metric.heatingLoad * 1e-4f);
                EXPECT_NEAR(twin.rating, metric.rating, 0.05f);
            }
        }
    }
}

}  // namespace
}  // namespace ovt
