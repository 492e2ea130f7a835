// The state the quick-entry routines work in: the program's own texts
// loaded, message boxes scripted, and the records the routines read or
// change cleared for each test and put back afterwards.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/house/kept_record.h"
#include "core/house/shipped_texts.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

class QuickEntryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(texts.loaded()); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> out;
        for (const ShownBox& box : boxes.shown()) out.push_back(box.text);
        return out;
    }

    Kept<DeviceRecord> device{DEVICE};
    Kept<RawdatRecord> rawdat{RAWDAT};
    Kept<Qem001Record> qem001{QEM001};
    Kept<Qem002Record> qem002{QEM002};
    Kept<EcodatRecord> ecodat{ECODAT};
    ShippedTexts texts;
    ScriptedMessageBoxes boxes;
};

}  // namespace ovt::testing
