// QEMFUN 37: the main-selector change check, its ten kept selectors and
// the footprint, with the user's answers scripted.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

#include "core/house/house_snapshot.h"
#include "core/quickentry/storey_choices.h"
#include "core/records/librec.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/callbacks/host_callbacks.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

int32_t gAnswer = 0;
int32_t gAsked = 0;

int32_t answerQuestion(int32_t* answer) {
    ++gAsked;
    *answer = gAnswer;
    return 0;
}

class SelectorChangeTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        OvtRegisterQuestionReceiver(answerQuestion);
        gAsked = 0;
        QEM001.QemOpt(6) = 1;
        QEM001.QemRel(1) = 12.0f;
        QEM001.QemRel(2) = 9.0f;
        const int32_t selectors[] = {1, 2, 3, 4, 5, 7, 9, 26, 27, 135};
        for (int32_t s : selectors) QEM001.QemOpt(s) = 2;
        QEM001.QemRel(132) = 0.0f;
        QEM001.QemRel(133) = 0.0f;
        EXPECT_EQ(check(), 2) << "a fresh model only keeps its selectors";
        EXPECT_EQ(gAsked, 0);
    }
    void TearDown() override { OvtRegisterQuestionReceiver(nullptr); }
    static int32_t check() {
        int32_t status = -1;
        QEMFUN(QEM_STOREY, status);
        return status;
    }
    HouseRestoredOnExit house;
};

TEST_F(SelectorChangeTest, OnlySelectorsThatShapeTheHouseAsk) {
    struct Case {
        int32_t selector;
        bool asks;
    };
    const Case cases[] = {{1, false}, {9, false}, {26, false}, {27, false}, {2, true},
                          {3, true},  {4, true},  {5, true},   {7, true},   {135, true}};
    for (const Case& c : cases) {
        gAsked = 0;
        gAnswer = 3;
        QEM001.QemOpt(c.selector) = 5;
        const int32_t status = check();
        EXPECT_EQ(gAsked, c.asks ? 1 : 0) << c.selector;
        EXPECT_EQ(status, c.asks ? 1 : 2) << c.selector;
        if (c.asks) {
            EXPECT_EQ(QEM001.QemOpt(c.selector), 2) << "cancelled: the kept value is back";
        }
        QEM001.QemOpt(c.selector) = 2;
    }
}

TEST_F(SelectorChangeTest, AnswersGeometryAllAndCancel) {
    // Two storeys: no half storey, whose roof a geometry reset would first
    // have the builder try.
    QEM001.QemOpt(135) = QEM001.QemOpt(131) = 4;
    QEM001.QemRel(50) = 7.0f;
    QEM001.QemOpt(66) = 1;
    QEM001.ECMflags(3) = 1;
    gAnswer = 2;  // geometry, after a change of the year built: geometry kept
    QEM001.QemOpt(2) = 4;
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(QEM001.QemRel(50), 7.0f);
    EXPECT_EQ(QEM001.QemOpt(66), 0) << "the upgrade case is dropped";
    EXPECT_EQ(QEM001.ECMflags(3), 0);
    EXPECT_EQ(QEM001.ECMflags(32), 1);
    EXPECT_EQ(QEM001.QemOpt(123), 4) << "the new selector is kept";

    gAnswer = 2;  // geometry, after a change of the plan shape: reset
    QEM001.QemOpt(5) = 3;
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(QEM001.QemRel(50), 0.0f);

    gAnswer = 1;  // all
    QEM001.QemRel(50) = 7.0f;
    QEM001.QemOpt(3) = 4;
    EXPECT_EQ(check(), 3);
    EXPECT_EQ(QEM001.QemRel(50), 0.0f);

    gAnswer = 3;  // cancel a footprint change
    QEM001.QemRel(1) = 20.0f;
    QEM001.QemOpt(80) = 1;
    EXPECT_EQ(check(), 1);
    EXPECT_EQ(QEM001.QemRel(1), 12.0f);
    EXPECT_EQ(QEM001.QemOpt(80), 0);
}

