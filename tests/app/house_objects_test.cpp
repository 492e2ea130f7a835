/*
 * Checks the byte layout of house objects in an archive, their reading back, and the numbering and
 * sorting of the list that holds them. The layout tests store a component alone, while the round
 * trips send a whole house object through the archive's object call, so its class is recorded too.
 * A fixed user and date take the place of the system's values to keep the expected bytes constant.
 * The list tests build their objects in memory and need no archive.
 */
#include "app/shell/house_objects.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ovt::shell {
namespace {

const HouseOrigin kOrigin{"alice", "2026/12/13"};

// Expected archive bytes, written field by field.
struct Bytes {
    std::vector<uint8_t> b;
    // A text is one length byte followed by its characters, so an empty text takes a single zero
    // byte. Returning the object lets the calls be chained in field order.
    Bytes& text(const std::string& s) {
        b.push_back(static_cast<uint8_t>(s.size()));
        b.insert(b.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& zeros(std::size_t n) {
        b.insert(b.end(), n, 0);
        return *this;
    }
    // The low byte goes first, and u32 likewise writes its low half first.
    Bytes& u16(uint16_t v) {
        b.push_back(static_cast<uint8_t>(v));
        b.push_back(static_cast<uint8_t>(v >> 8));
        return *this;
    }
    Bytes& u32(uint32_t v) { return u16(static_cast<uint16_t>(v)).u16(static_cast<uint16_t>(v >> 16)); }
};

std::vector<uint8_t> stored(const platform::ArchiveObject& object) {
    platform::ArchiveWriter out;
    object.store(out);
    return out.bytes();
}

TEST(HouseObjects, ANewHouseByteForByte) {
    Bytes expected;
    // Sixteen texts open the record. The seventh holds the user and the sixteenth the date; the
    // others are empty.
    for (int k = 0; k < 16; ++k) expected.text(k == 6 ? "alice" : k == 15 ? "2026/12/13" : "");
    expected.zeros(2 * 4 + 4 + 2 * 7 + 4 * 2);     // 4 I2, 1 R4, 7 I2, 2 R4
    expected.u32(1).zeros(4);                       // 2 I4, the first 1
    expected.text("").zeros(4 * 2);                 // 1 text, 2 I4
    // The array is preceded by its element count of 60 as a two-byte number, then come 60
    // four-byte zeros.
    expected.u16(60).zeros(4 * 60);                 // the unsigned array
    expected.zeros(2 * 4 + 4 * 8);                  // 4 I2, 8 R4
    EXPECT_EQ(stored(CStoredData(0, kOrigin)), expected.b);
}

TEST(HouseObjects, ComponentSizesAndDefaults) {
    struct Case {
        uint16_t kind;
        const char* className;
        std::size_t size;
    };
    // Each size is written as empty texts of 1 byte, whole numbers of 2 and reals of 4. A wall is
    // therefore 2 + 6 + 16 = 24 bytes. Kinds 0 to 12 without a component of their own, and unknown
    // ones such as 99, give the plain class; apart from kind 0 it stores nothing.
    const Case cases[] = {
        {1, "CWallData", 2 + 3 * 2 + 4 * 4},          {2, "CWindowData", 1 + 4 * 2 + 10 * 4},
        {3, "CDoorData", 2 * 2 + 4 * 4},              {4, "CCeilingData", 2 + 1 + 2 + 5 * 4},
        {5, "CFloorData", 1 + 3 * 4},                 {6, "CStoredData", 0},
        {7, "CStoredData", 0},                        {8, "CNatAirData", 7 * 2 + 8 * 4},
        {9, "CVentData", 19 * 2 + 32 * 4 + 2},        {10, "CHotWaterData", 2 * (2 + 6 * 2 + 5 * 4)},
        {11, "CBaseloadData", 9 * 2 + 9 * 4 + 44 * 4}, {12, "CTempData", 4 * 4 + 8 * 2},
        {99, "CStoredData", 0},
    };
    for (const Case& c : cases) {
        const CStoredData data(c.kind, kOrigin);
        EXPECT_EQ(data.className(), c.className) << c.kind;
        EXPECT_EQ(stored(data).size(), c.size) << c.kind;
    }
    const std::vector<uint8_t> baseload = stored(CStoredData(11, kOrigin));
    // Most defaults are zero, but this component starts with the two-byte numbers 3 and 1, which
    // the size check alone would not reveal.
    EXPECT_EQ(std::vector<uint8_t>(baseload.begin(), baseload.begin() + 6), (std::vector<uint8_t>{3, 0, 1, 0, 0, 0}));
}

TEST(HouseObjects, TheSystemUserIsCutTo30) {
    const HouseOrigin origin = HouseOrigin::now();
    EXPECT_LE(origin.user.size(), 30u);
    EXPECT_EQ(origin.date.size(), 10u);
    EXPECT_EQ(origin.date[4], '/');
}

std::vector<uint8_t> archiveOf(const CHouseObject& object) {
    platform::ArchiveWriter out;
    out.object(&object);
    return out.bytes();
}

// The classes must be registered before the object is read, because the reader creates objects by
// their stored class. The cast gives null if the object is of another type.
const CHouseObject* readBack(platform::ArchiveReader& in) {
    addHouseClasses(in);
    return dynamic_cast<const CHouseObject*>(in.object());
}

TEST(HouseObjects, AHouseObjectReadsBackWithItsComponent) {
    CHouseObject wall(7, 0, "North wall", 1, kOrigin);
    wall.number = 3;
    wall.group = 2;
    wall.component().texts[1] = "R-20";
    wall.component().reals[3] = 2.5f;
    const std::vector<uint8_t> bytes = archiveOf(wall);
    platform::ArchiveReader in(bytes);
    const CHouseObject* read = readBack(in);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(in.failed());
    EXPECT_TRUE(in.atEnd());
    EXPECT_EQ(read->name, "North wall");
    EXPECT_EQ(read->first, 7u);
    EXPECT_EQ(read->kind, 1);
    EXPECT_EQ(read->number, 3u);
    EXPECT_EQ(read->group, 2u);
    EXPECT_FALSE(read->loaded);
    EXPECT_EQ(read->component().texts[1], "R-20");
    EXPECT_EQ(read->component().reals[3], 2.5f);
    // Storing the object that was read must give the same bytes again, which also covers the
    // stored fields not compared one by one.
    EXPECT_EQ(archiveOf(*read), bytes);
}

TEST(HouseObjects, AComponentNotOfTheKindReadFailsTheRead) {
    CHouseObject wall(1, 0, "Wall", 1, kOrigin);
    wall.kind = 2;  // says window, holds a wall
    const std::vector<uint8_t> bytes = archiveOf(wall);
    platform::ArchiveReader in(bytes);
    // The returned pointer is ignored on purpose: the mismatch between kind and component has to
    // show in the reader's failed state.
    readBack(in);
    EXPECT_TRUE(in.failed());
    CHouseObject other(1, 0, "Other", 6, kOrigin);  // kinds without a component hold the plain class
    const std::vector<uint8_t> plain = archiveOf(other);
    platform::ArchiveReader fine(plain);
    ASSERT_NE(readBack(fine), nullptr);
    EXPECT_FALSE(fine.failed());
}

TEST(HouseObjects, TruncatedInputIsRefused) {
    CHouseObject house(1, 0, "House", 0, kOrigin);
    const std::vector<uint8_t> bytes = archiveOf(house);
    // Cutting at every seventh byte, starting with an empty input, ends the data inside different
    // fields without trying each length. The full length is not reached, so each read must fail.
    for (std::size_t length = 0; length < bytes.size(); length += 7) {
        const std::vector<uint8_t> cut(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(length));
        platform::ArchiveReader in(cut);
        readBack(in);
        EXPECT_TRUE(in.failed()) << length;
    }
}

TEST(HouseObjectList, NumbersWithinKindAndWindowGroup) {
    CHouseObjectList list;
    std::vector<uint32_t> walls;
    for (int k = 0; k < 11; ++k) walls.push_back(list.add(std::make_unique<CHouseObject>(1, 0, "W", 1, kOrigin)).number);
    // Numbers run from 1 to 10 within a kind, and the eleventh wall gets 0.
    EXPECT_EQ(walls, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
    auto window = [&](uint32_t group) {
        auto w = std::make_unique<CHouseObject>(1, 0, "G", 2, kOrigin);
        // The group is set before the object is added, because add() chooses the number and
        // windows are counted separately for each group.
        w->group = group;
        return list.add(std::move(w)).number;
    };
    EXPECT_EQ(window(1), 1u);
    EXPECT_EQ(window(1), 2u);
    EXPECT_EQ(window(2), 1u);
    EXPECT_EQ(list.add(std::make_unique<CHouseObject>(1, 0, "D", 3, kOrigin)).number, 1u);
    // Kind 9 is not numbered and keeps 0, while the first door gets 1 whatever the number of walls
    // and windows.
    EXPECT_EQ(list.add(std::make_unique<CHouseObject>(1, 0, "V", 9, kOrigin)).number, 0u);
}

TEST(HouseObjectList, SortsFromTheSecondElementByLinkKindAndName) {
    CHouseObjectList list;
    struct Entry {
        uint32_t second;
        const char* name;
        uint16_t kind;
    };
    // "House" stays first because sorting begins after it. The others are ordered by the second
    // value, then kind, then name, so "Linked" with 5 comes last despite its kind 1, and "Base" of
    // kind 0 moves up to second place.
    for (const Entry& e : {Entry{0, "House", 0}, Entry{5, "Linked", 1}, Entry{0, "\xe9t\xe9", 1}, Entry{0, "zinc", 1},
                           Entry{0, "Door", 3}, Entry{0, "Attic", 4}, Entry{0, "Base", 0}})
        list.add(std::make_unique<CHouseObject>(1, e.second, e.name, e.kind, kOrigin));
    list.sort();
    std::vector<std::string> names;
    for (std::size_t k = 0; k < list.size(); ++k) names.push_back(list.at(k).name);
    // Windows-1252 bytes: "\xe9" sorts after "z".
    EXPECT_EQ(names, (std::vector<std::string>{"House", "Base", "zinc", "\xe9t\xe9", "Door", "Attic", "Linked"}));
}

}  // namespace
}  // namespace ovt::shell
