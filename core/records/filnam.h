// FILNAM, the file-name table: fixed-width, blank-padded path and file-name
// fields, the default core file names OVTFIL, the program name and version.
// The host copies names into these fields and calls a routine to act on them.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// A blank-padded path or file-name field.
using PathField = Chars<256>;

struct FilnamRecord {
    Array<Chars<64>, 130> FILTXT;       // scratch lines
    PathField LSTHSE;                   // path of the current house document
    PathField WTHPTH;                   // weather library in use
    PathField keptPath8832;             // no reader; kept in the configuration file
    PathField FCPTH;                    // fuel-cost library in use
    PathField HOMDIR;                   // home folder (the host's program folder)
    PathField WDRPTH;                   // directory file of the weather library in use
    PathField FCDFLT;                   // default fuel-cost file
    PathField keptPath10112;            // no reader; kept in the configuration file
    PathField ECPTH;                    // kept by the energy-code application
    Array<PathField, 3> keptPaths10624; // no reader; kept in the configuration file
    PathField HFILE1;                   // house file to load or save
    PathField HOMPTH;                   // home folder as trimmed by start-up; folder part of SPLPTH
    PathField HFILN;                    // file-name argument of library operations; name part of SPLPTH
    Array<PathField, 3> AltPath;        // alternate folders: Dat, User, where the configuration was found
    PathField IMPPTH;                   // import log
    PathField CFGPTH;                   // configuration file
    PathField weatherDataPath;          // data file of the weather library in use
    Chars<20> USECTY;                   // weather city name in use
    Chars<20> USEPRV;                   // weather region name in use
    PathField STRDIR;                   // start-up folder
    Array<Chars<32>, 6> CURFIL;         // active core file names
    Chars<8> OSNAME;                    // operating-system word
    Chars<32> PRGNAM;                   // program name printed in reports and exports
    Array<Chars<32>, 6> OVTFIL;         // default core file names and the version tag
    Chars<8> VERNUM;                    // program version text

    // Names the energy-code application gives to the same fields: its house
    // path, the weather data file of a house without a library city, and
    // the directory of the weather library in use.
    PathField& ECFILE() noexcept { return ECPTH; }
    PathField& ALTWTH() noexcept { return weatherDataPath; }
    PathField& WTHDIR() noexcept { return WDRPTH; }

    // The label slots list builders share: the first scratch lines.
    Chars<64>& LBLTAB(std::size_t k) noexcept { return FILTXT(k); }
};

static_assert(sizeof(FilnamRecord) == 14424);
static_assert(offsetof(FilnamRecord, FILTXT) == 0);
static_assert(offsetof(FilnamRecord, LSTHSE) == 8320);
static_assert(offsetof(FilnamRecord, WTHPTH) == 8576);
static_assert(offsetof(FilnamRecord, keptPath8832) == 8832);
static_assert(offsetof(FilnamRecord, FCPTH) == 9088);
static_assert(offsetof(FilnamRecord, HOMDIR) == 9344);
static_assert(offsetof(FilnamRecord, WDRPTH) == 9600);
static_assert(offsetof(FilnamRecord, FCDFLT) == 9856);
static_assert(offsetof(FilnamRecord, keptPath10112) == 10112);
static_assert(offsetof(FilnamRecord, ECPTH) == 10368);
static_assert(offsetof(FilnamRecord, keptPaths10624) == 10624);
static_assert(offsetof(FilnamRecord, HFILE1) == 11392);
static_assert(offsetof(FilnamRecord, HOMPTH) == 11648);
static_assert(offsetof(FilnamRecord, HFILN) == 11904);
static_assert(offsetof(FilnamRecord, AltPath) == 12160);
static_assert(offsetof(FilnamRecord, IMPPTH) == 12928);
static_assert(offsetof(FilnamRecord, CFGPTH) == 13184);
static_assert(offsetof(FilnamRecord, weatherDataPath) == 13440);
static_assert(offsetof(FilnamRecord, USECTY) == 13696);
static_assert(offsetof(FilnamRecord, USEPRV) == 13716);
static_assert(offsetof(FilnamRecord, STRDIR) == 13736);
static_assert(offsetof(FilnamRecord, CURFIL) == 13992);
static_assert(offsetof(FilnamRecord, OSNAME) == 14184);
static_assert(offsetof(FilnamRecord, PRGNAM) == 14192);
static_assert(offsetof(FilnamRecord, OVTFIL) == 14224);
static_assert(offsetof(FilnamRecord, VERNUM) == 14416);

}  // namespace ovt

OVT_API ovt::FilnamRecord FILNAM;
