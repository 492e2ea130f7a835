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
#include <string_view>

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

// Steps the energy-code reference house shares.
//
// Cuts the wall windows and the skylights whose share is above its
// reference (20 % of the floor, 2 % of the ceiling area), lists the groups
// that changed again, and checks the house again for its new quantities.
void cutWindowsToReference(const WindowRatios& ratios);
// Whether a window code is of the better glazing class (9): a house code
// whose type is 1, or a library code with "0" in its fifth place.
bool betterGlazing(std::string_view code);
// The sheathing credit of walls, doors in foundation walls, exposed floors
// and the windows in them, with the shading and overhangs of every window.
void creditOptionsAndShadeWindows(int32_t pass);
// Base loads, gains and absorptances of the standard conditions.
void setStandardLoads(float floorArea);
// Every ceiling in one conductance with its outer layers: attic shapes (2,
// 3, 6) with the attic's surfaces, shapes 4 and 5 with the roof's layers,
// and with `laterShapes` the shapes above 6 as well.
void rollUpCeilings(bool laterShapes);
// The reference foundations' resistances and below-grade correlation worked
// out again from what the reference set, before its areas and RSI are
// summed: a basement loses the design's added exterior insulation, a crawl
// space's entries take its codes.
void resistReferenceFoundations();
// Every floor header at `rsi`, the RSI of the reference's main walls, with
// no code for the foundation resistances to take again.
void setReferenceHeaders(float rsi);
// The ceilings, main walls, doors and exposed floors without the design's
// codes, and the house without the design's rooms, so that the design heat
// loss that sizes the reference's heating keeps the reference's RSI.
void dropDesignCodes();
// Net areas and effective RSI of every component type, the window and door
// table rebuilt.
void sumAreasAndOpenings();
// The reference house's components listed in the diagnostics.
void listReferenceComponents();
// Leakage area twice the envelope area, the pressure test scaled with it.
void setReferenceLeakage();
// The reference heating: the efficiency by region, kind, system type and
// fuel, a furnace or boiler built as the code's minimum equipment of its
// fuel and kind, its output capacity sized for the reference's own design
// heat loss.
void setReferenceHeating();

// The glazing U-values (W/(m2 K)) of the reference windows: class 9 for a
// window of the better kind, 2.05 - 10/22, and class 8.
inline constexpr float kClass9WindowU = 2.05f - 10.0f / 22.0f;
inline constexpr float kClass8WindowU = 1.45f;

}  // namespace ovt::energy_code

// SETHERS: pass 3 or 4 prepares the design or the reference house; -3 or -4
// records it; any other pass does nothing.
OVT_API void SETHERS(const int32_t& pass);
