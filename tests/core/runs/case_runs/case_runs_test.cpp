// The case runs: making a case working, the batch marker, the savings
// calculator's reset and unknown operations.
#include "core/runs/case_runs/case_runs.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calc/air/as_operated.h"
#include "core/calc/calc_fixture.h"
#include "core/cases/memtran.h"
#include "core/house/house_snapshot.h"
#include "core/records/bsmt96.h"
#include "core/records/byte_positions.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/case_runs/case_steps.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {
namespace {

// Runs the case operations on houses built in memory and checks which case ends up working. The
// working case is in QEM001 and the stored images in ECODAT, slot 1 for the base and slot 2 for
// the upgrade; MEMTRAN stores or fetches an image, and LV8IMPORT makes one working and settles its
// as-operated correction. QemRel(5) tells the cases of the blower-door house apart: 3.5 is the
// base, 1.5 the upgrade and 9.9 neither. All of this is global state, so the fixture puts DEVICE
// back after each test.
class CaseRunsTest : public testing::CalcTest {
protected:
    // DEVICE is copied here, before SetUp writes the host and the markers. The destructor also
    // runs after a failed assertion, so the settings do not reach the next test.
    CaseRunsTest() : device_(DEVICE) {}
    ~CaseRunsTest() override { DEVICE = device_; }

    void SetUp() override {
        CalcTest::SetUp();
        DEVICE.IODFLT(23) = kInteractiveProgram;
        DEVICE.IODFLT(26) = 0;
        // A marker left in IODFLT(27) would use up the first LV8IMPORT call of a test, as
        // BatchMarkerLastsOneCall shows.
        DEVICE.IODFLT(27) = 0;
        DEVICE.IODFLT(42) = 0;
    }

    // A blower-door house with an upgrade case whose upgrade image asks for
    // the as-operated correction; base and upgrade differ in their air
    // change rate.
    static void blowerDoorHouse() {
        Qem001Record& q = QEM001;
        q.QemOpt(6) = 1;
        q.QemOpt(28) = 1;
        q.QemOpt(65) = 2;
        q.QemOpt(66) = 1;
        // Set before either image is stored, so both ask for the correction; the tests rely on the
        // base image asking for it too.
        q.QemOpt(152) = 1;
        q.QemRel(4) = 400.0f;
        q.QemRel(5) = 3.5f;
        q.QemRel(6) = 600.0f;
        q.QemRel(243) = 0.6f;
        int32_t status = 0;
        // The order matters: the base is stored while QemRel(5) is 3.5, and the upgrade after it
        // has been changed to 1.5. Everything else is the same in both images.
        MEMTRAN(MEMTRAN_SAVBASE, status);
        q.QemRel(5) = 1.5f;
        MEMTRAN(MEMTRAN_SAVUPG, status);
        q.QemRel(5) = 9.9f;  // neither case
    }

