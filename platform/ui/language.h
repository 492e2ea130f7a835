// The language state every window reads: the offset added to string ids
// (0 in English, 2000 in French) and one template offset per dialog class
// that has a French template. A class reads its slot when it is constructed,
// so a dialog opened after a language change opens in the new language.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

namespace ovt::ui {

inline constexpr int kTemplateSlotCount = 1024;
inline constexpr int kNoLanguageSlot = -1;  // a class with one template in both languages

int32_t languageStringOffset();
void setLanguageStringOffset(int32_t offset);

// The offset of a slot; 0 for kNoLanguageSlot or a slot out of range.
int32_t templateOffset(int slot);
void setTemplateOffset(int slot, int32_t offset);
void clearTemplateOffsets();

// String `id` of the current language: id + the string offset, else id
// itself, which is how a text written once for both languages is kept (a
// document string, a prompt holding "English / French"). A missing string
// is nothing.
std::optional<std::string> loadString(int32_t id);
// The same as a text to show; empty when missing.
QString loadText(int32_t id);

}  // namespace ovt::ui
