// The energy-code report's description of the house on houses the tests
// build: which numbered lines it writes for the report kind and the section
// flags, the identification, the windows with their code ratings and the
// above-grade envelope, and that it leaves the house as it found it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "core/codes/window_values.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/report/energy_code_sections.h"
#include "core/services/alerts/compose.h"
#include "house_report_fixture.h"

namespace ovt::testing {
namespace {

using report::RecordedLine;

// Entry of the component counts that belongs to windows with o = 1. Helper window() adds o - 1 to
// it, so o = 3 is counted in entry 20.
constexpr int32_t kFirstWindowKind = 18;
// Numbers of the lines that open the description. They are compared as a whole list, so an extra,
// missing or moved line fails.
const std::vector<int32_t> kHeading{2090, 1251, 1011, 1252};

// Tests fill the global house records through element(), foundation() and window(), call
// describe() to run the report on them, and then query the recorded lines by number with has(),
// items() and linesOf(). Since the records are global, values set in a test stay in force for its
// later describe() calls, and several tests build on that.
class EnergyCodeEnvelopeTest : public HouseReportTest {
protected:
    void SetUp() override {
        // The base set-up comes first, so that the values below stand over whatever it puts in the
        // same records.
        HouseReportTest::SetUp();
        setAllFlags(1);
        RAWDAT.GenDes(322) = 0;
        RAWCHR.OUTUNT.assign("M");
        ECODEA.UNTSYS = 1;
        // With no components counted and the six foundations below set to kind 1, which writes no
        // foundation lines, a test's house holds just what the test adds.
        for (std::size_t t = 1; t <= 26; ++t) RAWDAT.NumComp(t) = 0;
        for (std::size_t f = 1; f <= 6; ++f) BSMT96.iFndatn(f, 1) = 1;
        RAWDAT.GenDes(4) = 2;
    }
    std::vector<RecordedLine> describe() {
        return record([] { EcdRptEnv("p"); });
    }
    // Adds window w to group o. A tilt above 180 is a code instead of an angle, and a location
    // such as "C2" places the window in ceiling 2, which matters for how such a code is shown.
    static void window(int32_t o, int32_t w, std::string_view code, std::string_view codeName,
                       std::string_view location = "M1", float tilt = 90.0f) {
        // The count is raised to w but not lowered: adding window 2 and then window 1 leaves it at
        // 2.
        RAWDAT.NCOMP(kFirstWindowKind - 1 + o) = std::max<int16_t>(RAWDAT.NCOMP(kFirstWindowKind - 1 + o), int16_t(w));
        RAWCHR.windowLabel(o, w).assign("Window " + std::to_string(w));
        RAWCHR.WndCod(o, w).assign(code);
        RAWCHR.windowCodeName(o, w).assign(codeName);
        RAWCHR.LocCod(o, w).assign(location);
        RAWDAT.WndRel(o, 1, w) = tilt;
        RAWDAT.WndInt(o, w) = 1;
    }
    // Every description line of the window code list.
    static std::vector<std::string> codeLines(const std::vector<RecordedLine>& lines) {
        std::vector<std::string> out = items(lines, 1383, 2);
        for (const std::string& further : items(lines, 1384, 0)) out.push_back(further);
        return out;
    }
};

TEST_F(EnergyCodeEnvelopeTest, KindsOneAndTwoWriteTheHeadingOnly) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    window(1, 1, "224004", "Double");
    for (const int16_t kind : {int16_t{1}, int16_t{2}}) {
        RAWDAT.GenDes(322) = kind;
        EXPECT_EQ(numbers(describe()), kHeading) << kind;
    }
    // The same house under kind 0 writes the window and envelope lines, which shows that the short
    // output above comes from the kind and not from an empty house.
    RAWDAT.GenDes(322) = 0;
    const std::vector<RecordedLine> full = describe();
    EXPECT_TRUE(has(full, 1249));
    EXPECT_TRUE(has(full, 1016));
    EXPECT_TRUE(has(full, 1023));
}

TEST_F(EnergyCodeEnvelopeTest, TheHouseFileIsTheReferenceOrTheEnergyCodeFileCutAfterItsExtension) {
    RAWCHR.HSEREF.assign("LOT 12");
    // The path has dots before the one that starts the extension, so cutting after the first dot
    // would fail. The extension is one character too long: ".ecd2" has to appear as ".ecd".
    FILNAM.ECFILE().assign("/home/j.smith/houses/Main.House.ecd2");
    DEVICE.IODFLT(10) = 0;
    EXPECT_EQ(items(describe(), 1251, 0), std::vector<std::string>{"LOT 12    "});
    // Item 10 of the defaults picks the source: 0 gives the reference, blank-filled to ten
    // characters, and 1 gives the file name.
    DEVICE.IODFLT(10) = 1;
    EXPECT_EQ(items(describe(), 1251, 0), std::vector<std::string>{"/home/j.smith/houses/Main.House.ecd"});
    // The cut applies to the printed text only; the stored name keeps its full extension.
    EXPECT_EQ(trimmed(FILNAM.ECFILE().view()), "/home/j.smith/houses/Main.House.ecd2");
}

TEST_F(EnergyCodeEnvelopeTest, TheIdentificationNamesTheHouseItsClientAndItsMailingAddressWhenGiven) {
    RAWCHR.FileID.assign("ID-42");
    RAWCHR.HseId0(1).assign("A. Client");
    RAWCHR.Company.assign("Energy Advisors");
    ECODEC.houseText.assign("EC-7");
    RAWDAT.GenDes(4) = 3;
    // Flags at 2 switch sections off, and flag 1 alone is set back to 1, so the list below holds
    // the heading and the identification and nothing else.
    setAllFlags(2);
    DEVICE.RptFlag(1) = 1;
    RAWCHR.MALADR().assign("X");  // one character is no address
    EXPECT_EQ(numbers(describe()), (std::vector<int32_t>{2090, 1251, 1011, 1252, 1249, 2115, 1363, 1371, 1367, 2019, 1514}));
    RAWCHR.MALADR().assign("12 Main Street");
    const std::vector<RecordedLine> lines = describe();
    ASSERT_EQ(linesOf(lines, 2116).size(), 1u);
    const std::vector<std::string> mailing = linesOf(lines, 2116)[0].items;
    EXPECT_EQ(trimmed(mailing[0]), "12 Main Street");
    EXPECT_EQ(trimmed(mailing[4]), "EC-7");
    EXPECT_EQ(trimmed(mailing[5]), "Energy Advisors");
    EXPECT_EQ(trimmed(linesOf(lines, 1249)[0].items[0]), "ID-42");
    EXPECT_EQ(trimmed(linesOf(lines, 2115)[0].items[0]), "A. Client");
    const std::vector<std::string> mass = linesOf(lines, 2019)[0].items;
    EXPECT_EQ(mass[0], "p");
    EXPECT_EQ(mass[2].size(), 1u);
}

// The plan shape line names the house's plan from the plan shapes, as the
// house report does, in either language (the supplementary ventilation
// list it once read named an L-shaped plan "Exhaust fans").
TEST_F(EnergyCodeEnvelopeTest, ThePlanShapeLineNamesThePlanShape) {
    // Indexed by the language value and then by shape - 1, so the order of both lists matters.
    const std::vector<std::string> shapes[] = {
        {"Rectangular", "L-shaped, 6 corners", "T- or U-shaped, 8 corners", "Other, 6 corners", "Other, 8 corners",
         "Other, 10 corners", "Other, 12 or more corners"},
        {"Rectangulaire", "En L, 6 coins", "En T ou en U, 8 coins", "Autre, 6 coins", "Autre, 8 coins",
         "Autre, 10 coins", "Autre, 12 coins ou plus"},
    };
    setAllFlags(2);
    DEVICE.RptFlag(1) = 1;
    for (const int16_t language : {int16_t{0}, int16_t{1}}) {
        useLanguage(language);
        std::vector<std::string> named;
        for (int16_t shape = 1; shape <= 7; ++shape) {
            RAWDAT.GenDes(68) = shape;
            // at(0) throws when the line is absent, so a missing name ends the test instead of
            // shifting the names after it.
            named.push_back(items(describe(), 1371, 0).at(0));
        }
        EXPECT_EQ(named, shapes[language]) << language;
    }
}

TEST_F(EnergyCodeEnvelopeTest, WithoutWindowsAndEnvelopeFlagsTheHeatLossSummaryFollowsTheIdentification) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    foundation(1, 2, 1);
    // Flags 3 to 8 go off while the ceiling and the foundation stay in the records, so lines
    // missing below are missing because of the flags.
    for (int32_t k = 3; k <= 8; ++k) DEVICE.RptFlag(k) = 2;
    const std::vector<RecordedLine> lines = describe();
    EXPECT_TRUE(has(lines, 1514));
    EXPECT_TRUE(has(lines, 1260));
    EXPECT_TRUE(has(lines, 1265));
    for (const int32_t number : {1016, 1018, 1382, 1392, 1424, 1023, 1029, 2054, 2045}) {
        EXPECT_FALSE(has(lines, number)) << number;
    }

