/*
 * Runs the main window: it builds menus, shortcuts and a toolbar from resources and turns them all
 * into command ids. A chosen command goes through runCommand along the route from the active view
 * out to the application, and the same route supplies the enabled and checked states. Menus are
 * brought up to date as they open, when the recent files and open windows are listed too. The
 * status bar shows a command's prompt while the pointer is on it and the idle text afterwards.
 */
#include "platform/ui/main_frame.h"

#include <QCloseEvent>
#include <QEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include <algorithm>

#include "platform/resources/resource_modules.h"
#include "platform/ui/application.h"
#include "platform/ui/child_frame.h"
#include "platform/ui/controls.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/language.h"
#include "platform/ui/new_frame_placer.h"
#include "platform/ui/session_end.h"
#include "platform/ui/view.h"

namespace ovt::ui {
namespace {

// 0 stands for no command, which is how separators and submenus read.
int commandOf(const QAction* action) { return action->data().isValid() ? action->data().toInt() : 0; }

// The status bar goes back to its idle text when the pointer leaves a
// toolbar button, whose prompt it showed.
class IdleMessageOnLeave : public QObject {
public:
    // Owned by the toolbar it watches, so it goes when that toolbar is replaced.
    IdleMessageOnLeave(MainFrame& frame, QObject* owner) : QObject(owner), frame_(frame) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Leave) frame_.showIdleMessage();
        // The event is only observed; returning true would keep it from the button.
        return false;
    }

private:
    MainFrame& frame_;
};

// View, Toolbar and View, Status Bar: each shows or hides its bar, and its
// item is checked while the bar shows.
void toggleBar(MainFrame& frame, int id, const std::function<QWidget*()>& bar) {
    // The bar is asked for at each use, not held as a pointer, because loadToolbar deletes the
    // toolbar and makes another. isHidden tells whether the bar itself was hidden, where isVisible
    // would also be false while the whole frame is not on screen.
    frame.handle(id, [bar] {
        if (QWidget* w = bar()) w->setVisible(w->isHidden());
    });
    frame.updateWith(id, [bar](CommandState& s) {
        QWidget* w = bar();
        s.enabled = w != nullptr;
        s.checked = w != nullptr && !w->isHidden();
    });
}

}  // namespace

// Sets up the parts that need no resources beyond strings, and handles the frame's own commands.
// Menu, shortcuts and toolbar arrive through the load methods.
MainFrame::MainFrame(Application& app)
    : app_(app), mdi_(new QMdiArea(this)), placer_(new NewFramePlacer(*mdi_)), message_(new QLabel(this)) {
    setCentralWidget(mdi_);
    statusBar()->addWidget(message_, 1);
    // The lock-key panes take the width of their texts and stay blank: the
    // program never lights them.
    for (int32_t id : {kIndicatorCaps, kIndicatorNum, kIndicatorScroll}) {
        auto* pane = new QLabel(loadText(id), this);
        // The width is fixed while the text is still in the label; after clear there would be
        // nothing to measure.
        pane->setFixedWidth(pane->sizeHint().width());
        pane->clear();
        statusBar()->addPermanentWidget(pane);
    }
    showIdleMessage();
    app_.setMainFrame(this);
    handle(kCommandCascade, [this] { cascade(); });
    toggleBar(*this, kCommandViewToolbar, [this] { return static_cast<QWidget*>(toolbar_); });
    toggleBar(*this, kCommandViewStatusBar, [this] { return static_cast<QWidget*>(statusBar()); });
    handle(kCommandTile, [this] { mdi_->tileSubWindows(); });
    handle(kCommandArrange, [this] { arrangeMinimised(); });
    handle(kCommandNewWindow, [this] {
        // Needs an active document window whose document has a template; otherwise the command
        // does nothing.
        if (ChildFrame* frame = activeChildFrame(); frame && frame->document().docTemplate())
            frame->document().docTemplate()->newFrame(frame->document());
    });
}

MainFrame::~MainFrame() {
    // Another frame may have taken this one's place in the application, and must not be unset.
    if (app_.mainFrame() == this) app_.setMainFrame(nullptr);
}

// Makes the action behind a menu item or toolbar button. Its data holds the id, which commandOf
// reads back when states are updated or an item is searched for.
QAction* MainFrame::commandAction(int id, const QString& text, QObject* parent) {
    auto* action = new QAction(text, parent);
    action->setData(id);
    connect(action, &QAction::triggered, this, [this, id] { runCommand(id); });
    connect(action, &QAction::hovered, this, [this, id] {
        // The prompt is the text up to a line break; the rest is a tooltip.
        setMessage(loadText(id).section(QChar('\n'), 0, 0));
    });
    return action;
}

