// A host asks WHATVER, exported by name, for the generation of the house
// file it names in HFILE1, and reads the version back from the control block.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/house/version_dispatch.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "export/core_library.h"
#include "platform/temporary_folder.h"

namespace {

TEST(ExportedEntries, WhatverTellsTheGenerationOfTheNamedHouseFile) {
    EXPECT_NE(dlsym(ovt::testing::coreLibrary(), "WHATVER"), nullptr);
    ovt::testing::TemporaryFolder folder;
    const ovt::FilnamRecord savedFilnam = FILNAM;
    const ovt::DeviceRecord savedDevice = DEVICE;

    const int16_t version = 800;
    folder.write("house.hdf", "9.33 " + std::string(reinterpret_cast<const char*>(&version), 2));
    FILNAM.HFILE1.assign((folder / "house.hdf").string());
    int32_t result = -1;
    WHATVER(result);
    EXPECT_EQ(result, 2);
    EXPECT_EQ(DEVICE.IODFLT(26), 800);

    FILNAM = savedFilnam;
    DEVICE = savedDevice;
}

}  // namespace
