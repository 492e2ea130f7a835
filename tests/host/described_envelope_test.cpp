// ovthost's quick: the envelope a description gives is built as the
// pages build the same choices. A code given alone is its element's code
// entry; a wall type given alone keeps the record's insulation where the
// type lists it, else takes the type's first; the pony walls and the garage
// are made by the operations their pages run; an exposed floor's area is
// the user's, as Geometry Details marks it; window rows and the first door
// row's type are taken as Window Details and Door Details give them; and an
// entry a page does not list, or a code or value beside an entry that makes
// its own, is refused, naming the lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/sudbury_bungalow.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// The default house at Winnipeg, and the standard library's record of
// Regina, 1985.
constexpr const char* kDefaultHouse = "QemOpt(36) = 41\n";
constexpr const char* kLibraryHouse = "Library = \"LVSTD.SLB\"\nQemOpt(36) = 34\nQemOpt(2) = 1985\n";
// The standard library's Quebec City bungalow of 1985, 12 x 9 m over a
// basement (lines 1 to 9).
constexpr const char* kQuebecBungalow =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 84\nQemOpt(2) = 1985\nQemOpt(3) = 1\nQemOpt(6) = 1\nQemOpt(5) = 2\n"
    "QemOpt(7) = 1\nQemRel(1) = 12\nQemRel(2) = 9\n";

// Four 1200 x 1500 mm windows on the main floor, front and back, of that
// frame and glazing, and of that code unless it is empty.
std::string frontAndBackWindows(int frame, int glazing, const std::string& code) {
    std::string rows;
    for (const int f : {1, 3}) {
        const std::string row = std::to_string(f) + ",";
        rows += "WinOpt(" + row + "1,1) = 1\nWinOpt(" + row + "2,1) = 4\nWinRel(" + row + "1,1) = 1200\nWinRel(" + row +
                "2,1) = 1500\nWinOpt(" + row + "3,1) = " + std::to_string(frame) + "\nWinOpt(" + row +
                "4,1) = " + std::to_string(glazing) + "\n";
        if (!code.empty()) rows += "WinCod(" + std::to_string(f) + ",1) = \"" + code + "\"\n";
    }
    return rows;
}

using testing::kSudbury;

