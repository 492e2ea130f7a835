// The version dispatch: which reader a house file's tag and version number
// choose, the version-7 path with its refusals, the header left in the
// control block, the report of a file that could not be read, and WHATVER.
#include <gtest/gtest.h>

#include <string>

#include "core/house/house_file_format.h"
#include "core/house/version_dispatch.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"
#include "house_file_support.h"

namespace ovt::testing {
namespace {

std::string header(const std::string& tag, int16_t version) {
    return tag + std::string(reinterpret_cast<const char*>(&version), 2);
}

class VersionDispatchTest : public HouseFileTest {
protected:
    void SetUp() override {
        HouseFileTest::SetUp();
        ASSERT_EQ(save("new.hdf"), 0);
        newHouseFile_ = fileBytes("new.hdf");
        switchRouterOn();
    }

    // A new house's file whose first 7 bytes are replaced.
    void writeWithHeader(const std::string& name, const std::string& tag, int16_t version) const {
        writeFile(name, header(tag, version) + newHouseFile_.substr(7));
    }

    // A version-7.1x file: the record container, its first record the tag
    // and version 612.
    void writeVersion7File(const std::string& name) {
        const FileOpen how{.status = OpenStatus::New, .form = FileForm::Unformatted};
        ASSERT_EQ(openUnit(kHouseFileUnit, pathOf("Houses/" + name), how), kIoOk);
        const std::string first = header("7.10 ", 612);
        ASSERT_EQ(writeRecord(kHouseFileUnit, std::as_bytes(std::span(first.data(), first.size()))), kIoOk);
        ASSERT_EQ(closeUnit(kHouseFileUnit), kIoOk);
        FILNAM.HFILE1.assign(pathOf("Houses/" + name));
    }

