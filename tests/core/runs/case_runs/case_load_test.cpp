// LV8IMPORT's load: its statuses, the fuel-cost file other hosts do not
// use, and the marker of a batch house file (the weather library a batch
// file of a user's weather names is not reached by these fixtures).
#include <gtest/gtest.h>

#include <string>

#include "core/house/house_file_handler.h"
#include "core/house/house_fixture.h"
#include "core/house/new_house.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/case_runs.h"

namespace ovt::testing {
namespace {

// Writes houses to files under a chosen host, reads them back through LV8IMPORT and checks both
// the status and what the load did to the global records. Fields set before saveAs go into the
// file; fields changed between saveAs and loadWithCaseRun are there to be overwritten or acted on
// by the load. The host in IODFLT(23) therefore counts twice, at the save and again at the load,
// and some tests switch it in between.
class CaseLoadTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        DEVICE.IODFLT(23) = kPlainHost;
        DEVICE.IODFLT(26) = 0;
        DEVICE.IODFLT(27) = 0;
        NEWHSE();
        // Location, region and city name are all taken from directory entry 3, so that the three
        // fields agree in the saved house.
        RAWDAT.WTHRF = 3;
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(3));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(3);
    }

    // A failed ASSERT ends this helper but not the test that called it, which then goes on to its
    // load.
    void saveAs(const std::string& name) {
        FILNAM.HFILE1.assign(pathOf(name));
        int32_t success = 0;
        HSEHND(HSEHND_SAVE, success);
        ASSERT_EQ(success, 1);
    }

    // The boxes are emptied first, so those found afterwards belong to this load. The status
    // starts at -1, which no test expects, so a call that leaves it alone is noticed.
    int32_t loadWithCaseRun(const std::string& name) {
        FILNAM.HFILE1.assign(pathOf(name));
        boxes.clear();
        int32_t status = -1;
        LV8IMPORT(LV8IMPORT_LOAD, status);
        return status;
    }
};

TEST_F(CaseLoadTest, StatusTellsLoadedAndUpgradeCase) {
    saveAs("plain.hdf");
    DEVICE.IODFLT(23) = kInteractiveProgram;  // its files carry the quick-entry model
    QEM001.QemOpt(66) = 1;
    saveAs("upgraded.hdf");
    // Both files are loaded under the plain host, so the 2 comes from what upgraded.hdf holds and
    // not from the host at load time.
    DEVICE.IODFLT(23) = kPlainHost;
    EXPECT_EQ(loadWithCaseRun("plain.hdf"), 1);
    EXPECT_EQ(loadWithCaseRun("upgraded.hdf"), 2);
    EXPECT_EQ(loadWithCaseRun("missing.hdf"), 0);
}

TEST_F(CaseLoadTest, LoadingDerivesTheExponentOfABlowerDoorUpgrade) {
    DEVICE.IODFLT(23) = kInteractiveProgram;
    Qem001Record& q = QEM001;
    q.QemOpt(6) = 1;
    q.QemOpt(28) = 1;
    q.QemOpt(65) = 2;
    q.QemOpt(66) = 1;
    q.QemRel(4) = 400.0f;
    q.QemRel(5) = 3.5f;
    q.QemRel(6) = 600.0f;
    q.QemRel(243) = 0.0f;
    ECODAT.CaseOpt(2, 152) = 2;
    saveAs("tested.hdf");
    // Neither the saved 0 nor this 0.5 can pass for the result: the 0.594 has to be worked from
    // the volume of 400, the 3.5 air changes and the leakage area of 600.
    q.QemRel(243) = 0.5f;
    EXPECT_EQ(loadWithCaseRun("tested.hdf"), 2);
    EXPECT_NEAR(q.QemRel(243), 0.594369f, 2e-5f);
    EXPECT_EQ(ECODAT.CaseRel(1, 243), q.QemRel(243));
    EXPECT_EQ(ECODAT.CaseOpt(2, 152), 1);
}

