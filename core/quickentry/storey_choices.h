// The floors choice QemOpt(135) of the Main Selectors page and what the
// generator builds from: the storey model QemOpt(3) and the half-storey
// kind QemOpt(136) (1 a half storey, 2 a half storey with kneewalls). The
// page sets the two from the choice when it loads and when it stores; the
// core's ceiling check and the host's quick-entry description go the other
// way.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace ovt::qem {

struct StoreyModel {
    int32_t storeys = 0;     // QemOpt(3)
    int32_t halfStorey = 0;  // QemOpt(136)
    bool operator==(const StoreyModel&) const = default;
};

// The page's floors list, by choice 1 to 7: one storey, one and a half
// (without, with kneewalls), two, two and a half (without, with), three.
inline constexpr std::array<StoreyModel, 7> kFloorsChoices = {{{1, 0}, {2, 1}, {2, 2}, {3, 0}, {4, 1}, {4, 2}, {5, 0}}};

// The storey model of floors choice `floors`; none outside the list.
constexpr std::optional<StoreyModel> storeyModelOf(int32_t floors) {
    if (floors < 1 || floors > int32_t(kFloorsChoices.size())) return std::nullopt;
    return kFloorsChoices[std::size_t(floors - 1)];
}

// The floors choice that sets `model`; 0 when none does.
constexpr int32_t floorsChoiceOf(StoreyModel model) {
    for (std::size_t k = 0; k < kFloorsChoices.size(); ++k)
        if (kFloorsChoices[k] == model) return int32_t(k + 1);
    return 0;
}

// The floors choice puts a half storey under the roof (one and a half, two
// and a half storeys).
constexpr bool isHalfStoreyChoice(int32_t floors) {
    const std::optional<StoreyModel> model = storeyModelOf(floors);
    return model && model->halfStorey > 0;
}

// The ceiling type QemOpt(27) of a half storey: all its ceilings sloped (the
// page sets the last entry of its list and locks it).
inline constexpr int32_t kHalfStoreyCeilings = 11;

// The ceiling type QemOpt(27) a house of full storeys is made with: all
// flat (the default house's, which no library record changes).
inline constexpr int32_t kFullStoreysCeilings = 1;

// The ceiling type `type` as a change of the floors choice from `before` to
// `after` leaves it: a half storey left for full storeys gives back the "All
// sloped" it forced for the type a house of full storeys is made with,
// unless the user has picked it since (`picked`); any other change of the
// floors leaves the type as it is. The Main Selectors page shows it when
// the user changes the floors, and the main-selector change check gives it
// a house whose storeys change, so that the two agree.
constexpr int32_t ceilingTypeAfterFloors(int32_t before, int32_t after, int32_t type, bool picked) {
    const bool halfStoreyLeft = isHalfStoreyChoice(before) && storeyModelOf(after) && !isHalfStoreyChoice(after);
    return halfStoreyLeft && type == kHalfStoreyCeilings && !picked ? kFullStoreysCeilings : type;
}

// The first floors choice of storey model `storeys` (a half storey without
// kneewalls); 0 when no choice builds it.
constexpr int32_t firstFloorsChoiceOf(int32_t storeys) {
    for (std::size_t k = 0; k < kFloorsChoices.size(); ++k)
        if (kFloorsChoices[k].storeys == storeys) return int32_t(k + 1);
    return 0;
}

}  // namespace ovt::qem
