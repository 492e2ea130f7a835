/*
 * Remembers, by field address, the bits a field had before its first conversion and the bits it
 * was given, so that the way back can return the original instead of a rounded product.
 */
#include "core/services/units/round_trip.h"

#include <bit>

namespace ovt::units {
namespace {

RoundTrip* active = nullptr;

uint32_t bits(float value) { return std::bit_cast<uint32_t>(value); }

}  // namespace

// Scopes nest: the newest answers alone and its end reinstates the one outside it, so they must
// end in reverse order of creation.
RoundTrip::RoundTrip() : outer_(active) { active = this; }

RoundTrip::~RoundTrip() { active = outer_; }

float RoundTrip::taken(const R4& field, float converted, Direction direction) {
    return active == nullptr ? converted : active->take(field, converted, direction);
}

float RoundTrip::take(const R4& field, float converted, Direction direction) {
    const auto found = legs_.find(&field);
    if (found == legs_.end()) {
        // The field must still hold its old value here, so the caller stores the result only after
        // this call.
        legs_.emplace(&field, Leg{bits(field), bits(converted), direction, 1});
        return converted;
    }
    Leg& leg = found->second;
    if (leg.direction == direction) {
        leg.converted = bits(converted);
        ++leg.conversions;
        return converted;
    }
    if (bits(field) != leg.converted) {
        legs_.erase(found);
        return converted;
    }
    // Back untouched: the first value, and a field converted twice stays
    // at it through its second way back.
    const float first = std::bit_cast<float>(leg.first);
    // After two conversions one way the count is 2: the first way back gives the first value and
    // leaves 1, the second matches that value and ends the leg.
    leg.converted = leg.first;
    if (--leg.conversions <= 0) legs_.erase(found);
    return first;
}

}  // namespace ovt::units
