// QEMFUN 37: the main-selector change check, its ten kept selectors and
// the footprint, with the user's answers scripted.
#include <gtest/gtest.h>

#include <cstring>

#include "core/house/house_snapshot.h"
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
