// Dialog units to pixels: a horizontal unit is a quarter of the font's
// average character width, a vertical unit an eighth of its height, so a
// template keeps its proportions in every font size.
#pragma once

#include <QFont>
#include <QRect>

namespace ovt::ui {

struct DialogBaseUnits {
    int width = 0;   // average character width in pixels
    int height = 0;  // character height in pixels
};

DialogBaseUnits baseUnits(const QFont& font);

// A rectangle in dialog units, in pixels (rounded to the nearest pixel).
QRect toPixels(const DialogBaseUnits& units, int x, int y, int width, int height);

// The font templates use: DejaVu Sans at the template's point size.
QFont dialogFont(int pointSize);

}  // namespace ovt::ui
