// Foundations described to the plain host as the builder's pages describe
// them, calculated: a slab insulation coverage with nothing in it, the
// coverages and insulations of wood basement walls, the combinations of
// concrete walls' and slab coverages the basement page offers, and the walls
// above grade of the four walkout kinds on every side.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/sudbury_bungalow.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

using testing::kSudbury;

// A walkout of 9 x 12 m under it, its walkout 4 m deep, of the kind the two
// selectors give, facing the side QemOpt(7) gives (3 to 6).
std::string walkout(int side, int slabSelector, int ponySelector) {
    std::ostringstream lines;
    lines << "QemOpt(7) = " << side << "\nQemOpt(82) = " << slabSelector << "\nQemOpt(81) = " << ponySelector
          << "\nQemRel(230) = 9\nQemRel(231) = 12\nQemRel(232) = 4\nQemRel(233) = 4\nQemRel(234) = 2.6\n"
             "QemRel(235) = 1.3\nQemRel(236) = 0.3\nQemRel(237) = 0.3\nQemRel(238) = 1.3\nQemRel(239) = 0.3\n";
    // Wood-frame pony walls.
    if (ponySelector == 2) lines << "QemOpt(75) = 4\nQemOpt(76) = 3\n";
    return lines.str();
}

class FoundationInsulationTest : public ::testing::Test {
protected:
    FoundationInsulationTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(const std::string& description, std::vector<std::string> commands) {
        const std::string plan = files.write("plan.txt", std::string(kSudbury) + description).string();
        commands.insert(commands.begin(), {"--home", home.path().string(), "quick", plan, "build"});
        return testing::runHost(commands, outputs.path());
    }
    // The calculation's annual figures: energy, fuels and rating.
    std::string annualFigures(const std::string& description) {
        const testing::HostRun result = run(description, {"calc"});
        EXPECT_EQ(result.status, 0) << result.err;
        const std::size_t at = result.out.find("Annual space heat");
        return at == std::string::npos ? result.out : result.out.substr(at);
    }
    std::string report() const { return testing::readWhole(outputs.path() / "house.txt"); }
    std::string reportFile() const { return (outputs.path() / "house.txt").string(); }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

// The figure after `label` in `text`, or -1.
float figureAfter(const std::string& text, const std::string& label) {
    const std::size_t at = text.find(label);
    return at == std::string::npos ? -1.0f : std::strtof(text.c_str() + at + label.size(), nullptr);
}

// The numbers of the line that begins with `label`.
std::vector<float> lineFigures(const std::string& text, const std::string& label) {
    std::vector<float> figures;
    const std::size_t at = text.find("\n" + label);
    if (at == std::string::npos) return figures;
    std::istringstream words(text.substr(at + 1 + label.size(), text.find('\n', at + 1) - at - 1 - label.size()));
    for (float f = 0; words >> f;) figures.push_back(f);
    return figures;
}

// Each foundation kind with each slab insulation coverage left with nothing
// in it (no insulation, a framing code of nothing, a value of 0) is the same
// house as with no slab insulation, to the last figure.
TEST_F(FoundationInsulationTest, ASlabCoverageWithNothingInItIsTheUninsulatedSlab) {
    struct Kind {
        const char* name;
        std::string lines;
    };
    const std::string insideFullHeight = "QemOpt(21) = 2\nQemOpt(22) = 6\n";
    const Kind kinds[] = {
        {"slab on grade", "QemOpt(7) = 10\n"},
        {"closed crawl space", "QemOpt(7) = 9\n"},
        {"full basement", "QemOpt(7) = 1\n" + insideFullHeight},
        {"walkout with its slab at grade", walkout(3, 2, 1) + insideFullHeight},
    };
    const struct {
        const char* name;
        const char* lines;
    } nothings[] = {
        {"perimeter on top, framing code of nothing", "QemOpt(52) = 2\nQemOpt(51) = 1\nQemCod(10) = \"00000\"\n"},
        {"whole slab on top, entered 0", "QemOpt(52) = 3\nQemOpt(51) = 12\nQemRel(71) = 0\n"},
        {"perimeter under, none", "QemOpt(52) = 4\nQemOpt(51) = 1\n"},
        {"whole slab under, none", "QemOpt(52) = 5\nQemOpt(51) = 1\n"},
        {"whole slab under, entered 0", "QemOpt(52) = 5\nQemOpt(51) = 12\nQemRel(71) = 0\n"},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const std::string uninsulated = annualFigures(k.lines + "QemOpt(52) = 1\n");
        for (const auto& n : nothings) {
            SCOPED_TRACE(n.name);
            EXPECT_EQ(annualFigures(k.lines + n.lines), uninsulated);
        }
        // Insulation in the coverage counts.
        EXPECT_NE(annualFigures(k.lines + "QemOpt(52) = 5\nQemOpt(51) = 4\n"), uninsulated);
    }
}

// Wood basement walls, on their own wood floor and on a concrete floor:
// every coverage the basement page offers them is calculated with a set of
// wood walls, and each insulation of the list insulates at least as well as
// the one before it; the coverages no set of wood walls covers are refused
// as the page does not offer them.
TEST_F(FoundationInsulationTest, WoodWallsTakeTheSetsOfWoodWallsAndTheirInsulationsRise) {
    for (const int woodFloor : {1, 2}) {
        SCOPED_TRACE(woodFloor == 1 ? "wood floor" : "concrete floor");
        const std::string walls = "QemOpt(7) = 1\nQemOpt(72) = 1\nQemOpt(69) = " + std::to_string(woodFloor) + "\n";
        const std::string woodSets = woodFloor == 1 ? "BW" : "BB";
        // Inside full and part height, outside full height and the other
        // coverage the floor takes.
        const std::vector<std::string> coverages = {
            "QemOpt(21) = 2\nQemOpt(22) = 6\n",
            "QemOpt(21) = 3\nQemOpt(22) = 6\n",
            "QemOpt(21) = 1\nQemOpt(73) = 2\nQemOpt(74) = 5\n",
            woodFloor == 1 ? "QemOpt(21) = 1\nQemOpt(73) = 4\nQemOpt(74) = 5\n"
                           : "QemOpt(21) = 1\nQemOpt(73) = 3\nQemOpt(74) = 5\n",
        };
        for (const std::string& coverage : coverages) {
            SCOPED_TRACE(coverage);
            const testing::HostRun result = run(walls + coverage, {"report", reportFile()});
            ASSERT_EQ(result.status, 0) << result.err;
            EXPECT_NE(report().find("Foundation configuration " + woodSets), std::string::npos)
                << report().substr(report().find("Foundation configuration"), 40);
        }
        float previous = 0.0f;
        for (int level = 4; level <= 9; ++level) {
            SCOPED_TRACE(level);
            const testing::HostRun result =
                run(walls + "QemOpt(21) = 2\nQemOpt(22) = " + std::to_string(level) + "\n", {"foundation", "1"});
            ASSERT_EQ(result.status, 0) << result.err;
            const float rsi = figureAfter(result.out, "m2, RSI ");  // the wall's, listed first
            EXPECT_GT(rsi, previous);
            previous = rsi;
        }
        const testing::HostRun inside = run(walls + "QemOpt(21) = 4\nQemOpt(22) = 6\n", {});
        EXPECT_EQ(inside.status, 1);
        EXPECT_NE(inside.err.find("line 12: Foundation interior insulation coverage (QemOpt(21)) = 4 is not offered"),
                  std::string::npos)
            << inside.err;
        const testing::HostRun outside = run(walls + "QemOpt(21) = 1\nQemOpt(73) = 4\nQemOpt(74) = 5\n", {});
        EXPECT_EQ(outside.status, woodFloor == 1 ? 0 : 1) << outside.err;
        // Wood walls given alone keep the default house's coverage inside
        // above grade only: the line that made the walls wood is named.
        const testing::HostRun alone = run(walls, {});
        EXPECT_EQ(alone.status, 1);
        EXPECT_NE(alone.err.find("line 10: Foundation interior insulation coverage (QemOpt(21)) = 4"), std::string::npos)
            << alone.err;
    }
}

// A basement's interior coverage beyond the basement page's list (the
// model's range runs on to the crawl space's wall types) is refused, naming
// its line, where the walls were built uninsulated without a word.
TEST_F(FoundationInsulationTest, ABasementCoverageBeyondThePagesListIsRefused) {
    const struct {
        int walls, coverage;
        const char* reason;
    } cases[] = {
        {2, 5, "concrete walls' interior coverages, 1 to 4"},
        {2, 8, "concrete walls' interior coverages, 1 to 4"},
        {1, 7, "wood walls' interior coverages, 1 to 3"},
    };
    for (const auto& c : cases) {
        const std::string lines = "QemOpt(7) = 1\nQemOpt(72) = " + std::to_string(c.walls) + "\nQemOpt(69) = 2\n" +
                                  "QemOpt(21) = " + std::to_string(c.coverage) + "\nQemOpt(22) = 6\n";
        SCOPED_TRACE(lines);
        const testing::HostRun result = run(lines, {});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("line 12: Foundation interior insulation coverage (QemOpt(21)) = " +
                                  std::to_string(c.coverage) + " is not an entry of the basement page's list of " +
                                  c.reason),
                  std::string::npos)
            << result.err;
    }
    // The page's own coverages build.
    EXPECT_EQ(run("QemOpt(7) = 1\nQemOpt(72) = 2\nQemOpt(21) = 4\nQemOpt(22) = 6\n", {}).status, 0);
    EXPECT_EQ(run("QemOpt(7) = 1\nQemOpt(72) = 1\nQemOpt(21) = 3\nQemOpt(22) = 6\n", {}).status, 0);
}