bool MainFrame::loadMenu(int32_t id) {
    const resources::Menu* menu = resources::findMenu(id);
    // Checked before the bar is cleared, so an unknown id leaves the present menu in place.
    if (menu == nullptr) return false;
    menuBar()->clear();
    // A std::function because the lambda calls itself for submenus; it captures by reference,
    // which is fine as it runs only within this call.
    std::function<void(QMenu*, const std::vector<resources::MenuItem>&)> fill =
        [&](QMenu* into, const std::vector<resources::MenuItem>& items) {
            for (const resources::MenuItem& item : items) {
                const QString text = QString::fromStdString(item.text);
                if (item.kind == resources::MenuItem::Kind::Separator) {
                    into->addSeparator();
                } else if (item.kind == resources::MenuItem::Kind::Popup) {
                    QMenu* sub = into->addMenu(text);
                    fill(sub, item.items);
                } else {
                    into->addAction(commandAction(item.id, text, into));
                }
            }
            // Connected for submenus as well, so each refreshes its own items when it opens.
            connect(into, &QMenu::aboutToShow, this, [this, into] { updateMenu(into); });
            connect(into, &QMenu::aboutToHide, this, [this] { showIdleMessage(); });
        };
    for (const resources::MenuItem& item : menu->items) {
        // The menu bar takes popups alone; a plain command at the top level is passed over.
        if (item.kind != resources::MenuItem::Kind::Popup) continue;
        QMenu* top = menuBar()->addMenu(QString::fromStdString(item.text));
        fill(top, item.items);
    }
    return true;
}

bool MainFrame::loadAccelerators(int32_t id) {
    const resources::AcceleratorTable* table = resources::findAccelerators(id);
    if (table == nullptr) return false;
    for (const resources::Accelerator& a : table->entries) {
        auto* shortcut = new QShortcut(QKeySequence(QString::fromStdString(a.keys)), this);
        shortcut->setContext(Qt::WindowShortcut);
        // Keys take the same path as menu items, so a command behaves alike from both.
        connect(shortcut, &QShortcut::activated, this, [this, command = a.command] { runCommand(command); });
    }
    return true;
}

bool MainFrame::loadToolbar(int32_t id) {
    const resources::Toolbar* bar = resources::findToolbar(id);
    if (bar == nullptr) return false;
    const QPixmap strip = resourcePixmap(bar->bitmap);
    // Both the toolbar and its picture are checked before the old toolbar goes, so a failure keeps
    // the old one.
    if (strip.isNull()) return false;
    // A new toolbar (the language's) stays hidden when the user hid the old one.
    const bool hidden = toolbar_ != nullptr && toolbar_->isHidden();
    // Its actions and its event filter are its children and are deleted with it.
    delete toolbar_;
    toolbar_ = addToolBar(QString());
    if (hidden) toolbar_->hide();
    // The strip is a row of square pictures, as wide as the strip is high.
    const int side = strip.height();
    auto* idleOnLeave = new IdleMessageOnLeave(*this, toolbar_);
    int image = 0;
    for (int32_t command : bar->buttons) {
        if (command == 0) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* action = commandAction(command, QString(), toolbar_);
        // Separators take no picture: with 16-pixel pictures, the buttons 10, 0, 11 give command
        // 10 the one at x = 0 and command 11 the one at x = 16.
        action->setIcon(strip.copy(image++ * side, 0, side, side));
        toolbar_->addAction(action);
        // The button exists only once its action is in the toolbar, so the filter is installed
        // after addAction.
        toolbar_->widgetForAction(action)->installEventFilter(idleOnLeave);
    }
    showToolbarTips();
    updateToolbar();
    return true;
}

// Loads the texts afresh, so it can be called again after a change of language. A text without a
// line break gives an empty tooltip.
void MainFrame::showToolbarTips() {
    if (toolbar_ == nullptr) return;
    // A command's text is its prompt, a line break and its tooltip.
    for (QAction* action : toolbar_->actions())
        if (const int command = commandOf(action); command != 0)
            action->setToolTip(loadText(command).section(QChar('\n'), 1, 1));
}

// Null when no window is active, and also when the active one is not a document's frame.
ChildFrame* MainFrame::activeChildFrame() const { return dynamic_cast<ChildFrame*>(mdi_->activeSubWindow()); }

View* MainFrame::activeView() const {
    ChildFrame* frame = activeChildFrame();
    return frame ? frame->activeView() : nullptr;
}

