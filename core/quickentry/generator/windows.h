// The windows of the generated house: the user's customised window table
// copied row by row, or standard windows placed on each storey's facades
// from the glass allocation. Facade i (1 front, 2 right, 3 back, 4 left)
// faces orientation o = QemOpt(9) + 2(i - 1), less 8 above 8; the windows of
// orientation o are section 17 + o, at most ten entries.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/quickentry/generator/generator_state.h"

namespace ovt::generator {

inline constexpr int32_t kWindowEntries = 10;

// The name of window entry n of orientation o: the section's label and n in
// four digits.
std::string windowName(int32_t o, int32_t n);

// Window entry n of orientation o: `count` windows of one size and code on
// the storey (or basement level) `storeyCode`, of total `area`.
struct WindowEntry {
    std::string_view storeyCode;
    float width, height;
    int32_t count;
    float area;
    float overhang, eaves;
    std::string_view code;
};
void writeWindow(int32_t o, int32_t n, const WindowEntry& e);

// Orientation 1..8 of facade 1..4.
int32_t facadeOrientation(int32_t facade);

// The window table is customised (QemOptFlg(1) set).
bool windowTableCustomised();

// The window code of the standard windows (QemCod(5)) and its RSI into
// QemRel(101), from the frame and glazing choices QemOpt(19), QemOpt(20).
void setUpWindowCode(const GeneratorState& state);

// Copies the customised table into the house record, compacting it; adds
// each facade's glazed area to rQemRel(28 + i).
void copyWindowTable(GeneratorState& state);

// Places standard windows on the facades of one storey: storeyCode (3
// characters), the storey's floor area, the height of the storeys above it.
void placeStoreyWindows(GeneratorState& state, std::string_view storeyCode, float floorArea, float heightAbove);

}  // namespace ovt::generator
