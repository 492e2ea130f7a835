/*
 * Prepares the latitude functions, sunset angles and ground albedo in PARM that SUNGEO reads, so
 * it has to run first. The albedo rule is chosen by a marker file whose presence is looked up once
 * and then remembered.
 */
#include <algorithm>
#include <optional>

#include "core/records/parm.h"
#include "core/services/files/file_units.h"
#include "core/services/solar/monthly_solar.h"
#include "core/services/solar/solar_geometry.h"

namespace ovt {

namespace {

// Present in the current folder: the albedo of the energy-code rule.
constexpr std::string_view kAlbedoMarkerFile = "Ecode.Alb";

// Below this monthly mean temperature (C) the ground counts as snow-covered.
constexpr float kSnowTemperature = 3.0f;

std::optional<bool> albedoMarker;

bool albedoMarkerPresent() {
    // An absent file is remembered too: one created later goes unnoticed until forgetAlbedoMarker
    // is called.
    if (!albedoMarker) {
        bool exists = false;
        inquireFileExists(kAlbedoMarkerFile, exists);
        albedoMarker = exists;
    }
    return *albedoMarker;
}

float groundAlbedo(float celsius, bool energyCodeRule) {
    if (energyCodeRule) return celsius < kSnowTemperature ? 0.7f : 0.3f;
    if (celsius >= kSnowTemperature) return 0.2f;
    // The albedo rises with the cold: 0 C gives 0.2 + 6 x 0.0444 = 0.467, and from about -3 C down
    // the cap of 0.6 holds.
    return std::min(0.2f + (6.0f - celsius) * 0.04444445f, 0.6f);
}

}  // namespace

void forgetAlbedoMarker() { albedoMarker.reset(); }

void SOLMON(int32_t metric) {
    const bool energyCodeRule = albedoMarkerPresent();
    const solar::Latitude latitude = solar::clampedLatitude(PARM.WLAT);
    PARM.SINLAT = latitude.sine;
    PARM.COSLAT = latitude.cosine;
    PARM.TANLAT = latitude.tangent;
    for (int m = 1; m <= 12; ++m) {
        PARM.SUNSET(m) = solar::sunsetHourAngle(latitude.tangent, m);
    }
    for (int m = 1; m <= 12; ++m) {
        const float t = PARM.TMPMON(m);
        PARM.ALBEDO(m) = groundAlbedo(metric != 0 ? t : (t - 32.0f) / 1.8f, energyCodeRule);
    }
}

}  // namespace ovt
