// Core start-up: BOOTIT prepares the core for use in the host's home folder.
//
// What the host sets first: HOMDIR (its program folder), the current folder
// of the process (start-up looks there first for LANGUAGE.OVT and
// CONFIG.OVT), the application type IODFLT(23) (below 2000 becomes 2000;
// only 2001 may use the configuration file of the home folder), its
// callbacks (callbacks/host_callbacks.h), optionally PRGNAM and LINCNT.
//
// The start-up sequence (WINBOOT) reads, in order, the language, the
// configuration and favourites files, the numbered texts, the constants, the
// parameter file and the weather directory, the quick-entry code tables, the
// energy-code tables, the range table of the exports, builds the export
// formats and the foundation configuration flags and sets metric units.
#pragma once

#include <cstdint>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// Where a start-up run stopped short; tells BOOTIT whether the configuration
// file the run used can be the cause.
enum class StartupStop {
    None,               // the run went through (success tells the outcome)
    HomeFolder,         // the home folder path is too long
    ConfigurationFile,  // the configuration file could not be written
    Texts,              // the numbered texts could not be loaded
    RangeTable,         // the range table of the exports could not be loaded
    FoundationFlags,    // the foundation configuration flags could not be derived
};

// The start-up sequence; success 1 when the core is ready. cfgfound 1 when a
// configuration file of the home folder could be opened or a configuration
// file was read; ignorecfg nonzero ignores any configuration file.
StartupStop WINBOOT(int32_t& success, int32_t& cfgfound, int32_t ignorecfg);

// Appends a backslash to the home folder when it has none; 1 when a file
// can be created in it, else 0.
int32_t HOMCHK(Chars<256>& home);

// 1 when the configuration file of the home folder names that folder as its
// own (its first item is its full path), else 0. Leaves an empty
// configuration file where there was none.
int32_t CFGCHK(const Chars<256>& home);

// The current folder, with a trailing separator, for drive 0 (the current
// drive); status 0, or 15 when no folder can be obtained (this system has no
// drive letters, so for any other drive).
void GCPATH(int32_t drive, Chars<256>& path, int32_t& status);

// The core as a process starts: not started, first run pending, and no
// units system remembered by METSET.
void resetStartup();

}  // namespace ovt

// success 1 when the core is ready, 0 when start-up failed.
OVT_API void BOOTIT(int32_t& success);
