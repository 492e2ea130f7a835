/*
 * Adds up one month's solar gain window by window, as daily radiation times effective aperture, in
 * three sums by gain group. The shading factors, areas, groups and SOLV are read from the records
 * as they stand, so they must be filled for the month first. The sums stay in MJ a day until the
 * end, where groups 2 and 3 become watts.
 */
#include "core/calc/window_gains.h"

#include <algorithm>
#include <array>

#include "core/calc/window_solar.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt {

namespace {

// One megajoule spread over the 86,400 s of a day is 1,000,000 / 86,400 = 11.5741 W.
constexpr float kWattsPerMegajouleDay = 11.5741f;
constexpr float kMeanOfEightOrientations = 1.44676f;  // 11.5741 / 8
constexpr float kLeastCorrection = 0.001f;
constexpr float kLeastTilt = 1.0f;  // degrees; flatter windows see the horizontal radiation

// Radiation on window i of orientation k in month m, MJ/m2 a day.
float windowRadiation(int m, int k, int i) {
    if (ROOMDAT.WTILTF(k, i) == 0) return PARM.SOLV(k, m);
    const float tilt = ROOMDAT.WTILT(k, i);
    return tilt < kLeastTilt ? PARM.HHOR(m).get() : SOLTLT(m, k, tilt);
}

}  // namespace

void windowGains(int m) {
    std::array<float, 3> gains{};
    float vertical = 0.0f;
    for (int k = 1; k <= 8; ++k) {
        // Added before the count check, so that an orientation without windows still enters the
        // mean of eight.
        vertical += PARM.SOLV(k, m);
        const int count = std::clamp<int>(RAWDAT.NTRIES()(k + 17), 0, int(maxEntries));
        if (count == 0) continue;
        std::array<float, 3> apertures{};
        for (int i = 1; i <= count; ++i) {
            const int group = SUMMR1.WGROUP(k, i);
            if (group < 1 || group > 3) {
                // The house check gives every window its group; one without
                // is left out rather than counted in a guessed group.
                ROUTSTR(composeLine("(A,3I4)", {" Window without a gain group: k, i, group", k, i, group}));
                continue;
            }
            float correction = RAWDAT.WINCF(k, i);
            // A correction near zero counts as none: 0 becomes 1, since it would otherwise wipe
            // out the window's aperture.
            if (correction < kLeastCorrection) correction = 1.0f;
            const float aperture = RAWDAT.WINSHG(k, i) * CALDAT.ARENT(k + 17, i) *
                                   ROOMDAT.WSHADE(k, i, m) * correction;
            apertures[std::size_t(group - 1)] += aperture;
            gains[std::size_t(group - 1)] += windowRadiation(m, k, i) * aperture;
        }
        // Group 1 is left out: WAPER carries the apertures of the two groups whose gains end in
        // watts.
        ROOMDAT.WAPER(k, m) = (apertures[1] + apertures[2]) * kWattsPerMegajouleDay;
    }
    CALDAT.QSUN1(m) = gains[0];
    ROOMDAT.QSUN2(m) = gains[1] * kWattsPerMegajouleDay;
    CALDAT.QSUN3(m) = gains[2] * kWattsPerMegajouleDay;
    CALDAT.SVERT(m) = vertical * kMeanOfEightOrientations;
    CALDAT.TSOLAR(m) = CALDAT.SVERT(m) * COOLCM.SAFAC;
}

}  // namespace ovt
