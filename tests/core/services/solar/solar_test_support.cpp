/*
 * Lets a solar test change PARM, CONDAT and the current folder freely: the constructor saves all
 * three before it enters the test's folder and derives the constants, and the destructor puts them
 * back. A test then fills one station's twelve months with setStation.
 */
#include "solar_test_support.h"

#include "core/services/solar/monthly_solar.h"
#include "core/services/startup/startup_constants.h"

namespace ovt::testing {

SolarState::SolarState(const std::filesystem::path& currentFolder)
    : savedParm_(PARM), savedCondat_(CONDAT), savedCurrentFolder_(std::filesystem::current_path()) {
    std::filesystem::current_path(currentFolder);
    forgetAlbedoMarker();
    setStartupConstants();
}

SolarState::~SolarState() {
    // Leaves the folder first, because SolarTest destroys `folder` right after this object.
    std::filesystem::current_path(savedCurrentFolder_);
    forgetAlbedoMarker();
    PARM = savedParm_;
    CONDAT = savedCondat_;
}

void SolarTest::setStation(float latitude, const float (&temperature)[12],
                           const float (&global)[12], const float (&diffuse)[12]) {
    PARM.WLAT = latitude;
    for (int m = 1; m <= 12; ++m) {
        PARM.TMPMON(m) = temperature[m - 1];
        PARM.SOLHOR(m) = global[m - 1];
        PARM.SOLDIF(m) = diffuse[m - 1];
    }
}

void SolarTest::putAlbedoMarker() const { folder.write("Ecode.Alb", ""); }

}  // namespace ovt::testing
