// The ranges the building envelope's forms hold their typed numbers to: the
// Building Envelope page, Window Details and Door Details (the blower door
// test dialog's are in form_ranges.h, which the house check shares). The
// forms refuse a number outside its range as it is typed; the house readers
// refuse a model holding one (model_holds.h).
#pragma once

#include <cstdint>

#include "core/quickentry/form_ranges.h"
#include "core/quickentry/forms/builder_ranges.h"

namespace ovt::ranges {

// The Building Envelope page: the typed RSI (an R-value in a house not in
// metric units) of the ceilings, main walls, exposed floor and doors.
struct EnvelopeForm {
    static constexpr Range resistance{0.0f, 200.0f};
};

// Window Details: a row's window width and height in mm or in, its overhang
// width and header height in m or ft, kept in the window table as typed.
struct WindowDetailsForm {
    // A window's width and height, mm: 10 m, the widest glazed wall of a
    // house's room; in inches in a house not in metric units (10,000 in,
    // 254 m, were taken before).
    static constexpr Range size{0.0f, 10000.0f};
    static constexpr Range sizeIn(bool metricHouse) { return inHouseUnits(size, kInchesPerMillimetre, metricHouse); }
    static constexpr Range overhangWidth{0.0f, 10000.0f};
    static constexpr Range headerHeight{-30.0f, 30.0f};
    // The number of windows of a row, which the form takes without a range:
    // the generated house keeps a row's count in 16 bits (RAWDAT's WinNum),
    // beyond which it would wrap to a count no house has.
    static constexpr int32_t mostWindows = 32767;
};

// Door Details: a door's height and width typed in mm or in and kept in m
// or ft, and the number of doors of a row.
struct DoorDetailsForm {
    static constexpr float metresPerMillimetre = 0.001f;
    static constexpr float feetPerInch = 0.083333336f;  // one twelfth in single precision
    // A door's height, mm: no higher than a storey's wall
    // (ModelBounds::storeyWall, 6 m); its width, mm: a window's widest.
    // Typed in inches in a house not in metric units (10,000 in, 254 m,
    // were taken before).
    static constexpr Range height{0.0f, ModelBounds(true).storeyWall().high / metresPerMillimetre};
    static constexpr Range width = WindowDetailsForm::size;
    static constexpr Range typedIn(Range millimetres, bool metricHouse) {
        return inHouseUnits(millimetres, kInchesPerMillimetre, metricHouse);
    }
    // The size as the model keeps it, in m or ft.
    static constexpr Range storedIn(Range millimetres, bool metricHouse) {
        const Range typed = typedIn(millimetres, metricHouse);
        const float perTyped = metricHouse ? metresPerMillimetre : feetPerInch;
        return {typed.low * perTyped, typed.high * perTyped};
    }
    // The most doors the generator takes in a row.
    static constexpr int32_t mostDoors = 9;
};

}  // namespace ovt::ranges
