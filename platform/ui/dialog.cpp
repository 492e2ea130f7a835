/*
 * Builds a dialog's controls from a resource template and routes their Qt signals and focus
 * changes to handlers kept by event and control id. `create` makes and connects the controls,
 * loads the members into them and then runs `onInitDialog`; `runModal` calls it first if that has
 * not happened yet. Signals reach `fire` through `connectControl`, focus changes through
 * `eventFilter`. A click on OK or Cancel that has no handler goes on to `onOK` or `onCancel`, and
 * `onOK` ends the dialog only after `updateData` succeeds.
 */
#include "platform/ui/dialog.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "platform/resources/resource_modules.h"
#include "platform/ui/controls.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/grid_control.h"
#include "platform/ui/spin_control.h"

namespace ovt::ui {
namespace {
// A static inside the function exists from its first use, so a hook can be set whatever the order
// in which static objects are initialised.
std::function<void()>& beepHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void(Dialog&)>& openHook() {
    static std::function<void(Dialog&)> hook;
    return hook;
}
}  // namespace

QSize templateSize(const resources::DialogTemplate& t) {
    return toPixels(baseUnits(dialogFont(t.fontSize)), 0, 0, t.width, t.height).size();
}

Dialog::Dialog(int32_t englishTemplate, int languageSlot, QWidget* parent)
    : QDialog(parent), templateId_(englishTemplate + templateOffset(languageSlot)) {}

bool Dialog::create() {
    // A repeated call builds nothing more, so a caller may create the dialog, set up its controls
    // and then run it.
    if (created_) return true;
    const resources::DialogTemplate* t = resources::findDialog(templateId_);
    if (t == nullptr) return false;
    if (parentWidget() != nullptr && t->kind != resources::DialogKind::Popup) setWindowFlags(Qt::Widget);
    setWindowTitle(QString::fromStdString(t->caption));
    setFont(dialogFont(t->fontSize));
    // Measured only after setFont, because control positions and the fixed size are both in units
    // of this font.
    const DialogBaseUnits units = baseUnits(font());
    QButtonGroup* radioGroup = nullptr;
    std::vector<QWidget*> made;  // in template order
    for (const resources::ControlTemplate& c : t->controls) {
        // Any other kind of control ends a run of radio buttons, so radios after it cannot join
        // the group before it.
        if (c.kind != resources::ControlKind::Radio) radioGroup = nullptr;
        QWidget* w = createControl(this, c, units, radioGroup);
        made.push_back(w);
        // A control with id -1 stays in `made` for the mnemonics, but cannot be looked up and
        // reports no events.
        if (c.id == -1) continue;
        controls_[c.id] = w;
        connectControl(c.id, w);
    }
    // This needs a second pass, since a spin control may stand before its buddy in the template.
    for (const resources::ControlTemplate& c : t->controls)
        if (auto* spin = dynamic_cast<SpinControl*>(control(c.id)); spin && c.buddy != 0)
            spin->setBuddy(control(c.buddy));
    linkStaticMnemonics(t->controls, made);
    setFixedSize(templateSize(*t));
    created_ = true;
    // Loading comes before the hook, so `onInitDialog` finds filled controls and can change what
    // they show. Text and selection handlers set before `create` may already fire during the load.
    updateData(false);
    onInitDialog();
    return true;
}

int Dialog::runModal() {
    if (!create()) return kRunFailed;
    // The zero timer waits for the event loop that `exec` starts, so the hook meets a running
    // dialog. It is tested again then, as it may have been cleared meanwhile.
    if (openHook()) QTimer::singleShot(0, this, [this] { if (openHook()) openHook()(*this); });
    return exec();
}

void Dialog::placeAt(const QPoint& topLeft) {
    place_ = topLeft;
    if (isVisible()) move(topLeft);
}

void Dialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The move follows the base handler, which positions a dialog itself and would otherwise
    // override the place. A page inside a parent is left where it is.
    if (place_ && isWindow()) move(*place_);
}

void Dialog::onOK() {
    if (updateData(true)) endDialog(kIdOk);
}

bool Dialog::updateData(bool save) {
    DataExchange dx(*this, save);
    doDataExchange(dx);
    return !dx.failed();
}

QWidget* Dialog::control(int id) const {
    auto it = controls_.find(id);
    return it == controls_.end() ? nullptr : it->second;
}

void Dialog::enableControl(int id, bool enable) {
    if (QWidget* w = control(id)) w->setEnabled(enable);
}

void Dialog::showControl(int id, bool show) {
    if (QWidget* w = control(id)) w->setVisible(show);
}

// The `ui::` is needed: without it the name would find this member function instead of the free
// one.
void Dialog::setControlText(int id, const QString& text) { ui::setControlText(control(id), text); }

QString Dialog::controlText(int id) const { return ui::controlText(control(id)); }

