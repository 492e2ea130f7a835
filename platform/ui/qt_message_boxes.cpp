/*
 * Turns a caption, a text and a style word into a modal QMessageBox, and the button that ended it
 * into a platform button code. Separate parts of the style word choose the buttons and the icon.
 * Two functions share the hook's signature: one shows the box, the other prints it to standard
 * error and works out an answer without waiting. Both give Cancel once the session is ending. The
 * framework's own texts are converted to Windows-1252 first and then take the same path through
 * the hook.
 */
#include "platform/ui/qt_message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

#include <cstdio>

#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/ui/session_end.h"

namespace ovt::ui {
namespace {

using platform::kButtonCancel;

constexpr int32_t kAbort = 3, kRetry = 4, kIgnore = 5;

QString fromCp1252(const char* text) {
    QString s = QString::fromStdString(platform::cp1252ToUtf8(text));
    // The pair is replaced before the lone carriage return: the other way round, "a\r\nb" would
    // become "a\n\nb" and show an empty line.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    return s;
}

struct ButtonSetting {
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton escape;  // what Esc and the close box answer
};

// NoButton as the escape leaves that choice to Qt, because showQtMessageBox sets an escape button
// only when one is named here. A set without a case of its own gets a lone OK.
ButtonSetting buttonsOf(int32_t style) {
    switch (style & platform::kButtonSetMask) {
        case 1: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
        case 2: return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoButton};
        case 3: return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
        case 4: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton};
        case 5: return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
        default: return {QMessageBox::Ok, QMessageBox::Ok};
    }
}

QMessageBox::Icon iconOf(int32_t style) {
    // A style of 0x24 masked with 0xF0 gives 0x20, the question icon, whatever its button set.
    switch (style & kIconMask) {
        case kIconStop: return QMessageBox::Critical;
        case kIconQuestion: return QMessageBox::Question;
        case kIconExclamation: return QMessageBox::Warning;
        case kIconInformation: return QMessageBox::Information;
        default: return QMessageBox::NoIcon;
    }
}

// What a title bar takes beside its caption: the window's icon and buttons.
constexpr int kTitleBarRoom = 140;

int32_t codeOf(int button) {
    switch (button) {
        case QMessageBox::Ok: return platform::kButtonOk;
        case QMessageBox::Cancel: return kButtonCancel;
        case QMessageBox::Abort: return kAbort;
        case QMessageBox::Retry: return kRetry;
        case QMessageBox::Ignore: return kIgnore;
        case QMessageBox::Yes: return platform::kButtonYes;
        case QMessageBox::No: return platform::kButtonNo;
        // A box ended by reject() returns 0, which is no standard button, and so lands here.
        default: return kButtonCancel;  // ended by the session's end
    }
}

// A title bar cuts a caption wider than its box: the box is made as wide
// as its caption and the title bar's buttons.
void fitCaption(QMessageBox& box) {
    QFont bold = box.font();
    bold.setBold(true);
    const int width = QFontMetrics(bold).horizontalAdvance(box.windowTitle()) + kTitleBarRoom;
    // The zero-height spacer takes a new last row across all columns, so its width becomes the
    // grid's minimum: a caption of 300 pixels asks for 300 + 140 = 440. Resizing the box would not
    // last, as QMessageBox sets its size from its layout when shown.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0), grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

int32_t showQtMessageBox(const char* caption, const char* text, int32_t style, int32_t, void*) {
    if (sessionEnding()) return kButtonCancel;
    const ButtonSetting setting = buttonsOf(style);
    QString title = fromCp1252(caption);
    if (title.isEmpty()) title = QApplication::applicationName();
    QMessageBox box(iconOf(style), title, fromCp1252(text), setting.buttons, QApplication::activeWindow());
    if (setting.escape != QMessageBox::NoButton) box.setEscapeButton(setting.escape);
    fitCaption(box);
    return codeOf(box.exec());
}

bool runsWithoutScreen() {
    const QString platform = QGuiApplication::platformName();
    return platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal");
}

int32_t showMessageWithoutScreen(const char* caption, const char* text, int32_t style, int32_t, void*) {
    QString title = fromCp1252(caption);
    if (title.isEmpty()) title = QApplication::applicationName();
    // Printed before the session is tested, so the message is still recorded while the session
    // ends.
    std::fprintf(stderr, "%s: %s\n", title.toStdString().c_str(), fromCp1252(text).toStdString().c_str());
    std::fflush(stderr);
    // Nobody chose: a box that can be cancelled changes nothing.
    const int32_t set = style & platform::kButtonSetMask;
    if (sessionEnding() || set == platform::kButtonsOkCancel || set == platform::kButtonsYesNoCancel)
        return kButtonCancel;
    return platform::defaultAnswer(style);
}

int32_t showFrameworkMessage(const QString& text, int32_t style) {
    return platform::showMessageBox(platform::utf8ToCp1252(QApplication::applicationName().toStdString()).bytes,
                                    platform::utf8ToCp1252(text.toStdString()).bytes, style, 0);
}

void installQtMessageBoxes() { platform::setMessageBoxHook(&showQtMessageBox, nullptr); }

}  // namespace ovt::ui
