// The sample house the build ships in USER: it names the files of the
// program folder it ships in, so a copied or moved program folder prices
// and calculates it as the build's own does.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>

#include "host/run_host.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

const fs::path kProgram = OVT_PROGRAM_DIR;

// The program folder as a user copies it elsewhere: the host, the core and
// the data beside them.
void copyProgramFolder(const fs::path& to) {
    for (const char* file : {"ovthost", "libovtcore.so", "LANGUAGE.OVT"}) fs::copy_file(kProgram / file, to / file);
    fs::copy(kProgram / "Dat", to / "Dat", fs::copy_options::recursive);
    fs::copy(kProgram / "USER", to / "USER", fs::copy_options::recursive);
}

TEST(ShippedSample, NamesNoFolderOfTheBuild) {
    const std::string house = testing::readWhole(kProgram / "USER/SAMPLE.HDF");
    ASSERT_FALSE(house.empty());
    std::string upper = kProgram.string();
    for (char& c : upper) c = char(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(house.find(kProgram.string()), std::string::npos) << "the build's program folder";
    EXPECT_EQ(house.find(upper), std::string::npos) << "the build's program folder in capitals";
    EXPECT_EQ(house.find(fs::temp_directory_path().string() + "/"), std::string::npos) << "a temporary folder";
    EXPECT_NE(house.find("Dat\\FUELRATE.CST"), std::string::npos) << "the program folder's fuel-cost file";
}

// Run in the copied folder as a user runs it there. The copy reads its own
// data: without its fuel-cost file the house is not priced from the build's.
TEST(ShippedSample, IsPricedAndCalculatedInACopiedProgramFolder) {
    testing::TemporaryFolder copy;
    copyProgramFolder(copy.path());
    const testing::HostRun run = testing::runProgram((copy.path() / "ovthost").string(),
                                                     {"--type", "2001", "open", "USER/SAMPLE.HDF", "calc"}, copy.path(),
                                                     testing::Streams::Apart, true);
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_NE(run.out.find("Total             158.52 GJ        2886.79"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(kProgram.string()), std::string::npos) << run.out;

    fs::remove(copy.path() / "Dat/FUELRATE.CST");
    const testing::HostRun without = testing::runProgram(
        (copy.path() / "ovthost").string(), {"--type", "2001", "open", "USER/SAMPLE.HDF", "calc"}, copy.path(),
        testing::Streams::Apart, true);
    EXPECT_EQ(without.out.find("2886.79"), std::string::npos) << without.out;
}

}  // namespace
}  // namespace ovt
