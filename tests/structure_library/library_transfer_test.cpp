/*
 * Transfers library records into the global LIBREC1 and LIBREC2 and compares what arrives with a
 * table written out by hand. Each test starts with both structures filled with a sentinel byte, so
 * an element the transfer leaves alone can be told from one it writes. The table rows pair a
 * member's number with a destination and a conversion; a record of distinct values then shows a
 * swapped, shifted or wrongly converted member. Further tests cover the choice of record by
 * location and year, the message boxes, and the cases where nothing is written.
 */
#include "app/structure_library/library_transfer.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <set>
#include <variant>

#include "app/structure_library/library_fix.h"
#include "app/structure_library/library_messages.h"
#include "library_fixture.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

using testing::kMessages;
using Value = std::variant<int32_t, float, std::string>;

// Four of these bytes make the word 0xA5A5A5A5, which none of the integers 1000 + n or reals n +
// 0.25 of distinctRecord can equal.
constexpr unsigned char kSentinel = 0xA5;

// The 32-bit words of LIBREC1: LibOpt(i) is word i - 1, LibRel(i) word
// 47 + i, LibFnd(k, j) word 143 + k + 5(j - 1) (on past j = 12 into
// LibFndRel), LibTail(k) word 223 + k.
std::size_t optWord(int i) { return std::size_t(i - 1); }
// LibRel(1) is word 48, straight after the 48 words of LibOpt.
std::size_t relWord(int i) { return std::size_t(47 + i); }
// The first index runs fastest, five words to each j: LibFnd(4, 11) is 143 + 4 + 50 = word 197.
// LibFnd(1, 13) gives 204, the first word of LibFndRel, and LibFnd(5, 16) gives 223, just before
// LibTail(1).
std::size_t fndWord(int k, int j) { return std::size_t(143 + k + 5 * (j - 1)); }
std::size_t tailWord(int k) { return std::size_t(223 + k); }

// Reads one word as raw bits whatever its declared type, so integers and reals go through the same
// comparison. The copy through memcpy avoids reading a real through an integer pointer.
uint32_t word(std::size_t w) {
    uint32_t v = 0;
    std::memcpy(&v, reinterpret_cast<const unsigned char*>(&LIBREC1) + 4 * w, 4);
    return v;
}

std::vector<Value> membersOf(const CLibRecord& r) {
    std::vector<Value> values;
    // The member number is ignored here, yet the rows index the result by it. That holds only
    // while forEachMember visits the members in number order from 0 without gaps.
    forEachMember([&](int, MemberName, const auto& m) { values.emplace_back(m); }, r);
    return values;
}

// A record whose every member holds a value of its own: integers 1000 + n,
// reals n + 0.25, texts of ten characters beginning with n.
CLibRecord distinctRecord() {
    CLibRecord r;
    forEachMember(
        [](int n, MemberName, auto& m) {
            using T = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<T, std::string>) {
                // Member 180 becomes "180ABCDEFG". The letters after the number make a wrong cut
                // visible: a code kept to five characters must arrive as "180AB".
                m = std::to_string(n) + "ABCDEFGHIJ";
                m.resize(10);
            } else if constexpr (std::is_same_v<T, float>) {
                // A quarter is exact in binary, so the real can be compared bit for bit after the
                // transfer.
                m = float(n) + 0.25f;
            } else {
                m = 1000 + n;
            }
        },
        r);
    // These two replace the generated values because the title, the year word and the applied
    // record are checked against fixed values. They must stay in step with the expectations in the
    // first test.
    r.ZoneKey = "COAST";
    r.YearLimit = 1990;
    return r;
}

enum class Where { Word, Code };
// How a choice changes on its way: Plus1 turns a choice counted from 0 into one counted from 1,
// YesNo gives 1 for a nonzero value and 2 for 0, and the roof conversions also step over list
// items. Reals and codes ignore it.
enum class Conv { Same, Plus1, YesNo, FlatRoof, SlopedRoof };

