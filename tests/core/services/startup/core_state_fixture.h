// A test of the core's start-up routines in a home folder of its own: the
// records they touch are saved and restored around each test, the routines'
// process state is reset, the current folder is the home folder, and message
// boxes are scripted.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

class CoreStateTest : public ::testing::Test {
protected:
    CoreStateTest();
    ~CoreStateTest() override;

    // The home folder as the core stores it: a native path ending in "/".
    std::string homeFolder() const;

    // Starts the core in this process as a program of `programType`
    // (IODFLT(23)) does; whether it started.
    static bool startCore(int32_t programType);

    std::vector<std::string> boxTexts() const;
    // Whether a box was shown whose text contains `text`.
    bool shownBox(std::string_view text) const;

    TemporaryFolder home;
    ScriptedMessageBoxes boxes;

private:
    struct SavedRecords;
    std::unique_ptr<SavedRecords> saved_;
    std::filesystem::path previousFolder_;
};

}  // namespace ovt::testing
