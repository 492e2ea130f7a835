// QEMFUN: the statuses of its operations, the model-wide operations (data
// fix, new, cleared and default house, garage, geometry and walkout
// defaults, loaded-house check) and the main-selector change check.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>

#include "core/house/house_snapshot.h"
#include "core/house/provinces.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/records/ctlchr.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/justifydlg.h"
#include "core/records/librec.h"
#include "core/records/meters.h"
#include "core/records/rawchr.h"
#include "core/records/reconciliation_tables.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/alerts/compose.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

// Runs QEMFUN through run() and checks the status, the boxes shown and the state left in the
// global records. Where an operation replaces data, the test first dirties the fields concerned,
// so that a value left over from the previous house would be seen, and also checks those that must
// survive. Cases in a loop share the records, so each sets its own inputs again. The two station
// records are kept here because the default house test rewrites them and the base fixture does not
// hold them.
class QuickEntryOperationsTest : public QuickEntryTest {
protected:
    int32_t run(int32_t op) {
        int32_t status = -5;
        QEMFUN(op, status);
        return status;
    }
    HouseRestoredOnExit house;
    Kept<DirwthRecord> dirwth{DIRWTH};
    Kept<DirwthcRecord> dirwthc{DIRWTHC};
};

TEST_F(QuickEntryOperationsTest, StatusesTellSuccessOrNoResult) {
    struct Case {
        int32_t op, status;
        const char* why;
    };
    // 0 is not the only good answer: operation 98 returns its own number when it has done its
    // work, so its caller cannot take a nonzero status for a failure.
    const Case cases[] = {
        {2, 0, "the data fix"},
        {98, 98, "the walkout defaults keep their number"},
        {32, 0, "geometry defaults"},
        {7, 0, "garage defaults"},
    };
    for (const Case& c : cases) EXPECT_EQ(run(c.op), c.status) << c.op << ": " << c.why;
    EXPECT_TRUE(boxes.shown().empty());
    // The generator cannot build the cleared model: the check and the
    // build answer their numbers.
    EXPECT_EQ(run(1), 1);
    EXPECT_EQ(run(3), 3);
}

TEST_F(QuickEntryOperationsTest, AnUnknownOperationIsShownAndChangesNothing) {
    // The numbers lie beside valid ones too: 98 is known, 97 and 100 are not. The copy is taken
    // anew for each number, and memcmp over the whole record catches a change anywhere in it.
    for (int32_t op : {0, -3, 38, 40, 97, 100}) {
        boxes.clear();
        const Qem001Record before = QEM001;
        EXPECT_EQ(run(op), op);
        ASSERT_EQ(boxes.shown().size(), 1u) << op;
        EXPECT_NE(boxes.shown()[0].text.find("ILL QemFun call #"), std::string::npos);
        EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0) << op;
    }
}

TEST_F(QuickEntryOperationsTest, DataFixResetsOnlyOutOfRangeSelectionsWithADefault) {
    for (int n = 1; n <= 38; ++n) QEM001.QemOpt(n) = 1;
    QEM001.QemOpt(7) = 11;   // above 10
    QEM001.QemOpt(23) = 0;   // below 1, default 6
    QEM001.QemOpt(38) = 5;   // above 4, default 4
    QEM001.QemOpt(27) = 13;  // the data fix's maximum
    QEM001.QemOpt(10) = 0;   // no default: left alone
    QEM001.QemOpt(26) = 99;  // no default
    // A selection out of range takes its own default, not the nearest limit: 11 against a maximum
    // of 10 becomes 1, not 10, and 0 in QemOpt(23) becomes 6. Without a default even 99 stays, and
    // 13 in QemOpt(27) equals the maximum and so is in range.
    EXPECT_EQ(run(QEM_DATFIX), 0);
    EXPECT_EQ(QEM001.QemOpt(7), 1);
    EXPECT_EQ(QEM001.QemOpt(23), 6);
    EXPECT_EQ(QEM001.QemOpt(38), 4);
    EXPECT_EQ(QEM001.QemOpt(27), 13);
    EXPECT_EQ(QEM001.QemOpt(10), 0);
    EXPECT_EQ(QEM001.QemOpt(26), 99);
}

