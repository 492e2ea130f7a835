// Writing lines with the formats the core uses; the expected lines are what
// gfortran writes for the same format and values (REAL*4 values as floats).
#include "core/services/format/format.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovt::format {
namespace {

// One format with the items handed to it and the whole records expected back, without line ends.
// An empty item list stands for a write that transfers nothing, which still yields a record.
struct WriteCase {
    std::string_view format;
    std::vector<Value> items;
    std::vector<std::string> records;
};

// The trace puts the format into each failure message, since the cases share the same check lines.
// The checks are non-fatal, so one wrong case does not hide the next. A format that ends at a
// backslash does not belong here, because the helper requires noLineEnd to be false.
void expectWrites(const std::vector<WriteCase>& cases) {
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(std::string(c.format));
        const Output out = write(c.format, c.items);
        EXPECT_EQ(out.status, kOk);
        EXPECT_EQ(out.records, c.records);
        EXPECT_FALSE(out.noLineEnd);
    }
}

TEST(FormatWrite, WritesTheCoreFormatsAsFortranDoes) {
    // A count before h takes that many characters as they are, even commas and parentheses. In
    // (1h(,a,4h,a1)) the 4h consumes ",a1)", so A14 comes out as (A14,a1) and only the last
    // parenthesis closes the format. Text shorter than its A width is set to the right: ALL under
    // a6 gets three blanks in front.
    expectWrites({
        {"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )",
         {"Electric", "Hydro utility", 1, 4, 100.0f, 0.0835f, 250.5f, 0.0712f, 1000.0f, 0.06f,
          5000.25f, 0.0555f, 99999.0f, 0.05f},
         {" Electric                    Hydro utility    1  4   100.0     0.083   250.5     0.071"
          "  1000.0     0.060  5000.2     0.056 99999.0     0.050"}},
        {"(2A20,F6.1,F6.2,F7.0,F7.2,2F6.1,F5.2,A1)",
         {"OTTAWA", "ONTARIO", 45.32f, 75.67f, 114.4f, 0.245f, -25.2f, 30.15f, 0.2f, "M"},
         {"              OTTAWA             ONTARIO  45.3 75.67   114.   0.25 -25.2  30.1 0.20M"}},
        {"('\"',A8,'\",\"',A30,'\",',2I3,5(F8.1,F10.3))",
         {"Electric", "Hydro utility", 1, 4, 100.0f, 0.0835f, 250.5f, 0.0712f, 1000.0f, 0.06f,
          5000.25f, 0.0555f, 99999.0f, 0.05f},
         {"\"Electric\",\"                 Hydro utility\",  1  4   100.0     0.083   250.5     "
          "0.071"
          "  1000.0     0.060  5000.2     0.056 99999.0     0.050"}},
        {"(i2.2,1h/,i2.2,1h/,i4.4)", {5, 3, 2006}, {"05/03/2006"}},
        {"(A3,1X,I2,'/',I2.2,1X)", {"Dec", 11, 6}, {"Dec 11/06"}},
        {"(I2.2,':',I2.2,':',I2.2,2X)", {9, 5, 3}, {"09:05:03"}},
        {"(10x,i5)", {42}, {"             42"}},
        {"(5i4)", {3, 0, 0, 0, 0}, {"   3   0   0   0   0"}},
        {"(20x,24i4)", {28, 55, 160}, {"                      28  55 160"}},
        {"(' ERROR: Abnormal termination code #',I6)",
         {9019},
         {" ERROR: Abnormal termination code #  9019"}},
        {"(I5,' Getfil- ?? ',A) ", {3, "WTH910.DIR"}, {"    3 Getfil- ?? WTH910.DIR"}},
        {"(2a6)", {"WINMBX", "ALL"}, {"WINMBX   ALL"}},
        {"(1x,i1)", {7}, {" 7"}},
        {"(1x,i2)", {42}, {" 42"}},
        {"(1h#,i7)", {9}, {"#      9"}},
        {"(1hM,i1,1h )", {3}, {"M3 "}},
        {"(1h(,a,4h,a1))", {"A14"}, {"(A14,a1)"}},
        {"(f4.1, 3h/12 )", {7.25f}, {" 7.2/12"}},
        {"(i5,5x,1h\",a,1h\")", {3, "FUELLIB.FLC"}, {"    3     \"FUELLIB.FLC\""}},
        {"(a,i5,2h =,i7,a)", {"n", 12, 345, "z"}, {"n   12 =    345z"}},
        {"(a,1p3e14.5,0pf8.3,f8.1)",
         {"x", 1234.5f, -0.000123f, 6.02e23f, 3.14159f, 2.5f},
         {"x   1.23450E+03  -1.23000E-04   6.02000E+23   3.142     2.5"}},
        {"(' EcoCalc2-ESCAL,AMORT,MRF,SAVGS',1P,4E15.5)",
         {0.03f, 12.0f, 0.0872f, -150.25f},
         {" EcoCalc2-ESCAL,AMORT,MRF,SAVGS    3.00000E-02    1.20000E+01    8.72000E-02   "
          "-1.50250E+02"}},
        {"(i4,1P2E14.5,0P3F8.2)",
         {12, 1.5f, 2.5f, 3.5f, 4.5f, 5.5f},
         {"  12   1.50000E+00   2.50000E+00    3.50    4.50    5.50"}},
        {"(6f9.2,1p4e12.4)",
         {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f, 8.0f, 9.0f, 10.0f},
         {"     1.00     2.00     3.00     4.00     5.00     6.00  7.0000E+00  8.0000E+00  "
          "9.0000E+00"
          "  1.0000E+01"}},
        {"(5X,4('   #1    #2   '),3X,' #1     #2',/,1X,79('-'))",
         {},
         {"        #1    #2      #1    #2      #1    #2      #1    #2       #1     #2",
          " " + std::string(79, '-')}},
        {"(a,2L4)", {"Found", Value::logical(true), Value::logical(false)}, {"Found   T   F"}},
    });
}

