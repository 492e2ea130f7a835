// The flues of a tested house as its calculation takes them. The house keeps
// the diameters entered; the check of its measured leakage works out this
// copy from them each time it runs: a flue the leakage cannot hold narrowed
// or closed, or the flues held at the most of the leakage they can take.
// The leakage set-up, the report and the export read the flues through it.
// No house file holds it; it belongs to the house as a record does,
// forgotten when a house is made or opened.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "core/records/fields.h"

namespace ovt {

// The openings in the order the check narrows them: the two other heating
// appliances (fireplaces), the two hot-water systems, the space-heating
// appliance.
enum class FlueOpening : int32_t { Appliance1, Appliance2, HotWater1, HotWater2, Heating };
inline constexpr std::size_t kFlueOpenings = 5;
inline constexpr std::array<FlueOpening, kFlueOpenings> kFlueOpeningOrder = {
    FlueOpening::Appliance1, FlueOpening::Appliance2, FlueOpening::HotWater1, FlueOpening::HotWater2,
    FlueOpening::Heating};

struct AsOperatedFlue {
    int32_t narrowed = 0;  // 1 when the check narrowed or closed the opening
    float used = 0.0f;     // mm; 0 when closed
};

// The flues held at the most of the measured leakage they can take: the
// shares of it they take as entered and as held.
struct FlueShareBound {
    int32_t taken = 0;
    float entered = 0.0f;
    float held = 0.0f;
};

struct AsOperatedFluesRecord {
    std::array<AsOperatedFlue, kFlueOpenings> openings{};
    FlueShareBound bound{};

    AsOperatedFlue& operator[](FlueOpening o) noexcept { return openings[std::size_t(o)]; }
    const AsOperatedFlue& operator[](FlueOpening o) const noexcept { return openings[std::size_t(o)]; }
};

static_assert(std::is_trivially_copyable_v<AsOperatedFluesRecord>);

extern AsOperatedFluesRecord AS_OPERATED_FLUES;

// The opening's diameter as entered, in the house record (mm in the
// calculation, the house's or the report's length unit outside it).
R4& flueDiameter(FlueOpening o);

// The opening's diameter as the calculation takes it (mm): the one the
// check narrowed it to, else the one entered.
float flueInUse(FlueOpening o);

// A house made or opened, or one whose air tightness is no tested one,
// has its flues as entered.
void forgetAsOperatedFlues();

}  // namespace ovt
