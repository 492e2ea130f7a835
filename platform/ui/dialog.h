// Dialogs built from templates.
//
// A dialog class names its English template and its language slot; the
// template it builds is the English id plus the slot's offset, read when
// the object is constructed. Controls stand where the template puts them,
// in dialog units of the template's font; they are addressed by id.
//
// A modal run answers the id that ended it: Enter presses the default
// button (OK, 1), Esc and the close box answer Cancel (2), and a handler may
// end the dialog with any other id. OK exchanges the data first and keeps the
// dialog open when the exchange fails.
#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/resources/resource_model.h"
#include "platform/ui/language.h"

namespace ovt::ui {

class DataExchange;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kRunFailed = -1;  // a modal run whose template is missing

// Text colours of values: what the user entered, and what a default gave.
inline const QColor kColourEntered{0, 0, 0};
inline const QColor kColourDefault{0, 128, 0};

enum class ControlEvent { Click, SelectionChange, TextChange, FocusGain, FocusLoss, DoubleClick };

// The size in pixels of a template, in dialog units of its font.
QSize templateSize(const resources::DialogTemplate& t);

class Dialog : public QDialog {
public:
    Dialog(int32_t englishTemplate, int languageSlot = kNoLanguageSlot, QWidget* parent = nullptr);

    int32_t templateId() const { return templateId_; }

    // Builds the controls and runs the initialisation hook; false when no
    // module holds the template. A dialog with a parent and a child-page or
    // form template becomes a child window of that parent.
    bool create();
    bool created() const { return created_; }

    int runModal();
    // Puts the window's top-left corner at a fixed point of the screen when
    // it shows (dialogs that open at their own place).
    void placeAt(const QPoint& topLeft);
    // Ends a dialog that is a window; a page or form inside another window stays.
    void endDialog(int code) {
        if (isWindow()) done(code);
    }

    // Exchanges data with the controls (save: controls to members); false
    // when a value fails (its message shown, its control focused).
    bool updateData(bool save);

    QWidget* control(int id) const;
    template <typename T>
    T* controlAs(int id) const { return qobject_cast<T*>(control(id)); }
    void enableControl(int id, bool enable);
    void showControl(int id, bool show);
    void setControlText(int id, const QString& text);
    QString controlText(int id) const;
    void setTextColour(int id, const QColor& colour);

    // Handlers by control id; the last one set for an id and event serves.
    void on(ControlEvent event, int id, std::function<void()> handler);
    // Runs the handler from the event loop, after the current event.
    void post(std::function<void()> handler);

    // Beeps go through a hook, so tests can count them.
    static void beep();
    static void setBeepHook(std::function<void()> hook);

    // Tests: called for every dialog that opens modally, once it runs.
    static void setOpenHook(std::function<void(Dialog&)> hook);

protected:
    virtual bool onInitDialog() { return true; }
    virtual void onOK();
    virtual void onCancel() { endDialog(kIdCancel); }
    // The button that cancels the window the dialog is, or is a part of.
    virtual QWidget* cancelButton() const { return control(kIdCancel); }
    virtual void doDataExchange(DataExchange&) {}

    void showEvent(QShowEvent* event) override;
    void accept() override { onOK(); }
    void reject() override { onCancel(); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectControl(int id, QWidget* widget);
    void fire(ControlEvent event, int id);

    int32_t templateId_;
    bool created_ = false;
    std::optional<QPoint> place_;
    std::map<int, QWidget*> controls_;
    std::map<std::pair<ControlEvent, int>, std::function<void()>> handlers_;
};

}  // namespace ovt::ui
