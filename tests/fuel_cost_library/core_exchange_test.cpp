// The core's side of a library: the load for the core through FCSTREC and
// FCSTFUN, the default rate ids it leaves, and the conversion to and from
// the core's text form.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "app/fuel_cost_library/legacy_fuel_cost.h"
#include "app/started_core.h"
#include "core/include/ovtcore.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::fuelcost {
namespace {

const FuelCostMessages kMessages{"Lumiva", "Empty file name!", "Only the first 80 of %1 blocks", "Cannot read %1"};

class CoreExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::startedCore());
        FUELC01.NUMFUEL = 7;
    }

    std::string write(const std::string& name, const FuelCostLibrary& library) {
        const std::filesystem::path path = folder.path() / name;
        const std::vector<uint8_t> bytes = library.fileBytes();
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return path.string();
    }

    // A library of `count` blocks of fuels 0, 1, 2, ... in turn, ids R1, R2, ...
    static FuelCostLibrary library(int count, int32_t fileType) {
        FuelCostLibrary library;
        library.OnNewDocument();
        library.m_nFileType = fileType;
        for (int k = 0; k < count; ++k) {
            const std::string number = std::to_string(k + 1);
            CFuelCostData& b = library.m_aBlocks[std::size_t(library.AddBlock(std::string("R").append(number), k % kFuels, k + 1))];
            b.m_strComment = std::string("comment ").append(number);
            b.m_nUnits = 1;
            b.m_fMinUnits = 10;
            b.m_fMinCharge = 12.5f;
            b.m_fUnits1 = 500;
            b.m_fPrice1 = 0.08f + 0.01f * float(k);
        }
        library.m_nNextBlockId = int16_t(count + 1);
        return library;
    }

    static std::string coreId(int g) { return std::string(FUELC02.FuelID(std::size_t(g)).view().substr(0, 8)); }

    testing::TemporaryFolder folder;
    testing::ScriptedMessageBoxes boxes;
    DefaultRateIds ids = DefaultRateIds(10, "kept");
};

TEST_F(CoreExchangeTest, ThreeBlocksWithTheGasDefaultReachTheCoreInOrder) {
    for (int32_t type : {kFlc, kArchiveCst}) {
        FuelCostLibrary lib = library(3, type);
        lib.setDefault(lib.m_aBlocks[1]);
        const std::string path = write(type == kFlc ? "three.FLC" : "three.cst", lib);
        loadFuelCostForCore(path + std::string(40, ' '), kMessages, ids);
        ASSERT_EQ(FUELC01.NUMFUEL, 3) << type;
        // The texts end at a NUL, the rest of the field blank.
        EXPECT_EQ(coreId(1), std::string("R1\0     ", 8));
        EXPECT_EQ(coreId(2), std::string("R2\0     ", 8));
        EXPECT_EQ(FUELC01.FUELTYP(2), 2);
        EXPECT_FLOAT_EQ(FUELC01.FUELRT(2, 1), 10);
        EXPECT_FLOAT_EQ(FUELC01.FUELRT(2, 2), 12.5f);
        EXPECT_FLOAT_EQ(FUELC01.FUELRT(2, 4), 0.09f);
        EXPECT_EQ(ids[1], "R2");
        for (std::size_t k : {0u, 2u, 3u, 4u}) EXPECT_EQ(ids[k], "") << k;
        EXPECT_TRUE(boxes.shown().empty());
    }
}

TEST_F(CoreExchangeTest, NamesThatReadNothing) {
    loadFuelCostForCore(std::string(256, ' '), kMessages, ids);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Empty file name!");
    EXPECT_EQ(FUELC01.NUMFUEL, 7);
    EXPECT_EQ(ids[0], "kept");

    // Another extension reads nothing: the core hears of no blocks, the ids stay.
    loadFuelCostForCore(write("library.txt", library(2, kArchiveCst)), kMessages, ids);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    EXPECT_EQ(ids[0], "kept");
}

