// The readers of 8.7x and early edition-2 house files, through the version
// dispatch, on files the test-side writer builds from the records: where the
// shorter tables and the six-foundation block land, the trailing statements
// that may be missing, the check points, the counts and check word that
// refuse a file, and what the readers repair and convert.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/house/older_house_conversion.h"
#include "core/house/older_readers.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/case_images.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/files/io_status.h"
#include "core/services/texts/text_store.h"
#include "house_file_support.h"
#include "older_edition_file.h"

namespace ovt::testing {
namespace {

using house::kCountOutOfRange;
using house::kVersionMismatch;
using Edition = OlderEdition;

// The files' name below Houses/: filePath() adds the folder for the writer, while read, load and
// fileBytes take the bare name. Tests that loop over the editions write it anew on each pass, so a
// pass has to write before it reads.
constexpr const char* kFile = "older.hdf";

const char* nameOf(Edition edition) { return edition == Edition::Release87x ? "8.7x" : "edition 2"; }

// A file that stops inside `statement` after `keptBytes` of it.
OlderEditionFile endingIn(int statement, std::size_t keptBytes = 0) {
    // The edition is left at its default here, because write() sets it from its own argument.
    OlderEditionFile file;
    file.end = {statement, keptBytes};
    return file;
}

class OlderEditionReaderTest : public HouseFileTest {
protected:
    std::string filePath() const { return pathOf(std::string("Houses/") + kFile); }
    // The edition argument replaces whatever file.edition holds, so one description can serve both
    // editions. With an empty tag the file carries the edition's own, which is why tests that
    // expect a routed line take the tag from defaultTag().
    StatementStarts write(Edition edition, OlderEditionFile file = {}) {
        file.edition = edition;
        return writeOlderEditionFile(filePath(), file);
    }
    // Writes the file, lets `alter` change its bytes and writes them back.
    void writeAltered(Edition edition,
                      const std::function<void(std::string&, const StatementStarts&)>& alter) {
        // The offsets have to come from this very write: table lengths and optional statements
        // move the later statements, so a place known from another house would hit the wrong
        // bytes.
        const StatementStarts starts = write(edition);
        std::string file = fileBytes(kFile);
        alter(file, starts);
        writeFile(kFile, file);
    }
    int32_t readFile() { return read(kFile); }
    int32_t loadFile() { return load(kFile); }

    // A new house saved at format level `level`, at a location of the
    // library, with the design words 129..256 (which early edition-2 files
    // hold only with GenDes(124) above 255).
    static void newHouseAtLevel(int16_t level) {
        // NEWHSE comes first, since it would reset the words set below.
        NEWHSE();
        // In an early edition-2 file the level also decides the table length: 3 gives 32 entries,
        // 1 or 2 gives 10. At level 1 the path of a user weather file is the short one of 80
        // characters.
        RAWDAT.GenDes(63) = level;
        RAWDAT.GenDes(124) = 256;
        // The location number, region and city name all describe the library's first location, so
        // a load has no reason to put another one in their place. Tests about the weather location
        // change them after this call.
        RAWDAT.WTHRF = 1;
        RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
    }

    // Every record filled (fillEveryStatement), with the markers and counts
    // that make the older file hold every statement it can, and nothing the
    // reader of `edition` would repair or convert.
    void fillOlderHouse(Edition edition, int16_t level) {
        fillEveryStatement();
        // These words go in after the general fill, which would overwrite them. 46, 47 and 130
        // count the user codes, lintels and rooms; 116 and 138 bring in the foundation codes
        // (statement 49) and, in an 8.7x file, statement 50. 26, 73 and 107 already hold the
        // values a load repairs them to, so that the comparison after reading finds no difference.
        const std::pair<int, int16_t> words[] = {
            {26, 0},    {27, 0},  {46, 3},    {47, 2},  {60, 1},    {63, level}, {72, 73},
            {73, 73},   {78, 3},  {107, 107}, {110, 2}, {112, 112}, {115, 115},  {116, 116},
            {124, 256}, {130, 2}, {131, 3},   {138, 1}, {164, 2},   {170, 1},    {171, 1}};
        for (const auto& [k, value] : words) RAWDAT.GenDes(k) = value;
        QEM001.QemOpt(64) = 256;
        QEM001.QemOpt(109) = 256;
        QEM001.QemOpt(134) = 120997;
        // For the two lintels counted by GenDes(47), the ID agrees with the first 8 characters of
        // the code, so the pair is consistent before the file is written.
        for (int i = 1; i <= 2; ++i) CODAT2.uLinID(i, 1).assign(CODAT2.uLinCod(i).view().substr(0, 8));
        for (int f = 1; f <= 6; ++f) BSMT96.iFndatn(f, 1) = 1;  // no foundation for FixFnd to derive
        // Texts a generation without them leaves blank.
        for (Chars<64>* text : {&QEM005.QemInfo5, &QEM005.QemInfo6, &RAWCHR.text53940, &RAWCHR.text54004}) {
            text->blank();
        }
        QEM005.TaxRoll.blank();
        RAWCHR.JSTTXT.blank();
        if (edition == Edition::EarlyEdition2) {
            // The edition-2 reader completes this word to 1, so any other value would show up as a
            // difference after reading.
            RAWDAT.HdrFnd(1) = 1;  // the first word of the absent statement 50
            // 2 is a coverage the edition-2 conversion leaves alone; a 3 would come back as 4. The
            // two case images get the same value because the conversion looks at them as well.
            QEM001.QemOpt(21) = 2;
            setCaseOption(kBaseCase, 21, 2);
            setCaseOption(kUpgradeCase, 21, 2);
            if (tableEntries(edition) == 10) {
                // Reading a ten-entry file leaves zeros in places 11 to 20, because the second ten
                // values move to places 65 to 74. Zeros written here keep the records before and
                // after equal.
                for (int k = 11; k <= 20; ++k) RAWDAT.RoofSlp(k) = 0.0f;
            }
        }
    }

