// The units system of the house. The house records hold every unit-bearing
// value in the house's own system: metric ("M"), imperial ("I") or US ("U",
// imperial lengths and temperatures with the US gallon). Switching the
// system converts the values in place and sets the units word and the
// display factors of the energy-code report.
#pragma once

#include <cstdint>
#include <string_view>

#include "core/export.h"

namespace ovt {

// Conversion codes of CONVRT: what converts, and in which direction.
enum ConversionCode : int32_t {
    kInputToMetric = 1,
    kResultsToMetric = 2,
    kHouseToMetric = 3,      // input, then the results while the results flag is set
    kInputToImperial = 4,
    kResultsToImperial = 5,
    kHouseToImperial = 6,    // input, then the results while the results flag is set
    kNothingToMetric = 7,
};

// Status of CONVRT for a code outside 1..7 (after its message box); any
// other call leaves the status as it was.
inline constexpr int32_t kIllegalConversionCode = 234;

void CONVRT(int32_t code, int32_t& status);

// Modes of GALSET: the gallon labels of the imperial or the US system, with
// or without rescaling the gallon-based values of the house. Any other mode
// gives the US labels without rescaling.
enum GallonMode : int32_t {
    kToImperialGallons = 1,
    kToUsGallons = 2,
    kImperialGallonLabels = 3,
    kUsGallonLabels = 4,
};

void GALSET(int32_t mode);

// The unit labels GALSET gives the gallon of its system without the letter
// that tells the two gallons apart: tank volumes, oil and propane.
inline constexpr int32_t kSharedGallonLabels[] = {12, 15, 16};

// The house from one units letter to another; the units word follows.
void CVUNIT(std::string_view from, std::string_view to);

// The units word (1 metric when `metric` is nonzero, else 2), the gallon
// labels, and, when the units word changed, the display factors of the
// energy-code report and the output units letter.
void METSET(int32_t metric, std::string_view letter);

// METSET as a process first calls it: no units word remembered, so its next
// call sets the display factors whatever the records hold.
void resetUnitsDisplay();

}  // namespace ovt

// Entries for hosts: each text is followed by its length.
OVT_API void CVUNIT(const char* from, int32_t fromLength, const char* to, int32_t toLength);
OVT_API void METSET(const int32_t& metric, const char* letter, int32_t letterLength);
