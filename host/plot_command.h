// ovthost's plot command: a complete graph of the points of a data file.
//   plot DATA FILE   DATA holds one point a line, "x y" or "YYYY-MM-DD y"
//                    (a calendar x axis), "#" starts a comment; at most 1000
//                    points. The graph (axes, a marker at each point, a line
//                    through them) is written into FILE as graph_pages does.
#pragma once

#include <filesystem>
#include <string>

namespace ovt::host {

// Draws the graph of `dataFile` and writes it into `pageFile`; a failure
// (with the line of a bad point) in words.
std::string drawPlot(const std::filesystem::path& dataFile, const std::filesystem::path& pageFile);

}  // namespace ovt::host
