// The steps of the start-up sequence (WINBOOT) that stand on their own.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovt {

// What became of the configuration file.
enum class ConfigurationUse {
    NotRead,        // none was found or ignored, or its read failed
    Read,           // read; its favourites taken care of
    RewriteFailed,  // read, but rewriting it after moving its favourites out failed
};

// Looks for the configuration file (unless ignorecfg is set), reads it and
// its favourites; cfgfound = 1 when a file of the home folder could be
// opened or a file was read. home: the home folder of the run.
ConfigurationUse useConfigurationFile(std::string_view home, int32_t ignorecfg, int32_t& cfgfound);

// The defaults of the shared records that every start-up run sets.
void setStartupDefaults();

// The active core file names CURFIL from the default names OVTFIL,
// with an older weather directory switched to the current one and the
// energy-code application held to its own.
void fillFileNameTable(int32_t applicationType);

// The code tables of the quick-entry walls and ceilings from their
// numbered lists.
void fillQuickEntryCodeTables();

// The energy-code tables from NECH8004.bin, found along the
// alternate folders from `home`. IODFLT(15) = 1 when every table was read.
void readEnergyCodeTables(std::string_view home, int32_t applicationType);

}  // namespace ovt
