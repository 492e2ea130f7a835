// COREMEMTEST as a host runs it: the host writes fields of the exported
// records, the core shows them in its boxes and changes them, and the host
// sees the changes at the same bytes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/services/message_box_hook.h"
#include "export/core_library.h"
#include "platform/testing/scripted_message_boxes.h"

namespace {

using MemoryTest = void (*)(const int32_t&);

// Catches the core's message boxes in a script, so the tests can read their text without a screen.
class CoreMemoryCheck : public ::testing::Test {
protected:
    // run_ is already looked up when this runs; if the name was missing, the fatal check skips the
    // test body.
    void SetUp() override {
        ASSERT_NE(run_, nullptr);
        OvtSetMessageBoxHook(&ovt::testing::ScriptedMessageBoxes::hook, &boxes);
    }
    // The hook holds a pointer to this fixture's boxes, so it must be removed before the fixture
    // is destroyed.
    void TearDown() override { OvtSetMessageBoxHook(nullptr, nullptr); }

    // Points at the library's own data, not a copy, so writes are seen by the core at once.
    static char* record(const char* name) {
        return static_cast<char*>(dlsym(ovt::testing::coreLibrary(), name));
    }
    template <typename T>
    static void put(const char* name, std::size_t byte, T value) {
        // Copies bytes because the records are addressed by plain offsets, with no type or
        // alignment to rely on.
        std::memcpy(record(name) + byte, &value, sizeof value);
    }
    template <typename T>
    static T get(const char* name, std::size_t byte) {
        T value;
        std::memcpy(&value, record(name) + byte, sizeof value);
        return value;
    }
    // The text of the one box that test n shows.
    std::string shown(int32_t n) {
        // Drops the earlier boxes, so the count of one belongs to this call alone.
        boxes.clear();
        run_(n);
        EXPECT_EQ(boxes.shown().size(), 1u) << n;
        // The check above does not stop the test, so an empty list must not reach back().
        return boxes.shown().empty() ? std::string() : boxes.shown().back().text;
    }

    MemoryTest run_ = reinterpret_cast<MemoryTest>(dlsym(ovt::testing::coreLibrary(), "COREMEMTEST"));
    ovt::testing::ScriptedMessageBoxes boxes;
};

TEST_F(CoreMemoryCheck, NumbersAreShownAndDoubled) {
    // The sample numbers and their doubles are exact in binary, which allows plain equality below.
    put<int32_t>("BSMT96", 0, 21);
    put<float>("BSMT96", 4148, 1.25f);
    put<float>("CALDAT", 0, 3.5f);
    put<float>("CALDAT", 18560, -0.75f);
    put<float>("RAWDAT", 0, 100.0f);
    put<int16_t>("RAWDAT", 48068, 7);
    EXPECT_EQ(shown(1), "\rCOREMEMTEST #    1  Bsmt96.iFndatn[0][0] =         21");
    EXPECT_EQ(shown(2), "\rCOREMEMTEST #    2  Bsmt96.rFndatn[31][5] =       1.25");
    EXPECT_EQ(shown(3), "\rCOREMEMTEST #    3  CALDAT.ARNET[0] =       3.50");
    EXPECT_EQ(shown(4), "\rCOREMEMTEST #    4  CALDAT.Ucs2 =      -0.75");
    EXPECT_EQ(shown(7), "\rCOREMEMTEST #    7  RAWDAT.SectAD[0][0][0] =     100.00");
    EXPECT_EQ(shown(8), "\rCOREMEMTEST #    8  RAWDAT.VNTTYP =          7");
    // The box showed 21 and the field now holds 42: the value is displayed before it is doubled.
    EXPECT_EQ(get<int32_t>("BSMT96", 0), 42);
    EXPECT_EQ(get<float>("BSMT96", 4148), 2.5f);
    EXPECT_EQ(get<float>("CALDAT", 0), 7.0f);
    EXPECT_EQ(get<float>("CALDAT", 18560), -1.5f);
    EXPECT_EQ(get<float>("RAWDAT", 0), 200.0f);
    EXPECT_EQ(get<int16_t>("RAWDAT", 48068), 14);
}

TEST_F(CoreMemoryCheck, TextsAreShownAndReplaced) {
    // Exactly 30 bytes, padded with blanks and without a terminator; the box shows the text
    // without its padding.
    std::memcpy(record("RAWCHR"), "Smith house                   ", 30);
    record("RAWCHR")[54599] = 'E';
    EXPECT_EQ(shown(5), "\rCOREMEMTEST #    5  RAWCHR.HseId0[0] = Smith house");
    EXPECT_EQ(std::string(record("RAWCHR"), 30), "CoreMemTest passes HseId0[0]  ");
    // The second run shows what the first one stored, so the change really reached the record.
    EXPECT_EQ(shown(5), "\rCOREMEMTEST #    5  RAWCHR.HseId0[0] = CoreMemTest passes HseId0[0]");
    EXPECT_EQ(shown(6), "\rCOREMEMTEST #    6  RAWCHR.FUELCI = E");
    EXPECT_EQ(record("RAWCHR")[54599], 'z');
}

TEST_F(CoreMemoryCheck, OtherNumbersAreNotAvailableAndChangeNothing) {
    // Test 1 would double this field, so an unchanged 5 shows that nothing was touched.
    put<int32_t>("BSMT96", 0, 5);
    EXPECT_EQ(shown(0), "\rCOREMEMTEST #    0 is not available (0-8 only)");
    EXPECT_EQ(shown(9), "\rCOREMEMTEST #    9 is not available (0-8 only)");
    EXPECT_EQ(get<int32_t>("BSMT96", 0), 5);
}

}  // namespace
