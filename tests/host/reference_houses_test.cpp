// The rating's and the energy code's reference houses are what the rating
// and the code set, whatever the design's basement insulation, main walls
// and floor headers, or the heating capacity it was entered with: houses
// made over the standard library as a user makes them (`quick`, `build`),
// rated and compared with the code (`rate`, `code-mode energy-code FILE
// house-mode`), each calculated once.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt::reference_houses {
namespace {

// A 2015 house of the standard library, 12 x 9 m.
std::string libraryHouse(int station, int storeys, const std::string& more) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(2) = 2015\nQemRel(1) = 12\nQemRel(2) = 9\nQemOpt(36) = " +
           std::to_string(station) + "\nQemOpt(3) = " + std::to_string(storeys) + "\n" + more;
}

// The same house described in feet.
std::string imperialLibraryHouse(int station, int storeys, const std::string& more) {
    return "Library = \"LVSTD.SLB\"\nQemOpt(6) = 2\nQemOpt(2) = 2015\nQemRel(1) = 39.37\nQemRel(2) = 29.53\n"
           "QemOpt(36) = " + std::to_string(station) + "\nQemOpt(3) = " + std::to_string(storeys) + "\n" + more;
}

constexpr int kOttawa = 55, kWinnipeg = 41;
constexpr const char* kEnteredCapacity = "QemOpt(49) = 1\nQemRel(69) = 15\n";

// What a house's rating and energy-code runs printed.
struct Outcome {
    float rating = 0, ratingReference = 0, codeReference = 0, margin = 0;
    float basementWall = 0, referenceBasementWall = 0;  // the code report's "Walls" line
};

float numberAfter(const std::string& text, const std::string& label, std::size_t from = 0) {
    const std::size_t at = text.find(label, from);
    return at == std::string::npos ? NAN : std::stof(text.substr(at + label.size()));
}

class ReferenceHouses : public ::testing::Test {
protected:
    ReferenceHouses() { testing::copyShippedData(home.path()); }

