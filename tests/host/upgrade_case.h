// A saved house given an upgrade case as Energy Upgrade gives one, through
// the core's records in the test's own process (a host has no command for
// it): the upgrade case of what a change of the working model makes, a
// furnace of another efficiency by default, and the measures in which the
// cases differ chosen for the savings calculator, as its Setup's OK chooses
// them (and as `chooseMeasures` then changes them), or, without
// `measuresChosen`, not yet, as Energy Upgrade's OK leaves them.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "core/include/ovtcore.h"

namespace ovt::testing {

// The saved house `file` given, in `upgraded`, an upgrade case that
// `upgrade` makes of its working quick-entry model.
inline void saveWithUpgrade(const std::filesystem::path& file, const std::filesystem::path& upgraded,
                            const std::function<void()>& upgrade, bool measuresChosen = true,
                            const std::function<void()>& chooseMeasures = {}) {
    int32_t status = 0;
    FILNAM.HFILE1.assign(file.string());
    HSEHND(HSEHND_LOAD, status);
    ASSERT_EQ(status, 1) << file;
    QEM001.QemOpt(66) = 1;
    MEMTRAN(MEMTRAN_SAVBASE, status);
    upgrade();
    MEMTRAN(MEMTRAN_SAVUPG, status);
    MEMTRAN(MEMTRAN_FLAGS, status);
    if (chooseMeasures) chooseMeasures();
    MEMTRAN(MEMTRAN_GETBASE, status);
    QEM001.QemOpt(67) = measuresChosen ? 1 : 0;
    FILNAM.HFILE1.assign(upgraded.string());
    HSEHND(HSEHND_SAVE, status);
    ASSERT_EQ(status, 1) << upgraded;
}

inline void saveWithUpgradeCase(const std::filesystem::path& file, const std::filesystem::path& upgraded,
                                float furnaceEfficiency, bool measuresChosen = true) {
    saveWithUpgrade(file, upgraded, [furnaceEfficiency] { QEM001.QemRel(11) = furnaceEfficiency; }, measuresChosen);
}

}  // namespace ovt::testing
