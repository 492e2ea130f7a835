// The main dialog's bitmap buttons: a button takes its pictures by its
// caption, the caption's up, pressed and focused pictures (the U, D and F
// sets), from the resource modules, so the French template's captions
// "FPreview", "FPrint" and "FHelp" pick the French pictures.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace ovt::ui {
class Dialog;
}

namespace ovt::tabulo {

// The image id of a caption's up picture; pressed and focused follow it.
std::optional<int32_t> pictureSet(const QString& caption);

// Makes button `id` of the dialog the pictures of its caption, drawn alone
// and sized to them; false when the button or a picture is missing (the
// button keeps its caption).
bool autoLoad(ui::Dialog& dialog, int id);

}  // namespace ovt::tabulo
