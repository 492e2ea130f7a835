/*
 * Runs INISTR on descriptors placed in PFILE1 and checks the format table it builds in the same
 * record. Each different descriptor gets one numbered entry with a format string, a width and a
 * kind, and each variable gets the number of its entry. describe has to come before INISTR because
 * it sets both the descriptors and their count. Two further tests cover a type letter that is not
 * known and a full table.
 */
#include "core/cases/export_formats.h"

#include <gtest/gtest.h>

#include <string>

#include "core/records/case_list.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

class ExportFormatsTest : public testing::CoreStateTest {
protected:
    void describe(const std::vector<std::string>& descriptors) {
        PFILE1.NumVar = int32_t(descriptors.size());
        for (std::size_t k = 0; k < descriptors.size(); ++k) PFILE1.VarDsc(k + 1).assign(descriptors[k]);
    }
    std::string format(int32_t j) { return std::string(trimmedFormat(j)); }
    std::string_view trimmedFormat(int32_t j) {
        const std::string_view text = PFILE1.FmtStr(j).view();
        // For an all-blank slot find_last_not_of returns npos, and adding 1 wraps to 0, which
        // gives an empty view.
        return text.substr(0, text.find_last_not_of(' ') + 1);
    }
};

TEST_F(ExportFormatsTest, DescriptorsAreNumberedInOrderOfFirstUse) {
    describe({"A30", "F8.1", "A30", "I4", "F10.2", "I4", "A1"});
    INISTR();
    EXPECT_EQ(PFILE1.NumFmp, 5);
    // The second A30 takes number 1 again and the second I4 number 3, so seven variables need only
    // five formats.
    const int32_t expected[] = {1, 2, 1, 3, 4, 3, 5};
    for (int k = 1; k <= 7; ++k) EXPECT_EQ(PFILE1.VarFmt(k), expected[k - 1]) << k;

    struct Case {
        int32_t j;
        std::string_view format;
        int32_t width, kind;
    };
    // Text formats gain ",a1" behind the field, but the width stays that of the field alone: A30
    // gives 30.
    for (const Case& c : {Case{1, "(A30,a1)", 30, 1}, Case{2, "(F8.1)", 8, 2}, Case{3, "(I4)", 4, 3},
                          Case{4, "(F10.2)", 10, 2}, Case{5, "(A1,a1)", 1, 1}}) {
        EXPECT_EQ(format(c.j), c.format);
        EXPECT_EQ(PFILE1.FmtWid(c.j), c.width) << c.format;
        EXPECT_EQ(PFILE1.FmtTyp(c.j), c.kind) << c.format;
    }
}

// Type letters are told apart by case, so "a30" is not known. INISTR still goes on to I4, which
// keeps entry 2.
TEST_F(ExportFormatsTest, AnUnknownTypeLetterIsAnAbnormalEnd) {
    describe({"a30", "I4"});
    INISTR();
    EXPECT_TRUE(shownBox("9032"));
    EXPECT_EQ(PFILE1.FmtTyp(2), 3);
}

TEST_F(ExportFormatsTest, MoreFormatsThanTheTableHoldsAreLeftOut) {
    std::vector<std::string> descriptors;
    // Widths 1 to 34 make 34 different descriptors, two more than the table's 32 entries. Variable
    // 33 is left with format 0.
    for (int w = 1; w <= 34; ++w) descriptors.push_back("A" + std::to_string(w));
    describe(descriptors);
    INISTR();
    EXPECT_EQ(PFILE1.NumFmp, 32);
    EXPECT_EQ(PFILE1.VarFmt(32), 32);
    EXPECT_EQ(PFILE1.VarFmt(33), 0);
    EXPECT_TRUE(shownBox("export formats"));
}

}  // namespace
}  // namespace ovt