    window(1, 1, "224004", "Double");
    // Only flag 4 goes back on, so the windows return while the envelope and foundation lines stay
    // out.
    DEVICE.RptFlag(4) = 1;
    const std::vector<RecordedLine> windows = describe();
    EXPECT_TRUE(has(windows, 1016));
    EXPECT_TRUE(has(windows, 2054));  // the comparison goes with the windows
    EXPECT_FALSE(has(windows, 1424));
    EXPECT_FALSE(has(windows, 1029));
}

TEST_F(EnergyCodeEnvelopeTest, WindowTiltsFollowTheirCodesAndTheCeilingTheyAreIn) {
    element(kCeilingsKind, 1, "Flat ceiling", "0000000000", "");
    element(kCeilingsKind, 2, "Sloped ceiling", "0000000000", "");
    RAWDAT.RFSLOP(1) = 0.0f;
    RAWDAT.RFSLOP(2) = 0.5f;
    // Codes 181 and 182 stand for 90 and 0 degrees. Code 183 takes the slope of the ceiling named
    // by the location: "C2" has slope 0.5, and atan(0.5) is about 26.57 degrees. A plain angle
    // such as 45 is shown unchanged, even in a ceiling.
    const struct {
        float tilt;
        const char* location;
        float shown;
    } cases[] = {
        {181.0f, "M1", 90.0f},
        {182.0f, "M1", 0.0f},
        {183.0f, "C2", float(std::atan(0.5) * 180.0 / 3.14159265358979)},
        {183.0f, "M1", 0.0f},  // a code other than 181 and 182 outside a ceiling
        {45.0f, "C2", 45.0f},
    };
    int32_t w = 0;
    // Each case becomes the next window of one group, so the tilts come out in the order of the
    // cases and can be compared by position.
    for (const auto& c : cases) window(1, ++w, "000000", "", c.location, c.tilt);
    const std::vector<std::string> shown = items(describe(), 1017, 5);
    // Stops the test before the loop indexes past a list that came out short.
    ASSERT_EQ(shown.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(std::stof(shown[i]), cases[i].shown, 1e-3f) << i;
}

TEST_F(EnergyCodeEnvelopeTest, EqualCodeNamesAreDescribedOnceAndEachCodeIsRatedAtItsStandardSize) {
    // The first two windows sit in different groups but share a code name, so one entry has to
    // cover both.
    window(1, 1, "224004", "Double");
    window(2, 1, "224004", "Double");
    window(3, 1, "224014", "Casement");
    RAWDAT.GenDat(24) = 1.5f;
    const std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(items(lines, 1383, 0), (std::vector<std::string>{"Double          ", "Casement        "}));
    EXPECT_EQ(items(lines, 1383, 1), (std::vector<std::string>{"224004", "224014"}));
    ASSERT_TRUE(has(lines, 1480));

    // Size character 0 stands for a 1.22 x 1.22 m window, 1 for 0.60 x 1.22 m.
    const std::vector<std::string> described = codeLines(lines);
    const struct {
        const char* code;
        float width, height;
    } sizes[] = {{"224004", 1.22f, 1.22f}, {"224014", 0.60f, 1.22f}};
    for (const auto& s : sizes) {
        const WindowValues values = WINPAR(s.code, s.width, s.height, false);
        // The rating divides by this resistance, so a code without window values must stop the
        // test here.
        ASSERT_GT(values.rsi, 0.0f) << s.code;
        // The last term shrinks with the window area, so the size used shows in the result: 0.54 *
        // 1.5 is 0.81, which takes off about 0.54 at 1.22 x 1.22 m and about 1.11 at 0.60 x 1.22
        // m.
        const float rating = 72.2f * values.shgc - 21.9f / values.rsi - 0.54f * 1.5f / (s.width * s.height);
        // Composing the expected text with a one-decimal format rounds the rating before the
        // comparison, so the search looks for printed text and not for an exact number.
        const std::string text = composeLine("('ER',F6.1)", {rating});
        EXPECT_TRUE(std::any_of(described.begin(), described.end(),
                                [&](const std::string& line) { return line.find(text) != std::string::npos; }))
            << s.code << ": " << text << " in " << ::testing::PrintToString(described);
    }
}

TEST_F(EnergyCodeEnvelopeTest, ACodeWithoutResistanceIsRatedAtZero) {
    window(1, 1, "224094", "No such operator");  // no window values for this code
    RAWDAT.GenDat(24) = 1.5f;
    // Holds the premise of the test: if this code gained window values, the zero rating expected
    // below would no longer apply.
    ASSERT_LE(WINPAR("224094", 1.22f, 1.22f, false).rsi, 0.0f);
    const std::vector<std::string> described = codeLines(describe());
    // Zero in a field six wide with one decimal is three blanks and "0.0", hence the spacing in
    // the text searched for.
    EXPECT_TRUE(std::any_of(described.begin(), described.end(),
                            [](const std::string& line) { return line.find("ER   0.0,") != std::string::npos; }))
        << ::testing::PrintToString(described);
}

// Each case is a ceiling with its slope beside a main wall with its lintel,
// shown in English and in French.
TEST_F(EnergyCodeEnvelopeTest, SlopesShowInTwelfthsAndLintelsInTheLanguagesWords) {
    // The slope is shown times 12 in four characters, so 0.5 gives 6.00 and 1.0 gives 12.0 with
    // one decimal fewer. For lintels a leading L becomes a blank, a code of digits stays as it is,
    // and only "N/A" changes with the language.
    const struct {
        float slope;
        std::string twelfths;
        const char* lintel;
        std::string english, french;
    } cases[] = {
        {0.5f, "6.00/12", "N/A", "N/A", "S/O"},
        {1.0f, "12.0/12", "L12", " 12", " 12"},
        {0.0f, "0.00/12", "102", "102", "102"},
    };
    int32_t j = 0;
    for (const auto& c : cases) {
        // Elements count from 1 and the cases from 0, so case k is read back as item k of the
        // lines for element k + 1.
        ++j;
        element(kCeilingsKind, j, "Ceiling", "0000000000", "");
        RAWDAT.RFSLOP(j) = c.slope;
        element(kMainWallsKind, j, "Wall", "0000000000", "");
        RAWCHR.LntRef(1, j).assign(c.lintel);
    }
    const std::vector<RecordedLine> english = describe();
    // Only the language changes between the two runs, so differences in the lintel texts come from
    // it.
    DEVICE.IODFLT(6) = 1;
    const std::vector<RecordedLine> french = describe();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_EQ(items(english, 1024, 3).at(k), cases[k].twelfths) << k;
        EXPECT_EQ(items(english, 1021, 2).at(k), cases[k].english) << k;
        EXPECT_EQ(items(french, 1021, 2).at(k), cases[k].french) << k;
    }
}