// Cancel puts the footprint back whole: the area and perimeter the
// cancelled entry gave go back with the width and depth, worked out from
// them for the plan shape (a walkout's from its L1 and L2), in the house's
// units, however the entry was made.
TEST_F(SelectorChangeTest, CancelPutsTheAreaAndPerimeterBackWithTheSides) {
    struct Case {
        const char* name;
        int32_t units, plan, foundation;  // kept with the footprint
        float l1, l2;                     // a walkout's sides
        int32_t newFoundation;
        bool byAreaAndPerimeter;          // the cancelled entry
        float area, perimeter;            // back after Cancel
    };
    const float toFeet = 1.0f / 0.3048f;
    const Case cases[] = {
        {"width typed", 1, 2, 1, 0, 0, 1, false, 108.0f, 42.0f},
        {"area and perimeter typed", 1, 2, 1, 0, 0, 1, true, 108.0f, 42.0f},
        {"in feet", 2, 2, 1, 0, 0, 1, false, 108.0f * toFeet * toFeet, 42.0f * toFeet},
        {"L-shaped plan", 1, 3, 1, 0, 0, 1, false, 108.0f * 0.9f, 42.0f * std::sqrt(0.9f)},
        {"a walkout changed to a basement", 1, 2, 3, 10.0f, 8.0f, 1, false, 80.0f, 36.0f},
        {"a basement changed to a walkout", 1, 2, 1, 10.0f, 8.0f, 3, false, 108.0f, 42.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        m.QemOpt(6) = c.units;
        m.QemOpt(5) = m.QemOpt(126) = c.plan;
        m.QemOpt(7) = m.QemOpt(127) = c.foundation;
        m.QemRel(230) = c.l1;
        m.QemRel(231) = c.l2;
        const float unit = c.units == 1 ? 1.0f : toFeet;
        m.QemRel(1) = 12.0f * unit;
        m.QemRel(2) = 9.0f * unit;
        // The entry the change alert is cancelled for: another foundation,
        // and a footprint 13 m wide, typed or given by its area and perimeter.
        m.QemOpt(7) = c.newFoundation;
        m.QemRel(1) = 13.0f * unit;
        m.QemRel(92) = 117.0f * unit * unit;
        m.QemRel(93) = 44.0f * unit;
        m.QemOpt(80) = c.byAreaAndPerimeter ? 1 : 0;
        gAnswer = 3;
        ASSERT_EQ(check(), 1);
        EXPECT_EQ(m.QemOpt(7), c.foundation);
        EXPECT_FLOAT_EQ(m.QemRel(1), 12.0f * unit);
        EXPECT_FLOAT_EQ(m.QemRel(2), 9.0f * unit);
        EXPECT_EQ(m.QemOpt(80), 0);
        EXPECT_NEAR(m.QemRel(92), c.area, 1e-3f * c.area);
        EXPECT_NEAR(m.QemRel(93), c.perimeter, 1e-3f * c.perimeter);
    }
}

// A storey model changed and kept (Geometry): each storey height the user
// did not type takes the new model's default from the library record's
// rows, and a typed one stays only where its storey still is, of the same
// kind (a half storey's height never becomes a full storey's); a highest
// ceiling not typed is the height the house now has, one typed stays.
TEST_F(SelectorChangeTest, StoreyHeightsFollowAChangedStoreyModel) {
    struct Height {
        float value;
        int32_t typed;
    };
    struct Case {
        const char* what;
        int32_t from, to;
        Height before181, before182;
        Height after181, after182;
    };
    const Case cases[] = {
        {"two storeys made one", 3, 1, {2.44f, 0}, {0, 0}, {0, 0}, {0, 0}},
        {"one storey made two", 1, 3, {0, 0}, {0, 0}, {2.6f, 0}, {0, 0}},
        {"a half storey made a full one", 2, 3, {1.3f, 0}, {0, 0}, {2.6f, 0}, {0, 0}},
        {"a typed half storey made a full one", 2, 3, {1.1f, 1}, {0, 0}, {2.6f, 0}, {0, 0}},
        {"a full storey made a half one", 3, 2, {2.8f, 1}, {0, 0}, {1.3f, 0}, {0, 0}},
        {"a typed second storey under a new half storey", 3, 4, {2.8f, 1}, {0, 0}, {2.8f, 1}, {1.2f, 0}},
        {"a typed half storey made a third storey", 4, 5, {2.8f, 1}, {1.1f, 1}, {2.8f, 1}, {2.7f, 0}},
        {"two and a half storeys made two", 4, 3, {2.8f, 1}, {1.1f, 1}, {2.8f, 1}, {0, 0}},
    };
    Qem001Record& m = QEM001;
    m.QemOpt(7) = m.QemOpt(127) = 10;  // a slab: the storeys alone make the height
    m.QemRel(131) = 0.2f;
    const std::pair<int32_t, float> rows[] = {{4, 2.5f}, {5, 2.6f}, {6, 2.7f}, {7, 1.3f}, {8, 1.2f}};
    for (const auto& [row, height] : rows) m.DFLTD01(1, row) = height;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool ceilingTyped : {false, true}) {
            m.QemOpt(3) = c.to;
            m.QemOpt(124) = c.from;
            m.QemRel(180) = 2.5f;
            m.QemRelFlg(180) = 0;
            m.QemRel(181) = c.before181.value;
            m.QemRelFlg(181) = c.before181.typed;
            m.QemRel(182) = c.before182.value;
            m.QemRelFlg(182) = c.before182.typed;
            m.QemRel(241) = 9.0f;
            m.QemRelFlg(241) = ceilingTyped ? 1 : 0;
            gAnswer = 2;
            ASSERT_EQ(check(), 2);
            EXPECT_EQ(gAsked, 1);
            gAsked = 0;
            EXPECT_FLOAT_EQ(m.QemRel(181), c.after181.value);
            EXPECT_EQ(m.QemRelFlg(181), c.after181.typed);
            EXPECT_FLOAT_EQ(m.QemRel(182), c.after182.value);
            EXPECT_EQ(m.QemRelFlg(182), c.after182.typed);
            EXPECT_FLOAT_EQ(m.QemRel(180), 2.5f);
            const int32_t storeys = c.to == 1 ? 1 : c.to <= 3 ? 2 : 3;
            const float height = 2.5f + c.after181.value + c.after182.value + 0.2f * float(storeys - 1);
            EXPECT_NEAR(m.QemRel(241), ceilingTyped ? 9.0f : height, 1e-5f) << "typed: " << ceilingTyped;
        }
    }
}