TEST_F(QuickEntryOperationsTest, ClearingTheModelLeavesNothingOfTheLastOne) {
    QEM001.QemOpt(7) = 3;
    QEM001.QemRel(2) = 8.0f;
    QEM001.QemRelFlg(2) = 1;
    QEM001.WinRel(1, 2, 3) = 1.5f;
    QEM001.ECMflags(32) = 1;
    QEM002.QemCod(5).assign("2123400000");
    QEM002.WinCod(1, 1).assign("200004");
    QEM001.QemLst(1, 1) = 4;  // the wall lists start-up filled stay
    METER01.MTRVAL(2, 3) = 41.0f;
    METER02.MTRNAM(1).assign("Hydro");
    QEM002.QemInfo(1).assign("kept by a clear");
    EXPECT_EQ(run(QEM_CLEAR), 0);
    EXPECT_EQ(QEM001.QemOpt(7), 0);
    EXPECT_EQ(QEM001.QemRel(2), 0.0f);
    EXPECT_EQ(QEM001.QemRelFlg(2), 0);
    EXPECT_EQ(QEM001.WinRel(1, 2, 3), 0.0f);
    EXPECT_EQ(QEM001.ECMflags(32), 0) << "only a new house flags the last measure";
    EXPECT_EQ(QEM002.QemCod(5).view(), "0000000000");
    EXPECT_EQ(QEM002.WinCod(1, 1).view(), "000000");
    // The clear is not a plain fill with zeros: these two options get starting values of their
    // own, and the codes above become strings of the character 0, not blanks.
    EXPECT_EQ(QEM001.QemOpt(161), -1);
    EXPECT_EQ(QEM001.QemOpt(166), 2);
    EXPECT_EQ(QEM001.QemLst(1, 1), 4);
    EXPECT_EQ(METER01.MTRVAL(2, 3), 0.0f);
    EXPECT_EQ(trimmed(METER02.MTRNAM(1).view()), "");
    EXPECT_EQ(trimmed(QEM002.QemInfo(1).view()), "kept by a clear");
}

TEST_F(QuickEntryOperationsTest, ANewHouseIsUntitledWithTheUsersNameAndDefaultJustifications) {
    CTLCHR.USRNAM.assign("A. Builder");
    // The third character is a NUL in both user fields. The new house turns it into a backslash in
    // the name, giving A.\Builder, and into a tilde in the file identifier, where ID becomes ID~.
    CTLCHR.USRNAM(3) = '\0';
    CTLCHR.USRFID.assign("ID");
    CTLCHR.USRFID(3) = '\0';
    RAWCHR.CLTPC.assign("H0H 0H0");
    QEM002.QemInfo(2).assign("old project");
    QEM001.DFLTD01(1, 11) = 0.0f;
    // The base fixture does not hold MCP002, so this copy has to be made before the first write to
    // the record.
    const Kept<Mcp002Record> reconciliation{MCP002};
    MCP002.RECFIL(1).assign("OTTAWA2019.WTH");  // the house before was reconciled
    RAWDAT.reconciliationYears() = 2;
    // It had an economic analysis and an upgrade case with a heating system of its own.
    ECODAT.EcoPct(1) = 10.0f;
    ECODAT.CaseOpt(2, 66) = 1;
    ECODAT.CaseHtgModel(2).assign("Upgrade furnace");
    ECODATC.EcoNam(1).assign("As built");
    DEVICE.IODFLT(23) = kInteractiveProgram;
    DEVICE.IODFLT(17) = 10;
    EXPECT_EQ(run(QEM_NEWHSE), 0);
    EXPECT_EQ(trimmed(MCP002.RECFIL(1).view()), "");
    EXPECT_EQ(RAWDAT.reconciliationYears(), 0);
    // Read byte by byte, so that the economic inputs and the case images all have to be 0 without
    // being named here.
    const auto* economics = reinterpret_cast<const unsigned char*>(&ECODAT);
    EXPECT_TRUE(std::all_of(economics, economics + sizeof ECODAT, [](unsigned char b) { return b == 0; }))
        << "no economics and no case images, as at start-up";
    EXPECT_EQ(trimmed(ECODATC.EcoNam(1).view()), "");
    EXPECT_EQ(QEM001.ECMflags(32), 1);
    EXPECT_EQ(trimmed(QEM002.QemInfo(2).view()), "");
    EXPECT_EQ(trimmed(RAWCHR.CLTPC.view()), "");
    EXPECT_EQ(trimmed(RAWCHR.BLDNAM().view()), "A.\\Builder");
    EXPECT_EQ(trimmed(RAWCHR.FileID.view()), "ID~");
    EXPECT_EQ(JUSTIFYDLG.Justify(1), 2);
    EXPECT_EQ(JUSTIFYDLG.Justify(12), 1);
    EXPECT_EQ(DEVICE.NOHSE, 1);
    EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), "Untitled.Hdf");
    EXPECT_NEAR(QEM001.DFLTD01(1, 11), 2.07f, 1e-4f) << "the built-in dimension defaults";
    EXPECT_EQ(QEM001.QemOpt(62), 2) << "edition 10";
    EXPECT_EQ(RAWDAT.programMode(), 2);
}

