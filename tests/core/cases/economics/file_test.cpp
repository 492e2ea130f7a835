// The economics file: its exact bytes in both forms, with and without the
// results blocks, read back; the files refused with the records left as they
// were; and a save that fails keeping the previous file.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/cases/economics/economics_file.h"
#include "core/file_contents.h"
#include "core/records/filnam.h"
#include "economics_fixture.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

using EconomicsFileTest = EconomicsTest;

// Three years make a yearly block of 3 * 40 = 120 bytes, which fits one container block, while the
// 340 bytes of inputs need three.
constexpr int32_t kPeriod = 3;

// Distinct values in every field the file carries.
void fillRecords(bool results) {
    EcodatRecord& e = ECODAT;
    e.NUMBRH = 2;
    ECODATC.EcoNam(1).assign("Base house");
    ECODATC.EcoNam(2).assign("Upgrade");
    for (int j = 1; j <= 2; ++j) {
        e.EcoOn(j) = 1;
        e.EcoLoan(j) = 10.0f * j + 0.5f;
        e.EcoPmt(j) = 20.0f * j + 0.25f;
        for (int k = 1; k <= 5; ++k) e.EcoAmt(j, k) = 100.0f * j + k;
        for (int k = 1; k <= 2; ++k) {
            // The digits spell the indices, so ItmOn(1, 2) is 12 and ItmOn(2, 1) is 21, and a file
            // with the two indices swapped cannot pass.
            e.ItmOn(j, k) = 10 * j + k;
            e.ItmYr(j, k) = j + k;
            for (int m = 1; m <= 2; ++m) e.ItmAmt(j, k, m) = 1000.0f * j + 100.0f * k + m;
        }
        for (int y = 1; y <= kPeriod; ++y) {
            e.EcoPay(j, y) = y + 0.125f * j;
            e.EcoMnt(j, y) = 2.0f * y + 0.125f * j;
            e.EcoNrg(j, y) = 3.0f * y + 0.125f * j;
            e.EcoOth(j, y) = 4.0f * y + 0.125f * j;
            e.EcoTot(j, y) = 5.0f * y + 0.125f * j;
        }
    }
    for (int k = 1; k <= 5; ++k) e.EcoPct(k) = 1.0f + k;
    for (int k = 1; k <= 4; ++k) e.EcoOpt(k) = 50.0f + k;
    e.OptRes(1) = 61.0f;
    e.OptRes(2) = 62.0f;
    e.EcoYrs(1) = kPeriod;
    e.EcoYrs(2) = 5;
    for (int k = 1; k <= 8; ++k) {
        e.EcoFlg(k) = k;
        // Only EcoDone(1) follows the argument, since it decides whether the results blocks belong
        // in the file. The others get 32 to 38 just to be distinct.
        e.EcoDone(k) = k == 1 ? (results ? 1 : 0) : 30 + k;
        e.EcoRpF(k) = 8 + k;
    }
    e.BrkYr = 7;
    e.SmpPay = 1.5f;
    e.DscPay = 2.5f;
    e.RetPct = 3.5f;
    e.PvSav = 4.5f;
}

// The bytes the layout gives for those values, built field by field.
class Bytes {
public:
    // Copies the value's memory as it stands, so the expected bytes are in the byte order of the
    // machine running the test.
    Bytes& i4(int32_t v) { return raw(&v, 4); }
    Bytes& r4(float v) { return raw(&v, 4); }
    Bytes& text(std::string_view t, std::size_t n) {
        std::string padded(t);
        // Pads with blanks to the field width; a longer text would be cut to it.
        padded.resize(n, ' ');
        bytes += padded;
        return *this;
    }
    std::string bytes;

private:
    Bytes& raw(const void* v, std::size_t n) {
        bytes.append(static_cast<const char*>(v), n);
        return *this;
    }
};

// In the two-case arrays the case index runs fastest, so each pair of values is case 1 followed by
// case 2. The block comes to 340 bytes, which with the version word gives the 344 the save test
// expects. A change to the layout has to be made here, in fillRecords and in the offsets of the
// refusal test.
std::string inputsBlock(bool results) {
    Bytes b;
    b.i4(2).text("Base house", 30).text("Upgrade", 30);
    for (int k = 1; k <= 5; ++k) b.r4(1.0f + k);
    // Gives 101, 201, 102, 202 and so on: one kind of cost for both cases, then the next kind.
    for (int k = 1; k <= 5; ++k) b.r4(100.0f + k).r4(200.0f + k);
    b.r4(10.5f).r4(20.5f).r4(20.25f).r4(40.25f);
    b.i4(11).i4(21).i4(12).i4(22);
    b.i4(1).i4(1);
    // The amount index m is outermost, then the item k, then the case: 1101, 2101, 1201, 2201, and
    // then the same four ending in 2.
    for (int m = 1; m <= 2; ++m) {
        for (int k = 1; k <= 2; ++k) b.r4(1000.0f + 100.0f * k + m).r4(2000.0f + 100.0f * k + m);
    }
    for (int k = 1; k <= 4; ++k) b.r4(50.0f + k);
    b.r4(61.0f).r4(62.0f).i4(kPeriod).i4(5);
    // ItmYr is j + k, so the order (1,1), (2,1), (1,2), (2,2) gives 2, 3, 3, 4.
    b.i4(2).i4(3).i4(3).i4(4);
    for (int k = 1; k <= 8; ++k) b.i4(k);
    for (int k = 1; k <= 8; ++k) b.i4(k == 1 ? (results ? 1 : 0) : 30 + k);
    for (int k = 1; k <= 8; ++k) b.i4(8 + k);
    return b.bytes;
}

