// The state the quick-entry routines work in: the program's own texts
// loaded, message boxes scripted, and the records the routines read or
// change cleared for each test and put back afterwards.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/house/kept_record.h"
#include "core/house/shipped_texts.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/services/texts/text_store.h"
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

    // Loads the program's own texts in English (0) or French (1), as the
    // core's language switch does.
    static void loadLanguage(int32_t language) {
        const std::string programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
        const FilnamRecord kept = FILNAM;
        FILNAM.HOMDIR.assign(programFolder);
        FILNAM.AltPath(3).assign(programFolder);
        DEVICE.IODFLT(6) = language;
        resetTextStore();
        Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c, 36), ok);
        FILNAM = kept;
        ASSERT_EQ(ok, 1);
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
