// The foundation block of the house file (between statements 36 and 37):
// for each foundation f = 1..GenDes(78) its integers, reals and codes, its
// attachments to every foundation, its specified exposed parts and the
// converted attachment plane. Files of an earlier revision carry the
// foundation table in one statement instead.
#pragma once

#include <cstdint>

#include "core/house/house_statement.h"

namespace ovt::house {

inline constexpr int32_t kFoundationBlockReadLocation = 9100;

// Reads the block (op kReadBlock) or writes it (any other op) on the unit; errloc
// takes 9100 when reading; status is the I/O status, or kCountOutOfRange
// when GenDes(78) exceeds the 24 foundations.
void FndBufs(int32_t op, int32_t unit, int32_t& errloc, int32_t& status);

// The foundation table in one statement: the integers and texts of the
// foundations the file holds (all 24, or the first six in the oldest
// generations), and the reals of the first six; first index fastest.
void foundationTableItems(Statement& s);

}  // namespace ovt::house
