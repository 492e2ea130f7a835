// The flues of the house in memory that the check of its tested leakage
// narrowed or closed: for each opening, the diameter the house had before
// the check and the one it carries since (mm); or the share of the leakage
// the check held them at. No house file holds it (the
// house record keeps only the diameters used); it belongs to the house as a
// record does, forgotten when a house is made or opened, and an opening's
// entry stands only while the house still carries the diameter it names.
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

struct NarrowedFlue {
    int32_t narrowed = 0;  // 1 when the check narrowed or closed the opening
    float entered = 0.0f;  // mm
    float used = 0.0f;     // mm; 0 when closed
};

// The flues taken at the most of the measured leakage they can take: the
// shares of it they take as entered and as held.
struct FlueShareBound {
    int32_t taken = 0;
    float entered = 0.0f;
    float held = 0.0f;
};

struct NarrowedFluesRecord {
    std::array<NarrowedFlue, kFlueOpenings> openings{};
    FlueShareBound bound{};

    NarrowedFlue& operator[](FlueOpening o) noexcept { return openings[std::size_t(o)]; }
    const NarrowedFlue& operator[](FlueOpening o) const noexcept { return openings[std::size_t(o)]; }
};

static_assert(std::is_trivially_copyable_v<NarrowedFluesRecord>);

// The opening's diameter in the house record (mm in the calculation).
R4& flueDiameter(FlueOpening o);

extern NarrowedFluesRecord NARROWED_FLUES;

// A house made or opened, or one whose air tightness is no tested one,
// has no narrowed flue.
void forgetNarrowedFlues();

}  // namespace ovt
