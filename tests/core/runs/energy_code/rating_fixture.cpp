/*
 * Prepares what the rating tests start from: SetUp runs the base fixture, overwrites the
 * energy-code tables and builds a rateable house, on which a test then calls checkHouse.
 */
#include "rating_fixture.h"

#include "core/records/device.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/house_check/house_data_check.h"

namespace ovt::testing {

void RatingTest::SetUp() {
    ReferenceHouseTest::SetUp();
    EcodeaRecord& e = ECODEA;
    for (int c = 1; c <= 8; ++c) {
        for (int t = 1; t <= 6; ++t) {
            for (int s = 1; s <= 5; ++s) e.ecEff(c, t, s) = fixtureEfficiency(c, t, s);
        }
    }
    for (int region = 1; region <= 12; ++region) e.ecRegion(region) = 0;
    e.ECOPT = {};
    e.ECRES = {};
    // At 0 the rating run stops before changing the house.
    DEVICE.IODFLT(15) = 1;
    rateableHouse();
    DEVICE.diagnosticsSwitch() = 0;
}

void RatingTest::rateableHouse() {
    buildReferenceHouse();
    setBasementWallCode();
}

int32_t RatingTest::checkHouse() {
    // Callers expect 0, so an unset status reads as a failure.
    int32_t mode = 1, status = 1;
    RAWDAT.GenDes(126) = 1;
    HSECHK(mode, status);
    return status;
}

}  // namespace ovt::testing