    // Three user codes of kinds 5, 0, 7 at slots 1..3, each layer telling its
    // slot, layer and item apart.
    static void userCodesOfKinds570() {
        // The count stands in two records, and both are set: the reader's compaction is expected
        // to lower GenDes(46) together with nUsrCod.
        CODAT1.nUsrCod = 3;
        RAWDAT.GenDes(46) = 3;
        // The kind 0 sits between two real kinds, so dropping it forces slot 3 to move down to
        // slot 2. At the end of the list it could be dropped without moving anything.
        const int16_t kinds[] = {5, 0, 7};
        for (int u = 1; u <= 3; ++u) {
            CODAT1.uCodNL(u) = kinds[u - 1];
            CODAT2.uStrCd(u).assign("CODE" + std::to_string(u));
            CODAT2.uCodStr(u).assign("Name " + std::to_string(u));
            for (int j = 1; j <= 10; ++j) {
                for (int k = 1; k <= 8; ++k) {
                    // Slot 3, layer 4, item 5 gives 345. Layer 10 does not run into the next slot:
                    // slot 1 ends at 208 and slot 2 begins at 211, so no two values agree.
                    CODAT1.uCodInt(u, j, k) = static_cast<int16_t>(100 * u + 10 * j + k);
                }
                for (int k = 1; k <= 9; ++k) {
                    // Slot 3, layer 4, item 5 gives 3 + 0.04 + 0.5 = 3.54. The test of the dropped
                    // codes repeats this expression term by term, which lets it compare the floats
                    // exactly.
                    CODAT1.uCodRel(u, j, k) = static_cast<float>(u) + 0.01f * j + 0.1f * k;
                }
                for (int k = 1; k <= 2; ++k) CODAT2.uCodID(u, j, k).assign("M" + std::to_string(10 * u + j));
            }
        }
    }

    std::string errorLine(const std::string& tag, int32_t location, int32_t status) const {
        // The expected line is composed from the stored message text, as a change of its wording
        // should not break the tests; only tag, location and status are given here.
        return composeLine(messageText(house::kFileErrorMessage), {tag, location, status});
    }

