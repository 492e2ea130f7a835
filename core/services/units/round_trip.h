// Values taken into the other units system for a run and brought back. The
// factor pairs of the conversion table are not exact inverses (0.1761101 x
// 5.678263 is 1 + 5.4e-7, 0.555556 x 1.8 is 1 + 8e-7), so a value converted
// there and back moved in its last digits: an imperial house calculated
// again, or saved after a calculation and calculated by another program,
// gave a total some cents away from the first. While a RoundTrip lives, a
// value converted back that the run left as the first conversion made it
// returns to the exact value it had; one the run changed converts.
#pragma once

#include <cstdint>
#include <unordered_map>

#include "core/records/fields.h"
#include "core/services/units/conversion.h"

namespace ovt::units {

class RoundTrip {
public:
    RoundTrip();
    ~RoundTrip();
    RoundTrip(const RoundTrip&) = delete;
    RoundTrip& operator=(const RoundTrip&) = delete;

    // The value `field` takes when a conversion going `direction` turns its
    // value into `converted`: the value before the first conversion when
    // this one brings the field back untouched, else `converted`.
    static float taken(const R4& field, float converted, Direction direction);

private:
    // A field's first value and what its conversions made of it, until it
    // is brought back.
    struct Leg {
        uint32_t first = 0, converted = 0;
        Direction direction = Direction::ImperialToMetric;
        int32_t conversions = 0;  // a field converted twice comes back twice
    };

    float take(const R4& field, float converted, Direction direction);

    std::unordered_map<const void*, Leg> legs_;
    RoundTrip* outer_;
};

}  // namespace ovt::units
