// Loading a fuel-cost file into the table: where the file is looked for,
// the default blocks for the fuels it lacks, and failures, which leave the
// table empty and say why instead of loading invented or stale rates.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/callbacks/host_callbacks.h"
#include "core/services/files/io_status.h"
#include "core/services/fuel/fcstfun.h"
#include "core/services/fuel/fuel_load.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

using FuelLoadTest = FuelTest;

const Block kQuebecElectricity{"QC-EL23", "QC electricity 2023 example", 1, 1,
                         {0.0f, 13.22f, 1216.0f, 0.065f, 99999.0f, 0.1f}};
const Block kQuebecGas{"QC-NG23", "QC natural gas 2023 example", 2, 4, {0.0f, 16.0f, 99999.0f, 0.55f}};

std::string twoFuelFile() {
    return costFile(2, kStandardFormatLine, {blockLine(kQuebecElectricity), blockLine(kQuebecGas)});
}

TEST_F(FuelLoadTest, FuelsTheFileLacksGetDefaultBlocksAt50InTheTableAnd20InTheHostBuffer) {
    home.write("two.cst", twoFuelFile());
    Chars<256> name = nameField("two.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    const std::string marked = "Default rate $50/GJ !!!!!!!!!!";
    EXPECT_EQ(FUELC01.NUMFUEL, 5);
    EXPECT_EQ(tableBlock(1), kQuebecElectricity);
    EXPECT_EQ(tableBlock(2), kQuebecGas);
    EXPECT_EQ(tableBlock(3), (Block{"O3", marked, 3, 1, {0, 0, 99999.0f, 50.0f}}));
    EXPECT_EQ(tableBlock(4), (Block{"P4", marked, 4, 1, {0, 0, 99999.0f, 50.0f}}));
    EXPECT_EQ(tableBlock(5), (Block{"W5", marked, 5, 1, {0, 0, 99999.0f, 50.0f}}));

    auto buffer = std::make_unique<FcstrecRecord>();
    setBlock(*buffer, 3, {"LEFT", "left over from an earlier file", 1, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}});
    ASSERT_EQ(fcstfun(FCSTFUN_READ, pathOf("two.cst"), *buffer), 0);
    EXPECT_EQ(buffer->blockCount, 5);
    EXPECT_EQ(bufferBlock(*buffer, 3), (Block{"O3", "", 3, 1, {0, 0, 99999.0f, 20.0f}}));
    EXPECT_EQ(bufferBlock(*buffer, 4), (Block{"P4", "", 4, 1, {0, 0, 99999.0f, 20.0f}}));
    EXPECT_EQ(bufferBlock(*buffer, 5), (Block{"W5", "", 5, 1, {0, 0, 99999.0f, 20.0f}}));
}

TEST_F(FuelLoadTest, HeaderCountAboveTheCapacityReadsOnlyTheFirst80Blocks) {
    std::vector<std::string> lines;
    for (int32_t g = 1; g <= 85; ++g) {
        lines.push_back(blockLine({"E" + std::to_string(g), "step", 1 + g % 5, 1, {0, 0, 99999.0f, 0.1f}}));
    }
    home.write("many.cst", costFile(85, kStandardFormatLine, lines));
    Chars<256> name = nameField("many.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(FUELC01.NUMFUEL, 80);
    EXPECT_EQ(tableBlock(80).id, "E80");
}

TEST_F(FuelLoadTest, ABareNameIsFoundInTheDataFolderAndItsFullPathReported) {
    home.write("Dat/Rates.cst", twoFuelFile());
    Chars<256> name;
    name.assign("Rates.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(trimmed(name.view()), pathOf("Dat/Rates.cst"));
    EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), pathOf("Dat/Rates.cst"));
}