// A row unit's attachment or depth changed and kept: the foundation wall it
// shares is the unit's own again, in the house's units, unless typed.
TEST_F(SelectorChangeTest, TheSharedFoundationWallFollowsTheUnit) {
    struct Case {
        const char* what;
        int32_t units, keptAttachment, attachment;
        float depth, typed, shared;  // metres; typed 0: not typed
    };
    const Case cases[] = {
        {"end unit made a middle unit", 1, 2, 4, 9.0f, 0.0f, 2 * 9.0f - 4 * 0.25f},
        {"middle unit made an end unit, in feet", 2, 4, 2, 9.0f, 0.0f, 9.0f - 2 * 0.25f},
        {"a deeper end unit", 1, 2, 2, 11.0f, 0.0f, 11.0f - 2 * 0.25f},
        {"a typed length stays", 1, 2, 4, 9.0f, 5.0f, 5.0f},
    };
    Qem001Record& m = QEM001;
    m.QemOpt(7) = m.QemOpt(127) = 10;
    // Two storeys: no half storey, whose roof a geometry reset would first
    // have the builder try.
    m.QemOpt(135) = m.QemOpt(131) = 4;
    m.DFLTD01(2, 4) = 0.25f;  // the slab's wall
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const float unit = c.units == 1 ? 1.0f : 1.0f / 0.3048f;
        m.QemOpt(6) = c.units;
        m.QemOpt(125) = c.keptAttachment;
        m.QemOpt(4) = c.attachment;
        m.QemRel(1) = 12.0f * unit;
        m.QemRel(2) = c.depth * unit;
        m.QemRel(240) = c.typed > 0.0f ? c.typed * unit : 3.0f;
        m.QemRelFlg(240) = c.typed > 0.0f ? 1 : 0;
        gAnswer = 2;
        ASSERT_EQ(check(), 2);
        EXPECT_NEAR(m.QemRel(240), c.shared * unit, 1e-4f);
        EXPECT_EQ(m.QemRelFlg(240), c.typed > 0.0f ? 1 : 0);
    }
}

