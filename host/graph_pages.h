// The graph pages of ovthost. ovthost is its own graph window: the display
// list of platform/graphics, registered as the core's graphics receiver
// (character cell 14 x 22), holds the page the core draws, and a command
// writes it into a file, as an SVG picture when the name ends in ".svg",
// else as the text listing of its primitives.
//   page FILE    draws an empty framed page with the date and writes it.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// Starts a framed page with the date on the display list.
void startGraphPage();

std::string writeFramedPage(const std::filesystem::path& file);

// Writes the page the core drew last into `file`; a failure in words.
std::string writeGraphPage(const std::filesystem::path& file);

}  // namespace ovt::host