TEST_F(FuelLoadTest, AStoredPathWhoseFolderIsGoneIsSearchedByItsName) {
    home.write("Dat/RATES.CST", twoFuelFile());
    Chars<256> name;
    name.assign("C:\\Users\\Former\\Rates.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(tableBlock(1), kQuebecElectricity);
}

// A host that never wrote the name leaves it NUL-filled: that names no
// file, and the failure names none either, not a folder the search tried.
TEST_F(FuelLoadTest, ANameOfNulsIsNoNameAndTheFailureNamesNoFolder) {
    Chars<256> name;
    std::memset(name.c, '\0', sizeof name.c);
    EXPECT_EQ(loadFuelCosts(name), 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    const std::string& text = boxes.shown()[0].text;
    EXPECT_NE(text.find(" Fuel-cost file not found or unreadable:"), std::string::npos) << text;
    EXPECT_EQ(text.find(home.path().string()), std::string::npos) << text;
}

struct FailedRead {
    const char* why;
    std::string contents;
    std::string reported;  // the line under the alert; "@" stands for the file's path
};

class FailedReadTest : public FuelTest, public ::testing::WithParamInterface<FailedRead> {};

TEST_P(FailedReadTest, LeavesTheTableEmptyAndRaisesTheAlertWithTheReason) {
    setTable({kQuebecGas});
    home.write("bad.cst", GetParam().contents);
    Chars<256> name = nameField("bad.cst");
    FILNAM.HFILE1.assign("house.hdf");

    EXPECT_EQ(loadFuelCosts(name), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    EXPECT_EQ(tableBlock(1), (Block{"", "", 0, 1}));
    EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), "house.hdf");
    std::string reported = GetParam().reported;
    reported.replace(reported.find('@'), 1, pathOf("bad.cst"));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\rThe fuel-cost file could not be loaded.\r\r" + reported);
}

INSTANTIATE_TEST_SUITE_P(
    FuelCostFile, FailedReadTest,
    ::testing::Values(
        FailedRead{"NotTheTextForm", std::string("\x07\x00\x01\x02 archive", 12),
                   " Fuel-cost file not found or unreadable: @"},
        FailedRead{"NoBlocks", costFile(0, kStandardFormatLine, {}),
                   " Read error in the fuel-cost file @  Status=  2340  Lines read:   1"},
        FailedRead{"CutShort", costFile(3, kStandardFormatLine, {blockLine(kQuebecElectricity)}),
                   " Read error in the fuel-cost file @  Status=    -1  Lines read:   3"},
        FailedRead{"ADamagedBlockLine",
                   costFile(1, kStandardFormatLine, {blockLine(kQuebecElectricity).replace(60, 4, "x.y.")}),
                   " Read error in the fuel-cost file @  Status=  1003  Lines read:   2"},
        // A block line that ends inside or before its fields: its missing
        // digits once read as zeros, a price of 0.800 as 0.000.
        FailedRead{"ABlockLineCutWithItsLineEndKept",
                   costFile(2, kStandardFormatLine,
                            {blockLine(kQuebecElectricity).substr(0, 79), blockLine(kQuebecGas)}),
                   " Fuel-cost file @ refused: line 3 holds 79 of the 140 columns of its rate block"},
        FailedRead{"TheLastBlockLineOneColumnShort",
                   costFile(2, kStandardFormatLine,
                            {blockLine(kQuebecElectricity), blockLine(kQuebecGas).substr(0, 139)}),
                   " Fuel-cost file @ refused: line 4 holds 139 of the 140 columns of its rate block"},
        FailedRead{"AnEmptyBlockLine", costFile(2, kStandardFormatLine, {"", blockLine(kQuebecGas)}),
                   " Fuel-cost file @ refused: line 3 holds 0 of the 140 columns of its rate block"},
        FailedRead{"ALineShortOfTheFormatLine2States",
                   costFile(1, "\"(a8,1x,a30,1x,i2,i2,10f9.3)~\"",
                            {blockLine(kQuebecElectricity, "(a8,1x,a30,1x,i2,i2,10f9.3)").substr(0, 133)}),
                   " Fuel-cost file @ refused: line 3 holds 133 of the 134 columns of its rate block"}),
    [](const ::testing::TestParamInfo<FailedRead>& info) { return info.param.why; });

// A file whose last block line lacks only its line end is read whole.
TEST_F(FuelLoadTest, ALastBlockLineWithoutItsLineEndIsRead) {
    std::string file = twoFuelFile();
    file.erase(file.size() - 2);
    home.write("two.cst", file);
    Chars<256> name = nameField("two.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(tableBlock(2), kQuebecGas);
    EXPECT_TRUE(boxes.shown().empty());
}

// Every new file descriptor is refused while this lives.
class NoFreeFileDescriptors {
public:
    NoFreeFileDescriptors() {
        getrlimit(RLIMIT_NOFILE, &saved_);
        const int lowestFree = dup(0);
        close(lowestFree);
        rlimit none = saved_;
        none.rlim_cur = rlim_t(lowestFree);
        setrlimit(RLIMIT_NOFILE, &none);
    }
    ~NoFreeFileDescriptors() { setrlimit(RLIMIT_NOFILE, &saved_); }

private:
    rlimit saved_{};
};

// A file that is missing, or that cannot be opened, was never read: the
// table stays as it was, and the load fails.
TEST_F(FuelLoadTest, AFileThatIsMissingOrCannotBeOpenedFailsAndKeepsTheTable) {
    home.write("locked.cst", twoFuelFile());
    for (const bool missing : {true, false}) {
        setTable({kQuebecGas});
        boxes.clear();
        Chars<256> name = nameField(missing ? "missing.cst" : "locked.cst");
        int32_t ok = -1;
        if (missing) {
            ok = loadFuelCosts(name);
        } else {
            NoFreeFileDescriptors exhausted;
            ok = loadFuelCosts(name);
        }
        EXPECT_EQ(ok, 0);
        EXPECT_EQ(tableIds(), std::vector<std::string>{"QC-NG23"});
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown()[0].text, "\rThe fuel-cost file could not be loaded.\r\r"
                                         " Fuel-cost file not found or unreadable: " +
                                             std::string(trimmed(name.view())));
    }
}

// A host whose own reader delivers the blocks of `delivered` for any file.
class HostReader {
public:
    explicit HostReader(std::vector<Block> delivered) {
        delivered_ = std::move(delivered);
        OvtRegisterFuelCostReceiver(&receive);
    }
    ~HostReader() { OvtRegisterFuelCostReceiver(nullptr); }
    static const std::string& nameReceived() { return name_; }

private:
    static int32_t receive(const char* name) {
        name_ = name;
        auto buffer = std::make_unique<FcstrecRecord>();
        int32_t g = 0;
        for (const Block& block : delivered_) setBlock(*buffer, ++g, block);
        buffer->blockCount = g;
        // The host's texts end at a NUL, with whatever its buffer held after it.
        if (g > 0) std::memcpy(buffer->FuelID(1).c, "AR-1\0xyz", 8);
        if (g > 0) std::memcpy(buffer->FUELNM(1).c, "archive\0rest of the buffer", 27);
        return fcstfun(FCSTFUN_SETCORE, "", *buffer);
    }
    static inline std::vector<Block> delivered_;
    static inline std::string name_;
};

TEST_F(FuelLoadTest, AFileNotInTheTextFormIsLoadedByTheHostsReader) {
    home.write("library.flc", std::string("\x02\x00archive form", 14));
    HostReader host({{"", "", 1, 2, {0, 9.5f, 99999.0f, 0.25f}}, {"AR-2", "gas", 2, 1}});
    Chars<256> name = nameField("library.flc");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(HostReader::nameReceived(), pathOf("library.flc"));
    EXPECT_EQ(tableBlock(1), (Block{"AR-1", "archive", 1, 2, {0, 9.5f, 99999.0f, 0.25f}}));
    EXPECT_EQ(tableIds(), (std::vector<std::string>{"AR-1", "AR-2", "O3", "P4", "W5"}));
    EXPECT_EQ(trimmed(FILNAM.HFILE1.view()), pathOf("library.flc"));
}

TEST_F(FuelLoadTest, AFileNeitherTheCoreNorTheHostCanReadFailsWithoutInventedBlocks) {
    home.write("library.flc", std::string("\x02\x00archive form", 14));
    HostReader host({});
    Chars<256> name = nameField("library.flc");
    EXPECT_EQ(loadFuelCosts(name), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 0);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, "\rThe fuel-cost file could not be loaded.\r\r"
                                     " Fuel-cost file not found or unreadable: " + pathOf("library.flc"));
}

