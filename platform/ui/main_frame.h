// The main frame: a multiple-document window with the menu bar, the top
// toolbar, the status bar and the area holding the document frames.
//
// Menus, accelerators and toolbars come from resources. Before a menu
// shows, and on idle for the toolbar, the update rules of its commands run
// along the command route. Pointing at a command shows its prompt (its
// string, up to a line break) in the status bar's message pane; the idle
// text shows otherwise. The CAP, NUM and SCRL panes keep their place and
// stay blank. The Window menu lists the document frames.
#pragma once

#include <QMainWindow>

#include "platform/ui/command_target.h"
#include "platform/ui/framework_commands.h"

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QToolBar;

namespace ovt::ui {

class Application;
class ChildFrame;
class NewFramePlacer;
class View;

inline constexpr int32_t kIdleMessage = 57345;
inline constexpr int32_t kIndicatorCaps = 59137, kIndicatorNum = 59138, kIndicatorScroll = 59139;

class MainFrame : public QMainWindow, public CommandTarget {
public:
    explicit MainFrame(Application& app);
    ~MainFrame() override;

    // Each false when no module holds the resource.
    bool loadMenu(int32_t id);
    bool loadAccelerators(int32_t id);
    bool loadToolbar(int32_t id);

    QMdiArea* mdiArea() const { return mdi_; }
    ChildFrame* activeChildFrame() const;
    View* activeView() const;
    CommandRoute route() const;

    // Runs a command along the route (nothing when its state is disabled).
    bool runCommand(int id);
    void updateMenu(QMenu* menu);
    void updateToolbar();
    // The toolbar buttons' tooltips in the language of the strings now.
    void showToolbarTips();

    // Menus edited by position (separators count) and by command id.
    QMenu* menuAt(int position) const;
    QAction* insertItem(QMenu* menu, int position, int id, const QString& text);
    QAction* insertSeparator(QMenu* menu, int position);
    void removeItemAt(QMenu* menu, int position);
    QAction* findItem(int id) const;
    bool setItemText(int id, const QString& text);
    bool removeItem(int id);

    void setMessage(const QString& text);
    QString message() const;
    void showIdleMessage();
    QToolBar* toolbar() const { return toolbar_; }

    // Window, Cascade: the frames that are not minimised, restored and laid
    // one caption lower and further right than the one below, the active
    // one on top. Each keeps its size (its kept placement), cut only where
    // it would reach past the client area.
    void cascade();
    // A frame just added opens as NewFramePlacer lays it out.
    void placeNewFrame(QMdiSubWindow* frame);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QAction* commandAction(int id, const QString& text, QObject* parent);
    void listRecentFiles(QMenu* menu);
    void listWindows(QMenu* menu);
    // Window, Arrange Icons: the minimised frames in a row along the bottom.
    void arrangeMinimised();

    Application& app_;
    QMdiArea* mdi_;
    NewFramePlacer* placer_;
    QToolBar* toolbar_ = nullptr;
    QLabel* message_;
};

}  // namespace ovt::ui