// Output runs on past the last item through literals and spacing, and stops at the first
// descriptor that needs a value. With 2210 and 640 both used, ' Questions' is still written; with
// one item for (a,2L4), the write ends at L4 without blank fields.
TEST(FormatWrite, WritesLiteralsUpToTheFirstDataDescriptorWithoutItem) {
    // The case with eight items also goes back into the group: i3 and two i2 take 1 to 3, the next
    // two records take 4 to 7, and the last holds only " 8x" because the second i2 finds no item.
    expectWrites({
        {"(a,2L4)", {"Only text"}, {"Only text"}},
        {"(1X,A,' Loaded with',I5,' Strings',I5,' Questions')",
         {"EOVTres8.DAT", 2210, 640},
         {" EOVTres8.DAT Loaded with 2210 Strings  640 Questions"}},
        {"(' Directory File ',A,'  Loaded with',I4,' City Files', I4,'  Regions')",
         {"WTH910.DIR", 213, 63},
         {" Directory File WTH910.DIR  Loaded with 213 City Files  63  Regions"}},
        {"(' Max # of STRINGS exceeded',I6)", {}, {" Max # of STRINGS exceeded"}},
        {"(i3,2(i2,'x'))", {1, 2, 3, 4, 5, 6, 7, 8}, {"  1 2x 3x", " 4x 5x", " 6x 7x", " 8x"}},
        {"(i5)", {}, {""}},
    });
}

// Without the colon the slash and the literal after it would still be written, leaving a second
// record " Size" behind " Unit". In (2(I2,:,',')) an item remains after 1, so the comma is
// written; after 2 nothing remains and the trailing comma is dropped. A colon needs no commas
// around it.
TEST(FormatWrite, AColonEndsTheWriteWhenNoItemIsLeft) {
    expectWrites({
        {"(1X,A,:,/,1X,'Size',I4)", {"Unit"}, {" Unit"}},
        {"(1X,A,:,/,1X,'Size',I4)", {"Unit", 12}, {" Unit", " Size  12"}},
        {"(1X,A:' and',I3)", {"a"}, {" a"}},
        {"(:'never')", {}, {""}},
        {"(2(I2,:,','))", {1, 2}, {" 1, 2"}},
    });
}

