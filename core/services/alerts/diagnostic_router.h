// The diagnostic router: developer lines go to the log "ROutStr.Txt" of the
// home folder, or into core message boxes, only while the switch file
// "ROutStr.Ovt" is present there. The switch file is looked at once per
// process, on the first line routed.
#pragma once

#include <string_view>

#include "core/export.h"

namespace ovt {

// One diagnostic line (dropped unless the router is active).
void ROUTSTR(std::string_view text);

// Forgets the router's state and closes its log, as at the start of a process.
void resetDiagnosticRouter();

}  // namespace ovt

// Plain entry for hosts: routes the text of the caller's kRouteTextSize-byte
// buffer (trimmed; a NUL ending it becomes a blank in the buffer).
inline constexpr std::size_t kRouteTextSize = 1024;
OVT_API void WINMSGC(char* text);
