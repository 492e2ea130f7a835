/*
 * Turns numbers into display text and copies text to and from fixed-width fields. Numeric
 * formatting goes through one kind-to-decimals rule, which reads the quick-entry model's unit
 * option on each call, so the same value can gain or lose a decimal after a unit change. The field
 * copies work on raw bytes with an explicit width.
 */
#include "app/shell/field_text.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/include/ovtcore.h"
#include "platform/message_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::shell {
namespace {

// Decimals of a field kind; kinds 1 to 3 differ in imperial and US units.
int kindDecimals(int kind, bool metric) {
    if (kind <= 0) return 1;
    if (kind == 1) return 2;
    if (kind == 2) return metric ? 2 : 1;
    if (kind == 3) return metric ? 1 : 0;
    if (kind <= 9) return 1;
    // Kinds from 10 up carry their decimals directly, whatever the units: 10 gives 0, 12 gives 2,
    // 15 and above give 5.
    return std::min(kind - 10, 5);
}

}  // namespace

int FieldKindDecimals(int kind) { return kindDecimals(kind, QEM001.QemOpt(6) == 1); }

std::string FormatFieldValue(float value, int kind) {
    const int decimals = FieldKindDecimals(kind);
    const double widened = value;
    const int length = std::snprintf(nullptr, 0, "%8.*f", decimals, widened);
    std::string text(static_cast<std::size_t>(length), '\0');
    // The first call only measured the length. The extra byte passed here is for the terminator,
    // which lands on the one the string already keeps.
    std::snprintf(text.data(), text.size() + 1, "%8.*f", decimals, widened);
    return text;
}

QString FieldValueText(float value, int kind) {
    return QString::fromStdString(FormatFieldValue(value, kind)).trimmed();
}

void SetFieldText(float value, QWidget* window, int decimals) {
    // Adding 10 selects the kinds that ignore the units, so 2 decimals becomes kind 12.
    ui::setControlText(window, FieldValueText(value, std::clamp(decimals, 0, 5) + 10));
}

void MessageWithNumber(int number, const QString& text) {
    ui::showFrameworkMessage(text + QStringLiteral(" ") + QString::number(number), platform::kButtonsOk);
}

void FieldToString(const char* field, int width, std::string& text) {
    if (field == nullptr || width < 0) return;
    std::string copy(field, strnlen(field, static_cast<std::size_t>(width)));
    // For an all-blank field the search gives npos, and npos + 1 wraps to 0, so the whole copy is
    // erased.
    copy.erase(copy.find_last_not_of(' ') + 1);
    text = std::move(copy);
}

char* StringToField(const std::string& text, char* field, int width) {
    if (field == nullptr || width < 0) return nullptr;
    std::memset(field, ' ', static_cast<std::size_t>(width));
    std::memcpy(field, text.data(), std::min(text.size(), static_cast<std::size_t>(width)));
    return field;
}

}  // namespace ovt::shell
