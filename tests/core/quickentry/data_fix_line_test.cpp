// The data fix of QEMFUN writes one diagnostic line per selection it
// resets: the element, its value, the range and the default.
#include <gtest/gtest.h>

#include <string>

#include "core/house/house_fixture.h"
#include "core/records/qem001.h"
#include "core/runs/quick_entry/quick_entry_routines.h"

namespace ovt::testing {
namespace {

using DataFixLineTest = HouseTest;

TEST_F(DataFixLineTest, OneLinePerSelectionReset) {
    switchRouterOn();
    for (int n = 1; n <= 38; ++n) QEM001.QemOpt(n) = 1;
    QEM001.QemOpt(7) = 11;
    QEM001.QemOpt(10) = 0;
    int32_t status = -1;
    QEMFUN(QEM_DATFIX, status);
    EXPECT_EQ(status, 0);
    const std::string lines = routedLines();
    EXPECT_NE(lines.find(" QEMfun #2 - data check"), std::string::npos) << lines;
    EXPECT_NE(lines.find(" Data fix    7   11    1   10    1"), std::string::npos) << lines;
    std::size_t fixes = 0;
    for (auto at = lines.find(" Data fix"); at != std::string::npos; at = lines.find(" Data fix", at + 1)) {
        ++fixes;
    }
    EXPECT_EQ(fixes, 1u) << "QemOpt(10) has no default and is left alone";
}

}  // namespace
}  // namespace ovt::testing
