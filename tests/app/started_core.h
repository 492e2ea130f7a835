// The core started once per test program, in a home folder holding the
// shipped data, as the program starts it (the current folder is the home).
#pragma once

#include <filesystem>
#include <string>

#include "core/include/ovtcore.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {

inline bool startedCore() {
    static TemporaryFolder home;
    static const bool started = [] {
        copyShippedData(home.path());
        std::filesystem::current_path(home.path());
        const std::string folder = home.path().string() + "/";
        FILNAM.HOMDIR.assign(folder);
        FILNAM.AltPath(3).assign(folder);  // where the host's configuration and the text files are
        REPTCH.TXTREC = 256;               // the text files' record length
        DEVICE.IODFLT(23) = 2000;
        int32_t success = 0;
        BOOTIT(success);
        return success == 1;
    }();
    return started;
}

}  // namespace ovt::testing
