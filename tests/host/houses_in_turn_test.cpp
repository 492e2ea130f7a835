// Houses calculated one after another in one run of the host, as a user
// opens and describes them in turn: each prints what it prints and, saved,
// holds the bytes it holds calculated alone in a freshly started core. Only
// each file's record of its own calculation's duration, and the wizard's
// stamp of the time it made its house, may differ.
//
// The houses are chosen so that each record a calculation fills is filled by
// one and left empty by another: each fuel for heating and for hot water, no
// hot water, a solar-assisted and a second hot-water system, a heat pump,
// wood, a heat-recovery ventilator, an exhaust fan, an air conditioner,
// photovoltaics, each kind of foundation, the three unit systems and an
// upgrade case; opened from files or described with their station. One run
// takes them in order and another in the reverse order, so that each house
// follows both its neighbours.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/records/retscr.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "host/upgrade_case.h"
#include "host/wizard_stamp.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

constexpr int kSolarFuel = 6;

// A house as a run makes it: the commands that open or describe it, then
// those that calculate it and show its figures.
struct House {
    std::string name;
    std::vector<std::string> made;
    std::vector<std::string> then = {"calc"};
};

// What a run printed for a house, from the end of the house before it to its
// own save.
using Printed = std::map<std::string, std::string>;

class HousesInTurn : public testing::CoreStateTest {
protected:
    HousesInTurn() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(kInteractiveProgram));
    }

    testing::HostRun host(std::vector<std::string> arguments, const fs::path& in) const {
        arguments.insert(arguments.begin(), {"--home", in.string(), "--type", "2001"});
        return testing::runHost(arguments, outputs.path(), testing::Streams::Together);
    }

    std::string described(const char* name, std::string_view lines) const { return files.write(name, lines).string(); }
    std::string file(const std::string& name) const { return (files / name).string(); }

    // Each house made, calculated and saved as NAME.HDF into `folder`, all in
    // one run of the host in `in`.
    Printed inTurn(const std::vector<House>& houses, const fs::path& folder, const fs::path& in) const {
        fs::create_directories(folder);
        std::vector<std::string> commands;
        for (const House& house : houses) {
            commands.insert(commands.end(), house.made.begin(), house.made.end());
            commands.insert(commands.end(), house.then.begin(), house.then.end());
            commands.insert(commands.end(), {"save", (folder / (house.name + ".HDF")).string()});
        }
        const testing::HostRun run = host(commands, in);
        EXPECT_EQ(run.status, 0) << run.out;
        Printed printed;
        std::istringstream lines(run.out);
        std::string section;
        for (std::string line; std::getline(lines, line);) {
            const std::string saved = "Saved " + folder.string() + "/";
            if (line.rfind(saved, 0) == 0) {
                printed[line.substr(saved.size(), line.size() - saved.size() - 4)] = section;
                section.clear();
            } else {
                section += line + "\n";
            }
        }
        return printed;
    }

    // Each house alone in a freshly started host, then all in turn in one
    // run and in the reverse order in another: each prints and saves what
    // it does alone.
    void expectEachAsAlone(const std::vector<House>& houses, const fs::path& in) const {
        Printed alone;
        for (const House& house : houses) alone.merge(inTurn({house}, outputs / "alone", in));
        const std::vector<House> backwards(houses.rbegin(), houses.rend());
        for (const auto& [order, folder] : {std::pair{&houses, "forward"}, std::pair{&backwards, "backward"}}) {
            const Printed printed = inTurn(*order, outputs / folder, in);
            for (std::size_t k = 0; k < order->size(); ++k) {
                const std::string& name = (*order)[k].name;
                SCOPED_TRACE(name + " after " + (k > 0 ? (*order)[k - 1].name : "nothing"));
                EXPECT_EQ(printed.count(name) ? printed.at(name) : "(not saved)", alone[name]);
                EXPECT_EQ(differenceBesideTheDuration(outputs / "alone" / (name + ".HDF"),
                                                      outputs / folder / (name + ".HDF")),
                          "");
            }
        }
    }

    // Where two saves of a house differ, other than in each file's record of
    // its own calculation's duration (and the wizard's stamp): empty when
    // nowhere.
    static std::string differenceBesideTheDuration(const fs::path& first, const fs::path& second) {
        const std::string a = testing::withoutTheWizardsStamp(testing::readWhole(first));
        const std::string b = testing::withoutTheWizardsStamp(testing::readWhole(second));
        if (a.size() != b.size()) return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size());
        const float durations[2] = {calculationDuration(first), calculationDuration(second)};
        for (std::size_t k = 0; k < a.size(); ++k) {
            if (a[k] == b[k]) continue;
            const std::size_t from = k < 3 ? 0 : k - 3;
            bool duration = false;
            for (std::size_t at = from; at <= k && at + 4 <= a.size() && !duration; ++at)
                duration = std::memcmp(&a[at], &durations[0], 4) == 0 && std::memcmp(&b[at], &durations[1], 4) == 0;
            if (!duration) return "byte " + std::to_string(k);
        }
        return "";
    }

    // A listing without its page headers, which carry the time it was written.
    static std::string withoutPageHeaders(const std::string& listing) {
        static const std::regex header(".* Page +[0-9]+\r?");
        std::istringstream lines(listing);
        std::string kept;
        for (std::string line; std::getline(lines, line);)
            if (!std::regex_match(line, header)) kept += line + "\n";
        return kept;
    }

    // The duration of the calculation a house file was saved after, as the
    // file holds it.
    static float calculationDuration(const fs::path& house) {
        FILNAM.HFILE1.assign(house.string());
        int32_t loaded = 0;
        HSEHND(HSEHND_LOAD, loaded);
        EXPECT_EQ(loaded, 1) << house;
        return RAWDAT.GenDat(68);
    }

    // A house file changed through the core as the program's own dialogs
    // change it, saved as `to`.
    template <typename Change>
    void changed(const std::string& from, const std::string& to, Change change) const {
        FILNAM.HFILE1.assign(from);
        int32_t done = 0;
        HSEHND(HSEHND_LOAD, done);
        ASSERT_EQ(done, 1) << from;
        change();
        FILNAM.HFILE1.assign(to);
        HSEHND(HSEHND_SAVE, done);
        ASSERT_EQ(done, 1) << to;
    }

    std::vector<std::string> quick(const std::string& description) const {
        return {"quick", description, "build", "rates", "1", "1", "1", "1", "1"};
    }

    // Each described house made and saved under its name, in one run in `in`;
    // whether the run succeeded.
    bool madeAndSaved(const std::vector<std::pair<std::string, std::string>>& descriptionsAndNames,
                      const fs::path& in) const {
        std::vector<std::string> commands;
        for (const auto& [description, name] : descriptionsAndNames) {
            const std::vector<std::string> made = quick(description);
            commands.insert(commands.end(), made.begin(), made.end());
            commands.insert(commands.end(), {"save", file(name)});
        }
        const testing::HostRun run = host(commands, in);
        EXPECT_EQ(run.status, 0) << run.out;
        return run.status == 0;
    }

    // Baseboard heaters and no hot water, at Burnaby.
    std::string electricHouse() const {
        return described("e.txt", "QemOpt(36) = 2\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemOpt(12) = 1\nQemOpt(13) = 1\n");
    }

    // Two walkout basements under electric radiant floors, whose panels warm
    // by the heating system's operating fraction in each bin, which each
    // month takes from the month before: a 1968 bungalow at Winnipeg, and a
    // Halifax two-storey of 1920 over the library's defaults.
    static constexpr const char* kWalkoutUnderRadiantFloors =
        "QemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 2\nQemRel(232) = 4\nQemRel(233) = 4\nQemRel(234) = 2.6\n"
        "QemRel(235) = 1.3\nQemRel(238) = 1.3\nQemOpt(10) = 1\nQemOpt(11) = 3\n";
    std::string bungalowWalkout() const {
        return described("q062.txt", std::string("QemOpt(36) = 41\nQemOpt(2) = 1968\nQemOpt(3) = 5\nQemRel(1) = 9.0\n"
                                                 "QemRel(2) = 16.1\nQemRel(230) = 16.1\nQemRel(231) = 9.0\n") +
                                         kWalkoutUnderRadiantFloors);
    }
    std::string halifaxWalkout() const {
        return described("h1920.txt", std::string("Library = \"LVSTD.SLB\"\nQemOpt(36) = 99\nQemOpt(2) = 1920\n"
                                                  "QemOpt(3) = 3\nQemRel(1) = 14.7\nQemRel(2) = 10.4\n"
                                                  "QemRel(230) = 14.7\nQemRel(231) = 10.4\n") +
                                          kWalkoutUnderRadiantFloors);
    }

    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