// A library record, metric: flat ceilings of attic/gable at choice 6 and
// RSI 5, sloped ones cathedral at choice 5 and RSI 3.2; a crawl space's
// walls of type 4 at insulation 3, RSI 1.7, code 1610100000.
class ChangeFollowedTest : public SelectorChangeTest {
protected:
    void SetUp() override {
        SelectorChangeTest::SetUp();
        LIBREC1 = Librec1Record{};
        LIBREC2 = Librec2Record{};
        LIBREC1.LibOpt(1) = 1985;
        LIBREC1.LibOpt(20) = 1;
        LIBREC1.LibOpt(3) = 2;
        LIBREC1.LibOpt(4) = 6;
        LIBREC1.LibRel(4) = 5.0f;
        LIBREC1.LibOpt(5) = 4;
        LIBREC1.LibOpt(6) = 5;
        LIBREC1.LibRel(7) = 3.2f;
        LIBREC1.LibFnd(4, 1) = 4;
        LIBREC1.LibFnd(4, 2) = 3;
        LIBREC1.LibFndRel(4, 1) = 1.7f;
        LIBREC2.LIBSTR(28).assign("1610100000");
        // Two storeys, all flat ceilings, a full basement, kept; the sloped
        // ceilings left without a roof, their code kept.
        Qem001Record& m = QEM001;
        keptTwoStoreys(1);
        m.QemOpt(7) = m.QemOpt(127) = 1;
        m.QemOpt(15) = 2;
        m.QemOpt(16) = 6;
        m.QemOpt(39) = m.QemOpt(40) = 1;
        QEM002.QemCod(2).assign("2251301000");
    }
    // Two storeys of ceiling type `ceilings`, kept as the house's.
    static void keptTwoStoreys(int32_t ceilings) {
        Qem001Record& m = QEM001;
        m.QemOpt(3) = m.QemOpt(124) = 3;
        m.QemOpt(135) = m.QemOpt(131) = 4;
        m.QemOpt(27) = m.QemOpt(130) = ceilings;
    }
    Kept<Librec1Record> librec1{LIBREC1};
    Kept<Librec2Record> librec2{LIBREC2};
};

