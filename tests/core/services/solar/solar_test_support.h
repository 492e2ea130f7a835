// The state the monthly solar routines work in: PARM and CONDAT saved and
// restored, the start-up constants derived, and a current folder of the
// test's own, where the albedo marker file may be put.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/condat.h"
#include "core/records/parm.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {

// Holds the solar state for its lifetime, with `currentFolder` as the
// current folder.
class SolarState {
public:
    explicit SolarState(const std::filesystem::path& currentFolder);
    ~SolarState();
    SolarState(const SolarState&) = delete;
    SolarState& operator=(const SolarState&) = delete;

private:
    ParmRecord savedParm_;
    CondatRecord savedCondat_;
    std::filesystem::path savedCurrentFolder_;
};

class SolarTest : public ::testing::Test {
protected:
    // A station at `latitude` with these monthly mean temperatures (C),
    // global and diffuse radiation (MJ/m2).
    static void setStation(float latitude, const float (&temperature)[12],
                           const float (&global)[12], const float (&diffuse)[12]);

    void putAlbedoMarker() const;

    TemporaryFolder folder;

private:
    SolarState state_{folder.path()};
};

}  // namespace ovt::testing
