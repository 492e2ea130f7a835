// The import log: a text file beside the imported house file, named after
// it with the extension "Txt" ("ImportHF.Txt" when the house file's name has
// no three-character extension). It is written on the import unit and
// replaces an earlier log only when it is closed complete.
#pragma once

#include <cstdint>
#include <string>

namespace ovt {

// The log's path for the house file `houseFile`.
std::string importLogPath(std::string_view houseFile);

// Opens the log for the house file in HFILE1 on the import unit and makes
// it the report unit LO. On failure message 1013 (path, open status) is
// routed and shown, and false is answered.
bool openImportLog(std::string& path);

void closeImportLog();

}  // namespace ovt