TEST_F(QuickEntryOperationsTest, TheDefaultHouseTakesItsRegionFromTheStation) {
    DIRWTH.NUMCTY = 50;
    // Stations 1 to 20 lie in region 1 and 21 to 50 in region 4. Station 30 is therefore number 30
    // - 20 = 10 of region 4, which gives the numbers expected below: 30 overall, region 4, and 10
    // within it.
    for (int s = 1; s <= 50; ++s) DIRWTH.LOCREG(s) = s <= 20 ? 1 : 4;
    DIRWTHC.REGNAM(4).assign("Ontario");
    DEVICE.IODFLT(9) = 0;
    QEM001.QemRel(200) = 7.0f;
    EXPECT_EQ(run(QEM_DEFHSE), 0);
    EXPECT_EQ(DEVICE.IODFLT(9), 30) << "at most the 30th station";
    EXPECT_EQ(QEM001.QemOpt(1), 4);
    EXPECT_EQ(QEM001.QemOpt(26), 10) << "the 10th station of region 4";
    EXPECT_EQ(QEM001.QemOpt(36), 30);
    // The client's and the mailing province are left unpicked: they follow
    // the house's region, wherever Main Selectors moves it.
    EXPECT_EQ(QEM001.QemOpt(149), 0);
    EXPECT_EQ(QEM001.QemOpt(150), 0);
    DIRWTH.NUMREG = 5;
    // With the two province words at 0 the region is taken from QemOpt(1) at the time of the call,
    // so moving it from 4 to 2 moves both answers without another run.
    QEM001.QemOpt(1) = 2;
    EXPECT_EQ(provinceRegion(kClientProvinceWord), 2);
    EXPECT_EQ(provinceRegion(kMailingProvinceWord), 2);
    QEM001.QemOpt(1) = 4;
    EXPECT_EQ(trimmed(RAWCHR.CLTPRV.view()), "Ontario");
    EXPECT_EQ(QEM001.QemOpt(3), 3);
    EXPECT_EQ(QEM001.QemOpt(7), 1);
    EXPECT_EQ(QEM001.QemOpt(41), 2);
    EXPECT_EQ(QEM001.QemOpt(60), QEM001.QemOpt(19));
    EXPECT_EQ(QEM001.QemOpt(135), 4);
    EXPECT_EQ(QEM001.QemRel(1), 12.0f);
    EXPECT_EQ(QEM001.QemRel(2), 18.0f);
    EXPECT_EQ(QEM001.QemRel(200), 0.0f);
    EXPECT_EQ(QEM001.QemRel(130), 0.25f);
    EXPECT_EQ(QEM002.QemCod(17).view(), "1800100000");
    EXPECT_EQ(trimmed(QEM002.QemCod(13).view()), "001");
}

