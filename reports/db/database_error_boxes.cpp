/*
 * Shows a database error as two boxes in turn, ignoring their answers; the description is
 * converted from UTF-8 to the boxes' code page, while plain digits need no conversion.
 */
#include "reports/db/database_error_boxes.h"

#include <string>

#include "platform/cp1252.h"
#include "platform/message_box.h"

namespace ovt::tabulo {

namespace {

constexpr const char* kProgramName = "Tabulo";
constexpr int32_t kIconExclamation = 0x30;

}  // namespace

void showDatabaseError(const database::DatabaseError& error) {
    const int32_t style = platform::kButtonsOk | kIconExclamation;
    platform::showMessageBox(kProgramName, platform::utf8ToCp1252(error.description()).bytes, style, 0);
    platform::showMessageBox(kProgramName, std::to_string(error.number()), style, 0);
}

}  // namespace ovt::tabulo
