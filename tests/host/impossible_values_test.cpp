// Values no house can have, in a house built by the host from the default
// quick-entry house: the check refuses a single value beyond its form's
// range or its physical bound, and the house reader and the quick-entry
// description refuse a builder choice outside its list; ovthost exits 1
// naming the value and prints no results.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/house_file_handler.h"
#include "core/house/house_file_writer.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/model_holds.h"
#include "core/quickentry/option_ranges.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawdat.h"
#include "core/runs/startup/startup.h"
#include "core/services/dates/current_year.h"
#include "core/services/config/language_file.h"
#include "core/services/files/file_units.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/texts/text_store.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// The default house built and saved by the interactive program's host (so
// the file carries its quick-entry model), and the core started in-process
// on the same data to change one value of it.
class ImpossibleValues : public testing::CoreStateTest {
protected:
    ImpossibleValues() {
        testing::copyShippedData(home.path());
        const testing::HostRun built = host({"new", "build", "save", built_});
        EXPECT_EQ(built.status, 0) << built.err;
        EXPECT_TRUE(startCore(kInteractiveProgram));
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path());
    }

    // The built house with `change` made to it, written as a file of its
    // own by the house file writer below the save's holds, which refuse to
    // save a house its reader would refuse: the file a damaged or altered
    // copy would be.
    std::string spoiled(const std::function<void()>& change) const {
        loadBuilt();
        change();
        const std::string path = (outputs.path() / "spoiled.hdf").string();
        FILNAM.HFILE1.assign(path);
        const int32_t unit = DEVICE.LUNTAB(kHouseChannel);
        int32_t status = openUnit(unit, path, {.status = OpenStatus::Unknown, .form = FileForm::Binary});
        EXPECT_EQ(status, kIoOk);
        house::OutBufs(unit, status);
        EXPECT_EQ(status, kIoOk);
        EXPECT_EQ(closeUnit(unit), kIoOk);
        return path;
    }

    void loadBuilt() const {
        int32_t success = 0;
        FILNAM.HFILE1.assign(built_);
        HSEHND(HSEHND_LOAD, success);
        EXPECT_EQ(success, 1);
    }

    static constexpr int kHouseChannel = 6;  // LUNTAB entry of the house-file unit

    testing::TemporaryFolder outputs;
    const std::string built_ = (outputs.path() / "built.hdf").string();
};

