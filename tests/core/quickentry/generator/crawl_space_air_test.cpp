// A generated crawl space changes its air: the house generator gives the
// crawl space its air volume, floor area x height, which the crawl-space
// zone's conductance to outdoors takes at 0.1 air changes an hour closed and
// 0.5 vented, in a metric house and in an imperial one (which the
// calculation first converts to metric).
#include <gtest/gtest.h>

#include "core/calc/foundation/crawl_space.h"
#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/units/length_constants.h"
#include "core/services/units/units.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {
namespace {

constexpr float kAirConductancePerAch = 0.328579f;  // W/K per m3 and air change per hour
constexpr int32_t kClosedCrawlSpace = 9, kVentedCrawlSpace = 8;

class CrawlSpaceAirTest : public SystemsTest {
protected:
    // The default house over a crawl space of `type`, generated in the
    // model's units; answers the generator's status.
    int32_t build(int32_t type, bool imperial) {
        int32_t status = -1;
        QEMFUN(QEM_NEWHSE, status);
        QEMFUN(QEM_DEFHSE, status);
        opt(7) = type;
        if (imperial) {
            QEMCHK(CHK_TOIMPERIAL, status);
            opt(6) = 2;
        }
        QEMFUN(QEM_DATFIX, status);
        QEMFUN(QEM_BUILD, status);
        return status;
    }
    // The crawl space's conductance to outdoors of the generated house, in
    // the calculation's metric units, W/K.
    static float conductanceToOutdoors(bool imperial) {
        int32_t status = 0;
        if (imperial) CONVRT(kInputToMetric, status);
        CrawlSpaceZone zone;
        crawlSpaceMonth(zone, 0, 0.0f);
        return zone.UAcs;
    }
};

TEST_F(CrawlSpaceAirTest, TheCrawlSpaceChangesItsAirVolumeAtItsRate) {
    for (const bool imperial : {false, true}) {
        SCOPED_TRACE(imperial ? "imperial" : "metric");
        ASSERT_EQ(build(kClosedCrawlSpace, imperial), 0);
        // The model's own crawl-space floor area and height, in its units.
        const float unit = imperial ? kMetresPerFoot * kMetresPerFoot * kMetresPerFoot : 1.0f;
        const float volume = BSMT96.rFndatn(1, 5) * BSMT96.rFndatn(1, 1);
        ASSERT_GT(volume, 1.0f);
        EXPECT_NEAR(BSMT96.rFndatn(1, 26), volume, volume * 1e-5f) << "the air volume the house keeps";
        const float closed = conductanceToOutdoors(imperial);

        ASSERT_EQ(build(kVentedCrawlSpace, imperial), 0);
        const float vented = conductanceToOutdoors(imperial);
        const float metricVolume = volume * unit;
        EXPECT_NEAR(vented - closed, metricVolume * kAirConductancePerAch * (0.5f - 0.1f), 0.01f)
            << "only the air changes differ";
    }
}

}  // namespace
}  // namespace ovt::testing