    int countShown(const std::string& words) const {
        // Counts boxes, not occurrences: a box that holds the words twice counts once. Boxes shown
        // earlier in the test count too unless boxes.clear() was called.
        return static_cast<int>(
            std::count_if(boxes.shown().begin(), boxes.shown().end(),
                          [&](const ShownBox& box) { return box.text.find(words) != std::string::npos; }));
    }
};

// The generations the dispatch tells apart: the 8.7x tags, a current tag
// on a file of an earlier format level (handed over by the current
// reader), and early edition-2 files of 32 and of 10 entries.
struct Generation {
    const char* name;
    Edition edition;
    // Five characters with the trailing blank included, because the reading test compares the tag
    // with the first five characters of OSNAME.
    const char* tag;
    int16_t formatLevel;  // GenDes(63)
};

// GoogleTest finds this overload by the argument's namespace and prints the generation's name in
// failures instead of the raw bytes of the struct.
void PrintTo(const Generation& generation, std::ostream* out) { *out << generation.name; }

class GenerationTest : public OlderEditionReaderTest, public ::testing::WithParamInterface<Generation> {
protected:
    // The records are left as they were written, so a test can take them as the expected values
    // right after this call, before NEWHSE or a read changes them.
    StatementStarts writeFilledHouse() {
        fillOlderHouse(GetParam().edition, GetParam().formatLevel);
        OlderEditionFile file;
        file.tag = GetParam().tag;
        return write(GetParam().edition, file);
    }
};

// The last row is the one with tables of 10 entries, through its level 2; the other edition-2 row
// and the 8.7x rows have 32. The function at the end supplies the test name suffix, for which
// GoogleTest accepts only letters, digits and underscores, so the tags themselves would not do.
INSTANTIATE_TEST_SUITE_P(
    Generations, GenerationTest,
    ::testing::Values(Generation{"TagX", Edition::Release87x, "x8.75", 3},
                      Generation{"Tag902", Edition::Release87x, "9.02 ", 3},
                      Generation{"CurrentTagAtLevel3", Edition::Release87x, "9.33 ", 3},
                      Generation{"Edition2Of32Entries", Edition::EarlyEdition2, "2.20 ", 3},
                      Generation{"Edition2Of10Entries", Edition::EarlyEdition2, "2.205", 2}),
    [](const auto& info) { return std::string(info.param.name); });

// The fixtures stand on the writer: the statements it lays out itself take
// the sizes the generations give them, for N = 32 and N = 10.
TEST_P(GenerationTest, WriterGivesTheDifferingStatementsTheirSizes) {
    const StatementStarts starts = writeFilledHouse();
    const std::size_t n = tableEntries(GetParam().edition);
    const std::size_t fileSize = fileBytes(kFile).size();
    // The size is the distance to the next statement the file holds, so the caller has to name
    // that one. Naming a statement that is absent makes at() throw and the test fail.
    const auto size = [&starts](int statement, int next) { return starts.at(next) - starts.at(statement); };
    // The 8n are 2N reals of 4 bytes: 56 + 256 = 312 bytes for N = 32 and 56 + 80 = 136 for N =
    // 10.
    EXPECT_EQ(size(8, 9), 56 + 8 * n);
    EXPECT_EQ(size(9, 10), 6 * n);
    // Of each entry the file holds 3 parts of 18 bytes, which makes the 54; the 324 do not depend
    // on N.
    EXPECT_EQ(size(28, 29), 54 * n + 324);
    // The foundation block has no number of its own, so its bytes count towards 36. One foundation
    // takes 12 × 4 + 32 × 4 bytes of numbers and 3 × 2 + 3 + 5 + 7 + 2 × 30 of text, 257 in all,
    // and six of them make 1542.
    EXPECT_EQ(size(36, 37), 256 + 1542);  // 36, then the foundation block
    // The 480 are five names of 16 characters for six foundations. The 400 per entry are 2 × 64
    // bytes of entry texts, 256 of window texts and 16 of lintel name.
    EXPECT_EQ(size(37, 38), 480 + 400 * n);
    EXPECT_EQ(size(38, 39), 12 * n + 276);
    // Per entry 3 bytes of code, 2 of pony-wall foundation, 16 of lintel name and 2 × 64 of entry
    // texts: 149.
    EXPECT_EQ(size(48, 49), 149 * n);
    EXPECT_EQ(size(51, 52), 51u);
    EXPECT_EQ(size(52, 53) + size(53, 54) + size(54, 55), 32u + 256 + 32);
    if (GetParam().edition == Edition::Release87x) {
        // Two codes of 10 characters for each of the six foundations.
        EXPECT_EQ(size(49, 50), 120u);
        EXPECT_EQ(size(50, 51), 128u);
        EXPECT_GT(fileSize, starts.at(55) + 42);  // the rooms follow
    } else {
        // Measured up to 51, because an edition-2 file has no statement 50 and starts holds no
        // entry for it.
        EXPECT_EQ(size(49, 51), 120u);
        EXPECT_EQ(size(55, 56), 42u);
        // Statement 56 is the last one in this edition, so its size can only be checked against
        // the end of the file.
        EXPECT_EQ(fileSize, starts.at(56) + 160);
    }
}

TEST_P(GenerationTest, ReadingPutsEveryByteTheFileCarriesBack) {
    writeFilledHouse();
    // The snapshot is taken before the read, which writes into the same records. The house stays
    // in memory in between, so a value that the reader puts in a wrong place shows up as a
    // difference.
    const CarriedRecords written = CarriedRecords::now();
    ASSERT_EQ(readFile(), 0);
    EXPECT_EQ(differences(written, CarriedRecords::now()), std::vector<std::string>{});
    // 800 is the version the writer puts at both check points by default.
    EXPECT_EQ(DEVICE.IVERRD, 800);
    EXPECT_EQ(FILNAM.OSNAME.view().substr(0, 5), GetParam().tag);
}

// The records whose tables an older file holds in part.
enum class Rec { Rawdat, Rawchr, Bsmt96, Bsmt96c, Summr1, Ecodea };

// Byte copies of the six records, so that three states of the same global records can be compared
// side by side: as written, as new and as read.
struct Records {
    std::array<std::string, 6> bytes;
    static Records now() {
        // The order must be that of Rec, whose value at() uses as the index into this array. A
        // record added to one has to be added to the other at the same place.
        return {{fieldBytes(RAWDAT), fieldBytes(RAWCHR), fieldBytes(BSMT96), fieldBytes(BSMT96C), fieldBytes(SUMMR1),
                 fieldBytes(ECODEA)}};
    }
    // The place counts from 0 at the start of the record, and it is a byte offset rather than a
    // 1-based table index.
    std::string at(Rec record, std::size_t byte, std::size_t size) const {
        return bytes[static_cast<std::size_t>(record)].substr(byte, size);
    }
};

// A table of `entries` entries in memory, of which a file of table length
// N holds the first held(N): the part of entry e in plane p lies at
// first + (p - 1) planeStride + (e - 1) stride and takes `size` bytes.
struct HeldTable {
    const char* name;
    Rec record;
    // The stride exceeds the size where one entry is shared between statements. The codes of an
    // entry take 9 bytes: statement 9 brings the first 6, from byte 17912 on, and statement 48 the
    // last 3, from 17918 on.
    std::size_t first, planes, planeStride, stride, size, entries;
    std::size_t (*held)(std::size_t n);
};

std::size_t nEntries(std::size_t n) { return n; }
std::size_t sixFoundations(std::size_t) { return 6; }
// For values that the files do not hold for any foundation: even the first six entries must then
// stay those of a new house.
std::size_t none(std::size_t) { return 0; }
// Statement 8: 2N reals, the second N in places 65.. when N is 10.
std::size_t firstCeilingPlaces(std::size_t n) { return n == 10 ? 10 : 2 * n; }
// With N = 32 the 64 reals fill places 1 to 64 and nothing is left for this half. With N = 10 the
// second ten values go to places 65 to 74, the first ten entries of the second half.
std::size_t secondCeilingPlaces(std::size_t n) { return n == 10 ? 10 : 0; }

// The byte places follow from the tables lying one behind another: the window texts start at 19124
// + 64 × 256 = 35508, the lintel names at 35508 + 64 × 256 = 51892 and the pony-wall lintel names
// at 51892 + 64 × 16 = 52916. A change in a record's layout has to be carried into these rows by
// hand.
const HeldTable kHeldTables[] = {
    {"8: reals 1-64", Rec::Rawdat, 8448, 1, 0, 4, 4, 64, firstCeilingPlaces},
    {"8: reals 65-128", Rec::Rawdat, 8704, 1, 0, 4, 4, 64, secondCeilingPlaces},
    {"9: codes 1-2", Rec::Rawchr, 17912, 1, 0, 9, 6, 64, nEntries},
    {"28: counts", Rec::Summr1, 256, 3, 1152, 18, 18, 64, nEntries},
    {"F: iFndatn", Rec::Bsmt96, 0, 12, 96, 4, 4, 24, sixFoundations},
    {"F: rFndatn 1-32", Rec::Bsmt96, 1152, 32, 96, 4, 4, 24, sixFoundations},
    {"F: rFndatn 33-64", Rec::Bsmt96, 1152 + 32 * 96, 32, 96, 4, 4, 24, none},
    {"F: cFnd2", Rec::Bsmt96c, 0, 3, 48, 2, 2, 24, sixFoundations},
    {"F: cFnd3", Rec::Bsmt96c, 144, 1, 0, 3, 3, 24, sixFoundations},
    {"F: cFnd5", Rec::Bsmt96c, 216, 1, 0, 5, 5, 24, sixFoundations},
    {"F: cFnd7", Rec::Bsmt96c, 336, 1, 0, 7, 7, 24, sixFoundations},
    {"F: cFnd30", Rec::Bsmt96c, 504, 2, 720, 30, 30, 24, sixFoundations},
    {"37: foundation names", Rec::Bsmt96c, 2424, 5, 384, 16, 16, 24, sixFoundations},
    {"37: entry texts 1-4", Rec::Rawchr, 19124, 2, 128, 256, 64, 64, nEntries},
    {"37: window texts", Rec::Rawchr, 35508, 1, 0, 256, 256, 64, nEntries},
    {"37: lintel names", Rec::Rawchr, 51892, 1, 0, 16, 16, 64, nEntries},
    {"38: energy-code values", Rec::Ecodea, 12288, 1, 0, 12, 12, 64, nEntries},
    {"48: codes 3", Rec::Rawchr, 17918, 1, 0, 9, 3, 64, nEntries},
    {"48: pony-wall foundations", Rec::Rawdat, 38874, 1, 0, 2, 2, 64, nEntries},
    {"48: pony-wall lintel names", Rec::Rawchr, 52916, 1, 0, 16, 16, 64, nEntries},
    {"48: entry texts 5-8", Rec::Rawchr, 19188, 2, 128, 256, 64, 64, nEntries},
    {"49: foundation codes", Rec::Bsmt96c, 1944, 2, 240, 10, 10, 24, sixFoundations},
};

TEST_P(GenerationTest, ShortTablesFillTheirFirstEntriesAndLeaveTheRestNew) {
    writeFilledHouse();
    const std::size_t n = tableEntries(GetParam().edition);
    // The order matters: first the written values, then NEWHSE and the values of a new house, then
    // the read. Since the records are new when the file is read, an entry equal to the written one
    // can only have come from the file.
    const Records written = Records::now();
    NEWHSE();
    const Records fresh = Records::now();
    ASSERT_EQ(readFile(), 0);
    const Records read = Records::now();
    for (const HeldTable& table : kHeldTables) {
        for (std::size_t p = 1; p <= table.planes; ++p) {
            for (std::size_t e = 1; e <= table.entries; ++e) {
                // For entry 3 in plane 2 of cFnd30 this is 504 + 1 × 720 + 2 × 30 = byte 1284.
                const std::size_t at = table.first + (p - 1) * table.planeStride + (e - 1) * table.stride;
                // Entries up to held(N) must be the file's and the rest those of a new house. This
                // catches a reader that reads too few entries as well as one that spills over into
                // the next ones.
                const Records& expected = e <= table.held(n) ? written : fresh;
                EXPECT_TRUE(read.at(table.record, at, table.size) ==
                            expected.at(table.record, at, table.size))
                    << table.name << ", plane " << p << ", entry " << e
                    << (e <= table.held(n) ? ": not the file's" : ": not a new house's");
            }
        }
    }
}

TEST_F(OlderEditionReaderTest, TenEntryFileMovesTheSecondTenCeilingValuesToPlaces65To74) {
    // Level 2 gives the file its ten-entry tables.
    fillOlderHouse(Edition::EarlyEdition2, 2);
    for (int k = 1; k <= 64; ++k) {
        // The first half holds 1 to 64 and the second 101 to 164, so a value tells which place it
        // was written from.
        RAWDAT.RoofSlp(k) = static_cast<float>(k);
        RAWDAT.ceilingBlockB(k) = static_cast<float>(100 + k);
    }
    write(Edition::EarlyEdition2);
    // The -1 marks places the reader does not touch; it is set after the write, so it is not in
    // the file.
    std::fill(RAWDAT.RoofSlp.begin(), RAWDAT.RoofSlp.end(), R4(-1.0f));
    std::fill(RAWDAT.ceilingBlockB.begin(), RAWDAT.ceilingBlockB.end(), R4(-1.0f));
    ASSERT_EQ(readFile(), 0);
    for (int k = 1; k <= 64; ++k) {
        // Three ranges: places 1 to 10 come from the file, 11 to 20 are cleared because the values
        // read there have moved on to 65 to 74, and from 21 on the mark is still there.
        const float expected = k <= 10 ? static_cast<float>(k) : k <= 20 ? 0.0f : -1.0f;
        EXPECT_EQ(RAWDAT.RoofSlp(k), expected) << "place " << k;
        EXPECT_EQ(RAWDAT.ceilingBlockB(k), k <= 10 ? static_cast<float>(100 + k) : -1.0f)
            << "place " << 64 + k;
    }
}

TEST_F(OlderEditionReaderTest, FileWithoutFoundationCodesGetsZeroCodesForTheSixFoundationsOnly) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        fillOlderHouse(edition, 3);
        // A zero here leaves statement 49, the foundation codes, out of the file.
        RAWDAT.GenDes(116) = 0;
        write(edition);
        for (int f = 1; f <= 24; ++f) {
            // Set after the write, so these codes exist in memory only. A default written too far
            // would destroy the marks of foundations 7 to 24.
            BSMT96C.cFnd10(f, 1).assign("OPEN" + std::to_string(f));
            BSMT96C.cFnd10(f, 2).assign("HOUSE" + std::to_string(f));
        }
        ASSERT_EQ(readFile(), 0) << nameOf(edition);
        for (int f = 1; f <= 24; ++f) {
            EXPECT_EQ(text(BSMT96C.cFnd10(f, 1)), f <= 6 ? "0000000000" : "OPEN" + std::to_string(f)) << f;
            EXPECT_EQ(text(BSMT96C.cFnd10(f, 2)), f <= 6 ? "0000000000" : "HOUSE" + std::to_string(f)) << f;
        }
    }
}

