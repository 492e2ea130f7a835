/*
 * Checks the energy-code table file from both ends. The bytes that readTableSources and tableFile
 * make from the CSV sources must equal the shipped NECH8004.bin, and readEnergyCodeTables must
 * then fill the global records from that file with the expected numbers. A second test reads the
 * set names straight out of the made bytes and looks them up in the parameter source. The last one
 * damages one source at a time and expects the first reported problem to name the damage. The
 * tests on shipped data run in a fixture that puts the global records back.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/services/startup/startup_steps.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"
#include "tools/energy-code/table_file.h"

namespace ovt::testing {
namespace {

using namespace energy_code_tool;

std::string source(const char* name) { return std::string(OVT_ENERGY_CODE_SOURCES) + "/" + name; }

// The braces fill SourceFiles by position, so the order here must follow its members. The fifth
// path comes from the parameter sources, not from the energy-code folder.
SourceFiles shippedSources() {
    return {source("code-cities.csv"), source("requirements-by-zone.csv"), source("heating-efficiencies.csv"),
            source("foundation-configurations.csv"), std::string(OVT_PARAM_SOURCES) + "/configurations.csv"};
}

// Binary mode keeps zero bytes and line endings as they are, which the byte comparison needs. A
// file that cannot be opened gives an empty string, so callers see a failed check rather than an
// exception.
std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The records the table load fills, put back afterwards.
class ShippedTables : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, because that only returns from the test body. Later tests in
    // the same process therefore see the records as they were.
    ~ShippedTables() override {
        ECODEA = *ecodea_;
        ECODEC = *ecodec_;
        DEVICE = device_;
    }
    // The three copies are taken by the member initializers, before the test body can load
    // anything over the globals.
    std::unique_ptr<EcodeaRecord> ecodea_ = std::make_unique<EcodeaRecord>(ECODEA);
    std::unique_ptr<EcodecRecord> ecodec_ = std::make_unique<EcodecRecord>(ECODEC);
    DeviceRecord device_ = DEVICE;
    ScriptedMessageBoxes boxes;
};

TEST_F(ShippedTables, TheShippedFileIsWhatTheSourcesMakeAndStartUpLoadsIt) {
    const std::filesystem::path program = OVT_PROGRAM_DIR;
    const std::string shipped = readWhole(program / "Dat/NECH8004.bin");
    // Checked before the comparison, so a missing or cut file fails here with its size instead of
    // printing two long binary strings.
    ASSERT_EQ(shipped.size(), kTableFileBytes);
    std::vector<std::string> problems;
    const std::vector<std::byte> made = tableFile(readTableSources(shippedSources(), problems));
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    ASSERT_TRUE(problems.empty()) << problems.front();
    // The length is passed along because the data holds zero bytes, at which a plain C string
    // would end.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(made.data()), made.size()), shipped);

    // Cleared first, so that the 1 expected below can only come from the load.
    DEVICE.IODFLT(15) = 0;
    readEnergyCodeTables((program / "Dat").string() + "/", kEnergyCodeApplication);
    EXPECT_EQ(DEVICE.IODFLT(15), 1);
    EXPECT_TRUE(boxes.shown().empty());

    // Every number a finite value; the requirements by zone (Vancouver 4,
    // Calgary 7A, Iqaluit 8); every fuel case column 1, covered with weight 1.
    for (float v : ECODEA.ecRSI.v) EXPECT_TRUE(std::isfinite(v));
    // Zero is allowed, as one foundation value below is 0. The finite test is needed besides the
    // sign test because infinity would pass v >= 0.
    for (const auto* table : {&ECODEA.ecFnd1, &ECODEA.ecFnd2, &ECODEA.ecFnd3}) {
        for (float v : table->v) EXPECT_TRUE(std::isfinite(v) && v >= 0.0f);
    }
    for (float v : ECODEA.ecEff.v) EXPECT_GT(v, 0.0f);
    struct Zone {
        int city;
        float attic, cathedral, wall, foundationWall, window;
    };
    // Kind 1 the ceilings below attics (trusses), kind 2 cathedral ceilings
    // and flat roofs, as the compliance check kinds them.
    for (const Zone& z : {Zone{1, 6.91f, 4.67f, 2.78f, 1.99f, 1.84f}, Zone{7, 10.43f, 5.02f, 3.08f, 3.46f, 1.61f},
                          Zone{34, 10.43f, 5.02f, 3.85f, 3.97f, 1.44f}}) {
        for (int col = 1; col <= 4; ++col) {
            EXPECT_FLOAT_EQ(ECODEA.ecRSI(col, 1, z.city), z.attic) << z.city;
            EXPECT_FLOAT_EQ(ECODEA.ecRSI(col, 2, z.city), z.cathedral) << z.city;
            EXPECT_FLOAT_EQ(ECODEA.ecRSI(col, 3, z.city), z.wall) << z.city;
            EXPECT_FLOAT_EQ(ECODEA.ecRSI(col, 11, z.city), z.foundationWall) << z.city;
            // Rows 8 and 9 hold the window value in converted form, and these lines turn it back.
            // For city 1 with 1.84, row 8 holds (1.45 - 1.84) * 22 = -8.58 and row 9 holds (2.05 -
            // 1.84) * 22 - 10 = -5.38. Negative numbers are thus normal in ecRSI, which is why the
            // loop over it asks only for finite values.
            EXPECT_NEAR(1.45f - ECODEA.ecRSI(col, 8, z.city) / 22.0f, z.window, 1e-5f) << z.city;
            EXPECT_NEAR(2.05f - (ECODEA.ecRSI(col, 9, z.city) + 10.0f) / 22.0f, z.window, 1e-5f) << z.city;
        }
        EXPECT_FLOAT_EQ(ECODEA.ecFnd1(z.city, 3, 2, 1, 1), z.foundationWall);
        EXPECT_FLOAT_EQ(ECODEA.ecFnd1(z.city, 3, 2, 1, 2), 0.0f) << "an unheated floor below the frost line";
        for (int fuelCase = 1; fuelCase <= 6; ++fuelCase) {
            EXPECT_EQ(ECODEA.ecFuelCol(fuelCase, z.city), 1);
            EXPECT_FLOAT_EQ(ECODEA.ecFuelOK(fuelCase, z.city), 1.0f);
        }
    }
    // Reference heating: a furnace's values in the odd columns, a boiler's in
    // the even ones; every burner type of a gas, oil or propane kind at the
    // code's minimum of that kind; the fuel-fired heat pump's COP and its
    // gas-assisted unit's ratio the house generator's.
    for (int col = 1; col <= 8; col += 2) {
        for (int type = 1; type <= 5; ++type) {
            SCOPED_TRACE("column " + std::to_string(col) + " type " + std::to_string(type));
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col, type, 1), 95.0f) << "gas furnace";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col + 1, type, 1), 90.0f) << "gas boiler";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col, type, 2), 85.0f) << "oil furnace";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col + 1, type, 2), 84.0f) << "oil boiler";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col, type, 3), 95.0f) << "propane furnace";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col + 1, type, 3), 90.0f) << "propane boiler";
        }
        // Adding 0 or 1 to the odd column reaches both columns of the pair, so these values must
        // be the same for furnace and boiler references.
        for (int kind = 0; kind <= 1; ++kind) {
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col + kind, 6, 1), 1.95f) << "gas-fired heat pump";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col + kind, 6, 3), 1.95f) << "propane-fired heat pump";
            EXPECT_FLOAT_EQ(ECODEA.ecEff(col + kind, 4, 5), 0.931f) << "its gas-assisted unit";
            // The quotient is about 2.081; the tolerance of 0.01 lets a value rounded to two
            // decimals, 2.08, pass.
            EXPECT_NEAR(ECODEA.ecEff(col + kind, 1, 5), 7.1f / 3.412f, 0.01f) << "air-source heat pump";
        }
    }
    // City 2's alternatives are its own values.
    EXPECT_FLOAT_EQ(ECODEA.ecAltFnd1(3, 2, 1, 1), ECODEA.ecFnd1(2, 3, 2, 1, 1));
}

TEST_F(ShippedTables, EverySetNameIsOneOfTheParameterFile) {
    std::set<std::string> known;
    std::istringstream csv(readWhole(std::string(OVT_PARAM_SOURCES) + "/configurations.csv"));
    // Takes the second field: in "a,bb,c" the commas are at 1 and 4, so substr(2, 2) gives "bb". A
    // line without a comma goes in whole, since npos + 1 wraps to 0.
    for (std::string line; std::getline(csv, line);) known.insert(line.substr(line.find(',') + 1, line.find(',', line.find(',') + 1) - line.find(',') - 1));
    std::vector<std::string> problems;
    const std::vector<std::byte> made = tableFile(readTableSources(shippedSources(), problems));
    ASSERT_TRUE(problems.empty());
    // Record 8 starts after records 1..7.
    constexpr std::size_t names = 7072 + 2720 + 544 + 816 + 48 + 960 + 3 * 15232;
    for (std::size_t at = names; at < names + 45696; at += 8) {
        std::string name(reinterpret_cast<const char*>(made.data()) + at, 8);
        // Names are padded with spaces. For an all-blank name find_last_not_of gives npos, npos +
        // 1 is 0, and the name becomes empty.
        name.erase(name.find_last_not_of(' ') + 1);
        ASSERT_TRUE(known.contains(name)) << name << " at " << at;
    }
}

TEST(EnergyCodeTableSources, BrokenSourcesAreRefusedWithTheirProblem) {
    TemporaryFolder folder;
    struct Case {
        const char* file;
        const char* from;
        const char* to;
        const char* problem;
    };
    // Each entry names a file, a text to replace and part of the problem expected first. The
    // newline in ",8\n" ties the match to the end of a line, so every zone 8 city moves to 7B and
    // zone 8 is left empty. With "any" in place of "boiler", slot 2 overlaps its own furnace line.
    for (const Case& c : {Case{"foundation-configurations.csv", "1,unheated,BCIN_1", "1,unheated,BCIN_9", "BCIN_9 is not a set"},
                          Case{"code-cities.csv", "34,IQALUIT,8", "34,IQALUIT,9", "code city 34 is not in order with a zone 4..8"},
                          Case{"code-cities.csv", "34,IQALUIT,8", "", "33 code cities, not 34"},
                          Case{"code-cities.csv", ",8\n", ",7B\n", "zone 8 has no code city"},
                          Case{"requirements-by-zone.csv", "wall,2.78", "wall,nan", "wall needs six numbers"},
                          Case{"heating-efficiencies.csv", "2,oil,furnace,85", "2,oil,furnace,0", "slot 2 needs a kind"},
                          Case{"heating-efficiencies.csv", "2,oil,boiler", "2,oil,stove", "slot 2 needs a kind"},
                          Case{"heating-efficiencies.csv", "2,oil,boiler", "#", "boiler values of the five fuel slots"},
                          Case{"heating-efficiencies.csv", "2,oil,boiler", "2,oil,any", "slot 2 gives a kind twice"}}) {
        SourceFiles files = shippedSources();
        std::string text = readWhole(source(c.file));
        // Replaces every occurrence, not just the first; the zone 8 case depends on that.
        for (std::size_t at = text.find(c.from); at != std::string::npos; at = text.find(c.from, at + 1)) {
            text.replace(at, std::string(c.from).size(), c.to);
        }
        const std::filesystem::path changed = folder.path() / c.file;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // readTableSources opens the file.
        std::ofstream(changed) << text;
        // Only the damaged file is redirected; the other paths stay on the shipped sources, so the
        // problem must come from the change.
        for (std::filesystem::path* p : {&files.cities, &files.requirements, &files.efficiencies, &files.foundations}) {
            if (p->filename() == c.file) *p = changed;
        }
        std::vector<std::string> problems;
        readTableSources(files, problems);
        // Also catches a stale case: if the text to replace is no longer in the source, nothing
        // changes and no problem is reported.
        ASSERT_FALSE(problems.empty()) << c.file << " " << c.from;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

}  // namespace
}  // namespace ovt::testing
