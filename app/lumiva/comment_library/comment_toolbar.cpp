/*
 * Builds the toolbar from its resource and ties each button to a command. Refreshing and running
 * both ask route_ for the route at that moment, and a run ends in a refresh because the command
 * may have changed which others are allowed.
 */
#include "app/lumiva/comment_library/comment_toolbar.h"

#include <QAction>

#include "platform/resources/resource_modules.h"
#include "platform/ui/controls.h"
#include "platform/ui/language.h"

namespace ovt::lumiva {

CommentToolbar::CommentToolbar(QWidget* parent, std::function<ui::CommandRoute()> route)
    : QToolBar(parent), route_(std::move(route)) {
    const resources::Toolbar* bar = resources::findToolbar(kCommentToolbar);
    if (bar == nullptr) return;
    const QPixmap strip = ui::resourcePixmap(bar->bitmap);
    const int side = strip.height();
    int image = 0;
    for (const int32_t command : bar->buttons) {
        if (command == 0) {
            addSeparator();
            continue;
        }
        // Images are squares as wide as the strip is high, and separators use none: at height 16,
        // button, separator, button take the images at x 0 and 16.
        QAction* action = addAction(QIcon(strip.copy(image++ * side, 0, side, side)), QString());
        action->setData(command);
        action->setToolTip(ui::loadText(command).section(QChar('\n'), 1, 1).trimmed());
        action->setStatusTip(ui::loadText(command).section(QChar('\n'), 0, 0));
        connect(action, &QAction::triggered, this, [this, command] { run(command); });
    }
    refresh();
}

void CommentToolbar::refresh() {
    const ui::CommandRoute route = route_();
    // Separators carry no command, read as 0, and are passed over.
    for (QAction* action : actions())
        if (const int id = action->data().toInt(); id != 0) action->setEnabled(ui::commandState(route, id).enabled);
}

bool CommentToolbar::run(int id) {
    const bool ran = ui::executeCommand(route_(), id);
    refresh();
    return ran;
}

}  // namespace ovt::lumiva