// One expected copy. For a word, `at` counts from 0 as word() does; for a code it is the LIBSTR
// element, which counts from 1. `chars` is how much of the text survives before blanks fill the
// element to ten.
struct Row {
    int member;
    Where where;
    std::size_t at;     // a LIBREC1 word or a LIBSTR element
    Conv conv = Conv::Same;
    std::size_t chars = 10;  // for codes
};

// The members copied whatever the library's version. Numbers without a row, such as 96 to 126,
// must reach no element, which the sentinel check in the first test enforces; a member newly
// transferred therefore needs a row here.
std::vector<Row> mainRows() {
    std::vector<Row> rows = {
        {2, Where::Word, relWord(1)},   {3, Where::Word, relWord(2)},   {4, Where::Word, relWord(3)},
        {5, Where::Word, optWord(2), Conv::Plus1},  {6, Where::Word, optWord(3), Conv::FlatRoof},
        {7, Where::Word, optWord(4), Conv::Plus1},  {8, Where::Code, 1},
        {9, Where::Word, relWord(4)},   {10, Where::Word, relWord(5)},  {11, Where::Word, relWord(6)},
        {12, Where::Word, optWord(5), Conv::SlopedRoof}, {13, Where::Word, optWord(6), Conv::Plus1},
        {14, Where::Code, 2},           {15, Where::Word, relWord(7)},  {16, Where::Word, relWord(8)},
        {17, Where::Word, relWord(9)},  {18, Where::Word, optWord(7), Conv::Plus1},
        {19, Where::Word, relWord(10)}, {20, Where::Word, relWord(11)},
        {21, Where::Word, optWord(8), Conv::Plus1}, {22, Where::Word, optWord(9), Conv::Plus1},
        {23, Where::Code, 3},           {24, Where::Word, relWord(12)}, {25, Where::Code, 4, Conv::Same, 3},
        {26, Where::Word, optWord(10), Conv::Plus1}, {27, Where::Word, relWord(13)},
        {28, Where::Word, relWord(14)}, {29, Where::Word, relWord(15)}, {30, Where::Code, 5},
        {31, Where::Code, 6},           {32, Where::Word, optWord(11), Conv::Plus1},
        {33, Where::Word, optWord(12), Conv::Plus1}, {34, Where::Code, 7}, {35, Where::Word, relWord(16)},
        {36, Where::Code, 8, Conv::Same, 3}, {37, Where::Word, optWord(13), Conv::Plus1},
        {38, Where::Word, optWord(14), Conv::Plus1}, {39, Where::Code, 9, Conv::Same, 6},
        {74, Where::Code, 10},          {75, Where::Word, relWord(51)}, {76, Where::Code, 11},
        {77, Where::Word, relWord(52)}, {89, Where::Word, optWord(15), Conv::Plus1},
        {90, Where::Word, relWord(64)}, {95, Where::Word, optWord(21)},
    };
    for (int k = 0; k < 4; ++k) rows.push_back({40 + k, Where::Word, relWord(17 + k)});
    // Members 44 to 73 go to LibRel(21) to LibRel(50); the single rows above take up again at
    // LibRel(51) with member 75.
    for (int k = 0; k < 30; ++k) rows.push_back({44 + k, Where::Word, relWord(21 + k)});
    for (int k = 0; k < 11; ++k) rows.push_back({78 + k, Where::Word, relWord(53 + k)});
    for (int k = 0; k < 4; ++k) rows.push_back({91 + k, Where::Word, optWord(16 + k), Conv::Plus1});
    for (int k = 0; k < 3; ++k) rows.push_back({127 + k, Where::Word, relWord(65 + k)});
    for (int k = 0; k < 8; ++k) rows.push_back({159 + k, Where::Code, std::size_t(12 + k)});
    return rows;
}

