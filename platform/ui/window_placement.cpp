#include "platform/ui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace ovt::ui {
namespace {

struct Key {
    const char* name;
    int WindowPlacement::* field;
};

constexpr Key kKeys[] = {
    {"Show", &WindowPlacement::show}, {"Flag", &WindowPlacement::flag},  {"CX", &WindowPlacement::left},
    {"CY", &WindowPlacement::top},    {"CW", &WindowPlacement::width},   {"CH", &WindowPlacement::height},
    {"MinX", &WindowPlacement::minX}, {"MinY", &WindowPlacement::minY},  {"MaxX", &WindowPlacement::maxX},
    {"MaxY", &WindowPlacement::maxY},
};

// How much of a kept rectangle must lie on a screen for the user to reach
// the window (its title bar included) and move it.
constexpr int kReachable = 40;

// Whether some screen shows enough of a kept rectangle.
bool reachable(const QRect& kept) {
    if (kept.width() < kReachable || kept.height() < kReachable) return false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect shown = kept & screen->availableGeometry();
        if (shown.width() >= kReachable && shown.height() >= kReachable) return true;
    }
    return false;
}

// A window of its own whose kept rectangle no screen shows enough of (a
// screen since removed, a file edited by hand) goes to the top left of the
// primary screen's free area, its frame and title bar included: the kept
// size, at least the window's smallest and at most the screen's. Answers
// the area, empty when there is no screen to go to.
QRect bringOntoThePrimaryScreen(QWidget& window, const QRect& kept) {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return {};
    const QRect area = primary->availableGeometry();
    const QSize smallest = window.minimumSizeHint().expandedTo({kReachable, kReachable});
    window.resize(kept.size().expandedTo(smallest).boundedTo(area.size()));
    // The position of a window of its own given by move() is that of its
    // frame; setGeometry() would place the inside there, the title bar above.
    window.move(area.topLeft());
    return area;
}

// Once shown, the frame's size is known: a frame larger than the area
// shrinks the window so that the whole frame fits.
void fitFrame(QWidget& window, const QRect& area) {
    const QRect frame = window.frameGeometry();
    if (area.contains(frame)) return;
    const QSize frameExtra = frame.size() - window.size();
    window.resize(window.size().boundedTo(area.size() - frameExtra));
    window.move(area.topLeft());
}

}  // namespace

bool hasPlacement(const IniFile& ini, const std::string& prefix) {
    for (const char* key : {"CX", "CY", "CW", "CH"})
        if (!ini.value(kDeskTopSection, prefix + key)) return false;
    return true;
}

WindowPlacement readPlacement(const IniFile& ini, const std::string& prefix, const WindowPlacement& defaults) {
    WindowPlacement p = defaults;
    for (const Key& key : kKeys) p.*key.field = ini.integer(kDeskTopSection, prefix + key.name, p.*key.field);
    return p;
}

void writePlacement(IniFile& ini, const std::string& prefix, const WindowPlacement& placement) {
    for (const Key& key : kKeys) ini.setInteger(kDeskTopSection, prefix + key.name, placement.*key.field);
}

WindowPlacement placementOf(const QWidget& window, const WindowPlacement& kept) {
    WindowPlacement p = kept;
    p.show = window.isMinimized() ? 2 : window.isMaximized() ? 3 : 1;
    const QRect normal = window.normalGeometry().isValid() ? window.normalGeometry() : window.geometry();
    p.left = normal.x();
    p.top = normal.y();
    p.width = normal.width();
    p.height = normal.height();
    return p;
}

void applyPlacement(QWidget& window, const WindowPlacement& placement) {
    // A window opened maximised (as a child window among maximised ones is)
    // comes back to normal first, so that the kept rectangle is its own.
    window.setWindowState(window.windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
    const QRect kept(placement.left, placement.top, placement.width, placement.height);
    QRect rescuedTo;
    if (window.isWindow() && !reachable(kept)) rescuedTo = bringOntoThePrimaryScreen(window, kept);
    if (rescuedTo.isEmpty()) window.setGeometry(kept);
    // Any other state than minimised or maximised is a normal window: a
    // window is never left unshown.
    if (placement.show == 2) window.showMinimized();
    else if (placement.show == 3) window.showMaximized();
    else window.showNormal();
    if (!rescuedTo.isEmpty() && window.isVisible() && !window.isMinimized() && !window.isMaximized())
        fitFrame(window, rescuedTo);
}

}  // namespace ovt::ui
