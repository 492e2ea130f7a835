// The copy of the quick-entry window table that the window checks keep
// between calls: the table as the house's windows filled it, against
// which a user's changes are recognised and to which they are undone.
#pragma once

#include "core/records/fields.h"

namespace ovt::qem {

struct KeptWindowTable {
    Array<I4, 4, 4, 10> options;
    Array<R4, 4, 4, 10> values;
    Array<Chars<6>, 4, 10> codes;
};

// The one kept copy; the unit conversion converts it with the model.
KeptWindowTable& keptWindowTable();

}  // namespace ovt::qem
