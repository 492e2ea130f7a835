// SETHERS: the house prepared for one calculation pass of the home energy
// rating, and the component values of the pass recorded for the report.
//
// Passes 3 (design) and 4 (reference) put the rating's standard operating
// conditions on the house; pass 4 first turns the envelope, windows, air
// tightness and heating efficiency into those of the reference house, by
// the station's degree-days and the house kind. Passes -3 and -4, after the
// calculation, copy the component values into the comparison tables ecCmp
// and ecFndCmp. The house must have passed the house check, in metric units.
#pragma once

#include <cstdint>

#include "core/export.h"

namespace ovt::energy_code {

enum RatingPass : int32_t {
    kRatingReport = 2,
    kDesignPass = 3,
    kReferencePass = 4,
};

// Steps of the preparation, in the order SETHERS takes them.
struct WindowRatios {
    float floorArea = 0.0f;     // VolHse / 2.5
    float wallWindows = 0.0f;   // window-to-floor ratio
    float skylights = 0.0f;     // skylight-to-ceiling ratio
};
void setOperatingConditions(int32_t tableKind);
WindowRatios windowRatios();
void setReferenceEnvelope(const WindowRatios& ratios, float rsi);
// Parts of the reference envelope: the glazing of every window, and every
// foundation at `rsi` with configuration set 1.
void setReferenceGlazing(const WindowRatios& ratios);
void setReferenceFoundations(float rsi);
void setCommonAdjustments(int32_t pass, const WindowRatios& ratios);
void setReferenceEquipment();
void recordComparison(int32_t pass);

// The glazing U-values (W/(m2 K)) of the reference windows: class 9 for a
// window of the better kind, 2.05 - 10/22, and class 8.
inline constexpr float kClass9WindowU = 2.05f - 10.0f / 22.0f;
inline constexpr float kClass8WindowU = 1.45f;

}  // namespace ovt::energy_code

// SETHERS: pass 3 or 4 prepares the design or the reference house; -3 or -4
// records it; any other pass does nothing.
OVT_API void SETHERS(const int32_t& pass);