// The foundation members, expected only from version 2 on. The first index of LibFnd picks the
// foundation: 1 to 3 the basements, 4 the crawl space, 5 the remaining one.
std::vector<Row> foundationRows() {
    std::vector<Row> rows = {
        {175, Where::Word, tailWord(5)},  {176, Where::Word, fndWord(5, 11), Conv::Plus1},
        {177, Where::Word, fndWord(5, 8), Conv::YesNo}, {178, Where::Word, fndWord(5, 9), Conv::YesNo},
        {179, Where::Word, fndWord(5, 10)}, {180, Where::Code, 44, Conv::Same, 5},
        {181, Where::Word, tailWord(4)},  {182, Where::Word, fndWord(4, 11), Conv::Plus1},
        {183, Where::Word, fndWord(4, 8), Conv::YesNo}, {184, Where::Word, fndWord(4, 9), Conv::YesNo},
        {185, Where::Word, fndWord(4, 10)}, {186, Where::Word, fndWord(4, 1), Conv::Plus1},
        {187, Where::Word, fndWord(4, 2), Conv::Plus1}, {188, Where::Word, fndWord(4, 12), Conv::Plus1},
        {189, Where::Word, fndWord(4, 13)}, {190, Where::Word, fndWord(4, 14)},
        {191, Where::Code, 43, Conv::Same, 5}, {192, Where::Code, 28}, {193, Where::Code, 33},
    };
    for (int k = 1; k <= 3; ++k) {
        // Each basement takes 22 member numbers, so the blocks start at 194, 216 and 238. Offsets
        // 2, 3, 16 and 17 have no row; the two words that come from Choice13 are exempted by the
        // test itself.
        const int b = 194 + 22 * (k - 1);
        const std::size_t kk = std::size_t(k);
        const std::vector<Row> basement = {
            {b, Where::Word, tailWord(k)},
            {b + 1, Where::Word, fndWord(k, 11), Conv::Plus1},
            {b + 4, Where::Word, fndWord(k, 10)},
            {b + 5, Where::Word, fndWord(k, 9), Conv::Plus1},
            {b + 6, Where::Word, fndWord(k, 16)},
            {b + 7, Where::Word, fndWord(k, 3), Conv::Plus1},
            {b + 8, Where::Word, fndWord(k, 5), Conv::Plus1},
            {b + 9, Where::Word, fndWord(k, 4), Conv::Plus1},
            {b + 10, Where::Word, fndWord(k, 6), Conv::Plus1},
            {b + 11, Where::Word, fndWord(k, 8), Conv::Plus1},
            {b + 12, Where::Word, fndWord(k, 7), Conv::Plus1},
            {b + 13, Where::Word, fndWord(k, 13)},
            {b + 14, Where::Word, fndWord(k, 14)},
            {b + 15, Where::Word, fndWord(k, 15)},
            {b + 18, Where::Code, 39 + kk, Conv::Same, 5},
            {b + 19, Where::Code, 24 + kk, Conv::Same, 6},
            {b + 20, Where::Code, 29 + kk},
            {b + 21, Where::Code, 34 + kk},
        };
        rows.insert(rows.end(), basement.begin(), basement.end());
    }
    return rows;
}

// A real is returned as its bits before the conversion is looked at. A text here would make
// std::get throw, so a row that wrongly calls a code a word fails the test.
uint32_t expectedWord(const Value& v, Conv conv) {
    if (const float* r = std::get_if<float>(&v)) return std::bit_cast<uint32_t>(*r);
    const int32_t i = std::get<int32_t>(v);
    switch (conv) {
        case Conv::Plus1: return uint32_t(i + 1);
        case Conv::YesNo: return i != 0 ? 1u : 2u;
        // The fourth list item is skipped: 2 becomes 3, but 3 becomes 5. Member 6 of
        // distinctRecord holds 1006 and so is expected as 1008.
        case Conv::FlatRoof: return uint32_t(i + 1 > 3 ? i + 2 : i + 1);
        case Conv::SlopedRoof: return uint32_t(i + 1);  // values above 3 only
        case Conv::Same: break;
    }
    return uint32_t(i);
}

class LibraryTransfer : public ::testing::Test {
protected:
    // LIBREC1 and LIBREC2 are global and outlive a test, so they are refilled before each one. The
    // first test also calls this itself between its two passes.
    void SetUp() override {
        ASSERT_TRUE(testing::startedCore());
        std::memset(static_cast<void*>(&LIBREC1), kSentinel, sizeof LIBREC1);
        std::memset(static_cast<void*>(&LIBREC2), kSentinel, sizeof LIBREC2);
    }
    void TearDown() override {
        // Leaves zeros behind, so that later tests in the same program don't start from sentinel
        // values.
        std::memset(static_cast<void*>(&LIBREC1), 0, sizeof LIBREC1);
        std::memset(static_cast<void*>(&LIBREC2), 0, sizeof LIBREC2);
    }

