// Texts of the core's records as the console shows them: the records hold
// Windows-1252 bytes, blank-padded; the console takes UTF-8 ("Électricité").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace ovt::host {

// The text in UTF-8, without its trailing blanks and NULs.
std::string consoleText(std::string_view cp1252);

// A UTF-8 text followed by blanks up to `width` characters (not bytes), so
// that columns line up whatever letters the text holds.
std::string paddedTo(std::string text, std::size_t width);

}  // namespace ovt::host