    Outcome run(const std::string& name, const std::string& description) {
        const std::string plan = files.write(name + ".txt", description).string();
        const std::string report = (files.path() / (name + "-ec.txt")).string();
        const testing::HostRun ran = testing::runHost({"--home", home.path().string(), "--type", "2001", "quick", plan,
                                                       "build", "rate", "code-mode", "energy-code", report,
                                                       "house-mode"},
                                                      outputs.path());
        EXPECT_EQ(ran.status, 0) << name << "\n" << ran.out << ran.err;
        Outcome o;
        o.rating = numberAfter(ran.out, "HERS rating ");
        const std::size_t rated = ran.out.find("EnergyReference ");
        o.ratingReference = numberAfter(ran.out, "EnergyReference ");
        o.codeReference = numberAfter(ran.out, "EnergyReference ", rated + 1);
        o.margin = numberAfter(ran.out, "GenDat(57) ");
        const std::string text = testing::readWhole(report);
        const std::size_t line = text.find("\n  Walls  ");
        std::istringstream walls(line == std::string::npos ? std::string() : text.substr(line));
        std::string word, unit;
        walls >> word >> unit >> o.basementWall >> o.referenceBasementWall;
        EXPECT_TRUE(unit == "RSI" || unit == "R") << name << ": the code report's basement walls";
        return o;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

// Within 0.05 %.
void expectSameReference(float a, float b, const std::string& what) {
    EXPECT_NEAR(a, b, 0.0005f * b) << what;
}

// Within one list of basement insulation (inside, full height) the
// references stand where they are, and the better wall rates higher and
// complies with more to spare. A basement insulated outside as well is
// referenced at the code's wall RSI alone, as its report prints; so are the
// same houses described in feet, and with the capacity entered.
TEST_F(ReferenceHouses, TheBasementInsulationLeavesBothReferences) {
    const std::string inside = "QemOpt(21) = 2\nQemOpt(22) = ";
    std::map<std::string, Outcome> o;
    o["RSI 1.41"] = run("rsi141", libraryHouse(kOttawa, 1, inside + "4\n"));
    o["RSI 4.21"] = run("rsi421", libraryHouse(kOttawa, 1, inside + "13\n"));
    o["RSI 4.21 and 76 mm outside"] =
        run("outside", libraryHouse(kOttawa, 1, inside + "13\nQemOpt(73) = 2\nQemOpt(74) = 5\n"));
    o["RSI 1.41 in feet"] = run("imperial", imperialLibraryHouse(kOttawa, 1, inside + "4\n"));
    o["RSI 1.41, 15 kW"] = run("capacity", libraryHouse(kOttawa, 1, inside + "4\n" + kEnteredCapacity));

    const Outcome& first = o["RSI 1.41"];
    constexpr float kRPerRsi = 5.678263f;  // the imperial report prints R-values, to 0.01
    for (const auto& [name, house] : o) {
        expectSameReference(house.ratingReference, first.ratingReference, name + ": the rating's reference");
        const bool imperial = name == "RSI 1.41 in feet";
        EXPECT_NEAR(house.referenceBasementWall / (imperial ? kRPerRsi : 1.0f), first.referenceBasementWall, 0.01f)
            << name << ": the code's wall";
    }
    for (const char* name : {"RSI 4.21", "RSI 1.41 in feet", "RSI 1.41, 15 kW"}) {
        expectSameReference(o[name].codeReference, first.codeReference, std::string(name) + ": the code's reference");
    }
    EXPECT_GT(o["RSI 4.21"].rating, first.rating);
    EXPECT_LT(o["RSI 4.21"].margin, first.margin);
    EXPECT_LT(o["RSI 4.21 and 76 mm outside"].margin, o["RSI 4.21"].margin);
    EXPECT_GT(o["RSI 4.21 and 76 mm outside"].basementWall, o["RSI 4.21"].basementWall);
}

// Each main-wall insulation of a frame, a poured-concrete and a block wall
// leaves both references, floor headers and all, and a better wall never
// rates lower or complies with less to spare: the 200 mm block wall of
// "76 mm EPS outside" against "RSI 2.1 batt inside" once rated lower for a
// little less energy. The capacity entered is the design's, not the
// reference's.
TEST_F(ReferenceHouses, TheMainWallInsulationLeavesBothReferences) {
    struct Pair {
        const char* name;
        int station, storeys, wall, worse, better;
    };
    const Pair pairs[] = {{"38 x 140, RSI 3.5 batt and + 64 mm XPS", kOttawa, 1, 4, 2, 10},
                          {"poured concrete, RSI 2.1 and 3.5 batt inside", kWinnipeg, 3, 10, 3, 4},
                          {"block 200 mm, RSI 2.1 batt inside and 76 mm EPS outside", kWinnipeg, 1, 8, 2, 5}};
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        auto wall = [&](int choice, const std::string& more = "") {
            return libraryHouse(p.station, p.storeys, "QemOpt(17) = " + std::to_string(p.wall) +
                                                          "\nQemOpt(18) = " + std::to_string(choice) + "\n" + more);
        };
        const Outcome worse = run("worse", wall(p.worse));
        const Outcome better = run("better", wall(p.better));
        const Outcome entered = run("entered", wall(p.better, kEnteredCapacity));
        expectSameReference(better.ratingReference, worse.ratingReference, "the rating's reference");
        expectSameReference(better.codeReference, worse.codeReference, "the code's reference");
        expectSameReference(entered.ratingReference, worse.ratingReference, "the rating's, capacity entered");
        expectSameReference(entered.codeReference, worse.codeReference, "the code's, capacity entered");
        EXPECT_GE(better.rating, worse.rating);
        EXPECT_LE(better.margin, worse.margin);
    }
}

}  // namespace
}  // namespace ovt::reference_houses