// Concrete basement walls and their slab, at a basement or a walkout, take
// the combinations the basement page offers them (those its slab coverage
// rule keeps as it opens on the house), and the others are refused, naming
// the lines that give the coverages, or, where the default house or the
// library record gives them, the line that made the combination. Walls
// pair their coverages only where both sides carry insulation; the default
// house is insulated inside above grade over no slab coverage; a crawl
// space's QemOpt(21) is its wall type.
TEST_F(FoundationInsulationTest, ConcreteWallsAndTheirSlabTakeTheCombinationsThePageOffers) {
    const std::string basement = "QemOpt(7) = 1\n";
    // Interior coverage I with RSI 1.70 batts, exterior coverage E with
    // board of RSI 1.32 (lines 10 to 13 after the basement's), slab
    // coverage S with board of RSI 1.32 (lines 14 and 15).
    const auto walls = [](int I, int E) {
        return "QemOpt(21) = " + std::to_string(I) + "\nQemOpt(22) = 5\nQemOpt(73) = " + std::to_string(E) +
               "\nQemOpt(74) = 7\n";
    };
    const auto slab = [](int S) { return "QemOpt(52) = " + std::to_string(S) + "\nQemOpt(51) = 6\n"; };
    const std::string wallsRefused = " is not offered by the basement page to concrete walls insulated on both sides";
    const std::string insidePart = "inside \"2 - Part height, to 0.2 m above the floor\" takes outside \"1 - Full "
                                   "height\" (QemOpt(73) = 2) or \"3 - Below grade only\" (QemOpt(73) = 4)";
    const std::string insideAboveGrade =
        "inside \"3 - Above grade, to 0.6 m below grade\" takes outside \"3 - Below grade only\" (QemOpt(73) = 4)";
    const std::string slabRefused = " is not offered by the basement page over concrete walls insulated ";
    const std::string uninsulatedOnly = "it offers \"0 - Uninsulated\" (QemOpt(52) = 1)";
    const std::string uninsulatedOrOnTop =
        "it offers \"0 - Uninsulated\" (QemOpt(52) = 1) or \"2 - On top of the whole slab\" (QemOpt(52) = 3)";
    const std::string wholeSlab =
        "it offers \"0 - Uninsulated\" (QemOpt(52) = 1), \"2 - On top of the whole slab\" (QemOpt(52) = 3) or "
        "\"4 - Under the whole slab\" (QemOpt(52) = 5)";
    const std::string insideFull = "inside \"1 - Full height\" (QemOpt(21) = 2)";
    const std::string insidePartHeight = "inside \"2 - Part height, to 0.2 m above the floor\" (QemOpt(21) = 3)";
    const std::string insideAbove = "inside \"3 - Above grade, to 0.6 m below grade\" (QemOpt(21) = 4)";
    const struct {
        std::string lines;
        std::string refusal, offered;  // the refusal's start and end; both empty: taken
    } cases[] = {
        // Wall coverages refused beside each other.
        {basement + walls(3, 3),
         "lines 10 and 12: Foundation interior insulation coverage (QemOpt(21)) = 3 with Exterior insulation "
         "coverage (QemOpt(73)) = 3" + wallsRefused,
         insidePart},
        {basement + walls(4, 2),
         "lines 10 and 12: Foundation interior insulation coverage (QemOpt(21)) = 4 with Exterior insulation "
         "coverage (QemOpt(73)) = 2" + wallsRefused,
         insideAboveGrade},
        {basement + walls(4, 3),
         "lines 10 and 12: Foundation interior insulation coverage (QemOpt(21)) = 4 with Exterior insulation "
         "coverage (QemOpt(73)) = 3" + wallsRefused,
         insideAboveGrade},
        // Board outside full height added to the default house.
        {basement + "QemOpt(73) = 2\nQemOpt(74) = 7\n",
         "line 10: Foundation interior insulation coverage (QemOpt(21)) = 4 with Exterior insulation coverage "
         "(QemOpt(73)) = 2" + wallsRefused,
         insideAboveGrade},
        // The library record's exterior coverage made insulated by the line
        // that gives its board.
        {basement + "Library = \"LVSTD.SLB\"\nLibFnd(1, 5) = 2\nQemOpt(74) = 7\n",
         "line 12: with Exterior insulation (QemOpt(74)) = 7, Foundation interior insulation coverage (QemOpt(21)) "
         "= 4 with Exterior insulation coverage (QemOpt(73)) = 2" + wallsRefused,
         insideAboveGrade},
        // Slab coverages refused beside each placement of the walls.
        {basement + slab(2), "line 10: Slab insulation coverage (QemOpt(52)) = 2" + slabRefused + insideAbove + " only",
         uninsulatedOnly},
        {basement + walls(4, 4) + slab(3),
         "lines 10, 12 and 14: Slab insulation coverage (QemOpt(52)) = 3" + slabRefused + insideAbove +
             " and outside \"3 - Below grade only\" (QemOpt(73) = 4)",
         uninsulatedOnly},
        {basement + walls(1, 4) + slab(2),
         "lines 12 and 14: Slab insulation coverage (QemOpt(52)) = 2" + slabRefused +
             "outside \"3 - Below grade only\" (QemOpt(73) = 4) only",
         wholeSlab},
        {basement + walls(2, 2) + slab(4),
         "lines 10, 12 and 14: Slab insulation coverage (QemOpt(52)) = 4" + slabRefused + insideFull +
             " and outside \"1 - Full height\" (QemOpt(73) = 2)",
         wholeSlab},
        {basement + walls(2, 4) + slab(5),
         "lines 10, 12 and 14: Slab insulation coverage (QemOpt(52)) = 5" + slabRefused + insideFull +
             " and outside \"3 - Below grade only\" (QemOpt(73) = 4)",
         uninsulatedOrOnTop},
        {basement + walls(3, 4) + slab(4),
         "lines 10, 12 and 14: Slab insulation coverage (QemOpt(52)) = 4" + slabRefused + insidePartHeight +
             " and outside \"3 - Below grade only\" (QemOpt(73) = 4)",
         uninsulatedOrOnTop},
        {basement + walls(3, 2) + slab(2),
         "lines 10, 12 and 14: Slab insulation coverage (QemOpt(52)) = 2" + slabRefused + insidePartHeight +
             " and outside \"1 - Full height\" (QemOpt(73) = 2)",
         uninsulatedOrOnTop},
        // At a walkout (lines 9 to 21) likewise.
        {walkout(3, 1, 1) + walls(2, 2) + slab(4),
         "lines 22, 24 and 26: Slab insulation coverage (QemOpt(52)) = 4" + slabRefused + insideFull +
             " and outside \"1 - Full height\" (QemOpt(73) = 2)",
         wholeSlab},
        // Combinations the page offers.
        {basement + walls(3, 3) + "QemOpt(74) = 2\n", "", ""},  // no board outside
        {basement + walls(4, 4) + slab(1), "", ""},
        {basement + walls(2, 3) + slab(4), "", ""},
        {basement + walls(2, 2) + slab(5), "", ""},
        {basement + walls(3, 2) + slab(3), "", ""},
        {basement + walls(2, 1) + slab(2), "", ""},  // inside alone
        {basement + walls(1, 3) + slab(4), "", ""},  // outside alone
        {walkout(4, 1, 1) + walls(2, 3) + slab(2), "", ""},
        {"QemOpt(7) = 9\nQemOpt(21) = 3\n" + slab(4), "", ""},  // a crawl space's wall type
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        const testing::HostRun result = run(c.lines, {});
        if (c.refusal.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("is refused, " + c.refusal + ": " + c.offered + "\n"), std::string::npos)
            << result.err;
    }
}

