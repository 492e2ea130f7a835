// The routine of a later subsystem that the quick-entry operations call
// before it exists: it claims no work it did not do.
#include <gtest/gtest.h>

#include "core/house/house_snapshot.h"
#include "core/house/pending_services.h"

namespace ovt {
namespace {

TEST(PendingServices, AnswerNotDoneInTheirOwnConvention) {
    const HouseRestoredOnExit house;
    int32_t ok = 1;
    BuildQ(3, ok);
    EXPECT_EQ(ok, 0) << "no house is generated";
}

}  // namespace
}  // namespace ovt
