// A home folder for a benchmark: a temporary copy of the data files the
// build lays out in the program folder, made the current folder, as the
// plain host starts the core.
#pragma once

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/cases/range_table.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/runs/startup/startup.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/config/configuration_file.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/texts/text_store.h"

namespace ovt::bench {

class ShippedHome {
public:
    ShippedHome() {
        std::string pattern = (std::filesystem::temp_directory_path() / "ovt-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = pattern;
        const std::filesystem::path program = OVT_PROGRAM_DIR;
        std::filesystem::copy(program / "Dat", path_ / "Dat", std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(program / "LANGUAGE.OVT", path_ / "LANGUAGE.OVT");
        copied_ = std::chrono::steady_clock::now();
        std::filesystem::current_path(path_);
    }
    ~ShippedHome() {
        std::error_code ignored;
        std::filesystem::current_path(std::filesystem::temp_directory_path(), ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    ShippedHome(const ShippedHome&) = delete;
    ShippedHome& operator=(const ShippedHome&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A process as before its first start-up (what a start-up keeps is
    // forgotten, so BOOTIT runs the whole sequence again), with the fields a
    // plain host sets before it starts the core.
    void prepareStartup() const {
        resetStartup();
        resetTextStore();
        resetDiagnosticRouter();
        resetConfigurationFile();
        resetFoundationConfigurations();
        resetRangeTable();
        const std::string folder = path_.string() + "/";
        FILNAM.HOMDIR.assign(folder);
        FILNAM.AltPath(3).assign(folder);
        DEVICE.IODFLT(23) = 2000;
    }

    // Waits until the copied data files are as old as installed ones are
    // for the core: a library file changed in the last few seconds is read
    // again on every use (see platform/file_stamp.h), which a batch run on
    // a fresh copy would otherwise time instead of its houses.
    void waitUntilSettled() const {
        std::this_thread::sleep_until(copied_ + kSettled);
    }

private:
    static constexpr std::chrono::milliseconds kSettled{3100};

    std::filesystem::path path_;
    std::chrono::steady_clock::time_point copied_;
};

}  // namespace ovt::bench
