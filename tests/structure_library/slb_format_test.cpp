/*
 * Pins the binary form of a structure library from both sides: expected files are put together by
 * hand with Bytes and compared with what writeFile gives, or handed to readFile to see what it
 * takes in. A file runs through version and counts, a header block from version 1 on, zone names,
 * locations and records, with nothing between the fields. The file cases start from
 * smallLibrary(), so smallLibraryStart() must follow that fixture's content. Questions the library
 * asks are answered by the scripted message boxes, which need their answer before the call. A read
 * that fails must leave the library as it was.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/structure_library/library_messages.h"
#include "library_fixture.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

using testing::Bytes;
using testing::kMessages;

class SlbFormat : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing::startedCore()); }
    testing::ScriptedMessageBoxes boxes;
};

// The header, zone names and locations of smallLibrary() as the file holds them.
Bytes smallLibraryStart(int32_t version) {
    Bytes b;
    // Version, then 2 locations, 3 records and 3 zone names: four integers, 16 bytes. The test
    // that patches the counts relies on this order.
    b.i32(version).i32(2).i32(3).i32(3);
    // Version 0 goes straight from the counts to the zone names. From version 1 on there are 94
    // bytes between them: the units (4), ten integers (40), ten empty texts of one length byte
    // (10) and ten reals (40).
    if (version >= 1) {
        b.i32(0);
        for (int k = 0; k < 10; ++k) b.i32(-1);
        for (int k = 0; k < 10; ++k) b.text("");
        for (int k = 0; k < 10; ++k) b.f32(0.0f);
    }
    b.text("TO BE ASSIGNED").text("COAST").text("NORTH");
    b.i32(0).text("Victoria").text("British Columbia").text("COAST").i32(-1).i32(-1).i32(-1).text("").text("");
    b.i32(1).text("Iqaluit").text("Nunavut").text("NORTH").i32(-1).i32(-1).i32(-1).text("").text("");
    return b;
}

// Compares what a file holds and leaves out Modified, Converted and RecordChanged, which tell of
// the object's state. The checks are not fatal, so one run shows every compared member that
// differs.
void expectSameContent(const StructureLibrary& a, const StructureLibrary& b) {
    EXPECT_EQ(a.Version, b.Version);
    EXPECT_EQ(a.LocationCount, b.LocationCount);
    EXPECT_EQ(a.RecordCount, b.RecordCount);
    EXPECT_EQ(a.ZoneNameCount, b.ZoneNameCount);
    EXPECT_EQ(a.Units, b.Units);
    EXPECT_EQ(a.HeaderInts, b.HeaderInts);
    EXPECT_EQ(a.HeaderTexts, b.HeaderTexts);
    EXPECT_EQ(a.HeaderReals, b.HeaderReals);
    EXPECT_EQ(a.ZoneNames, b.ZoneNames);
    EXPECT_EQ(a.Locations, b.Locations);
    EXPECT_TRUE(a.Records == b.Records);
}

std::vector<uint8_t> fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(LibraryRecord, HasTheMembersOfEachTypeInNumberOrder) {
    int texts = 0, integers = 0, reals = 0, last = -1;
    CLibRecord r;
    forEachMember(
        [&](int n, MemberName, const auto& m) {
            // Numbers must run from 0 without a gap or repeat. Since last takes the number just
            // seen, 5 followed by 7 fails once and 8 then passes, so the failure points at the
            // gap.
            EXPECT_EQ(n, last + 1);
            last = n;
            using T = std::decay_t<decltype(m)>;
            texts += std::is_same_v<T, std::string>;
            integers += std::is_same_v<T, int32_t>;
            reals += std::is_same_v<T, float>;
        },
        r);
    EXPECT_EQ(last + 1, kRecordMembers);
    EXPECT_EQ(texts, kRecordTexts);
    EXPECT_EQ(integers, kRecordIntegers);
    EXPECT_EQ(reals, kRecordReals);
}

TEST_F(SlbFormat, WritesTheSmallLibraryFieldByFieldWithoutPadding) {
    StructureLibrary library = testing::smallLibrary();
    Bytes expected = smallLibraryStart(2);
    const std::size_t firstRecord = expected.v.size();
    for (const CLibRecord& r : library.Records) expected.record(r, 2);
    const std::vector<uint8_t> written = library.writeFile(kMessages);
    EXPECT_EQ(written, expected.v);
    // The first record opens with its zone key and year limit, and a record
    // of a new library's texts is 44 texts and 216 numbers long.
    Bytes opening;
    opening.text("COAST").i32(2015).f32(21.0f).f32(19.0f);
    ASSERT_GT(written.size(), firstRecord + opening.v.size());
    EXPECT_TRUE(std::equal(opening.v.begin(), opening.v.end(), written.begin() + std::ptrdiff_t(firstRecord)));
    std::size_t textBytes = 0;
    forEachMember(
        [&](int, MemberName, const auto& m) {
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, std::string>) textBytes += 1 + m.size();
        },
        library.Records[1]);
    // Record 1 stands for all three, which holds while their texts are equally long in total; the
    // zone keys COAST and NORTH both have five characters. The 216 numbers of a record take 864
    // bytes.
    EXPECT_EQ(written.size(), firstRecord + 3 * (textBytes + 216 * 4));
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SlbFormat, ReadsHandMadeOldVersionsAndConvertsOnlyWhenAsked) {
    const StructureLibrary source = testing::smallLibrary();
    struct Case {
        int32_t version;
        int32_t lookup;
        int32_t answer;
        std::string question;
    };
    // Each old version appears under both lookup values, and the lookup value decides which
    // question must be asked: the core's message for 0, the lookup text for 1.
    const Case cases[] = {
        {0, 0, platform::kButtonNo, coreMessage(kConvertOldLibrary)},
        {1, 0, platform::kButtonYes, coreMessage(kConvertOldLibrary)},
        {1, 1, platform::kButtonYes, kMessages.lookupConversionQuestion},
        {0, 1, platform::kButtonNo, kMessages.lookupConversionQuestion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "version " << c.version << " lookup " << c.lookup);
        Bytes file = smallLibraryStart(c.version);
        for (const CLibRecord& r : source.Records) file.record(r, c.version);
        StructureLibrary read(c.lookup);
        boxes.clear();
        boxes.script({c.answer});
        ASSERT_TRUE(read.readFile(file.v, kMessages));
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, c.question);
        EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsYesNo);
        ASSERT_EQ(read.Records.size(), 3u);
        const bool converted = c.answer == platform::kButtonYes;
        EXPECT_EQ(read.Version, converted ? 2 : c.version);
        EXPECT_EQ(read.Converted, converted ? 1 : 0);
        EXPECT_EQ(read.RecordChanged, converted ? 1 : 0);
        EXPECT_EQ(read.Modified, converted);
        EXPECT_EQ(read.Locations, source.Locations);
        for (const CLibRecord& r : read.Records) {
            // An old file does not hold these later foundation members. Accepting the conversion
            // fills them with the new defaults, while declining leaves them 0 or empty.
            if (converted) {
                EXPECT_EQ(r.Crawl.Choice7, 3);
                EXPECT_EQ(r.FullBasement.Choice11, 2);
                EXPECT_EQ(r.Slab.Code1, "00000");
                EXPECT_EQ(r.WalkoutBasement.Code4, "0000000000");
            } else {
                EXPECT_EQ(r.Crawl.Choice7, 0);
                EXPECT_EQ(r.FullBasement.Choice11, 0);
                EXPECT_EQ(r.Slab.Code1, "");
            }
        }
        CLibRecord firstWithoutFoundations = read.Records[0];
        // Giving the copy the later members' defaults evens out the declined case, so the
        // comparison with the source rests on the members an old file does hold.
        setNewFoundationDefaults(firstWithoutFoundations);
        EXPECT_TRUE(firstWithoutFoundations == source.Records[0]) << "members 0-174 as written";
    }
}

TEST_F(SlbFormat, TextsOf254And255CharactersTakeTheirLengthPrefixes) {
    for (const std::size_t length : {std::size_t(254), std::size_t(255)}) {
        StructureLibrary library = testing::smallLibrary();
        library.ZoneNames[1] = std::string(length, 'Z');
        const std::vector<uint8_t> written = library.writeFile(kMessages);
        // The second zone name follows "TO BE ASSIGNED" (1 + 14 bytes) after
        // the counts and the header (units, 10 integers, 10 empty texts, 10 reals).
        const std::size_t header = 16 + 4 + 40 + 10 + 40;
        // The header comes to 110 bytes, and the 15 of the first zone name put this length prefix
        // at 125. A length of 254 fits one byte and the text starts at 126. The byte 255 marks a
        // longer form: the mark, then the length in two bytes, low byte first (255, 0), so the
        // text starts at 128.
        const std::size_t name = header + 15;
        if (length == 254) {
            EXPECT_EQ(written[name], 254);
            EXPECT_EQ(written[name + 1], 'Z');
        } else {
            EXPECT_EQ(written[name], 255);
            EXPECT_EQ(written[name + 1], 255);
            EXPECT_EQ(written[name + 2], 0);
            EXPECT_EQ(written[name + 3], 'Z');
        }
        StructureLibrary read;
        ASSERT_TRUE(read.readFile(written, kMessages));
        EXPECT_EQ(read.ZoneNames[1], std::string(length, 'Z'));
    }
}

TEST_F(SlbFormat, RefusesEveryTruncationAndChangesNothing) {
    StructureLibrary source = testing::smallLibrary();
    const std::vector<uint8_t> whole = source.writeFile(kMessages);
    const StructureLibrary before = testing::smallLibrary();
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        StructureLibrary library = testing::smallLibrary();
        const std::vector<uint8_t> part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
        ASSERT_FALSE(library.readFile(part, kMessages)) << "cut at " << cut;
        expectSameContent(library, before);
    }
    StructureLibrary library;
    EXPECT_TRUE(library.readFile(whole, kMessages));
}

TEST_F(SlbFormat, RefusesCountsThatCannotFitBeforeSizingAnything) {
    const std::vector<uint8_t> whole = testing::smallLibrary().writeFile(kMessages);
    struct Case {
        std::size_t offset;  // LocationCount 4, RecordCount 8, ZoneNameCount 12
        int32_t count;
    };
    // Besides negative and largest counts, some are plausible numbers the file is too short for: 4
    // records where 3 are stored is just one too many.
    const Case cases[] = {{4, -1},         {8, -1},        {12, -1},        {4, 0x7FFFFFFF}, {8, 0x7FFFFFFF},
                          {12, 0x7FFFFFFF}, {4, 100000},   {8, 4},          {12, 1000}};
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes = whole;
        // Overwrites the count low byte first: 100000 is 0x186A0 and goes in as A0, 86, 01, 00.
        // The cast to unsigned before the shift turns -1 into four bytes of FF.
        for (int k = 0; k < 4; ++k) bytes[c.offset + std::size_t(k)] = uint8_t(uint32_t(c.count) >> (8 * k));
        StructureLibrary library = testing::smallLibrary();
        EXPECT_FALSE(library.readFile(bytes, kMessages)) << "count " << c.count << " at " << c.offset;
        expectSameContent(library, testing::smallLibrary());
    }
}

TEST_F(SlbFormat, ANewerVersionIsReadAsVersion2AndItsSaveIsRefusedKeepingTheFile) {
    std::vector<uint8_t> bytes = testing::smallLibrary().writeFile(kMessages);
    bytes[0] = 3;
    StructureLibrary library;
    ASSERT_TRUE(library.readFile(bytes, kMessages));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, coreMessage(kNewerVersionRead));
    EXPECT_EQ(library.Version, 3);
    EXPECT_EQ(library.Records.size(), 3u);
    EXPECT_EQ(library.Records[2].ZoneKey, "NORTH");

    testing::TemporaryFolder folder;
    const std::filesystem::path path = folder / "OLD.SLB";
    const std::vector<uint8_t> previous = {1, 2, 3, 4};
    // The unnamed stream is destroyed at the end of this statement, which closes the file, so the
    // four bytes are written out before saveTo meets the path.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(previous.data()), 4);
    boxes.clear();
    EXPECT_FALSE(library.saveTo(path, kMessages));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, coreMessage(kNewerVersionRefused));
    EXPECT_EQ(fileBytes(path), previous);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1) << "no temporary left";
}

TEST_F(SlbFormat, WriteReadWriteGivesTheSameBytesHeaderSparesIncluded) {
    StructureLibrary library = testing::smallLibrary();
    library.Units = 2;
    // Each slot gets its own value, so slots left out or written in another order would show.
    // Halves are exact in a float and come back equal.
    for (int k = 0; k < 10; ++k) {
        library.HeaderInts[std::size_t(k)] = 100 + k;
        library.HeaderTexts[std::size_t(k)] = "text " + std::to_string(k);
        library.HeaderReals[std::size_t(k)] = 0.5f * float(k);
    }
    library.Records[1].SpareInts[30] = 7;
    library.Records[1].SpareReals[0] = -2.5f;
    library.Records[1].SpareTexts[7] = "spare";
    library.Locations[1].ReservedText2 = "kept";
    const std::vector<uint8_t> first = library.writeFile(kMessages);
    StructureLibrary read;
    ASSERT_TRUE(read.readFile(first, kMessages));
    expectSameContent(read, library);
    // Writing again catches what comparing members cannot: bytes the reader passed over without
    // keeping them.
    EXPECT_EQ(read.writeFile(kMessages), first);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(SlbFormat, AnOldLibraryIsSavedInItsVersionUnlessTheUserAcceptsTheNewOne) {
    for (const int32_t answer : {platform::kButtonNo, platform::kButtonYes}) {
        StructureLibrary library = testing::smallLibrary();
        library.Version = 0;
        boxes.clear();
        boxes.script({answer});
        const std::vector<uint8_t> written = library.writeFile(kMessages);
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, coreMessage(kSaveInNewVersion));
        // Declining writes version 0, without the header block and with the shorter records,
        // although the library in memory holds the later members too.
        const int32_t version = answer == platform::kButtonYes ? 2 : 0;
        Bytes expected = smallLibraryStart(version);
        for (const CLibRecord& r : library.Records) expected.record(r, version);
        EXPECT_EQ(written, expected.v);
    }
}

}  // namespace
}  // namespace ovt::structlib
