// The boxes the library shows, through the platform's message-box hook:
// the core's numbered messages (fetched from the core in its language) and
// the program's own texts.
#pragma once

#include <cstdint>
#include <string>

#include "app/structure_library/structure_library.h"

namespace ovt::structlib {

// The core's message `number` in Windows-1252, without trailing blanks.
std::string coreMessage(int32_t number);

// A box with the OK button.
void showText(const LibraryMessages& messages, const std::string& text);
void showCoreMessage(const LibraryMessages& messages, int32_t number);
// A Yes/No question; true for Yes.
bool askYesNo(const LibraryMessages& messages, const std::string& text);
bool askCoreQuestion(const LibraryMessages& messages, int32_t number);

}  // namespace ovt::structlib
