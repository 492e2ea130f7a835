// Tabulo's message boxes: texts from its string table (the French module's
// when it is loaded) or fixed in the program, shown through the platform's
// message-box hook under the program's name unless a caption is given. A
// box that names no icon gets the exclamation icon, as the framework's did.
#pragma once

#include <QString>

#include <cstdint>

namespace ovt::tabulo {

inline constexpr const char* kApplicationName = "Tabulo";

// String `id` of the resource modules; empty when missing.
QString resourceText(int32_t id);

// The button pressed (platform button code).
int32_t messageBox(const QString& text, int32_t style = 0, const QString& caption = {});
int32_t messageBox(int32_t id, int32_t style = 0);
// A plain box, OK only and no icon, with its text and caption from the
// string table.
void plainMessageBox(int32_t textId, int32_t captionId);

}  // namespace ovt::tabulo
