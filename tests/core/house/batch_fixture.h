// A small house for the batch-save tests: every house record blank or zero,
// the home folder a temporary folder, and the records the tests touch put
// back afterwards.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/house/house_snapshot.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem005.h"
#include "platform/temporary_folder.h"
#include "shipped_texts.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

class BatchHouseTest : public ::testing::Test {
protected:
    BatchHouseTest();
    ~BatchHouseTest() override;

    // The lines of a file of the home folder, without their CR LF.
    std::vector<std::string> lines(std::string_view name) const;
    std::string homePrefix() const { return home.path().string() + "/"; }

    TemporaryFolder home;
    ScriptedMessageBoxes boxes;
    ShippedTexts texts;

private:
    HouseRestoredOnExit house_;
    DeviceRecord savedDevice_;
    FilnamRecord savedFilnam_;
    Qem005Record savedQem005_;
};

}  // namespace ovt::testing