TEST_F(EnergyCodeEnvelopeTest, LibraryCodesAreListedOnceAndUserCodesApart) {
    // The first two ceilings differ in code but share a code name, so the library list shows one
    // entry. The third carries the user-defined code registered below.
    element(kCeilingsKind, 1, "Ceiling 1", "2401591000", "Attic R40");
    element(kCeilingsKind, 2, "Ceiling 2", "2401491000", "Attic R40");
    element(kCeilingsKind, 3, "Ceiling 3", "2100000000", "Mine");
    // One user code is counted and stored in slot 1; its text has to equal the code of ceiling 3
    // for the two to belong together.
    CODAT1.NumCds() = 1;
    CODAT2.uStrCd(1).assign("2100000000");
    CODAT2.UDCNAM(1).assign("My own ceiling");
    home.write("Layer.Ovt", "");  // the house report's layer details are not the energy code's
    const std::vector<RecordedLine> lines = describe();
    EXPECT_EQ(items(lines, 1501, 0), std::vector<std::string>{"Attic R40       "});
    EXPECT_TRUE(has(lines, 1504));
    EXPECT_TRUE(has(lines, 1393));
    EXPECT_EQ(items(lines, 1511, 1), std::vector<std::string>{"2100000000"});
    const std::vector<std::string> file = reportFile();
    EXPECT_EQ(std::count(file.begin(), file.end(), " Report on UDC's here =   1"), 0);
}