// When the format is used up and items remain, a new record starts at the last group of the
// outermost level, with its repeat count, or at the beginning if there is no such group. What
// stands before that group is not written again.
TEST(FormatWrite, RevertsToTheLastTopLevelGroupWithItsRepeatCount) {
    // In (a,2(i2,(i3)),i1) the inner (i3) is not the place of return, because it is nested. The
    // first record uses x and 1 to 5; the second starts again at 2(i2,(i3)) and takes 6 as i2, 7
    // as i3 and 8 as i2.
    expectWrites({
        {"(29i4)", {1, 2, 3}, {"   1   2   3"}},
        {"(3i4)", {1, 2, 3, 4, 5, 6, 7}, {"   1   2   3", "   4   5   6", "   7"}},
        {"(i3,'y')", {1, 2, 3}, {"  1y", "  2y", "  3y"}},
        {"(2(i2,1x),(i3,'z'))", {1, 2, 3, 4, 5}, {" 1  2   3z", "  4z", "  5z"}},
        {"(3(i2,1x),2(i4))", {1, 2, 3, 4, 5, 6, 7, 8}, {" 1  2  3    4   5", "   6   7", "   8"}},
        {"(a,2(i2,(i3)),i1)", {"x", 1, 2, 3, 4, 5, 6, 7, 8}, {"x 1  2 3  45", " 6  7 8"}},
    });
}

// A scale factor outlives the descriptor it is written on. Under 1P an F field shows ten times the
// value, so 1.5 prints as 15.00, whereas an E field only moves a digit across the point and lowers
// the exponent. Going back to a group does not reset it; an explicit 0p does.
TEST(FormatWrite, KeepsTheScaleFactorToTheEndOfTheFormatAndThroughReversion) {
    expectWrites({
        {"(1pe12.4,f8.2)", {1.5, 1.5}, {"  1.5000E+00   15.00"}},
        {"(1p,e10.2,(f8.2))", {1.5, 1.5, 1.5}, {"  1.50E+00   15.00", "   15.00"}},
        {"(a,1p3e14.5,0pf8.3)",
         {"v", 1.0, 2.0, 3.0, 4.0},
         {"v   1.00000E+00   2.00000E+00   3.00000E+00   4.000"}},
    });
}

// Each slash reached closes a record and opens another, so n slashes give n+1 records, empty ones
// included: (//a,2i5//) has four slashes and gives five records. In (4(1X,8F9.1/)) the write stops
// at the third F9.1, before the slash, and leaves one record.
TEST(FormatWrite, StartsARecordAtEachSlash) {
    expectWrites({
        {"(//a,2i5//)", {"x", 1, 2}, {"", "", "x    1    2", "", ""}},
        {"(1X,79('='),/)", {}, {" " + std::string(79, '='), ""}},
        {"(/)", {}, {"", ""}},
        {"(4(1X,8F9.1/))", {1.0, 2.0}, {"       1.0      2.0"}},
        {"(a,2/,a)", {"x", "y"}, {"x", "", "y"}},
    });
}

// X and the tabs move the position without writing, so blanks appear only when something is
// written further right; (a,5x) therefore gives "ab" with no trailing blanks.
TEST(FormatWrite, PositionsWithXAndTabs) {
    // Columns count from 1, and writing over earlier text replaces just the characters it covers.
    // After abcdef the position is column 7, so tl2 goes to column 5 and X replaces e. A tl9 after
    // two characters stops at column 1. In the last case " Heating:" fills 9 columns, so T31
    // leaves 21 blanks.
    expectWrites({
        {"(a,5x)", {"ab"}, {"ab"}},
        {"(a,5x,a)", {"ab", "c"}, {"ab     c"}},
        {"(1X)", {}, {""}},
        {"(a,t2,a)", {"abcdef", "X"}, {"aXcdef"}},
        {"(a,tl2,a)", {"abcdef", "X"}, {"abcdXf"}},
        {"(a,tl9,a)", {"xy", "ab"}, {"ab"}},
        {"(a,tr2,a)", {"abcdef", "X"}, {"abcdef  X"}},
        {"(t5,a,t1,a)", {"xy", "ab"}, {"ab  xy"}},
        {"(1X,A,A,T31,A,T51,A,'/',A)",
         {"Heating", ":", "12.5", "GJ", "yr"},
         {" Heating:" + std::string(21, ' ') + "12.5" + std::string(16, ' ') + "GJ/yr"}},
    });
}