// Lists the targets from the most specific to the most general: view, document, child frame, main
// frame, application. The route is built anew for each use because the active window changes.
CommandRoute MainFrame::route() const {
    CommandRoute route;
    if (ChildFrame* frame = activeChildFrame()) {
        if (View* view = frame->activeView()) route.push_back(view);
        route.push_back(&frame->document());
        route.push_back(frame);
    } else if (auto* window = dynamic_cast<CommandTarget*>(mdi_->activeSubWindow())) {
        // A window of no document that answers commands of its own.
        route.push_back(window);
    }
    // The route holds targets that can be changed, while this method is const.
    route.push_back(const_cast<MainFrame*>(this));
    route.push_back(&app_);
    return route;
}

bool MainFrame::runCommand(int id) { return executeCommand(route(), id); }

void MainFrame::updateMenu(QMenu* menu) {
    // The two lists come first because they add and remove items, and the loop below must see the
    // result.
    listRecentFiles(menu);
    listWindows(menu);
    const CommandRoute r = route();
    for (QAction* action : menu->actions()) {
        const int id = commandOf(action);
        // Window entries activate their window directly and have no state on the route; a submenu
        // is updated when it opens.
        if (id == 0 || id >= kCommandFirstWindow || action->menu()) continue;
        const CommandState state = commandState(r, id);
        action->setEnabled(state.enabled);
        // An item is checkable only while it is checked, so the others show no empty box. This
        // must precede setChecked, which has no effect on an item that is not checkable.
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
        if (state.text) action->setText(*state.text);
    }
}

void MainFrame::updateToolbar() {
    if (toolbar_ == nullptr) return;
    // One route serves all the buttons, so their states reflect the same active window.
    const CommandRoute r = route();
    for (QAction* action : toolbar_->actions()) {
        const int id = commandOf(action);
        if (id == 0) continue;
        const CommandState state = commandState(r, id);
        action->setEnabled(state.enabled);
        action->setCheckable(state.checked);
        action->setChecked(state.checked);
    }
}

// Rebuilds the recent files in whichever menu holds the first recent-file item. That item stays as
// the anchor for the position; the others are taken out and made again.
void MainFrame::listRecentFiles(QMenu* menu) {
    QAction* first = nullptr;
    for (QAction* action : menu->actions()) {
        const int id = commandOf(action);
        if (id == kCommandFirstRecentFile) first = action;
        else if (id > kCommandFirstRecentFile && id <= kCommandLastRecentFile) menu->removeAction(action);
    }
    if (first == nullptr) return;
    // The item's original text is kept the first time, before a file name overwrites it, to be
    // shown again when the list is empty.
    if (!first->property("placeholder").isValid()) first->setProperty("placeholder", first->text());
    const std::vector<std::string>& files = app_.recentFiles().files();
    if (files.empty()) {
        first->setText(first->property("placeholder").toString());
        return;
    }
    QAction* after = first;
    for (size_t i = 0; i < files.size(); ++i) {
        // The number is filled in before the name, so a "%1" within a file name stays as it is.
        // The first two files read "&1 name" and "&2 name", with ids 57616 and 57617.
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(QString::fromStdString(files[i]));
        if (i == 0) {
            first->setText(text);
            continue;
        }
        QAction* entry = commandAction(kCommandFirstRecentFile + static_cast<int>(i), text, menu);
        const QList<QAction*> actions = menu->actions();
        // Each entry goes right after the one before it; inserting before a null action appends,
        // which covers the end of the menu.
        const qsizetype at = actions.indexOf(after) + 1;
        menu->insertAction(at < actions.size() ? actions[at] : nullptr, entry);
        after = entry;
    }
}

void MainFrame::listWindows(QMenu* menu) {
    bool windowMenu = false;
    for (QAction* action : menu->actions()) {
        const int id = commandOf(action);
        // The window menu is recognised by its Cascade or Tile item, so other menus get no list.
        if (id == kCommandCascade || id == kCommandTile) windowMenu = true;
        // The separator has no id, so a property marks it for removal with the entries.
        if (id >= kCommandFirstWindow || action->property("windowList").toBool()) {
            menu->removeAction(action);
            action->deleteLater();
        }
    }
    const QList<QMdiSubWindow*> windows = mdi_->subWindowList();
    if (!windowMenu || windows.isEmpty()) return;
    // Marked so that the next opening finds it and does not pile up separators.
    menu->addSeparator()->setProperty("windowList", true);
    for (qsizetype i = 0; i < windows.size(); ++i) {
        QMdiSubWindow* window = windows[i];
        QAction* entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(window->windowTitle()));
        entry->setData(kCommandFirstWindow + static_cast<int>(i));
        entry->setCheckable(true);
        entry->setChecked(window == mdi_->activeSubWindow());
        // Captures the window itself, not its number, as numbers shift when windows open or close.
        connect(entry, &QAction::triggered, this, [this, window] { mdi_->setActiveSubWindow(window); });
    }
}