// A trailing group cut short: where the file ends, and which texts were read.
struct TrailingCut {
    Edition edition;
    int endsBefore;  // the first statement missing
    // The flags follow the statements in order: 52 holds the company, 53 the project lines, 54 the
    // previous file's ID, 55 the builder and project code, 56 the tax roll and the sixth line. A
    // file ending before 54 therefore has the first two true and the others false.
    bool company, projectInfo, previousId, builder, taxRoll;
};

TEST_F(OlderEditionReaderTest, MissingTrailingStatementsLeaveTheirDefaults) {
    const TrailingCut cuts[] = {
        {Edition::Release87x, 52, false, false, false, false, false},
        {Edition::Release87x, 53, true, false, false, false, false},
        {Edition::Release87x, 55, true, true, true, false, false},
        {Edition::EarlyEdition2, 52, false, false, false, false, false},
        {Edition::EarlyEdition2, 54, true, true, false, false, false},
        {Edition::EarlyEdition2, 56, true, true, true, true, false},
    };
    for (const TrailingCut& cut : cuts) {
        newHouseAtLevel(3);
        RAWCHR.FileID.assign("FILE-0001");
        RAWCHR.Company.assign("Builders Inc.");
        QEM002.QemInfo(1).assign("first project line");
        RAWCHR.PreviousFileID.assign("FILE-0000");
        QEM005.BldrName.assign("A builder");
        QEM005.PrjCod10.assign("P-10");
        QEM005.TaxRoll.assign("ROLL 7");
        QEM005.QemInfo6.assign("sixth line");
        write(cut.edition, endingIn(cut.endsBefore));
        const auto readOr = [](bool read, const char* value, const char* otherwise) {
            return std::string(read ? value : otherwise);
        };
        // An end between trailing statements is no error, so the status is 0. The texts are still
        // in memory from the write, so a default found below shows that the load did not leave the
        // old text standing.
        ASSERT_EQ(loadFile(), 0) << nameOf(cut.edition) << " ending before " << cut.endsBefore;
        EXPECT_EQ(text(RAWCHR.FileID), "FILE-0001");
        EXPECT_EQ(text(RAWCHR.Company), readOr(cut.company, "Builders Inc.", "Company NOT defined~"));
        // The default text is exactly 20 characters and the name in the file is shorter, so the
        // last 12 of the 32 characters must be blank in both cases.
        EXPECT_EQ(RAWCHR.Company.view().substr(20), std::string(12, ' '));
        EXPECT_EQ(text(QEM002.QemInfo(1)), readOr(cut.projectInfo, "first project line", ""));
        EXPECT_EQ(text(RAWCHR.PreviousFileID), readOr(cut.previousId, "FILE-0000", ""));
        EXPECT_EQ(text(QEM005.BldrName), readOr(cut.builder, "A builder", ""));
        EXPECT_EQ(text(QEM005.PrjCod10), readOr(cut.builder, "P-10", ""));
        EXPECT_EQ(text(QEM005.TaxRoll), readOr(cut.taxRoll, "ROLL 7", ""));
        EXPECT_EQ(text(QEM005.QemInfo6), readOr(cut.taxRoll, "sixth line", ""));
    }
}

