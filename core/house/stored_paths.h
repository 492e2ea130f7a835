// Files named by paths stored in a house file. Such a path was written on
// another machine, or by anyone: it is only a hint. Only its file name
// counts, looked for beside the house file and then in the alternate
// folders (Dat, User, the third folder), never in the stored folder. The
// fuel-cost file alone is first taken where the house says: a user keeps
// libraries in folders of their own.
#pragma once

#include <string_view>

#include "core/records/fields.h"

namespace ovt {

// True when the file named by `stored` is found; `found` is then its path.
// `houseFile` is the path of the house file (blank: the alternate folders
// only).
bool findStoredFile(std::string_view stored, std::string_view houseFile, Chars<256>& found);

// The same for the house's fuel-cost file: the file at the stored absolute
// path when there is one, else the file found by its name.
bool findCostFile(std::string_view stored, std::string_view houseFile, Chars<256>& found);

}  // namespace ovt
