// The graphics exchange with the host (ASCIIT, ASCIITC). The core stores the
// position, text length and text of one drawing primitive here and then calls
// the host's graphics callback with the mode code; the host writes the screen
// extents and character cell on GR_OPEN. Coordinates are raster units of the
// virtual screen, x 0..1023 to the right, y 0..780 upward.
#pragma once

#include "core/export.h"
#include "core/records/fields.h"

#include <cstddef>

namespace ovt {

struct AsciitRecord {
    I4 GRXMAX;            // x extent of the virtual screen, written by the host
    I4 GRYMAX;            // y extent, written by the host
    I4 GRCHRW;            // character cell width, written by the host
    I4 GRCHRH;            // character cell height, written by the host
    I4 GRX;               // position of the primitive
    I4 GRY;
    I4 GRNCHR;            // characters of a text primitive
    Chars<4> reserved28;
};

static_assert(offsetof(AsciitRecord, GRX) == 16);
static_assert(offsetof(AsciitRecord, GRNCHR) == 24);
static_assert(sizeof(AsciitRecord) == 32);

struct AsciitcRecord {
    Chars<127> charTable;  // charTable(k) is the character whose code is k
    Chars<1> reserved127;
    Chars<72> GRTEXT;      // text of a text primitive, blank-padded
    Chars<8> reserved200;
};

static_assert(offsetof(AsciitcRecord, GRTEXT) == 128);
static_assert(sizeof(AsciitcRecord) == 208);

OVT_API AsciitRecord ASCIIT;
OVT_API AsciitcRecord ASCIITC;

}  // namespace ovt
