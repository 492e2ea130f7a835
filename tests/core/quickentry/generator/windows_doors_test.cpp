// Windows and doors of the generated house: the window code set-up, the
// customised table with its compaction, the two placement passes of the
// standard windows with the ten-entry cap, and the door paths and limits.
#include <gtest/gtest.h>

#include <string>

#include "core/quickentry/generator/doors.h"
#include "core/quickentry/generator/house_sections.h"
#include "core/quickentry/generator/windows.h"
#include "core/records/reptch.h"
#include "generator_fixture.h"

namespace ovt::testing {
namespace {

using generator::ARNET;

// Sets up a house's choices in the global QEM records, runs one window or door generator on them,
// and reads the result back from RAWDAT, RAWCHR, CALDAT and ARNET. Windows are filed per
// orientation, section 17 + o, while the share asked for and the area placed are kept per facade,
// so facadeOrientation links the two. Doors share section 3. The records are global and several
// tests loop over cases, so a case has to set again every input that an earlier case or generator
// call may have changed.
class WindowsTest : public GeneratorTest {
protected:
    void SetUp() override {
        GeneratorTest::SetUp();
        QEM001.QemOpt(9) = 1;    // front facing south
        QEM001.QemOpt(19) = 1;   // the user's window code
        QEM002.QemCod(5).assign("200002");
        state.winH = 1.0f;
        state.winW = 1.5f;
        state.winA = 1.5f;
        for (int f = 1; f <= 4; ++f) state.F(f) = 0.0375f;  // 15 % shared evenly
    }
    static std::string text(const Chars<16>& c) { return std::string(c.view()); }
};

TEST_F(WindowsTest, FacadesFaceOrientationsFromTheFront) {
    struct Case {
        int32_t front;
        int32_t o[4];
    };
    // The facades step two orientations at a time and wrap after 8: a front of 4 gives 4, 6, 8 and
    // then 10 - 8 = 2.
    const Case cases[] = {{1, {1, 3, 5, 7}}, {4, {4, 6, 8, 2}}, {8, {8, 2, 4, 6}}};
    for (const Case& c : cases) {
        QEM001.QemOpt(9) = c.front;
        for (int f = 1; f <= 4; ++f) EXPECT_EQ(generator::facadeOrientation(f), c.o[f - 1]) << c.front;
    }
}

TEST_F(WindowsTest, TwoPassesPlaceTheStoreysShare) {
    // 100 m2 at 3.75 % per facade: 3.75 m2; the first pass places 40 % (one
    // window of 1.5 m2), the second the rest, 2.25 m2 (one window).
    generator::placeStoreyWindows(state, "M1 ", 100.0f, 2.5f);
    // With the front at 1, the four facades are orientations 1, 3, 5 and 7, so their entries are
    // counted in sections 18, 20, 22 and 24.
    for (int o : {1, 3, 5, 7}) {
        SCOPED_TRACE(o);
        EXPECT_EQ(RAWDAT.SectNum()(17 + o), 2);
        EXPECT_EQ(RAWDAT.WinNum()(o, 1), 1);
        EXPECT_EQ(RAWDAT.WinNum()(o, 2), 1);
        // An entry's area stands at index 3 + its number, so 4 and 5 are the entries of the first
        // and second pass.
        EXPECT_NEAR(ARNET(17 + o, 4), 1.5f, 1e-6);
        EXPECT_NEAR(ARNET(17 + o, 5), 1.5f, 1e-6);
        EXPECT_EQ(ARNET(17 + o, 2), 0.0f);  // the automatic path leaves the totals
        EXPECT_EQ(RAWCHR.LvlCod()(o, 1).view(), "M1 ");
        EXPECT_EQ(RAWCHR.WinCodH()(o, 2).view(), "200002");
        // The storey's height, the last argument of the call, is added to the default in
        // DFLTD01(3, 12); the value at index 7 below takes its default without it.
        EXPECT_NEAR(RAWDAT.WinDim()(o, 8, 1), QEM001.DFLTD01(3, 12) + 2.5f, 1e-6);
        EXPECT_NEAR(RAWDAT.WinDim()(o, 7, 1), QEM001.DFLTD01(3, 11), 1e-6);
        EXPECT_EQ(RAWDAT.WinDim()(o, 2, 1), 1.0f);
    }
    // The label text is loaded and padded with blanks, so it is cut after its last other character
    // before the entry number is joined to it. Were it all blanks, npos + 1 would wrap to 0 and
    // leave an empty label.
    const std::string label(REPTCHC.RESC40(18).view().substr(0, REPTCHC.RESC40(18).view().find_last_not_of(' ') + 1));
    EXPECT_EQ(text(RAWCHR.WinLbl(1, 2)).substr(0, label.size() + 4), label + "0002");
    // The placed area is summed per facade, not per orientation: two windows of 1.5 m2 give 3.0 of
    // the 3.75 m2 asked for, as the second pass drops its half window.
    for (int f = 1; f <= 4; ++f) EXPECT_NEAR(state.rQemRel(28 + f), 3.0f, 1e-6);
}

TEST_F(WindowsTest, HalfStoreyHouseGlazesFrontAndBackOnly) {
    state.half = true;
    generator::placeStoreyWindows(state, "M3 ", 100.0f, 0.0f);
    // Facades 1 and 3 are orientations 1 and 5, sections 18 and 22; the sides, 3 and 7, stay
    // without entries.
    EXPECT_EQ(RAWDAT.SectNum()(18), 2);
    EXPECT_EQ(RAWDAT.SectNum()(22), 2);
    EXPECT_EQ(RAWDAT.SectNum()(20), 0);
    EXPECT_EQ(RAWDAT.SectNum()(24), 0);
}

TEST_F(WindowsTest, SmallSharesAndTheTenEntryCap) {
    struct Case {
        const char* what;
        float share;       // F of every facade
        float winA;
        int16_t before;    // entries already on each orientation
        int16_t after;
        float added;       // rQemRel(28 + f) per facade
    };
    // The first case sits on the limit itself: 0.001 of 100 m2 is 0.1 m2. With nine entries only
    // the first pass finds room, hence one window of 1.5 m2 and not two.
    const Case cases[] = {
        {"share of 0.1 m2 or less", 0.001f, 1.5f, 3, 3, 0.0f},
        {"no default window area", 0.0375f, 0.0f, 0, 0, 0.0f},
        {"one entry left", 0.0375f, 1.5f, 9, 10, 1.5f},
        {"table full", 0.0375f, 1.5f, 10, 10, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both the share and the placed area are set anew, so that the 1.5 m2 of the case before
        // does not show up as area placed on a full table.
        for (int f = 1; f <= 4; ++f) {
            state.F(f) = c.share;
            state.rQemRel(28 + f) = 0;
        }
        state.winA = c.winA;
        for (int o = 1; o <= 8; ++o) RAWDAT.SectNum()(17 + o) = c.before;
        generator::placeStoreyWindows(state, "M1 ", 100.0f, 0.0f);
        for (int f = 1; f <= 4; ++f) {
            EXPECT_EQ(RAWDAT.SectNum()(17 + generator::facadeOrientation(f)), c.after);
            EXPECT_NEAR(state.rQemRel(28 + f), c.added, 1e-6);
        }
    }
}

TEST_F(WindowsTest, AStoreyBeyondEveryCountTakesTheMostWindowsOfAnEntry) {
    // A storey ratio of 3.4e38 (a described DFLTD01 row) makes a floor area
    // whose window count lies beyond the integers: each pass takes the most
    // identical windows an entry holds, as any count above it does.
    generator::placeStoreyWindows(state, "M1 ", 3.4e38f, 0.0f);
    // Each pass asks for more than 1e36 windows. C++ leaves the conversion of such a float to an
    // integer undefined, so the limit of ten has to apply before any conversion.
    for (int f = 1; f <= 4; ++f) {
        const int o = generator::facadeOrientation(f);
        SCOPED_TRACE(o);
        EXPECT_EQ(RAWDAT.SectNum()(17 + o), 2);
        EXPECT_EQ(RAWDAT.WinNum()(o, 1), 10);
        EXPECT_EQ(RAWDAT.WinNum()(o, 2), 10);
        // Two passes of ten windows of 1.5 m2 make 30 m2.
        EXPECT_NEAR(state.rQemRel(28 + f), 30.0f, 1e-4);
    }
}

TEST_F(WindowsTest, CustomisedRowsAreCopiedAndCompacted) {
    // Facade 1 now lies at orientation 3, section 20, so a mix-up of facade and orientation
    // indexes would show.
    QEM001.QemOpt(9) = 3;  // front facing east
    // Facade 1: an empty row 1, a row of two 1200 x 1000 mm windows in row
    // 2, a sliver of 0.009 m2 in row 3, one 600 x 900 window in row 4.
    auto row = [](int i, int j, int storey, int count, float w, float h, const char* code) {
        // Sizes are entered in millimetres and arrive in RAWDAT in metres, 1200 as 1.2; the fourth
        // value, 0.3, arrives at index 8 of WinDim.
        QEM001.WinOpt(i, 1, j) = storey;
        QEM001.WinOpt(i, 2, j) = count;
        QEM001.WinRel(i, 1, j) = w;
        QEM001.WinRel(i, 2, j) = h;
        QEM001.WinRel(i, 3, j) = 0.6f;
        QEM001.WinRel(i, 4, j) = 0.3f;
        QEM002.WinCod(i, j).assign(code);
    };
    row(1, 2, 6, 2, 1200.0f, 1000.0f, "233004");
    row(1, 3, 1, 1, 90.0f, 100.0f, "233005");
    row(1, 4, 12, 1, 600.0f, 900.0f, "233006");
    generator::copyWindowTable(state);
    EXPECT_EQ(RAWDAT.SectNum()(20), 2);  // east
    EXPECT_EQ(RAWCHR.LvlCod()(3, 1).view(), "C1 ");
    EXPECT_EQ(RAWCHR.LvlCod()(3, 2).view(), "M1 ");  // storey code 12 taken as 1
    // Two windows of 1.2 x 1.0 m make 2.4 m2 and one of 0.6 x 0.9 m makes 0.54. Unlike the
    // automatic placement, this path also writes the total, 2.94, at index 2.
    EXPECT_NEAR(ARNET(20, 4), 2.4f, 1e-6);
    EXPECT_NEAR(ARNET(20, 5), 0.54f, 1e-6);
    EXPECT_NEAR(ARNET(20, 2), 2.94f, 1e-5);
    EXPECT_NEAR(state.rQemRel(29), 2.94f, 1e-5);
    EXPECT_EQ(RAWCHR.WinCodH()(3, 2).view(), "233006");
    EXPECT_EQ(RAWDAT.WinDim()(3, 3, 1), 1.2f);
    EXPECT_EQ(RAWDAT.WinDim()(3, 8, 1), 0.3f);
    // The table keeps the two rows first and clears the rest.
    EXPECT_EQ(QEM001.WinOpt(1, 2, 1), 2);
    EXPECT_EQ(QEM002.WinCod(1, 1).view(), "233004");
    // The table keeps the code 12 as entered; only the storey written to RAWCHR falls back to M1.
    EXPECT_EQ(QEM001.WinOpt(1, 1, 2), 12);
    EXPECT_EQ(QEM002.WinCod(1, 2).view(), "233006");
    // Row 4 has moved up to row 2, so its old place must be emptied, or a further copy would take
    // the same window twice.
    for (int j = 3; j <= 10; ++j) {
        EXPECT_EQ(QEM001.WinOpt(1, 2, j), 0);
        EXPECT_EQ(QEM002.WinCod(1, j).view(), "000000");
    }
    // Orientation 5 is facade 2, whose rows were left empty.
    EXPECT_EQ(RAWDAT.SectNum()(22), 0);
}

TEST_F(WindowsTest, WindowCodeSetUp) {
    struct Case {
        const char* what;
        int32_t frame, glazing;
        const char* userCode;
        int32_t frameAfter, glazingAfter;
        bool built;  // the code comes from the choices
    };
    // Frame 1 stands for the user's code and holds only while that code is not all zeros; glazing
    // then goes to 1. Without a usable frame choice both fall back, to frame 2 and glazing 6, even
    // where a glazing was chosen.
    const Case cases[] = {
        {"the user's code", 1, 4, "200002", 1, 1, false},
        {"user code missing", 1, 4, "000000", 2, 6, true},
        {"no frame chosen", 0, 1, "200002", 2, 6, true},
        {"frame and glazing chosen", 3, 4, "200002", 3, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QEM001.QemOpt(19) = c.frame;
        QEM001.QemOpt(20) = c.glazing;
        QEM002.QemCod(5).assign(c.userCode);
        // A negative start value shows that the set-up writes a positive one in every case.
        QEM001.QemRel(101) = -5.0f;
        generator::setUpWindowCode(state);
        EXPECT_EQ(QEM001.QemOpt(19), c.frameAfter);
        EXPECT_EQ(QEM001.QemOpt(20), c.glazingAfter);
        if (!c.built) {
            EXPECT_EQ(QEM002.QemCod(5).view().substr(0, 6), c.userCode);
        }
        EXPECT_GT(QEM001.QemRel(101), 0.0f);
    }
}

// Doors are entered in three rows, with counts in QemOpt(92) to (94) and types in (89) to (91),
// and buildDoors expands the rows into single doors numbered on through section 3.
class DoorsTest : public GeneratorTest {};

TEST_F(DoorsTest, DefaultDoors) {
    struct Case {
        const char* what;
        bool garage;
        int32_t type;
        float userRsi;
        int16_t count;
        int16_t typeAfter;
        float rsi;
    };
    // Type 8 takes the user's RSI and is valid only with one. Without it, as with type 0 or 9, the
    // doors become type 2 with RSI 0.39.
    const Case cases[] = {
        {"two doors", false, 1, 0.0f, 2, 1, 0.37f},
        {"three with a garage", true, 5, 0.0f, 3, 5, 1.14f},
        {"user RSI", false, 8, 0.8f, 2, 8, 0.8f},
        {"type 8 without RSI", false, 8, 0.0f, 2, 2, 0.39f},
        {"no type", false, 0, 0.0f, 2, 2, 0.39f},
        {"type beyond the table", false, 9, 0.0f, 2, 2, 0.39f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        state.garage = c.garage;
        QEM001.QemOpt(41) = c.type;
        QEM001.QemRel(116) = c.userRsi;
        ASSERT_TRUE(generator::buildDoors(state));
        const float h = QEM001.DFLTD01(1, 11), w = QEM001.DFLTD01(2, 11);
        // The count is set and not added to: the case after the garage's three doors is back at
        // two.
        EXPECT_EQ(RAWDAT.SectNum()(3), c.count);
        EXPECT_NEAR(ARNET(3, 2), c.count * h * w, 1e-4);
        for (int k = 1; k <= c.count; ++k) {
            EXPECT_EQ(RAWDAT.SectInt()(3, 1, k), c.typeAfter);
            EXPECT_NEAR(CALDAT.SectRSI(3, k), c.rsi, 1e-6);
            // Storey codes of doors stand in row 9 of LvlCod, after the eight window orientations.
            EXPECT_EQ(RAWCHR.LvlCod()(9, k).view(), "M1 ");
        }
        EXPECT_EQ(RAWCHR.SectLbl(3, c.count).view().substr(0, 7), "Door-0" + std::to_string(c.count));
        // The default doors are written back as row 1 of the customised table, with their type,
        // number and height.
        EXPECT_EQ(QEM001.QemOpt(89), c.typeAfter);
        EXPECT_EQ(QEM001.QemOpt(92), c.count);
        EXPECT_EQ(QEM001.QemRel(74), h);
    }
}

TEST_F(DoorsTest, CustomisedRowsAndTheirStoreys) {
    QEM001.QemOptFlg(2) = 1;
    QEM001.QemOpt(92) = 1;  // row 1: one door of the default size
    QEM001.QemOpt(89) = 4;
    QEM001.QemOpt(93) = 2;  // row 2: two 2.0 x 0.9 doors
    QEM001.QemRel(76) = 2.0f;
    QEM001.QemRel(77) = 0.9f;
    QEM001.QemOpt(90) = 8;
    // This is row 2's own RSI, as QemRel(116) is row 1's; it comes out at doors 2 and 3.
    QEM001.QemRel(118) = 1.5f;
    QEM001.QemOpt(94) = 1;  // row 3: the foundation's door
    QEM001.QemOpt(91) = 3;
    struct Case {
        int32_t foundation, walkoutPony, basementPony;
        const char* storey;
    };
    // Foundation 1 heeds only QemOpt(83) and foundation 4 only QemOpt(81). Each is run with the
    // other's option at 2 as well, so reading the wrong one would swap P1 and B1.
    const Case cases[] = {{1, 0, 2, "P1 "}, {1, 2, 0, "B1 "}, {4, 2, 0, "P1 "}, {4, 0, 2, "B1 "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storey);
        QEM001.QemOpt(7) = c.foundation;
        QEM001.QemOpt(81) = c.walkoutPony;
        QEM001.QemOpt(83) = c.basementPony;
        ASSERT_TRUE(generator::buildDoors(state));
        // The rows of 1, 2 and 1 give door 1, doors 2 and 3, and door 4.
        EXPECT_EQ(RAWDAT.SectNum()(3), 4);
        EXPECT_EQ(RAWDAT.SectDim()(3, 1, 1), QEM001.DFLTD01(1, 11));
        EXPECT_EQ(RAWDAT.SectInt()(3, 1, 1), 4);
        EXPECT_EQ(RAWDAT.SectDim()(3, 1, 3), 2.0f);
        EXPECT_NEAR(CALDAT.SectRSI(3, 3), 1.5f, 1e-6);
        EXPECT_EQ(RAWCHR.LvlCod()(9, 3).view(), "M1 ");
        EXPECT_EQ(RAWCHR.LvlCod()(9, 4).view(), c.storey);
        // Each door is named by its number, the fourth too.
        for (int k = 1; k <= 4; ++k) {
            EXPECT_EQ(RAWCHR.SectLbl(3, k).view().substr(0, 7), "Door-0" + std::to_string(k));
        }
    }
}

TEST_F(DoorsTest, TooManyDoorsEndTheRun) {
    struct Case {
        int32_t rows[3];
        const char* shown;
    };
    // Ten doors are refused in one row, which the message names, and also as the sum of two rows
    // that would each pass alone.
    const Case cases[] = {{{10, 0, 0}, "Door row 1 holds  10 doors"}, {{5, 5, 0}, "hold  10 doors"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        boxes.clear();
        // Starting from zero, the last check shows that a refused table leaves no count behind.
        RAWDAT.SectNum()(3) = 0;
        QEM001.QemOptFlg(2) = 1;
        for (int r = 1; r <= 3; ++r) QEM001.QemOpt(91 + r) = c.rows[r - 1];
        EXPECT_FALSE(generator::buildDoors(state));
        EXPECT_TRUE(boxHolds(c.shown));
        EXPECT_EQ(RAWDAT.SectNum()(3), 0);
    }
}

TEST_F(DoorsTest, DoorsOfNoAreaCountNone) {
    QEM001.QemOptFlg(2) = 1;
    for (int r = 1; r <= 3; ++r) QEM001.QemOpt(91 + r) = 0;
    // A count left from an earlier run must be replaced by 0, and a house without doors is still a
    // success.
    RAWDAT.SectNum()(3) = 5;
    ASSERT_TRUE(generator::buildDoors(state));
    EXPECT_EQ(RAWDAT.SectNum()(3), 0);
    EXPECT_EQ(ARNET(3, 2), 0.0f);
}

}  // namespace
}  // namespace ovt::testing