void MainFrame::cascade() {
    QMdiSubWindow* active = mdi_->activeSubWindow();
    // Stacking order runs from the bottom window to the top one, so raising them in turn keeps
    // their order.
    QList<QMdiSubWindow*> windows = mdi_->subWindowList(QMdiArea::StackingOrder);
    // The active frame goes on top, the others keep their order below it.
    if (windows.removeOne(active)) windows.append(active);
    const QSize area = mdi_->viewport()->size();
    int offset = 0;
    for (QMdiSubWindow* window : windows) {
        if (window->isMinimized() || window->isHidden()) continue;
        // Restored before its size is read, or the maximised size would be used.
        if (window->isMaximized()) window->showNormal();
        // A window is cut to the room left of the area but not below its minimum, and is never
        // enlarged. In an area 800 wide at offset 60, one 780 wide becomes 740 and one 300 wide
        // stays 300.
        const QSize size(std::min(window->width(), std::max(area.width() - offset, window->minimumWidth())),
                         std::min(window->height(), std::max(area.height() - offset, window->minimumHeight())));
        window->setGeometry(QRect(QPoint(offset, offset), size));
        window->raise();
        // One title bar's height further for the next window, so the titles below stay in sight.
        offset += window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    }
    if (active != nullptr) mdi_->setActiveSubWindow(active);
}

void MainFrame::placeNewFrame(QMdiSubWindow* frame) { placer_->place(frame); }

// Lines the minimised windows up along the bottom of the area, from the left, in one row.
void MainFrame::arrangeMinimised() {
    int x = 0;
    for (QMdiSubWindow* window : mdi_->subWindowList()) {
        if (!window->isMinimized()) continue;
        window->move(x, mdi_->viewport()->height() - window->height());
        x += window->width();
    }
}

QMenu* MainFrame::menuAt(int position) const {
    const QList<QAction*> actions = menuBar()->actions();
    // Also null when the entry at that position has no submenu.
    return position >= 0 && position < actions.size() ? actions[position]->menu() : nullptr;
}

// Inserts before the item now at `position`; a position outside the menu, such as -1, appends.
QAction* MainFrame::insertItem(QMenu* menu, int position, int id, const QString& text) {
    QAction* action = commandAction(id, text, menu);
    const QList<QAction*> actions = menu->actions();
    menu->insertAction(position >= 0 && position < actions.size() ? actions[position] : nullptr, action);
    return action;
}

QAction* MainFrame::insertSeparator(QMenu* menu, int position) {
    const QList<QAction*> actions = menu->actions();
    return menu->insertSeparator(position >= 0 && position < actions.size() ? actions[position] : nullptr);
}

void MainFrame::removeItemAt(QMenu* menu, int position) {
    // A copy of the list, so actions[position] still names the item after it has left the menu.
    const QList<QAction*> actions = menu->actions();
    if (position < 0 || position >= actions.size()) return;
    menu->removeAction(actions[position]);
    actions[position]->deleteLater();
}

// Searches depth first and returns the first match. The id must not be 0, which separators and
// submenus also read as.
QAction* MainFrame::findItem(int id) const {
    std::function<QAction*(const QList<QAction*>&)> search = [&](const QList<QAction*>& actions) -> QAction* {
        for (QAction* action : actions) {
            if (commandOf(action) == id) return action;
            if (action->menu())
                if (QAction* found = search(action->menu()->actions())) return found;
        }
        return nullptr;
    };
    return search(menuBar()->actions());
}

bool MainFrame::setItemText(int id, const QString& text) {
    QAction* action = findItem(id);
    if (action) action->setText(text);
    return action != nullptr;
}

bool MainFrame::removeItem(int id) {
    QAction* action = findItem(id);
    if (action == nullptr) return false;
    // Taken out of each widget that shows it, since the item may sit in a submenu. A toolbar
    // button for the same command is an action of its own and stays.
    for (QObject* owner : action->associatedObjects())
        if (auto* w = qobject_cast<QWidget*>(owner)) w->removeAction(action);
    // Deferred, so an item can be removed while its own signal is still being handled.
    action->deleteLater();
    return true;
}

void MainFrame::setMessage(const QString& text) { message_->setText(text); }
QString MainFrame::message() const { return message_->text(); }
void MainFrame::showIdleMessage() { setMessage(loadText(kIdleMessage)); }

void MainFrame::closeEvent(QCloseEvent* event) {
    // When the documents are not all closed, ignoring the event keeps the window open and
    // onMainFrameClosing is not called.
    if (!app_.closeAllDocuments(sessionEnding())) {
        event->ignore();
        return;
    }
    app_.onMainFrameClosing();
    event->accept();
}

}  // namespace ovt::ui
