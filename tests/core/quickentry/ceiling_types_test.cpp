// The ceilings the house has in use by its ceiling type: the flat ceiling is
// in use when the type, as the house is built with it, calls for one, or
// over a half storey's attic; ceiling areas of Geometry Details build the
// house all flat once neither is left.
#include <gtest/gtest.h>

#include "core/house/kept_record.h"
#include "core/quickentry/ceiling_types.h"
#include "core/records/qem001.h"

namespace ovt::testing {
namespace {

TEST(CeilingTypes, TheFlatCeilingInUseFollowsTheTypeAsBuilt) {
    const Kept<Qem001Record> kept(QEM001);
    struct Case {
        int32_t type, floors;
        float flatArea, slopedArea;  // QemRel(57), QemRel(58)
        int32_t built;
        bool flatInUse;
    };
    const Case cases[] = {
        {1, 1, 0.0f, 0.0f, 1, true},       {6, 4, 0.0f, 0.0f, 6, true},     {11, 1, 0.0f, 0.0f, 11, false},
        {11, 2, 0.0f, 0.0f, 11, true},     {11, 6, 0.0f, 0.0f, 11, true},   {12, 1, 60.0f, 35.0f, 12, true},
        {12, 4, 0.0f, 90.0f, 12, false},   {12, 1, 0.05f, 90.0f, 12, false}, {12, 1, 0.0f, 0.0f, 1, true},
        {12, 1, 0.1f, 0.05f, 1, true},     {13, 1, 0.0f, 90.0f, 12, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << " " << c.floors << " " << c.flatArea << "/" << c.slopedArea);
        QEM001.QemOpt(27) = c.type;
        QEM001.QemOpt(135) = c.floors;
        QEM001.QemRel(57) = c.flatArea;
        QEM001.QemRel(58) = c.slopedArea;
        EXPECT_EQ(qem::builtCeilingType(), c.built);
        EXPECT_EQ(qem::flatCeilingInUse(), c.flatInUse);
    }
}

}  // namespace
}  // namespace ovt::testing
