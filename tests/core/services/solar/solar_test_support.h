// The state the monthly solar routines work in: PARM and CONDAT saved and
// restored around each test, the start-up constants derived, and a current
// folder of the test's own, where the albedo marker file may be put.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/records/condat.h"
#include "core/records/parm.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {

class SolarTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A station at `latitude` with these monthly mean temperatures (C),
    // global and diffuse radiation (MJ/m2).
    static void setStation(float latitude, const float (&temperature)[12],
                           const float (&global)[12], const float (&diffuse)[12]);

    void putAlbedoMarker() const;

    TemporaryFolder folder;

private:
    ParmRecord savedParm_;
    CondatRecord savedCondat_;
    std::filesystem::path savedCurrentFolder_;
};

}  // namespace ovt::testing
