// The import's conversions, the pass file, the command line, the batch
// boxes' answers and the report kinds, as tables of cases.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/message_box.h"
#include "platform/resources/resource_modules.h"
#include "platform/temporary_folder.h"
#include "reports/batch_message_boxes.h"
#include "reports/import_values.h"
#include "reports/pass_file.h"
#include "reports/report_kind.h"
#include "tabulo/core_fuel_names.h"

namespace ovt::tabulo {
namespace {

// Gives the expected values as OLE day numbers, counted from 30 December 1899, so that they
// compare directly with the days of a converted text.
double day(int year, int month, int d) { return oleDate(year, month, d).days; }

TEST(ImportValues, DatesOfTheResultsTable) {
    // Pins oleDate() to a number worked out independently. The expected values below come from
    // oleDate() too, so a mistake in it would otherwise cancel out.
    EXPECT_EQ(oleDate(2004, 12, 25).days, 38346.0);
    // An audit value of 0 means that the audit date is not compared for that text. Empty texts and
    // bare slashes are not errors: each of the two dates has its own default.
    struct Case { const char* text; double audit; double construction; };
    const Case cases[] = {
        {"25/12/2004", day(2004, 12, 25), day(2004, 12, 25)},
        {"", day(1980, 1, 1), day(2003, 3, 1)},
        {"//", day(1980, 1, 1), day(2003, 3, 1)},
        {"15/06/98", 0, day(1998, 6, 15)},
        {"15/06/05", 0, day(2005, 6, 15)},
        {"15/06/96", 0, day(1996, 6, 15)},
        {"15/06/1985", day(1985, 6, 15), day(1985, 6, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The current year is passed in, so the results do not change with the clock.
        EXPECT_EQ(constructionDate(c.text, 2026).days, c.construction);
        // The texts skipped here have two-digit years, which only the construction date accepts;
        // for an audit date such a text is invalid, as the last loop shows with "15/06/98".
        if (c.audit != 0) {
            EXPECT_EQ(auditDate(c.text).days, c.audit);
        }
    }
    // A two-digit year is 19xx only above the current year's last two digits.
    EXPECT_EQ(constructionDate("01/01/27", 2026).days, day(1927, 1, 1));
    // The boundary itself: 26 is not above 26 and gives 2026, while 27 is and gives 1927.
    EXPECT_EQ(constructionDate("01/01/26", 2026).days, day(2026, 1, 1));
    // Impossible dates are stored empty.
    for (const char* text : {"31/04/2004", "00/05/2004", "12/13/2004", "12/05", "15/06/98"})
        EXPECT_EQ(auditDate(text).status, database::OleDateTime::Status::Invalid) << text;
}

// Values from -999 to 0 are kept with one decimal, so -12.34 becomes "-12.3", while 5 above that
// range and -1000 below it both become "-999.0".
TEST(ImportValues, DepressurisationText) {
    const std::pair<float, const char*> cases[] = {
        {5.0f, "-999.0"}, {-1000.0f, "-999.0"}, {-999.0f, "-999.0"}, {-888.0f, "-888.0"}, {-12.34f, "-12.3"}, {0.0f, "0.0"},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(depressurisationText(value), text) << value;
}

// Only the last extension is replaced, so the first dot of "Old.House-B.Txt" stays. A unit cost is
// the cost divided by the quantity, 500 / 1000 = 0.5, and a quantity of zero gives 0 instead of a
// division by zero.
TEST(ImportValues, SupplementaryNameAndUnitCost) {
    EXPECT_EQ(supplementaryName("House-U.Txt"), "House-U.sup");
    EXPECT_EQ(supplementaryName("Old.House-B.Txt"), "Old.House-B.sup");
    EXPECT_EQ(unitCost(500.0f, 0.0f), 0.0);
    EXPECT_EQ(unitCost(500.0f, 1000.0f), 0.5);
}

// Passes full paths to the readers, so unlike the start-up tests it leaves the current folder
// alone.
class PassFileTest : public ::testing::Test {
protected:
    std::filesystem::path write(const std::string& text) {
        const std::filesystem::path file = folder_.path() / "TolvarTabulo.OVT";
        // Binary mode keeps CR LF and a lone LF exactly as the case gives them. The temporary
        // stream is closed at the end of the statement, so the file is complete before its path is
        // returned, and each call replaces the text before it.
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    testing::TemporaryFolder folder_;
};

// The language falls back to 1 when the third value is absent and is 0 when it cannot be read,
// both without a message. In "  1   2 21" the first nine characters are "  1   2 2", which leaves
// 2.
TEST_F(PassFileTest, StartupLanguage) {
    const std::pair<const char*, int> cases[] = {
        {" 1 2 2 1\r\n", 2}, {" 1 2 1 1\r\n", 1}, {" 1 2 3 1\r\n", 3}, {" 1 2 x 1\r\n", 0},
        {" 1 2\r\n", 1}, {"  1   2 21\r\n", 2} /* the third value is cut at the ninth character */,
    };
    int message = 0;
    for (const auto& [text, language] : cases) {
        EXPECT_EQ(startupLanguage(write(text), message), language) << text;
        EXPECT_EQ(message, 0);
    }
    // Without a first line the language is still 1, but a message number is set, and it differs
    // between an empty file and one that cannot be opened.
    EXPECT_EQ(startupLanguage(write(""), message), 1);
    EXPECT_EQ(message, kMessageLine1);
    EXPECT_EQ(startupLanguage(folder_.path() / "none", message), 1);
    EXPECT_EQ(message, kMessagePassFile);
}

// The second value decides how many names must follow. A name line that is absent has a status of
// its own, NoLine2 or NoLine3, while one that is present but empty is refused. Language 3 is
// refused here, although startupLanguage() returns it.
TEST_F(PassFileTest, ImportSettingsAndRefusals) {
    // A path of 256 characters must be refused, not cut short.
    const std::string longPath(256, 'a');
    const std::pair<std::string, PassFileStatus> cases[] = {
        {" 1 2 1 1\r\nC:\\a\\H-B.Txt\r\nC:\\a\\H-U.Txt\r\n", PassFileStatus::Read},
        {" 4 1 2 3\nH-B.Txt\n", PassFileStatus::Read},
        {" 1 0 1 1\r\n", PassFileStatus::Read},
        {"", PassFileStatus::NoLine1},
        {" 1 2 1\r\n", PassFileStatus::Refused},
        {" 6 1 1 1\r\nH.Txt\r\n", PassFileStatus::Refused},
        {" 1 3 1 1\r\nH.Txt\r\n", PassFileStatus::Read},
        {" 1 4 1 1\r\nH.Txt\r\n", PassFileStatus::Refused},
        {" 1 1 3 1\r\nH.Txt\r\n", PassFileStatus::Refused},
        {" 1 1 1 4\r\nH.Txt\r\n", PassFileStatus::Refused},
        {" 1 1 1 1\r\n\r\n", PassFileStatus::Refused},
        {" 1 1 1 1\r\n" + longPath + "\r\n", PassFileStatus::Refused},
        {" 1 1 1 1\r\n", PassFileStatus::NoLine2},
        {" 1 2 1 1\r\nH-B.Txt\r\n", PassFileStatus::NoLine3},
    };
    for (const auto& [text, status] : cases) {
        // New for each case, so values read from an earlier file cannot hide a missing default.
        PassFile settings;
        EXPECT_EQ(readPassFile(write(text), settings), status) << text;
        if (status != PassFileStatus::Read) {
            EXPECT_EQ(settings.files, 0) << "view-only defaults: " << text;
        }
    }
    PassFile settings;
    ASSERT_EQ(readPassFile(write(" 1 2 1 1\r\nC:\\a\\H-B.Txt\r\nC:\\a\\H-U.Txt\r\n"), settings), PassFileStatus::Read);
    EXPECT_EQ(settings.basePath, "C:\\a\\H-B.Txt");
    EXPECT_EQ(settings.upgradePath, "C:\\a\\H-U.Txt");
    EXPECT_FALSE(settings.upgradeCase);
    // 3: one results file, of the upgrade case.
    ASSERT_EQ(readPassFile(write(" 1 3 1 1\r\nC:\\a\\H.Txt\r\n"), settings), PassFileStatus::Read);
    // The 3 is not kept as a count: it becomes one file plus the upgradeCase flag, and the path
    // goes into basePath even though it belongs to the upgrade case.
    EXPECT_EQ(settings.files, 1);
    EXPECT_TRUE(settings.upgradeCase);
    EXPECT_EQ(settings.basePath, "C:\\a\\H.Txt");
    EXPECT_EQ(readPassFile(folder_.path() / "none", settings), PassFileStatus::CannotOpen);
    EXPECT_EQ(passFileMessage(PassFileStatus::Refused), kMessagePassFile);
}

TEST(CommandLine, Parsing) {
    // When ok is false the other columns are not compared. An empty argument counts as none, and
    // "--batch" is accepted only after the "1".
    struct Case { std::vector<std::string> args; bool ok; bool lumiva; bool batch; BatchAnswer answer; };
    const Case cases[] = {
        {{}, true, false, false, BatchAnswer::Default},
        {{"1"}, true, true, false, BatchAnswer::Default},
        {{""}, true, false, false, BatchAnswer::Default},
        {{"1", "--batch"}, true, true, true, BatchAnswer::Default},
        {{"1", "--batch", "--answer", "no"}, true, true, true, BatchAnswer::No},
        {{"--batch"}, false, false, false, BatchAnswer::Default},
        {{"1", "--answer", "maybe"}, false, false, false, BatchAnswer::Default},
        {{"1", "--quiet"}, false, false, false, BatchAnswer::Default},
        {{"1", "2"}, false, false, false, BatchAnswer::Default},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<CommandLine> line = parseCommandLine(c.args, error);
        ASSERT_EQ(line.has_value(), c.ok) << error;
        // A refused line has no value to look into.
        if (!line) continue;
        EXPECT_EQ(line->startedByLumiva, c.lumiva);
        EXPECT_EQ(line->batch, c.batch);
        EXPECT_EQ(line->answer, c.answer);
    }
}

// An answer the box does not offer is turned into one it does: No on an OK/Cancel box gives
// Cancel, and Cancel on a box with only OK gives OK. The style 0x100 makes the second button the
// default, which is No among Yes, No and Cancel.
TEST(BatchMessageBoxes, AnswersAndDefaults) {
    using namespace platform;
    struct Case { BatchAnswer answer; int32_t style; int32_t button; };
    const Case cases[] = {
        {BatchAnswer::Default, kButtonsOk, kButtonOk},
        {BatchAnswer::Default, kButtonsYesNoCancel | 0x100, kButtonNo},
        {BatchAnswer::Default, kButtonsOkCancel, kButtonOk},
        {BatchAnswer::Yes, kButtonsYesNoCancel | 0x100, kButtonYes},
        {BatchAnswer::Yes, kButtonsOkCancel, kButtonOk},
        {BatchAnswer::No, kButtonsYesNoCancel, kButtonNo},
        {BatchAnswer::No, kButtonsOkCancel, kButtonCancel},
        {BatchAnswer::Cancel, kButtonsYesNoCancel, kButtonCancel},
        {BatchAnswer::Cancel, kButtonsOk, kButtonOk},
    };
    for (const Case& c : cases) {
        // Each installation replaces the answer of the case before.
        installBatchMessageBoxes(c.answer);
        EXPECT_EQ(showMessageBox("Tabulo", "text", c.style, 0), c.button) << c.style;
    }
    // The hook outlives the loop, so it is removed for the tests that follow.
    setMessageBoxHook(nullptr, nullptr);
}

// The argument of templateFor() is the language, 1 for English and 2 for French. One file with
// family 3 is invalid but still has a title for a start by the user.
TEST(ReportKind, TableAndInvalidKinds) {
    EXPECT_EQ(reportKind(1, 1).templateFor(1), "Basic5.crp");
    EXPECT_EQ(reportKind(1, 1).templateFor(2), "Basicf5.crp");
    EXPECT_EQ(reportKind(2, 3).typeName, "DP Upgrade");
    EXPECT_EQ(reportKind(2, 2).titleStartedByLumiva, 160);
    EXPECT_EQ(reportKind(2, 2).titleStartedByUser, 161);
    EXPECT_EQ(reportKind(1, 3).typeName, "Invalid");
    EXPECT_EQ(reportKind(1, 3).titleStartedByUser, 171);
    // Pairs just outside the table on either side. A title of 0 lets the dialog keep its
    // template's caption.
    for (const auto& [files, family] : {std::pair{2, 5}, {1, 0}, {1, 6}, {3, 1}}) {
        EXPECT_EQ(reportKind(files, family).typeName, "Invalid");
        EXPECT_EQ(reportKind(files, family).titleStartedByLumiva, 0) << "the template's caption";
    }
}

// The fuel names the import compares with are the core's short names and
// the names the core writes in the results tables (French: the start-up
// tests).
TEST(FuelNames, StringsAreTheCoresShortNames) {
    const std::vector<std::string> written = testing::coreFuelNames("en");
    ASSERT_GE(written.size(), 5u);
    std::ifstream in(std::filesystem::path(OVT_SOURCE_DIR) / "data/texts/index-records.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    // Only the 200 characters from the marker on are searched, so a name elsewhere in the file
    // does not count. If the marker is missing, substr() throws and the test fails.
    const std::string block = all.substr(all.find("text RESC11"), 200);
    for (int id = 181; id <= 185; ++id) {
        const std::string name = resources::findString(id).value_or("?");
        // The quotes are part of the search, so a name that is only a piece of a longer one does
        // not match.
        EXPECT_NE(block.find('"' + name + '"'), std::string::npos) << name;
        EXPECT_EQ(name, written[std::size_t(id - 181)]);
    }
}

}  // namespace
}  // namespace ovt::tabulo
