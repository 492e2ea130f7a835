// The quick-entry services the house readers and the handler call before
// the quick-entry builder exists: they claim no work they did not do.
#include <gtest/gtest.h>

#include "core/house/pending_services.h"
#include "core/house/house_snapshot.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt {
namespace {

TEST(PendingQuickEntryServices, AnswerNotDoneInTheirOwnConvention) {
    const HouseRestoredOnExit house;
    int32_t status = 0;
    QEMFUN(QEM_DEFHSE, status);
    EXPECT_EQ(status, QEM_DEFHSE);
    QEMCHK(CHK_CEILTY, status);
    EXPECT_EQ(status, CHK_CEILTY);
    R4 width = 10.0f, depth = 8.0f, area = 0.0f, perimeter = 0.0f;
    DIMENSIONSF(2, width, depth, area, perimeter, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(area.get(), 0.0f) << "no footprint is made up";
}

TEST(PendingQuickEntryServices, ClearingTheModelLeavesNothingOfTheLastOne) {
    const HouseRestoredOnExit house;
    QEM001.QemOpt(7) = 3;
    QEM001.QemRel(2) = 8.0f;
    QEM001.QemRelFlg(2) = 1;
    QEM001.WinRel(1, 2, 3) = 1.5f;
    QEM002.QemCod(5).assign("2123400000");
    QEM002.WinCod(1, 1).assign("200004");
    QEM001.QemLst(1, 1) = 4;  // the wall lists start-up filled stay
    int32_t status = -1;
    QEMFUN(QEM_CLEAR, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(QEM001.QemOpt(7), 0);
    EXPECT_EQ(QEM001.QemRel(2), 0.0f);
    EXPECT_EQ(QEM001.QemRelFlg(2), 0);
    EXPECT_EQ(QEM001.WinRel(1, 2, 3), 0.0f);
    EXPECT_EQ(QEM002.QemCod(5).view(), "0000000000");
    EXPECT_EQ(QEM002.WinCod(1, 1).view(), "000000");
    EXPECT_EQ(QEM001.QemOpt(161), -1);
    EXPECT_EQ(QEM001.QemOpt(166), 2);
    EXPECT_EQ(QEM001.QemLst(1, 1), 4);
}

}  // namespace
}  // namespace ovt
