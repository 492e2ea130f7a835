// Names of the batch save: which mode the house's own mode words ask for,
// and the file names built in the home folder from a house text. A house
// text is outside input, so it is reduced to a plain file name first: no
// path separators, no "..", no control characters.
#pragma once

#include <string>
#include <string_view>

namespace ovt {

enum class BatchMode {
    None,        // the house asks for no batch save
    HouseFile,   // an ordinary house file "<client name>.Hdf"
    BatchFiles,  // the two fixed-column files "<name>.V71" and "<name>.V80"
    BatchV90,    // a ".v90" name; nothing is written
};

// The first mode whose word the house carries.
BatchMode batchSaveMode();

// The text as a plain file name: path separators (\ / :), control
// characters and ".." removed, trailing blanks dropped.
std::string plainFileName(std::string_view text);

// The home folder, the mode's base name and its extension; empty when the
// base name leaves nothing to name a file by.
std::string batchFileName(BatchMode mode);

// The foundation file's name: the house description name with its last
// three characters replaced by "V80"; empty for a name shorter than 5.
std::string foundationFileName(std::string_view houseDescriptionName);

}  // namespace ovt
