// The menu and dialog tables of the text index's record 3. The core keeps
// them as loaded; nothing in the system reads them afterwards.
#pragma once

#include "core/records/fields.h"

namespace ovt::texts {

struct MenuPointer {
    Array<I4, 4> values;
    Chars<32> name;
    Chars<64> text;
};

struct MenuDialogTables {
    // MAXMEN, MAXPTR, MAXFMT, NDITEM, NDIALG, MAXDLI and two further counts.
    Array<I4, 8> counts;
    Array<I4, 2, 40> menus;
    Array<MenuPointer, 160> pointers;
    Array<Chars<8>, 40> formats;
    Array<I4, 40> formatValues;
    Array<I4, 7, 1600> dialogItems;
    Array<I4, 2, 224> dialogs;
    Array<I4, 1600> dialogLines;
};

MenuDialogTables& menuDialogTables();

}  // namespace ovt::texts
