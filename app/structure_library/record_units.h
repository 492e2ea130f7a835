// Changing a structure library's units: every member with a units class is
// converted between metric and the imperial units (the U.S. choice holds
// the same units as imperial), in single precision by the core's factors.
#pragma once

#include <cstdint>

#include "app/structure_library/structure_library.h"

namespace ovt::structlib {

enum class UnitsClass { None, Temperature, Resistance, Length, ShortLength };

// The units class of record member `member` (0-259).
UnitsClass memberUnitsClass(int member);

// Converts one record to `units` (0 metric, else imperial).
void convertRecord(CLibRecord& record, int32_t units);

// Converts every record to `units`, each through WorkingRecord as the
// document does, whatever it held before.
void ConvertRecordUnits(StructureLibrary& library, int32_t units);

}  // namespace ovt::structlib
