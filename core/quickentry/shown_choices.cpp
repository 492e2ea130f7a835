#include "core/quickentry/shown_choices.h"

#include <algorithm>
#include <array>
#include <span>

#include "core/quickentry/forms/page_ranges.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/records/device.h"
#include "core/services/texts/text_store.h"

namespace ovt::qem {
namespace {

constexpr int32_t kApplicationElement = 165, kOwnershipElement = 153, kVermiculiteElement = 161;
constexpr int32_t kGeneralApplicationList = 547, kEditionApplicationList = 548, kOwnershipList = 44,
                  kVermiculiteList = 52;
// The labels of the Project ID page's lists: application, ownership, vermiculite.
constexpr int32_t kProjectIdNames = 10317;
constexpr int32_t kApplicationName = 1, kOwnershipName = 2, kVermiculiteName = 3;

bool noChoiceMade(int32_t value) { return value >= kNoChoiceMade && value <= 0; }

// "1 None, 4 Cathedral, 6 Scissor": the entries of `list` shown for
// `values`, the first entry standing for `firstValue`.
std::string entriesOf(int32_t list, std::span<const int32_t> values, int32_t firstValue = 1) {
    std::string shown;
    for (const int32_t value : values)
        shown += (shown.empty() ? "" : ", ") + std::to_string(value) + " " + listItemText(list, value - firstValue + 1);
    return shown;
}

std::string roofRefusal(int32_t element, int32_t value, std::span<const int32_t> offered, const char* ceiling) {
    if (value < 1 || value > kRoofTypes) return {};  // outside the list: refused as the other choices
    if (std::find(offered.begin(), offered.end(), value) != offered.end()) return {};
    const std::string named = optionRange(element) ? namedChoice(element, value) : heldChoiceNamed(element, value);
    return named + " is not a roof type " + ceiling + " offers: " + entriesOf(kRoofTypeNames, offered);
}

std::string projectIdNamed(int32_t item, int32_t element, int32_t value) {
    return listItemText(kProjectIdNames, item) + " (QemOpt(" + std::to_string(element) + ")) = " + std::to_string(value);
}

// The edition lists the rating of new houses from edition 10 on; an older
// file's ENERGY STAR rating (5) is shown as the third entry. A value outside
// the model's list is refused as the forms' other choices.
std::string applicationRefusal(int32_t value) {
    using F = ranges::ProjectIdForm;
    const bool withNewHouses = DEVICE.IODFLT(17) >= F::firstEditionWithNewHouses;
    const int32_t listed = withNewHouses ? F::editionApplications : F::generalApplications;
    if (value < 1 || value > F::applications || value <= listed || value == F::olderEnergyStarApplication) return {};
    std::array<int32_t, F::editionApplications> entries{};
    for (int32_t k = 0; k < listed; ++k) entries[std::size_t(k)] = k + 1;
    return projectIdNamed(kApplicationName, kApplicationElement, value) +
           " is not an application the Project ID page offers in this edition: " +
           entriesOf(withNewHouses ? kEditionApplicationList : kGeneralApplicationList,
                     std::span(entries).first(std::size_t(listed))) +
           " (" + std::to_string(F::olderEnergyStarApplication) + " is shown as " +
           std::to_string(F::energyStarApplication) + ")";
}

std::string ownershipRefusal(int32_t value) {
    constexpr std::array<int32_t, ranges::ProjectIdForm::ownerships> kOwnerships = {1, 2, 3, 4};
    if (noChoiceMade(value) || (value >= 1 && value <= kOwnerships.back())) return {};
    return projectIdNamed(kOwnershipName, kOwnershipElement, value) +
           " is not an ownership the Project ID page offers: " + entriesOf(kOwnershipList, kOwnerships);
}

// The answers are kept from 0, -1 when none is given.
std::string vermiculiteRefusal(int32_t value) {
    constexpr std::array<int32_t, ranges::ProjectIdForm::vermiculiteAnswers> kAnswers = {0, 1, 2};
    if (value >= kNoChoiceMade && value <= kAnswers.back()) return {};
    return projectIdNamed(kVermiculiteName, kVermiculiteElement, value) +
           " is not an answer the Project ID page offers: " + entriesOf(kVermiculiteList, kAnswers, 0);
}

}  // namespace

std::string shownChoiceRefusal(int32_t element, int32_t value) {
    switch (element) {
    case kFlatRoofElement: return roofRefusal(element, value, kFlatRoofTypes, "the flat ceiling");
    case kSlopedRoofElement: return roofRefusal(element, value, kSlopedRoofTypes, "the sloped ceiling");
    case kApplicationElement: return applicationRefusal(value);
    case kOwnershipElement: return ownershipRefusal(value);
    case kVermiculiteElement: return vermiculiteRefusal(value);
    default: return {};
    }
}

}  // namespace ovt::qem
