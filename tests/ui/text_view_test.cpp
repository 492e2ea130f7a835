#include <gtest/gtest.h>

#include <algorithm>

#include <QApplication>
#include <QImage>

#include "platform/ui/document.h"
#include "platform/ui/text_view.h"

namespace ovt::ui {
namespace {

QImage shownInView(const QString& text) {
    Document document;
    TextView view(document);
    view.resize(400, 300);
    view.setText(text);
    view.show();
    QApplication::processEvents();
    return view.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
}

// The ink the accented text has over the plain one in the view: the
// darkening, over every pixel, in grey levels.
int accentInk(const QString& linesAbove, const QString& accented, const QString& plain) {
    const QImage with = shownInView(linesAbove + accented);
    const QImage without = shownInView(linesAbove + plain);
    int ink = 0;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x) ink += std::max(0, qGray(without.pixel(x, y)) - qGray(with.pixel(x, y)));
    return ink;
}

// A French report's headings are capitals with accents above them: the
// circumflex of FENÊTRES shows in the report window as fully as that of
// "fenêtres", on the first line and below others (unhinted, the small
// size fades the capital's to a speck).
TEST(TextView, TheCircumflexOfACapitalShowsAsFullyAsASmallLetters) {
    QString above;
    for (int lines = 0; lines <= 3; ++lines) {
        SCOPED_TRACE(lines);
        const int capital = accentInk(above, QStringLiteral("FEN\u00CATRES"), QStringLiteral("FENETRES"));
        const int small = accentInk(above, QStringLiteral("fen\u00EAtres"), QStringLiteral("fenetres"));
        ASSERT_GT(small, 0);
        EXPECT_GE(capital * 10, small * 9);
        above += QStringLiteral("Températures intérieures de calcul\n");
    }
}

}  // namespace
}  // namespace ovt::ui
