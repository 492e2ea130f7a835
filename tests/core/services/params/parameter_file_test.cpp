/*
 * Runs GetPrm on parameter files written into the test's home folder and checks both the returned
 * status and what lands in the DIRWTH, PARM and PARMCH records. The fixture first names the
 * current file in FILNAM and loads a language text pair, and each test then writes a
 * Dat/PARAM8.DAT, or none, before calling getPrm. Whole, empty, cut-off, wrongly counted and
 * missing files are covered.
 */
#include <gtest/gtest.h>

#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/io_status.h"
#include "core/services/params/parameter_file.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/startup/data_files.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

using testing::parameterFile;
using testing::parameterSet;

class ParameterFileTest : public testing::CoreStateTest {
protected:
    ParameterFileTest() {
        FILNAM.CURFIL(1).assign("PARAM8.DAT");
        testing::TextPairSource texts = testing::startupTexts({});
        testing::writeTextPair(texts, home / "Dat", 'E');
        // Two entries of 18 characters, each a 12-character name and four blanks inside angle
        // brackets, fill the 36 characters exactly.
        Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c), ok);
        EXPECT_EQ(ok, 1);
    }
    // The status starts at -1 so that a call which never sets it can't pass for 0. The completed
    // path is checked on each call, including those that fail.
    int32_t getPrm() {
        Chars<256> dir, path;
        dir.assign(homeFolder());
        int32_t status = -1;
        GetPrm(DEVICE.LUNTAB(4), dir, path, status);
        EXPECT_EQ(std::string(trimmed(path.view())), homeFolder() + "Dat\\PARAM8.DAT");
        return status;
    }
};

TEST_F(ParameterFileTest, SetsAreSpreadOverTheRecordsBySetNumber) {
    home.write("Dat/PARAM8.DAT", parameterFile({parameterSet("BCIN_1", 1.0f), parameterSet("SCN_1", 100.0f)}));
    ASSERT_EQ(getPrm(), 0);
    EXPECT_EQ(DIRWTH.NPARM, 2);
    EXPECT_EQ(std::string(PARMCH.PRMNAM(2).view()), "SCN_1   ");
    EXPECT_EQ(PARM.PRMVAL(1, 1), 1.0f);
    // The values of a set count up from its first one, so value 40 of the second set is 100 + 39 =
    // 139.
    EXPECT_EQ(PARM.PRMVAL(40, 2), 139.0f);
    EXPECT_EQ(PARM.PRMIA(2), 1);
    EXPECT_EQ(PARM.PRMIB(1), 2);
    EXPECT_EQ(PARM.PRMFLG(2, 16), 9);
}

TEST_F(ParameterFileTest, NoSetsIsAValidFile) {
    home.write("Dat/PARAM8.DAT", parameterFile({}));
    EXPECT_EQ(getPrm(), 0);
    EXPECT_EQ(DIRWTH.NPARM, 0);
}

TEST_F(ParameterFileTest, AFileEndingEarlyKeepsTheSetsReadSoFar) {
    std::string file = parameterFile({parameterSet("BCIN_1", 5.0f), parameterSet("BCIN_2")});
    // Dropping one byte leaves the last set incomplete. NPARM still ends up as 2, so callers must
    // look at the status, not at the count.
    file.resize(file.size() - 1);
    home.write("Dat/PARAM8.DAT", file);
    EXPECT_EQ(getPrm(), kParameterFileDamaged);
    EXPECT_EQ(DIRWTH.NPARM, 2);
    EXPECT_EQ(PARM.PRMVAL(1, 1), 5.0f);
}

TEST_F(ParameterFileTest, MoreSetsThanTheRecordsHoldAreRefused) {
    home.write("Dat/PARAM8.DAT", parameterFile({parameterSet("BCIN_1")}, 257));
    EXPECT_EQ(getPrm(), kParameterFileDamaged);
    EXPECT_EQ(DIRWTH.NPARM, 0);
    home.write("Dat/PARAM8.DAT", parameterFile({}, -1));
    EXPECT_EQ(getPrm(), kParameterFileDamaged);
    EXPECT_EQ(DIRWTH.NPARM, 0);
}

TEST_F(ParameterFileTest, AMissingFileIsReportedWithItsName) {
    EXPECT_EQ(getPrm(), kIoFileNotFound);
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_NE(boxTexts()[0].find(" Unable to open PARAM8.DAT"), std::string::npos);
    EXPECT_NE(boxTexts()[1].find(" Param FileName=" + homeFolder() + "Dat\\PARAM8.DAT"), std::string::npos);
}

}  // namespace
}  // namespace ovt
