// RptLay: the layer-by-layer make-up of one construction code on the report
// unit: the kind of construction, the code and its number of layers, then
// each layer's type, materials, resistivities, thicknesses and framing.
//
// A library code (second character not "1") is expanded into the work entry
// 32 of the layer tables; a user code prints the first user entry of that
// name that has layers, and nothing when there is none. A code whose first
// character is not 1..4 prints only the " Ill Typ=" line. The fixed texts
// read the same in both languages; the list labels follow the language.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

void RptLay(std::string_view code);

}  // namespace ovt

OVT_API void RptLay(char* code10);