TEST_F(EnergyCodeEnvelopeTest, FoundationsOfKindOneWriteNoFoundationLinesNorCodeLists) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    BSMT96C.FndCfgCode(1).assign("10000");
    const std::vector<RecordedLine> lines = describe();
    EXPECT_TRUE(has(lines, 1424));
    for (const int32_t number : {1029, 2172, 2173, 2153, 2161}) EXPECT_FALSE(has(lines, number)) << number;
}

TEST_F(EnergyCodeEnvelopeTest, EachFoundationKindAndSubTypeWritesItsLinesWithoutExposedParts) {
    struct Case {
        int32_t kind, subType, walkout;
        std::vector<int32_t> lines;
    };
    const Case cases[] = {
        {2, 1, 0, {2153, 2154, 2156}},
        {3, 1, 0, {2161, 2162, 2166}},
        {5, 1, 0, {2157, 2158, 2160}},
        {7, 1, 1, {2184, 2164, 2156}},
        {2, 2, 0, {2177, 2178, 2180, 2142}},
        {3, 2, 0, {2181, 2162, 2142}},
        {4, 2, 0, {2182, 2158, 2183, 2142}},
        {7, 2, 1, {2177, 2164, 2180, 2142}},
    };
    for (const Case& c : cases) {
        foundation(1, c.kind, c.subType, c.walkout);
        BSMT96.iSpecExposed(1) = 1;
        const std::vector<RecordedLine> lines = describe();
        std::vector<int32_t> written;
        for (const int32_t n : numbers(lines)) {
            // Keeps the numbers of the foundation lines in the order written, so the comparison
            // below covers their sequence and ignores the rest of the report.
            if (n >= 2142 && n <= 2204) written.push_back(n);
        }
        EXPECT_EQ(written, c.lines) << c.kind << "/" << c.subType;
        EXPECT_EQ(linesOf(lines, 1029).size(), 1u);
        EXPECT_FALSE(has(lines, 1919)) << c.kind << "/" << c.subType;
        const std::vector<std::string> file = reportFile();
        const auto refusal = std::find(file.begin(), file.end(), " USER DEFINED WALKOUTS NOT allowed");
        // The refusal is a plain text in the report file, not a numbered line. It is expected for
        // kind 7 with sub-type 2 and must be absent in the other cases.
        EXPECT_EQ(refusal != file.end(), c.kind == 7 && c.subType == 2) << c.kind << "/" << c.subType;
    }
}

