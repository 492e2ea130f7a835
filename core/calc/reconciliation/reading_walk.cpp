/*
 * Books one meter's readings one at a time, in the order given. Each call to next depends on the
 * reference, date and total left by the calls before, so a walk serves one meter and one pass.
 */
#include "core/calc/reconciliation/reading_walk.h"

#include <cmath>

namespace ovt {

float turnedOverReference(float reference) {
    // A reference of 0 or less has no logarithm; it turns over as the
    // smallest register does.
    const float exponent = reference > 0.0f ? std::trunc(std::log10(reference) - 0.00001f) + 1.0f : 1.0f;
    return reference - std::pow(10.0f, exponent);
}

ReadingStep ReadingWalk::next(int32_t date, float value) {
    ReadingStep step;
    if (!started_) {
        started_ = true;
        reference_ = last_ = value;
        lastDate_ = date;
        cumulative_ = 0.0f;
        step.value = value;
        return step;
    }
    if (type_ == kRegisterMeter) {
        if (date == lastDate_) {
            // The total stays as it was: 100, then 105 on the same date, then 125 later books 20.
            reference_ = value;
            step.kind = ReadingStep::Kind::RepeatedDate;
            step.value = value;
            step.cumulative = cumulative_;
            return step;
        }
        if (value < reference_) {
            step.turnedOver = true;
            step.reference = reference_;
            reference_ = turnedOverReference(reference_);
        }
    } else if (type_ == kAmountToNextReading) {
        // Amounts 30, 40, 50 book 30 at the second reading and 40 at the third; the last 50 stays
        // unbooked.
        const float own = value;
        value = cumulative_ + last_;
        last_ = own;
        reference_ = cumulative_;
    } else {
        reference_ = 0.0f;
    }
    step.kind = ReadingStep::Kind::Point;
    step.value = value;
    step.amount = value - reference_;
    // Without a later date, days and rate stay 0, but the amount is still booked.
    if (date > lastDate_) {
        step.days = date - lastDate_;
        step.rate = step.amount / (float(step.days) + 1e-9f);
    }
    cumulative_ += step.amount;
    step.cumulative = cumulative_;
    reference_ = value;
    lastDate_ = date;
    return step;
}

}  // namespace ovt
