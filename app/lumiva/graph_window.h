// The graph window "GRAPHICS OUTPUT" (French "Graphique information"): an
// MDI child of the main frame, bound to no document, that shows the core's
// charts. It keeps a white backing image of its client size at creation,
// into which each primitive is drawn as it comes, and the list of the
// primitives recorded since the last GR_RESET; a repaint clears the image
// and replays the list through GraphicsCallback. While it is the active
// window, Print, Print Preview and New Window are disabled.
#pragma once

#include <QImage>
#include <QMdiSubWindow>

#include <vector>

#include "platform/graphics/display_list.h"
#include "platform/ui/command_target.h"

namespace ovt::lumiva {

inline constexpr int32_t kGraphIcon = 344;

// The font of the window's texts.
QFont graphFont();

class CGGFWnd : public QMdiSubWindow, public ui::CommandTarget {
public:
    // A window whose client area is `client` pixels; the backing image has
    // that size. A window made without a size takes it once shown.
    explicit CGGFWnd(QSize client = {});
    ~CGGFWnd() override;

    // The client size as the window stands now, for the backing image.
    void takeClientSize();
    QSize clientSize() const { return image_.size(); }
    const QImage& image() const { return image_; }
    const std::vector<platform::Primitive>& items() const { return items_; }
    bool recording() const { return recording_; }

    void record(platform::Primitive item) { items_.push_back(std::move(item)); }
    void reset();  // GR_RESET: the list emptied, recording on

    // What the primitives draw, in window pixels.
    void erase();
    void point(QPoint at);
    void line(QPoint from, QPoint to);
    void text(QPoint cellTopLeft, const QString& text);
    void verticalText(QPoint at, const QString& text);

    // The repaint: an empty list turns recording on; otherwise recording
    // goes off, the image is cleared and the list replayed.
    void repaintChart();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void changed();

    QImage image_;
    std::vector<platform::Primitive> items_;
    bool recording_ = true;
    bool replaying_ = false;
    QWidget* canvas_;
};

}  // namespace ovt::lumiva
