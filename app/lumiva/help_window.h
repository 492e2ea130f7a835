// The help window: the language's help file (a short HTML page on the
// menus and commands) in a browser window.
#pragma once

#include <filesystem>

class QWidget;

namespace ovt::lumiva {

// True when the file can be read.
bool helpFileReadable(const std::filesystem::path& file);
// Shows the file in a window of its own over `parent`.
void showHelp(const std::filesystem::path& file, QWidget* parent);

}  // namespace ovt::lumiva
