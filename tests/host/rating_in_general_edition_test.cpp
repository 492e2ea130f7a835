// A rating saved where ovthost --type 2001 runs as a rating edition (the
// home folder's customisation file of edition 10), used where it runs as
// the general edition (the file removed), which refuses the rating's mode.
// Lumiva's user calculates again and gets the house for the general use; a
// command has no user to do so: each that calculates the file shows the
// core's box once and then gives, with status 0, what it gives for the same
// house made in the general edition. The commands that calculate in a mode
// of their own never show the box.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "platform/temporary_folder.h"
#include "tests/support/text_occurrences.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

constexpr float kFurnaceOfTheUpgrade = 97.0f;  // QemRel(11), %; the house's is 95 %

const std::string kRefusal = "The program mode \"New-house rating\" is not available in this edition of the program.\n"
                             "The house was set to the mode \"General\" and was not calculated.";

// The shipped example of a house that meets the energy code, with the
// vermiculite answer the upgrade export asks for.
std::string housePlan() {
    return testing::readWhole(fs::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt") + "QemOpt(161) = 2\n";
}

// `text` with every mention of `folder` made "FOLDER", without the page
// headings of a listing, which give the time.
std::string withoutFolder(std::string text, const fs::path& folder) {
    const std::string name = folder.string();
    for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at))
        text.replace(at, name.size(), "FOLDER");
    std::istringstream lines(text);
    std::string kept;
    for (std::string line; std::getline(lines, line);)
        if (line.find("     Page ") == std::string::npos) kept += line + "\n";
    return kept;
}

class RatingInTheGeneralEdition : public testing::CoreStateTest {
protected:
    RatingInTheGeneralEdition() {
        testing::copyShippedData(home.path());
        const std::string plan = files.write("house.txt", housePlan()).string();
        std::string customisation = "Rating edition\r\n";
        for (int line = 2; line <= 12; ++line) customisation += "\r\n";
        home.write("CUSTMDES.DAT", customisation + "10\r\n");
        for (const fs::path& folder : {rating, general}) {
            fs::create_directories(folder);
            const testing::HostRun made = host({"quick", plan, "build", "save", (folder / "H.HDF").string()});
            EXPECT_EQ(made.status, 0) << made.err;
            fs::remove(home.path() / "CUSTMDES.DAT");
            fs::remove(home.path() / "CONFIG.OVT");
        }
        EXPECT_TRUE(startCore(kInteractiveProgram));
        for (const fs::path& folder : {rating, general})
            testing::saveWithUpgradeCase(folder / "H.HDF", folder / "U.HDF", kFurnaceOfTheUpgrade);
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path());
    }

    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
    const fs::path rating = files.path() / "rating";    // saved in edition 10
    const fs::path general = files.path() / "general";  // the same house made in the general edition
};

TEST_F(RatingInTheGeneralEdition, EachCommandGivesWhatItGivesForTheHouseMadeInTheGeneralEdition) {
    const std::string economics = (fs::path(OVT_SOURCE_DIR) / "data/examples/economics.txt").string();
    struct Command {
        std::function<std::vector<std::string>(const fs::path&)> words;  // for the folder of H.HDF and U.HDF
        std::vector<std::string> written;                                // files the command writes there
        bool refused;                                                    // whether it shows the box
    };
    const auto in = [](const fs::path& folder, const char* name) { return (folder / name).string(); };
    const Command commands[] = {
        {[&](const fs::path& f) { return std::vector<std::string>{"open", in(f, "H.HDF"), "calc"}; }, {}, true},
        {[&](const fs::path& f) { return std::vector<std::string>{"open", in(f, "H.HDF"), "build", "calc"}; }, {}, true},
        {[&](const fs::path& f) {
             return std::vector<std::string>{"compare", in(f, "H.HDF"), "comparison", in(f, "listing.txt")};
         },
         {"listing.txt"},
         true},
        {[&](const fs::path& f) {
             return std::vector<std::string>{"compare-upgrade", in(f, "U.HDF"), "comparison", in(f, "listing.txt")};
         },
         {"listing.txt"},
         true},
        {[&](const fs::path& f) { return std::vector<std::string>{"open", in(f, "U.HDF"), "savings"}; }, {}, true},
        {[&](const fs::path& f) { return std::vector<std::string>{"results", in(f, "H.HDF")}; }, {"H.Txt"}, true},
        {[&](const fs::path& f) { return std::vector<std::string>{"results-upgrade", in(f, "U.HDF")}; },
         {"U-B.Txt", "U-U.Txt"},
         true},
        {[&](const fs::path& f) { return std::vector<std::string>{"export", in(f, "U.HDF")}; }, {"U.TSV"}, false},
        {[&](const fs::path& f) { return std::vector<std::string>{"export-batch", in(f, "H.HDF")}; }, {"H.Tsv"}, false},
        {[&](const fs::path& f) { return std::vector<std::string>{"open", in(f, "H.HDF"), "rate"}; }, {}, false},
        {[&](const fs::path& f) {
             return std::vector<std::string>{"open", in(f, "H.HDF"), "code-mode", "energy-code"};
         },
         {},
         false},
        {[&](const fs::path& f) {
             return std::vector<std::string>{"open", in(f, "U.HDF"), "economics", economics, in(f, "economics.txt")};
         },
         {"economics.txt"},
         false},
    };
    for (const Command& command : commands) {
        const testing::HostRun made = host(command.words(general));
        const testing::HostRun used = host(command.words(rating));
        const std::string name = command.words(rating)[command.words(rating)[0] == "open" ? 2 : 0];
        ASSERT_EQ(made.status, 0) << name << made.err;
        EXPECT_EQ(used.status, 0) << name << used.err;
        EXPECT_EQ(testing::occurrences(used.err, kRefusal), command.refused ? 1u : 0u) << name << used.err;
        EXPECT_EQ(used.err.find("could not be completed"), std::string::npos) << name << used.err;
        EXPECT_EQ(withoutFolder(used.out, rating), withoutFolder(made.out, general)) << name;
        for (const std::string& file : command.written) {
            EXPECT_EQ(withoutFolder(testing::readWhole(rating / file), rating),
                      withoutFolder(testing::readWhole(general / file), general))
                << name << " " << file;
        }
    }
}

}  // namespace
}  // namespace ovt
