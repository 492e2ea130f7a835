// The ranges and lists of the house builder's main selectors and project
// identification pages, the justifications dialog and the savings
// calculator's set-up: the forms refuse anything else as it is entered, and
// the house readers and the quick-entry description refuse a model holding
// it.
#pragma once

#include <cstdint>

#include "core/quickentry/form_ranges.h"
#include "core/services/dates/current_year.h"

namespace ovt::ranges {

// The main selectors page: the year built, from the earliest year the page
// lets a house be built in to the current year, and the floors list.
struct MainSelectorsForm {
    static constexpr int32_t earliestYear = 1600;
    static int32_t latestYear() { return currentYear(); }
    static constexpr int32_t floors = 7;
    // The half storey the floors choice sets: 1 without, 2 with a kneewall.
    static constexpr int32_t halfStoreys = 2;
};

// The project identification page's applications (5, an ENERGY STAR rating
// of an older edition, shows as the list's third entry): the general
// edition lists three, the editions from 10 on a fourth, the rating of new
// houses. Its ownerships, and its answers on vermiculite, kept from 0.
struct ProjectIdForm {
    static constexpr int32_t applications = 5;
    static constexpr int32_t generalApplications = 3, editionApplications = 4, firstEditionWithNewHouses = 10;
    static constexpr int32_t olderEnergyStarApplication = 5, energyStarApplication = 3;
    static constexpr int32_t ownerships = 4;
    static constexpr int32_t vermiculiteAnswers = 3;
};

// The justifications dialog's answers: 1 yes, 2 no.
struct JustificationsForm {
    static constexpr int32_t yes = 1, no = 2;
};

// The savings calculator's set-up: a check box per measure (2 to 17), the
// windows' and the run's boxes, and each measure's cost in dollars, which
// the dialog takes up to the highest cost the upgrade comment library takes
// for a measure.
struct SavingsSetupForm {
    static constexpr int32_t clear = 0, ticked = 1;
    static constexpr int32_t firstMeasure = 2, lastMeasure = 17;
    static constexpr int32_t windowsBox = 31, individuallyBox = 32;
    static constexpr Range cost{0.0f, 1e8f};
};

}  // namespace ovt::ranges
