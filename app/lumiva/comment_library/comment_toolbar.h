// Toolbar 319 of the two comment windows, at the top of their frame. Its
// buttons run their commands along the route the frame gives (its tree
// pane first, which handles them all) and take their state from it.
#pragma once

#include <functional>

#include <QToolBar>

#include "platform/ui/command_target.h"

namespace ovt::lumiva {

inline constexpr int32_t kCommentToolbar = 319;

class CommentToolbar : public QToolBar {
public:
    CommentToolbar(QWidget* parent, std::function<ui::CommandRoute()> route);

    // Enables each button by its command's state.
    void refresh();
    // Runs a command as its button does (when enabled), then refreshes.
    bool run(int id);

private:
    std::function<ui::CommandRoute()> route_;
};

}  // namespace ovt::lumiva
