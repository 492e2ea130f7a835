#include "app/customisation/customisation.h"

#include <cctype>

#include "platform/compressed_file.h"

namespace ovt::customisation {
namespace {

std::string trimmedRight(std::string text) {
    text.erase(text.find_last_not_of(" \t\r\n\f\v") + 1);
    return text;
}

int32_t leadingInteger(const std::string& text) {
    int32_t value = 0;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) break;
        value = value * 10 + (c - '0');
        if (value > 99999999) break;
    }
    return value;
}

}  // namespace

// Line 1 is the text up to the first line break; without one the whole text,
// untrimmed, is line 1 and the title suffix stays off. Lines 2 to 12 each
// end at the next line break; the first line without one is empty (line 5
// takes the rest of the text instead) and the lines after it stay empty.
// Line 13, up to a line break or the end, is a decimal integer.
CustomisationSettings parseCustomisation(const std::string& whole) {
    CustomisationSettings settings;
    settings.present = true;
    const std::string text = whole.substr(0, kCustomisationReadLimit);
    if (text.empty()) return settings;
    std::size_t end = text.find('\n');
    if (end == std::string::npos) {
        settings.lines[0] = text;
        return settings;
    }
    settings.titleSuffix = true;
    settings.lines[0] = trimmedRight(text.substr(0, end));
    std::size_t from = end + 1;
    for (std::size_t k = 1; k < settings.lines.size(); ++k) {
        end = text.find('\n', from);
        if (end == std::string::npos) {
            if (k == 4) settings.lines[k] = trimmedRight(text.substr(from));
            return settings;
        }
        settings.lines[k] = trimmedRight(text.substr(from, end - from));
        from = end + 1;
    }
    end = text.find('\n', from);
    settings.applicationMode = leadingInteger(trimmedRight(text.substr(from, end == std::string::npos ? end : end - from)));
    return settings;
}

CustomisationSettings loadCustomisation(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {};
    const std::optional<std::string> text = platform::readExpanded(file, kCustomisationReadLimit);
    if (!text) {
        CustomisationSettings unreadable;
        unreadable.present = true;
        return unreadable;
    }
    return parseCustomisation(*text);
}

int32_t editionOnceStarted(const CustomisationSettings& settings, int32_t startedEdition) {
    if (!settings.present || startedEdition == kEditionKeptAtStart) return startedEdition;
    return settings.applicationMode;
}

}  // namespace ovt::customisation
