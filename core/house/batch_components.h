// The component records of the batch house description file: ceilings,
// main walls, doors and exposed floors, the floor headers, and the window
// groups. Each type's label (or a window group's orientation) stands on its
// last entry only.
#pragma once

#include "core/house/batch_record_writer.h"
#include "core/records/fields.h"

namespace ovt {

// Gives the foundation kinds named by `settings` (the four one-letter
// foundation settings) at least one (empty) component of each type the
// batch program expects for them.
void addFoundationPlaceholders(const Chars<4>& settings);

void writeBatchComponents(BatchRecordWriter& out);

}  // namespace ovt