TEST_F(ImpossibleValues, TheBuiltHouseCalculates) {
    const testing::HostRun run = host({"open", built_, "calc"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
}

// Before the check, each of these calculated: a house volume of 1e30 gave
// "Total 1.26e28 GJ".
TEST_F(ImpossibleValues, ASingleValueBeyondItsRangeIsRefusedByTheCheck) {
    struct Case {
        const char* named;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"House volume:  1.000E+30 m3, outside 0 to 20000.", [] { RAWDAT.HSEVOL = 1.0e30f; }},
        {"House volume:  2.000E+04 m3, outside 0 to 20000.", [] { RAWDAT.HSEVOL = 20001.0f; }},
        {"Air changes at 50 Pa:  5.100E+01 /h, outside 0 to 50.", [] { RAWDAT.AIR50P = 51.0f; }},
        {"House volume: -1.000E+00 m3", [] { RAWDAT.HSEVOL = -1.0f; }},
        {"Building height:  1.000E+30 m, outside 0 to 1000.", [] { RAWDAT.BLDGHT() = 1.0e30f; }},
        {"Heating system flue diameter:  1.000E+07 mm", [] { RAWDAT.FF() = 1.0e7f; }},
        {"Water heater flue diameter:  1.000E+07 mm", [] { RAWDAT.DHWFLU(1) = 1.0e7f; }},
        {"Fan flow:  1.000E+07 L/s", [] { HRVDAT.HRVSUP = 1.0e7f; }},
        {"Fan flow:  1.000E+07 L/s", [] { HRVDAT.fanTable(1, 2) = 1.0e7f; }},
        {"Fan flow:  5.010E+02 L/s, outside 0 to 500.", [] { HRVDAT.HRVEXH = 501.0f; }},
        {"Heating design temperature:  1.000E+07 C", [] { RAWDAT.GenDat(10) = 1.0e7f; }},
        {"Cooling design temperature:  1.000E+07 C", [] { RAWDAT.GenDat(11) = 1.0e7f; }},
        {"Main floors temperature:  1.000E+30 C", [] { RAWDAT.TMAIN = 1.0e30f; }},
        {"Allowed temperature rise:  1.000E+30 C", [] { RAWDAT.RAWV04() = 1.0e30f; }},
        {"Foundation exposed perimeter:  1.000E+07 m",
         [] {
             BSMT96.iSpecExposed(1) = 1;
             BSMT96.rSpecExposed(1, 1) = 1.0e7f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        const std::string house = spoiled(c.change);
        for (const char* command : {"calc", "rate"}) {
            const testing::HostRun run = host({"open", house, command});
            EXPECT_EQ(run.status, 1) << run.out;
            EXPECT_NE(run.err.find("A value of the house is outside what any house has."), std::string::npos)
                << run.err;
            EXPECT_NE(run.err.find(c.named), std::string::npos) << run.err;
            EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
        }
    }
}

// The ends of the ranges are taken.
TEST_F(ImpossibleValues, TheEndsOfTheRangesCalculate) {
    const std::string house = spoiled([] {
        RAWDAT.FF() = 1000.0f;
        RAWDAT.RAWV04() = 0.0f;
        HRVDAT.fanTable(2, 6) = 0.0f;
    });
    const testing::HostRun run = host({"open", house, "calc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
}

// The blower door form takes the fireplace's flue diameter in the house's
// units: an imperial house's 999 in (25,375 mm) calculates as a metric
// house's 999 mm does; beyond 1,000 in either the description is refused,
// naming the flue.
TEST_F(ImpossibleValues, AFlueIsHeldToItsFormsRangeInEitherUnits) {
    struct Case {
        int units;
        const char* diameter;
        const char* refused;  // null when the house calculates
    };
    const Case cases[] = {{1, "999", nullptr},
                          {2, "999", nullptr},
                          {2, "1001", "Flue diameter (QemRel(80)) = 1001 is outside its range, 0 to 1000"},
                          {1, "30000", "Flue diameter (QemRel(80)) = 30000 is outside its range, 0 to 1000"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " " + c.diameter);
        // A measured air tightness with a fireplace, whose flue the form enters.
        const std::filesystem::path plan =
            outputs.write("flue.txt", "QemOpt(6) = " + std::to_string(c.units) +
                                          "\nQemOpt(23) = 1\nQemRel(5) = 3\nQemOpt(56) = 1\nQemRel(80) = " +
                                          c.diameter + "\n");
        const std::string house = (outputs.path() / "flue.hdf").string();
        std::filesystem::remove(house);
        const testing::HostRun built = host({"quick", plan.string(), "build", "save", house});
        if (c.refused != nullptr) {
            EXPECT_EQ(built.status, 1);
            EXPECT_NE(built.err.find(c.refused), std::string::npos) << built.err;
            EXPECT_FALSE(std::filesystem::exists(house));
            continue;
        }
        ASSERT_EQ(built.status, 0) << built.err;
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
    }
}

// A plan shape of 2000000000 was saved by quick and overflowed the
// footprint's corner count when the house was opened. The choice is named
// by the label of the field that enters it, with the model's name.
TEST_F(ImpossibleValues, ABuilderChoiceOutsideItsListIsRefusedByQuickAndByTheReader) {
    struct Case {
        int32_t element, value;
        const char *label, *range;
    };
    const Case cases[] = {{5, 2000000000, "Plan shape", "1 to 8"},
                          {5, 9, "Plan shape", "1 to 8"},
                          {3, -2, "Number of floors", "1 to 7"},
                          {38, 5, "Cooling system type", "1 to 4"},
                          {35, 8, "Garage location", "1 to 7"}};
    for (const Case& c : cases) {
        const std::string line = "QemOpt(" + std::to_string(c.element) + ") = " + std::to_string(c.value);
        const std::string choice =
            std::string(c.label) + " (QemOpt(" + std::to_string(c.element) + ")) = " + std::to_string(c.value);
        SCOPED_TRACE(choice);
        const std::filesystem::path plan = outputs.write("plan.txt", line + "\n");
        const std::string saved = (outputs.path() / "shape.hdf").string();
        testing::HostRun run = host({"quick", plan.string(), "save", saved});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(choice + " is outside its list, " + c.range), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(saved));

        const std::string house = spoiled([&] { QEM001.QemOpt(c.element) = c.value; });
        run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("House file " + house + " refused: its house builder choice " + choice +
                               " is outside its list,"),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
    // A choice not yet made is no choice outside a list.
    const std::string house = spoiled([] { QEM001.QemOpt(38) = 0; });
    EXPECT_EQ(host({"open", house}).status, 0);
}

// The crawl space page stores the composite marker it appends to the wall
// types (the eighth) while the walls' composite is in force, keeping the
// wall type in QemOpt(148): a house saved so opens.
TEST_F(ImpossibleValues, ACrawlSpaceWhoseWallsAreACompositeOpens) {
    const std::string house = spoiled([] {
        QEM001.QemOpt(7) = 8;
        QEM001.QemOpt(21) = 8;
        QEM001.QemOpt(148) = 5;
        QEM001.QemRelFlg(107) = 1;
        QEM001.QemRel(107) = 2.4f;
    });
    const testing::HostRun run = host({"open", house, "calc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
}

// Each choice has a name of its own (a names list shorter than the table of
// choices would name the last ones by the first's label), and in French the
// reader gives the French label.
TEST_F(ImpossibleValues, EachChoiceIsNamedByItsOwnLabelInEitherLanguage) {
    std::set<std::string> labels;
    for (const qem::OptionRange& r : qem::kOptionRanges) {
        const std::string named = qem::namedChoice(r.element, r.high + 1);
        const std::string reference = " (QemOpt(" + std::to_string(r.element) + ")) = " + std::to_string(r.high + 1);
        ASSERT_GT(named.size(), reference.size()) << named;
        EXPECT_EQ(named.substr(named.size() - reference.size()), reference) << named;
        EXPECT_TRUE(labels.insert(named.substr(0, named.size() - reference.size())).second) << named;
    }
    const std::string house = spoiled([] { QEM001.QemOpt(5) = 9; });
    const testing::HostRun run = host({"language", "fr", "open", house, "calc"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Fichier de maison " + house +
                           " refusé : son choix du constructeur de maison Forme du plan (QemOpt(5)) = 9 est hors de sa "
                           "liste,"),
              std::string::npos)
        << run.err;
}

// In French, quick names the field by its French label as the console shows
// it, in UTF-8 (the core's texts are Windows-1252).
TEST_F(ImpossibleValues, QuickNamesTheFieldByItsFrenchLabelInTheConsolesCharacters) {
    const std::pair<const char*, const char*> cases[] = {
        {"QemOpt(21) = 9", "Étendue de l'isolation intérieure de la fondation (QemOpt(21)) = 9 is outside its list"},
        {"QemOpt(73) = 5", "Étendue de l'isolation extérieure (QemOpt(73)) = 5 is outside its list, 1 to 4"},
        {"QemRel(89) = 1E+30", "Valeur de l'isolation extérieure (QemRel(89)) = 1E+30 is outside its range, 0 to 200"},
        {"QemRel(241) = 3280.84",
         "Hauteur du plafond le plus haut (QemRel(241)) = 3280.84 is outside its range, 0 to 100.2"},
    };
    for (const auto& [line, refusal] : cases) {
        const std::filesystem::path plan = outputs.write("plan.txt", std::string(line) + "\n");
        const testing::HostRun run = host({"language", "fr", "quick", plan.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(refusal), std::string::npos) << run.err;
    }
}

// A number just beyond a range: below it when it starts above 0 (0 itself
// passes as a value not yet entered), else above it.
float beyond(const ranges::Range& r) { return r.low > 0.0f ? r.low / 2.0f : r.high * 2.0f + 1.0f; }

// The model's refusal as quick and the readers word it, empty when none.
std::string modelRefusal() {
    std::array<char, kModelRefusalSize> text{};
    OvtQuickModelRefusal(text.data());
    std::string reason(text.data(), text.size());
    reason.erase(reason.find_last_not_of(' ') + 1);
    return reason;
}

// Every value a house builder form enters is held to the form's range, named
// by the label of its field; the house reader and quick refuse a house
// holding one, each form's first value tried through them (they run the
// same check); the ends of the ranges, and 0 (not yet entered), open.
TEST_F(ImpossibleValues, EveryFormValueBeyondItsRangeIsRefusedByTheReaderAndByQuick) {
    spoiled([] {});  // the built house, in range, loaded in the test's core
    const qem::ModelHolds holds = qem::formHolds();
    ASSERT_FALSE(holds.values().empty());
    std::set<int32_t> formsTried;
    for (const qem::HeldValue& held : holds.values()) {
        const float bad = beyond(held.range);
        const std::string named = listItemText(held.namesList, held.nameItem) + " (" + held.slot + ") = " +
                                  qem::shownNumber(bad);
        const std::string range = qem::shownNumber(held.range.low) + " to " + qem::shownNumber(held.range.high);
        SCOPED_TRACE(named);
        const float kept = *held.value;
        *held.value = bad;
        EXPECT_EQ(modelRefusal(), named + " is outside its range, " + range);
        *held.value = kept;
        if (!formsTried.insert(held.namesList).second) continue;

        const std::string house = spoiled([&] { *qem::formHolds().values()[std::size_t(&held - holds.values().data())].value = bad; });
        testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("House file " + house + " refused: its house builder value " + named +
                               " is outside its range, " + range + "."),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
        const std::filesystem::path plan = outputs.write("plan.txt", held.slot + " = " + qem::shownNumber(bad) + "\n");
        const std::string saved = (outputs.path() / "value.hdf").string();
        run = host({"quick", plan.string(), "save", saved});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(named + " is outside its range"), std::string::npos) << run.err;
        EXPECT_FALSE(std::filesystem::exists(saved));
        spoiled([] {});
    }
    for (const bool high : {false, true}) {
        const std::string house = spoiled([&] {
            const qem::ModelHolds all = qem::formHolds();
            for (const qem::HeldValue& held : all.values()) *held.value = high ? held.range.high : held.range.low;
        });
        EXPECT_EQ(host({"open", house}).status, 0) << (high ? "high ends" : "low ends");
    }
    const std::string house = spoiled([] {
        const qem::ModelHolds all = qem::formHolds();
        for (const qem::HeldValue& held : all.values()) *held.value = 0.0f;
    });
    EXPECT_EQ(host({"open", house}).status, 0);
}

// What the program itself computes from values the forms take stays within
// what its reader takes: every held value of every form at either end of its
// range, in a metric and in an imperial house, goes through the generator and
// the house file's writer (which raises a highest ceiling below what the
// storeys need, and brings an imperial house back from metres), and the file
// opens again. Before, two metric storeys of 3,280.8 (the longest length in
// feet) had the highest ceiling raised to 6,562.7 m, and an imperial width of
// 500 ft came back as 500.0000305: both houses were saved and then refused.
TEST_F(ImpossibleValues, EveryFormAtEitherEndOfItsRangesIsBuiltSavedAndOpensInEitherUnits) {
    const std::string imperial = (outputs.path() / "imperial.hdf").string();
    const std::filesystem::path plan = outputs.write("imperial.txt", "QemOpt(6) = 2\n");
    const testing::HostRun built = host({"quick", plan.string(), "build", "save", imperial});
    ASSERT_EQ(built.status, 0) << built.err;
    for (const std::string& start : {built_, imperial}) {
        for (const bool high : {false, true}) {
            SCOPED_TRACE(start + (high ? ", high ends" : ", low ends"));
            int32_t status = 0;
            FILNAM.HFILE1.assign(start);
            HSEHND(HSEHND_LOAD, status);
            ASSERT_EQ(status, 1);
            // The holds of the loaded house's units, kept while they are walked.
            const qem::ModelHolds holds = qem::formHolds();
            for (const qem::HeldValue& held : holds.values())
                *held.value = high ? held.range.high : held.range.low;
            // The generator may refuse a footprint (an imperial side of 2 ft
            // is under its least side of 1 m); the house is saved either way,
            // as Lumiva's Save keeps the model.
            status = 0;
            QEMFUN(QEM_DATFIX, status);
            ASSERT_EQ(status, 0);
            QEMFUN(QEM_BUILD, status);
            EXPECT_TRUE(status == 0 || (!high && start == imperial)) << status;
            // Geometry Details' OK raises a highest ceiling lower than the
            // storeys need to what they need: the storeys at their highest
            // under the lowest ceiling.
            if (high) QEM001.QemRel(241) = 0.0f;
            float needed = 0.0f;
            int32_t ok = 1;
            CHECK_CEILING_HT(1, QEM001.QemRel(241), needed, ok);
            if (high) {
                EXPECT_EQ(ok, 0);
                EXPECT_EQ(QEM001.QemRel(241), needed);
            }
            const std::string house = (outputs.path() / "ends.hdf").string();
            FILNAM.HFILE1.assign(house);
            HSEHND(HSEHND_SAVE, status);
            ASSERT_EQ(status, 1) << ::testing::PrintToString(boxTexts());
            const testing::HostRun run = host({"open", house});
            EXPECT_EQ(run.status, 0) << run.err;
        }
    }
}

// The reproductions as a user gives them to quick: what quick takes, built
// and saved, opens again; the upper end of a range is taken as typed.
TEST_F(ImpossibleValues, WhatQuickTakesIsSavedAndOpensAgain) {
    const char* const plans[] = {
        "QemOpt(6) = 2\nQemRel(1) = 500\n",      // the Outside Dimensions dialog's widest, in feet
        "QemRel(180) = 6\nQemRel(181) = 6\n",    // two storeys of the highest wall a storey has
        "QemOpt(6) = 2\nQemRel(180) = 19.68504\nQemRel(181) = 19.68504\n",  // the same in feet
        "QemRel(241) = 100.2\n",                   // the highest ceiling's upper end, as typed
    };
    for (const char* description : plans) {
        SCOPED_TRACE(description);
        const std::string house = (outputs.path() / "typed.hdf").string();
        std::filesystem::remove(house);
        const testing::HostRun built =
            host({"quick", outputs.write("typed.txt", description).string(), "build", "save", house});
        ASSERT_EQ(built.status, 0) << built.err;
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
    }
}

// A height is held in the house's units to what a house has: a metric
// storey no longer takes the longest length in feet, and a 50 m basement
// wall (which gave "Total 409,333.62 GJ, Rating -15,558.1") is refused by
// quick naming the field.
TEST_F(ImpossibleValues, HeightsAreHeldInTheHousesUnitsToWhatAHouseHas) {
    struct Case {
        const char *description, *refusal;
    };
    const Case cases[] = {
        {"QemRel(180) = 3280.8\n", "Main floor wall height (QemRel(180)) = 3280.8 is outside its range, 0 to 6"},
        {"QemRel(177) = 50\n", "Basement wall height (QemRel(177)) = 50 is outside its range, 0 to 6"},
        {"QemRel(177) = 20\n", "Basement wall height (QemRel(177)) = 20 is outside its range, 0 to 6"},
        {"QemOpt(6) = 2\nQemRel(177) = 20\n", "Basement wall height (QemRel(177)) = 20 is outside its range, 0 to 19.68504"},
        {"QemRel(241) = 3280.84\n", "Height of Highest Ceiling (QemRel(241)) = 3280.84 is outside its range, 0 to 100.2"},
        // Values no form enters that the generator carried into held ones:
        // a header of 1,000 m into a highest ceiling of 1,005.77 m, and the
        // last operation's resistance into the exposed floor's.
        {"QemRel(131) = 1000\n", "Main floor header height (QemRel(131)) = 1000 is outside its range, 0 to 25.4"},
        {"QemRel(130) = 1000\n", "Basement floor header height (QemRel(130)) = 1000 is outside its range, 0 to 25.4"},
        {"QemRel(94) = 1000\n",
         "Resistance of the last component operation (QemRel(94)) = 1000 is outside its range, 0 to 200"},
        {"QemRel(94) = -1\n",
         "Resistance of the last component operation (QemRel(94)) = -1 is outside its range, 0 to 200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const testing::HostRun run = host({"quick", outputs.write("tall.txt", c.description).string(), "build", "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
}

// The save holds the house as its reader will, whatever put a value into
// it (quick built a header height of 1,000 m, and the wizard a basement wall
// of 6.5 m, into houses saved with exit 0 that never opened): a house its
// reader would refuse is not written, the box names the field and its value
// and says nothing was written, and the file saved before stays byte for
// byte. Without a file there, none is made.
TEST_F(ImpossibleValues, ASaveTheReaderWouldRefuseWritesNothingAndKeepsThePreviousFile) {
    struct Case {
        std::string refusal;
        std::function<void()> change;
    };
    constexpr ranges::Range kBaseLoad = ranges::PhysicalBounds::baseLoad;
    const Case cases[] = {
        {"not saved: its house builder value Basement wall height (QemRel(177)) = 6.5 is outside its range, 0 to 6. "
         "Nothing was written.",
         [] { QEM001.QemRel(177) = 6.5f; }},
        {"not saved: its house builder value Main floor header height (QemRel(131)) = 1000 is outside its range, 0 "
         "to 25.4. Nothing was written.",
         [] { QEM001.QemRel(131) = 1000.0f; }},
        {"not saved: its house builder choice Heating fuel (QemOpt(10)) = 99 is outside its list, 1 to 5. Nothing "
         "was written.",
         [] { QEM001.QemOpt(10) = 99; }},
        {"not saved: the construction code of QemCod(17) \"18003?0000\" holds a character that is not a code "
         "character (0-9, A-V). Nothing was written.",
         [] { QEM002.QemCod(17).assign("18003?0000"); }},
        {"not saved: its daily base load, " + qem::shownNumber(kBaseLoad.high + 1.0f) +
             " kWh, is outside its range, 0 to " + qem::shownNumber(kBaseLoad.high) + " kWh. Nothing was written.",
         [] { RAWDAT.BASLOD() = kBaseLoad.high + 1.0f; }},
        {"not saved: its room count BSMRM = 1000 is outside its range, 0 to 999. Nothing was written.",
         [] { RAWDAT.BSMRM() = 1000; }},
        // A real that is not a number, which its reader refuses wherever it
        // stands in the file, stops the writer at its statement.
        {"not saved: a real number at location", [] { RAWDAT.TMAIN = std::numeric_limits<float>::quiet_NaN(); }},
        {"not saved: a real number at location",
         [] { QEM001.QemRel(250) = std::numeric_limits<float>::infinity(); }},
    };
    const std::string kept = (outputs.path() / "kept.hdf").string();
    const std::string never = (outputs.path() / "never.hdf").string();
    const auto save = [](const std::string& path) {
        FILNAM.HFILE1.assign(path);
        int32_t success = -1;
        HSEHND(HSEHND_SAVE, success);
        return success;
    };
    loadBuilt();
    ASSERT_EQ(save(kept), 1);
    const std::string before = outputs.read("kept.hdf");
    const std::string folder = outputs.listing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        loadBuilt();
        c.change();
        boxes.clear();
        EXPECT_EQ(save(kept), 0);
        EXPECT_EQ(save(never), 0);
        EXPECT_TRUE(shownBox("House file " + kept + " " + c.refusal)) << ::testing::PrintToString(boxTexts());
        EXPECT_TRUE(shownBox("House file " + never + " " + c.refusal)) << ::testing::PrintToString(boxTexts());
        EXPECT_EQ(outputs.read("kept.hdf"), before);
        EXPECT_EQ(outputs.listing(), folder) << "no new file, no temporary file left";
    }
    const testing::HostRun run = host({"open", kept, "calc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
}

// The detailed house's daily base load is held as the house is read: -1,000
// kWh a day gave "Total -1157.89 GJ, Rating 324.0", 1,000 kWh "1,341.67 GJ,
// Rating -150.1" and 1e30 a total of 1.3e30 GJ, with exit 0. The ends of
// its range open.
TEST_F(ImpossibleValues, ADailyBaseLoadBeyondAnyHouseIsRefusedOnReading) {
    for (const float load : {-1000.0f, 1.0e30f, 240.5f}) {
        SCOPED_TRACE(load);
        const std::string house = spoiled([load] { RAWDAT.BASLOD() = load; });
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("House file " + house + " refused: its daily base load, " + qem::shownNumber(load) +
                               " kWh, is outside its range, 0 to 240 kWh."),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
    for (const float load : {0.0f, 240.0f}) {
        const testing::HostRun run = host({"open", spoiled([load] { RAWDAT.BASLOD() = load; }), "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
    }
}

// The room counts the ventilation capacity adds up are held as the house is
// read: counts summing beyond a 2-byte word overflowed the house's total of
// rooms. Each kind takes up to the most rooms the ventilation form takes.
TEST_F(ImpossibleValues, ARoomCountBeyondAnyHouseIsRefusedOnReading) {
    const struct {
        std::function<void()> change;
        const char* refusal;
    } beyond[] = {
        {[] { RAWDAT.ROOMCT(3) = 20000; }, "ROOMCT(3) = 20000"},
        {[] { RAWDAT.ROOMCT(1) = -1; }, "ROOMCT(1) = -1"},
        {[] { RAWDAT.BSMRM() = 1000; }, "BSMRM = 1000"},
    };
    for (const auto& c : beyond) {
        SCOPED_TRACE(c.refusal);
        const std::string house = spoiled(c.change);
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("House file " + house + " refused: its room count " + c.refusal +
                               " is outside its range, 0 to 999."),
                  std::string::npos)
            << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
    const testing::HostRun run = host({"open", spoiled([] {
                                           for (std::size_t k = 1; k <= 5; ++k) RAWDAT.ROOMCT(k) = 999;
                                           RAWDAT.BSMRM() = 999;
                                       }),
                                       "calc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
}

// The equipment, ventilation, air-leakage, base-load and opening fields are
// bounded by what a house has, the same quantity in either units: on the
// default house a furnace of 1,000,000 kW gave 543,667.88 GJ, fan flows of
// 10,000 L/s 5,495.45 GJ, 999 air changes at 50 Pa 9,496.68 GJ, a base load
// of 1,000 kWh/day 1,341.67 GJ, a volume of 999,999 m3 18,107.43 GJ, and
// imperial windows and doors took 10,000 in (254 m), each with exit 0. At
// its bound a field calculates; beyond it quick refuses the description
// naming the field, and the reader refuses a house holding the value.
TEST_F(ImpossibleValues, EquipmentVentilationLeakageBaseLoadAndOpeningsAreBoundedByWhatAHouseHas) {
    struct Case {
        const char *atBound, *beyond, *refusal;
    };
    const Case cases[] = {
        {"QemOpt(49) = 1\nQemRel(69) = 293\nQemRel(70) = 999757\n",
         "QemOpt(49) = 1\nQemRel(69) = 1000000\nQemRel(70) = 3.412141E+09\n",
         "(QemRel(69)) = 1000000 is outside its range, 0 to 293.0711"},
        {"QemOpt(6) = 2\nQemOpt(49) = 1\nQemRel(69) = 293.071\nQemRel(70) = 1000000\n",
         "QemOpt(6) = 2\nQemOpt(49) = 1\nQemRel(69) = 293\nQemRel(70) = 1000001\n",
         "(QemRel(70)) = 1000001 is outside its range, 0 to 1000000"},
        {"QemOpt(14) = 3\nQemRel(102) = 500\nQemRel(103) = 500\n", "QemOpt(14) = 3\nQemRel(102) = 501\n",
         "(QemRel(102)) = 501 is outside its range, 0 to 500"},
        {"QemOpt(6) = 2\nQemOpt(14) = 3\nQemRel(102) = 1059\nQemRel(103) = 1059\n",
         "QemOpt(6) = 2\nQemOpt(14) = 3\nQemRel(103) = 1060\n",
         "(QemRel(103)) = 1060 is outside its range, 0 to 1059.44"},
        {"QemOpt(23) = 1\nQemRel(5) = 50\n", "QemOpt(23) = 1\nQemRel(5) = 999\n",
         "(QemRel(5)) = 999 is outside its range, 0 to 50"},
        {"QemOpt(23) = 1\nQemRel(5) = 3\nQemRel(4) = 20000\n", "QemOpt(23) = 1\nQemRel(5) = 3\nQemRel(4) = 999999\n",
         "(QemRel(4)) = 999999 is outside its range, 0 to 20000"},
        {"QemOpt(6) = 2\nQemOpt(23) = 1\nQemRel(5) = 3\nQemRel(4) = 706293\n",
         "QemOpt(6) = 2\nQemOpt(23) = 1\nQemRel(5) = 3\nQemRel(4) = 706294\n",
         "(QemRel(4)) = 706294 is outside its range, 0 to 706293.4"},
        {"QemOpt(25) = 2\nQemRel(3) = 240\n", "QemOpt(25) = 2\nQemRel(3) = 1000\n",
         "(QemRel(3)) = 1000 is outside its range, 0 to 240"},
        {"QemOpt(6) = 2\nQemRel(60) = 393\n", "QemOpt(6) = 2\nQemRel(60) = 10000\n",
         "(QemRel(60)) = 10000 is outside its range, 0 to 393.7008"},
        {"QemOpt(6) = 2\nQemOpt(92) = 1\nQemRel(74) = 19.6\nQemRel(75) = 32.8\n",
         "QemOpt(6) = 2\nQemOpt(92) = 1\nQemRel(74) = 833\n", "(QemRel(74)) = 833 is outside its range, 0 to 19.68504"},
        {"QemOpt(92) = 1\nQemRel(74) = 6\nQemRel(75) = 10\n", "QemOpt(92) = 1\nQemRel(74) = 10\n",
         "(QemRel(74)) = 10 is outside its range, 0 to 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beyond);
        testing::HostRun run = host({"quick", outputs.write("bound.txt", c.atBound).string(), "build", "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
        run = host({"quick", outputs.write("beyond.txt", c.beyond).string(), "build", "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.refusal), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
    // A file holding a value beyond a bound is refused naming the field.
    const std::string house = spoiled([] { QEM001.QemRel(5) = 999.0f; });
    const testing::HostRun run = host({"open", house, "calc"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("(QemRel(5)) = 999 is outside its range, 0 to 50."), std::string::npos) << run.err;
}

// A pony wall is built from a construction. Included alone, "Include Pony
// Walls" (QemOpt(83) = 2) had neither a code nor a resistance and was built
// at the calculation's smallest resistance, RSI 0.010: its 33 m2 carried
// 1,058 GJ, "Total 559.36 GJ" against 157.94 with exit 0. The build is
// refused, as a ceiling without a roof type is, asking for the
// construction in the program's language; with one the house calculates.
TEST_F(ImpossibleValues, APonyWallWithoutAConstructionIsRefused) {
    const std::filesystem::path plan = outputs.write("pony.txt", "QemOpt(83) = 2\n");
    const std::pair<const char*, const char*> languages[] = {
        {"en", "The pony walls have no construction."}, {"fr", "Les murs bas n'ont pas de construction."}};
    for (const auto& [language, refusal] : languages) {
        const testing::HostRun run = host({"language", language, "quick", plan.string(), "build", "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE((run.out + run.err).find(refusal), std::string::npos) << run.out << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    }
    // Wood frame 38 x 89 mm with its second insulation, as the foundation
    // page chooses it.
    const std::filesystem::path framed =
        outputs.write("framed.txt", "QemOpt(83) = 2\nQemOpt(75) = 4\nQemOpt(76) = 2\nQemCod(11) = \"1211201120\"\n");
    const testing::HostRun run = host({"quick", framed.string(), "build", "calc"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
}

// The default house in `units` (2 imperial, converted as the builder
// converts it) with pony walls of wood frame 38 x 89 mm and its second
// insulation, as the foundation page chooses them.
void includeFramedPonyWalls(int32_t units) {
    if (units == 2) {
        int32_t converted = 0;
        QEM001.QemOpt(6) = 2;
        QEMCHK(CHK_TOIMPERIAL, converted);
    }
    QEM001.QemOpt(83) = 2;
    QEM001.QemOpt(75) = 4;
    QEM001.QemOpt(76) = 2;
    QEM002.QemCod(11).assign("1211201120");
}

// Pony walls calculate in a house of either units: the default house, in
// metric units and converted to imperial ones as the builder converts them,
// with pony walls included (the builder then resets the heights it derives,
// the pony wall's default among them), at their default height and at
// heights below the basement wall's part above grade, is built, saved, and
// calculates once opened.
TEST_F(ImpossibleValues, PonyWallsCalculateInAHouseOfEitherUnits) {
    struct Case {
        int32_t units;
        float height;  // m or ft; 0 for the default
    };
    for (const Case c : {Case{1, 0.0f}, Case{1, 0.3f}, Case{1, 1.2f}, Case{2, 0.0f}, Case{2, 1.0f}, Case{2, 4.0f}}) {
        SCOPED_TRACE(std::to_string(c.units) + " " + std::to_string(c.height));
        const std::string house = spoiled([c] {
            int32_t status = 0;
            includeFramedPonyWalls(c.units);
            QEMCHK(CHK_GEODEF, status);
            if (c.height > 0.0f) QEM001.QemRel(96) = c.height;
            QEMFUN(QEM_BUILD, status);
            EXPECT_EQ(status, 0);
        });
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
    }
}

// Pony walls chosen on a basement whose heights were worked out without
// them, in either units: a pony wall lower than the basement wall above
// grade builds a house that calculates; one as high or higher leaves no
// basement wall above grade and builds no house, where before it built one
// the calculation refused.
TEST_F(ImpossibleValues, APonyWallIsBuiltOnlyBelowTheBasementWallAboveGrade) {
    struct Case {
        int32_t units;
        float height;  // m or ft
        bool built;
    };
    const std::array cases = {Case{1, 1.2f, true},  Case{1, 1.3f, false}, Case{1, 3.0f, false},
                              Case{2, 4.2f, true},  Case{2, 4.3f, false}, Case{2, 200.0f, false}};
    for (const Case c : cases) {
        SCOPED_TRACE(std::to_string(c.units) + " " + std::to_string(c.height));
        int32_t status = 0;
        const std::string house = spoiled([c, &status] {
            includeFramedPonyWalls(c.units);
            QEM001.QemRel(96) = c.height;
            QEM001.QemRelFlg(96) = 1;
            QEMFUN(QEM_BUILD, status);
        });
        EXPECT_EQ(status == 0, c.built) << status;
        if (!c.built) continue;
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_NE(run.out.find("Total"), std::string::npos) << run.out;
    }
}

// What the calculation computes stays within what the Mechanicals page
// holds: the capacity found for a house larger and leakier than the largest
// boiler made for houses serves is kept at the page's end (293.07 kW,
// 1,000,000 Btu/h), in a metric and in an imperial house, and the house is
// saved and opens again. Before, an imperial house was left with
// 2.47892e+06 Btu/h, which the page then refused over its own disabled
// field.
TEST_F(ImpossibleValues, ACalculatedCapacityIsKeptWithinWhatThePageHolds) {
    using Mechanicals = ranges::MechanicalsForm;
    for (const int32_t units : {1, 2}) {
        SCOPED_TRACE(units);
        const std::string house = spoiled([units] {
            if (units == 2) {
                int32_t converted = 0;
                QEM001.QemOpt(6) = 2;
                QEMCHK(CHK_TOIMPERIAL, converted);
            }
            const float side = units == 1 ? 45.0f : 147.0f;  // m or ft
            QEM001.QemRel(1) = QEM001.QemRel(2) = side;
            QEM001.QemOpt(23) = 1;
            QEM001.QemRel(5) = ranges::BlowerDoorForm::airChanges.high;
            QEM001.QemOpt(49) = 2;
            int32_t status = 0;
            QEMFUN(QEM_BUILD, status);
            ASSERT_EQ(status, 0);
            QEMFUN(QEM_CALC, status);
            EXPECT_FLOAT_EQ(QEM001.QemRel(69), Mechanicals::capacityKw.high);
            EXPECT_LE(QEM001.QemRel(70), Mechanicals::capacityBtuh.high);
            EXPECT_GT(QEM001.QemRel(70), 0.999999f * Mechanicals::capacityBtuh.high);
            EXPECT_EQ(modelRefusal(), "");
        });
        EXPECT_EQ(host({"open", house}).status, 0);
    }
}

// A house builder construction code holding a character outside the code
// alphabet is refused as `layers` refuses it: quick built "18003?0000" into
// a floor header of RSI 0.01 (444.08 GJ against 156.51). The readers refuse
// a house file holding one; a blank code is none.
TEST_F(ImpossibleValues, AConstructionCodeOfTheModelOutsideTheCodeAlphabetIsRefused) {
    const std::string refusal =
        "QemCod(17) \"18003?0000\" holds a character that is not a code character (0-9, A-V)";
    EXPECT_EQ(host({"layers", "18003?0000"}).status, 1);
    const std::filesystem::path plan = outputs.write("code.txt", "QemCod(17) = \"18003?0000\"\n");
    testing::HostRun run = host({"quick", plan.string(), "build", "calc"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("is refused, line 1: the construction code " + refusal), std::string::npos) << run.err;
    EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;

    const std::string house = spoiled([] { QEM002.QemCod(17).assign("18003?0000"); });
    run = host({"open", house, "calc"});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("House file " + house + " refused: the construction code of " + refusal + "."),
              std::string::npos)
        << run.err;
    EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
    EXPECT_EQ(host({"open", spoiled([] { QEM002.QemCod(17).assign(""); }), "calc"}).status, 0);
}

// The upgrade case's image becomes the model when the user turns to it, so
// a value beyond its form's range there is refused as in the base case.
TEST_F(ImpossibleValues, AnUpgradeCaseValueBeyondItsRangeIsRefused) {
    const auto upgradeWithSupplyFlow = [&](float flow) {
        return spoiled([flow] {
            int32_t ignored = 0;
            const float kept = QEM001.QemRel(102);
            QEM001.QemOpt(66) = 1;
            QEM001.QemRel(102) = flow;
            MEMTRAN(MEMTRAN_SAVUPG, ignored);
            QEM001.QemRel(102) = kept;
            MEMTRAN(MEMTRAN_SAVBASE, ignored);
        });
    };
    EXPECT_EQ(host({"open", upgradeWithSupplyFlow(60.0f)}).status, 0);
    const std::string house = upgradeWithSupplyFlow(1e7f);
    const testing::HostRun run = host({"open", house});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("House file " + house +
                           " refused: its house builder value Ventilation supply flow (QemRel(102)) = 1E+07 is outside "
                           "its range, 0 to 500."),
              std::string::npos)
        << run.err;
}

// The choices the forms offer beyond those the data fix knows are held to
// their lists the same way; none made yet (0 or -1) opens.
TEST_F(ImpossibleValues, EveryFormChoiceOutsideItsListIsRefusedByTheReaderAndByQuick) {
    spoiled([] {});
    const qem::ModelHolds holds = qem::formHolds();
    std::set<int32_t> formsTried;
    for (const qem::HeldChoice& held : holds.choices()) {
        const std::string choice =
            listItemText(held.namesList, held.nameItem) + " (" + held.slot + ") = " + std::to_string(held.high + 1);
        const std::string list = std::to_string(held.low) + " to " + std::to_string(held.high);
        SCOPED_TRACE(choice);
        const int32_t kept = *held.value;
        *held.value = held.high + 1;
        EXPECT_EQ(modelRefusal(), choice + " is outside its list, " + list);
        *held.value = kept;
        if (!formsTried.insert(held.namesList).second) continue;

        const std::size_t k = std::size_t(&held - holds.choices().data());
        const std::string house = spoiled([&] { *qem::formHolds().choices()[k].value = held.high + 1; });
        testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("its house builder choice " + choice + " is outside its list, " + list + "."),
                  std::string::npos)
            << run.err;
        const std::filesystem::path plan =
            outputs.write("plan.txt", held.slot + " = " + std::to_string(held.high + 1) + "\n");
        run = host({"quick", plan.string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(choice + " is outside its list, " + list), std::string::npos) << run.err;
        spoiled([] {});
    }
    const std::string house = spoiled([] {
        const qem::ModelHolds all = qem::formHolds();
        for (const qem::HeldChoice& held : all.choices()) *held.value = -1;
    });
    EXPECT_EQ(host({"open", house}).status, 0);
}

// A slot two forms enter is held to one range: a narrower range of one
// form would refuse a house the other form wrote.
TEST_F(ImpossibleValues, ASlotTwoFormsEnterIsHeldToOneRange) {
    const qem::ModelHolds holds = qem::formHolds();
    std::map<std::string, std::pair<float, float>> values;
    for (const qem::HeldValue& v : holds.values()) {
        const auto [at, added] = values.insert({v.slot, {v.range.low, v.range.high}});
        EXPECT_TRUE(added || at->second == std::pair(v.range.low, v.range.high)) << v.slot;
    }
    std::map<std::string, std::pair<int32_t, int32_t>> choices;
    for (const qem::HeldChoice& c : holds.choices()) {
        const auto [at, added] = choices.insert({c.slot, {c.low, c.high}});
        EXPECT_TRUE(added || at->second == std::pair(c.low, c.high)) << c.slot;
        // A choice the data fix also knows has the data fix's list.
        constexpr std::string_view kChoice = "QemOpt(";
        if (c.slot.rfind(kChoice, 0) != 0) continue;
        if (const auto listed = qem::optionRange(std::stoi(c.slot.substr(kChoice.size())))) {
            EXPECT_EQ(std::pair(listed->low, listed->high), std::pair(c.low, c.high)) << c.slot;
        }
    }
}

// A year built before the earliest the main selectors take is refused too,
// the refusal showing the whole of the years' range.
TEST_F(ImpossibleValues, AYearBuiltBeforeTheEarliestIsRefusedNamingTheYearsRange) {
    const std::string house = spoiled([] { QEM001.QemOpt(2) = 1500; });
    const testing::HostRun run = host({"open", house});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("its house builder choice Year built (QemOpt(2)) = 1500 is outside its list, 1600 to " +
                           std::to_string(currentYear()) + "."),
              std::string::npos)
        << run.err;
}

// The savings calculator's measures, which a house file carries after the
// model only once an upgrade is set up: a cost or a flag outside its form is
// refused as the measures are read, and by quick; all at their ends open.
TEST_F(ImpossibleValues, AnUpgradeMeasureOutsideItsFormIsRefusedOnceTheMeasuresAreRead) {
    const auto withMeasures = [this](const std::function<void(const qem::ModelHolds&)>& change) {
        return spoiled([&] {
            QEM001.QemOpt(67) = 1;
            change(qem::measureHolds());
        });
    };
    const qem::ModelHolds measures = qem::measureHolds();
    ASSERT_FALSE(measures.values().empty());
    ASSERT_FALSE(measures.choices().empty());
    struct Case {
        std::string slot, kind, named, refusal;
        std::function<void(const qem::ModelHolds&)> change;
    };
    std::vector<Case> cases;
    for (std::size_t k = 0; k < measures.values().size(); ++k) {
        const qem::HeldValue& held = measures.values()[k];
        const std::string bad = qem::shownNumber(-1.0);
        cases.push_back({held.slot + " = " + bad, "value", listItemText(held.namesList, held.nameItem) + " (" + held.slot + ") = " + bad,
                         " is outside its range, 0 to " + qem::shownNumber(held.range.high),
                         [k](const qem::ModelHolds& h) { *h.values()[k].value = -1.0f; }});
    }
    for (std::size_t k = 0; k < measures.choices().size(); ++k) {
        const qem::HeldChoice& held = measures.choices()[k];
        const std::string bad = std::to_string(held.high + 1);
        cases.push_back({held.slot + " = " + bad, "choice", listItemText(held.namesList, held.nameItem) + " (" + held.slot + ") = " + bad,
                         " is outside its list, " + std::to_string(held.low) + " to " + std::to_string(held.high),
                         [k](const qem::ModelHolds& h) { *h.choices()[k].value = h.choices()[k].high + 1; }});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.named);
        testing::HostRun run = host({"open", withMeasures(c.change), "calc"});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find("refused: its house builder " + c.kind + " " + c.named + " is outside its"), std::string::npos) << run.err;
        EXPECT_EQ(run.out.find("Total"), std::string::npos) << run.out;
        run = host({"quick", outputs.write("plan.txt", c.slot + "\n").string()});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(c.named + c.refusal), std::string::npos) << run.err;
    }
    for (const bool high : {false, true}) {
        const std::string house = withMeasures([high](const qem::ModelHolds& h) {
            for (const qem::HeldValue& held : h.values()) *held.value = high ? held.range.high : held.range.low;
            for (const qem::HeldChoice& held : h.choices()) *held.value = high ? held.high : held.low;
        });
        const testing::HostRun run = host({"open", house, "calc"});
        EXPECT_EQ(run.status, 0) << (high ? "high ends" : "low ends") << run.err;
    }
}

// Each field label a refusal names exists in both languages, and two
// different labels of a list never read the same.
TEST_F(ImpossibleValues, EveryHeldFieldIsNamedByALabelOfItsFormInEitherLanguage) {
    const qem::ModelHolds holds = qem::formHolds();
    std::set<std::pair<int32_t, int32_t>> items;
    for (const qem::HeldValue& v : holds.values()) items.insert({v.namesList, v.nameItem});
    for (const qem::HeldChoice& c : holds.choices()) items.insert({c.namesList, c.nameItem});
    for (const int32_t language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "French");
        DEVICE.IODFLT(6) = language;
        PREFER();
        std::set<std::pair<int32_t, std::string>> labels;
        for (const auto& [list, item] : items) {
            int32_t itemsInList = 0;
            Chars<64> ignored;
            GETTGL(-list, itemsInList, ignored);
            EXPECT_LE(item, itemsInList) << "list " << list << " item " << item;
            const std::string label = listItemText(list, item);
            EXPECT_FALSE(label.empty()) << "list " << list << " item " << item;
            EXPECT_TRUE(labels.insert({list, label}).second) << "list " << list << " repeats " << label;
        }
    }
    DEVICE.IODFLT(6) = 0;
    PREFER();
}

}  // namespace
}  // namespace ovt
