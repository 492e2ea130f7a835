// What the edition readers do to the records besides reading them: the
// defaults of the trailing group before it is read, the repairs of a house
// read to the end, and the closing steps that every read ends with.
#pragma once

#include <cstdint>
#include <string_view>
#include "core/house/house_read.h"

namespace ovt::house {

// Files that predate the case choices QemOpt(161) and QemOpt(165) get their
// defaults, in the model and in both case images.
void repairCaseChoices();

// The trailing texts' defaults, set before the trailing group is read; what
// a file does not hold stays blank.
void blankTrailingTexts();

// Repairs of a house read through its last statement.
void repairReadHouse();

// Closing steps of every edition's reader, run whether or not the file was
// read to its end. status is the reader's: a nonzero status skips the
// weather library mapping, which may set it in turn. `weatherDirectory` is
// the path the file was saved with; a library this machine lacks is named
// in `read`.
void completeReadHouse(int32_t& status, std::string_view weatherDirectory, HouseRead& read);

// The interactive program's ventilation choice of files of the current
// edition, brought to the current numbering; `tag` is the version tag kept
// from the file.
void adjustVentilationChoice(std::string_view tag);

}  // namespace ovt::house
