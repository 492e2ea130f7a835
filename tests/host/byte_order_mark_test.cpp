// Every text file the plain host reads, begun with the UTF-8 byte-order mark
// a text editor may write: read as the same file without it (the same exit
// status, the same output), not three bytes off nor refused at line 1.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Runs the host twice on one input text for seven of its file readers, first as the text stands
// and then with the three mark bytes in front, and expects the two runs to agree. One setup run
// makes the house and weather files that some readers need, and a table pairs each reader's text
// with the commands that read it. Runs share state only through the files on disk, so the setup
// has to succeed before the table is built.
const std::string kByteOrderMark = "\xEF\xBB\xBF";

// The set has to be one the wizard builds a house from, because the unmarked run is asserted to
// exit with 0 before the marked one is tried.
const std::string kMarkTestWizardAnswers =
    "iWizard(1) = 55\niWizard(2) = 1\niWizard(3) = 3\niWizard(4) = 1\niWizard(5) = 1\niWizard(6) = 1\n"
    "iWizard(7) = 1\niWizard(8) = 1\niWizard(9) = 1\niWizard(10) = 1\niWizard(11) = 2\niWizard(12) = 1\n"
    "iWizard(13) = 2\niWizard(14) = 2\niWizard(15) = 1\niWizard(16) = 4\niWizard(17) = 2\n"
    "iWizard(22) = 2\niWizard(23) = 1990\niWizard(24) = 1\niWizard(25) = 2\n"
    "rWizard(1) = 10\nrWizard(2) = 8\nrWizard(10) = 1.2\nrWizard(11) = 2.44\nrWizard(12) = 1.83\n"
    "rWizard(13) = 2.44\nrWizard(14) = 2.44\nrWizard(15) = 2.44\nrWizard(16) = 1.2\nrWizard(17) = 1.2\n"
    "rWizard(18) = 0.25\nrWizard(19) = 0.25\nrWizard(20) = 0.2\nrWizard(21) = 0.2\nrWizard(22) = 0.15\n"
    "rWizard(23) = 0.15\nrWizard(24) = 0.15\nrWizard(31) = 900\nrWizard(32) = 1200\nrWizard(33) = 0.6\n"
    "rWizard(34) = 0.3\n";

std::filesystem::path markTestExample(const char* name) { return std::filesystem::path(OVT_SOURCE_DIR) / "data/examples" / name; }

class ByteOrderMark : public ::testing::Test {
protected:
    ByteOrderMark() { testing::copyShippedData(home.path()); }
    // The home folder and program type go in front, so callers pass only the commands; a reader
    // that works on a house has to open it in its own list.
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001"});
        return testing::runHost(commands, outputs.path());
    }
    std::string at(const char* name) const { return (files.path() / name).string(); }
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

TEST_F(ByteOrderMark, EveryTextReaderReadsAMarkedFileAsTheSameFileWithoutIt) {
    // A house with the example gas meter and its station saved as the user
    // weather files of two years, for the weather file's reader.
    const std::string house = at("h.hdf");
    // The last save follows the meters command, so the file that later runs open holds the meter
    // data as well.
    ASSERT_EQ(run({"new", "build", "save", house, "station-save", "Ottawa 2019", at("OTTAWA2019.WTH"), "station-save",
                   "Ottawa 2020", at("OTTAWA2020.WTH"), "meters", markTestExample("gas.txt").string(), "save", house})
                  .status,
              0);
    struct Reader {
        const char* what;
        const char* file;
        std::string text;
        // A function, not a fixed list, because the path is known only in the loop; the captured
        // house path outlives the calls.
        std::function<std::vector<std::string>(const std::string& file)> commands;
    };
    // The texts are read here, before the loop writes to the same folder: OTTAWA2019.WTH is later
    // overwritten in place by its own content, then by the marked copy.
    const Reader readers[] = {
        {"quick-entry description", "plan.txt", "QemOpt(2) = 1985\n",
         [](const std::string& f) { return std::vector<std::string>{"quick", f, "build", "calc"}; }},
        {"wizard answers", "answers.txt", kMarkTestWizardAnswers,
         [&](const std::string& f) { return std::vector<std::string>{"wizard", f, "save", at("w.hdf")}; }},
        {"economics description", "economics.txt", testing::readWhole(markTestExample("economics.txt")),
         [&](const std::string& f) { return std::vector<std::string>{"economics", f, at("eco.txt")}; }},
        {"meter file", "gas.txt", testing::readWhole(markTestExample("gas.txt")),
         [&](const std::string& f) { return std::vector<std::string>{"open", house, "meters", f}; }},
        {"plot data", "monthly.txt", testing::readWhole(markTestExample("monthly.txt")),
         [&](const std::string& f) { return std::vector<std::string>{"plot", f, at("m.svg")}; }},
        {"user weather file", "OTTAWA2019.WTH", testing::readWhole(at("OTTAWA2019.WTH")),
         [&](const std::string& f) { return std::vector<std::string>{"open", house, "reconcile", f, "2"}; }},
        {"text fuel-cost file", "RATES.CST", testing::readWhole(home.path() / "Dat/FUELRATE.CST"),
         [](const std::string& f) { return std::vector<std::string>{"fuel-library", f}; }},
    };
    for (const Reader& reader : readers) {
        SCOPED_TRACE(reader.what);
        ASSERT_FALSE(reader.text.empty());
        const std::string file = at(reader.file);
        // Both versions go to the same path, so a path printed by the host cannot make the outputs
        // differ.
        files.write(reader.file, reader.text);
        const testing::HostRun plain = run(reader.commands(file));
        // A failure here ends the test, as there is nothing sound to compare with; the checks on
        // the marked run let the remaining readers go on.
        ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
        // The 17 bytes of the quick-entry text, for instance, become 20, with its first letter at
        // offset 3.
        files.write(reader.file, kByteOrderMark + reader.text);
        const testing::HostRun marked = run(reader.commands(file));
        EXPECT_EQ(marked.status, 0) << marked.err;
        EXPECT_EQ(marked.out, plain.out);
        EXPECT_EQ(marked.err, plain.err);
    }
}

}  // namespace
}  // namespace ovt
