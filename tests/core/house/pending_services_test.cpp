// The routines of later subsystems that the house readers and the
// quick-entry operations call before they exist: they claim no work they
// did not do.
#include <gtest/gtest.h>

#include "core/house/house_snapshot.h"
#include "core/house/pending_services.h"

namespace ovt {
namespace {

TEST(PendingServices, AnswerNotDoneInTheirOwnConvention) {
    const HouseRestoredOnExit house;
    int32_t status = 0;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    EXPECT_EQ(status, MEMTRAN_SAVBASE);
}

}  // namespace
}  // namespace ovt
