// Texts and paths into and out of the core's fixed-width fields, which hold
// Windows-1252. A path must fit its 256-byte field whole: a longer one, or
// one with a character that code page lacks, is refused with a message,
// never cut (the core would load or write another file).
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/records/filnam.h"

namespace ovt::lumiva {

inline constexpr int32_t kPathTooLongString = 119;

// Fills the field with the path, blank-padded; false (the field unchanged,
// the message shown) when the path does not fit.
bool storePath(PathField& field, const std::filesystem::path& path);
// True when the path fits a path field.
bool fitsPathField(const std::filesystem::path& path);

// A user text into a field of `width` bytes: converted, blank-padded, cut.
void storeText(char* field, int width, const std::string& utf8);

// The field's text without trailing blanks, as UTF-8.
std::string fieldText(std::string_view field);

// A path field's text as the existing file it names spells it (the core
// keeps some paths upper-cased and finds their files whatever the case),
// else as it stands; UTF-8, for the user to read.
std::string spelledPath(std::string_view field);

// The folder of the file a path field names, as this system's path: a stored
// path separates its folders with "\" (a house keeps "<folder>/Dat\FUELRATE.CST").
std::filesystem::path storedFolder(std::string_view field);

}  // namespace ovt::lumiva
