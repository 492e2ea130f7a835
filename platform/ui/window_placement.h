// A window's placement kept in the initialisation file's section "DeskTop"
// under ten keys with a common prefix: Show, Flag, CX, CY, CW, CH (the
// restored frame's left, top, width and height), MinX, MinY, MaxX, MaxY.
#pragma once

#include <string>

#include "platform/ui/ini_file.h"

class QWidget;

namespace ovt::ui {

struct WindowPlacement {
    int show = 1;  // 1 normal, 2 minimised, 3 maximised
    int flag = 1;
    int left = 80, top = 80, width = 400, height = 200;
    int minX = 80, minY = 80, maxX = 80, maxY = 80;
};

inline constexpr const char* kDeskTopSection = "DeskTop";

// Whether a placement was ever kept under the prefix (its rectangle's keys).
bool hasPlacement(const IniFile& ini, const std::string& prefix);
// Absent keys keep the values `defaults` holds.
WindowPlacement readPlacement(const IniFile& ini, const std::string& prefix, const WindowPlacement& defaults);
void writePlacement(IniFile& ini, const std::string& prefix, const WindowPlacement& placement);

// The window's placement now; the minimised and maximised positions, which
// the window system keeps to itself, stay those of `kept`.
WindowPlacement placementOf(const QWidget& window, const WindowPlacement& kept);
// Shows the window in the kept state and normal rectangle; a window of its
// own whose rectangle lies off every screen is brought onto the primary one,
// its whole frame, title bar included, on the screen's free area.
void applyPlacement(QWidget& window, const WindowPlacement& placement);

}  // namespace ovt::ui
