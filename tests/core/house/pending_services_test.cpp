// The routines of later subsystems that the house readers and the
// quick-entry operations call before they exist: they claim no work they
// did not do.
#include <gtest/gtest.h>

#include "core/house/house_snapshot.h"
#include "core/house/pending_services.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

TEST(PendingServices, AnswerNotDoneInTheirOwnConvention) {
    const HouseRestoredOnExit house;
    int32_t status = 0;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    EXPECT_EQ(status, MEMTRAN_SAVBASE);
    RAWDAT.GenDes(13) = -7;
    int32_t mode = 3;
    CALRPT(mode);
    EXPECT_EQ(RAWDAT.GenDes(13), -7) << "no run result is made up";
}

}  // namespace
}  // namespace ovt
