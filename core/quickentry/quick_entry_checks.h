// The checks that keep the quick-entry model consistent as the user moves
// between the builder's pages, by number as QEMCHK runs them
// (runs/quick_entry): door rows, ceiling type against roof types, the window
// package, the whole model's unit conversion, the attached garage, the
// storey and foundation height defaults, the code strings and the walkout
// geometry. A check that finds a problem answers the number of the message
// it showed.
#pragma once

#include <cstdint>

#include "core/quickentry/quick_entry_numbers.h"

namespace ovt {
namespace qem {

// Check `op` of the model; status = 0, or the number of the message it
// showed. CHK_CALC, the report of a calculation, is QEMCHK's own. An
// operation outside 1..15 is reported and answers its own number. The caller
// may pass its status as op.
void check(const int32_t& op, int32_t& status);

// The unit kind of QemRel(n) (0: not converted).
int32_t unitKindOfValue(int32_t n);

void doorDefaults();
void reconcileDoors();
void resetDoors();
void ceilingType(int32_t& status);

void keepWindowPackage();
void compareWindowTable();
void restoreWindowPackage();
void convertUnits(bool toImperial);
void garage(int32_t& status);
void heightDefaults(bool resetEntered);
void codeStrings();
void walkout(int32_t& status);

}  // namespace qem
}  // namespace ovt
