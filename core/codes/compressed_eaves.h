// The roof heel of an attic ceiling: at the eaves the roof comes down to the
// heel height, and insulation deeper than the room left there is compressed.
// The ceiling's resistance becomes the area-weighted parallel combination of
// the full-depth part and a strip whose resistance is the logarithmic mean of
// insulation tapering from the heel to its full depth.
#pragma once

#include <cstdint>

namespace ovt {

struct HeelScan {
    bool applies = false;        // false: the correction is dropped
    float available = 0.0f;      // height left for insulation at the heel, mm
    float insulation = 0.0f;     // total counted insulation thickness, mm
    float heelResistance = 0.0f; // of the insulation below the available height, RSI
    float aboveResistance = 0.0f;  // of the insulation above it, RSI
};

// Scans the layers of slot e from the inside out. heelHeight in m;
// minimumThickness is the least cavity insulation depth of the framed layers
// (that of a library code's cavity insulation), mm.
HeelScan scanHeel(int32_t slot, float heelHeight, float minimumThickness);

// The ceiling's resistance R with the compressed strip along an eave of
// eaveLength m at the roof slope (rise over run); R unchanged for a slope
// of 0.001 or less or an eave of 1 mm or less.
float eaveCorrected(const HeelScan& heel, float resistance, float slope, float eaveLength, float netArea);

}  // namespace ovt