TEST_F(OlderEditionReaderTest, FileEndingInsideTheTrailerFails) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        newHouseAtLevel(3);
        // Statement 51 is 51 bytes long, so the file breaks off inside it. Unlike a missing
        // statement after it, this is reported as an end of file.
        write(edition, endingIn(51, 20));
        NEWHSE();
        EXPECT_EQ(readFile(), kIoEndOfFile) << nameOf(edition);
        EXPECT_EQ(text(RAWCHR.Company), "Company NOT defined~") << nameOf(edition);
    }
}

// The readers themselves, to see the version word they give back.
struct CheckPointVersion {
    Edition edition;
    bool middle;  // statement 16, else 51
    int16_t version;
    // The error location the reader reports: 3264 for the check point in the middle and 107 for
    // the one in the trailer, the same in both editions.
    int32_t location;
};

TEST_F(OlderEditionReaderTest, CheckPointOfAnotherVersionIsReportedAndItsVersionGivenBack) {
    const CheckPointVersion cases[] = {{Edition::Release87x, true, 799, 3264},
                                       {Edition::Release87x, false, 801, 107},
                                       {Edition::EarlyEdition2, true, 799, 3264},
                                       {Edition::EarlyEdition2, false, 801, 107}};
    switchRouterOn();
    for (const CheckPointVersion& c : cases) {
        newHouseAtLevel(3);
        // Only one of the two check points gets another version and the other keeps 800, so the
        // report can be traced to the one under test.
        OlderEditionFile file;
        (c.middle ? file.middleVersion : file.trailerVersion) = c.version;
        write(c.edition, file);
        NEWHSE();
        constexpr FileOpen kRead{
            .status = OpenStatus::Old, .form = FileForm::Binary, .access = FileAccess::Read};
        ASSERT_EQ(openUnit(kHouseFileUnit, filePath(), kRead), kIoOk);
        // The readers are called with the unit already past the first 7 bytes; without this read
        // they would take every later value from the wrong place.
        std::array<std::byte, 7> header;
        ASSERT_EQ(readBytes(kHouseFileUnit, header), kIoOk);
        // The starting values differ from the expected results: a reader that sets neither would
        // leave 800 and -1 and fail the test.
        int32_t version = 800, status = -1;
        house::HouseRead read;
        (c.edition == Edition::Release87x ? house::IN87x : house::LV8InBufs)(kHouseFileUnit, version, status, read);
        closeUnit(kHouseFileUnit);
        EXPECT_EQ(status, kVersionMismatch) << nameOf(c.edition) << " " << c.version;
        EXPECT_EQ(version, c.version) << nameOf(c.edition);
        const std::string tag = defaultTag(c.edition);
        // The location is printed right-justified in five columns, so 107 has two blanks before it
        // and 3264 one.
        const std::vector<std::string> expected{
            composeLine(messageText(house::kFileNotReadMessage), {tag, int32_t{c.version}, 0}),
            composeLine(messageText(house::kVersionExpectedMessage), {800}),
            composeLine("(a,i5)", {" ErrLoc@5 =", c.location}),
            " Reading File =" + filePath(),
        };
        for (const std::string& line : expected) {
            EXPECT_TRUE(routed(line)) << nameOf(c.edition) << ": " << line;
        }
    }
}

TEST_F(OlderEditionReaderTest, UserCodesWithoutAKindAreDroppedWithAllTheirLayers) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        fillOlderHouse(edition, 3);
        userCodesOfKinds570();
        write(edition);
        // Empties the code tables first, so the codes found afterwards were read and not left over
        // from the write.
        NEWHSE();
        ASSERT_EQ(readFile(), 0) << nameOf(edition);
        EXPECT_EQ(CODAT1.nUsrCod, 2);
        EXPECT_EQ(RAWDAT.GenDes(46), 2);
        EXPECT_EQ(CODAT1.uCodNL(1), 5);
        EXPECT_EQ(CODAT1.uCodNL(2), 7);
        // The slot freed by the move has to be cleared; otherwise the code of kind 7 would appear
        // twice.
        EXPECT_EQ(CODAT1.uCodNL(3), 0);
        EXPECT_EQ(text(CODAT2.uStrCd(2)), "CODE3");
        EXPECT_EQ(text(CODAT2.uCodStr(2)), "Name 3");
        for (int j = 1; j <= 10; ++j) {
            for (int k = 1; k <= 8; ++k) {
                // 300 and up are the values written in slot 3, now expected in slot 2. A layer
                // left behind by the move would still show 200 and up.
                EXPECT_EQ(CODAT1.uCodInt(2, j, k), 300 + 10 * j + k) << j << "," << k;
            }
            for (int k = 1; k <= 9; ++k) EXPECT_EQ(CODAT1.uCodRel(2, j, k), 3.0f + 0.01f * j + 0.1f * k);
            for (int k = 1; k <= 2; ++k) {
                EXPECT_EQ(text(CODAT2.uCodID(2, j, k)), "M" + std::to_string(30 + j));
            }
        }
    }
}

TEST_F(OlderEditionReaderTest, Foundations87xGetTheirPerimeterAndExposedPartDerived) {
    struct Expected {
        Edition edition;
        int32_t choice, mode;
        float perimeter, exposed;
    };
    // The 8.7x perimeter of 36 is 2 × (10 + 8), from the two lengths set below, and replaces the 5
    // in the file; the exposed part is 0.01 less. Edition 2 keeps the 5 and gets no exposed part.
    const Expected cases[] = {{Edition::Release87x, 1, 1, 36.0f, 35.99f},
                              {Edition::EarlyEdition2, 0, 0, 5.0f, 0.0f}};  // edition 2: as read
    for (const Expected& c : cases) {
        newHouseAtLevel(3);
        RAWDAT.GenDes(78) = 1;
        // The kind matters: fillOlderHouse sets 1 for foundations that nothing is derived for, and
        // the 3 here makes this one subject to the derivation.
        BSMT96.iFndatn(2, 1) = 3;
        BSMT96.iFndatn(2, 8) = 0;
        BSMT96.iFndatn(2, 12) = 0;
        BSMT96.rFndatn(2, 3) = 5.0f;
        BSMT96.rFndatn(2, 4) = 10.0f;
        BSMT96.rFndatn(2, 18) = 8.0f;
        write(c.edition);
        ASSERT_EQ(loadFile(), 0) << nameOf(c.edition);
        EXPECT_EQ(BSMT96.iFndatn(2, 12), c.choice) << nameOf(c.edition);
        EXPECT_FLOAT_EQ(BSMT96.rFndatn(2, 3), c.perimeter) << nameOf(c.edition);
        EXPECT_EQ(BSMT96.iSpecExposed(2), c.mode) << nameOf(c.edition);
        EXPECT_FLOAT_EQ(BSMT96.rSpecExposed(2, 1), c.exposed) << nameOf(c.edition);
    }
}

