/*
 * Checks how BSMCFGL finds the feature codes of a numbered foundation configuration in the text
 * lists of the loaded language. The fixture writes an English and a French pair of text files,
 * loads one of them through LODLANG, and asks for sets by number. Each test sets DIRWTH.NPARM
 * first, because numbers outside 1 to NPARM give no codes. The tests cover where a set of codes
 * ends, the step from one list to the next, a change of language, and a label that cannot be read.
 */
#include "core/services/params/foundation_configurations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/startup/data_files.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

class FoundationConfigurationsTest : public testing::CoreStateTest {
protected:
    void loadTexts(const testing::TextPairSource& english, const testing::TextPairSource& french) {
        testing::writeTextPair(english, home / "Dat", 'E');
        testing::writeTextPair(french, home / "Dat", 'F');
        loadLanguage(0);
    }
    void loadLanguage(int32_t language) {
        // Must be set before LODLANG: the names below are the same for both languages, and this
        // word alone selects the pair.
        DEVICE.IODFLT(6) = language;
        Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c), ok);
        ASSERT_EQ(ok, 1);
    }
    std::vector<int32_t> codes(int32_t set, int32_t& status) {
        int32_t n = -1;
        // The nines show whether BSMCFGL itself clears the places after the last code.
        int32_t out[kFeatureCodes] = {9, 9, 9, 9, 9, 9, 9, 9};
        BSMCFGL(set, n, out, status);
        EXPECT_TRUE(std::all_of(out + n, out + kFeatureCodes, [](int32_t c) { return c == 0; }));
        return std::vector<int32_t>(out, out + n);
    }
};

// 47 is the last code accepted. In set 2 the 48 ends the codes and the 3 after it is lost; in set
// 4 the -1 does the same to the 4. Set 5 fills all eight places, with no end mark.
TEST_F(FoundationConfigurationsTest, CodesEndAtTheFirstOutsideOneTo47) {
    DIRWTH.NPARM = 5;  // 2 items in list 1060
    const testing::TextPairSource texts =
        testing::startupTexts({{1, 14, 18}, {47, 48, 3}, {}, {2, -1, 4}, {9, 10, 12, 36, 2, 4, 5, 6}});
    loadTexts(texts, texts);
    int32_t status = -1;
    EXPECT_EQ(codes(1, status), (std::vector<int32_t>{1, 14, 18}));
    EXPECT_EQ(status, 0);
    EXPECT_EQ(codes(2, status), (std::vector<int32_t>{47}));
    EXPECT_EQ(codes(3, status), std::vector<int32_t>{});
    EXPECT_EQ(codes(4, status), (std::vector<int32_t>{2}));
    EXPECT_EQ(codes(5, status), (std::vector<int32_t>{9, 10, 12, 36, 2, 4, 5, 6}));
    EXPECT_EQ(codes(0, status), std::vector<int32_t>{});
    EXPECT_EQ(codes(6, status), std::vector<int32_t>{});
}

// An item holds four sets, so 14 items cover 4 * 14 = 56 and set 57 opens list 1061.
TEST_F(FoundationConfigurationsTest, ConfigurationsBeyondFourteenItemsComeFromTheNextList) {
    std::vector<std::vector<int32_t>> sets(60);
    sets[55] = {1, 2};  // set 56, item 14 of list 1060
    sets[56] = {3};     // set 57, item 1 of list 1061
    DIRWTH.NPARM = 60;
    const testing::TextPairSource texts = testing::startupTexts(sets);
    ASSERT_TRUE(texts.lists.count(1061));
    loadTexts(texts, texts);
    int32_t status = -1;
    EXPECT_EQ(codes(56, status), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(codes(57, status), (std::vector<int32_t>{3}));
}

TEST_F(FoundationConfigurationsTest, ALanguageSwitchRebuildsTheTable) {
    DIRWTH.NPARM = 1;
    loadTexts(testing::startupTexts({{1}}), testing::startupTexts({{2}}));
    int32_t status = -1;
    EXPECT_EQ(codes(1, status), std::vector<int32_t>{1});
    // The call above has already built the table from the English lists; keeping it would give 1
    // again.
    loadLanguage(1);
    EXPECT_EQ(codes(1, status), std::vector<int32_t>{2});
}

TEST_F(FoundationConfigurationsTest, AnUnreadableLabelFailsEveryCallUntilTheLanguageChanges) {
    DIRWTH.NPARM = 1;
    testing::TextPairSource broken = testing::startupTexts({{1}});
    broken.lists[1060] = testing::listEntry({"0a"});
    loadTexts(broken, testing::startupTexts({{3}}));
    int32_t status = 0;
    EXPECT_EQ(codes(1, status), std::vector<int32_t>{});
    EXPECT_NE(status, 0);
    // The failure is still reported on a second call, not only on the one that first met the bad
    // label.
    codes(1, status);
    EXPECT_NE(status, 0);
    loadLanguage(1);
    EXPECT_EQ(codes(1, status), std::vector<int32_t>{3});
    EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace ovt
