// I/O statuses of the core's file layer: every open, read, write and close
// answers one. 0 is success and -1 the end of the file (no record or line
// left, or a binary read that runs past the end); the positive values are
// errors. A formatted read or write may also answer a status of the
// formatter (core/services/format/format.h).
#pragma once

#include <cstdint>

namespace ovt {

enum IoStatus : int32_t {
    kIoOk = 0,
    kIoEndOfFile = -1,
    kIoNotConnected = 6501,    // no file is open on the unit
    kIoBadRequest = 6502,      // an open or operation that the unit's form or access does not allow
    kIoBadFileName = 6503,     // a blank name, or one holding a NUL
    kIoFileNotFound = 6504,    // "OLD" and the file does not exist
    kIoCannotOpen = 6505,      // the system refused the file (folder missing, no permission, ...)
    kIoReadOnly = 6506,        // a write on a unit opened for reading only
    kIoReadError = 6507,       // the system reported an error while reading
    kIoWriteError = 6508,      // the system reported an error while writing, flushing or saving
    kIoBadRecordFile = 6509,   // a record file with a wrong first byte, a broken or cut block
    kIoRecordTooShort = 6510,  // a read asks for more bytes than the record holds
    kIoRecordTooLong = 6511,   // a record or line beyond what the layer accepts
    kIoNoSuchRecord = 6512,    // a direct-access record number below 1 or past the end
    kIoFileReadOnly = 6513,    // a write to a file marked read-only (platform/write_permission.h)
    kIoFolderReadOnly = 6514,  // a new file or replacement in a folder marked read-only
};

}  // namespace ovt
