/*
 * Puts the global garage records into a known empty state for each test and puts the earlier
 * contents back afterwards. Tests fill the records through the entry helpers, run the check, and
 * read its status and the boxes it showed. To prove that borrowed work space is returned intact, a
 * test marks it, takes its bytes, runs the check and compares the bytes again.
 */
#include "garage_fixture.h"

#include <cstring>
#include <string>

#include "core/calc/balance/garage.h"
#include "core/records/summr1.h"

namespace ovt::testing {

GarageTest::GarageTest() {
    std::memset(static_cast<void*>(&GARAGEDAT), 0, sizeof GARAGEDAT);
    // Text fields are filled with blanks, not zero bytes; the window codes then get zeros for all
    // 8 orientations and 64 positions.
    std::memset(static_cast<void*>(&GARAGEDATC), ' ', sizeof GARAGEDATC);
    for (int o = 1; o <= 8; ++o) {
        for (int k = 1; k <= 64; ++k) GARAGEDATC.windowCode(o, k).assign("000000");
    }
    GARAGEDAT.GARNUM = 1;
}

// The copies were taken by the member initializers, which run before the constructor body clears
// the records, so they hold the state from before the test.
GarageTest::~GarageTest() {
    GARAGEDAT = *garage_;
    GARAGEDATC = *garageTexts_;
}

void GarageTest::item(int32_t t, int32_t k, float area, float rsi, float first, float second) {
    GARAGEDAT.GAREA(t, k) = area;
    GARAGEDAT.GRSI(t, k) = rsi;
    GARAGEDAT.dimensions(t, 1, k) = first;
    GARAGEDAT.dimensions(t, 2, k) = second;
    GARAGEDATC.constructionCode(t, k).assign("0000000000");
}

void GarageTest::window(int32_t o, int32_t k, std::string_view address, int32_t count, float first, float second,
                        float tilt) {
    GARAGEDATC.GATTCODE(o, k).assign(address);
    GARAGEDATC.windowCode(o, k).assign(kDoubleGlazedWindow);
    GARAGEDAT.windowCount(o, k) = count;
    GARAGEDAT.windowTilt(o, k) = tilt;
    GARAGEDAT.windowSize1(o, k) = first;
    GARAGEDAT.windowSize2(o, k) = second;
    // The count is the highest position entered, not the number of calls: window 3 of orientation
    // 2 raises entry 19 to at least 3, and entering window 1 later leaves it there.
    GARAGEDAT.GNCOMP(17 + o) = std::max<int32_t>(GARAGEDAT.GNCOMP(17 + o), k);
}

void GarageTest::door(int32_t k, std::string_view address, float first, float second, float rsi) {
    // A door is an item of type 3 whose area is the product of its sizes; its address goes in row
    // 9, after the eight window orientations.
    item(3, k, first * second, rsi, first, second);
    GARAGEDATC.GATTCODE(9, k).assign(address);
}

int32_t GarageTest::check() {
    // A check that never sets the status shows up as -99.
    int32_t status = -99;
    GARAGE_CHECK(status);
    return status;
}

std::vector<unsigned char> GarageTest::borrowedBytes() {
    std::vector<unsigned char> bytes;
    // Appends the raw bytes of a whole field, so a later comparison is bit for bit and the order
    // of the calls below fixes the layout.
    auto add = [&bytes](const auto& field) {
        const std::size_t at = bytes.size();
        bytes.resize(at + sizeof field);
        std::memcpy(bytes.data() + at, &field, sizeof field);
    };
    add(SUMMR1.WHSTYP);
    add(SUMMR1.WHSENT);
    add(SUMMR1.WGROUP);
    add(SUMMR1.BldAss);
    add(ROOMDAT.OPNCNT);
    add(ROOMDAT.OPNWAL);
    add(ROOMDAT.OPNWID);
    add(ROOMDAT.OPNHGT);
    return bytes;
}

void GarageTest::markBorrowed() {
    for (int h = 1; h <= 9; ++h) {
        for (int k = 1; k <= 64; ++k) {
            // Row and column numbers as values reveal entries that were moved as well as
            // overwritten.
            SUMMR1.WHSTYP(h, k) = static_cast<int16_t>(h);
            SUMMR1.WHSENT(h, k) = static_cast<int16_t>(k);
            SUMMR1.WGROUP(h, k) = 3;
        }
    }
    for (int k = 1; k <= 64; ++k) {
        ROOMDAT.OPNCNT(1, k) = 7;
        ROOMDAT.OPNWAL(k, 1) = 123.0f;
        SUMMR1.BldAss(1, 2, k) = 4.5f;
    }
    for (int c = 1; c <= 180; ++c) {
        ROOMDAT.OPNWID(c) = static_cast<float>(c);
        ROOMDAT.OPNHGT(c) = static_cast<float>(-c);
    }
}

std::vector<std::string> GarageTest::alerts() const {
    std::vector<std::string> out;
    // The main-wall line has a fixed width: a line break and 44 characters.
    constexpr std::size_t kMainWallLine = 45;
    for (const auto& box : boxes.shown()) {
        // A line with the main-wall prefix but another length still counts as an alert.
        if (box.text.rfind("\rMain walls ", 0) != 0 || box.text.size() != kMainWallLine) out.push_back(box.text);
    }
    return out;
}

}  // namespace ovt::testing