TEST_F(CoreExchangeTest, AnArchiveThatDoesNotOpenOrReadReachesNothingToTheCore) {
    auto buffer = std::make_unique<FcstrecRecord>();
    const CLegacyFuelCost legacy(kMessages);
    EXPECT_EQ(legacy.LoadLibrary((folder.path() / "missing.cst").string(), *buffer, ids), kFileNotFound);
    EXPECT_EQ(legacy.LoadLibrary((folder.path() / "no/such/folder.cst").string(), *buffer, ids), kFileNotFound);
    std::ofstream(folder.path() / "text.cst") << "not an archive\n";
    EXPECT_EQ(legacy.LoadLibrary((folder.path() / "text.cst").string(), *buffer, ids), kInvalidFile);
    loadFuelCostForCore((folder.path() / "text.cst").string(), kMessages, ids);
    EXPECT_EQ(FUELC01.NUMFUEL, 7);
    EXPECT_EQ(ids[0], "kept");
    EXPECT_TRUE(boxes.shown().empty());

    // An .FLC that does not read is reported, and the core gets no blocks.
    std::ofstream(folder.path() / "text.flc") << "not an archive\n";
    loadFuelCostForCore((folder.path() / "text.flc").string(), kMessages, ids);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Cannot read " + (folder.path() / "text.flc").string());
}

// A library holding a block no tariff can have hands the core nothing, in
// either form, rather than prices below zero.
TEST_F(CoreExchangeTest, AnImpossibleBlockReachesNothingToTheCore) {
    FuelCostLibrary lib = library(3, kArchiveCst);
    lib.m_aBlocks[1].m_fPrice1 = -1.0f;
    const CLegacyFuelCost legacy(kMessages);
    auto buffer = std::make_unique<FcstrecRecord>();
    EXPECT_EQ(legacy.LoadLibrary(write("negative.cst", lib), *buffer, ids), kInvalidFile);
    EXPECT_EQ(buffer->blockCount, 0);
    EXPECT_EQ(ids[0], "kept");

    lib.m_nFileType = kFlc;
    loadFuelCostForCore(write("negative.flc", lib), kMessages, ids);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Cannot read " + (folder.path() / "negative.flc").string());
}

// A writer asks the library for the block its reader would refuse: the
// first live one, numbered among the live blocks as the reader numbers
// them; a deleted block is no part of the file's library.
TEST_F(CoreExchangeTest, TheWritersCheckNamesTheBlockTheReaderWouldRefuse) {
    FuelCostLibrary lib = library(3, kArchiveCst);
    RefusedBlock refused;
    EXPECT_FALSE(lib.hasImpossibleBlock(refused));
    lib.m_aBlocks[2].m_fPrice1 = -1.0f;
    lib.DeleteBlock(0);
    ASSERT_TRUE(lib.hasImpossibleBlock(refused));
    EXPECT_EQ(refused.number, 2);
    EXPECT_EQ(refused.rateId, "R3");
    EXPECT_FALSE(refused.field.empty());
    FuelCostLibrary read;
    read.m_nFileType = kArchiveCst;
    RefusedBlock readRefused;
    const std::vector<uint8_t> bytes = lib.fileBytes();
    EXPECT_EQ(read.readFile(bytes, &readRefused), ReadFault::ImpossibleBlock);
    EXPECT_EQ(readRefused.number, refused.number);
    EXPECT_EQ(readRefused.field, refused.field);
    lib.DeleteBlock(2);
    EXPECT_FALSE(lib.hasImpossibleBlock(refused));
}