TEST_F(QuickEntryOperationsTest, GarageLayoutsSetTheAttachedLengths) {
    struct Case {
        int32_t size, layout;
        float width, depth, attachedWidth, attachedDepth;
    };
    // Size 1 is a single garage of 3.048 by 6.096 m (10 by 20 ft), size 2 a double of 6.096 m each
    // way. Layouts 1 and 2 attach the full and half depth, 3 the full width, 4 both in full, 5 the
    // full width with half the depth, and 6 half the width with the full depth, for the double
    // 3.048 and 6.096.
    const Case cases[] = {
        {1, 1, 3.048f, 6.096f, 0.0f, 6.096f},      {2, 2, 6.096f, 6.096f, 0.0f, 3.048f},
        {1, 3, 3.048f, 6.096f, 3.048f, 0.0f},      {2, 4, 6.096f, 6.096f, 6.096f, 6.096f},
        {1, 5, 3.048f, 6.096f, 3.048f, 3.048f},    {2, 6, 6.096f, 6.096f, 3.048f, 6.096f},
        {3, 7, 5.0f, 7.0f, 1.5f, 2.5f},            // entered size and lengths kept
        {0, 9, 3.048f, 6.096f, 0.0f, 6.096f},      // size and layout out of range become 1
    };
    for (const Case& c : cases) {
        QEM001.QemOpt(6) = 1;
        QEM001.QemOpt(8) = 1;
        QEM001.QemOpt(33) = c.size;
        QEM001.QemOpt(35) = c.layout;
        // The 5 is not kept: the operation leaves 2 in each case. The four lengths below are
        // entered values, which sizes 1 and 2 must overwrite and size 3 with layout 7 must keep.
        QEM001.QemOpt(34) = 5;
        QEM001.QemRel(13) = 5.0f;
        QEM001.QemRel(14) = 7.0f;
        QEM001.QemRel(15) = 1.5f;
        QEM001.QemRel(16) = 2.5f;
        EXPECT_EQ(run(QEM_GARAGE), 0);
        EXPECT_NEAR(QEM001.QemRel(13), c.width, 1e-4f) << c.size << "/" << c.layout;
        EXPECT_NEAR(QEM001.QemRel(14), c.depth, 1e-4f) << c.size << "/" << c.layout;
        EXPECT_NEAR(QEM001.QemRel(15), c.attachedWidth, 1e-4f) << c.size << "/" << c.layout;
        EXPECT_NEAR(QEM001.QemRel(16), c.attachedDepth, 1e-4f) << c.size << "/" << c.layout;
        EXPECT_EQ(QEM001.QemOpt(34), 2);
    }
    QEM001.QemOpt(6) = 2;
    QEM001.QemOpt(33) = 2;
    QEM001.QemOpt(35) = 1;
    run(QEM_GARAGE);
    EXPECT_NEAR(QEM001.QemRel(13), 20.0f, 1e-3f) << "a double garage is 20 ft wide";
    // 0 is taken as no garage: the option becomes 2 and the dimensions are cleared.
    QEM001.QemOpt(8) = 0;
    run(QEM_GARAGE);
    EXPECT_EQ(QEM001.QemOpt(8), 2);
    EXPECT_EQ(QEM001.QemRel(13), 0.0f);
    EXPECT_EQ(QEM001.QemRel(16), 0.0f);
}

