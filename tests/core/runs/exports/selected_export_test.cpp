// The selected-variable export: its row builder's own rules beside the
// catalogue's, and FILEXP writing one comma-separated row into the file
// HFILE1 names.
#include "core/runs/exports/selected_export.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../../cases/export_row_fixture.h"
#include "core/cases/csv_row.h"
#include "core/cases/export_formats.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/texts/text_store.h"

namespace ovt::testing {
namespace {

class SelectedExport : public ExportRowTest {
protected:
    // Points the export at a file in the test's own home folder and returns the same path, so that
    // the test can read back what was written.
    std::string exportFile(std::string_view name) {
        const std::string path = (home.path() / std::string(name)).string();
        FILNAM.HFILE1.assign(path);
        return path;
    }
    // Opened in binary, so the carriage return before each line feed is seen as it was written. A
    // file that cannot be opened reads as an empty text.
    static std::string contents(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream all;
        all << in.rdbuf();
        return all.str();
    }
    // FILEXP with the selection `variables`: the selection is prepared in
    // the current language first, then replaced, as FILEXP keeps it while
    // the language stays.
    int32_t exportOnly(std::initializer_list<int32_t> variables) {
        FILEXP();
        select(variables);
        return FILEXP();
    }
};

// Sets one record field at a time and builds a row of a single variable, so each expectation shows
// where that variable takes its value from and how many values it writes.
TEST_F(SelectedExport, TheRowBuilderKeepsItsOwnRulesForSomeVariables) {
    RawdatRecord& r = RAWDAT;
    r.TBSMNT = -3.0f;
    EXPECT_FLOAT_EQ(csvRow({5}).front().real, -3.0f);
    EXPECT_EQ(csvRow({88}).size(), 4u);
    CALDAT.ARGROS(18) = 4.5f;
    const std::vector<WrittenValue> windows = csvRow({103});
    ASSERT_EQ(windows.size(), 3u);
    EXPECT_FLOAT_EQ(windows[0].real, 4.5f);
    CALDAT.CMPANN(26) = 9.0f;
    EXPECT_FLOAT_EQ(csvRow({141}).front().real, 9.0f);
    // The value of 63 comes from the heat pump record even with the answer "N" here.
    RAWCHR.HTPUMP.assign("N");
    HEATPM.Cop = 2.5f;
    EXPECT_FLOAT_EQ(csvRow({63}).front().real, 2.5f);
    EXPECT_EQ(csvRow({222}).front().text, "");
    r.HTFUEL() = 5;
    EXPECT_EQ(csvRow({214}).front().text, listItemText(96, 5));
    r.DHWFUL(1) = 1;
    r.DHWTYP(1) = 5;
    r.DHWVAL(11) = 0.8f;
    EXPECT_FLOAT_EQ(csvRow({227}).front().real, 0.8f);
    // The name is taken without its folder and cut to 16 characters, which ends it after "rate".
    // The bare name "x" further down gives an empty text.
    FUELC02.FCFiln.assign("C:\\Rates\\A very long rate file name.cst");
    EXPECT_EQ(csvRow({177}).front().text, "A very long rate");
    FUELC02.FCFiln.assign("x");
    EXPECT_EQ(csvRow({177}).front().text, "");
    // Numbers up to 512 write the variable's own name as their value; 600 lies beyond them and
    // writes an empty text in the same format.
    for (const int32_t v : {111, 244, 458, 600}) {
        const WrittenValue w = csvRow({v}).front();
        EXPECT_EQ(w.format, kNameFormat) << v;
        EXPECT_EQ(w.text, v <= 512 ? nameOf(v) : "") << v;
    }
}

TEST_F(SelectedExport, WritesOneCrLfRowAndReplacesTheLastOne) {
    RAWDAT.resultsFlag() = 1;
    const std::string path = exportFile("row.csv");
    // Gives 100.25, 200.50 and so on up to 601.50: six different values, so the order in the row
    // can be checked.
    for (int f = 1; f <= 6; ++f) FUELC01.FCTOT(f) = float(f) * 100.25f;
    ASSERT_EQ(exportOnly({179, 8}), 0);
    EXPECT_TRUE(shownBox("The export row was written."));
    // The language has not changed, so the selection set here is kept. The second row is shorter
    // than the first, and any remains of the old row would show.
    select({179});
    EXPECT_EQ(FILEXP(), 0);
    // Each value takes eight places, with a comma between values and none after the last.
    EXPECT_EQ(contents(path), "  100.25,  200.50,  300.75,  401.00,  501.25,  601.50\r\n");
}

TEST_F(SelectedExport, TheSelectionIsPreparedAgainAfterALanguageChange) {
    exportFile("row.csv");
    exportOnly({1});
    EXPECT_EQ(PFILE1.NumSel, 1);
    // Switches to whichever language is not in use, so the export has to prepare the shipped
    // selection again in place of the single variable.
    DEVICE.IODFLT(6) = DEVICE.IODFLT(6) == 0 ? 1 : 0;
    FILEXP();
    EXPECT_EQ(PFILE1.NumSel, 65) << "the shipped selection of list 623";
    EXPECT_EQ(PFILE1.SelVar(1), 1);
}

TEST_F(SelectedExport, AHouseWithoutResultsStillGetsItsRow) {
    RAWDAT.resultsFlag() = 0;
    const std::string path = exportFile("row.csv");
    // Missing results bring a warning box, not a refusal: the status is still 0.
    EXPECT_EQ(exportOnly({8}), 0);
    EXPECT_TRUE(shownBox("has no calculated results"));
    EXPECT_FALSE(contents(path).empty());
}

TEST_F(SelectedExport, AFileThatCannotBeOpenedIsReportedAndNothingWritten) {
    // The folder does not exist, so the file cannot be opened; the export must not create the
    // folder either.
    FILNAM.HFILE1.assign((home.path() / "missing" / "row.csv").string());
    EXPECT_NE(FILEXP(), 0);
    EXPECT_FALSE(std::filesystem::exists(home.path() / "missing"));
    EXPECT_FALSE(boxTexts().empty());
}

TEST_F(SelectedExport, ARowReachingTheLimitIsReportedAndNotWritten) {
    RAWDAT.resultsFlag() = 1;
    const std::string path = exportFile("row.csv");
    ASSERT_EQ(exportOnly({8}), 0);
    // The content of a good export, which has to survive the refused one.
    const std::string before = contents(path);
    // Sixteen times the same variable, enough to bring the row to its limit.
    select({178, 178, 178, 178, 178, 178, 178, 178, 178, 178, 178, 178, 178, 178, 178, 178});
    EXPECT_EQ(FILEXP(), kRowTooLong);
    EXPECT_TRUE(shownBox("CSval2 String length exceeded"));
    EXPECT_EQ(contents(path), before);
}

}  // namespace
}  // namespace ovt::testing
