// The host's entry to a reconciliation: operations it does not know, the
// house with valid results, the weather file's search, graph and report
// before any year, and the report driver closing what it opened.
#include "core/runs/reconciliation/reconcile.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "core/calc/reconciliation/reconciliation_fixture.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/runs/reconciliation/reconciliation_driver.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"

namespace ovt::testing {
namespace {

class ReconcileTest : public ReconciliationTest {
protected:
    int32_t call(int32_t op) {
        int32_t status = -1;
        RECONCILE(&op, &rec, &status);
        return status;
    }
    void weatherFile(const std::string& name) {
        std::memset(rec.WTHFIL.c, ' ', rec.WTHFIL.size());
        std::memcpy(rec.WTHFIL.c, name.data(), name.size());
        rec.WTHFIL.c[name.size()] = '\0';
    }
    RecdatRecord rec{};
};

TEST_F(ReconcileTest, AnUnknownOperationIsRefused) {
    EXPECT_EQ(call(5), 234);
    EXPECT_TRUE(shownBox(" Reconcile call #  5"));
}

TEST_F(ReconcileTest, AHouseWithValidResultsIsRefusedWhateverTheAnswer) {
    DEVICE.CALDON = 1;
    DEVICE.NOHSE = 0;
    MCP001.RECSTA(1) = 1;
    boxes.script({1});
    EXPECT_EQ(call(REC_SETUP), 234);
    EXPECT_TRUE(shownBox("not saved"));
    EXPECT_EQ(MCP001.RECSTA(1), 0);
    EXPECT_EQ(MCP001.RECCTL(1), 0);
    DEVICE.CALDON = 0;
}

TEST_F(ReconcileTest, TheWeatherFileIsSearchedAndAnExistingOneKept) {
    DEVICE.CALDON = 0;
    rec.NYEARS = 2;
    weatherFile(homeFolder() + "NOWHERE2019.WTH");
    const RecdatRecord before = rec;
    EXPECT_EQ(call(REC_SETUP), 7007);
    EXPECT_EQ(std::memcmp(rec.WTHFIL.c, before.WTHFIL.c, rec.WTHFIL.size()), 0);
    EXPECT_EQ(MCP001.RECCTL(2), 2);
    EXPECT_EQ(std::string(MCP002.YRWNAM(3, 1).view().substr(0, 3)), "N/A");

    const std::string existing = homeFolder() + "CITY2019.WTH";
    std::ofstream(existing) << "x";
    weatherFile(existing);
    const RecdatRecord named = rec;
    EXPECT_EQ(call(REC_SETUP), 0);
    EXPECT_EQ(std::memcmp(rec.WTHFIL.c, named.WTHFIL.c, rec.WTHFIL.size()), 0);
}

// A house whose file cannot be loaded is refused, whatever the house left
// in memory was (one of the program's complete houses too); the house path
// and the weather path come back, and the house keeps the weather file and
// years it had: nothing to save after a failure.
TEST_F(ReconcileTest, ALoadThatFailsPutsBackTheHouseAsItWas) {
    const std::string missing = homeFolder() + "GONE.HDF";
    for (const int16_t modeInMemory : {0, 1}) {
        SCOPED_TRACE(modeInMemory);
        boxes.clear();
        FILNAM.LSTHSE.assign(missing);
        FILNAM.HFILE1.assign(homeFolder() + "OTHER.HDF");
        const PathField weatherPath = FILNAM.WTHPTH;
        MCP002.RECFIL(1).assign(homeFolder() + "EARLIER2018.WTH");
        RAWDAT.reconciliationYears() = 2;
        RAWDAT.programMode() = modeInMemory;
        DEVICE.HSEOPN = 1;
        DEVICE.CALDON = 0;
        rec.NYEARS = 3;
        weatherFile(homeFolder() + "CITY2019.WTH");
        EXPECT_EQ(call(REC_LOAD), 584);
        EXPECT_TRUE(shownBox("GONE.HDF"));
        EXPECT_EQ(FILNAM.HFILE1.view(), FILNAM.LSTHSE.view());
        EXPECT_EQ(FILNAM.WTHPTH.view(), weatherPath.view());
        EXPECT_EQ(DEVICE.CALDON, 0);
        EXPECT_EQ(DEVICE.HSEOPN, 0);
        EXPECT_EQ(RAWDAT.reconciliationYears(), 2);
        EXPECT_EQ(std::string(trimmed(MCP002.RECFIL(1).view())), homeFolder() + "EARLIER2018.WTH");
    }
}

TEST_F(ReconcileTest, GraphAndReportNeedACalculatedYear) {
    MCP001.RECCTL(8) = 0;
    EXPECT_EQ(call(REC_GRAPH), 581);
    EXPECT_EQ(call(REC_REPORT), 581);
    EXPECT_TRUE(shownBox("no year has been calculated"));
}

TEST_F(ReconcileTest, AReportThatWritesNothingClosesWhatItOpened) {
    Mcp001Record& t = MCP001;
    t.RECCTL(8) = 1;
    t.CMPNUM = 3;
    FILNAM.LSTHSE.assign(homeFolder() + "h.hdf");
    const int16_t kept = RAWDAT.GenDes(322);
    RAWDAT.GenDes(322) = -1;
    EXPECT_EQ(call(REC_REPORT), 0);
    EXPECT_FALSE(isUnitOpen(DEVICE.LO));
    RAWDAT.GenDes(322) = kept;
    // Too few months: the alert says whether years were calculated.
    t.CMPNUM = 2;
    boxes.clear();
    EXPECT_EQ(call(REC_REPORT), 0);
    EXPECT_TRUE(shownBox("Too few months"));
}

}  // namespace
}  // namespace ovt::testing
