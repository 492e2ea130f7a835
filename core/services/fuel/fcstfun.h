// FCSTFUN: the host's entry to the fuel-cost text form. The host keeps rate
// blocks in its own buffer (FCSTREC); FCSTFUN reads a text file into it,
// writes it as a text file, or copies it into the core's table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/export.h"
#include "core/records/fcstrec.h"

namespace ovt {

enum FcstfunOperation : int32_t {
    FCSTFUN_READ = 1,     // the file into the buffer, with a default block per missing fuel
    FCSTFUN_WRITE = 2,    // the buffer into the file
    FCSTFUN_SETCORE = 3,  // the buffer into the core's table
};

// Statuses besides 0, the I/O statuses and the failed-read statuses of
// cost_file_form.h.
inline constexpr int32_t kFcstfunNoBlocks = 99;  // an empty buffer, or more blocks than the table holds
inline constexpr int32_t kFcstfunUnknownOperation = 234;

inline constexpr int32_t kFcstfunChannel = 37;
inline constexpr std::size_t kFcstfunNameSize = 256;

}  // namespace ovt

// fileName: the caller's blank-padded buffer of kFcstfunNameSize bytes.
OVT_API void FCSTFUN(const int32_t& op, char* fileName, ovt::FcstrecRecord& buffer,
                     int32_t& status);

// The check the text form makes of each block it reads, for the blocks of a
// host's own library forms: the field that makes block g (1..80) of the
// buffer one no tariff can have (impossibleBlockField: a value 1..10, the
// fuel 11, the units 12), 0 when the block is possible, -1 for a g outside
// 1..80; and that field in the user's words ("the first price of rate
// block BC-EL23: -1") into the 256 characters of `text`, blank when there
// is none.
OVT_API int32_t OvtFuelBlockRefusal(ovt::FcstrecRecord& buffer, const int32_t& g, char* text);

// Why the text form refused the file named as FCSTFUN names it, once it had
// read the file's header: the core's failed-read line (message 1131, with
// the status and the lines read) into the 256 characters of `line`, blank
// when the file reads or does not begin as a text fuel-cost file. For the
// plain host, whose library commands report it.
OVT_API void OVTHOST_COSTFILE_REFUSAL(char* fileName, char* line);