    static int32_t lv8import(int32_t op) {
        // Starting at -1 shows that a 0 was written by the call.
        int32_t status = -1;
        LV8IMPORT(op, status);
        return status;
    }

private:
    HouseRestoredOnExit house_;
    DeviceRecord device_;
};

TEST_F(CaseRunsTest, BaseCaseIsNeverCorrectedAndMarksTheUpgrade) {
    blowerDoorHouse();
    // Both values differ from what the house holds (its exponent is 0.6), so finding 0.0321 and
    // 0.61 in slot 2 proves that they were taken from CALDAT.
    CALDAT.C = 0.0321f;
    CALDAT.E1 = 0.61f;
    ASSERT_EQ(ECODAT.CaseOpt(1, 152), 1) << "the base image asked for the correction";
    lv8import(LV8IMPORT_BASE);
    EXPECT_EQ(QEM001.QemRel(5), 3.5f) << "the base case is working";
    // The mark 2 switches the correction off. It must stand in the working case and in the base
    // image, while the upgrade's mark stays at 1.
    EXPECT_EQ(QEM001.QemOpt(152), 2);
    EXPECT_EQ(ECODAT.CaseOpt(1, 152), 2);
    EXPECT_EQ(ECODAT.CaseOpt(2, 152), 1);
    EXPECT_EQ(ECODAT.CaseRel(2, 242), 0.0321f);
    EXPECT_EQ(ECODAT.CaseRel(2, 243), 0.61f);
}

// A house loaded without an exponent has it worked out by the loader's
// check, which gives it to the upgrade as well; once the base case marked
// the upgrade with its test's exponent, the base case holds that one too,
// so that the reload of the house after a calculation keeps the upgrade's.
TEST_F(CaseRunsTest, TheUpgradeKeepsTheExponentTheBaseCaseMarkedAcrossAReload) {
    blowerDoorHouse();
    for (int32_t slot : {1, 2}) ECODAT.CaseRel(slot, 243) = 0.0f;
    CALDAT.C = 0.0321f;
    CALDAT.E1 = 0.61f;
    lv8import(LV8IMPORT_BASE);
    // Stands in for the loader's check after a calculation. The same volume, air changes and area
    // give 0.594 in the load test, so 0.61 in both slots shows that the check found an exponent
    // and did not derive its own.
    CHECK_AS_OP();
    EXPECT_EQ(ECODAT.CaseRel(2, 243), 0.61f);
    EXPECT_EQ(ECODAT.CaseRel(1, 243), 0.61f);
    EXPECT_EQ(QEM001.QemRel(243), 0.61f);
}

TEST_F(CaseRunsTest, OtherHostsCalculateTheHouseAsLoaded) {
    blowerDoorHouse();
    DEVICE.IODFLT(23) = kPlainHost;
    lv8import(LV8IMPORT_BASE);
    EXPECT_EQ(QEM001.QemRel(5), 9.9f) << "no case is made working";
    // The mark is switched off in the working house even though neither image was fetched.
    EXPECT_EQ(QEM001.QemOpt(152), 2);
}

TEST_F(CaseRunsTest, OtherHostsTakeTheBasementHeightAndPonyWallLintelIntoTheFoundation) {
    // The model's height is 2.6 and the foundation's 2.1, so height tells which one won. The
    // height and the lintel are decided separately: with wall choice 1 the foundation keeps its
    // 2.1 but still takes the lintel. The field named says whether the lintel's name and code are
    // expected to arrive.
    struct Case { const char* what; int32_t kind; int32_t wallChoice; int32_t ponyWalls; float height; bool named; };
    const Case cases[] = {
        {"basement described by the model", 2, 2, 1, 2.6f, true},
        {"other wall choice", 2, 1, 1, 2.1f, true},
        {"crawl space", 5, 2, 0, 2.1f, false},
    };
    for (const Case& c : cases) {
        BSMT96.iFndatn(1, 1) = c.kind;
        BSMT96.rFndatn(1, 1) = 2.1f;
        BSMT96C.FndNam(1, 5).blank();
        BSMT96C.cFnd3(1).assign("000");
        QEM001.QemOpt(83) = c.wallChoice;
        QEM001.QemRel(177) = 2.6f;
        RAWDAT.NCOMP(15) = int16_t(c.ponyWalls);
        RAWCHR.ponyWallLintelName(1).assign("Lintel PW-01");
        RAWCHR.LinCod(3, 1).assign("L12");
        // Called directly, under the interactive host that SetUp left, so the step is tested apart
        // from the LV8IMPORT call that would choose it.
        case_runs::carryModelIntoFoundation();
        EXPECT_EQ(BSMT96.rFndatn(1, 1), c.height) << c.what;
        // The lintel name lands at byte 3960 of BSMT96C, its code at 144.
        EXPECT_EQ(peek<Chars<16>>(BSMT96C, 3960).view(), c.named ? "Lintel PW-01    " : "                ")
            << c.what;
        // When no lintel is taken, the "000" assigned before the call has to survive.
        EXPECT_EQ(peek<Chars<3>>(BSMT96C, 144).view(), c.named ? "L12" : "000") << c.what;
    }
}

TEST_F(CaseRunsTest, UpgradeCaseGetsItsAsOperatedLeakageArea) {
    blowerDoorHouse();
    lv8import(LV8IMPORT_UPG);
    EXPECT_EQ(QEM001.QemRel(5), 1.5f) << "the upgrade case is working";
    float expected = 0.0f;
    // The correction is worked out a second time on the case now working, and must give exactly
    // the area LV8IMPORT stored.
    FIX_AS_OP(expected);
    EXPECT_EQ(QEM001.QemRel(6), expected);
    // In plain proportion the area would be 600 x 1.5 / 3.5, about 257, which leaves room under
    // the bound of 300.
    EXPECT_LT(QEM001.QemRel(6), 600.0f * 0.5f) << "a tighter upgrade has a smaller leakage area";

    // The first import changed the working case, so the house is built again before the run
    // without the mark.
    blowerDoorHouse();
    ECODAT.CaseOpt(2, 152) = 2;
    lv8import(LV8IMPORT_UPG);
    EXPECT_EQ(QEM001.QemRel(6), 600.0f) << "without the mark the area stays";
}

TEST_F(CaseRunsTest, BaseThenUpgradeRecomputesTheUpgradeArea) {
    blowerDoorHouse();
    // With the mark at 2 an upgrade import would leave the area at 600. The base import in between
    // sets it to 1, and that is why the base has to run before the upgrade.
    ECODAT.CaseOpt(2, 152) = 2;
    lv8import(LV8IMPORT_BASE);
    EXPECT_EQ(ECODAT.CaseOpt(2, 152), 1);
    lv8import(LV8IMPORT_UPG);
    EXPECT_NE(QEM001.QemRel(6), 600.0f);
}

TEST_F(CaseRunsTest, BatchMarkerLastsOneCall) {
    blowerDoorHouse();
    DEVICE.IODFLT(26) = 0;
    // The marker is planted straight in IODFLT(27), as if an earlier call had moved it there. The
    // next call clears it and returns 0 without fetching a case, so the working value stays 9.9.
    DEVICE.IODFLT(27) = 800;
    EXPECT_EQ(lv8import(LV8IMPORT_UPG), 0);
    EXPECT_EQ(DEVICE.IODFLT(26), 0);
    EXPECT_EQ(DEVICE.IODFLT(27), 0);
    EXPECT_EQ(QEM001.QemRel(5), 9.9f) << "the call did nothing else";
    lv8import(LV8IMPORT_UPG);
    EXPECT_EQ(QEM001.QemRel(5), 1.5f) << "the next call works";
}

TEST_F(CaseRunsTest, ResetMakesTheUpgradeTheBaseAndClearsTheTable) {
    blowerDoorHouse();
    Qem001Record& q = QEM001;
    q.QemOpt(67) = 1;
    // Every cell gets a value other than zero (the smallest is 1), so a row or column the reset
    // skips will show.
    for (int32_t r = 1; r <= 32; ++r) {
        q.ECMflags(r) = r;
        q.ECMopt2(r) = float(r);
        q.ECMopt3(r) = r;
        for (int32_t k = 1; k <= 16; ++k) q.ECMval(k, r) = float(k + r);
    }
    int32_t status = -1;
    LVFUN(LVFUN_RESET, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(q.QemRel(5), 3.5f) << "the base case is working";
    EXPECT_EQ(ECODAT.CaseRel(2, 5), 3.5f) << "the upgrade image is the base case";
    for (const int32_t n : {66, 67}) {
        EXPECT_EQ(q.QemOpt(n), 0);
        EXPECT_EQ(ECODAT.CaseOpt(1, n), 0);
        EXPECT_EQ(ECODAT.CaseOpt(2, n), 0);
    }
    for (int32_t r = 1; r <= 32; ++r) {
        // Entry 32 is no measure but the choice to calculate the measures individually, and the
        // reset leaves it on.
        EXPECT_EQ(q.ECMflags(r), r == 32 ? 1 : 0) << r;
        EXPECT_EQ(q.ECMopt2(r), 0.0f) << r;
        EXPECT_EQ(q.ECMopt3(r), 0) << r;
        for (int32_t k = 1; k <= 16; ++k) EXPECT_EQ(q.ECMval(k, r), 0.0f) << k << "," << r;
    }
}

TEST_F(CaseRunsTest, CalculationKeepsTheDocumentPathAndTakesTheHeatingCapacity) {
    constexpr float kEnteredCapacity = 7.0f;
    struct Case { int32_t op; char units; int32_t capacityEntered; };
    const Case cases[] = {
        {LVFUN_CALC, 'M', 0}, {LVFUN_CALC, 'I', 0}, {LVFUN_CALCCHK, 'M', 0}, {LVFUN_CALC, 'M', 1},
    };
    for (const Case& c : cases) {
        const std::string what = "op " + std::to_string(c.op) + " units " + c.units;
        blowerDoorHouse();
        RAWCHR.IUNITS(1) = c.units;
        RAWDAT.HTGCAP = 12.5f;
        RAWDAT.resultsFlag() = 1;
        QEM001.QemOpt(49) = c.capacityEntered;
        // A capacity the calculation must replace, within what the page
        // takes: the run keeps the house in a file, whose save refuses what
        // its reader would.
        QEM001.QemRel(69) = kEnteredCapacity;
        QEM001.QemRel(70) = kEnteredCapacity;
        FILNAM.LSTHSE.assign((home.path() / "Houses" / "document.hdf").string());
        FILNAM.HFILE1 = FILNAM.LSTHSE;
        int32_t status = -1;
        LVFUN(c.op, status);
        // The run saves the house under a temporary name, so HFILE1 has to be put back. The next
        // check looks at LSTHSE itself, because the two would also agree if both had been left on
        // the temporary name.
        EXPECT_EQ(FILNAM.HFILE1.view(), FILNAM.LSTHSE.view()) << what;
        EXPECT_NE(FILNAM.LSTHSE.view().find("document.hdf"), std::string_view::npos) << what;
        EXPECT_EQ(home.listing().find("LocalTmp.HDF"), std::string::npos) << what << ": the temporary file is gone";
        // With QemOpt(49) at 1 the capacity was entered by the user, and the calculation must not
        // replace it.
        if (c.capacityEntered == 1) {
            EXPECT_EQ(QEM001.QemRel(69), kEnteredCapacity) << what;
            continue;
        }
        // A metric house has HTGCAP in kilowatts, the other in Btu per hour. QemRel(69) takes
        // kilowatts and QemRel(70) Btu per hour, so 12.5 kW would give about 42652. The comparison
        // is exact, so the factors and the float arithmetic here have to match those of the code
        // under test.
        const float kw = c.units == 'M' ? RAWDAT.HTGCAP.get() : RAWDAT.HTGCAP * 0.00029307109f;
        EXPECT_EQ(QEM001.QemRel(69), kw) << what;
        EXPECT_EQ(QEM001.QemRel(70), kw * 3412.1411f) << what;
    }
}

TEST_F(CaseRunsTest, SavingsWithoutATemporaryHouseCalculateNothing) {
    blowerDoorHouse();
    QEM001.ECMopt3(1) = 5;
    // Without results the check after the calculation has something to report, which the last
    // expectation looks for.
    RAWDAT.resultsFlag() = 0;
    // This local hides the fixture's member of the same name for the rest of the test.
    const auto home = FILNAM.HOMDIR;
    // The folder takes 252 characters, and LocalTmp.HDF would bring the path to 264.
    const std::string longHome = "/" + std::string(250, 'h') + "/";  // no room for the temporary file's path
    FILNAM.HOMDIR.assign(longHome);
    boxes.clear();
    int32_t status = -1;
    LVFUN(LVFUN_SAVINGS, status);
    // Put back before the expectations, so a failing one cannot leave the long folder name behind.
    FILNAM.HOMDIR = home;
    EXPECT_EQ(status, 34) << "the save's status";
    EXPECT_EQ(QEM001.ECMopt3(1), 5) << "the table is not touched";
    EXPECT_EQ(QEM001.QemRel(5), 9.9f) << "no case was made working";
    EXPECT_FALSE(boxes.shown().empty()) << "the post-calculation check still ran and reported the missing results";
}

TEST_F(CaseRunsTest, SavingsWhoseBaseCaseCannotBeBuiltAnswerTheFailure) {
    int32_t status = -1;
    // The clearing has to come first, since blowerDoorHouse then sets the blower-door fields and
    // the two images but no footprint.
    QEMFUN(QEM_CLEAR, status);  // no footprint: nothing can be generated
    blowerDoorHouse();
    // Each row is given a case number, so the zeros expected below show that the whole table was
    // emptied although the base case failed.
    for (int32_t r = 1; r <= 32; ++r) QEM001.ECMopt3(r) = r;
    status = 0;
    LVFUN(LVFUN_SAVINGS, status);
    EXPECT_NE(status, 0) << "a table without its base row is no success";
    for (int32_t r = 1; r <= 32; ++r) EXPECT_EQ(QEM001.ECMopt3(r), 0) << r;
    EXPECT_EQ(home.listing().find("LocalTmp.HDF"), std::string::npos);
}

// The default quick-entry house whose upgrade is tighter (air changes at
// 50 Pa of a blower-door test halved): the base row, the measure alone
// (with "individually" on) and all measures together, in that order.
TEST_F(CaseRunsTest, SavingsRowsOfAnUpgradedDefaultHouse) {
    struct Case { int32_t individually; std::vector<int32_t> cases; };
    // Case 1 is the base row, 11 the air tightness measure and 18 all measures together. Switching
    // "individually" off drops the 11 and leaves two rows.
    for (const Case& c : {Case{1, {1, 11, 18}}, Case{0, {1, 18}}}) {
        int32_t status = 0;
        QEMFUN(QEM_NEWHSE, status);
        QEMFUN(QEM_DEFHSE, status);
        Qem001Record& q = QEM001;
        q.QemOpt(66) = 1;
        q.QemOpt(65) = 2;
        q.QemOpt(23) = 1;  // air tightness measured: the generator takes QemRel(5) and (6)
        q.QemRel(4) = 1342.0f;  // the test's volume, which the upgrade's leakage area is worked from
        q.QemRel(5) = 4.0f;
        q.QemRel(6) = 2000.0f;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        q.QemRel(5) = 2.0f;
        // Air changes and leakage area are halved together, so their ratio, and with it the
        // exponent, stays as it was.
        q.QemRel(6) = 1000.0f;  // the same flow exponent
        MEMTRAN(MEMTRAN_SAVUPG, status);
        // The base has to be working again before the flags are set, and the assertion below makes
        // sure that the difference between the images raised flag 11. Without it the savings run
        // would have no measure to calculate.
        MEMTRAN(MEMTRAN_GETBASE, status);
        MEMTRAN(MEMTRAN_FLAGS0, status);
        ASSERT_NE(q.ECMflags(11), 0);
        q.ECMflags(32) = c.individually;
        q.ECMopt2(11) = 1000.0f;
        LVFUN(LVFUN_SAVINGS, status);
        EXPECT_EQ(status, 0) << c.individually;
        std::vector<int32_t> cases;
        // A case number of 0 marks the end of the filled rows; the bound of 32 keeps a full table
        // from being overrun.
        for (int32_t r = 1; r <= 32 && q.ECMopt3(r) != 0; ++r) cases.push_back(q.ECMopt3(r));
        ASSERT_EQ(cases, c.cases) << c.individually;
        // Rows count from 1, so the number of rows is also the row of the combined run: 3 with the
        // measure calculated alone, otherwise 2.
        const int32_t last = int32_t(cases.size());
        // Column 3 is the energy saved, the base row's energy in column 1 less this row's.
        EXPECT_FLOAT_EQ(q.ECMval(3, last), q.ECMval(1, 1) - q.ECMval(1, last));
        EXPECT_GT(q.ECMval(3, last), 0.01f * q.ECMval(1, 1)) << "the tighter house saves energy";
        EXPECT_EQ(q.ECMval(5, last), 1000.0f) << "the upgrade cost of the one measure";
        if (last == 3) {
            // Only the combined run works its leakage area out again from the
            // base case's exponent, so the two differ by that rounding.
            EXPECT_NEAR(q.ECMval(1, 2), q.ECMval(1, 3), 0.001f * q.ECMval(1, 3)) << "one measure alone is all measures";
        }
        EXPECT_EQ(q.QemRel(5), 4.0f) << "the base case is working again";
    }
}

TEST_F(CaseRunsTest, FlagOperationRoutesTheFlagsOfEveryMeasure) {
    // The empty file is in place before the router is reset and started; the routed lines are then
    // read back from ROutStr.Txt.
    home.write("ROutStr.Ovt", "");
    resetDiagnosticRouter();
    ROUTSTR("start");
    blowerDoorHouse();
    // Flag 4 is raised by hand, while flag 11 comes from the differing air change rates of the two
    // images. Both must therefore be shown as T.
    QEM001.ECMflags(4) = 1;
    int32_t status = -1;
    MEMTRAN(MEMTRAN_FLAGS, status);
    std::string expected = "ECMflags2";
    // Numbers are right-aligned in five columns, so those below 10 get one more blank. The line
    // runs through measures 2 to 17 and ends with the window flag, 31.
    for (int32_t m = 2; m <= 17; ++m) {
        expected += (m < 10 ? "    " : "   ") + std::to_string(m) + (m == 4 || m == 11 ? "   T" : "   F");
    }
    expected += "   31   F\r\n";
    EXPECT_NE(home.read("ROutStr.Txt").find(expected), std::string::npos) << home.read("ROutStr.Txt");
}

TEST_F(CaseRunsTest, UnknownOperationsAreReportedAndAnswer234) {
    // LV8IMPORT and LVFUN share one signature, so a table of function pointers serves both. In
    // line the operation number is right-aligned in nine columns.
    struct Unknown { const char* what; void (*routine)(const int32_t&, int32_t&); int32_t op; std::string line; };
    const Unknown cases[] = {
        {"LV8IMPORT 0", LV8IMPORT, 0, " Ill LV8Import        0"},
        {"LV8IMPORT 6", LV8IMPORT, 6, " Ill LV8Import        6"},
        {"LVFUN 2", LVFUN, 2, " Ill LVfun call #        2"},
        {"LVFUN 29", LVFUN, 29, " Ill LVfun call #       29"},
    };
    for (const Unknown& c : cases) {
        blowerDoorHouse();
        boxes.clear();
        int32_t status = 0;
        c.routine(c.op, status);
        EXPECT_EQ(status, kUnknownRunOperation) << c.what;
        // An ASSERT, because the first box is read on the next line.
        ASSERT_GE(boxes.shown().size(), 2u) << c.what;
        EXPECT_NE(boxes.shown()[0].text.find(c.line), std::string::npos) << boxes.shown()[0].text;
        EXPECT_EQ(QEM001.QemRel(5), 9.9f) << c.what << ": no case was touched";
    }
}

}  // namespace
}  // namespace ovt
