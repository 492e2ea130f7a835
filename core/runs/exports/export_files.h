// The files around an upgrade or batch export. The export's own file is the
// house file's path with its last three characters replaced by the export's
// extension, in the house file's folder. The name is refused, with a message box naming it, when it
// would not fit a path field or would be the house file itself (compared
// without regard to case, as the file layer finds files), so that an export
// never replaces the house it exports.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ovt {

// The export path, or an empty text after the box of a refused name.
// `house` holds at least three characters.
std::string exportPathBeside(std::string_view house, std::string_view extension);

// The text of the box that says an export wrote its file, naming the file as
// it is spelled on disk: a file replaced keeps its own letter case.
std::string writtenExportText(std::string_view path);

// Writes the export line (ExpRow up to RowLen) to the open `unit`; false
// after reporting a failed write of the file `path`.
bool writeExportLine(int32_t unit, std::string_view path);

// Whether the range checks of the exports are off: the marker file
// NoTSV_Check.Ovt in the home folder at the first export after a start-up,
// which says so in a message box then.
bool exportChecksOff();

// Whether the exports write the unrounded rating: the marker file
// NoRound.Ovt in the home folder at the first export after a start-up.
bool exportRoundingOff();

// The core's language is English while an export writes its names and list
// labels, and the language before is restored afterwards.
class EnglishWhileWriting {
public:
    EnglishWhileWriting();
    ~EnglishWhileWriting();
    EnglishWhileWriting(const EnglishWhileWriting&) = delete;
    EnglishWhileWriting& operator=(const EnglishWhileWriting&) = delete;

private:
    int32_t language_;
};

}  // namespace ovt