TEST_F(OlderEditionReaderTest, HouseWithoutWeatherLocationGetsTheLibrarysFirst) {
    switchRouterOn();
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        newHouseAtLevel(3);
        // With 0 the house names no location, and the city name is one the library does not have.
        // The load then has to replace number, name and region together, or they would describe
        // different places.
        RAWDAT.WTHRF = 0;
        RAWCHR.WTHCTY.assign("NOWHERE");
        write(edition);
        ASSERT_EQ(loadFile(), 0) << nameOf(edition);
        EXPECT_EQ(RAWDAT.WTHRF, 1);
        EXPECT_EQ(text(RAWCHR.WTHCTY), "CITY 1");
        EXPECT_EQ(RAWDAT.WTHREG, DIRWTH.LOCREG(1));
        // Both names go into the message as 20-character fields, padded with blanks, so the
        // expected line must be composed with the same width.
        EXPECT_TRUE(routed(composeLine(messageText(1553), {chars<20>("NOWHERE"), chars<20>("CITY 1")})));
    }
}

TEST_F(OlderEditionReaderTest, UserWeatherPathOfTheFirstFormatLevelsHolds80Characters) {
    home.write("Houses/user.wth", "a user weather file");
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        // Level 1 selects the short path; edition 2 then also has tables of 10 entries.
        newHouseAtLevel(1);
        RAWDAT.WTHRF = -1;
        FILNAM.WTHPTH.assign(pathOf("Houses/user.wth"));
        // The path depends on the directory the test runs in. One longer than 80 characters would
        // not fit in the file, so the test stops here rather than fail on a cut path.
        ASSERT_LE(text(FILNAM.WTHPTH).size(), 80u);
        FILNAM.USECTY.assign("USER CITY");
        FILNAM.USEPRV.assign("USER PROVINCE");
        RAWCHR.Company.assign("Builders Inc.");
        write(edition);
        FILNAM.WTHPTH.blank();
        FILNAM.USECTY.blank();
        ASSERT_EQ(loadFile(), 0) << nameOf(edition);
        EXPECT_EQ(text(FILNAM.WTHPTH), pathOf("Houses/user.wth"));
        EXPECT_EQ(text(FILNAM.USECTY), "USER CITY");
        EXPECT_EQ(text(FILNAM.USEPRV), "USER PROVINCE");
        // The company comes much later in the file. It arrives only if the reader took the path at
        // its short length and so kept its place.
        EXPECT_EQ(text(RAWCHR.Company), "Builders Inc.");
    }
}

// Statement 30 (GenDes(129..256), GenDat(97..256)) is optional in early
// edition-2 files only: an 8.7x file holds it whatever GenDes(124) says.
TEST_F(OlderEditionReaderTest, DesignWords129OfAn87xFileAreReadWhateverGenDes124) {
    const std::pair<Edition, int16_t> editions[] = {{Edition::Release87x, 77}, {Edition::EarlyEdition2, 0}};
    for (const auto& [edition, design200] : editions) {
        newHouseAtLevel(3);
        RAWDAT.GenDes(124) = 0;
        // Word 200 lies in statement 30. The 8.7x file brings the 77 back; edition 2 leaves the
        // statement out, and the word is 0 after the load.
        RAWDAT.GenDes(200) = 77;
        RAWCHR.Company.assign("Builders Inc.");
        write(edition);
        ASSERT_EQ(loadFile(), 0) << nameOf(edition);
        EXPECT_EQ(RAWDAT.GenDes(200), design200) << nameOf(edition);
        // Shows that the reader kept its place after the optional statement, whether it was there
        // or not.
        EXPECT_EQ(text(RAWCHR.Company), "Builders Inc.") << nameOf(edition);
    }
}

// Early edition-2 files coded the interior insulation coverage of the
// basement walls (QemOpt(21)) 3 where the current coding has 4.
struct WallCoverage {
    Edition edition;
    int32_t model, base, upgrade;
    int32_t modelAfter, baseAfter, upgradeAfter;
    int baseMessages, upgradeMessages;
};

TEST_F(OlderEditionReaderTest, Edition2BasementWallCoverage3BecomesTheCurrent4) {
    // The images are converted separately, with one message for each image changed. In the second
    // row the model has 3 but the base case 2: the model keeps its 3, and only the upgrade case
    // becomes 4. The 8.7x row keeps its 3 throughout.
    const WallCoverage cases[] = {
        {Edition::EarlyEdition2, 3, 3, 3, 4, 4, 4, 1, 1},
        {Edition::EarlyEdition2, 3, 2, 3, 3, 2, 4, 0, 1},
        {Edition::EarlyEdition2, 2, 4, 2, 2, 4, 2, 0, 0},
        {Edition::Release87x, 3, 3, 3, 3, 3, 3, 0, 0},
    };
    const std::string baseWords = "walls of the base case has been converted";
    const std::string upgradeWords = "walls of the upgrade case has been converted";
    for (const WallCoverage& c : cases) {
        newHouseAtLevel(3);
        RAWDAT.GenDes(86) = 1;
        QEM001.QemOpt(66) = 1;  // the file carries the case images
        QEM001.QemOpt(21) = c.model;
        setCaseOption(kBaseCase, 21, c.base);
        setCaseOption(kUpgradeCase, 21, c.upgrade);
        write(c.edition);
        // Boxes from the previous case would otherwise be counted again.
        boxes.clear();
        ASSERT_EQ(loadFile(), 0);
        const std::string what = std::string(nameOf(c.edition)) + ": " + std::to_string(c.model) + " " +
                                 std::to_string(c.base) + " " + std::to_string(c.upgrade);
        EXPECT_EQ(QEM001.QemOpt(21), c.modelAfter) << what;
        EXPECT_EQ(caseOption(kBaseCase, 21), c.baseAfter) << what;
        EXPECT_EQ(caseOption(kUpgradeCase, 21), c.upgradeAfter) << what;
        EXPECT_EQ(countShown(baseWords), c.baseMessages) << what;
        EXPECT_EQ(countShown(upgradeWords), c.upgradeMessages) << what;
    }
}