TEST_F(EnergyCodeEnvelopeTest, TheResistanceComparisonNeedsACompletedRun) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    struct Case {
        int16_t codeRun, results;
        std::vector<int32_t> lines;
    };
    const Case cases[] = {
        {0, 1, {2054}},
        {1, 0, {2054}},
        {1, 1, {2045, 2046, 2048}},
    };
    for (const Case& c : cases) {
        RAWDAT.GenDes(61) = c.codeRun;
        RAWDAT.GenDes(13) = c.results;
        std::vector<int32_t> written;
        for (const int32_t n : numbers(describe())) {
            if (n >= 2045 && n <= 2054) written.push_back(n);
        }
        EXPECT_EQ(written, c.lines) << c.codeRun << c.results;
    }
    // The last case has left both values at 1, so here the missing comparison is due to flag 20
    // alone.
    DEVICE.RptFlag(20) = 2;
    EXPECT_FALSE(has(describe(), 2045));
}

TEST_F(EnergyCodeEnvelopeTest, TheHeatLossSummaryWritesItsBasementAndCrawlSpaceBlocksOnlyWhenAsked) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    CALDAT.HTLOSS(1) = 500.0f;
    CALDAT.ANNBAL(4) = 1000.0f;
    struct Case {
        int16_t basement;
        char crawlSpace;
        std::vector<int32_t> blocks;
    };
    const Case cases[] = {
        {0, ' ', {2035}},
        {1, ' ', {2035, 2036}},
        {0, 'C', {2035, 2037}},
        {1, 'C', {2035, 2036, 2037}},
    };
    for (const Case& c : cases) {
        CALDAT.ZONFLG() = c.basement;
        RAWCHR.VOLLT1() = c.crawlSpace;
        std::vector<int32_t> written;
        for (const int32_t n : numbers(describe())) {
            if (n >= 2035 && n <= 2037) written.push_back(n);
        }
        EXPECT_EQ(written, c.blocks) << c.basement << c.crawlSpace;
    }
    // Switches both optional blocks off again after the loop, whose last case had them on.
    CALDAT.ZONFLG() = 0;
    RAWCHR.VOLLT1() = ' ';
    // The share is the loss over the total: 500 / 1000 = 0.5.
    EXPECT_NEAR(std::stof(items(describe(), 2038, 5).at(0)), 0.5f, 1e-6f);
    // A plain division would give 500 / 0.000001, or 500 million, so the check below proves that a
    // tiny total is caught before it is used as a divisor.
    CALDAT.ANNBAL(4) = 0.000001f;  // below 1.0E-5: every share practically 0
    EXPECT_LT(std::fabs(std::stof(items(describe(), 2038, 5).at(0))), 1e-10f);
}

