// The shipped texts of the build's program folder (with the window tables of
// the index file), loaded once for the benchmarks that read them.
#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/services/texts/text_store.h"

namespace ovt::bench {

inline bool loadShippedTexts() {
    static const bool loaded = [] {
        const std::string folder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
        FILNAM.HOMDIR.assign(folder);
        FILNAM.AltPath(3).assign(folder);
        DEVICE.IODFLT(6) = 0;
        REPTCH.TXTREC = 256;
        Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c, 36), ok);
        return ok == 1;
    }();
    return loaded;
}

}  // namespace ovt::bench