TEST_F(CaseLoadTest, AFileWithoutUpgradeFillsTheBaseImage) {
    DEVICE.IODFLT(23) = kInteractiveProgram;
    QEM001.QemOpt(66) = 0;
    QEM001.QemOpt(10) = 4;
    QEM001.QemRel(104) = 5.25f;
    QEM002.QemCod(3).assign("2123400000");
    saveAs("base.hdf");
    // The base image is wiped after the save, so the 4 and the 5.25 can come back only through the
    // load.
    ECODAT.CaseOpt(1, 10) = 0;
    ECODAT.CaseRel(1, 104) = 0.0f;
    EXPECT_EQ(loadWithCaseRun("base.hdf"), 1);
    EXPECT_EQ(ECODAT.CaseOpt(1, 10), 4);
    EXPECT_EQ(ECODAT.CaseRel(1, 104), 5.25f);
    EXPECT_EQ(ECODAT.CaseCod(1, 3).view(), "2123400000");
}

TEST_F(CaseLoadTest, OtherHostsDropTheHousesCostFile) {
    // The field name is what the house file carries and shown is what the alert prints: "Mine.cst
    // copy" is reported as "Mine.cst". The extension counts in either case, but not as early as in
    // "A.CST".
    struct Case { const char* what; int32_t host; const char* name; bool dropped; std::string shown; };
    const Case cases[] = {
        {"plain host", kPlainHost, "Mine.cst copy", true, "Mine.cst"},
        {"energy-code application", kEnergyCodeApplication, "RATES.CST", true, "RATES.CST"},
        {"interactive program", kInteractiveProgram, "Mine.cst", false, ""},
        {"extension too early", kPlainHost, "A.CST", false, ""},
        {"no extension", kPlainHost, "Mine.txt", false, ""},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(23) = c.host;
        FUELC02.FCFiln.assign(c.name);
        FUELC01.FRSet = 0;
        FUELC01.FCCalc = 0;
        saveAs("costs.hdf");
        FUELC02.FCFiln.blank();
        EXPECT_EQ(loadWithCaseRun("costs.hdf"), 1) << c.what;
        EXPECT_EQ(text(FUELC02.FCFiln), c.dropped ? "" : c.name) << c.what;
        if (!c.dropped) continue;
        EXPECT_EQ(FUELC01.FCFLdd, 0) << c.what;
        EXPECT_EQ(FUELC01.FRSet, 0) << c.what;
        EXPECT_EQ(FUELC01.FCCalc, 0) << c.what;
        ASSERT_EQ(boxes.shown().size(), 1u) << c.what;
        EXPECT_NE(boxes.shown()[0].text.find("The fuel-cost file " + c.shown + " named"), std::string::npos)
            << boxes.shown()[0].text;
    }
}

TEST_F(CaseLoadTest, BatchFileMarkerIsCarriedForOneCall) {
    RAWDAT.GenDes(134) = 4;
    RAWDAT.GenDes(135) = 5;
    saveAs("batch.hdf");
    DEVICE.IODFLT(26) = 900;  // what the batch reader leaves
    EXPECT_EQ(loadWithCaseRun("batch.hdf"), 1);
    EXPECT_EQ(DEVICE.IODFLT(26), 0);
    EXPECT_EQ(DEVICE.IODFLT(27), 900);
    EXPECT_EQ(RAWDAT.GenDes(134), 0);
    EXPECT_EQ(RAWDAT.GenDes(135), 0);

    // The next call only clears the marker.
    QEM001.QemRel(5) = 7.0f;
    // Status 0 would also fit a load that failed. The cleared IODFLT(27) and the empty box list
    // are what show that this call did no more than drop the marker.
    EXPECT_EQ(loadWithCaseRun("missing.hdf"), 0);
    EXPECT_EQ(DEVICE.IODFLT(27), 0);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(loadWithCaseRun("missing.hdf"), 0);
}

}  // namespace
}  // namespace ovt::testing
