/*
 * Supplies group boxes whose frame, title and contents are placed and painted by one shared proxy
 * style. The geometry is worked out in subControlRect, and drawComplexControl asks it for the same
 * rectangles, so what is painted and where Qt puts the contents stay in step. Controls other than
 * group boxes go on to the base style.
 */
#include "platform/ui/group_box.h"

#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

namespace ovt::ui {
namespace {

class TitleInEdgeStyle : public QProxyStyle {
public:
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) return QProxyStyle::subControlRect(control, option, part, widget);
        const int line = box->fontMetrics.height();
        // With a title the edge starts half a line down: for a font 15 pixels high the frame
        // begins at 7, and the contents 15 - 7 = 8 below that, just under the title.
        const QRect edge = box->text.isEmpty() ? box->rect : box->rect.adjusted(0, line / 2, 0, 0);
        switch (part) {
            case SC_GroupBoxFrame: return edge;
            case SC_GroupBoxLabel: {
                // A title too long for the box is held to the width between the indents, and a
                // very narrow box gives 0, not a negative width.
                const int room = std::max(0, box->rect.width() - 2 * kTitleIndent);
                const int width = box->fontMetrics.horizontalAdvance(box->text) + 2 * kTitlePadding;
                return {box->rect.x() + kTitleIndent, box->rect.y(), std::min(width, room), line};
            }
            case SC_GroupBoxContents: return edge.adjusted(kTitleIndent, line - line / 2, -kTitleIndent, -kTitlePadding);
            default: return QProxyStyle::subControlRect(control, option, part, widget);
        }
    }

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override {
        const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
        if (control != CC_GroupBox || box == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        const QRect edge = subControlRect(control, option, SC_GroupBoxFrame, widget);
        const QRect title = subControlRect(control, option, SC_GroupBoxLabel, widget);
        painter->save();
        // The title's rectangle is cut out of the clip, which leaves the gap in the edge where the
        // text goes.
        QRegion around(box->rect);
        if (!box->text.isEmpty()) around -= title;
        painter->setClipRegion(around);
        painter->setRenderHint(QPainter::Antialiasing);
        const QColor window = box->palette.color(QPalette::Window);
        painter->setPen(window.darker(kEdgeDarker));
        painter->setBrush(window.darker(kInsideDarker));
        // Half a pixel inwards puts the one-pixel pen on pixel centres, so antialiasing does not
        // smear the straight edges.
        painter->drawRoundedRect(QRectF(edge).adjusted(0.5, 0.5, -0.5, -0.5), kCorner, kCorner);
        // Restoring drops the clip, which would otherwise hide the title drawn next.
        painter->restore();
        if (!box->text.isEmpty())
            drawItemText(painter, title, Qt::AlignCenter | Qt::TextShowMnemonic, box->palette,
                         (box->state & State_Enabled) != 0, box->text, QPalette::WindowText);
    }

private:
    static constexpr int kTitleIndent = 6, kTitlePadding = 2;
    static constexpr qreal kCorner = 2.0;
    // The edge and the inside of the box, from the window's colour.
    static constexpr int kEdgeDarker = 135, kInsideDarker = 103;
};

}  // namespace

QGroupBox* templateGroupBox(const QString& title, QWidget* parent) {
    static TitleInEdgeStyle* const titleInEdge = new TitleInEdgeStyle;  // lives as long as the program
    auto* box = new QGroupBox(title, parent);
    // setStyle does not take ownership, so the one style can serve all these boxes and has to
    // outlive them.
    box->setStyle(titleInEdge);
    return box;
}

}  // namespace ovt::ui
