// The table the fuel-cost file read last gave, kept while its file is
// unchanged: every house with fuel costs opened loads its cost file again,
// mostly the same one. The table is put back from the kept copy only when
// the same file is asked for, with the same table capacity, and its stamps
// show it unchanged since it was read (a settled stamp: see
// platform/file_stamp.h).
#pragma once

#include <optional>
#include <string_view>

#include "core/services/fuel/cost_file_form.h"
#include "platform/file_stamp.h"

namespace ovt {

// The stamp of the cost file `name` names, taken before it is read.
std::optional<platform::FileStamp> costFileStamp(std::string_view name);

// Keeps the table's blocks that a read of `name` (`read`, a success) gave,
// read after `stamp` was taken.
void keepCostFile(std::string_view name, const platform::FileStamp& stamp, const CostFileRead& read);

// Puts the kept blocks of `name` back into the emptied table, with the read
// that gave them; nothing, and the table untouched, when none are kept for
// it or its file changed since.
std::optional<CostFileRead> restoreKeptCostFile(std::string_view name);

}  // namespace ovt