    // Transfers `record` alone, as a library of `version`, for Victoria.
    int32_t transferOne(const CLibRecord& record, int32_t version, int32_t units = 0) {
        StructureLibrary library = testing::smallLibrary();
        // With a single record the choice falls on it whatever its zone or year limit, so a test
        // may change the zone key freely.
        library.Records = {record};
        library.RecordCount = 1;
        library.Version = version;
        library.Units = units;
        return TransferRecord(library, "Victoria", 1950, kMessages, applied);
    }

    testing::ScriptedMessageBoxes boxes;
    // The fixture is built anew for each test, so the key starts empty; the refusal test relies on
    // this to show that nothing was applied.
    AppliedRecord applied;
};

TEST_F(LibraryTransfer, CopiesEveryMemberToItsElementAndNothingElse) {
    for (const int32_t version : {2, 1}) {
        SCOPED_TRACE(::testing::Message() << "version " << version);
        // Wipes what the version 2 pass wrote. Without this the foundation words would still hold
        // values when the version 1 pass expects them untouched.
        SetUp();
        const CLibRecord record = distinctRecord();
        const std::vector<Value> members = membersOf(record);
        ASSERT_EQ(transferOne(record, version, 1), 1);
        // The year limit and the units have no row in the tables. They are listed here so the
        // sentinel check passes over them, and are compared on their own further down.
        std::set<std::size_t> words = {optWord(1), optWord(20)};
        std::set<std::size_t> codes;
        std::vector<Row> rows = mainRows();
        if (version >= 2) {
            const std::vector<Row> f = foundationRows();
            rows.insert(rows.end(), f.begin(), f.end());
            // One choice sets both words, which a row can't express; their values are checked in
            // the roof and basement test.
            for (int k = 1; k <= 3; ++k) words.insert({fndWord(k, 1), fndWord(k, 2)});  // Choice13
        }
        for (const Row& row : rows) {
            SCOPED_TRACE(::testing::Message() << "member " << row.member);
            const Value& v = members[std::size_t(row.member)];
            if (row.where == Where::Word) {
                // A failed insert means two rows name the same destination, a mistake in the
                // tables rather than in the transfer.
                EXPECT_TRUE(words.insert(row.at).second) << "word written twice";
                EXPECT_EQ(word(row.at), expectedWord(v, row.conv));
            } else {
                EXPECT_TRUE(codes.insert(row.at).second) << "code written twice";
                std::string expected = std::get<std::string>(v).substr(0, row.chars);
                expected.resize(10, ' ');
                EXPECT_EQ(std::string(LIBREC2.LIBSTR(row.at).view()), expected);
            }
        }
        EXPECT_EQ(word(optWord(1)), 1990u);
        EXPECT_EQ(word(optWord(20)), 2u) << "imperial units";
        // In the version 1 pass the foundation words are not in the set, so this also proves that
        // an old library leaves them alone.
        for (std::size_t w = 0; w < sizeof LIBREC1 / 4; ++w) {
            if (!words.count(w)) {
                EXPECT_EQ(word(w), 0xA5A5A5A5u) << "word " << w << " no row names";
            }
        }
        for (std::size_t c = 1; c <= 44; ++c) {
            if (!codes.count(c)) {
                EXPECT_EQ(LIBREC2.LIBSTR(c).view(), std::string(10, char(kSentinel))) << c;
            }
        }
        EXPECT_EQ(std::string(LIBREC2.LibTtl.view()), "COAST" + std::string(59, ' '));
        EXPECT_TRUE(std::all_of(LIBREC2.reserved504.begin(), LIBREC2.reserved504.end(),
                                [](unsigned char b) { return b == kSentinel; }));
        EXPECT_EQ(applied.AppliedRecordKey, "COAST");
        EXPECT_EQ(applied.AppliedRecordYear, 1990);
    }
}