TEST_F(HousesInTurn, EachHouseIsCalculatedAsAlone) {
    // Descriptions of houses, each at its station.
    const std::string electric = electricHouse();
    const std::string crawlSpace = described("et.txt",  // an electric tank
                                             "QemOpt(36) = 81\nQemOpt(2) = 1995\nQemOpt(7) = 8\nQemOpt(10) = 1\n"
                                             "QemOpt(11) = 1\nQemOpt(12) = 1\nQemOpt(13) = 2\n");
    const std::string heatPump = described("hp.txt",  // on a slab, gas hot water
                                           "QemOpt(36) = 41\nQemOpt(7) = 10\nQemOpt(10) = 1\nQemOpt(11) = 5\n"
                                           "QemOpt(12) = 2\nQemOpt(13) = 3\n");
    const std::string oil = described("oil.txt",  // a walkout basement
                                      "QemOpt(36) = 99\nQemOpt(7) = 3\nQemOpt(81) = 1\nQemOpt(82) = 1\n"
                                      "QemRel(230) = 18\nQemRel(231) = 12\nQemRel(232) = 2\nQemRel(233) = 2\n"
                                      "QemRel(234) = 2.24\nQemRel(235) = 1\nQemRel(236) = 0.3\nQemRel(237) = 0.3\n"
                                      "QemRel(238) = 1\nQemRel(239) = 0.3\n"
                                      "QemOpt(10) = 3\nQemOpt(11) = 1\nQemOpt(12) = 3\nQemOpt(13) = 2\n");
    const std::string propane = described("pro.txt",  // imperial, a shallow basement
                                          "QemOpt(6) = 2\nQemOpt(36) = 96\nQemOpt(7) = 2\nQemOpt(10) = 4\n"
                                          "QemOpt(11) = 1\nQemOpt(12) = 4\nQemOpt(13) = 3\n");
    const std::string wood = described("wood.txt",  // an air conditioner, a heat-recovery ventilator
                                       "QemOpt(36) = 55\nQemOpt(10) = 5\nQemOpt(11) = 1\nQemOpt(12) = 5\n"
                                       "QemOpt(13) = 2\nQemOpt(38) = 1\nQemOpt(14) = 2\n");
    const std::string bungalow = bungalowWalkout(), halifax = halifaxWalkout();
    const std::string us = described("us.txt",  // US units, a slab, an exhaust fan, no hot water, no rates
                                     "QemOpt(6) = 3\nQemOpt(36) = 106\nQemOpt(7) = 10\nQemOpt(10) = 2\n"
                                     "QemOpt(11) = 3\nQemOpt(12) = 1\nQemOpt(13) = 1\nQemOpt(14) = 4\n"
                                     "QemRel(103) = 30\n");

    // Houses from files: the sample house (gas furnace and hot water, a full
    // basement), and houses given through the core what no description
    // gives: a solar-assisted and a second hot-water system, photovoltaics
    // and an upgrade case.
    const std::string sample = file("SAMPLE.HDF");
    fs::copy_file(fs::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    ASSERT_TRUE(madeAndSaved({{crawlSpace, "ET.HDF"}, {heatPump, "HP.HDF"}}, home.path()));
    changed(file("ET.HDF"), file("SOLAR.HDF"), [] {
        RAWDAT.DHWFUL(2) = kSolarFuel;
        RAWDAT.DHWEQP(2) = 2;
        RAWDAT.DHWEF(2) = 0.9f;
        RAWDAT.DHWIDX(1) = 2;
        RAWDAT.DHWIDX(2) = 1;
        RAWDAT.NDHW() = 2;
        RAWDAT.CSIARA() = 3.0f;
    });
    changed(sample, file("TWO.HDF"), [] {
        RAWDAT.DHWFUL(2) = 1;
        RAWDAT.DHWEQP(2) = 2;
        RAWDAT.DHWEF(2) = 0.85f;
        RAWDAT.DHWVOL(2) = 180.0f;
        RAWDAT.DHWLOC(2) = RAWDAT.DHWLOC(1);
        RAWDAT.NDHW() = 2;
    });
    changed(file("HP.HDF"), file("PV.HDF"), [] {
        RETSCR.PV_Type() = 2;
        RETSCR.PV_Slope() = 35.0f;
        RETSCR.PV_Area() = 24.0f;
        RETSCR.PV_Loss1() = 3.0f;
        RETSCR.PV_Loss2() = 2.0f;
        RETSCR.PV_Eff1() = 95.0f;
        RETSCR.PV_Eff2() = 100.0f;
    });
    testing::saveWithUpgradeCase(sample, file("UPGRADE.HDF"), 95.0f);

    const std::vector<House> houses = {
        {"SAMPLE", {"open", sample}},
        {"ELECTRIC", quick(electric)},
        {"SOLAR", {"open", file("SOLAR.HDF")}},
        {"PROPANE", quick(propane)},
        {"TWO", {"open", file("TWO.HDF")}},
        {"OIL", quick(oil)},
        {"PV", {"open", file("PV.HDF")}},
        {"BUNGALOW", quick(bungalow)},
        {"WOOD", quick(wood)},
        {"HALIFAX", quick(halifax)},
        {"UPGRADE", {"open", file("UPGRADE.HDF")}},
        {"US", {"quick", us, "build"}},
        {"WIZARD", {"wizard", (fs::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt").string()}},
    };
    expectEachAsAlone(houses, home.path());
}

// A calculation starts from nothing an earlier one left: a house calculated
// again gives what its first calculation gave, and its report, which
// calculates it, is the same after a calculation and without one. Under
// radiant floors the second calculation once took up the heating system's
// operating fraction of the first one's last month (the Halifax walkout's
// floors above the basement 30637.8 MJ, then 30637.9).
TEST_F(HousesInTurn, ACalculationAgainGivesWhatTheFirstGave) {
    for (const std::string& description : {halifaxWalkout(), bungalowWalkout()}) {
        SCOPED_TRACE(description);
        const std::string house = (outputs / "again.hdf").string();
        std::vector<std::string> made = quick(description);
        made.insert(made.end(), {"save", house, "calc", "calc", "calc"});
        const testing::HostRun run = host(made, home.path());
        ASSERT_EQ(run.status, 0) << run.out;
        const std::size_t first = run.out.find("Annual space heat");
        ASSERT_NE(first, std::string::npos) << run.out;
        const std::string calculations = run.out.substr(first);
        const std::size_t length = calculations.size() / 3;
        EXPECT_EQ(calculations.substr(0, length), calculations.substr(length, length));
        EXPECT_EQ(calculations.substr(0, length), calculations.substr(2 * length));

        const std::string alone = (outputs / "alone.txt").string(), after = (outputs / "after.txt").string();
        ASSERT_EQ(host({"open", house, "report", alone}, home.path()).status, 0);
        ASSERT_EQ(host({"open", house, "calc", "calc", "report", after}, home.path()).status, 0);
        EXPECT_EQ(withoutPageHeaders(testing::readWhole(after)), withoutPageHeaders(testing::readWhole(alone)));
    }
}

// In the edition that rates houses a new house is a rating: its calculation
// runs the rating runs on the house and its reference house, which use
// ventilation the house has not. Before or after it, a house that meets the
// energy code, given an upgrade case, gives the rating, energy-code run,
// savings and comparison it gives alone.
TEST_F(HousesInTurn, RatingsTheEnergyCodeRunSavingsAndComparisonsAreAsAlone) {
    const testing::TemporaryFolder edition10;
    testing::copyShippedData(edition10.path());
    fs::copy_file(fs::path(OVT_SOURCE_DIR) / "data/examples/CUSTMDES.DAT", edition10 / "CUSTMDES.DAT");
    const std::string codeHouse = testing::readWhole(fs::path(OVT_SOURCE_DIR) / "data/examples/code-house.txt");
    const std::string general = described("general.txt", codeHouse + "QemOpt(165) = 1\n");
    const std::string rating =
        described("rating.txt", codeHouse + "QemOpt(10) = 1\nQemOpt(11) = 1\nQemOpt(12) = 1\nQemOpt(13) = 1\n");
    ASSERT_TRUE(madeAndSaved({{general, "CODE.HDF"}, {rating, "RATING.HDF"}}, edition10.path()));
    // The savings calculator serves a house with an upgrade case.
    testing::saveWithUpgradeCase(file("CODE.HDF"), file("CODE.HDF"), 97.0f);

    const std::vector<std::string> shown = {"calc", "rate", "code-mode", "energy-code", "house-mode"};
    std::vector<std::string> withSavings = shown;
    withSavings.push_back("savings");
    expectEachAsAlone({{"RATING", quick(rating), shown}, {"CODE", {"open", file("CODE.HDF")}, withSavings}},
                      edition10.path());

    const std::vector<std::string> compared = {"compare", file("RATING.HDF"), "comparison"};
    std::vector<std::string> alone = compared, after = {"open", file("CODE.HDF"), "calc"};
    alone.push_back((outputs / "alone.txt").string());
    after.insert(after.end(), compared.begin(), compared.end());
    after.push_back((outputs / "after.txt").string());
    ASSERT_EQ(host(alone, edition10.path()).status, 0);
    ASSERT_EQ(host(after, edition10.path()).status, 0);
    EXPECT_EQ(withoutPageHeaders(testing::readWhole(outputs / "after.txt")),
              withoutPageHeaders(testing::readWhole(outputs / "alone.txt")));
}

// Where Lumiva has saved its configuration, which names the fuel-cost
// library new houses take, a new house made after an opened one is priced
// from that library and names it, as a new house of a fresh start does.
TEST_F(HousesInTurn, AfterLumivaEachHouseIsCalculatedAsAlone) {
    FILNAM.FCDFLT.assign((home.path() / "Dat/FUELRATE.CST").string());
    int32_t status = -1;
    CONFIG(1, status);
    ASSERT_EQ(status, 0);
    const std::string sample = file("SAMPLE.HDF");
    fs::copy_file(fs::path(OVT_PROGRAM_DIR) / "USER/SAMPLE.HDF", sample);
    expectEachAsAlone({{"SAMPLE", {"open", sample}}, {"NEW", {"new", "build"}}, {"ELECTRIC", quick(electricHouse())}},
                      home.path());
}

}  // namespace
}  // namespace ovt
