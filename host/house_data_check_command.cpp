/*
 * Runs a data check on the open house with its values held in metric, so that a callback can read
 * them before the house goes back to its own units. The printed table is such a callback.
 */
#include "host/house_data_check_command.h"

#include <cstdio>

#include "core/include/ovtcore.h"

namespace ovt::host {

void inMetricAfterHouseDataCheck(const std::function<void(int32_t status)>& andThen) {
    const char userUnits = RAWCHR.IUNITS(1);
    if (userUnits != 'M') ::CVUNIT(&userUnits, 1, "M", 1);
    int32_t mode = 1;
    // Starts as 1 for 'M', 2 for 'I' and 3 for any other letter; the same variable then goes to
    // andThen.
    int32_t status = userUnits == 'M' ? 1 : userUnits == 'I' ? 2 : 3;
    OVTHOST_HSECHK(mode, status);
    andThen(status);
    if (userUnits != 'M') ::CVUNIT("M", 1, &userUnits, 1);
}

std::string houseDataCheck() {
    inMetricAfterHouseDataCheck([](int32_t status) {
        std::printf("status %d\n", status);
        std::printf("type count    gross m2      net m2      RSI\n");
        for (int t = 1; t <= 26; ++t) {
            const int count = RAWDAT.NTRIES()(t);
            if (count <= 0) continue;
            std::printf("%4d %5d %11.2f %11.2f %8.3f\n", t, count, CALDAT.ARGROS(t).get(), CALDAT.ARNET(t).get(),
                        CALDAT.RSITYP(t).get());
        }
    });
    return {};
}

}  // namespace ovt::host
