// The .CLB file: the bytes of a new library, round trips, text lengths,
// 16-bit texts and the files the reader refuses.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>

#include "app/comment_library/comment_library.h"
#include "platform/temporary_folder.h"

namespace ovt::cmtlib {
namespace {

using Bytes = std::vector<uint8_t>;

// Copies the bytes because a word behind a text may start at any offset, where reading through an
// int pointer would be undefined. The caller must make sure that four bytes remain from the offset
// on.
int32_t wordAt(const Bytes& bytes, std::size_t offset) {
    int32_t v;
    std::memcpy(&v, bytes.data() + offset, 4);
    return v;
}

// Counts one byte for each header text, the length byte of an empty one, so it gives the start of
// the first record only as long as all header texts are empty.
constexpr std::size_t kHeaderBytes = 4 * kHeaderWords + kHeaderTexts + 4 * kHeaderReals;

CommentLibrary newLibrary() {
    CommentLibrary library;
    library.OnNewDocument();
    return library;
}

TEST(ClbFormat, NewLibraryHoldsItsHeaderWordsAndEighteenRecords) {
    const Bytes bytes = newLibrary().writeFile();
    std::size_t titles = 0;
    // Each title is stored twice, as the title and as the original title. Their length bytes are
    // already part of kSmallestRecord.
    for (const CCommentData& r : defaultTree()) titles += 2 * r.m_strTitle.size();
    EXPECT_EQ(bytes.size(), kHeaderBytes + 18 * kSmallestRecord + titles);
    // Word 1 is the number of records, 18 for the default tree.
    const int32_t expected[kHeaderWords] = {1, 18, 0, 0, 0, 0, 0, -1, -1, -1, -1, -1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0};
    for (int i = 0; i < kHeaderWords; ++i) EXPECT_EQ(wordAt(bytes, 4 * i), expected[i]) << "word " << i;
    // The first record: level 1, parent -1, index 0, both counters 10, spares 0 and -1, "Upgrades" twice.
    const std::size_t first = kHeaderBytes;
    const int32_t fields[] = {1, -1, 0, 10, 10, 0, -1};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(wordAt(bytes, first + 4 * i), fields[i]) << "field " << i;
    // The seven words take offsets 0 to 27, so the title's length byte is at 28 and its eight
    // characters run from 29 to 36.
    EXPECT_EQ(bytes[first + 28], 8);
    EXPECT_EQ(std::string(bytes.begin() + first + 29, bytes.begin() + first + 37), "Upgrades");
}

TEST(ClbFormat, WritingWhatWasReadGivesTheSameBytes) {
    CommentLibrary library = newLibrary();
    library.m_anHeader[5] = 77;
    library.m_astrHeader[2] = "kept";
    library.m_afHeader[4] = 2.5F;
    // With component 1 selected, the new comment becomes record 2, the one filled in below.
    library.m_nCurrent = 1;
    library.AddComment();
    // Refers into the list, so no record may be added or removed while it is in use.
    CCommentData& c = library.m_aComments[2];
    c.m_strComment = "Fill the cavities.";
    c.m_fCost = 1234.5F;
    c.m_nSpare1 = 7, c.m_nSpare3 = -9, c.m_nSpare4 = 11;
    c.m_strSpare1 = "a", c.m_strSpare2 = "b", c.m_strSpare3 = "c";
    c.m_fSpare = -0.25F;
    const Bytes written = library.writeFile();
    // Not set up as a new document, so what the comparisons find in it must have come from the
    // bytes.
    CommentLibrary read;
    ASSERT_TRUE(read.readFile(written));
    EXPECT_EQ(read.m_aComments, library.m_aComments);
    EXPECT_EQ(read.m_anHeader, library.m_anHeader);
    EXPECT_EQ(read.m_astrHeader, library.m_astrHeader);
    EXPECT_EQ(read.m_afHeader, library.m_afHeader);
    // Writing again also covers whatever the four comparisons above leave out.
    EXPECT_EQ(read.writeFile(), written);
}

TEST(ClbFormat, TitlesOf254And255CharactersTakeOneAndThreeLengthBytes) {
    // A single length byte reaches 254, because 255 is the mark for a longer form. A length of 255
    // is therefore written as FF followed by the 16-bit number FF 00.
    for (const auto& [length, prefix] : {std::pair{254, Bytes{254}}, std::pair{255, Bytes{0xFF, 0xFF, 0x00}}}) {
        CommentLibrary library = newLibrary();
        library.m_aComments.resize(1);
        // The list and the count word are separate, and writing goes by the count word, so both
        // have to be cut to one. The record keeps its child counters of 10 although no children
        // are left, and the reader accepts that.
        library.m_anHeader[kRecordCountWord] = 1;
        library.m_aComments[0].m_strTitle = std::string(length, 'T');
        const Bytes bytes = library.writeFile();
        EXPECT_EQ(Bytes(bytes.begin() + kHeaderBytes + 28, bytes.begin() + kHeaderBytes + 28 + prefix.size()), prefix);
        CommentLibrary read;
        ASSERT_TRUE(read.readFile(bytes));
        EXPECT_EQ(read.m_aComments[0].m_strTitle.size(), std::size_t(length));
    }
}

// One main category whose title is a text of 16-bit characters.
Bytes wideTitledLibrary(const std::vector<uint16_t>& units) {
    CommentLibrary library = newLibrary();
    library.m_aComments.resize(1);
    library.m_anHeader[kRecordCountWord] = 1;
    library.m_aComments[0].m_strTitle = "X";
    Bytes bytes = library.writeFile();
    const std::size_t title = kHeaderBytes + 28;
    // A text of 16-bit characters starts with FF FE FF and then its number of units. That number
    // is put in one byte here, so the title must stay below 255 units.
    Bytes wide{0xFF, 0xFE, 0xFF, static_cast<uint8_t>(units.size())};
    for (uint16_t u : units) wide.insert(wide.end(), {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8)});
    // Removes the two bytes of the placeholder title, its length byte and the X, before the wide
    // form goes into the same place. The original title behind it stays a plain text.
    bytes.erase(bytes.begin() + title, bytes.begin() + title + 2);
    bytes.insert(bytes.begin() + title, wide.begin(), wide.end());
    return bytes;
}

TEST(ClbFormat, SixteenBitTextsAreReadAsWindows1252WithAQuestionMarkForWhatItLacks) {
    // "Café €" then a Greek capital omega and a character outside the basic plane (a surrogate pair).
    const Bytes bytes = wideTitledLibrary({'C', 'a', 'f', 0xE9, ' ', 0x20AC, 0x03A9, 0xD83D, 0xDE00});
    CommentLibrary read;
    ASSERT_TRUE(read.readFile(bytes));
    // The nine units come out as eight characters: E9 keeps its value, the euro sign becomes 80,
    // the omega becomes one question mark, and the surrogate pair counts as one character and
    // gives one more.
    EXPECT_EQ(read.m_aComments[0].m_strTitle, "Caf\xE9 \x80??");
}

TEST(ClbFormat, DamagedFilesAreRefusedAndLeaveTheLibraryAsItWas) {
    CommentLibrary sample = newLibrary();
    sample.m_nCurrent = 1;
    sample.AddComment();
    const Bytes good = sample.writeFile();
    // Overwrites four bytes of a copy, so the good file serves every case unchanged.
    auto withWord = [&](std::size_t offset, int32_t value) {
        Bytes b = good;
        std::memcpy(b.data() + offset, &value, 4);
        return b;
    };
    const std::size_t record2 = [&] {  // the offset of record 2, the comment
        CommentLibrary firstTwo = sample;
        // Writing stops after the number of records in the count word, so a file that claims two
        // records ends exactly where record 2 begins in the full one.
        firstTwo.m_anHeader[kRecordCountWord] = 2;
        return firstTwo.writeFile().size();
    }();
    struct Case {
        const char* what;
        Bytes bytes;
    };
    // Within a record the level is at offset 0, the parent at 4 and the index at 8. Record 2 is a
    // comment whose parent is component 1: parent 0 is a main category and so the wrong level, 5
    // is a component but comes later, and index 3 is not its place in the list.
    const Case cases[] = {
        {"empty", {}},
        {"header only", Bytes(good.begin(), good.begin() + kHeaderBytes)},
        {"last byte missing", Bytes(good.begin(), good.end() - 1)},
        {"a count the bytes cannot hold", withWord(4, 1000)},
        {"a negative count", withWord(4, -1)},
        {"level 4", withWord(record2, 4)},
        {"level 0", withWord(record2, 0)},
        {"a parent one level too high", withWord(record2 + 4, 0)},
        {"a parent after the record", withWord(record2 + 4, 5)},
        {"an index not its position", withWord(record2 + 8, 3)},
        {"a main category with a parent", withWord(kHeaderBytes + 4, 0)},
        {"a comment first", withWord(kHeaderBytes, 3)},
        {"a text longer than the file", [&] { Bytes b = good; b[kHeaderBytes + 28] = 200; return b; }()},
    };
    for (const Case& c : cases) {
        CommentLibrary library = newLibrary();
        // Marks the header, so that a reader which had filled it before noticing the damage would
        // be caught.
        library.m_astrHeader[0] = "untouched";
        const CommentLibrary before = library;
        EXPECT_FALSE(library.readFile(c.bytes)) << c.what;
        EXPECT_EQ(library.m_aComments, before.m_aComments) << c.what;
        EXPECT_EQ(library.m_astrHeader, before.m_astrHeader) << c.what;
    }
    // Bytes after the last record are ignored.
    Bytes longer = good;
    longer.push_back(0x55);
    CommentLibrary library;
    EXPECT_TRUE(library.readFile(longer));
    // Every shorter prefix is refused.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_FALSE(CommentLibrary().readFile(Bytes(good.begin(), good.begin() + n))) << n << " bytes";
}

// The forms take a cost from 0 to 100000000 dollars; a file cannot bring
// in another, and the refusal names the comment.
TEST(ClbFormat, ACommentCostingWhatTheFormsRefuseIsRefusedByName) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    struct Case {
        float cost;
        bool read;
    };
    // Both ends of the range are allowed, 0 and 1e8 alike. NaN needs its own case because every
    // ordering comparison with it is false, so a test for "too low or too high" alone would let it
    // through.
    const Case cases[] = {{kNan, false}, {kInfinity, false}, {-kInfinity, false}, {-1.0F, false}, {-0.01F, false},
                          {1.5e8F, false}, {0.0F, true},     {1e8F, true},        {12.5F, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cost);
        CommentLibrary sample = newLibrary();
        sample.m_nCurrent = 1;
        sample.AddComment();
        sample.m_aComments[2].m_strTitle = "Caulk \xE9";
        sample.m_aComments[2].m_fCost = c.cost;
        CommentLibrary read = newLibrary();
        std::string fault;
        EXPECT_EQ(read.readFile(sample.writeFile(), &fault), c.read);
        // 19 is the default tree with the one added comment; after a refusal the 18 records from
        // before are still there.
        EXPECT_EQ(read.count(), c.read ? 19 : 18);
        // Compares two truth values: the message has to begin this way when the file is refused
        // and must not when it is read.
        EXPECT_EQ(fault.find("The comment \"Caulk \xE9\" costs ") == 0, !c.read) << fault;
    }
    // A component's cost is held to the same range: a comment added under
    // it starts as its copy, and the library must still read once saved.
    CommentLibrary sample = newLibrary();
    // Record 1 is the component Main Walls and not a comment.
    sample.m_aComments[1].m_fCost = 1.8e25F;
    EXPECT_FALSE(CommentLibrary().readFile(sample.writeFile()));
    sample.m_aComments[1].m_fCost = 0.0F;
    ASSERT_TRUE(CommentLibrary().readFile(sample.writeFile()));
    sample.m_nCurrent = 1;
    sample.AddComment();
    EXPECT_TRUE(CommentLibrary().readFile(sample.writeFile()));
}

TEST(ClbFormat, OpenTellsAnUnreadableFileFromADamagedOne) {
    const testing::TemporaryFolder temporary;  // its own: the program runs in order and shuffled side by side
    const std::filesystem::path& folder = temporary.path();
    CommentLibrary library = newLibrary();
    ASSERT_TRUE(library.saveTo(folder / "good.CLB"));
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // file is opened below.
    std::ofstream(folder / "bad.CLB") << "not a library";
    CommentLibrary read;
    std::string reason;
    // The file system's failure and the format's are separate outcomes, and a reason is given for
    // the first. The pointer to it may be left out, as in the next calls.
    EXPECT_EQ(read.open(folder / "missing.CLB", &reason), ReadOutcome::NotReadable);
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(read.open(folder / "bad.CLB"), ReadOutcome::UnexpectedFormat);
    EXPECT_EQ(read.open(folder / "good.CLB"), ReadOutcome::Read);
    EXPECT_EQ(read.m_aComments, library.m_aComments);
}

}  // namespace
}  // namespace ovt::cmtlib