class DescribedEnvelope : public ::testing::Test {
protected:
    DescribedEnvelope() { testing::copyShippedData(home.path()); }
    // `quick` of the lines, then `commands`, as Lumiva's host.
    testing::HostRun quick(const std::string& lines, std::vector<std::string> commands) {
        const std::string plan = files.write("plan.txt", lines).string();
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", "2001", "quick", plan});
        return testing::runHost(commands, outputs.path());
    }
    // The house report of the lines, built and calculated.
    std::string report(const std::string& lines) {
        const std::string file = (outputs.path() / "report.txt").string();
        const testing::HostRun run = quick(lines, {"build", "report", file});
        EXPECT_EQ(run.status, 0) << run.err;
        return run.status == 0 ? testing::readWhole(file) : std::string();
    }
    // What `build calc` prints of the house from its generation on.
    std::string built(const std::string& lines) {
        const testing::HostRun run = quick(lines, {"build", "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        const auto from = run.out.find("House generated");
        return from == std::string::npos ? std::string() : run.out.substr(from);
    }
    // Two descriptions of one house: both build it, which prints `figure`.
    struct OneHouse {
        std::string one, other, figure;
    };
    template <std::size_t N>
    void expectOneHouse(const OneHouse (&houses)[N]) {
        for (const OneHouse& h : houses) {
            SCOPED_TRACE(h.one);
            const std::string one = built(h.one);
            EXPECT_NE(one.find(h.figure), std::string::npos) << one;
            EXPECT_EQ(one, built(h.other));
        }
    }
    testing::TemporaryFolder home, files, outputs;
};

// The report's line that starts with `label` and the line after it (where
// a pony wall's code stands), or "missing".
std::string componentLines(const std::string& report, const std::string& label) {
    const auto at = report.find("\n" + label);
    if (at == std::string::npos) return "missing";
    const auto second = report.find('\n', report.find('\n', at + 1) + 1);
    return report.substr(at + 1, second - at - 1);
}

// The codes built are those the pages make of the same choices: the code
// entry keeps the code given; a wall type takes its code from the code
// table of its insulation (the record's where the type lists it, else the
// first); a ceiling's insulation level, an exposed floor's and a pony
// wall's choices take theirs from the lists their pages read.
TEST_F(DescribedEnvelope, TheCodesBuiltAreThoseThePagesMakeOfTheSameChoices) {
    struct Case {
        const char* house;
        const char* lines;
        const char* component;  // the report's label
        const char* code;
    };
    const Case cases[] = {
        // Main walls: the code entry; type 5 keeps the default house's
        // insulation 8, which it lists, type 3 lists 7 and takes its first.
        {kDefaultHouse, "QemCod(3) = \"1221391120\"\n", "MainWall-01", "1221391120"},
        {kLibraryHouse, "QemCod(3) = \"1221391120\"\n", "MainWall-01", "1221391120"},
        {kDefaultHouse, "QemOpt(17) = 5\n", "MainWall-01", "12233A1120"},
        {kDefaultHouse, "QemOpt(17) = 3\n", "MainWall-01", "1211001120"},
        {kLibraryHouse, "QemOpt(17) = 4\nQemOpt(18) = 5\nQemCod(3) = \"1221321120\"\n", "MainWall-01", "1221321120"},
        // Crawl-space walls: the code entry, a listed type, the main walls'.
        {kDefaultHouse, "QemOpt(7) = 9\nQemCod(4) = \"1221321120\"\n", "    Wall:", "1221321120"},
        {kLibraryHouse, "QemOpt(7) = 9\nQemOpt(21) = 6\nQemOpt(22) = 5\n", "    Wall:", "12112B1120"},
        {kDefaultHouse, "QemOpt(7) = 9\nQemOpt(21) = 3\n", "    Wall:", "12213A1120"},
        // Pony walls, by the basement page's operation.
        {kDefaultHouse, "QemOpt(83) = 2\nQemRel(96) = 0.6\nQemOpt(75) = 4\nQemOpt(76) = 3\n", "PonyWall-01",
         "12112C1120"},
        {kLibraryHouse, "QemOpt(83) = 2\nQemRel(96) = 0.6\nQemCod(11) = \"1221321120\"\n", "PonyWall-01",
         "1221321120"},
        // Ceilings: the code entry, a level of the attic list, a hip roof
        // keeping the default house's level.
        {kDefaultHouse, "QemCod(1) = \"2401J91000\"\n", "Ceiling01", "2401J91000"},
        {kLibraryHouse, "QemOpt(16) = 5\n", "Ceiling01", "2401401000"},
        {kDefaultHouse, "QemOpt(15) = 3\n", "Ceiling01        Attic/hip", "24015A1000"},
        // The exposed floor: the library's floor of a house without a
        // library, a level, the code entry.
        {kDefaultHouse, "QemRel(59) = 20\n", "EXPFloor-01", "3231004700"},
        {kDefaultHouse, "QemRel(59) = 20\nQemOpt(77) = 8\n", "EXPFloor-01", "3231304700"},
        {kLibraryHouse, "QemRel(59) = 20\nQemCod(28) = \"3231504700\"\n", "EXPFloor-01", "3231504700"},
        // A basement's interior wall insulation: its framing code entry.
        {kDefaultHouse, "QemCod(4) = \"210261\"\n", "    Wall:", "2102610"},
        // The windows' code entry.
        {kDefaultHouse, "QemCod(5) = \"224004\"\n", "224004 ", "224004 Double, Low-e"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.house) + c.lines);
        const std::string lines = componentLines(report(std::string(c.house) + c.lines), c.component);
        EXPECT_NE(lines.find(c.code), std::string::npos) << lines;
    }
}

// A code given alone and the same code with its code entry build one
// house: main walls over a library record (before, the record's wall
// 1211201120 at 216.73 GJ; now 191.38), crawl-space walls (before, no wall
// at all: "Wall: 0000000000 0.000 RSI", 234.06 GJ; now 109.66), a flat
// ceiling (before, the default house's 24015A1000 at 275.06 GJ; now
// 266.84).
TEST_F(DescribedEnvelope, ACodeGivenAloneIsItsElementsCodeEntry) {
    const std::string regina = std::string(kLibraryHouse) +
                               "QemOpt(3) = 3\nQemRel(1) = 10\nQemRel(2) = 8\nQemOpt(10) = 2\nQemOpt(11) = 2\n"
                               "QemRel(11) = 80\n";
    const std::string crawlSpace = std::string(kSudbury) + "QemOpt(7) = 9\nQemOpt(71) = 4\nQemOpt(21) = 1\n";
    const OneHouse houses[] = {
        {regina + "QemCod(3) = \"1221321120\"\n", regina + "QemOpt(17) = 1\nQemOpt(18) = 1\nQemCod(3) = \"1221321120\"\n",
         "Total             191.38 GJ"},
        {regina + "QemOpt(17) = 1\nQemCod(3) = \"1221321120\"\n", regina + "QemCod(3) = \"1221321120\"\n",
         "Total             191.38 GJ"},
        {crawlSpace + "QemCod(4) = \"1221321120\"\n", crawlSpace + "QemOpt(22) = 1\nQemCod(4) = \"1221321120\"\n",
         "Total             109.66 GJ"},
        {std::string(kDefaultHouse) + "QemCod(1) = \"2401J91000\"\n",
         std::string(kDefaultHouse) + "QemOpt(16) = 1\nQemCod(1) = \"2401J91000\"\n", "Total             266.84 GJ"},
    };
    expectOneHouse(houses);
}

// The parts the foundation and garage pages make by their operations, and
// the exposed floor's area: the pony walls of a wood-frame type and its
// insulation (before, refused as having no construction); an exposed floor
// given its area alone, as the user's, at the default house's library
// floor (before, dropped without its mark, and with its mark refused at
// RSI 0); a two-car garage under a two-storey house, its size and
// attachment from the garage page's choices (before, a door only).
TEST_F(DescribedEnvelope, PonyWallsExposedFloorAndGarageAreBuiltAsThePagesMakeThem) {
    const std::string twoStoreys = std::string(kSudbury) + "QemOpt(3) = 3\n";
    const OneHouse houses[] = {
        {std::string(kSudbury) + "QemOpt(83) = 2\nQemRel(96) = 0.6\nQemOpt(75) = 4\nQemOpt(76) = 3\n",
         std::string(kSudbury) +
             "QemOpt(83) = 2\nQemRel(96) = 0.6\nQemOpt(75) = 1\nQemOpt(76) = 1\nQemCod(11) = \"12112C1120\"\n",
         "Total             138.38 GJ"},
        {std::string(kSudbury) + "QemRel(59) = 20\n",
         std::string(kSudbury) + "QemRel(59) = 20\nQemRelFlg(59) = 1\nQemOpt(77) = 2\nQemCod(28) = \"3231004700\"\n",
         "Total             150.66 GJ"},
        {twoStoreys + "QemOpt(8) = 1\nQemOpt(33) = 2\nQemOpt(34) = 2\nQemOpt(35) = 4\n",
         twoStoreys + "QemOpt(8) = 1\nQemRel(13) = 6.1\nQemRel(14) = 6.1\nQemRel(15) = 6.1\nQemRel(16) = 6.1\n"
                      "QemOpt(34) = 2\n",
         "exposed floor area                       37.2 m2"},
    };
    expectOneHouse(houses);
}

// Entries the pages do not list (among them those only the customising
// dialogs add), and codes or values beside an entry that makes its own,
// refuse the description, naming the lines.
TEST_F(DescribedEnvelope, WhatThePagesDoNotTakeIsRefusedNamingTheLines) {
    struct Case {
        const char* lines;  // after the default house's line 1
        const char* refusal;
    };
    const Case cases[] = {
        {"QemOpt(17) = 4\nQemCod(3) = \"1221391120\"\n",
         "lines 2 and 3: QemOpt(17) = 4 with QemOpt(18) = 8 makes the main walls of the code \"12213A1120\", not "
         "QemCod(3) = \"1221391120\""},
        {"QemOpt(17) = 3\nQemOpt(18) = 9\n",
         "lines 2 and 3: the choice QemOpt(18) = 9 of the main walls is not an entry of the list of QemOpt(17) = 3, 1 "
         "to 7"},
        {"QemOpt(17) = 7\nQemOpt(18) = 9\n", "of the list of QemOpt(17) = 7, 1 to 5"},
        {"QemOpt(17) = 12\n",
         "line 2: the type QemOpt(17) = 12 of the main walls is not an entry of the Building Envelope page's list, 1 "
         "to 11"},
        {"QemOpt(17) = 1\n", "line 2: QemOpt(17) = 1 is the code entry of the main walls, which needs a code in "
                             "QemCod(3)"},
        {"QemOpt(17) = 4\nQemRel(106) = 3\n",
         "lines 2 and 3: QemOpt(17) = 4 with QemOpt(18) = 8 makes the main walls of a code, not of an entered "
         "QemRel(106)"},
        {"QemOpt(19) = 7\n", "line 2: the type QemOpt(19) = 7 of the windows is not an entry of the Building Envelope "
                             "page's list, 1 to 6"},
        {"QemOpt(16) = 5\nQemCod(1) = \"2401J91000\"\n",
         "lines 2 and 3: QemOpt(15) = 2 with QemOpt(16) = 5 makes the flat ceiling of the code \"2401401000\", not "
         "QemCod(1) = \"2401J91000\""},
        {"QemCod(2) = \"2401J91000\"\n", "line 2: the ceiling type QemOpt(27) = 1 has no sloped ceilings"},
        {"QemOpt(27) = 5\nQemCod(2) = \"2401J91000\"\n",
         "line 3: the sloped ceiling of QemOpt(39) = 1 takes no code, QemCod(2)"},
        {"QemOpt(27) = 11\nQemCod(1) = \"2401J91000\"\n",
         "line 3: the ceiling type QemOpt(27) = 11 has no flat ceiling"},
        {"QemOpt(27) = 12\nQemRel(58) = 90\nQemOpt(39) = 4\nQemOpt(15) = 2\n",
         "line 5: the ceiling type QemOpt(27) = 12 with the flat ceiling area QemRel(57) = 0 has no flat ceiling"},
        {"QemOpt(7) = 9\nQemOpt(21) = 8\n",
         "line 3: the type QemOpt(21) = 8 of the crawl-space walls is not an entry of the crawl-space page's list, 1 "
         "to 7"},
        {"QemOpt(7) = 9\nQemOpt(21) = 4\nQemOpt(22) = 7\n",
         "lines 3 and 4: the choice QemOpt(22) = 7 of the crawl-space walls is not an entry of the list of "
         "QemOpt(21) = 4, 1 to 6"},
        {"QemOpt(83) = 2\nQemOpt(75) = 4\nQemOpt(76) = 9\n",
         "lines 3 and 4: the choice QemOpt(76) = 9 of the pony walls is not an entry of the list of QemOpt(75) = 4, 1 "
         "to 7"},
        {"QemOpt(83) = 2\nQemOpt(75) = 7\n",
         "line 3: the type QemOpt(75) = 7 of the pony walls is not an entry of the basement page's list, 1 to 6"},
        {"QemOpt(33) = 2\n",
         "line 2: the house has no garage (QemOpt(8) = 2), whose size and place are not given; QemOpt(8) = 1 "
         "includes one"},
        {"QemOpt(8) = 1\nQemOpt(33) = 2\nQemRel(13) = 5\n",
         "lines 3 and 4: the garage of QemOpt(33) = 2 has QemRel(13) = 6.10, not 5.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lines);
        const testing::HostRun run = quick(std::string(kDefaultHouse) + c.lines, {"build"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("House generated"), std::string::npos) << "nothing is built";
    }
}

// Window rows given without their code take the one Window Details makes
// of their frame (vinyl, 4) and glazing (double low-e argon, 10), 234004,
// and make the table the user's as its OK does (before, the rows without
// QemOptFlg(1) were dropped, 113.89 GJ, and with it the windows had no code
// and the calculation stopped); a code of the same glazing and frame keeps
// its own window type, as a slider of the table filled from the generated
// house does; the first door row's type given alone is the doors' type, as
// Building Envelope takes it (before, dropped, 113.89 GJ), and door rows
// given without the mark of customised doors are marked as Door Details'
// OK marks them, the first row's elements not given being the default
// doors' (before, four doors given in the first row were dropped, 113.89
// GJ, and with the mark were of solid wood, 121.06 GJ). A code whose
// glazing or frame digits are not the row's (before, 110.38 GJ), a "Use
// code" row without one, a table left to the house beside rows given, a
// first door row's type beside another doors' type, and door rows
// customised beside a mark that says they are not are refused.
TEST_F(DescribedEnvelope, WindowRowsAndTheFirstDoorRowAreTakenAsTheirDialogsGiveThem) {
    const std::string quebec = kQuebecBungalow;
    const OneHouse houses[] = {
        {quebec + frontAndBackWindows(4, 10, ""), quebec + "QemOptFlg(1) = 1\n" + frontAndBackWindows(4, 10, "234004"),
         "Total             106.29 GJ"},
        {quebec + "QemOpt(89) = 5\n", quebec + "QemOpt(41) = 5\n", "Total             113.65 GJ"},
        // Four doors in the first row, of the house's type and size, with the
        // mark of customised doors worked out or given.
        {quebec + "QemOpt(92) = 4\n", quebec + "QemOptFlg(2) = 1\nQemOpt(92) = 4\n", "Total             115.74 GJ"},
    };
    expectOneHouse(houses);
    const std::string sliders = built(quebec + frontAndBackWindows(4, 6, "200024"));
    EXPECT_NE(sliders.find("Total             113.53 GJ"), std::string::npos) << sliders;

    struct Refused {
        std::string lines;  // after the house's nine
        const char* refusal;
    };
    const Refused refused[] = {
        {frontAndBackWindows(4, 10, "200004"),
         "lines 14, 15 and 16: the glazing and frame digits of WinCod(1,1) = \"200004\" are not those WinOpt(1,3,1) = "
         "4 and WinOpt(1,4,1) = 10 make, \"234004\""},
        {frontAndBackWindows(1, 1, ""),
         "lines 10 and 14: WinOpt(1,3,1) = 1 is the code entry of the window row, which needs a code in WinCod(1,1)"},
        {"QemOptFlg(1) = 0\n" + frontAndBackWindows(4, 10, ""),
         "lines 10 and 11: QemOptFlg(1) = 0 leaves the window table to the windows the house is given"},
        {"QemOpt(89) = 5\nQemOpt(41) = 3\n",
         "lines 10 and 11: the first door row's type QemOpt(89) = 5 is not the doors' type QemOpt(41) = 3"},
        {"QemOptFlg(2) = 0\nQemOpt(92) = 4\n",
         "lines 10 and 11: QemOptFlg(2) = 0 leaves the doors to the house's default doors, not to the door rows given"},
    };
    for (const Refused& r : refused) {
        SCOPED_TRACE(r.lines);
        const testing::HostRun run = quick(quebec + r.lines, {"build"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(r.refusal), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("House generated"), std::string::npos) << "nothing is built";
    }
}

}  // namespace
}  // namespace ovt
