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

// The kept rectangle of a window of its own, or, when no screen shows
// enough of it (a screen since removed, a file edited by hand), one at the
// top left of the primary screen's free area: the kept size, at least the
// window's smallest and at most the screen's.
QRect onAScreen(const QWidget& window, const QRect& kept) {
    if (kept.width() >= kReachable && kept.height() >= kReachable)
        for (const QScreen* screen : QGuiApplication::screens()) {
            const QRect shown = kept & screen->availableGeometry();
            if (shown.width() >= kReachable && shown.height() >= kReachable) return kept;
        }
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return kept;
    const QRect area = primary->availableGeometry();
    const QSize smallest = window.minimumSizeHint().expandedTo({kReachable, kReachable});
    return {area.topLeft(), kept.size().expandedTo(smallest).boundedTo(area.size())};
}

}  // namespace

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
    window.setGeometry(window.isWindow() ? onAScreen(window, kept) : kept);
    // Any other state than minimised or maximised is a normal window: a
    // window is never left unshown.
    if (placement.show == 2) window.showMinimized();
    else if (placement.show == 3) window.showMaximized();
    else window.showNormal();
}

}  // namespace ovt::ui
