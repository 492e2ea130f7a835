// The message-box hook of the windowed programs: every box the core or the
// shell shows through the platform hook becomes a QMessageBox. Once the
// session is ending a box answers Cancel without being shown.
//
// installQtMessageBoxes sets the hook of the framework's own platform layer
// (the shell's boxes); a program that loads the core library hands the same
// function to the core with OvtSetMessageBoxHook.
#pragma once

#include <QString>

#include <cstdint>

namespace ovt::ui {

// Icons in the style word, above the button set.
inline constexpr int32_t kIconMask = 0xF0;
inline constexpr int32_t kIconStop = 0x10, kIconQuestion = 0x20, kIconExclamation = 0x30, kIconInformation = 0x40;

void installQtMessageBoxes();

// Shows a text of the framework through the platform hook (whatever box it
// installs), with the application's name as caption; the button pressed.
int32_t showFrameworkMessage(const QString& text, int32_t style);

// The hook itself: caption and text in Windows-1252, the style word's
// button set and icon, the answer a platform button code.
int32_t showQtMessageBox(const char* caption, const char* text, int32_t style, int32_t owner, void* context);

// True when the program runs without a screen (the offscreen or minimal
// platform), where a box is drawn nowhere and nobody can answer it.
bool runsWithoutScreen();

// The hook of a program without a screen: the caption and text go to
// standard error and the box answers at once, Cancel when it has one (what
// nobody chose changes nothing), else its default button.
int32_t showMessageWithoutScreen(const char* caption, const char* text, int32_t style, int32_t owner, void* context);

}  // namespace ovt::ui
