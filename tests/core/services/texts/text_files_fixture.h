// A small pair of text files (index and 256-byte text records) written by
// the tests through the index layout the store reads with, and the core
// state the store works in: a home folder, its Dat folder, the records it
// touches saved and restored around each test, and scripted message boxes.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {

// A message placed at a given record and column (1-based); 0 places it
// right after the entry before it.
struct PlacedMessage {
    std::string text;
    int32_t record = 0;
    int32_t column = 0;
};

struct TextPairSource {
    std::map<int32_t, PlacedMessage> messages{};
    std::map<int32_t, std::string> lists{};  // whole list entries (see listEntry)
    int32_t extraListSlots = 20;           // MaxQue - NaxQue
    std::string sixthExtension = ".OVT";
    // Damage: record 2 written with only its first items; counts forced.
    std::optional<std::size_t> resourceItemsWritten{};
    std::optional<int32_t> forcedMessageCount{};
    std::optional<int32_t> forcedListSlots{};
    std::optional<int32_t> forcedMessageLength{};  // STRLEN of the first message
};

// A list entry of these items: header, end columns, items.
std::string listEntry(const std::vector<std::string>& items);

// The 24th item of a list continued in list `next`.
std::string continuationItem(int32_t next);

// Writes <folder>/<letter>OVTNDX8.DAT and <letter>OVTres8.DAT.
void writeTextPair(const TextPairSource& source, const std::filesystem::path& folder, char letter);

// The template start-up passes to LODLANG.
Chars<36> textFileTemplate();

class TextStoreTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the pair into home/Dat for the language letter.
    void writeTexts(const TextPairSource& source, char letter = 'E');
    // Loads the texts of the current language; the ok flag.
    int32_t load();

    std::string message(int32_t number);
    std::vector<std::string> boxTexts() const;

    TemporaryFolder home;
    ScriptedMessageBoxes boxes;

private:
    DeviceRecord savedDevice_;
    FilnamRecord savedFilnam_;
    ReptchRecord savedReptch_;
    ReptchcRecord savedReptchc_;
    CtlchrRecord savedCtlchr_;
    CondatRecord savedCondat_;
};

}  // namespace ovt::testing
