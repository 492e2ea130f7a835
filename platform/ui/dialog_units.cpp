/*
 * Converts dialog units to pixels from the measured size of a font, in whole-number arithmetic.
 */
#include "platform/ui/dialog_units.h"

#include <QFontMetrics>

namespace ovt::ui {
namespace {
int scale(int value, int numerator, int denominator) {
    // Rounds half away from zero, as the dialog manager of the original platform did.
    const long long product = static_cast<long long>(value) * numerator;
    // Adding half the denominator, with the product's sign, rounds: 5 units at width 7 give (35 +
    // 2) / 4 = 9, and -1 at width 6 gives (-6 - 2) / 4 = -2.
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) / denominator);
}
}  // namespace

DialogBaseUnits baseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    const int total = metrics.horizontalAdvance(alphabet);
    // The alphabet has 52 letters, so total / 26 is twice the average: 390 gives 15, then (15 + 1)
    // / 2 = 8.
    return {(total / 26 + 1) / 2, metrics.height()};
}

QRect toPixels(const DialogBaseUnits& units, int x, int y, int width, int height) {
    return {scale(x, units.width, 4), scale(y, units.height, 8), scale(width, units.width, 4),
            scale(height, units.height, 8)};
}

QFont dialogFont(int pointSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(pointSize);
    return font;
}

}  // namespace ovt::ui
