// A square footprint given by its measured perimeter and area, each
// rounded, to ovthost's quick and wizard: a pair whose area lies a little
// above the square's is the house of the square's sides, to the cent; a
// pair beyond the rounding is refused, named in the house's units.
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

namespace fs = std::filesystem;

const fs::path kExamples = fs::path(OVT_SOURCE_DIR) / "data/examples";

// The Ottawa 1985 two-storey library house over a full basement.
const std::string kOttawa =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(3) = 3\nQemOpt(7) = 1\n";

struct Square {
    const char* units;      // QemOpt(6), the wizard's iWizard(4)
    const char* perimeter;  // measured and rounded
    const char* area;
    const char* side;       // the square's, or nullptr: refused
    const char* named;      // the refusal's pair, in the house's units
};

const Square kSquares[] = {
    {"1", "39.8", "99.4", "9.95", nullptr},
    {"2", "131.2", "1076", "32.8", nullptr},
    {"3", "131.2336", "1076.3911", "32.8084", nullptr},
    {"1", "39.8", "100.5", nullptr, "perimeter of     39.80 m and an area of    100.50 m2."},
    {"2", "131.2", "1080", nullptr, "perimeter of    131.20 ft and an area of   1080.00 ft2."},
    {"3", "131.2", "1080", nullptr, "perimeter of    131.20 ft and an area of   1080.00 ft2."},
};

class MeasuredSquare : public ::testing::Test {
protected:
    MeasuredSquare() { testing::copyShippedData(home.path()); }
    // `command` (quick or wizard) on a file of `text`, the house built,
    // priced and calculated.
    testing::HostRun run(const std::string& command, const std::string& text) {
        const fs::path file = files.write("house.txt", text);
        std::vector<std::string> arguments{"--home", home.path().string(), "--type", "2001", command, file.string()};
        if (command == "quick") arguments.push_back("build");
        arguments.insert(arguments.end(), {"rates", "ON-EL23", "ON-NG23", "0", "0", "0", "calc"});
        return testing::runHost(arguments, outputs.path());
    }
    // The annual lines of calc, from the first fuel on.
    static std::string annualLines(const testing::HostRun& run) {
        const auto from = run.out.find("Electricity");
        return from == std::string::npos ? std::string() : run.out.substr(from);
    }
    using Text = std::function<std::string(const Square&)>;
    // Each pair of kSquares given by `byPair`, against its square given by `bySides`.
    void compare(const char* command, const Text& byPair, const Text& bySides);
    testing::TemporaryFolder home, files, outputs;
};

void MeasuredSquare::compare(const char* command, const Text& byPair, const Text& bySides) {
    for (const Square& s : kSquares) {
        SCOPED_TRACE(std::string(command) + " units " + s.units + ": " + s.perimeter + ", " + s.area);
        const testing::HostRun measured = run(command, byPair(s));
        if (s.side == nullptr) {
            EXPECT_EQ(measured.status, 1);
            EXPECT_NE(measured.err.find(std::string("No rectangle has a ") + s.named), std::string::npos)
                << measured.err;
            EXPECT_EQ(annualLines(measured), "");
            continue;
        }
        ASSERT_EQ(measured.status, 0) << measured.err;
        EXPECT_EQ(measured.err.find("rectangle"), std::string::npos) << measured.err;
        const testing::HostRun square = run(command, bySides(s));
        ASSERT_EQ(square.status, 0) << square.err;
        EXPECT_NE(annualLines(square), "");
        EXPECT_EQ(annualLines(measured), annualLines(square));
    }
}

TEST_F(MeasuredSquare, QuickBuildsTheSquare) {
    const auto described = [](const Square& s) { return kOttawa + "QemOpt(6) = " + s.units + "\n"; };
    compare(
        "quick",
        [&](const Square& s) {
            return described(s) + "QemOpt(80) = 1\nQemRel(93) = " + s.perimeter + "\nQemRel(92) = " + s.area + "\n";
        },
        [&](const Square& s) { return described(s) + "QemRel(1) = " + s.side + "\nQemRel(2) = " + s.side + "\n"; });
}

// The wizard's example answered in each units (the basement's heights stay
// in metres whatever the house's units).
TEST_F(MeasuredSquare, TheWizardBuildsTheSquare) {
    const std::string example = testing::readWhole(kExamples / "wizard.txt");
    const auto answered = [&](const Square& s) { return example + "iWizard(4) = " + s.units + "\n"; };
    compare(
        "wizard",
        [&](const Square& s) {
            return answered(s) + "iWizard(24) = 2\nrWizard(71) = " + s.perimeter + "\nrWizard(72) = " + s.area + "\n";
        },
        [&](const Square& s) { return answered(s) + "rWizard(1) = " + s.side + "\nrWizard(2) = " + s.side + "\n"; });
}

}  // namespace
}  // namespace ovt