// An older file's quick-entry heating of gas, oil or propane, converted for
// a host: the equipment type and form the house generator builds for the
// model's entry, the gas and propane fireplaces and space heaters (13 to
// 16) their direct-vent furnace or boiler, oil's space heater (12) its
// combination system.
TEST_F(OlderEditionReaderTest, ConvertedHeatingIsTheEquipmentItsEntryBuilds) {
    struct Case {
        int16_t fuel;
        int32_t entry;
        int16_t type, form;
    };
    const Case cases[] = {{2, 1, 1, 1}, {2, 10, 5, 2}, {2, 13, 4, 1}, {2, 14, 4, 2},
                          {4, 15, 4, 1}, {4, 16, 4, 2}, {3, 12, 6, 2}};
    for (const Case& c : cases) {
        // The assertions below end the test at the first failure; the trace tells which row it
        // was.
        SCOPED_TRACE(::testing::Message() << "fuel " << c.fuel << ", entry " << c.entry);
        newHouseAtLevel(3);
        RAWDAT.GenDes(86) = 1;
        // The fuel stands in two places, the house's heating settings and the quick-entry model,
        // and both are set so that they agree.
        RAWDAT.heatingSettings(1) = c.fuel;
        QEM001.QemOpt(10) = c.fuel;
        QEM001.QemOpt(11) = c.entry;
        write(Edition::Release87x);
        ASSERT_EQ(loadFile(), 0);
        // The conversion works on the records, so it has to follow a successful load; type and
        // form are checked only after both.
        ASSERT_TRUE(convertOlderHouse(false));
        EXPECT_EQ(RAWDAT.HTGSUB, c.type);
        EXPECT_EQ(RAWDAT.GenDes(111), c.form);
    }
}

// Completion steps of edition 2 that the 8.7x reader does not have.
struct CompletionCase {
    Edition edition;
    int16_t design27;
    const char* foundationLetters;
    int16_t design128After, design129After, headerFoundationAfter;
};

TEST_F(OlderEditionReaderTest, Edition2CompletesTheHeaderFoundationAndBasementWords) {
    // With GenDes(27) at 1, a B as the third letter gives word 128 the value 2 and its absence 1,
    // and word 129 becomes 1. With GenDes(27) at 0 both words keep what the file has. The header
    // foundation becomes 1 in the edition-2 rows regardless, while the 8.7x row keeps all three
    // values.
    const CompletionCase cases[] = {
        {Edition::EarlyEdition2, 1, "  B ", 2, 1, 1},
        {Edition::EarlyEdition2, 1, "    ", 1, 1, 1},
        {Edition::EarlyEdition2, 0, "  B ", 7, 8, 1},
        {Edition::Release87x, 1, "  B ", 7, 8, 9},
    };
    for (const CompletionCase& c : cases) {
        newHouseAtLevel(3);
        RAWDAT.GenDes(27) = c.design27;
        // 7, 8 and 9 are values the completion does not produce, so a word still holding its own
        // was left alone.
        RAWDAT.GenDes(128) = 7;
        RAWDAT.GenDes(129) = 8;
        RAWDAT.GenDes(138) = 1;  // an 8.7x file carries statement 50
        RAWDAT.HdrFnd(1) = 9;
        RAWCHR.foundationLetters.assign(c.foundationLetters);
        write(c.edition);
        ASSERT_EQ(loadFile(), 0);
        const std::string what = std::string(nameOf(c.edition)) + ", GenDes(27) " +
                                 std::to_string(c.design27) + ", letters \"" + c.foundationLetters + "\"";
        EXPECT_EQ(RAWDAT.GenDes(128), c.design128After) << what;
        EXPECT_EQ(RAWDAT.GenDes(129), c.design129After) << what;
        EXPECT_EQ(RAWDAT.HdrFnd(1), c.headerFoundationAfter) << what;
        // The basement flag follows the third letter in both editions, independent of GenDes(27).
        EXPECT_EQ(CALDAT.BSMTFL, c.foundationLetters[2] == 'B' ? 1 : 0) << what;
    }
}

// The quick-entry model in the file, with all its statements.
void withLaterStatements() {
    RAWDAT.GenDes(86) = 1;
    QEM001.QemOpt(64) = 256;
    QEM001.QemOpt(109) = 256;
    QEM001.QemOpt(134) = 120997;
}

// Values out of range, and words older files did not hold yet.
void outOfRangeValues() {
    // Word 73 at 72 is what makes a load replace the WndRel values. Words 257 to 259 hold 1, 2 and
    // 4, and GenDes(32) is expected to come out as 7, their sum.
    const std::pair<int, int16_t> words[] = {{4, 9},   {14, 0},  {15, 0},  {16, -1},  {26, 5},
                                             {73, 72}, {85, 0},  {107, 0}, {170, 0},  {171, 0},
                                             {257, 1}, {258, 2}, {259, 4}};
    for (const auto& [k, value] : words) RAWDAT.GenDes(k) = value;
    RAWDAT.values47310(4) = 87.5f;
    RAWDAT.ABSVL1 = 5.0f;
    RAWDAT.WndRel(3, 1, 5) = 45.0f;
    CALDAT.EffMF = 0.0f;
    QEM001.QemOpt(161) = 5;
    QEM001.QemOpt(165) = 0;
    QEM001.QemOpt(62) = 3;
    RAWCHR.HseId0(8).assign("SPHModel 3");
}

TEST_F(OlderEditionReaderTest, CompleteFileHasItsValuesRepaired) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        newHouseAtLevel(3);
        withLaterStatements();
        outOfRangeValues();
        write(edition);
        ASSERT_EQ(loadFile(), 0) << nameOf(edition);
        EXPECT_EQ(RAWDAT.GenDes(4), 4);
        EXPECT_EQ(CALDAT.MASSTB, CONDAT.wallClassValues(4));
        EXPECT_EQ(RAWDAT.GenDes(14), 10);
        EXPECT_EQ(RAWDAT.GenDes(15), 2);
        EXPECT_EQ(RAWDAT.GenDes(16), 2);
        EXPECT_EQ(RAWDAT.ABSVL1, 0.4f);
        EXPECT_EQ(CALDAT.EffMF, 1.0f);
        EXPECT_EQ(RAWDAT.GenDes(73), 73);
        EXPECT_EQ(RAWDAT.WndRel(3, 1, 5), 181.1f);
        // This element was not set by the test, unlike the one before it: the replacement covers
        // the table and not just the value that stood out.
        EXPECT_EQ(RAWDAT.WndRel(8, 1, 64), 181.1f);
        EXPECT_EQ(RAWDAT.GenDes(85), 1);
        // The 87.5 was written in values47310(4) and is expected here after the load.
        EXPECT_EQ(RAWDAT.GenDat(67), 87.5f);
        EXPECT_EQ(RAWDAT.GenDes(32), 7);
        EXPECT_EQ(RAWDAT.GenDes(26), 0);
        EXPECT_EQ(RAWDAT.GenDes(107), 107);
        EXPECT_EQ(text(RAWCHR.HseId0(8)), "");
        // Only the edition-2 reader repairs the two quick-entry words.
        const bool edition2 = edition == Edition::EarlyEdition2;
        EXPECT_EQ(QEM001.QemOpt(161), edition2 ? -1 : 5) << nameOf(edition);
        EXPECT_EQ(QEM001.QemOpt(165), edition2 ? 3 : 0) << nameOf(edition);
        if (edition2) {
            for (const std::size_t c : {kBaseCase, kUpgradeCase}) {
                EXPECT_EQ(caseOption(c, 161), -1);
                EXPECT_EQ(caseOption(c, 165), 3);
            }
        }
    }
}