TEST_F(EnergyCodeEnvelopeTest, WritingTheDescriptionLeavesTheHouseRecordsAsTheyWere) {
    element(kCeilingsKind, 1, "Ceiling", "2401591000", "Attic");
    element(kMainWallsKind, 1, "Wall", "1201101000", "Wall code");
    RAWCHR.LntRef(1, 1).assign("N/A");
    // Code 183 in ceiling 1 makes the report work out a tilt, and the comparison of RAWDAT below
    // shows that the code itself is still stored afterwards.
    window(1, 1, "224004", "Double", "C1", 183.0f);
    foundation(1, 2, 1);
    // A wall above no foundation and a header without area are left out of
    // their lines and code lists, and keep their codes.
    element(kPonyWallsKind, 1, "Orphan", "1211321120", "Orphan wall");
    element(kPonyWallsKind, 2, "Standing", "1211321120", "Standing wall");
    RAWDAT.PonyFnd(1) = 0;
    RAWDAT.PonyFnd(2) = 1;
    element(kFloorHeadersKind, 1, "Header", "1211321120", "Header code");
    // Makes the resistance comparison run too, so its effect on the records is covered.
    RAWDAT.GenDes(61) = 1;
    RAWDAT.GenDes(13) = 1;
    DEVICE.IODFLT(6) = 1;
    // A value the test can recognise afterwards. DEVICE is not among the records compared byte by
    // byte, so this setting is checked by itself at the end.
    DEVICE.IODFLT(7) = 3;
    // Copies a whole record as raw bytes, so a change in any field shows, including those the test
    // never names.
    const auto bytes = [](const auto& record) {
        const auto* first = reinterpret_cast<const unsigned char*>(&record);
        return std::vector<unsigned char>(first, first + sizeof(record));
    };
    // The copies have to be taken after the last set-up line and before describe(), or the test's
    // own writes would count as changes.
    const auto rawdat = bytes(RAWDAT), rawchr = bytes(RAWCHR), bsmt96 = bytes(BSMT96), bsmt96c = bytes(BSMT96C),
               caldat = bytes(CALDAT);
    const std::vector<RecordedLine> lines = describe();
    // Only the wall with a foundation below it is listed, with its name blank-filled to 16
    // characters; the orphan is left out, yet its code has to survive in the records.
    EXPECT_EQ(items(lines, 1048, 0), std::vector<std::string>{"Standing        "});
    EXPECT_FALSE(has(lines, 1049));
    EXPECT_EQ(linesOf(lines, 1043).size(), 1u);
    EXPECT_EQ(bytes(RAWDAT), rawdat);
    EXPECT_EQ(bytes(RAWCHR), rawchr);
    EXPECT_EQ(bytes(BSMT96), bsmt96);
    EXPECT_EQ(bytes(BSMT96C), bsmt96c);
    EXPECT_EQ(bytes(CALDAT), caldat);
    EXPECT_EQ(DEVICE.IODFLT(7), 3);
}

}  // namespace
}  // namespace ovt::testing