// Wood basement walls, on their wood floor or on a concrete one, take the
// combinations the basement page offers them: the page never lets a user
// insulate them on both sides, its rule moves a wood floor's walls
// insulated outside part height to full height, and it shows a wood floor
// beside insulated walls only the floor coverages of its list. The others
// are refused, naming the lines that give the coverages, or the lines that
// made the combination. Walls whose material the description changes keep
// the record's (or the default house's) interior insulation by its place in
// the other material's list, so without their own it is refused. A side
// given a coverage without insulation, which the rule clears, and a wood
// floor's coverage beside walls without insulation move no figure: taken,
// calculated as the house without them.
TEST_F(FoundationInsulationTest, WoodWallsAndTheirFloorTakeTheCombinationsThePageOffers) {
    const auto wood = [](int floor) {
        return "QemOpt(7) = 1\nQemOpt(72) = 1\nQemOpt(69) = " + std::to_string(floor) + "\n";
    };
    // Interior coverage I with insulation i (5: RSI 1.70 batts, 3: none),
    // exterior coverage E with e (7: board RSI 1.32, 2: none), on lines 12
    // to 15; the floor's or slab's coverage S on lines 16 and 17.
    const auto walls = [](int I, int i, int E, int e) {
        return "QemOpt(21) = " + std::to_string(I) + "\nQemOpt(22) = " + std::to_string(i) + "\nQemOpt(73) = " +
               std::to_string(E) + "\nQemOpt(74) = " + std::to_string(e) + "\n";
    };
    const auto floor = [](int S) { return "QemOpt(52) = " + std::to_string(S) + "\nQemOpt(51) = 6\n"; };
    const std::string bothSides =
        " is not offered by the basement page to wood walls insulated on both sides: it insulates wood walls inside "
        "or outside, and no configuration of them is insulated on both sides";
    const std::string overWoodFloor = " is not offered by the basement page over wood walls and floor insulated ";
    const std::string uninsulatedOnly = ": it offers \"0 - Uninsulated\" (QemOpt(52) = 1)";
    const std::string woodFloorList = ": it offers \"0 - Uninsulated\" (QemOpt(52) = 1), \"1 - Perimeter of the "
                                      "floor\" (QemOpt(52) = 2) or \"2 - Whole floor\" (QemOpt(52) = 3)";
    const std::string insideFull = "inside \"1 - Full height\" (QemOpt(21) = 2) only";
    const std::string otherWalls =
        "Foundation structure type (QemOpt(72)) = 1 with Foundation interior insulation coverage (QemOpt(21)) = 2 "
        "keeps the interior insulation of the concrete walls the library record or the default house gives, "
        "QemOpt(22) = 5, \"RSI 1.70: 72 mm batts, 38x89 studs\" of concrete walls' list, which is \"RSI 1.70 batts, "
        "38x184 studs\" in wood walls' list (the basement page, given wood walls, leaves them without interior "
        "insulation): give the wood walls' own insulation, QemOpt(22) (or their framing code QemCod(4) or value "
        "QemRel(107))";
    const struct {
        std::string lines;
        std::string refusal;  // the refusal after its lines; empty: taken
        std::string same;     // taken: a house calculated the same (empty: not compared)
    } cases[] = {
        // Insulated on both sides, on either floor.
        {wood(2) + walls(2, 5, 2, 7),
         "lines 12 and 14: Foundation interior insulation coverage (QemOpt(21)) = 2 with Exterior insulation coverage "
         "(QemOpt(73)) = 2" + bothSides, ""},
        {wood(1) + walls(3, 5, 4, 7),
         "lines 12 and 14: Foundation interior insulation coverage (QemOpt(21)) = 3 with Exterior insulation coverage "
         "(QemOpt(73)) = 4" + bothSides, ""},
        // Both coverages the library record's, made insulated by the lines
        // of the walls' material and insulations.
        {"QemOpt(7) = 1\nLibrary = \"LVSTD.SLB\"\nLibFnd(1, 3) = 2\nLibFnd(1, 5) = 2\nQemOpt(72) = 1\nQemOpt(22) = 5\n"
         "QemOpt(74) = 7\n",
         "lines 13, 14 and 15: with QemOpt(22) = 5 and Exterior insulation (QemOpt(74)) = 7 and Foundation structure "
         "type (QemOpt(72)) = 1, Foundation interior insulation coverage (QemOpt(21)) = 2 with Exterior insulation "
         "coverage (QemOpt(73)) = 2" + bothSides, ""},
        // Over a wood floor, outside part height, which the rule moves.
        {wood(1) + walls(1, 3, 3, 7),
         "line 14: Exterior insulation coverage (QemOpt(73)) = 3 is not offered by the basement page to wood walls and "
         "floor insulated outside only: it takes outside \"1 - Full height\" (QemOpt(73) = 2) or \"3 - Below grade "
         "only\" (QemOpt(73) = 4)", ""},
        // Floor coverages the wood floor's list lacks beside each placement.
        {wood(1) + walls(2, 5, 1, 2) + floor(5),
         "lines 12 and 16: Slab insulation coverage (QemOpt(52)) = 5" + overWoodFloor + insideFull + woodFloorList, ""},
        {wood(1) + walls(2, 5, 1, 2) + floor(4),
         "lines 12 and 16: Slab insulation coverage (QemOpt(52)) = 4" + overWoodFloor + insideFull + woodFloorList, ""},
        {wood(1) + walls(3, 5, 1, 2) + floor(3),
         "lines 12 and 16: Slab insulation coverage (QemOpt(52)) = 3" + overWoodFloor +
             "inside \"2 - Part height\" (QemOpt(21) = 3) only" + uninsulatedOnly, ""},
        {wood(1) + walls(1, 3, 2, 7) + floor(3),
         "lines 14 and 16: Slab insulation coverage (QemOpt(52)) = 3" + overWoodFloor +
             "outside \"1 - Full height\" (QemOpt(73) = 2) only" + uninsulatedOnly, ""},
        {wood(1) + walls(1, 3, 4, 7) + floor(2),
         "lines 14 and 16: Slab insulation coverage (QemOpt(52)) = 2" + overWoodFloor +
             "outside \"3 - Below grade only\" (QemOpt(73) = 4) only" + uninsulatedOnly, ""},
        // Wood walls given a coverage without their insulation keep the
        // default house's concrete walls' choice.
        {wood(2) + "QemOpt(21) = 2\n", "lines 10 and 12: " + otherWalls, ""},
        // Concrete walls over the record's wood walls, likewise.
        {"QemOpt(7) = 1\nLibrary = \"LVSTD.SLB\"\nLibFnd(1, 1) = 1\nLibFnd(1, 3) = 2\nLibFnd(1, 4) = 9\n"
         "QemOpt(72) = 2\n",
         "line 14: Foundation structure type (QemOpt(72)) = 2 with Foundation interior insulation coverage "
         "(QemOpt(21)) = 2 keeps the interior insulation of the wood walls the library record or the default house "
         "gives, QemOpt(22) = 9, \"RSI 4.91 batts cut to 184 mm\" of wood walls' list, which is \"RSI 2.76: batts + "
         "19 mm XPS\" in concrete walls' list (the basement page, given concrete walls, leaves them without interior "
         "insulation): give the concrete walls' own insulation, QemOpt(22) (or their framing code QemCod(4) or value "
         "QemRel(107))", ""},
        // Combinations the page offers.
        {wood(1) + walls(2, 5, 1, 2) + floor(2), "", ""},
        {wood(1) + walls(2, 5, 1, 2) + floor(3), "", ""},
        {wood(1) + walls(1, 3, 4, 7) + floor(1), "", ""},
        {wood(2) + walls(3, 5, 1, 2) + floor(5), "", ""},
        {wood(2) + walls(1, 3, 3, 7) + floor(4), "", ""},
        {wood(2) + "QemOpt(21) = 2\nQemOpt(22) = 9\n", "", ""},
        {wood(2) + "QemOpt(21) = 2\nQemRel(107) = 2.5\n", "", ""},
        // A coverage left without insulation, cleared by the rule or not,
        // and a wood floor's coverage beside walls without insulation.
        {wood(2) + walls(2, 5, 2, 2), "", wood(2) + walls(2, 5, 1, 2)},
        {wood(1) + walls(2, 3, 4, 7), "", wood(1) + walls(1, 3, 4, 7)},
        {wood(1) + walls(2, 3, 3, 2) + floor(5), "", wood(1) + walls(1, 3, 1, 2) + floor(1)},
        {wood(2) + "QemOpt(21) = 2\nQemOpt(22) = 3\n", "", wood(2) + "QemOpt(21) = 1\nQemOpt(22) = 3\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        if (!c.same.empty()) {
            EXPECT_EQ(annualFigures(c.lines), annualFigures(c.same));
            continue;
        }
        const testing::HostRun result = run(c.lines, {});
        if (c.refusal.empty()) {
            EXPECT_EQ(result.status, 0) << result.err;
            continue;
        }
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find("is refused, " + c.refusal + "\n"), std::string::npos) << result.err;
    }
}

