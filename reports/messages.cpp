/*
 * Sends texts and captions to the platform's message-box hook, converting both with boxText on the
 * way. A box asked for by number looks its text up first and then takes the same path as one given
 * its text.
 */
#include "reports/messages.h"

#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/resources/resource_modules.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::tabulo {
namespace {

// The box's texts in Windows-1252, lines separated by carriage returns.
std::string boxText(const QString& text) {
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QLatin1Char('\r'));
    return platform::utf8ToCp1252(lines.toStdString()).bytes;
}

}  // namespace

QString resourceText(int32_t id) {
    return QString::fromStdString(resources::findString(id).value_or(std::string()));
}

int32_t messageBox(const QString& text, int32_t style, const QString& caption) {
    // The icon is added only when the style names none and its button set is not above Yes/No.
    if ((style & ui::kIconMask) == 0 && (style & platform::kButtonSetMask) <= platform::kButtonsYesNo)
        style |= ui::kIconExclamation;
    return platform::showMessageBox(boxText(caption.isEmpty() ? QString(kApplicationName) : caption), boxText(text),
                                    style, 0);
}

int32_t messageBox(int32_t id, int32_t style) { return messageBox(resourceText(id), style); }

// Calls the hook directly, because messageBox would add the exclamation icon.
void plainMessageBox(int32_t textId, int32_t captionId) {
    platform::showMessageBox(boxText(resourceText(captionId)), boxText(resourceText(textId)), platform::kButtonsOk, 0);
}

}  // namespace ovt::tabulo