// Restore Defaults: the areas cleared; every height the default of the
// house's storey model and foundation as they are now (the library
// record's rows of DFLTD01, not a height typed or kept from another model),
// the highest ceiling the height they make; the row unit's shared wall of
// its described depth, not of the depth an earlier build left, in the
// house's units.
TEST_F(QuickEntryOperationsTest, GeometryDefaultsOfTheHouseAsItIs) {
    struct Case {
        const char* what;
        int32_t units, attachment;
        float shared;  // metres
    };
    // A shared wall is the 10 m depth less 0.2 m, from DFLTD01(2, 3), at each end: 9.6 m. The end
    // unit has one such wall, the middle unit two, 19.2 m, and a detached house none.
    const Case cases[] = {
        {"metric end unit", 1, 2, 10.0f - 2 * 0.2f},
        {"imperial middle unit", 2, 4, 20.0f - 4 * 0.2f},
        {"US detached house", 3, 1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float toUnits = c.units == 1 ? 1.0f : 1.0f / 0.3048f;
        Qem001Record& m = QEM001;
        m.QemOpt(6) = c.units;
        m.QemOpt(4) = c.attachment;
        m.QemOpt(7) = 1;
        m.QemOpt(83) = 0;
        m.QemOpt(3) = 3;  // two storeys
        m.DFLTD01(2, 3) = 0.2f;
        // The heights differ, so a value read from the wrong row shows. For this house row 10
        // feeds 176, row 4 both 177 and 180, and row 5 feeds 181; 182 stays 0 because there are
        // only two storeys.
        const std::array<std::pair<int32_t, float>, 7> rows = {
            {{3, 1.9f}, {10, 0.6f}, {4, 2.5f}, {5, 2.6f}, {6, 2.7f}, {7, 1.3f}, {8, 1.2f}}};
        for (const auto& [row, height] : rows) m.DFLTD01(1, row) = height;
        m.QemRel(2) = 10.0f * toUnits;
        m.QemRel(98) = 14.0f;  // the depth of an earlier build, in metres
        m.QemRel(130) = 0.25f;
        m.QemRel(131) = 0.2f;
        m.QemRel(50) = 3.0f;
        for (const int32_t n : {96, 176, 177, 180, 181, 182, 240, 241}) {
            m.QemRel(n) = 9.0f;
            m.QemRelFlg(n) = 1;
        }
        EXPECT_EQ(run(QEM_GEODEF), 0);
        EXPECT_EQ(m.QemRel(50), 0.0f);
        // No pony walls: the pony wall's default height is 0.
        const std::array<std::pair<int32_t, float>, 7> heights = {
            {{96, 0.0f}, {176, 0.6f}, {177, 2.5f}, {180, 2.5f}, {181, 2.6f}, {182, 0.0f}, {240, c.shared}}};
        for (const auto& [n, metres] : heights) {
            EXPECT_NEAR(m.QemRel(n), metres * toUnits, 1e-4f) << n;
            EXPECT_EQ(m.QemRelFlg(n), 0) << n;
        }
        // QemRel(130) and QemRel(131) are in metres whatever the house's units, hence their
        // separate conversion. In metric the sum is 0.6 + 2.5 + 2.6 + 0.45 = 6.15 m; in feet it is
        // 20.18.
        const float ceiling = (0.6f + 2.5f + 2.6f) * toUnits + (0.25f + 0.2f) / (c.units == 1 ? 1.0f : 0.3048f);
        EXPECT_NEAR(m.QemRel(241), ceiling, 1e-4f);
        EXPECT_EQ(m.QemRelFlg(241), 0);
        EXPECT_EQ(m.DFLTD01(1, 5), 2.6f) << "the defaults stay the record's";
    }
}

// A new walkout's ten dimensions are given in metres and written in the
// house's units.
TEST_F(QuickEntryOperationsTest, WalkoutDefaultsInTheHousesUnits) {
    const std::array<float, 10> metres = {18.0f, 12.0f, 2.0f, 2.0f, 2.24f, 1.0f, 0.3f, 0.3f, 1.0f, 0.3f};
    for (const int32_t units : {1, 2, 3}) {
        SCOPED_TRACE(units);
        QEM001.QemOpt(6) = units;
        // The operation answers its own number, not 0. Three runs on the same records also show
        // that the dimensions are set anew and not scaled from the last pass.
        EXPECT_EQ(run(QEM_OUTDIM), QEM_OUTDIM);
        const float toUnits = units == 1 ? 1.0f : 3.28084f;
        for (int32_t k = 0; k < 10; ++k)
            EXPECT_FLOAT_EQ(QEM001.QemRel(230 + k), metres[std::size_t(k)] * toUnits) << 230 + k;
        EXPECT_EQ(QEM001.QemOpt(81), 1);
        EXPECT_EQ(QEM001.QemOpt(82), 1);
        EXPECT_EQ(QEM001.QemOpt(83), 0);
    }
    // The loop ended with units 3, so these are feet: 18 x 3.28084 = 59.055 and 12 x 3.28084 =
    // 39.37.
    EXPECT_NEAR(QEM001.QemRel(230), 59.06f, 0.005f) << "the README's figure";
    EXPECT_NEAR(QEM001.QemRel(231), 39.37f, 0.005f);
}

// The geometry defaults also give the half storey the library record's
// kneewall and flat ceiling heights and roof slope, in the model's units,
// as defaults; without a record (no slope) the model keeps its own.
TEST_F(QuickEntryOperationsTest, GeometryDefaultsGiveTheHalfStoreyTheLibraryRecords) {
    struct Case {
        const char* what;
        int32_t recordUnits, modelUnits;
        float slope;
        std::array<float, 3> expected;
    };
    const float ft = 1.0f / 0.3048f;
    // The heights are converted where the record's units differ from the model's: 1.2 m becomes
    // 3.94 ft, but an imperial record's 1.2 goes unchanged into an imperial model. The slope is a
    // ratio, so it stays 1.0 across units. A slope of 0 means no record, and then the typed values
    // and their flags stay.
    const Case cases[] = {
        {"metric record, metric model", 1, 1, 1.0f, {1.2f, 2.3f, 1.0f}},
        {"metric record, imperial model", 1, 2, 1.0f, {1.2f * ft, 2.3f * ft, 1.0f}},
        {"imperial record, imperial model", 2, 2, 0.75f, {1.2f, 2.3f, 0.75f}},
        {"no record", 1, 1, 0.0f, {1.1f, 6.0f, 1.5f}},
    };
    const Librec1Record kept = LIBREC1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LIBREC1.LibOpt(20) = c.recordUnits;
        LIBREC1.LibRel(65) = 1.2f;
        LIBREC1.LibRel(66) = 2.3f;
        LIBREC1.LibRel(67) = c.slope;
        QEM001.QemOpt(6) = c.modelUnits;
        const std::array<float, 3> typed = {1.1f, 6.0f, 1.5f};
        for (int k = 0; k < 3; ++k) {
            QEM001.QemRel(62 + k) = typed[std::size_t(k)];
            QEM001.QemRelFlg(62 + k) = 1;
        }
        EXPECT_EQ(run(QEM_GEODEF), 0);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(QEM001.QemRel(62 + k), c.expected[std::size_t(k)], 1e-4f) << 62 + k;
            EXPECT_EQ(QEM001.QemRelFlg(62 + k), c.slope > 0.0f ? 0 : 1) << 62 + k;
        }
        EXPECT_EQ(QEM001.QemOpt(6), c.modelUnits);
    }
    // The record is put back by hand, so the checks above use EXPECT, which carries on after a
    // failure; an ASSERT would return before this line and leave the changed record to later
    // tests.
    LIBREC1 = kept;
}

TEST_F(QuickEntryOperationsTest, ALoadedHouseNotGeneratedFromAModelIsAnnounced) {
    // GenDes(86) tells whether the house was generated from a model: 1 passes silently, 0 answers
    // 940 with one box.
    RAWDAT.GenDes(86) = 1;
    EXPECT_EQ(run(QEM_LODCHK), 0);
    EXPECT_TRUE(boxes.shown().empty());
    RAWDAT.GenDes(86) = 0;
    EXPECT_EQ(run(QEM_LODCHK), 940);
    EXPECT_EQ(boxes.shown().size(), 1u);
}

}  // namespace
}  // namespace ovt::testing