TEST_F(LibraryTransfer, ConvertsRoofTypesBasementFloorsAndYesNoChoices) {
    struct Case {
        int32_t flat, sloped, choice13, crawlChoice2;
        int32_t opt3, opt5, fnd1, fnd2, crawl8;
    };
    // The first four numbers go in and the last five must come out. Sloped types 0, 1, 2, 3 and 5
    // give 1, 4, 6, 7 and 6. Choice13 gives the pair 2, 2 for 0 and 3, 1, 2 for 1, and 1, 1 for 2.
    // A crawl choice of 5 or -1 counts as yes.
    const Case cases[] = {
        {0, 0, 0, 0, 1, 1, 2, 2, 2}, {1, 1, 1, 1, 2, 4, 1, 2, 1}, {2, 2, 2, 5, 3, 6, 1, 1, 1},
        {3, 3, 3, -1, 5, 7, 2, 2, 1}, {4, 5, 0, 0, 6, 6, 2, 2, 2},
    };
    for (const Case& c : cases) {
        CLibRecord r = newLibraryRecord();
        r.FlatCeilingRoofType = c.flat;
        r.SlopedCeilingRoofType = c.sloped;
        r.FullBasement.Choice13 = c.choice13;
        r.Crawl.Choice2 = c.crawlChoice2;
        // Version 2 is needed, since the LibFnd words are not written for version 1.
        ASSERT_EQ(transferOne(r, 2), 1);
        EXPECT_EQ(LIBREC1.LibOpt(3), c.opt3) << c.flat;
        EXPECT_EQ(LIBREC1.LibOpt(5), c.opt5) << c.sloped;
        EXPECT_EQ(LIBREC1.LibFnd(1, 1), c.fnd1) << c.choice13;
        EXPECT_EQ(LIBREC1.LibFnd(1, 2), c.fnd2) << c.choice13;
        EXPECT_EQ(LIBREC1.LibFnd(4, 8), c.crawl8) << c.crawlChoice2;
    }
}

TEST_F(LibraryTransfer, WritesCodesBlankPaddedAndTheTitleCutAt64) {
    CLibRecord r = newLibraryRecord();
    r.MainWallLintelCode = "000";
    r.SecondWallLintelCode = "";
    r.WindowCode = "2";
    // Six characters longer than the title: LibTtl keeps 64, while the applied key keeps the full
    // 70.
    r.ZoneKey = std::string(70, 'K');
    ASSERT_EQ(transferOne(r, 2), 1);
    EXPECT_EQ(LIBREC2.LIBSTR(4).view(), "000       ");
    EXPECT_EQ(LIBREC2.LIBSTR(8).view(), "          ");
    EXPECT_EQ(LIBREC2.LIBSTR(9).view(), "2         ");
    EXPECT_EQ(LIBREC2.LibTtl.view(), std::string(64, 'K'));
    EXPECT_EQ(applied.AppliedRecordKey, std::string(70, 'K'));
}

TEST_F(LibraryTransfer, ChoosesTheZoneRecordWithTheNearestYearLimitNotBelowTheYear) {
    StructureLibrary library = testing::smallLibrary();
    auto add = [&](const std::string& zone, int32_t limit) {
        CLibRecord r = newLibraryRecord();
        r.ZoneKey = zone;
        r.YearLimit = limit;
        library.Records.push_back(r);
    };
    library.Records.clear();
    add("NORTH", 1999);  // 0
    add("coast", 1969);  // 1: the zone's first record
    add("COAST", 1945);  // 2
    add("COAST", 1999);  // 3
    add("Coast", 1969);  // 4: the same limit as record 1
    library.RecordCount = 5;
    struct Case {
        std::string location;
        int32_t year;
        int32_t chosen;
        bool known;
    };
    // For 1950 the limits 1969 and 1999 qualify; 1969 is nearer, and record 1 wins over record 4
    // by coming first. A limit equal to the year qualifies. In 2005 none does, so the zone's first
    // record is taken, and the far-off year -5000 ends there too rather than at record 2. Case is
    // ignored in cities and zones.
    const Case cases[] = {
        {"Victoria", 1950, 1, true},  {"VICTORIA", 1969, 1, true}, {"victoria", 1940, 2, true},
        {"Victoria", 1999, 3, true},  {"Victoria", 2005, 1, true}, {"Victoria", -5000, 1, true},
        {"Iqaluit", 2020, 0, true},   {"Nowhere", 1950, 0, false},
    };
    for (const Case& c : cases) {
        const RecordChoice choice = chooseRecord(library, c.location, c.year);
        EXPECT_EQ(choice.index, c.chosen) << c.location << " " << c.year;
        EXPECT_EQ(choice.known, c.known) << c.location;
    }
    library.Locations[1].ZoneKey = kUnassignedZone;
    EXPECT_EQ(chooseRecord(library, "Iqaluit", 1950).index, 0) << "a zone no record carries";
}

