#include "platform/ui/window_placement.h"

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
    window.setGeometry(placement.left, placement.top, placement.width, placement.height);
    if (placement.show == 2) window.showMinimized();
    else if (placement.show == 3) window.showMaximized();
}

}  // namespace ovt::ui