void Dialog::setTextColour(int id, const QColor& colour) {
    QWidget* w = control(id);
    if (w == nullptr) return;
    QPalette palette = w->palette();
    // Labels draw with WindowText and edit fields with Text, so both are set to make one call
    // serve either.
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    w->setPalette(palette);
}

void Dialog::on(ControlEvent event, int id, std::function<void()> handler) {
    // The handler must be callable, since `fire` runs whatever it finds here without testing it.
    handlers_[{event, id}] = std::move(handler);
}

void Dialog::post(std::function<void()> handler) { QTimer::singleShot(0, this, std::move(handler)); }

void Dialog::beep() {
    if (beepHook()) beepHook()();
    else QApplication::beep();
}

void Dialog::setBeepHook(std::function<void()> hook) { beepHook() = std::move(hook); }
void Dialog::setOpenHook(std::function<void(Dialog&)> hook) { openHook() = std::move(hook); }

// A handler replaces the built-in action: one set for a click on OK has to call `updateData` and
// `endDialog` itself if it wants them. Esc does not pass here; it reaches `onCancel` through
// `reject`.
void Dialog::fire(ControlEvent event, int id) {
    auto it = handlers_.find({event, id});
    if (it != handlers_.end()) {
        it->second();
        return;
    }
    if (event != ControlEvent::Click) return;
    if (id == kIdOk) onOK();
    else if (id == kIdCancel) onCancel();
}

void Dialog::connectControl(int id, QWidget* w) {
    w->installEventFilter(this);
    using E = ControlEvent;
    auto fireOn = [this, id](E event) { return [this, id, event] { fire(event, id); }; };
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // `clicked` is not emitted when code sets the checked state, whereas the text and
        // selection signals below also report changes made by code.
        connect(b, &QAbstractButton::clicked, this, fireOn(E::Click));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        connect(e, &QLineEdit::textChanged, this, fireOn(E::TextChange));
    } else if (auto* p = qobject_cast<QPlainTextEdit*>(w)) {
        connect(p, &QPlainTextEdit::textChanged, this, fireOn(E::TextChange));
    } else if (auto* c = qobject_cast<QComboBox*>(w)) {
        connect(c, &QComboBox::currentIndexChanged, this, fireOn(E::SelectionChange));
        connect(c, &QComboBox::editTextChanged, this, fireOn(E::TextChange));
    } else if (auto* g = dynamic_cast<GridControl*>(w)) {
        connect(g, &QTableWidget::currentCellChanged, this, fireOn(E::SelectionChange));
        connect(g, &QTableWidget::cellDoubleClicked, this, fireOn(E::DoubleClick));
    } else if (auto* l = qobject_cast<QListWidget*>(w)) {
        connect(l, &QListWidget::itemSelectionChanged, this, fireOn(E::SelectionChange));
        connect(l, &QListWidget::itemDoubleClicked, this, fireOn(E::DoubleClick));
    } else if (auto* t = qobject_cast<QTreeWidget*>(w)) {
        connect(t, &QTreeWidget::itemSelectionChanged, this, fireOn(E::SelectionChange));
        connect(t, &QTreeWidget::itemDoubleClicked, this, fireOn(E::DoubleClick));
    } else if (auto* tab = qobject_cast<QTabBar*>(w)) {
        connect(tab, &QTabBar::currentChanged, this, fireOn(E::SelectionChange));
    } else if (auto* s = qobject_cast<QAbstractSlider*>(w)) {
        connect(s, &QAbstractSlider::valueChanged, this, fireOn(E::SelectionChange));
    }
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // A drop-down list taking the focus from its combo box is no change of
    // focus between controls. Nor is a loss to another window taking the
    // activation: a message box that a loss handler shows would make the
    // control just given the focus report a loss too, and its check show a
    // second box over the first. Nor is a loss to the Cancel button: a
    // check of the field left would keep open the window the user cancels.
    // (The focus has moved when the loss is told.)
    const auto focusEvent = [this, event](QEvent::Type type) {
        // This test must come first, because the cast below is valid only for focus events.
        if (event->type() != type) return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::PopupFocusReason) return false;
        if (type == QEvent::FocusIn) return true;
        const QWidget* cancel = cancelButton();
        // Without a cancel button, any loss counts that is not caused by a popup or by another
        // window's activation.
        return reason != Qt::ActiveWindowFocusReason && (cancel == nullptr || QApplication::focusWidget() != cancel);
    };
    const bool gained = focusEvent(QEvent::FocusIn);
    if (gained || focusEvent(QEvent::FocusOut)) {
        for (const auto& [id, w] : controls_)
            if (w == watched) fire(gained ? ControlEvent::FocusGain : ControlEvent::FocusLoss, id);
    }
    // The focus event is not consumed: the control still handles it, after the dialog's handler
    // has run.
    return QDialog::eventFilter(watched, event);
}

}  // namespace ovt::ui
