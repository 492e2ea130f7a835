/*
 * Checks how the batch save picks its mode from words in the house records and how it turns house
 * texts into file names. The mode decides which record names the file and which ending it gets,
 * and the text passes through the same cleaning that plainFileName is tested for on its own.
 */
#include "core/house/batch_names.h"

#include <gtest/gtest.h>

#include "batch_fixture.h"
#include "core/records/filnam.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

using BatchNames = testing::BatchHouseTest;

TEST(BatchFileNames, HouseTextsBecomePlainFileNames) {
    struct Case {
        std::string_view text;
        std::string_view name;
    };
    // Separators, colons and control characters go, then pairs of dots, then trailing blanks;
    // leading blanks stay. So ".../x" becomes "...x" and then ".x". The literal with \x01 is split
    // because the following c would be read as another hex digit.
    const Case cases[] = {
        {"TEST1     ", "TEST1"},
        {"../../etc/passwd", "etcpasswd"},
        {"..\\..\\Windows\\win", "Windowswin"},
        {"C:house", "Chouse"},
        {"a\tb\x01" "c\x7f", "abc"},
        {"....", ""},
        {".../x", ".x"},
        {"  spaced name  ", "  spaced name"},
    };
    for (const Case& c : cases) EXPECT_EQ(plainFileName(c.text), c.name) << c.text;
}

TEST(BatchFileNames, FoundationFileReplacesTheLastThreeCharacters) {
    EXPECT_EQ(foundationFileName("/home/TEST1.V71   "), "/home/TEST1.V80");
    // Too short a name gives an empty result, not "aV80".
    EXPECT_EQ(foundationFileName("a.V7"), "");
}

TEST_F(BatchNames, ModeWordsAreTestedInOrder) {
    struct Case {
        std::string_view postalCode;
        std::string_view info5;
        int genDes134;
        BatchMode mode;
    };
    // Earlier words win: SAVEAS beats BatchV80, and SAVV40 beats BatchV90. GenDes(134) = 1 selects
    // the house file without a word, and lower case does not match.
    const Case cases[] = {
        {"SAVEAS", "BatchV80", 0, BatchMode::HouseFile},
        {"", "", 1, BatchMode::HouseFile},
        {"SAVV40", "BatchV90", 0, BatchMode::BatchFiles},
        {"", "BatchV80", 0, BatchMode::BatchFiles},
        {"", "BatchV90", 0, BatchMode::BatchV90},
        {"saveas", "batchv80", 0, BatchMode::None},
        {"K1A 0B1", "", 0, BatchMode::None},
    };
    for (const Case& c : cases) {
        RAWCHR.CLTPC.assign(c.postalCode);
        QEM005.QemInfo5.assign(c.info5);
        RAWDAT.GenDes(134) = static_cast<int16_t>(c.genDes134);
        EXPECT_EQ(batchSaveMode(), c.mode) << c.postalCode << "/" << c.info5;
    }
}

TEST_F(BatchNames, NamesStayInTheHomeFolder) {
    // The house file is named from HseId0, both batch modes from QemInfo6.
    RAWCHR.HseId0(1).assign("../Smith/House");
    QEM005.QemInfo6.assign("..\\TEST1");
    EXPECT_EQ(batchFileName(BatchMode::HouseFile), homePrefix() + "SmithHouse.Hdf");
    EXPECT_EQ(batchFileName(BatchMode::BatchFiles), homePrefix() + "TEST1.V71");
    EXPECT_EQ(batchFileName(BatchMode::BatchV90), homePrefix() + "TEST1.v90");
}

TEST_F(BatchNames, NothingToNameAFileByGivesNoName) {
    // This cleans down to nothing; without the empty result the file would be called just ".Hdf".
    RAWCHR.HseId0(1).assign("../..");
    EXPECT_EQ(batchFileName(BatchMode::HouseFile), "");
    QEM005.QemInfo6.blank();
    EXPECT_EQ(batchFileName(BatchMode::BatchFiles), "");
}

}  // namespace
}  // namespace ovt