TEST_F(OlderEditionReaderTest, FileEndingInTheMiddleKeepsWhatWasReadAndStillCompactsTheCodes) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        newHouseAtLevel(3);
        withLaterStatements();
        outOfRangeValues();
        userCodesOfKinds570();
        RAWCHR.IUNITS.assign("M");
        RAWDAT.supplementaryHeaterSettings(1, 6) = 2;  // energy in BTU in a metric house
        RAWDAT.supplementaryHeaters(1, 2) = 1000.0f;
        // Computed before the read, from the value as written. The factor turns the energy of 1000
        // into the metric house's unit, and the setting is expected to go from 2 to 1 with it, so
        // that a second load would not convert again.
        const float converted = 1000.0f * CONDAT.CNVFAC(21);
        // The end in statement 39 lies after the user codes, the heaters and the design words, but
        // before the trailing group.
        write(edition, endingIn(39, 100));
        NEWHSE();
        DIRWTHC.CTYNAM(1).assign("CHANGED");  // mapping the library would read the directory again
        EXPECT_EQ(readFile(), kIoEndOfFile) << nameOf(edition);
        EXPECT_EQ(CODAT1.nUsrCod, 2);
        EXPECT_EQ(RAWDAT.GenDes(46), 2);
        EXPECT_EQ(text(CODAT2.uStrCd(2)), "CODE3");
        EXPECT_EQ(RAWDAT.supplementaryHeaterSettings(1, 6), 1);
        EXPECT_EQ(RAWDAT.supplementaryHeaters(1, 2), converted);
        // Of the repairs checked here, word 73 is done even for a file cut short. The words and
        // values below keep what the file had, since those repairs belong to a complete file.
        EXPECT_EQ(RAWDAT.GenDes(73), 73);
        EXPECT_EQ(RAWDAT.GenDes(4), 9);
        EXPECT_EQ(RAWDAT.GenDes(14), 0);
        EXPECT_EQ(RAWDAT.GenDes(15), 0);
        EXPECT_EQ(RAWDAT.GenDes(16), -1);
        EXPECT_EQ(RAWDAT.ABSVL1, 5.0f);
        EXPECT_EQ(CALDAT.EffMF, 0.0f);
        EXPECT_EQ(text(DIRWTHC.CTYNAM(1)), "CHANGED");
    }
}

TEST_F(OlderEditionReaderTest, CompleteFileMapsTheWeatherLibraryItWasSavedWith) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        newHouseAtLevel(3);
        write(edition);
        NEWHSE();
        // The mark is in memory only. Its disappearance shows that the reader went to the weather
        // directory again, the opposite of what the file ending in the middle must do.
        DIRWTHC.CTYNAM(1).assign("CHANGED");
        ASSERT_EQ(readFile(), 0) << nameOf(edition);
        EXPECT_EQ(text(DIRWTHC.CTYNAM(1)), "CITY 1") << nameOf(edition);
    }
}

// A count patched into the file beyond its table, and the error location
// reported (0: not checked, the file's check points not read yet).
struct RefusedCount {
    const char* what;
    // A plain function pointer, so the functions in the table may not capture anything; what they
    // need comes in through the file and the statement starts.
    void (*alter)(std::string& file, const StatementStarts& starts);
    int32_t location;
    bool only87x;  // the rooms follow the trailing group in 8.7x files only
};

// Counts in the header have fixed places, while later ones are found from the starts of their
// statements. Meter 3 has the third 4-byte count of statement 43, hence 8 bytes in; GenDes(130) is
// the second word of statement 30, which begins with GenDes(129), hence 2 bytes in.
const RefusedCount kRefusedCounts[] = {
    {"13 fuel-rate rows",
     [](std::string& f, const StatementStarts&) { patch<int16_t>(f, genDesInHeader(21), 13); }, 0, false},
    {"65 doors", [](std::string& f, const StatementStarts&) { patch<int16_t>(f, componentsInHeader(3), 65); },
     0, false},
    {"33 window code entries",
     [](std::string& f, const StatementStarts&) { patch<int16_t>(f, kWindowCodeEntriesInHeader, 33); }, 0,
     false},
    {"32 user codes",
     [](std::string& f, const StatementStarts&) { patch<int16_t>(f, genDesInHeader(46), 32); }, 9, false},
    {"9 lintels", [](std::string& f, const StatementStarts&) { patch<int16_t>(f, genDesInHeader(47), 9); }, 9,
     false},
    {"129 readings of meter 3",
     [](std::string& f, const StatementStarts& s) { patch<int32_t>(f, s.at(43) + 8, 129); }, 1103, false},
    {"33 rooms",
     [](std::string& f, const StatementStarts& s) { patch<int16_t>(f, s.at(30) + 2 * (130 - 129), 33); }, 0,
     true},
};

TEST_F(OlderEditionReaderTest, CountBeyondItsTableRefusesTheFile) {
    switchRouterOn();
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        for (const RefusedCount& refused : kRefusedCounts) {
            if (refused.only87x && edition != Edition::Release87x) continue;
            // Filled anew for each row, so the patched count is the only thing wrong with the
            // file.
            fillOlderHouse(edition, 3);
            writeAltered(edition, refused.alter);
            const std::string what = std::string(nameOf(edition)) + ": " + refused.what;
            EXPECT_EQ(loadFile(), kCountOutOfRange) << what;
            if (refused.location != 0) {
                EXPECT_TRUE(routed(errorLine(defaultTag(edition), refused.location, kCountOutOfRange)))
                    << what;
            }
        }
    }
}

TEST_F(OlderEditionReaderTest, WrongCheckWordRefusesTheFile) {
    for (const Edition edition : {Edition::Release87x, Edition::EarlyEdition2}) {
        newHouseAtLevel(3);
        RAWDAT.GenDes(84) = 1;
        RAWCHR.HseId0(1).assign("The house that was open");
        OlderEditionFile file;
        // Off by one from the expected word, with everything else in the file valid, so the
        // refusal can only come from the check word.
        file.checkWord = house::kCheckWord - 1;
        write(edition, file);
        EXPECT_EQ(loadFile(), house::kCheckWordWrong) << nameOf(edition);
        // After the refusal the house that was open must still be there under its name.
        EXPECT_EQ(text(RAWCHR.HseId0(1)), "The house that was open");
    }
}

}  // namespace
}  // namespace ovt::testing
