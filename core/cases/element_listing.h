// The element listing for research: with the marker file ZA2000.OVT in the
// home folder, every completed calculation writes ZA2000.Txt there - the
// house's location, its annual fuel use and cost, and each envelope element
// with its dimensions, areas, windows, doors and the layers of its codes.
//
// Lines are TAB-separated records of the core's formatted files (CR LF,
// Windows-1252); texts stand in double quotes, numbers right-justified in
// their fields, values as the records hold them, in the house's own units.
// A window or door is listed under the element its host reference names
// (a letter and the element's number, "C12", "M3", "D1", "B10", "P2").
#pragma once

#include <cstdint>
#include <string>

#include "core/export.h"

namespace ovt {

// How ExportLay reads its code.
enum LayerListingMode : int32_t {
    kConstructionCodeLayers = 1,  // a 10-character construction code
    kBasementWallLayers = 2,      // a 7-character basement wall code
    kConfigurationLayers = 3,     // a 5-character foundation configuration code
};

void ExportEE();

// The layer block of one code on the unit's listing. Modes 2 and 3 build
// the 10-character layer code from the given one and leave it in `code`.
void ExportLay(int32_t unit, int32_t mode, std::string& code);

}  // namespace ovt

OVT_API void ExportEE();
// unit: the listing's unit; mode: 1 to 3 as above; code10: the code, 10
// characters, rewritten by modes 2 and 3.
OVT_API void ExportLay(int32_t* unit, int32_t* mode, char* code10);
