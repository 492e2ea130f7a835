// Changing a structure library's units: every member with a units class is
// converted between metric and the imperial units (the U.S. choice holds
// the same units as imperial), in single precision by the core's factors.
#pragma once

#include <cstdint>

#include "app/structure_library/structure_library.h"
#include "core/quickentry/form_ranges.h"

namespace ovt::structlib {

enum class UnitsClass { None, Temperature, Resistance, Length, ShortLength };

// The units class of record member `member` (0-259).
UnitsClass memberUnitsClass(int member);

// `x` of units class `kind` converted to the other units: from metric when
// `toImperial`, else from imperial.
float convertedValue(float x, UnitsClass kind, bool toImperial);

// A range of the record form, given as the quantity in metric units, in a
// library of `units` (0 metric). The two units' ends convert into each other:
// a metric end whose round trip through imperial would land beyond it by
// the rounding of the factors is widened by that rounding, and the imperial
// ends are the conversions of the metric ones, so that a value within the
// range in either units converts within it in the other.
ranges::Range rangeInUnits(ranges::Range metric, UnitsClass kind, int32_t units);

// Converts one record to `units` (0 metric, else imperial).
void convertRecord(CLibRecord& record, int32_t units);

// Converts every record to `units`, each through WorkingRecord as the
// document does, whatever it held before.
void ConvertRecordUnits(StructureLibrary& library, int32_t units);

}  // namespace ovt::structlib