    std::string newHouseFile_;
};

struct Dispatch {
    std::string tag;
    int16_t version;
    bool body;       // a new house's statements follow the header; else the file ends there
    int32_t status;
    std::string line;  // the diagnostic line naming the reader
};

TEST_F(VersionDispatchTest, TagAndVersionChooseTheReader) {
    DEVICE.IODFLT(42) = 1;
    // The older editions' readers are shown to be chosen by meeting the end
    // of a file that holds only the header.
    const Dispatch cases[] = {
        {"9.33 ", 800, true, 0, " InBufs Root 2 >  800    0"},
        {"2.74 ", 800, true, 0, " LV9InBufs Root >  800    0"},
        {"2.206", 800, true, 0, " LV9InBufs Root >  800    0"},
        {"1.00 ", 800, true, 0, " Ovt v8 or LV Version ???" "?=1.00   800    0"},
        {"9.02 ", 800, false, kIoEndOfFile, " LV87x Root >  800   -1"},
        {"9.02 ", 5, false, kIoEndOfFile, " LV87x Root >    5   -1"},
        {"x1   ", 800, false, kIoEndOfFile, " LV87x Root >  800   -1"},
        {"2.205", 800, false, kIoEndOfFile, " LV8InBufs Root >  800   -1"},
    };
    for (const Dispatch& dispatch : cases) {
        if (dispatch.body) {
            writeWithHeader("house.hdf", dispatch.tag, dispatch.version);
        } else {
            writeFile("house.hdf", header(dispatch.tag, dispatch.version));
        }
        NEWHSE();
        EXPECT_EQ(read("house.hdf"), dispatch.status) << dispatch.tag;
        EXPECT_TRUE(routed(dispatch.line)) << dispatch.line;
        EXPECT_EQ(DEVICE.IVERRD, dispatch.version);
        EXPECT_EQ(FILNAM.OSNAME.view(), dispatch.tag + "   ");
    }
}

TEST_F(VersionDispatchTest, FileOutsideTheEditionsTakesTheVersion7Path) {
    enum class Content { Edition9Below800, Version7, LineOfText };
    struct Case {
        const char* what;
        int32_t host, importMode;
        Content content;
        int32_t status;
        const char* alertText;  // words of the refusal, if any
    };
    const Case cases[] = {
        {"edition 9 below 800 in the interactive program", kInteractiveProgram, 0, Content::Edition9Below800,
         house::kOlderFileRefused, "older version"},
        {"edition 9 below 800 in a core host", kPlainHost, 0, Content::Edition9Below800, house::kOlderFileRefused,
         "not a house file"},
        // the 7.1x reader gets the file and meets its end after the header record
        {"version 7 in a core host", kPlainHost, 0, Content::Version7, kIoEndOfFile, ""},
        {"version 7 imported by the interactive program", kInteractiveProgram, 1, Content::Version7, kIoEndOfFile,
         ""},
        {"version 7 opened by the interactive program", kInteractiveProgram, 0, Content::Version7,
         house::kOlderFileRefused, "older version"},
        // no version at all: nothing the import command could read either
        {"a line of text opened by the interactive program", kInteractiveProgram, 0, Content::LineOfText,
         house::kOlderFileRefused, "not a house file"},
        {"a line of text opened by a core host", kPlainHost, 0, Content::LineOfText, house::kOlderFileRefused,
         "not a house file"},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(23) = c.host;
        DEVICE.IODFLT(25) = c.importMode;
        switch (c.content) {
        case Content::Version7:
            writeVersion7File("house.hdf");
            break;
        case Content::Edition9Below800:
            writeWithHeader("house.hdf", "9.33 ", 799);
            FILNAM.HFILE1.assign(pathOf("Houses/house.hdf"));
            break;
        case Content::LineOfText:
            writeFile("house.hdf", "Shopping list: milk, bread\n");
            FILNAM.HFILE1.assign(pathOf("Houses/house.hdf"));
            break;
        }
        boxes.clear();
        EXPECT_EQ(read("house.hdf"), c.status) << c.what;
        EXPECT_EQ(shown("older version"), c.alertText == std::string_view("older version")) << c.what;
        EXPECT_EQ(shown("not a house file"), c.alertText == std::string_view("not a house file")) << c.what;
    }
}

TEST_F(VersionDispatchTest, UnreadableHeaderIsReportedWithoutAReader) {
    writeWithHeader("house.hdf", "9.33 ", 800);
    ASSERT_EQ(read("house.hdf"), 0);  // an edition reader ran for that read alone
    writeFile("empty.hdf", "");
    EXPECT_EQ(read("empty.hdf"), kIoEndOfFile);
    EXPECT_TRUE(routed(composeLine(messageText(house::kFileNotReadMessage), {"     ", -1})));
    EXPECT_TRUE(routed(composeLine(messageText(house::kVersionExpectedMessage), {0})))
        << "a read that reached no edition reader expects none, whatever an earlier read did";
    EXPECT_EQ(DEVICE.IVERRD, 0);
}

TEST_F(VersionDispatchTest, WhatverTellsTheGenerationFromTheHeader) {
    struct Case {
        std::string tag;
        int16_t version;
        int32_t result;
        int32_t versionWord;  // IODFLT(26) after
    };
    const Case cases[] = {
        {"9.33 ", 800, 2, 800}, {"8.10 ", 801, 2, 801}, {"2.205", 800, 2, -5},
        {"9.33 ", 799, 0, -5},  {"1.00 ", 799, 1, -5},  {"abcde", 800, 0, -5},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(26) = -5;
        writeWithHeader("house.hdf", c.tag, c.version);
        FILNAM.HFILE1.assign(pathOf("Houses/house.hdf"));
        int32_t result = -1;
        WHATVER(result);
        EXPECT_EQ(result, c.result) << c.tag << c.version;
        EXPECT_EQ(DEVICE.IODFLT(26), c.versionWord) << c.tag << c.version;
        EXPECT_FALSE(isUnitOpen(DEVICE.LUNTAB(6)));
    }
    writeVersion7File("old.hdf");
    int32_t result = -1;
    WHATVER(result);
    EXPECT_EQ(result, 7);
    FILNAM.HFILE1.assign(pathOf("Houses/missing.hdf"));
    WHATVER(result);
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace ovt::testing
