#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "host/run_host.h"
#include "platform/temporary_folder.h"
#include "host/shipped_data.h"

namespace ovt {
namespace {

class ImportCommand : public ::testing::Test {
protected:
    ImportCommand() { testing::copyShippedData(home.path()); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(ImportCommand, NeedsAHouseFile) {
    const testing::HostRun run = testing::runHost({"--home", home.path().string(), "import"}, outputs.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ovthost: import needs FILE"), std::string::npos) << run.err;
}

TEST_F(ImportCommand, AFileThatIsNotLoadedFailsWithoutALog) {
    const std::string file = (outputs / "OLD.HSE").string();
    outputs.write("OLD.HSE", "not a house file");
    const testing::HostRun run = testing::runHost({"--home", home.path().string(), "import", file}, outputs.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("ovthost: cannot import the house file " + file + ": the import failed"), std::string::npos)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(outputs / "OLD.Txt"));
}

}  // namespace
}  // namespace ovt