// A refusal is read whole, however long: in French, concrete walls given
// over the library record's wood walls without their insulation are
// refused in 553 characters (the host read 512).
TEST_F(FoundationInsulationTest, ARefusalInFrenchIsReadWhole) {
    const std::string plan = files.write("plan.txt", std::string(kSudbury) +
                                                         "QemOpt(7) = 1\nLibrary = \"LVSTD.SLB\"\nLibFnd(1, 1) = 1\n"
                                                         "LibFnd(1, 3) = 2\nLibFnd(1, 4) = 9\nQemOpt(72) = 2\n")
                                 .string();
    const testing::HostRun result =
        testing::runHost({"--home", home.path().string(), "language", "fr", "quick", plan}, outputs.path());
    EXPECT_EQ(result.status, 1);
    const std::string reason =
        "line 14: Type de structure de la fondation (QemOpt(72)) = 2 with Étendue de l'isolation intérieure de la "
        "fondation (QemOpt(21)) = 2 keeps the interior insulation of the wood walls the library record or the "
        "default house gives, QemOpt(22) = 9, \"RSI 4,91 nattes coupées à 184 mm\" of wood walls' list, which is "
        "\"RSI 2,76 : nattes + PSX 19 mm\" in concrete walls' list (the basement page, given concrete walls, leaves "
        "them without interior insulation): give the concrete walls' own insulation, QemOpt(22) (or their framing "
        "code QemCod(4) or value QemRel(107))";
    EXPECT_GT(reason.size(), 512u);
    EXPECT_NE(result.err.find("is refused, " + reason + "\n"), std::string::npos) << result.err;
}

