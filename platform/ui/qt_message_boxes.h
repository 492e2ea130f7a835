// The message-box hook of the windowed programs: every box the core or the
// shell shows through the platform hook becomes a QMessageBox. Once the
// session is ending a box answers Cancel without being shown.
//
// installQtMessageBoxes sets the hook of the framework's own platform layer
// (the shell's boxes); a program that loads the core library hands the same
// function to the core with OvtSetMessageBoxHook.
#pragma once

#include <cstdint>

namespace ovt::ui {

void installQtMessageBoxes();

// The hook itself: caption and text in Windows-1252, the style word's
// button set and icon, the answer a platform button code.
int32_t showQtMessageBox(const char* caption, const char* text, int32_t style, int32_t owner, void* context);

}  // namespace ovt::ui