// What the export writes, its import reads back as it was: a line break in
// a rate id or comment, which would end the text form's line (the file is
// refused, or read as other blocks), keeps the library from being exported;
// only within the columns the form keeps.
// The text form's fields are read by column, so quotes and a lone carriage
// return travel.
TEST_F(CoreExchangeTest, ALineBreakTheTextFormCannotCarryIsNotExported) {
    struct Case {
        const char* what;
        std::string id, comment;
        bool unfit;
        const char* field;
    };
    const Case cases[] = {
        {"a line break in the comment", "R2", "two\nlines", true, "the comment"},
        {"a line break in the rate id", "R\n2", "comment", true, "the rate id"},
        {"a line break beyond the comment's 30 columns", "R2", std::string(30, 'x') + "\n", false, ""},
        {"double quotes in the comment", "R2", "a \"quoted\" comment", false, ""},
        {"a double quote in the rate id", "R\"2", "comment", false, ""},
        {"a carriage return in the rate id", "R\r2", "comment", false, ""},
        {"an apostrophe and accents", "R2", "l'\xE9t\xE9 \xE0 Qu\xE9" "bec", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FuelCostLibrary lib = library(3, kFlc);
        lib.DeleteBlock(0);
        lib.m_aBlocks[1].m_strRateId = c.id;
        lib.m_aBlocks[1].m_strComment = c.comment;
        RefusedBlock refused;
        ASSERT_EQ(hasBlockUnfitForText(lib, refused), c.unfit);
        if (c.unfit) {
            EXPECT_EQ(refused.number, 1);
            EXPECT_EQ(refused.field, c.field);
        }
        // The rule agrees with the text form: what it passes reads back as it was.
        auto buffer = std::make_unique<FcstrecRecord>();
        ASSERT_TRUE(exportBlocks(lib, *buffer));
        const std::string text = (folder.path() / "export.cst").string();
        ASSERT_EQ(CLegacyFuelCost::WriteTextFile(text, *buffer), 0);
        auto read = std::make_unique<FcstrecRecord>();
        bool asItWas = CLegacyFuelCost::ReadTextFile(text, *read) == 0;
        if (asItWas) {
            const CFuelCostData back = recordBlock(*read, 1);
            asItWas = back.m_strRateId == c.id &&
                      back.m_strComment.substr(0, std::min<std::size_t>(c.comment.size(), 30)) == c.comment.substr(0, 30);
        }
        EXPECT_EQ(asItWas, !c.unfit);
    }
}

TEST_F(CoreExchangeTest, EightyOneBlocksHandTheFirstEightyAndSaySo) {
    FuelCostLibrary lib = library(81, kFlc);
    lib.setDefault(lib.m_aBlocks[80]);  // beyond the eightieth: no default id
    loadFuelCostForCore(write("many.flc", lib), kMessages, ids);
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    EXPECT_EQ(coreId(80).substr(0, 3), std::string("R80"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "Only the first 80 of 81 blocks");
    EXPECT_EQ(ids[0], "");

    // Export refuses them all.
    auto buffer = std::make_unique<FcstrecRecord>();
    buffer->blockCount = -1;
    EXPECT_FALSE(exportBlocks(lib, *buffer));
    EXPECT_EQ(buffer->blockCount, -1);
}

TEST_F(CoreExchangeTest, ExportWritesTheLiveBlocksAndImportAddsThemWithNewIds) {
    FuelCostLibrary source = library(6, kFlc);
    source.m_aBlocks[0].m_strRateId = "Block 123";  // nine characters: eight exported
    source.DeleteBlock(5);
    auto buffer = std::make_unique<FcstrecRecord>();
    ASSERT_TRUE(exportBlocks(source, *buffer));
    ASSERT_EQ(buffer->blockCount, 5);
    const std::string text = (folder.path() / "export.cst").string();
    ASSERT_EQ(CLegacyFuelCost::WriteTextFile(text, *buffer), 0);

    auto read = std::make_unique<FcstrecRecord>();
    ASSERT_EQ(CLegacyFuelCost::ReadTextFile(text, *read), 0);
    ASSERT_EQ(read->blockCount, 5);  // one block per fuel: no default added

    FuelCostLibrary target = library(3, kFlc);
    target.m_nNextBlockId = 12;
    std::vector<int32_t> heard;
    importRecords(*read, target, [&](int32_t g) { heard.push_back(g); });
    EXPECT_EQ(heard, (std::vector<int32_t>{1, 2, 3, 4, 5}));
    ASSERT_EQ(target.m_aBlocks.size(), 8u);
    EXPECT_EQ(target.m_nNextBlockId, 17);
    for (int k = 0; k < 5; ++k) {
        const CFuelCostData& block = target.m_aBlocks[std::size_t(3 + k)];
        const CFuelCostData& from = source.m_aBlocks[std::size_t(k)];
        EXPECT_EQ(block.m_nBlockId, 12 + k);
        EXPECT_EQ(block.m_nFuel, from.m_nFuel);
        EXPECT_EQ(block.m_nUnits, from.m_nUnits);
        EXPECT_EQ(block.m_strComment.substr(0, from.m_strComment.size()), from.m_strComment);
        EXPECT_NEAR(block.m_fPrice1, from.m_fPrice1, 0.0005f);
        EXPECT_FLOAT_EQ(block.m_fUnits1, 500);
        EXPECT_FLOAT_EQ(block.m_fMinCharge, 12.5f);
    }
    EXPECT_EQ(target.m_aBlocks[3].m_strRateId.substr(0, 8), "Block 12");
    EXPECT_EQ(target.m_aBlocks[3].m_strRateId.find("Block 123"), std::string::npos);
}

// A rate ID names one block of its fuel: a record whose rate ID a block of
// its fuel already holds, in the library or before it in the file, is
// imported under a new one that no block nor later record of the fuel
// holds, within eight characters, its number set apart after a digit;
// another fuel may hold the same ID.
TEST_F(CoreExchangeTest, ImportRenamesARecordWhoseRateIdABlockOfItsFuelHolds) {
    constexpr int32_t kGas = 1, kOil = 2;
    const std::pair<const char*, int32_t> records[] = {
        {"NG-A", kGas}, {"NG-A", kGas}, {"NG-A2", kGas}, {"NG-A", kOil}, {"NG-TIER1", kGas}, {"NG-TIER1 ", kGas},
    };
    std::vector<CFuelCostData> blocks;
    for (const auto& [id, fuel] : records) {
        CFuelCostData& block = blocks.emplace_back();
        block.m_strRateId = id;
        block.m_nFuel = fuel;
    }
    std::vector<const CFuelCostData*> handed;
    for (const CFuelCostData& block : blocks) handed.push_back(&block);
    auto buffer = std::make_unique<FcstrecRecord>();
    fillBuffer(handed, *buffer);
    FuelCostLibrary target;
    target.OnNewDocument();
    target.AddBlock("NG-A", kGas, 1);
    target.m_nNextBlockId = 2;

    const std::vector<RenamedBlock> renamed = importRecords(*buffer, target);
    std::vector<std::string> ids;
    for (std::size_t k = 1; k < target.m_aBlocks.size(); ++k) ids.push_back(target.m_aBlocks[k].m_strRateId);
    EXPECT_EQ(ids, (std::vector<std::string>{"NG-A3", "NG-A4", "NG-A2", "NG-A", "NG-TIER1", "NG-TIE-2"}));
    ASSERT_EQ(renamed.size(), 3u);
    EXPECT_EQ(renamed[0].record, 1);
    EXPECT_EQ(renamed[0].rateId, "NG-A");
    EXPECT_EQ(renamed[0].renamed, "NG-A3");
    EXPECT_EQ(renamed[2].record, 6);
    EXPECT_EQ(renamed[2].fuel, kGas);
    EXPECT_EQ(renamed[2].renamed, "NG-TIE-2");
}

TEST_F(CoreExchangeTest, TheLibraryInUseIsComparedTrimmedAndWithoutCase) {
    FILNAM.FCPTH.assign("/data/Fuel.FLC");
    EXPECT_TRUE(isLibraryInUse("/DATA/fuel.flc   "));
    EXPECT_FALSE(isLibraryInUse("/data/other.flc"));
    QEM001.QemOpt(104) = 3;
    DEVICE.IODFLT(16) = 5;
    FUELC01.FCFLdd = 1;
    clearFuelChoice();
    EXPECT_EQ(QEM001.QemOpt(104), 0);
    EXPECT_EQ(DEVICE.IODFLT(16), 0);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
}

}  // namespace
}  // namespace ovt::fuelcost
