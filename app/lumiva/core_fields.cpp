/*
 * Moves text between UTF-8 strings or file-system paths and the core's Windows-1252 fields. On the
 * way in, storePath asks fitsPathField first and writes only a path that converts whole; storeText
 * makes no such check. On the way out, the three readers share storedText and differ in whether
 * they look the name up on disk.
 */
#include "app/lumiva/core_fields.h"

#include "app/shell/field_text.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

bool fitsPathField(const std::filesystem::path& path) {
    const platform::Cp1252Text stored = platform::utf8ToCp1252(path.string());
    // The size is counted in converted bytes, not UTF-8 ones: "é" is two bytes in UTF-8 but one
    // here. A path of exactly the field's size still fits.
    return stored.unmapped == 0 && stored.bytes.size() <= PathField{}.size();
}

bool storePath(PathField& field, const std::filesystem::path& path) {
    if (!fitsPathField(path)) {
        ui::showFrameworkMessage(ui::loadText(kPathTooLongString) + QStringLiteral("\n") +
                                     QString::fromStdString(path.string()),
                                 platform::kButtonsOk);
        return false;
    }
    field.assign(platform::utf8ToCp1252(path.string()).bytes);
    return true;
}

void storeText(char* field, int width, const std::string& utf8) {
    shell::StringToField(platform::utf8ToCp1252(utf8).bytes, field, width);
}

namespace {

// The field's bytes up to a NUL, without trailing blanks.
std::string storedText(std::string_view field) {
    std::string text(field);
    // In a field of blanks only, find_last_not_of gives npos, and npos + 1 wraps to 0, so the text
    // becomes empty.
    text.erase(text.find_last_not_of(' ') + 1);
    if (const auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
    return text;
}

}  // namespace

std::string fieldText(std::string_view field) { return platform::cp1252ToUtf8(storedText(field)); }

std::string spelledPath(std::string_view field) {
    const std::string stored = storedText(field);
    if (const std::optional<std::filesystem::path> found = platform::resolveExisting(stored)) return found->string();
    return platform::cp1252ToUtf8(stored);
}

std::filesystem::path storedFolder(std::string_view field) {
    const std::filesystem::path folder = platform::nativePath(storedText(field)).parent_path();
    if (const std::optional<std::filesystem::path> found = platform::resolveExistingNative(folder)) return *found;
    return folder;
}

}  // namespace ovt::lumiva
