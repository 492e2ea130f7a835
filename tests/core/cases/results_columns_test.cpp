// The columns of the results table: the format table built from the
// descriptors, the header, how one value is formatted and appended, and the
// column rules of the value line on houses the tests set up.
#include "core/cases/results_columns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "core/calc/summary/counted_base_loads.h"
#include "core/cases/export_formats.h"
#include "core/cases/results_line.h"
#include "core/house/house_snapshot.h"
#include "core/house/new_house.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/texts/text_store.h"

namespace ovt::testing {
namespace {

using results::kResultsColumns;

// Binary mode keeps the CR LF of the stored file, which the header test compares byte for byte. A
// file that cannot be opened gives an empty string, so that comparison fails.
std::string goldenFile(const std::string& name) {
    std::ifstream in(std::string(OVT_GOLDEN_DIR) + "/results_tables/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Splits at tabs and keeps empty fields. The part after the last tab is added behind the loop, so
// a line with n tabs gives n + 1 fields and an empty line gives one.
std::vector<std::string> fields(const std::string& line) {
    std::vector<std::string> out;
    std::size_t start = 0;
    for (std::size_t end; (end = line.find('\t', start)) != std::string::npos; start = end + 1) {
        out.push_back(line.substr(start, end - start));
    }
    out.push_back(line.substr(start));
    return out;
}

// Columns with the same descriptor share one entry. Column 81 uses entry 3, which column 3
// created, and column 46 has entry 14 because the columns before it repeat earlier descriptors.
// Adding a descriptor in the middle therefore moves the numbers of the entries that follow.
TEST(ResultsColumns, FormatTableHoldsEachDescriptorOnceInOrderOfFirstUse) {
    const results::ColumnFormats built = results::buildColumnFormats();
    ASSERT_EQ(built.formats.size(), 22u);
    struct Case { int32_t column; const char* format; int32_t kind; int32_t width; int32_t entry; };
    const Case cases[] = {
        {1, "(A14,a1)", kTextFormat, 14, 1},   {2, "(I2)", kIntegerFormat, 2, 2},
        {3, "(A32,a1)", kTextFormat, 32, 3},   {10, "(F7.2)", kRealFormat, 7, 10},
        {46, "(F9.2)", kRealFormat, 9, 14},    {81, "(A32,a1)", kTextFormat, 32, 3},
        {83, "(F8.0)", kRealFormat, 8, 22},    {85, "(F8.1)", kRealFormat, 8, 13},
    };
    for (const Case& c : cases) {
        // Entry numbers count from 1 while both arrays count from 0, hence the subtraction here
        // for the column and again below for the entry.
        const int32_t entry = built.index[std::size_t(c.column - 1)];
        EXPECT_EQ(entry, c.entry) << "column " << c.column;
        const results::ColumnFormat& f = built.formats[std::size_t(entry - 1)];
        EXPECT_EQ(f.format, c.format) << "column " << c.column;
        EXPECT_EQ(f.kind, c.kind) << "column " << c.column;
        EXPECT_EQ(f.width, c.width) << "column " << c.column;
    }
}

// The header is compared with a stored file because another program reads it. Renaming or moving a
// column breaks that import, so length, start and end are checked apart from the whole text to
// make a mismatch easier to find.
TEST(ResultsColumns, HeaderIsTheQuotedNamesWithoutATrailingTab) {
    results::TableLine line;
    results::appendHeader(line);
    EXPECT_EQ(line.text.size(), 964u);
    EXPECT_EQ(line.text.substr(0, 23), "\"AuditID\"\t\"NumOfECMs\"\t\"");
    EXPECT_EQ(line.text.substr(line.text.size() - 17), "\t\"DepressExhaust\"");
    const std::vector<std::string> names = fields(line.text);
    ASSERT_EQ(names.size(), std::size_t(results::kColumns));
    // appendHeader leaves out the line end, which the stored file has.
    EXPECT_EQ(line.text + "\r\n", goldenFile("header.txt")) << "the report program imports by this header";
}

// The format entry of a descriptor.
int32_t entryOf(std::string_view descriptor) {
    // Takes the first column with the descriptor; which one is found makes no difference, as equal
    // descriptors share an entry. The result counts from 1, so 0 can mean that no column uses the
    // descriptor.
    for (std::size_t n = 0; n < kResultsColumns.size(); ++n) {
        if (kResultsColumns[n].descriptor == descriptor) return results::columnFormats().index[n];
    }
    return 0;
}

// Text is padded or cut to its width and then quoted, so A14 takes 16 characters in the line.
// Numbers are right-justified without quotes, and one that does not fit fills its width with
// asterisks: 123456.0 needs eight characters, so F6.1 gives six of them. The text with control
// characters is built with an explicit length of 10, because it contains a NUL that would
// otherwise end it.
TEST(ResultsColumns, EachValueIsWrittenAtItsWidth) {
    struct Case { const char* what; int32_t kind; const char* descriptor; std::string text; float real; int32_t integer;
                  const char* expected; };
    const Case cases[] = {
        {"a short text is blank-padded", kTextFormat, "A14", "ABC", 0, 0, "\"ABC           \""},
        {"a long text is cut", kTextFormat, "A7", "K1A 0B1 X", 0, 0, "\"K1A 0B1\""},
        {"controls become blanks, quotes apostrophes", kTextFormat, "A14", std::string("A\tB\"C\r\nD\0E", 10), 0, 0,
         "\"A B'C  D E    \""},
        {"a real right-justified", kRealFormat, "F8.1", "", 1.5f, 0, "     1.5"},
        {"a real too wide", kRealFormat, "F6.1", "", 123456.0f, 0, "******"},
        {"a negative real", kRealFormat, "F8.1", "", -12.5f, 0, "   -12.5"},
        {"an integer", kIntegerFormat, "I4", "", 0, 42, "  42"},
        {"an integer too wide", kIntegerFormat, "I2", "", 0, 123, "**"},
    };
    for (const Case& c : cases) {
        results::TableLine line;
        results::appendValue(line, c.kind, c.text, c.real, c.integer, entryOf(c.descriptor));
        EXPECT_EQ(line.text, c.expected) << c.what;
        // The same value is appended again to show that the tab is written before a value and not
        // after it. The first value has none, and the line never ends in one.
        results::appendValue(line, c.kind, c.text, c.real, c.integer, entryOf(c.descriptor));
        EXPECT_EQ(line.text, std::string(c.expected) + "\t" + c.expected) << c.what << ", second value after a TAB";
    }
}

// Starts each test from a new house in metric units with a known file name. The tests then alter
// single records and read the result by column name through valueLine(), so they do not depend on
// column positions.
class ResultsValueLineTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        NEWHSE();
        RAWCHR.IUNITS.assign("M");
        FILNAM.HFILN.assign("HOUSE.V1.HSE");
    }

    // The value line of the house in memory, by column name.
    std::map<std::string, std::string> valueLine(results::CaseValues values = {}) {
        // Starts with an empty line and reads the records as they are at the time of the call. A
        // test can therefore change a record and call again to see the effect.
        results::TableLine line;
        results::appendValues(line, values);
        const std::vector<std::string> values85 = fields(line.text);
        EXPECT_EQ(values85.size(), std::size_t(results::kColumns));
        // The columns have fixed widths, so the whole line has one length whatever the house
        // holds. A value written too wide or too narrow shows up here even in a column the test
        // does not look at.
        EXPECT_EQ(line.text.size(), 1409u) << "every column at its width";
        std::map<std::string, std::string> byName;
        // Bounded by both sizes because the count check above does not stop the function.
        for (std::size_t n = 0; n < values85.size() && n < kResultsColumns.size(); ++n) {
            byName[std::string(kResultsColumns[n].name)] = values85[n];
        }
        return byName;
    }

    // A member is built before SetUp runs NEWHSE and destroyed after TearDown, so it spans the
    // whole time in which the house is changed.
    HouseRestoredOnExit house_;
};

TEST_F(ResultsValueLineTest, StoreysFollowTheStoreyModel) {
    // The model is not the number of storeys: 5 stands for three, while 6 and 7 go back to two.
    // Models 0 to 2 all give one.
    const std::pair<int16_t, const char*> cases[] = {{0, "1"}, {1, "1"}, {2, "1"}, {3, "2"}, {4, "2"}, {5, "3"},
                                                     {6, "2"}, {7, "2"}};
    for (const auto& [model, storeys] : cases) {
        RAWDAT.GenDes(2) = model;
        EXPECT_EQ(valueLine()["NumStorey"], storeys) << "GenDes(2) = " << model;
    }
}

TEST_F(ResultsValueLineTest, DepressurisingExhaustIsMarkedOrNegative) {
    struct Case { int16_t kind; float flow; const char* expected; };
    // Kinds 1 and 2 write a fixed marker and ignore the flow of 12.5. Kind 3 writes the flow with
    // its sign turned, and the flow of -7 under kind 0 comes out negative as it is.
    const Case cases[] = {{1, 12.5f, "  -999.0"}, {2, 12.5f, "  -888.0"}, {3, 12.5f, "   -12.5"}, {0, -7.0f, "    -7.0"}};
    for (const Case& c : cases) {
        RAWDAT.GenDes(151) = c.kind;
        RAWDAT.GenDat(126) = c.flow;
        EXPECT_EQ(valueLine()["DepressExhaust"], c.expected) << "GenDes(151) = " << c.kind;
    }
}

// AuditID prefers the file ID and takes the house file's name, extension included, when the ID is
// blank. HouseFile drops what follows the last dot, so HOUSE.V1.HSE becomes HOUSE.V1. The long ID
// shows the two widths: AuditID cuts it at 14 characters, Builder at 15.
TEST_F(ResultsValueLineTest, AuditIdFallsBackOnTheHouseFileName) {
    RAWCHR.FileID.blank();
    std::map<std::string, std::string> line = valueLine();
    EXPECT_EQ(line["AuditID"], "\"HOUSE.V1.HSE  \"");
    EXPECT_EQ(line["HouseFile"], "\"HOUSE.V1" + std::string(24, ' ') + "\"");
    FILNAM.HFILN.assign("A-VERY-LONG-HOUSE-NAME.HDF");
    EXPECT_EQ(valueLine()["AuditID"], "\"A-VERY-LONG-HO\"");
    RAWCHR.FileID.assign("ID-0123456789ABCDEF");
    line = valueLine();
    EXPECT_EQ(line["AuditID"], "\"ID-0123456789A\"");
    EXPECT_EQ(line["Builder"], "\"ID-0123456789AB\"");
}

TEST_F(ResultsValueLineTest, AHouseWithoutHotWaterSaysSo) {
    RAWDAT.NDHWS() = 0;
    const std::map<std::string, std::string> line = valueLine();
    EXPECT_EQ(line.at("pDHWFuel"), "\"" + std::string(15, ' ') + "\"");
    // The expected text comes from the text store, so the test follows a change of wording. It is
    // padded to the column's 64 characters as the line does.
    std::string none = messageText(10150);
    none.resize(64, ' ');
    EXPECT_EQ(line.at("pDHWEqp"), "\"" + none + "\"");
}

// The records hold energies and sizes in the house's units (MJ, or MBtu
// outside metric; cm2 or in2 of leakage area): every energy column is kWh,
// wood's and the end uses' as the other fuels', and every size metric.
TEST_F(ResultsValueLineTest, EnergiesAndSizesFollowTheHousesUnits) {
    // Chosen to be 100 cubic metres when read as cubic feet, which makes the converted volume easy
    // to check. In a metric house the same number is written unchanged.
    RAWDAT.HSEVOL = 3531.467f;
    RAWDAT.DHWUSE = 10.0f;
    RAWDAT.LEAKAR = 100.0f;
    CALDAT.HTLOSS(1) = 3600.0f;
    SUMMR1.ENDFUL(2) = 5;  // a wood stove
    SUMMR1.ENDUSE(2) = 36.0f;
    struct Case {
        const char* units;
        const char* volume;
        const char* draw;
        const char* leakage;
        const char* ceiling;
        const char* wood;
    };
    // One set of records is read under three unit letters. A draw of 10 becomes 45.5 litres from
    // imperial gallons and 37.9 from US gallons. The wood stove's 36 gives 36 / 3.6 = 10 kWh from
    // MJ and 36 x 293.0711 = 10550.6 kWh from MBtu, and the heating column must show the same
    // figure.
    const Case cases[] = {
        {"M", "3531.47", "  10.0", "   100.0", "  1000.0", "    10.0"},  // MJ to kWh, in2 to cm2
        {"I", " 100.00", "  45.5", "   645.2", "********", " 10550.6"},  // 3600 x 293.0711 is too wide for F8.1
        {"U", " 100.00", "  37.9", "   645.2", "********", " 10550.6"},
    };
    for (const Case& c : cases) {
        RAWCHR.IUNITS.assign(c.units);
        const std::map<std::string, std::string> line = valueLine();
        EXPECT_EQ(line.at("Volume"), c.volume) << c.units;
        EXPECT_EQ(line.at("DHWconsump"), c.draw) << c.units;
        EXPECT_EQ(line.at("LEAKAR"), c.leakage) << c.units;
        EXPECT_EQ(line.at("CeilHL"), c.ceiling) << c.units;
        EXPECT_EQ(line.at("WoodEn"), c.wood) << c.units;
        EXPECT_EQ(line.at("AnHeatEn"), c.wood) << c.units;
    }
    // The ceiling loss of the table is too wide outside metric and shows asterisks, so its factor
    // is tested here with a smaller number. The units are still those of the table's last row.
    CALDAT.HTLOSS(1) = 10.0f;
    EXPECT_EQ(valueLine()["CeilHL"], "  2930.7") << "x 293.0711 outside metric";
}

// The end uses are made of the devices the fuels are made of, each in the
// category of the house report's fuel table: a ventilator's fans of the
// heating hours heat, those of the cooling hours cool, those of the other
// hours are other loads with the base loads the calculation counted (not
// the house's own, which a rating puts back), and a gas stove is an
// appliance.
TEST_F(ResultsValueLineTest, TheEndUsesAddToTheFuels) {
    Summr1Record& s = SUMMR1;
    // Clears what the fixture left, so the sums below consist of the uses set here and nothing
    // else.
    s.ENDUSE = {};
    s.ENDFUL(2) = 5;
    s.ENDUSE(2) = 36000.0f;  // wood stove
    s.ENDUSE(5) = 3600.0f;   // ventilator fans: heating hours,
    s.ENDUSE(6) = 360.0f;    // neither heating nor cooling,
    s.ENDUSE(10) = 720.0f;   // cooling hours
    s.ENDUSE(9) = 1800.0f;   // air conditioner
    s.ENDFUL(3) = 2;
    s.ENDUSE(3) = 18000.0f;  // gas water heater
    s.ENDUSE(17) = 3600.0f;  // gas stove
    // 24 kWh a day for a year is 8760 kWh, or 31536 MJ, which is 24 x 1314. The 24 is the sum of
    // the four base loads below: 3 + 14 + 3 + 4.
    s.ENDUSE(1) = 24.0f * 1314.0f;
    RawdatRecord& r = RAWDAT;
    r.GenDat(12) = 3.0f, r.GenDat(13) = 14.0f, r.GenDat(14) = 3.0f, r.BLXTRA = 4.0f;
    // Must run while the records hold 3, 14, 3 and 4. The next line changes them, and the expected
    // columns still follow the counted values: 3 x 365 = 1095 for the lights, where 2.9 would give
    // 1058.5.
    countBaseLoads(1.0f);
    r.GenDat(12) = 2.9f, r.GenDat(13) = 13.5f, r.GenDat(14) = 2.9f, r.BLXTRA = 5.0f;
    const std::map<std::string, std::string> line = valueLine();
    // Divided by 3.6, the wood stove's 10000 and the fans' 1000 make the heating. Appliances are
    // 14 x 365 = 5110 plus 1000 for the gas stove, other loads 1095 plus 100 for the fans. The
    // seven end uses and the three fuels both add up to 26560 kWh, so a device counted twice or
    // left out upsets the balance.
    const std::pair<const char*, const char*> columns[] = {
        {"AnHeatEn", " 11000.0"}, {"AnCoolEn", "   700.0"}, {"AnDHWEn", "  5000.0"}, {"AnLiteEn", "  1095.0"},
        {"AnApplEn", "  6110.0"}, {"AnOtherEn", "  1195.0"}, {"AnExteriorEn", "  1460.0"},
        {"ElectricEn", " 10560.0"}, {"NatGasEn", "  6000.0"}, {"WoodEn", " 10000.0"},
    };
    for (const auto& [name, value] : columns) EXPECT_EQ(line.at(name), value) << name;
}

TEST_F(ResultsValueLineTest, TheAuditCompanyIsNamedOnlyForARatedHouseThatAsksForIt) {
    RAWDAT.GenDes(165) = 1;
    std::string company = listItemText(52, 2);
    company.resize(30, ' ');
    const std::string blank = "\"" + std::string(30, ' ') + "\"";
    // The company is named for the pair 2 and 0 alone; changing either number gives a blank
    // column. The answer stays 1 throughout, so the blanks come from the case values.
    EXPECT_EQ(valueLine({2, 0})["AudCompany"], "\"" + company + "\"");
    EXPECT_EQ(valueLine({2, 1})["AudCompany"], blank);
    EXPECT_EQ(valueLine({1, 0})["AudCompany"], blank);
}

// The vermiculite question of the project page: each of its three answers
// is named; a question never answered (-1, a new house's value) or a value
// the list does not hold is no answer, never the list's first one.
TEST_F(ResultsValueLineTest, AVermiculiteQuestionNeverAnsweredNamesNoAnswer) {
    // The column is 30 characters inside its quotes, so a missing answer is 30 blanks and not an
    // empty field.
    const auto padded = [](std::string text) {
        text.resize(30, ' ');
        return "\"" + text + "\"";
    };
    struct Case {
        int16_t answer;
        std::string company;
    };
    // Answers count from 0 but list items from 1: the test above finds the name for answer 1 as
    // item 2. The values -1, -2 and 3 lie on both sides of the list and must give blanks.
    const Case cases[] = {
        {-1, ""}, {0, "No vermiculite seen"}, {1, "Vermiculite"}, {2, "Not determined"}, {3, ""}, {-2, ""},
    };
    for (const Case& c : cases) {
        RAWDAT.GenDes(165) = c.answer;
        EXPECT_EQ(valueLine({2, 0})["AudCompany"], padded(c.company)) << c.answer;
    }
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// The exported routines build the row in the shared record and not in a line of the caller's.
// RowLen says how much of ExpRow is in use and so where the next value goes; setting it to 0
// starts a new row.
TEST(ResultsColumnsExports, HostsBuildTheLinesInTheExportRow) {
    PFILE1.RowLen = 0;
    TxtHdr();
    EXPECT_EQ(PFILE1.RowLen, 964);
    EXPECT_EQ(PFILE1.ExpRow.view().substr(0, 10), "\"AuditID\"\t");
    PFILE1.RowLen = 0;
    char text[64];
    // The routine gets a pointer and a length, so the buffer is filled with blanks and needs no
    // terminator.
    std::memset(text, ' ', sizeof text);
    std::memcpy(text, "ABC", 3);
    int32_t kind = kTextFormat, length = 64, integer = 0, format = 1;
    float real = 0.0f;
    TSval1(&kind, text, &length, &real, &integer, &format);
    kind = kRealFormat;
    real = 1.5f;
    format = results::columnFormats().index[25];  // PV_Credit, F8.1
    TSval1(&kind, text, &length, &real, &integer, &format);
    // The view is cut at RowLen because the row is longer than what was just written. Text, tab
    // and number make 16 + 1 + 8 = 25 characters.
    EXPECT_EQ(PFILE1.ExpRow.view().substr(0, std::size_t(PFILE1.RowLen)), "\"ABC           \"\t     1.5");
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

class ResultsLineBoundTest : public CoreStateTest {};

TEST_F(ResultsLineBoundTest, ALineStopsAtItsBoundAndSaysSo) {
    results::TableLine line;
    const int32_t a64 = entryOf("A64");
    // Each value takes 66 characters with its quotes and, after the first, a tab. Forty of them
    // would need 2679, well past the 2038 named in the message.
    for (int k = 0; k < 40; ++k) results::appendValue(line, kTextFormat, "text", 0.0f, 0, a64);
    EXPECT_TRUE(line.exceeded);
    EXPECT_GE(line.text.size(), results::kLineBound);
    // The line may run past the bound but must stay within its capacity.
    EXPECT_LE(line.text.size(), results::kLineCapacity);
    EXPECT_TRUE(shownBox("TSval1 String length exceeded  2038"));
    const std::size_t reached = line.text.size();
    results::appendValue(line, kTextFormat, "more", 0.0f, 0, a64);
    EXPECT_EQ(line.text.size(), reached) << "nothing is appended past the bound";

    boxes.clear();
    // A new line is needed, because the first one takes no more values and would hide what the
    // unknown kind 4 does: a message and no text.
    results::TableLine other;
    results::appendValue(other, 4, "", 0.0f, 0, a64);
    EXPECT_TRUE(shownBox(" ill call to TSval1"));
    EXPECT_EQ(other.text, "");
}

}  // namespace
}  // namespace ovt::testing
