#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/house/house_71x_file.h"
#include "core/house/house_file_handler.h"
#include "core/house/new_house.h"
#include "core/house/older_edition_file.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/startup/startup.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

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

// Houses of every generation the import takes, written by the core started
// in-process on the shipped data, then imported by the host.
class OlderHouseImport : public testing::CoreStateTest {
protected:
    OlderHouseImport() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(2000));
        NEWHSE();
        RAWDAT.WTHRF = 1;
        RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
    }

    std::string pathOf(const std::string& name) const { return (outputs.path() / name).string(); }

    // Imports `name` with the host; the text of its log, named `log`.
    std::string imported(const std::string& name, const std::string& log) {
        const testing::HostRun run =
            testing::runHost({"--home", homeFolder(), "import", pathOf(name)}, outputs.path());
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Imported " + pathOf(name)), std::string::npos) << run.out;
        return testing::readWhole(outputs.path() / log);
    }

    testing::TemporaryFolder outputs;
};

constexpr std::string_view kReadAsItIs = "no import conversion was needed";

TEST_F(OlderHouseImport, CurrentFileGetsALogNamingItAsCurrent) {
    const testing::HostRun run = testing::runHost(
        {"--home", homeFolder(), "new", "save", pathOf("a.HDF"), "import", pathOf("a.HDF")}, outputs.path());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string log = testing::readWhole(outputs.path() / "a.Txt");
    EXPECT_EQ(log, " Imported house file: " + pathOf("a.HDF") + "\r\n" +
                       " The house file was read as a house file of this program: " + std::string(kReadAsItIs) +
                       ".\r\n");
}

TEST_F(OlderHouseImport, OlderEditionsTheReadersConvertAreLoggedAsRead) {
    struct Case {
        testing::OlderEdition edition;
        int16_t formatLevel;
        const char* file;
        const char* log;
    };
    for (const Case& c : {Case{testing::OlderEdition::Release87x, 3, "OLD87.HDF", "OLD87.Txt"},
                          Case{testing::OlderEdition::EarlyEdition2, 2, "ED2.HDF", "ED2.Txt"}}) {
        RAWDAT.GenDes(63) = c.formatLevel;
        testing::OlderEditionFile file;
        file.edition = c.edition;
        testing::writeOlderEditionFile(pathOf(c.file), file);
        const std::string log = imported(c.file, c.log);
        EXPECT_NE(log.find(" Imported house file: " + pathOf(c.file)), std::string::npos) << c.file << log;
        EXPECT_NE(log.find(kReadAsItIs), std::string::npos) << c.file << log;
    }
}

TEST_F(OlderHouseImport, Version71xFileGetsTheListingAndTheConversion) {
    testing::General71x general;
    general.foundationLetters = "B   ";
    std::array<int16_t, 128> genDes{};
    genDes[0] = 1;  // GenDes(1): house type
    general.genDes[0] = 1;
    testing::write71x(outputs.path() / "OLD71.HSE", testing::plainFile71x("7.10 ", general, genDes));
    const std::string log = imported("OLD71.HSE", "OLD71.Txt");
    EXPECT_NE(log.find(" Imported house file: " + pathOf("OLD71.HSE")), std::string::npos) << log;
    EXPECT_EQ(log.find(kReadAsItIs), std::string::npos) << log;
    EXPECT_NE(log.find(pathOf("OLD71.Txt")), std::string::npos) << "the listing names its log\n" << log;
    const std::size_t crawl = log.find("crawl space");
    ASSERT_NE(crawl, std::string::npos) << "the foundation letter is listed\n" << log;
    EXPECT_EQ(log[crawl - 1], ' ') << "the kind and its label stay apart\n" << log;
}

// An older product's house carries no quick-entry model. As Lumiva's Import,
// the host of its type refuses it with the core's alert, where it would hold
// the default house's model in its place, and save it so: Lumiva would open
// the default house, at another city, and its OK build that house over the
// imported one. The plain host imports it as it is, and saves it without a
// model, a file Lumiva refuses.
TEST_F(OlderHouseImport, AnOlderProductsHouseIsNotImportedAsLumivas) {
    testing::General71x general;
    general.location = 55;  // Ottawa Airport, where the default house is not
    general.region = 5;
    general.weatherCity = "Ottawa Airport";
    general.foundationLetters = "B   ";
    std::array<int16_t, 128> genDes{};
    testing::write71x(outputs.path() / "OLD71.HSE", testing::plainFile71x("7.10 ", general, genDes));

    const testing::HostRun refused = testing::runHost(
        {"--home", homeFolder(), "--type", "2001", "import", pathOf("OLD71.HSE"), "save", pathOf("LUMIVA.HDF")},
        outputs.path());
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("no quick-entry model, so it cannot be opened here"), std::string::npos) << refused.err;
    EXPECT_NE(refused.err.find("ovthost: cannot import the house file " + pathOf("OLD71.HSE") +
                               ": it carries no quick-entry model\n"),
              std::string::npos)
        << refused.err;
    EXPECT_FALSE(std::filesystem::exists(outputs.path() / "LUMIVA.HDF"));

    EXPECT_EQ(testing::runHost({"--home", homeFolder(), "import", pathOf("OLD71.HSE"), "save", pathOf("PLAIN.HDF")},
                               outputs.path())
                  .status,
              0);
    const testing::HostRun reopened =
        testing::runHost({"--home", homeFolder(), "--type", "2001", "open", pathOf("PLAIN.HDF"), "build"}, outputs.path());
    EXPECT_EQ(reopened.status, 1);
    EXPECT_NE(reopened.err.find("carries no quick-entry model"), std::string::npos) << reopened.err;
}

// A house opened after another holds nothing of it: the saved file is the
// one the house alone gives.
TEST_F(OlderHouseImport, OpeningAHouseAfterAnotherKeepsNothingOfTheFirst) {
    // A current file carrying what an 8.7x file does not: the heating
    // model's text, energy-code options beyond the 32nd entry, economics.
    QEM005.HtgModel.assign("Brand X model 9");
    ECODEA.ECOPT(2, 40) = 7;
    QEM001.QemOpt(66) = 1;  // with its case images
    ECODAT.CaseOpt(1, 5) = 3;
    FILNAM.HFILE1.assign(pathOf("rich.HDF"));
    int32_t success = 0;
    HSEHND(HSEHND_SAVE, success);
    ASSERT_EQ(success, 1);

    NEWHSE();
    RAWDAT.WTHRF = 1;
    RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
    RAWDAT.GenDes(63) = 3;
    testing::writeOlderEditionFile(pathOf("plain87.HDF"), {});

    for (const std::vector<std::string>& commands :
         {std::vector<std::string>{"open", pathOf("plain87.HDF"), "save", pathOf("alone.HDF")},
          {"open", pathOf("rich.HDF"), "open", pathOf("plain87.HDF"), "save", pathOf("after.HDF")},
          {"import", pathOf("rich.HDF"), "import", pathOf("plain87.HDF"), "save", pathOf("imported.HDF")}}) {
        const testing::HostRun run = testing::runHost(
            [&] {
                std::vector<std::string> all{"--home", homeFolder()};
                all.insert(all.end(), commands.begin(), commands.end());
                return all;
            }(),
            outputs.path());
        ASSERT_EQ(run.status, 0) << run.err;
    }
    const std::string alone = testing::readWhole(outputs.path() / "alone.HDF");
    EXPECT_EQ(testing::readWhole(outputs.path() / "after.HDF"), alone);
    EXPECT_EQ(testing::readWhole(outputs.path() / "imported.HDF"), alone);
}

}  // namespace
}  // namespace ovt
