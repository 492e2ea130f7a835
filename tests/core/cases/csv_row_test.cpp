// The comma-separated row of the selected-variable export: quoted texts
// without trailing blanks and with their quotes and control characters
// replaced, numbers in their formats, integer zeros blank, and the row limit.
#include "core/cases/csv_row.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cases/export_formats.h"
#include "core/records/case_list.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

class CsvRowTest : public testing::CoreStateTest {
protected:
    CsvRowTest() : saved_(PFILE1) {
        PFILE1.FmtStr(1).assign("(A16,a1)");
        PFILE1.FmtStr(2).assign("(F8.1)");
        PFILE1.FmtStr(3).assign("(I4)");
        PFILE1.RowLen = 0;
    }
    ~CsvRowTest() override { PFILE1 = saved_; }

    static void text(std::string_view value) { CSval2(kTextFormat, value, 0.0f, 0, 1); }
    static std::string row() { return std::string(PFILE1.ExpRow.view().substr(0, std::size_t(PFILE1.RowLen))); }

private:
    Pfile1Record saved_;
};

TEST_F(CsvRowTest, FieldsAreSeparatedByCommasTextsQuotedAndIntegerZerosBlank) {
    text("  Main St   ");
    CSval2(kRealFormat, "", 12.34f, 0, 2);
    CSval2(kIntegerFormat, "", 0.0f, 0, 3);
    CSval2(kIntegerFormat, "", 0.0f, 42, 3);
    text("        ");
    text("He said \"hi\"\tthen\r\nleft");
    EXPECT_EQ(row(), "\"  Main St\",    12.3, ,  42,\"\",\"He said 'hi' then  left\"");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(CsvRowTest, ANumberStartsTheRowWithoutAComma) {
    CSval2(kIntegerFormat, "", 0.0f, 7, 3);
    EXPECT_EQ(row(), "   7");
}

TEST_F(CsvRowTest, TheRowLimitIsReportedAndTheRowNeverOverflows) {
    PFILE1.RowLen = kCsvRowLimit - 8;
    text("abc");  // ,"abc" reaches 9,204
    EXPECT_TRUE(boxes.shown().empty());
    text("de");   // ,"de" reaches 9,209
    EXPECT_TRUE(shownBox("CSval2 String length exceeded  9206"));
    EXPECT_GE(boxes.shown().size(), 2u);  // and the abnormal-termination report
    text(std::string(40, 'x'));
    EXPECT_EQ(PFILE1.RowLen, int32_t(PFILE1.ExpRow.size()));
}

TEST_F(CsvRowTest, AnotherKindIsAnIllCall) {
    CSval2(4, "x", 0.0f, 0, 1);
    EXPECT_TRUE(shownBox(" ill call to CSval2"));
    EXPECT_EQ(PFILE1.RowLen, 0);
}

}  // namespace
}  // namespace ovt