std::string figuresBlock() { return Bytes().i4(7).r4(1.5f).r4(2.5f).r4(3.5f).r4(4.5f).bytes; }

std::string yearsBlock() {
    Bytes b;
    for (int y = 1; y <= kPeriod; ++y) {
        // The scales 1 to 5 stand for EcoPay, EcoMnt, EcoNrg, EcoOth and EcoTot in file order.
        // Year 2 at scale 3 gives 6.125 for case 1 and 6.25 for case 2. Ten reals make 40 bytes a
        // year.
        for (float scale : {1.0f, 2.0f, 3.0f, 4.0f, 5.0f}) b.r4(scale * y + 0.125f).r4(scale * y + 0.25f);
    }
    return b.bytes;
}

// One record of the record container: blocks of at most 128 bytes.
std::string containerRecord(const std::string& data) {
    std::string out;
    std::size_t at = 0;
    // A block of exactly 128 bytes leaves the loop and is written as the last one. The 340 bytes
    // of inputs become two full blocks marked 129 and a last block of 84.
    while (data.size() - at > 128) {
        out += char(129) + data.substr(at, 128) + char(129);
        at += 128;
    }
    // The last block carries its own length before and after the data, where the full blocks carry
    // 129.
    const char last = char(data.size() - at);
    return out + last + data.substr(at) + last;
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // a test loads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

const std::string kVersion = Bytes().i4(kEconomicsFileVersion).bytes;

TEST_F(EconomicsFileTest, SavedBytesFollowTheLayoutWithAndWithoutResults) {
    for (const bool results : {false, true}) {
        fillRecords(results);
        FILNAM.HFILE1.assign(path("case.eco"));
        ASSERT_EQ(run(ECO_SAVE), 1);
        const std::string saved = fileContents(path("case.eco"));
        const std::string expected =
            kVersion + inputsBlock(results) + (results ? figuresBlock() + yearsBlock() : std::string());
        // 344 is the version word plus 340 bytes of inputs. With results, the 20 bytes of figures
        // and 120 of yearly costs bring it to 484.
        EXPECT_EQ(saved.size(), results ? 344u + 20u + 40u * kPeriod : 344u);
        EXPECT_TRUE(saved == expected) << "results " << results;
    }
}

TEST_F(EconomicsFileTest, BothFormsReadBackEveryField) {
    for (const bool results : {false, true}) {
        fillRecords(results);
        const EcodatRecord filled = ECODAT;
        const EcodatcRecord names = ECODATC;
        const std::string blocks[3] = {inputsBlock(results), figuresBlock(), yearsBlock()};
        const std::string current = kVersion + blocks[0] + (results ? blocks[1] + blocks[2] : "");
        // The older form has no version word: it opens with byte 75, wraps each block as a
        // container record of its own and closes with byte 130.
        std::string older = std::string(1, char(75)) + containerRecord(blocks[0]);
        if (results) older += containerRecord(blocks[1]) + containerRecord(blocks[2]);
        older += char(130);
        for (const std::string& bytes : {current, older}) {
            writeBytes(path("in.eco"), bytes);
            // Clears what fillRecords wrote, so the values compared below can only have come from
            // the file.
            run(ECO_RESET);
            FILNAM.HFILE1.assign(path("in.eco"));
            EXPECT_EQ(run(ECO_LOAD), 1);
            // Without results the file carries neither figures nor yearly costs, so these fields
            // still hold what the reset left. Copying them from the filled record lets one
            // comparison cover the whole of it.
            if (!results) {
                ECODAT.BrkYr = filled.BrkYr;
                ECODAT.SmpPay = filled.SmpPay;
                ECODAT.DscPay = filled.DscPay;
                ECODAT.RetPct = filled.RetPct;
                ECODAT.PvSav = filled.PvSav;
                for (int y = 1; y <= kPeriod; ++y) {
                    for (int j = 1; j <= 2; ++j) {
                        ECODAT.EcoPay(j, y) = filled.EcoPay(j, y);
                        ECODAT.EcoMnt(j, y) = filled.EcoMnt(j, y);
                        ECODAT.EcoNrg(j, y) = filled.EcoNrg(j, y);
                        ECODAT.EcoOth(j, y) = filled.EcoOth(j, y);
                        ECODAT.EcoTot(j, y) = filled.EcoTot(j, y);
                    }
                }
            }
            EXPECT_EQ(std::memcmp(&ECODAT, &filled, sizeof filled), 0) << "results " << results;
            EXPECT_EQ(std::memcmp(&ECODATC, &names, sizeof names), 0);
            EXPECT_TRUE(boxes.shown().empty());
        }
    }
}

TEST_F(EconomicsFileTest, RefusedFilesLeaveTheRecordsAsTheyWere) {
    fillRecords(true);
    const std::string whole = kVersion + inputsBlock(true) + figuresBlock() + yearsBlock();
    std::string tooManyYears = kVersion + inputsBlock(true);
    // Adds up the fields ahead of EcoYrs(1), version word included, and gives 224. It has to
    // follow inputsBlock, or the 51 lands in another field.
    const std::size_t periodAt = 4 + 4 + 60 + 20 + 40 + 8 + 8 + 16 + 8 + 32 + 16 + 8;
    const int32_t fiftyOne = 51;
    std::memcpy(tooManyYears.data() + periodAt, &fiftyOne, 4);
    // Supplies all 40 * 51 bytes that the count asks for, so the file is not too short and the
    // count itself is what must be refused.
    tooManyYears += figuresBlock() + std::string(40 * 51, '\0');
    // 0xFF bytes, as a damaged file holds them, read as reals are no numbers.
    const std::string noNumber(4, char(0xFF));
    // Offset 88, past the version word, the case count, two names of 30 and five percentages, is
    // EcoAmt(1, 1).
    const std::size_t firstAmountAt = 4 + 4 + 60 + 20;
    std::string amountNoNumber = whole;
    amountNoNumber.replace(firstAmountAt, 4, noNumber);
    // The last 4 skips BrkYr, a whole number, so the damage falls on SmpPay, the first real of the
    // figures.
    const std::size_t paybackAt = 4 + kEconomicsInputsBytes + 4;
    std::string paybackNoNumber = whole;
    paybackNoNumber.replace(paybackAt, 4, noNumber);
    std::string yearNoNumber = whole;
    // The last four bytes are EcoTot(2, 3), so a loader has to check the yearly block to its very
    // end before it changes the records.
    yearNoNumber.replace(whole.size() - 4, 4, noNumber);
    const std::string olderCut =
        std::string(1, char(75)) + containerRecord(inputsBlock(true)) + containerRecord(figuresBlock()) + char(130);
    struct Row {
        const char* what;
        std::string bytes;
    };
    // The whole file has 484 bytes: 300 stops 44 short of the end of the inputs, and 474 stops
    // within the last year.
    const Row rows[] = {
        {"ends inside the inputs", whole.substr(0, 300)},
        {"ends inside the yearly block", whole.substr(0, whole.size() - 10)},
        {"a yearly block past 50 years", tooManyYears},
        {"older form without its yearly record", olderCut},
        {"shorter than the version word", whole.substr(0, 2)},
        {"a capital that is no number", amountNoNumber},
        {"a stored payback that is no number", paybackNoNumber},
        {"a yearly cost that is no number", yearNoNumber},
    };
    for (const Row& row : rows) {
        run(ECO_RESET);
        // Neither a reset nor the file gives this amount, so a load that cleared or partly filled
        // the record before refusing would change it.
        ECODAT.EcoAmt(1, 1) = 777.0f;
        const EcodatRecord before = ECODAT;
        writeBytes(path("bad.eco"), row.bytes);
        FILNAM.HFILE1.assign(path("bad.eco"));
        boxes.clear();
        EXPECT_EQ(run(ECO_LOAD), 0) << row.what;
        EXPECT_TRUE(shownBox("could not be read")) << row.what << ": alert 112";
        EXPECT_EQ(std::memcmp(&ECODAT, &before, sizeof before), 0) << row.what;
    }
}

TEST_F(EconomicsFileTest, MissingFileIsNotReadAndShowsNothing) {
    FILNAM.HFILE1.assign(path("none.eco"));
    EXPECT_EQ(run(ECO_LOAD), 0);
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EconomicsFileTest, FailedSaveReportsTheFileAndKeepsThePreviousOne) {
    writeBytes(path("kept.eco"), "previous");
    // Without write permission the save cannot replace the contents, which must still read
    // "previous" afterwards.
    fs::permissions(path("kept.eco"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fillRecords(true);
    FILNAM.HFILE1.assign(path("kept.eco"));
    EXPECT_EQ(run(ECO_SAVE), 0);
    EXPECT_FALSE(boxes.shown().empty()) << "the file error is reported";
    EXPECT_EQ(fileContents(path("kept.eco")), "previous");
    FILNAM.HFILE1.assign(path("missing-folder/new.eco"));
    EXPECT_EQ(run(ECO_SAVE), 0);
    EXPECT_FALSE(fs::exists(path("missing-folder/new.eco")));
    FILNAM.HFILE1.blank();
    // Drops the messages of the two failed saves above, so the last check sees only what the blank
    // name causes.
    boxes.clear();
    EXPECT_EQ(run(ECO_SAVE), 0) << "no file named";
    EXPECT_FALSE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::testing
