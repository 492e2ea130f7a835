/*
 * Keeps the language's string and template offsets as state shared by the whole program. The
 * string offset is added when a string is loaded, so a change affects later loads and not texts
 * already fetched.
 */
#include "platform/ui/language.h"

#include <array>

#include "platform/resources/resource_modules.h"

namespace ovt::ui {
namespace {
int32_t stringOffset = 0;
std::array<int32_t, kTemplateSlotCount> templateOffsets{};
}  // namespace

int32_t languageStringOffset() { return stringOffset; }
void setLanguageStringOffset(int32_t offset) { stringOffset = offset; }

int32_t templateOffset(int slot) {
    return slot >= 0 && slot < kTemplateSlotCount ? templateOffsets[static_cast<size_t>(slot)] : 0;
}

// A slot out of range is ignored, so a class without a language slot may pass kNoLanguageSlot
// here.
void setTemplateOffset(int slot, int32_t offset) {
    if (slot >= 0 && slot < kTemplateSlotCount) templateOffsets[static_cast<size_t>(slot)] = offset;
}

void clearTemplateOffsets() { templateOffsets.fill(0); }

std::optional<std::string> loadString(int32_t id) {
    if (std::optional<std::string> own = resources::findString(id + stringOffset)) return own;
    return resources::findString(id);
}

QString loadText(int32_t id) { return QString::fromStdString(loadString(id).value_or("")); }

}  // namespace ovt::ui
