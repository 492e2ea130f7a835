// The lists of the weather directory read last, kept while its file is
// unchanged: every house opened reads the directory of its library again,
// mostly the same one. The lists are put back from the kept copy only when
// the same directory file is asked for and its stamps show it unchanged
// since it was read (a settled stamp: see platform/file_stamp.h).
#pragma once

#include <optional>
#include <string_view>

#include "core/records/fields.h"
#include "core/services/weather/library_format.h"
#include "platform/file_stamp.h"

namespace ovt::weather {

// The stamp of the directory file `fullName` names, taken before it is read.
std::optional<platform::FileStamp> directoryStamp(std::string_view fullName);

// Keeps the lists the directory `fullName` gave (in DIRWTH and DIRWTHC) and
// the data file name of its header, read after `stamp` was taken.
void keepDirectory(std::string_view fullName, const platform::FileStamp& stamp,
                   const Chars<kDataFileNameLength>& dataName);

// Puts the kept lists of `fullName` back into DIRWTH and DIRWTHC, with the
// data file name of its header; false, and nothing changed, when none are
// kept for it or its file changed since.
bool restoreKeptDirectory(std::string_view fullName, Chars<kDataFileNameLength>& dataName);

}  // namespace ovt::weather
