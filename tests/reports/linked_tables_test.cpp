// Results and supplementary tables of the core linked into the database and
// read through their record classes, from small tables written here in the
// form the core writes them: quoted names separated by TAB, one row of
// values (texts quoted and padded to their width, numbers right-justified),
// CR LF, Windows-1252.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/database/database.h"
#include "platform/database/database_error.h"
#include "platform/database/text_link.h"
#include "platform/database/text_table.h"
#include "reports/db/text_records.h"
#include "reports/reports_fixture.h"

namespace ovt::tabulo {
namespace {

using database::ColumnType;
using database::DatabaseError;
using database::Value;

// One header line and one value line, held as two separate lists so that a test can bend either
// one alone. Nothing checks that the lists are equally long: popping a field gives a row that is
// one short, and changing a name leaves the values in place.
struct TextTable {
    std::vector<std::string> names;   // as the header spells them, unquoted
    std::vector<std::string> fields;  // as the value line holds them

    // Quotes are added to the names only, because a field already carries its own quotes and
    // padding. The TAB goes before each item except the first, so names A and B give "A", TAB, "B"
    // with no TAB at the end. Both lines get the same line end, including the last.
    std::string text(const char* lineEnd = "\r\n") const {
        std::string header, values;
        for (std::size_t i = 0; i < names.size(); ++i) header += (i ? "\t\"" : "\"") + names[i] + "\"";
        for (std::size_t i = 0; i < fields.size(); ++i) values += (i ? "\t" : "") + fields[i];
        return header + lineEnd + values + lineEnd;
    }
    // An unknown name gives names.size(), one past the last index. set() turns that into
    // std::out_of_range through fields.at(), but a caller that indexes with [] must pass a name
    // the header really has. The match is exact, letter case included.
    std::size_t at(const std::string& name) const {
        return std::size_t(std::find(names.begin(), names.end(), name) - names.begin());
    }
    void set(const std::string& name, const std::string& field) { fields.at(at(name)) = field; }
};

// The width counts bytes inside the quotes, so padded("ABC", 14) is 3 letters and 11 blanks, 16
// bytes in all. The comparison keeps the unsigned subtraction from wrapping when the text is
// already longer than the width; such a text is written uncut.
std::string padded(const std::string& text, std::size_t width) {
    return "\"" + text + std::string(width > text.size() ? width - text.size() : 0, ' ') + "\"";
}

// The default format right-justifies to 8 characters with one decimal, so 7.5 becomes five blanks
// and "7.5". The buffer takes 31 characters and snprintf cuts anything longer, so a wider format
// needs a larger buffer.
std::string number(double value, const char* format = "%8.1f") {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A results table whose every column holds a value of its own: a text its
// column's name, the k-th number k + 0.5 (an integer k).
TextTable resultsTable() {
    // No database is needed here, since only the list of bindings is asked for. Taking the columns
    // from the record class keeps the table in step with it when a column is added.
    CTabuloDaoText text(nullptr);
    TextTable table;
    int k = 0;
    for (const database::BoundColumn& column : text.bindings()) {
        // Counts text columns too, so k is the one-based position of the column and not the number
        // of numeric columns before it. The reading test recomputes the same k.
        ++k;
        // The core spells three names in capitals.
        std::string name = column.name;
        if (name == "Air50P" || name == "LeakAR" || name == "DesHtl") {
            std::transform(name.begin(), name.end(), name.begin(), [](char c) { return char(std::toupper(c)); });
        }
        table.names.push_back(name);
        switch (column.type) {
        case ColumnType::Text: table.fields.push_back(padded(column.name, 32)); break;
        case ColumnType::Integer: table.fields.push_back(number(k, "%3.0f")); break;
        default: table.fields.push_back(number(k + 0.5)); break;
        }
    }
    // These three replace what the loop wrote. The two credits are bound as text but stand in the
    // file as bare right-justified numbers, so they cover a text column whose value has no quotes.
    table.set("AuditID", padded("ABC", 14));
    table.set("PV_Credit", "    12.5");
    table.set("WindCredit", "   -3.0");
    return table;
}

// The database is found by its bare name because folder_ has made its own folder the current one.
// folder_ is therefore declared before db_: it is constructed first, and db_ is gone before the
// previous current folder is restored.
class LinkedTablesTest : public ::testing::Test {
protected:
    LinkedTablesTest() {
        folder_.database("Tabulo5a.mdb", kCurrentVersion);
        db_.open("Tabulo5a.mdb", kTabulo5aFile.identity);
    }

    // Links the file, reads it and unlinks it.
    void read(database::LinkedRecordset& record, const std::string& name, const std::string& bytes) {
        const auto file = folder_.write(name, bytes);
        database::linkTextTable(db_, kImportLink, file, record.bindings());
        record.open(kImportLink);
        record.close();
        database::unlinkTextTable(db_, kImportLink);
    }

    testing::ReportsFolder folder_;
    database::Database db_;
};

TEST_F(LinkedTablesTest, ReadsEveryColumnOfAResultsTableByItsName) {
    const TextTable table = resultsTable();
    TextTable reordered;
    // Counts down without letting the unsigned index wrap: the test sees i before the decrement
    // and the body sees it after, so 85 columns run from 84 to 0. Names and fields are reversed
    // together, so each value stays under its own name.
    for (std::size_t i = table.names.size(); i-- > 0;) {
        reordered.names.push_back(table.names[i]);
        reordered.fields.push_back(table.fields[i]);
    }
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"as the core writes it", table.text()},
        {"with LF line ends", table.text("\n")},
        {"columns in another order", reordered.text()},
        {"further columns and rows", [&] {
             // Adds a column that no binding asks for, then a second data row holding just the
             // first field. The expectations are the same as for the plain table, so neither the
             // extra column nor the short later row may disturb the first row.
             TextTable wider = table;
             wider.names.push_back("Extra");
             wider.fields.push_back("\"more\"");
             return wider.text() + wider.fields[0] + "\r\n";
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CTabuloDaoText text(&db_);
        read(text, "House-B.Txt", c.bytes);
        const auto bound = text.bindings();
        const auto values = text.values();
        int k = 0;
        for (std::size_t i = 0; i < bound.size(); ++i) {
            // Must come before the continue below. Skipped columns still count, or each later
            // expectation would be off by one from the number resultsTable() wrote.
            ++k;
            const std::string& name = bound[i].name;
            // These hold values set by hand in resultsTable() and are checked after the loop.
            if (name == "AuditID" || name == "PV_Credit" || name == "WindCredit") continue;
            if (bound[i].type == ColumnType::Text) {
                // The field was the column name padded to 32 characters, so equality shows that
                // the trailing blanks are dropped. The expected name is the spelling of the
                // binding, not that of the header.
                EXPECT_EQ(values[i], Value{name}) << name;
            } else if (bound[i].type == ColumnType::Integer) {
                EXPECT_EQ(values[i], Value{int64_t{k}}) << name;
            } else {
                // k + 0.5 is exact in single as well as double precision for numbers this small,
                // so plain equality holds without a tolerance.
                EXPECT_EQ(values[i], Value{k + 0.5}) << name;
            }
        }
        EXPECT_EQ(text.m_AuditID.value(), "ABC") << "the padding inside the quotes goes";
        EXPECT_EQ(text.m_PV_Credit.value(), "12.5");
        EXPECT_EQ(text.m_WindCredit.value(), "-3.0");
        // Columns 76, 77 and 79, whose names the header has in capitals. Getting 76.5 and not 0
        // shows that names are matched without regard to letter case.
        EXPECT_EQ(text.m_Air50P.value(), 76.5f);
        EXPECT_EQ(text.m_LeakAR.value(), 77.5f);
        EXPECT_EQ(text.m_DesHtl.value(), 79.5f);
        EXPECT_FALSE(text.isEOF());
    }
}

TEST_F(LinkedTablesTest, TextsKeepLeadingBlanksAndBecomeUtf8AndAsterisksAreNoValue) {
    TextTable table = resultsTable();
    // C9 and E9 are É and é in Windows-1252, one byte each, and become two bytes each in UTF-8.
    // The width of 15 counts the bytes in the file: 11 for the word and 4 blanks.
    table.set("pHeatFuel", padded("\xC9lectricit\xE9", 15));
    // Blanks before a quoted text belong to it and are kept, while the padding after it goes. The
    // bare number of PV_Credit differs: there the leading blanks go too.
    table.set("ClientN", padded("  Tremblay", 30));
    // A run of asterisks must give null in a single, an integer and a text column alike, whatever
    // its length.
    table.set("DegDay", "********");
    table.set("NumOcc", "****");
    table.set("PV_Credit", "********");
    CTabuloDaoText text(&db_);
    read(text, "House-B.Txt", table.text());
    EXPECT_EQ(text.m_pHeatFuel.value(), "\u00C9lectricit\u00E9");
    EXPECT_EQ(text.m_ClientN.value(), "  Tremblay");
    EXPECT_TRUE(text.m_DegDay.isNull());
    // A null number still answers value() with 0, so only isNull() tells a missing value from a
    // real zero.
    EXPECT_EQ(text.m_DegDay.value(), 0.0f);
    EXPECT_TRUE(text.m_NumOcc.isNull());
    EXPECT_TRUE(text.m_PV_Credit.isNull());
    // A column left as it was, to show that asterisks make only their own column null.
    EXPECT_FALSE(text.m_SHeff.isNull());
}

TEST_F(LinkedTablesTest, ReadsASupplementaryTable) {
    CTabuloExtraDaoText extra(&db_);
    TextTable table;
    double value = 100.0;
    for (const database::BoundColumn& column : extra.bindings()) {
        table.names.push_back(column.name);
        // The sum advances only when the column is a number, since the conditional evaluates one
        // branch. The first number is 101.5 and the twentieth 100 + 20 * 1.5 = 130.0, which are
        // the two values checked below.
        table.fields.push_back(column.type == ColumnType::Text ? "\"ABC\"" : number(value += 1.5, "%10.1f"));
    }
    read(extra, "HOUSE-B.Sup", table.text());
    EXPECT_EQ(extra.m_AuditID.value(), "ABC");
    EXPECT_EQ(extra.m_ElecHeatEn.value(), 101.5);
    EXPECT_EQ(extra.m_WoodApplEn.value(), 130.0);
}

// Each case spoils one thing in a good table and names the error number it must give. The two
// numbers other than kTextTableRefused separate a column the record needs but the file lacks from
// a value that does not fit its column.
TEST_F(LinkedTablesTest, RefusesAFileBeforeLinkingIt) {
    const TextTable good = resultsTable();
    // Works on a copy, so each case starts again from the good table. The field goes in as given,
    // without quotes or padding added.
    const auto with = [&](const std::string& name, const std::string& field) {
        TextTable table = good;
        table.set(name, field);
        return table.text();
    };
    TextTable repeated = good;
    // The first name is AuditID, so this repeats it in another letter case only. Names that are
    // matched without regard to case must also count as repeated that way.
    repeated.names[1] = "AUDITID";
    TextTable unnamed = good;
    unnamed.names[3] = "";
    TextTable lacking = good;
    lacking.names[good.at("DepressExhaust")] = "Depress";
    TextTable shortRow = good;
    shortRow.fields.pop_back();
    // The header with its CR LF: find() gives the position of the CR, and the 2 takes in both
    // line-end characters.
    const std::string header = good.text().substr(0, good.text().find("\r\n") + 2);
    struct Case {
        const char* what;
        std::string bytes;
        int number;
    };
    // The number cases each break another limit: a decimal comma, letters after the digits, a
    // fraction in an integer column, 40000 above the 32767 of a 16-bit integer, and 1e39 above the
    // largest single, about 3.4e38.
    const Case cases[] = {
        {"a line longer than the core writes", with("Addr1", padded(std::string(2100, 'x'), 2100)),
         database::kTextTableRefused},
        {"a repeated name", repeated.text(), database::kTextTableRefused},
        {"an empty name", unnamed.text(), database::kTextTableRefused},
        {"a bound column missing", lacking.text(), database::kUnknownColumn},
        {"no data row", header, database::kTextTableRefused},
        {"an empty file", "", database::kTextTableRefused},
        {"a row with a field less", shortRow.text(), database::kTextTableRefused},
        {"a number that does not parse", with("Volume", "  12,5"), database::kValueOutOfRange},
        {"a number with trailing text", with("Volume", "12.5kg"), database::kValueOutOfRange},
        {"an integer with decimals", with("NumOcc", "2.5"), database::kValueOutOfRange},
        {"an integer out of range", with("NumOfECMs", "40000"), database::kValueOutOfRange},
        {"a single out of range", with("Volume", "1e39"), database::kValueOutOfRange},
    };
    for (const Case& c : cases) {
        const auto file = folder_.write("Refused.Txt", c.bytes);
        CTabuloDaoText text(&db_);
        try {
            database::linkTextTable(db_, kImportLink, file, text.bindings());
            ADD_FAILURE() << c.what << ": linked";
            // Reached only when a file was wrongly accepted. Without it the link name would stay
            // taken and the cases after this one would fail for that reason instead of their own.
            database::unlinkTextTable(db_, kImportLink);
        } catch (const DatabaseError& error) {
            EXPECT_EQ(error.number(), c.number) << c.what << ": " << error.description();
            // The message must name the file, so that the user can tell which one was refused.
            EXPECT_NE(error.description().find("Refused.Txt"), std::string::npos) << c.what;
        }
        // A refusal must leave no link behind, or the next import under the same name would fail.
        EXPECT_FALSE(database::textTableLinked(db_, kImportLink)) << c.what;
    }
    CTabuloDaoText text(&db_);
    EXPECT_THROW(database::linkTextTable(db_, kImportLink, folder_ / "Missing.Txt", text.bindings()), DatabaseError);
    EXPECT_FALSE(database::textTableLinked(db_, kImportLink));
}

TEST_F(LinkedTablesTest, TheLongestLineTheCoreWritesIsRead) {
    TextTable table = resultsTable();
    const std::string text = table.text();
    // The whole text is header, CR LF, values, CR LF. The first CR LF stands at the header's
    // length, so taking that and the four line-end bytes away leaves the length of the value line.
    const std::size_t valueLine = text.size() - text.find("\r\n") - 4;
    const std::size_t field = table.fields[table.at("Addr1")].size();
    // Swaps the old Addr1 field for one that fills the line to exactly the limit. With an old
    // field of 34 bytes, a value line of 1000 and a limit of 1500, the width is 34 + 1500 - 1000 -
    // 2 = 532, and the new line is 1000 - 34 + 534 = 1500.
    const std::size_t width = field + database::kLongestTextLine - valueLine - 2;  // inside the quotes
    table.set("Addr1", padded("long", width));
    CTabuloDaoText text2038(&db_);
    read(text2038, "Long.Txt", table.text());
    EXPECT_EQ(text2038.m_Addr1.value(), "long");

    // One blank more puts the line one byte over the limit. Together with the case above, this
    // pins the limit from both sides.
    table.set("Addr1", padded("long", width + 1));
    CTabuloDaoText text2039(&db_);
    EXPECT_THROW(read(text2039, "Longer.Txt", table.text()), DatabaseError);
}

TEST_F(LinkedTablesTest, ALinkStaysUntilUnlinkedAndItsNameIsTakenMeanwhile) {
    const auto file = folder_.write("house.sup", resultsTable().text());
    CTabuloDaoText text(&db_);
    database::linkTextTable(db_, kImportLink, folder_ / "HOUSE.SUP", text.bindings());  // letter case aside
    EXPECT_TRUE(database::textTableLinked(db_, kImportLink));
    // The name belongs to the link that exists, so a second link under it is refused even for the
    // same file. It must be unlinked first, as the next lines show.
    EXPECT_THROW(database::linkTextTable(db_, kImportLink, file, text.bindings()), DatabaseError);
    database::unlinkTextTable(db_, kImportLink);
    EXPECT_FALSE(database::textTableLinked(db_, kImportLink));
    database::linkTextTable(db_, kImportLink, file, text.bindings());
    text.open(kImportLink);
    EXPECT_EQ(text.m_AuditID.value(), "ABC");
    // The file has one data row. Opening stands on it, and a single step forward reaches the end.
    text.moveNext();
    EXPECT_TRUE(text.isEOF());
}

}  // namespace
}  // namespace ovt::tabulo
