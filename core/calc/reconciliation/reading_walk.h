// The walk of one meter's readings that turns them into consumption: the
// same walk lists a meter (Meter.Doc, Meter.Rpt), builds its cumulative
// series and writes the readings of the reconciliation report.
//
// By meter type: register readings (1) count the difference from the
// previous reading, a reading on the previous one's date replaces it and a
// lower reading means the register turned over; an amount from this date to
// the next reading (2) is booked to the interval that ends at the next
// reading; any other type is the amount since the previous reading. The
// first reading only anchors the series.
#pragma once

#include <cstdint>

namespace ovt {

inline constexpr int32_t kRegisterMeter = 1;
inline constexpr int32_t kAmountToNextReading = 2;

struct ReadingStep {
    enum class Kind { First, RepeatedDate, Point };
    Kind kind = Kind::First;
    bool turnedOver = false;  // a register reading below the reference
    float reference = 0.0f;   // the reference before it turned over
    int32_t days = 0;         // days since the previous reading; 0 writes no line
    float value = 0.0f;       // the reading as booked
    float amount = 0.0f;      // consumption of the interval
    float rate = 0.0f;        // amount per day
    float cumulative = 0.0f;  // consumption since the first reading, this one included
};

class ReadingWalk {
public:
    explicit ReadingWalk(int32_t meterType) : type_(meterType) {}

    ReadingStep next(int32_t date, float value);
    float cumulative() const { return cumulative_; }

private:
    int32_t type_;
    bool started_ = false;
    float reference_ = 0.0f;  // the value the next reading is counted from
    float last_ = 0.0f;       // the previous reading's own value
    int32_t lastDate_ = 0;
    float cumulative_ = 0.0f;
};

// The reference less the smallest power of ten not below it: a register of
// that many digits turned over (9950 gives -50, 1000 gives 0; a reference
// of at most 1 uses 10).
float turnedOverReference(float reference);

}  // namespace ovt