TEST_F(LibraryTransfer, AnUnknownLocationIsNamedAndTakesTheZoneOfRecordZero) {
    StructureLibrary library = testing::smallLibrary();
    ASSERT_EQ(TransferRecord(library, "Atlantis", 1950, kMessages, applied), 1);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Atlantis" + coreMessage(kUnknownLocation));
    EXPECT_EQ(boxes.shown()[0].buttons(), platform::kButtonsOk);
    EXPECT_EQ(applied.AppliedRecordKey, "COAST");
    // The year still counts within the zone borrowed from record 0. The known city below, whose
    // zone no record carries, gets the 2015 record for the same year 1950.
    EXPECT_EQ(applied.AppliedRecordYear, 1960);

    boxes.clear();
    library.Locations[1].ZoneKey = kUnassignedZone;
    ASSERT_EQ(TransferRecord(library, "Iqaluit", 1950, kMessages, applied), 1);
    EXPECT_TRUE(boxes.shown().empty()) << "a known location of no zone says nothing";
    EXPECT_EQ(applied.AppliedRecordYear, 2015);
}

TEST_F(LibraryTransfer, ALibraryWithoutRecordsTransfersNothing) {
    StructureLibrary library = testing::smallLibrary();
    library.Records.clear();
    EXPECT_EQ(TransferRecord(library, "Victoria", 1950, kMessages, applied), 0);
    // Word 0 is LibOpt(1), the year limit that a transfer writes, so an intact sentinel there
    // shows that the transfer stopped before writing.
    EXPECT_EQ(word(0), 0xA5A5A5A5u);
    EXPECT_TRUE(boxes.shown().empty());
}

// A crawl space's or basement's coverage of 0 is refused until the library
// fix sets it to 1: nothing written, one box naming the record and the fix.
// An old library, which carries no foundations, is transferred.
TEST_F(LibraryTransfer, ARecordWithACoverageTheFixRepairsIsRefusedUntilFixed) {
    StructureLibrary library = testing::smallLibrary();
    const int32_t chosen = chooseRecord(library, "Victoria", 1950).index;
    // A reference into the library's own vector, used again after FixLibrary; it stays valid only
    // as long as the fix changes records in place. The record is chosen first so that the one
    // altered is the one the transfer will pick.
    CLibRecord& record = library.Records[std::size_t(chosen)];
    record.ShallowBasement.Choice4 = 0;
    EXPECT_EQ(TransferRecord(library, "Victoria", 1950, kMessages, applied), kTransferRefused);
    EXPECT_EQ(word(0), 0xA5A5A5A5u);
    EXPECT_EQ(applied.AppliedRecordKey, "");
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, record.ZoneKey + " " + std::to_string(record.YearLimit) +
                                         ", ShallowBasement.Choice4" + coreMessage(kCoverageToFix));
    ASSERT_TRUE(FixLibrary(library));
    EXPECT_EQ(TransferRecord(library, "Victoria", 1950, kMessages, applied), 1);

    record.Crawl.Choice4 = 0;
    library.Version = 1;
    EXPECT_EQ(TransferRecord(library, "Victoria", 1950, kMessages, applied), 1);
}

}  // namespace
}  // namespace ovt::structlib
