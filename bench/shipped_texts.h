// The shipped texts of the build's program folder (its Dat/ folder, with the
// window tables of the index file), loaded afresh for each benchmark that
// reads them: the text store keeps the folder its first load found the text
// file in, and an earlier benchmark may have started the core in a home
// folder that is gone by now.
#pragma once

#include <span>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/texts/text_store.h"

namespace ovt::bench {

inline bool loadShippedTexts() {
    const std::string folder = std::string(OVT_PROGRAM_DIR) + "/";
    FILNAM.HOMDIR.assign(folder);
    FILNAM.AltPath(3).assign(folder);
    DEVICE.IODFLT(6) = 0;
    REPTCH.TXTREC = 256;  // bytes of a text-file record, as start-up sets it
    resetTextStore();
    Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
    int32_t ok = 0;
    LODLANG(std::span<char, 36>(names.c, 36), ok);
    return ok == 1;
}

}  // namespace ovt::bench
