// The .FLC and archive .CST forms, byte by byte: what a new library and a
// library with a deleted block write, what a reader takes, and what it refuses.
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "app/fuel_cost_library/fuel_cost_library.h"

namespace ovt::fuelcost {
namespace {

// Little-endian fields written apart from the library's own writer.
struct Bytes {
    // Holds the bytes written so far. The methods below append to it and return the object itself,
    // so a whole file can be spelled out as one chain in the order of its fields.
    std::vector<uint8_t> v;
    // Low byte first: 0x8001 becomes 01 80.
    Bytes& u16(uint16_t x) {
        v.push_back(uint8_t(x));
        v.push_back(uint8_t(x >> 8));
        return *this;
    }
    Bytes& i32(int32_t x) {
        // The cast to unsigned comes before the shift, so a negative value such as a fuel of -1
        // gives its two's complement bytes, FF FF FF FF, and 9999 (0x270F) gives 0F 27 00 00.
        for (int k = 0; k < 4; ++k) v.push_back(uint8_t(uint32_t(x) >> (8 * k)));
        return *this;
    }
    // The float's bit pattern goes out as it stands, so 1.0f (0x3F800000) becomes 00 00 80 3F and
    // a NaN keeps its bits.
    Bytes& f32(float x) { return i32(std::bit_cast<int32_t>(x)); }
    // Writes the length in one byte, so it suits only texts shorter than 255 characters: 0xFF in
    // that place announces a longer length form.
    Bytes& text(const std::string& s) {
        v.push_back(uint8_t(s.size()));
        v.insert(v.end(), s.begin(), s.end());
        return *this;
    }
    // Introduces the class before the first record: the marker 0xFFFF, the schema, then the name's
    // length in 16 bits and the name with no terminator. Records after the first carry 0x8001
    // instead. The parameters let a test name a wrong class or schema.
    Bytes& classTag(const std::string& name = kBlockClass, uint16_t schema = 0) {
        u16(0xFFFF).u16(schema).u16(uint16_t(name.size()));
        v.insert(v.end(), name.begin(), name.end());
        return *this;
    }
    // A body: id, block id, comment, units, fuel, minimum, prices 1-4, units 1-4.
    Bytes& body(const std::string& id, int32_t blockId, int32_t fuel, float price1 = 0.1f, float units1 = 500) {
        // The 10 is the minimum charge and the 20 the minimum units. A library compared with these
        // bytes must hold the same values, with the comment "c" and units 1.
        text(id).i32(blockId).text("c").u16(1).i32(fuel).f32(10).f32(20);
        f32(price1).f32(0).f32(0).f32(0).f32(units1).f32(0).f32(0).f32(0);
        return *this;
    }
    // What follows the bodies: a count of 5, one default block id for each fuel, the read-only
    // flag in 32 bits and the next block id in 16. An entry of 9999 stands for a fuel without a
    // default.
    Bytes& tail(int16_t nextId = 3, int32_t readOnly = 0) {
        u16(5);
        for (int k = 0; k < 5; ++k) i32(9999);
        return i32(readOnly).u16(uint16_t(nextId));
    }
};

FuelCostLibrary newLibrary(int32_t fileType) {
    FuelCostLibrary library;
    library.OnNewDocument();
    // Set after OnNewDocument, so the form asked for holds whatever that call leaves.
    library.m_nFileType = fileType;
    return library;
}

TEST(FuelCostLibraryFormat, ANewLibrarySavedAtOnceInEitherForm) {
    // Both counts are zero and no class is named, since there is no record to introduce; the next
    // block id starts at 1.
    const Bytes empty = Bytes().u16(0).u16(0).tail(1);
    EXPECT_EQ(newLibrary(kArchiveCst).fileBytes(), empty.v);
    Bytes flc;
    // The .FLC form is the archive form with a version number, a 32-bit float, put in front.
    flc.f32(1.0f);
    flc.v.insert(flc.v.end(), empty.v.begin(), empty.v.end());
    EXPECT_EQ(newLibrary(kFlc).fileBytes(), flc.v);
}

TEST(FuelCostLibraryFormat, ADeletedBlockIsARecordButNoBody) {
    FuelCostLibrary library = newLibrary(kArchiveCst);
    library.AddBlock("R1", 0, 1);
    library.AddBlock("R2", 1, 2);
    // Set by hand to agree with the 3 that tail() writes by default.
    library.m_nNextBlockId = 3;
    // The values are those that body() writes; a difference in one field would fail the byte
    // comparison below.
    for (CFuelCostData& b : library.m_aBlocks) {
        b.m_strComment = "c";
        b.m_nUnits = 1;
        b.m_fMinCharge = 10;
        b.m_fMinUnits = 20;
        b.m_fPrice1 = 0.1f;
        b.m_fUnits1 = 500;
    }
    library.DeleteBlock(0);
    // Count A is 2 because the deleted R1 still has its record, while count B is 1 and only R2 has
    // a body after it. R2 is therefore written twice.
    const Bytes expected = Bytes().u16(2).classTag().body("R1", 1, 0).u16(0x8001).body("R2", 2, 1).u16(1).body("R2", 2, 1).tail();
    const std::vector<uint8_t> bytes = library.fileBytes();
    EXPECT_EQ(bytes, expected.v);

    FuelCostLibrary read;
    read.m_nFileType = kArchiveCst;
    ASSERT_EQ(read.readFile(bytes), ReadFault::None);
    ASSERT_EQ(read.m_aBlocks.size(), 1u);
    EXPECT_EQ(read.m_aBlocks[0].m_strRateId, "R2");
    EXPECT_EQ(read.m_aBlocks[0].m_nBlockId, 2);
    EXPECT_EQ(read.m_aBlocks[0].m_bDeleted, 0);
    EXPECT_EQ(read.m_nNextBlockId, 3);
    // Saving what was read drops the deleted block for good: both counts are now 1 and R2 carries
    // the class tag as the first record. The next block id stays 3, so the ids already given out
    // are not used again.
    EXPECT_EQ(read.fileBytes(), Bytes().u16(1).classTag().body("R2", 2, 1).u16(1).body("R2", 2, 1).tail().v);
}

// The bodies after count B are the library: they overwrite the records.
TEST(FuelCostLibraryFormat, TheBodiesOverwriteTheRecords) {
    // Two records but one body: NEW takes the first place, and OLD2, which no body covers, is not
    // part of the library.
    const Bytes file = Bytes().u16(2).classTag().body("OLD1", 1, 0).u16(0x8001).body("OLD2", 2, 0).u16(1).body("NEW", 7, 3).tail();
    FuelCostLibrary library;
    ASSERT_EQ(library.readFile(file.v), ReadFault::None);
    ASSERT_EQ(library.m_aBlocks.size(), 1u);
    EXPECT_EQ(library.m_aBlocks[0].m_strRateId, "NEW");
    EXPECT_EQ(library.m_aBlocks[0].m_nFuel, 3);
}

TEST(FuelCostLibraryFormat, VersionsUpToOneAreRead) {
    const Bytes rest = Bytes().u16(0).u16(0).tail(1);
    struct Case {
        float version;
        ReadFault fault;
    };
    // The last case is a NaN, which compares false with 1 in either direction; a reader that asked
    // only whether the version is above 1 would let it through.
    for (const Case c : {Case{0.5f, ReadFault::None}, Case{1.0f, ReadFault::None}, Case{1.5f, ReadFault::NewerVersion},
                         Case{std::bit_cast<float>(0x7FC00000u), ReadFault::NewerVersion}}) {
        Bytes file;
        file.f32(c.version);
        file.v.insert(file.v.end(), rest.v.begin(), rest.v.end());
        FuelCostLibrary library = newLibrary(kFlc);
        // The file holds no blocks, so this one disappears exactly when the file was taken and
        // stays when it was refused.
        library.AddBlock("KEPT", 0, 1);
        EXPECT_EQ(library.readFile(file.v), c.fault) << c.version;
        EXPECT_EQ(library.m_aBlocks.empty(), c.fault == ReadFault::None) << c.version;
    }
}

TEST(FuelCostLibraryFormat, EveryRefusalKeepsTheLibraryAsItWas) {
    // The well-formed file that the cases below depart from; the last check of the test reads it,
    // which shows that the refusals come from the departures.
    const Bytes good = Bytes().u16(1).classTag().body("A", 1, 0).u16(1).body("A", 1, 0).tail();
    struct Case {
        const char* what;
        Bytes file;
        ReadFault fault;
    };
    Bytes truncated = good;
    // Takes away the high byte of the next block id, the last field, so the reader has seen all
    // the blocks before it finds the fault.
    truncated.v.pop_back();
    // A count of 0xFFFF says that the real count follows in 32 bits. It claims 100000 records
    // where the bytes hold one; the + 2 skips the good file's own 16-bit count.
    Bytes hugeCount = Bytes().u16(0xFFFF).i32(100000);
    hugeCount.v.insert(hugeCount.v.end(), good.v.begin() + 2, good.v.end());
    // In the class reference cases, 0x0002 lacks the top bit that marks 0x8001 as a reference to a
    // class, and 0x8001 on the first record points to a class not yet named.
    const Case cases[] = {
        {"another class", Bytes().u16(1).classTag("CFuelCostDatb").body("A", 1, 0).u16(1).body("A", 1, 0).tail(),
         ReadFault::UnknownClass},
        {"another schema", Bytes().u16(1).classTag(kBlockClass, 1).body("A", 1, 0).u16(1).body("A", 1, 0).tail(),
         ReadFault::UnknownClass},
        {"a second record by object reference",
         Bytes().u16(2).classTag().body("A", 1, 0).u16(0x0002).body("B", 2, 0).u16(1).body("A", 1, 0).tail(),
         ReadFault::BadClassReference},
        {"a second record naming the class again",
         Bytes().u16(2).classTag().body("A", 1, 0).classTag().body("B", 2, 0).u16(1).body("A", 1, 0).tail(),
         ReadFault::BadClassReference},
        {"a first record without the class", Bytes().u16(1).u16(0x8001).body("A", 1, 0).u16(1).body("A", 1, 0).tail(),
         ReadFault::BadClassReference},
        {"count B above count A",
         Bytes().u16(1).classTag().body("A", 1, 0).u16(2).body("A", 1, 0).body("B", 2, 0).tail(),
         ReadFault::MoreBodiesThanRecords},
        {"a count the bytes cannot hold", hugeCount, ReadFault::Truncated},
        {"the last byte missing", truncated, ReadFault::Truncated},
        {"nothing at all", Bytes(), ReadFault::Truncated},
    };
    for (const Case& c : cases) {
        // The library starts with a block and a next id of 2, where the files carry 3, so a reader
        // that stored anything before finding the fault would show here.
        FuelCostLibrary library = newLibrary(kArchiveCst);
        library.AddBlock("KEPT", 2, 1);
        library.m_nNextBlockId = 2;
        EXPECT_EQ(library.readFile(c.file.v), c.fault) << c.what;
        ASSERT_EQ(library.m_aBlocks.size(), 1u) << c.what;
        EXPECT_EQ(library.m_aBlocks[0].m_strRateId, "KEPT") << c.what;
        EXPECT_EQ(library.m_nNextBlockId, 2) << c.what;
        EXPECT_FALSE(describe(c.fault).empty()) << c.what;
    }
    FuelCostLibrary library;
    EXPECT_EQ(library.readFile(good.v), ReadFault::None);
}

// A default array of another length is kept as read; fuels beyond it have no default.
TEST(FuelCostLibraryFormat, AShortDefaultArrayIsKeptAndWrittenBack) {
    // The array has two entries instead of five, so tail() cannot write it: fuel 0 has no default,
    // and fuel 1 has block id 4, which is G.
    Bytes file = Bytes().u16(1).classTag().body("G", 4, 1).u16(1).body("G", 4, 1).u16(2).i32(9999).i32(4);
    file.i32(0).u16(5);
    FuelCostLibrary library;
    ASSERT_EQ(library.readFile(file.v), ReadFault::None);
    EXPECT_EQ(library.m_aDefaultBlock.values, (std::vector<uint32_t>{9999, 4}));
    EXPECT_TRUE(library.isDefault(library.m_aBlocks[0]));
    // Fuel 4 lies past the two entries, and asking for its default must not read beyond the array.
    EXPECT_EQ(library.defaultBlockOf(4), kNoDefault);
    EXPECT_EQ(library.fileBytes(), file.v);
}

TEST(FuelCostLibraryFormat, WriteReadWriteKeepsEveryByte) {
    FuelCostLibrary library = newLibrary(kFlc);
    // A version below 1 is kept and written back, not raised to 1.
    library.m_fVersion = 0.5f;
    library.m_bReadOnly = 1;
    for (int k = 0; k < 3; ++k) {
        CFuelCostData& block = library.m_aBlocks[std::size_t(library.AddBlock("Block " + std::to_string(k + 1), k, k + 1))];
        block.m_fMinCharge = 12.5f * float(k);
        block.m_fUnits2 = 999999.9f;
        block.m_nUnits = int16_t(k + 1);
    }
    // 70000 is 0x11170, too large for a 16-bit length, so it takes the 32-bit form; the 300
    // characters of the next comment are too many for one byte but fit 16 bits.
    library.m_aBlocks[1].m_strComment = std::string(70000, 'x');
    library.m_aBlocks[2].m_strComment = std::string(300, '\xE9');
    library.setDefault(library.m_aBlocks[2]);
    library.m_nNextBlockId = 4;
    const std::vector<uint8_t> bytes = library.fileBytes();
    FuelCostLibrary read;
    read.m_nFileType = kFlc;
    ASSERT_EQ(read.readFile(bytes), ReadFault::None);
    EXPECT_EQ(read.m_aBlocks, library.m_aBlocks);
    EXPECT_EQ(read.m_fVersion, 0.5f);
    EXPECT_EQ(read.m_bReadOnly, 1);
    // Writing again also covers what the comparisons above leave out, such as the default set for
    // the third block's fuel.
    EXPECT_EQ(read.fileBytes(), bytes);
    // The long comment's length: 0xFF, 0xFFFF, then 32 bits.
    const std::string marker = {'\xFF', '\xFF', '\xFF', '\x70', '\x11', '\x01', '\x00'};
    EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(marker), std::string::npos);
}

// A block no tariff can have is refused in both forms, as the core's text
// form refuses it, naming the block (the field in the user's words needs
// the core's texts: ovthost's tests read it); deleted records are no part
// of the library and are not looked at.
TEST(FuelCostLibraryFormat, AnImpossibleBlockIsRefusedInEitherForm) {
    struct Case {
        const char* what;
        std::function<void(Bytes&)> second;  // the second live body, after its id
    };
    // Rate block 2 runs from units1 to 1000 at 0.05.
    const auto body = [](int32_t fuel, float minCharge, float minUnits, float price1, float units1,
                         int16_t unitsCode = 1) {
        // Captured by copy, because the function runs in the loop below, long after these
        // parameters are gone.
        return [=](Bytes& b) {
            b.i32(2).text("c").u16(uint16_t(unitsCode)).i32(fuel).f32(minCharge).f32(minUnits);
            b.f32(price1).f32(0.05f).f32(0).f32(0).f32(units1).f32(1000).f32(0).f32(0);
        };
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each row spoils one thing and leaves the rest valid, so the refusal can have no other cause.
    // In the second, a minimum covering 9000 units passes the first block's limit of 500.
    const Case cases[] = {
        {"a price of -1", body(0, 10, 20, -1.0f, 500)},
        {"a minimum covering 9,000 units, above the first limit", body(0, 10, 9000, 0.1f, 500)},
        {"a price of 1e30", body(1, 10, 20, 1e30f, 500)},
        {"a minimum charge that is no number", body(1, nan, 20, 0.1f, 500)},
        {"a negative minimum charge", body(2, -5, 20, 0.1f, 500)},
        {"the fuel 2^31-1", body(std::numeric_limits<int32_t>::max(), 10, 20, 0.1f, 500)},
        {"the fuel 5", body(5, 10, 20, 0.1f, 500)},
        {"the fuel -1", body(-1, 10, 20, 0.1f, 500)},
        {"electricity in units 3", body(0, 10, 20, 0.1f, 500, 3)},
        {"natural gas in units 5", body(1, 10, 20, 0.1f, 500, 5)},
        {"wood in units 0", body(4, 10, 20, 0.1f, 500, 0)},
        {"oil in units -1", body(2, 10, 20, 0.1f, 500, -1)},
        {"propane in units 99", body(3, 10, 20, 0.1f, 500, 99)},
    };
    for (const int32_t form : {kArchiveCst, kFlc}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (form == kFlc ? " (.FLC)" : " (.CST)"));
            Bytes file;
            if (form == kFlc) file.f32(1.0f);
            // Both records are good and so is the first body; only the second body, whose id is
            // written here and whose other fields come from the case, is at fault. The block
            // refused is thus number 2, counted from 1.
            file.u16(2).classTag().body("A", 1, 0).u16(0x8001).body("B", 2, 0).u16(2).body("A", 1, 0).text("B");
            c.second(file);
            file.tail();
            FuelCostLibrary library = newLibrary(form);
            library.AddBlock("KEPT", 2, 1);
            RefusedBlock refused;
            EXPECT_EQ(library.readFile(file.v, &refused), ReadFault::ImpossibleBlock);
            EXPECT_EQ(refused.number, 2);
            EXPECT_EQ(refused.rateId, "B");
            ASSERT_EQ(library.m_aBlocks.size(), 1u);
            EXPECT_EQ(library.m_aBlocks[0].m_strRateId, "KEPT");
            const std::string reason = describe(ReadFault::ImpossibleBlock, refused);
            EXPECT_NE(reason.find("in its block 2"), std::string::npos) << reason;
        }
    }
    // The price of -1 sits in the second record, but count B is 1, so that record has no body and
    // the file is read.
    Bytes deletedOnly = Bytes().u16(2).classTag().body("A", 1, 0).u16(0x8001).body("B", 2, 0, -1.0f).u16(1);
    deletedOnly.body("A", 1, 0).tail();
    EXPECT_EQ(newLibrary(kArchiveCst).readFile(deletedOnly.v), ReadFault::None);
}

TEST(FuelCostLibraryFormat, TheExtensionChoosesTheForm) {
    FuelCostLibrary library;
    // The case of the extension does not matter, and one that is neither form, such as .txt, is
    // taken as the archive form.
    for (const auto& [path, type] : std::vector<std::pair<std::string, int32_t>>{
             {"/a/lib.flc", kFlc}, {"/a/LIB.CST", kArchiveCst}, {"/a/lib.txt", kArchiveCst}, {"/a/b.FLC", kFlc}}) {
        library.setFileTypeOf(path);
        EXPECT_EQ(library.m_nFileType, type) << path;
    }
    // With a file type that is neither form, nothing is written, not even the counts.
    library.m_nFileType = 7;
    EXPECT_TRUE(library.fileBytes().empty());
}

}  // namespace
}  // namespace ovt::fuelcost
