// A saved house given an upgrade case as Energy Upgrade gives one, through
// the core's records in the test's own process (a host has no command for
// it): the upgrade case has a furnace of another efficiency, and the heating
// system's measure is chosen for the savings calculator, as its Setup's OK
// chooses it, or, without `measuresChosen`, not yet, as Energy Upgrade's OK
// leaves it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "core/include/ovtcore.h"

namespace ovt::testing {

inline void saveWithUpgradeCase(const std::filesystem::path& file, const std::filesystem::path& upgraded,
                                float furnaceEfficiency, bool measuresChosen = true) {
    int32_t status = 0;
    FILNAM.HFILE1.assign(file.string());
    HSEHND(HSEHND_LOAD, status);
    ASSERT_EQ(status, 1) << file;
    QEM001.QemOpt(66) = 1;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    QEM001.QemRel(11) = furnaceEfficiency;
    MEMTRAN(MEMTRAN_SAVUPG, status);
    MEMTRAN(MEMTRAN_FLAGS, status);
    MEMTRAN(MEMTRAN_GETBASE, status);
    QEM001.QemOpt(67) = measuresChosen ? 1 : 0;
    FILNAM.HFILE1.assign(upgraded.string());
    HSEHND(HSEHND_SAVE, status);
    ASSERT_EQ(status, 1) << upgraded;
}

}  // namespace ovt::testing
