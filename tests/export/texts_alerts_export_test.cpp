// The text, alert and date entries as a host reaches them in libovtcore.so:
// by name, with the host's own buffers, boxes shown through the hook the
// host installs with OvtSetMessageBoxHook.
#include <gtest/gtest.h>

#include <string>

#include "core/services/alerts/alert.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/dates/date_text.h"
#include "core/services/dates/julian_day.h"
#include "core/services/message_box_hook.h"
#include "core/services/texts/text_store.h"
#include "export/core_library.h"
#include "platform/testing/scripted_message_boxes.h"

namespace {

// Installs the scripted boxes as the core's hook for one test. The hook holds the address of the
// boxes member, which is built before the constructor body runs and destroyed after the destructor
// body, so the core never keeps a pointer to a dead object.
class HostBoxes : public ::testing::Test {
protected:
    HostBoxes() { OvtSetMessageBoxHook(&ovt::testing::ScriptedMessageBoxes::hook, &boxes); }
    ~HostBoxes() override { OvtSetMessageBoxHook(nullptr, nullptr); }

    ovt::testing::ScriptedMessageBoxes boxes;
};

TEST(ExportedEntries, TextAlertAndDateEntriesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    for (const char* name : {"FORSTR", "CANGETSTR", "CANGETZQU", "ALERTC", "WINMSGC", "JGDATE",
                             "NDOM", "CHECK_DATE_STRING", "EDATESTR"}) {
        EXPECT_NE(dlsym(core, name), nullptr) << name;
    }
    for (const char* internal : {"GETSTR", "ALERT", "ROUTSTR", "COREMB"}) {
        EXPECT_EQ(dlsym(core, internal), nullptr) << internal;
    }
}

TEST_F(HostBoxes, ForstrBeforeTheTextsAreLoadedAnswersAnEmptyText) {
    // The buffer belongs to the caller and has a fixed size. Filling it with 'x' means that the
    // zero in the first byte can only come from FORSTR.
    std::string text(kForstrTextSize, 'x');
    int32_t count = 3;
    FORSTR(1, 1012, count, text.data());
    EXPECT_EQ(text[0], '\0');
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].caption, "Orvanta-Core ");
    // The number is padded with blanks on the left, and the text starts with a carriage return;
    // both are part of the expected text.
    EXPECT_EQ(boxes.shown()[0].text,
              "\r OOPS trouble coming, FORSTR will fail to find GETSTR String #     1012");
}

TEST_F(HostBoxes, DayNumbersAndMonthLengths) {
    int32_t dayno = 0, year = 2000, month = 1, day = 1;
    // Operation 1 turns the date into its Julian day number; 1 January 2000 is 2451545. February
    // 2000 has 29 days because a century year divisible by 400 is a leap year.
    JGDATE(1, dayno, year, month, day);
    EXPECT_EQ(dayno, 2451545);
    EXPECT_EQ(NDOM(2000, 2), 29);
}

TEST_F(HostBoxes, HouseDateRoundTripsThroughTheHostBuffer) {
    std::string text = "05/03/2006";
    text.resize(kHouseDateTextSize, ' ');
    int32_t status = -1;
    // Operation 2 takes the date from the text and operation 1 gives it back. The second call gets
    // a fresh buffer full of '#', so the date must have been kept by the core, and a missing
    // terminator would leave '#' marks in the compared string.
    EDATESTR(2, status, text.data());
    ASSERT_EQ(status, 0);
    std::string back(kHouseDateTextSize, '#');
    EDATESTR(1, status, back.data());
    EXPECT_EQ(std::string(back.c_str()), "05/03/2006");
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