// The ceilings a change calls for take the record's roof, insulation and
// RSI, their code kept; without a record the first roof type the page
// offers and the entry that keeps the code. The ceiling type alone asks
// nothing, and is kept with its roof: a sloped roof the user then sets to
// N/A is refused by the builder, not filled again.
TEST_F(ChangeFollowedTest, ACeilingBroughtBackTakesARoof) {
    struct Case {
        const char* name;
        int32_t storeys, floors, ceilings;
        bool record;
        int32_t asked, roof, insulation;
        float rsi;
    };
    const Case cases[] = {
        {"half flat ceilings", 3, 4, 6, true, 0, 4, 5, 3.2f},
        {"one and a half storeys, Geometry", 2, 2, 11, true, 1, 4, 5, 3.2f},
        {"half flat ceilings, no record", 3, 4, 6, false, 0, 4, 1, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        m.QemOpt(39) = m.QemOpt(40) = 1;
        keptTwoStoreys(1);
        m.QemRel(105) = 0.0f;
        LIBREC1.LibOpt(1) = c.record ? 1985 : 0;
        m.QemOpt(3) = c.storeys;
        m.QemOpt(135) = c.floors;
        m.QemOpt(27) = c.ceilings;
        gAsked = 0;
        gAnswer = 2;
        EXPECT_EQ(check(), 2);
        EXPECT_EQ(gAsked, c.asked);
        EXPECT_EQ(m.QemOpt(39), c.roof);
        EXPECT_EQ(m.QemOpt(40), c.insulation);
        if (c.rsi > 0.0f) EXPECT_FLOAT_EQ(m.QemRel(105), c.rsi);
        else EXPECT_GT(m.QemRel(105), 0.5f) << "the RSI of the code";
        EXPECT_EQ(QEM002.QemCod(2).view(), "2251301000");
        EXPECT_EQ(m.QemOpt(130), c.ceilings);
        EXPECT_EQ(m.QemOpt(15), 2) << "the flat ceiling's roof as it was";
        EXPECT_EQ(m.QemOpt(16), 6);
    }
    QEM001.QemOpt(39) = 1;
    EXPECT_EQ(check(), 2);
    EXPECT_EQ(QEM001.QemOpt(39), 1) << "the user's N/A, with no change";
}

// The flat ceiling a two-storey all-sloped house leaves without a roof,
// brought into use by the ceiling type or by a half storey (whose attic has
// one whatever the type), answered Geometry: the record's roof, insulation
// and RSI. Its code, left from the default house's attic, stays where the
// record's insulation is a level (the build picks the level's), and is the
// record's where the record gives a code entry; without a record, the first
// roof and the entry that keeps the code. A flat ceiling in use keeps its
// own code whatever the record.
TEST_F(ChangeFollowedTest, AFlatCeilingBroughtIntoUseTakesTheRecords) {
    constexpr int32_t kCodeEntry = 1, kLevel = 6;
    const char* const defaultAttic = "24015A1000";
    const char* const recordsCode = "2401001000";
    struct Case {
        const char* name;
        int32_t storeys, floors, ceilings, recordInsulation, roofBefore;
        bool record;
        int32_t roof, insulation;
        const char* code;
    };
    const Case cases[] = {
        {"all flat, a level", 3, 4, 1, kLevel, 1, true, 2, kLevel, defaultAttic},
        {"all flat, a code entry", 3, 4, 1, kCodeEntry, 1, true, 2, kCodeEntry, recordsCode},
        {"one and a half storeys, a level", 2, 2, 11, kLevel, 1, true, 2, kLevel, defaultAttic},
        {"two and a half storeys, a code entry", 4, 5, 11, kCodeEntry, 1, true, 2, kCodeEntry, recordsCode},
        {"one and a half storeys, no record", 2, 2, 11, kCodeEntry, 1, false, 2, kCodeEntry, defaultAttic},
        {"one and a half storeys, the attic in use", 2, 2, 11, kCodeEntry, 3, true, 3, kCodeEntry, defaultAttic},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        keptTwoStoreys(11);
        m.QemOpt(15) = c.roofBefore;
        m.QemOpt(16) = 1;
        m.QemOpt(39) = 4;
        m.QemOpt(40) = 5;
        m.QemRel(104) = 0.0f;
        QEM002.QemCod(1).assign(defaultAttic);
        LIBREC1.LibOpt(1) = c.record ? 1940 : 0;
        LIBREC1.LibOpt(4) = c.recordInsulation;
        LIBREC2.LIBSTR(1).assign(recordsCode);
        m.QemOpt(3) = c.storeys;
        m.QemOpt(135) = c.floors;
        m.QemOpt(27) = c.ceilings;
        gAnswer = 2;
        EXPECT_EQ(check(), 2);
        EXPECT_EQ(m.QemOpt(15), c.roof);
        EXPECT_EQ(m.QemOpt(16), c.insulation);
        EXPECT_EQ(QEM002.QemCod(1).view(), c.code);
        if (c.record && c.roofBefore == 1) EXPECT_FLOAT_EQ(m.QemRel(104), 5.0f);
    }
}

// A half storey left for full storeys, kept either way: the "All sloped" it
// forced becomes "All flat", its flat ceiling kept as the half storey had
// it (with the sloped one's roof, as it was). A type the user picked since
// (its mark set) stays, and so does any type while the storeys change among
// full storeys.
TEST_F(ChangeFollowedTest, AHalfStoreyMadeFullGivesBackTheTypeItForced) {
    struct Case {
        const char* name;
        int32_t floorsBefore, floorsAfter, answer;
        bool picked;
        int32_t type;
    };
    const Case cases[] = {
        {"one and a half to two, Geometry", 2, 4, 2, false, 1},
        {"one and a half with kneewalls to one, Yes - All", 3, 1, 1, false, 1},
        {"two and a half to three, Geometry", 5, 7, 2, false, 1},
        {"one and a half to two, All sloped picked since", 2, 4, 2, true, 11},
        {"two to one, all sloped", 4, 1, 2, false, 11},
        {"one and a half with and without kneewalls", 3, 2, 2, false, 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        m.QemOpt(135) = m.QemOpt(131) = c.floorsBefore;
        m.QemOpt(3) = m.QemOpt(124) = qem::storeyModelOf(c.floorsBefore)->storeys;
        m.QemOpt(27) = m.QemOpt(130) = 11;
        m.QemOpt(15) = 2;
        m.QemOpt(16) = 6;
        m.QemOpt(39) = 4;
        m.QemOpt(40) = 5;
        m.QemOptFlg(27) = c.picked ? 1 : 0;
        m.QemOpt(135) = c.floorsAfter;
        m.QemOpt(3) = qem::storeyModelOf(c.floorsAfter)->storeys;
        gAnswer = c.answer;
        EXPECT_EQ(check(), c.answer == 1 ? 3 : 2);
        EXPECT_EQ(m.QemOpt(27), c.type);
        EXPECT_EQ(m.QemOpt(130), c.type) << "kept as the house's";
        EXPECT_EQ(m.QemOpt(15), 2) << "the flat ceiling as it was";
        EXPECT_EQ(m.QemOpt(16), 6);
    }
}

// A foundation that was an open crawl space (its "Basement heated" unticked
// by the generator) made one that can be heated, Geometry: heated, as the
// builder makes it. The user's unticked mark stays as the foundation
// changes among those.
TEST_F(ChangeFollowedTest, AnOpenCrawlSpaceMadeHeatableIsHeated) {
    struct Case {
        const char* name;
        int32_t before, after, heated, expected;
    };
    const Case cases[] = {
        {"open crawl space to full basement", 7, 1, 2, 1},
        {"open crawl space to closed crawl space", 7, 9, 2, 1},
        {"open crawl space to slab", 7, 10, 2, 1},
        {"full basement, unticked, to walkout", 1, 3, -1, -1},
        {"closed crawl space, unticked, to ventilated", 9, 8, -1, -1},
        {"full basement to open crawl space", 1, 7, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        m.QemOpt(7) = m.QemOpt(127) = c.before;
        m.QemOpt(29) = c.heated;
        m.QemOpt(7) = c.after;
        gAnswer = 2;
        EXPECT_EQ(check(), 2);
        EXPECT_EQ(m.QemOpt(29), c.expected);
    }
}

// A foundation moved to another page takes the record's choices for it
// (the default house's without a record) and drops their composite marks;
// moved within its page it keeps the user's entries.
TEST_F(ChangeFollowedTest, AFoundationMovedToAnotherPageTakesItsDefaults) {
    struct Case {
        const char* name;
        int32_t foundation;
        bool record;
        int32_t wallType, wallInsulation;
        float wallRsi;
        const char* wallCode;
    };
    const Case cases[] = {
        {"to a crawl space", 9, true, 4, 3, 1.7f, "1610100000"},
        {"to a crawl space, no record", 9, false, 4, 5, 0.0f, "0000000000"},
        {"to a walkout", 3, true, 2, 7, 2.5f, "210291    "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Qem001Record& m = QEM001;
        m.QemOpt(7) = m.QemOpt(127) = 1;
        m.QemOpt(21) = 2;
        m.QemOpt(22) = 7;
        m.QemRel(107) = 2.5f;
        m.QemRelFlg(71) = 1;
        QEM002.QemCod(4).assign("210291");
        LIBREC1.LibOpt(1) = c.record ? 1985 : 0;
        m.QemOpt(7) = c.foundation;
        gAnswer = 2;
        EXPECT_EQ(check(), 2);
        EXPECT_EQ(m.QemOpt(21), c.wallType);
        EXPECT_EQ(m.QemOpt(22), c.wallInsulation);
        EXPECT_FLOAT_EQ(m.QemRel(107), c.wallRsi);
        EXPECT_EQ(QEM002.QemCod(4).view(), c.wallCode);
        EXPECT_EQ(m.QemRelFlg(71), c.foundation == 3 ? 1 : 0);
    }
}

TEST_F(SelectorChangeTest, TheFootprintIsKeptInMetres) {
    QEM001.QemOpt(6) = 2;
    QEM001.QemRel(1) = 12.0f / 0.3048f;
    QEM001.QemRel(2) = 9.0f / 0.3048f;
    gAnswer = 3;
    EXPECT_EQ(check(), 2) << "the same footprint in feet is no change";
    EXPECT_EQ(gAsked, 0);
}

}  // namespace
}  // namespace ovt::testing
