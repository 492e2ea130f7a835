// A test of the foundation models on records the test fills: every record
// they read or write is saved and cleared before the test and put back
// after it, the shipped texts are loaded (their messages are line formats),
// and message boxes are recorded.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/house/shipped_texts.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

class FoundationTest : public ::testing::Test {
protected:
    FoundationTest();
    ~FoundationTest() override;

    // Loads the configuration sets of the shipped PARAM8.DAT into PARM,
    // PARMCH and NPARM.
    static void loadShippedSets();

    std::vector<std::string> boxTexts() const;
    bool shownBox(std::string_view text) const;

    ScriptedMessageBoxes boxes;

private:
    struct SavedRecords;
    std::unique_ptr<SavedRecords> saved_;
    ShippedTexts texts_;
};

}  // namespace ovt::testing