// Houses opened one after another load the same cost file: its blocks are
// kept, and read again whenever the file changed or another file is the one
// asked for. Kept blocks serve only a file whose last change lies some
// seconds back, so the test waits that long once.
TEST_F(FuelLoadTest, KeptBlocksServeOnlyWhileTheSameFileIsUnchanged) {
    const std::filesystem::path file = home.write("two.cst", twoFuelFile());
    std::this_thread::sleep_for(std::chrono::milliseconds(3100));
    Chars<256> name = nameField("two.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    setTable({});
    name = nameField("two.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);  // from the kept blocks
    EXPECT_EQ(FUELC01.NUMFUEL, 5);
    EXPECT_EQ(tableBlock(1), kQuebecElectricity);
    EXPECT_EQ(tableBlock(2), kQuebecGas);
    EXPECT_EQ(tableBlock(5).id, "W5");

    // The same size and modification time, another price: the change time tells.
    const auto modified = std::filesystem::last_write_time(file);
    Block dearer = kQuebecGas;
    dearer.values[3] = 0.75f;
    home.write("two.cst", costFile(2, kStandardFormatLine, {blockLine(kQuebecElectricity), blockLine(dearer)}));
    std::filesystem::last_write_time(file, modified);
    name = nameField("two.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(tableBlock(2), dearer);

    // Another file.
    home.write("one.cst", costFile(1, kStandardFormatLine, {blockLine(kQuebecGas)}));
    name = nameField("one.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(tableBlock(1), kQuebecGas);
    EXPECT_EQ(tableBlock(2).id, "E1");
}

}  // namespace
}  // namespace ovt::testing