// The four walkout kinds on every side: the loss the monthly balance gives
// the walls above grade, over the conductance the calculation gives them
// (the correlation's Sag shared by the wall's part that is no opening, or by
// its exposed share beside pony walls, with a walkout's slab part at grade),
// is about the same for every kind, as their basements are held at the same
// temperature in the same weather. A walkout with its slab at grade counted
// its wall about 2.6 times.
TEST_F(FoundationInsulationTest, EveryWalkoutKindLosesAboveGradeAsItsConductancesSay) {
    const struct {
        const char* name;
        int slabSelector, ponySelector;
    } kinds[] = {{"kind 1", 1, 1}, {"kind 2, slab at grade", 2, 1}, {"kind 3, pony walls", 1, 2},
                 {"kind 4, slab at grade and pony walls", 2, 2}};
    float first = 0.0f;
    for (const auto& k : kinds) {
        for (int side = 3; side <= 6; ++side) {
            SCOPED_TRACE(std::string(k.name) + ", side " + std::to_string(side));
            const testing::HostRun result =
                run(walkout(side, k.slabSelector, k.ponySelector) + "QemOpt(21) = 2\nQemOpt(22) = 3\n",
                    {"foundation-loss", "report", reportFile()});
            ASSERT_EQ(result.status, 0) << result.err;
            const std::vector<float> wall = lineFigures(report(), "Basement walls above grade");
            ASSERT_EQ(wall.size(), 4u) << report();  // gross, net m2, loss MJ, share
            const float Sag = figureAfter(result.out, "\n  Sag ");
            const float slabPart = k.slabSelector == 2 ? figureAfter(result.out, "slab part: Sag ") : 0.0f;
            const float share = k.ponySelector == 2 ? figureAfter(result.out, "exposed shares: above grade ")
                                                    : wall[1] / wall[0];
            const float perConductance = wall[2] / (Sag * share + slabPart);
            if (first == 0.0f) first = perConductance;
            EXPECT_NEAR(perConductance / first, 1.0f, 0.05f) << wall[2] << " MJ over " << Sag * share + slabPart;
        }
    }
}

}  // namespace
}  // namespace ovt
