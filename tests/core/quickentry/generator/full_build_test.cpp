// The full build end to end: the default quick-entry house generated with
// its systems, saved as a house file and opened again.
#include <gtest/gtest.h>

#include <string>

#include "core/house/house_file_handler.h"
#include "core/records/coolcm.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {
namespace {

using FullBuildTest = SystemsTest;

// Drives the quick-entry commands in order (new house, defaults, data fix, build), then saves the
// result and loads it back for comparison with a copy taken before the save. The stages share the
// global records RAWDAT, RAWCHR, QEM001 and FILNAM, so their order matters, and a failed ASSERT_EQ
// ends the test before later stages read half-built data.
TEST_F(FullBuildTest, DefaultHouseIsGeneratedSavedAndOpenedAgain) {
    int32_t status = -1;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    QEMFUN(QEM_DATFIX, status);
    ASSERT_EQ(status, 0);
    QEMFUN(QEM_BUILD, status);
    ASSERT_EQ(status, 0) << "the default house is generated";
    EXPECT_GT(RAWDAT.WTHRF, 0) << "its station";
    EXPECT_EQ(RAWDAT.WTHRF, QEM001.QemOpt(36));
    EXPECT_EQ(RAWDAT.HTGTYP(), QEM001.QemOpt(10)) << "its heating fuel";
    EXPECT_GE(RAWDAT.NDHW(), 0);
    EXPECT_GT(RAWDAT.BLDAY, 0.0f) << "its base load";
    const std::string company(RAWCHR.Company.view());
    EXPECT_EQ(company.substr(0, 19), "GVDEP Lumiva gen3 -");

    RawdatRecord built = RAWDAT;
    const std::string file = (home.path() / "built.hdf").string();
    FILNAM.HFILE1.assign(file);
    // Success is 1 here, while the commands above report it as 0, so each variable starts at a
    // value that cannot pass for success.
    int32_t success = 0;
    HSEHND(HSEHND_SAVE, success);
    ASSERT_EQ(success, 1);
    // Emptying the record makes the comparisons below depend on what the load brings back, not on
    // what the build left in memory.
    RAWDAT = RawdatRecord{};
    FILNAM.HFILE1.assign(file);
    HSEHND(HSEHND_LOAD, success);
    ASSERT_EQ(success, 1);
    EXPECT_EQ(RAWDAT.WTHRF, built.WTHRF);
    EXPECT_EQ(RAWDAT.HTGTYP(), built.HTGTYP());
    EXPECT_EQ(RAWDAT.GenDes(323), built.GenDes(323));
    EXPECT_FLOAT_EQ(RAWDAT.BLDAY, built.BLDAY);
    EXPECT_FLOAT_EQ(RAWDAT.HSEVOL, built.HSEVOL);
    EXPECT_EQ(RAWDAT.VNTTYP, built.VNTTYP);
}

}  // namespace
}  // namespace ovt::testing
