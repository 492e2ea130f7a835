// Switches in the house's texts that change the cooling model: the mailing
// city "MGAR" (floor on the time constant and weight of the solar gains),
// the mailing province "Eta" (floor on the estimated utilisation), the
// mailing postal code "OrigEta" (degree-hours from the integral form) and
// the fourth project line "OLD_" (the earlier air-conditioner model).
#pragma once

namespace ovt::cooling {

struct HouseSwitches {
    float EMIN = 0.05f;     // floor on the estimated utilisation
    float QsMult = 4.3f;    // weight of the solar gains in the time constant
    float MGARmin = 0.025f; // floor on the time constant, h
    bool integralDegreeHours = false;
    bool oldModel = false;
};

// The switches of the house in the records; a diagnostic line names them
// when any is set.
HouseSwitches houseSwitches();

}  // namespace ovt::cooling