// The flag tells the caller to leave the cursor on the line, as a prompt needs. It describes the
// last record only, and is set only if the write gets as far as the backslash.
TEST(FormatWrite, BackslashLeavesTheLastRecordOpen) {
    Output out =
        write("(' Vol. : ',A,T61, I2.2,2('/',I2.2),I4.2,':',i2.2\\)", {"DATA", 5, 3, 6, 14, 7});
    EXPECT_EQ(out.status, kOk);
    // " Vol. : DATA" takes 12 columns, so T61 leaves 48 blanks. I4.2 asks for at least two digits
    // in four columns, hence the two blanks before 14.
    EXPECT_EQ(out.records,
              std::vector<std::string>{" Vol. : DATA" + std::string(48, ' ') + "05/03/06  14:07"});
    EXPECT_TRUE(out.noLineEnd);

    // With no items the literals and slashes still run up to the backslash; the doubled slash
    // leaves an empty record between the two texts.
    out = write("(' Enter a new Path name or Q to Quit'//' ? '\\)", {});
    EXPECT_EQ(out.records,
              (std::vector<std::string>{" Enter a new Path name or Q to Quit", "", " ? "}));
    EXPECT_TRUE(out.noLineEnd);

    out = write("(a\\/a)", {"x", "y"});
    EXPECT_EQ(out.records, (std::vector<std::string>{"x", "y"}));
    EXPECT_FALSE(out.noLineEnd) << "a record begun after the backslash ends normally";

    out = write("(a,i5\\)", {"x"});
    EXPECT_FALSE(out.noLineEnd) << "output stopped before the backslash";
}

// Blanks inside a descriptor do not count, so 1 0X is 10X. Inside a literal they do count, and a
// doubled delimiter stands for one. Whatever follows the parenthesis that closes the format is
// ignored.
TEST(FormatWrite, AcceptsBlanksCaseAndOmittedCommasAroundLiterals) {
    expectWrites({
        {"( 1 0X , I 5 )", {7}, {"              7"}},
        {"(' ** WARNING ** Empty Directory ',A' or Error # =',I5)",
         {"C:\\OVT", 29},
         {" ** WARNING ** Empty Directory C:\\OVT or Error # =   29"}},
        {"(1p4e12.4)", {1.0f, 2.0f}, {"  1.0000E+00  2.0000E+00"}},
        {"(A,'it''s',\"say \"\"hi\"\"\")", {">"}, {">it'ssay \"hi\""}},
        {"(i3,2(i2,'x'))text after the format", {1}, {"  1"}},
    });
}

// The fields start full of # so that a column left alone can be told from one that was blanked.
// The final 1X writes nothing, yet column 10 ends up blank because the rest of the field is
// padded.
TEST(FormatWriteInto, FillsTheFieldAndReportsWhatDoesNotFit) {
    Chars<10> date = chars<10>("##########");
    EXPECT_EQ(writeInto(date, "(A3,1X,I2,'/',I2.2,1X)", {"Dec", 11, 6}), kOk);
    EXPECT_EQ(date.view(), "Dec 11/06 ");

    // Too long a record is cut on the right: the field keeps 1234 of 123456 and the status reports
    // the loss.
    Chars<4> small = chars<4>("####");
    EXPECT_EQ(writeInto(small, "(i6)", {123456}), kFieldOverflow);
    EXPECT_EQ(small.view(), "1234");

    // A field holds one record. The first is kept and padded, and the second counts as overflow
    // even though its text would be short enough.
    Chars<4> twoRecords = chars<4>("####");
    EXPECT_EQ(writeInto(twoRecords, "(i2/i2)", {1, 2}), kFieldOverflow);
    EXPECT_EQ(twoRecords.view(), " 1  ");

    // Unlike an overflow, a broken format or an item of the wrong kind leaves the field as it was,
    // so the caller's old contents survive both calls.
    Chars<4> untouched = chars<4>("####");
    EXPECT_EQ(writeInto(untouched, "(i2", {1}), kBadFormat);
    EXPECT_EQ(writeInto(untouched, "(i2)", {"x"}), kItemMismatch);
    EXPECT_EQ(untouched.view(), "####");
}

}  // namespace
}  // namespace ovt::format
