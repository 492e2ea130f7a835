// The heating and hot-water equipment a user chooses on the Mechanicals page
// against the house the plain host's quick builds from a description making
// the same choices, over the default house and over a library record: the
// type and the efficiency, COP or energy factor the page shows are those of
// the house built, and its report names them. Every heating type of every
// fuel is named in the page's list as the report names the equipment built,
// in both languages. Before, quick kept the efficiency of the equipment it
// replaced: St. John's baseboards at the library record's oil furnace's
// 71 %, a water-source heat pump at a COP of 71, the default house's gas
// water heater's 0.572 for an electric tank; and gas fireplaces were built
// and reported as boilers under their own names.
#include <gtest/gtest.h>

#include <QComboBox>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "core/quickentry/fuel_choices.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/cp1252.h"
#include "platform/temporary_folder.h"
#include "support/heating_entries.h"

namespace ovt::testing {
namespace {

using namespace lumiva::mech;
using lumiva::CQEMPG4;

// The equipment a house holds before the user's choices, the fuels by the
// position the page shows them at: the default quick-entry house's, and
// that of the standard library's record for St. John's in 1960, which quick
// starts from given the description's lines.
struct Held {
    const char* description;
    int heatingFuel, heatingType;
    float efficiency;
    int hotWaterFuel, hotWaterType;
    float energyFactor;
};
const Held kDefaultHouse{"", 1, 4, 81.0f, 1, 7, 0.572f};
const Held kStJohns1960{"Library = \"LVSTD.SLB\"\nQemOpt(36) = 67\nQemOpt(2) = 1960\n", 2, 1, 71.0f, 0, 2, 0.82f};

// Choices on the page over a held house: the fuel's position in its list
// (-1: the one shown stays), the type (QemOpt(11) or QemOpt(13); 0: the one
// the fuel picks, or the one shown), the efficiency or energy factor typed
// after them (none: ""); then the type and the value the page shows, the
// Part's defaults (the core's table of efficiencies, a heat pump's COP, the
// page's energy factors) or what was typed.
struct Choice {
    const Held* over;
    bool heating;
    int fuel, type;
    const char* typed;
    int shownType;
    float shownValue;
};

const Choice kChoices[] = {
    // Heating over the default house's gas furnace at 81 %.
    {&kDefaultHouse, true, -1, 0, "", 4, 81.0f},
    {&kDefaultHouse, true, 0, 0, "", 1, 100.0f},     // electricity picks baseboards
    {&kDefaultHouse, true, 0, 3, "", 3, 100.0f},
    {&kDefaultHouse, true, 0, 5, "", 5, 2.0f},       // an air-source heat pump's COP
    {&kDefaultHouse, true, 0, 6, "2.5", 6, 2.5f},
    {&kDefaultHouse, true, 0, 7, "", 7, 3.0f},
    {&kDefaultHouse, true, 2, 0, "", 5, 83.0f},      // oil picks a mid-efficiency furnace
    {&kDefaultHouse, true, 2, 11, "", 11, 87.0f},    // oil's combination system
    {&kDefaultHouse, true, -1, 3, "", 3, 78.0f},     // another gas type
    {&kDefaultHouse, true, -1, 4, "", 4, 81.0f},     // the type shown again: nothing changes
    {&kDefaultHouse, true, 5, 0, "", 1, 70.0f},      // wood, stove
    // Heating over the St. John's record's oil furnace at 71 %.
    {&kStJohns1960, true, -1, 0, "", 1, 71.0f},
    {&kStJohns1960, true, 0, 1, "", 1, 100.0f},
    {&kStJohns1960, true, 0, 1, "95", 1, 95.0f},
    {&kStJohns1960, true, 1, 0, "", 7, 80.0f},       // natural gas picks a boiler
    {&kStJohns1960, true, -1, 9, "", 9, 93.0f},
    // Hot water over the default house's gas water heater at 0.572.
    {&kDefaultHouse, false, -1, 0, "", 7, 0.572f},
    {&kDefaultHouse, false, 0, 0, "", 2, 0.82f},     // electricity picks a conventional tank
    {&kDefaultHouse, false, 0, 6, "", 6, 1.9f},      // a heat-pump water heater
    {&kDefaultHouse, false, 0, 3, "0.9", 3, 0.9f},
    {&kDefaultHouse, false, -1, 11, "", 11, 0.86f},
    {&kDefaultHouse, false, 2, 3, "", 3, 0.4f},
    // Hot water over the St. John's record's electric tank at 0.82.
    {&kStJohns1960, false, -1, 0, "", 2, 0.82f},
    {&kStJohns1960, false, 1, 0, "", 7, 0.57f},
    {&kStJohns1960, false, 7, 6, "", 6, 0.3f},
};

// The page's fuel position as the description gives it: the fuel, or the
// position itself for wood.
std::string fuelLine(bool heating, int position) {
    if (position < qem::kFirstWoodPosition)
        return "QemOpt(" + std::to_string(heating ? 10 : 12) + ") = " + std::to_string(position + 1) + "\n";
    return "QemOpt(" + std::to_string(heating ? 158 : 159) + ") = " + std::to_string(position) + "\n";
}

std::string description(const Choice& c) {
    std::string lines = c.over->description;
    if (c.fuel >= 0) lines += fuelLine(c.heating, c.fuel);
    if (c.type > 0) lines += "QemOpt(" + std::to_string(c.heating ? 11 : 13) + ") = " + std::to_string(c.type) + "\n";
    if (*c.typed != 0) lines += "QemRel(" + std::to_string(c.heating ? 11 : 12) + ") = " + c.typed + "\n";
    return lines;
}

// The model's equipment as the house `held` gives it.
void hold(const Held& held) {
    Qem001Record& m = QEM001;
    const qem::FuelChoice heating = qem::fuelOfPosition(held.heatingFuel, {});
    const qem::FuelChoice hotWater = qem::fuelOfPosition(held.hotWaterFuel, {});
    m.QemOpt(10) = heating.fuel;
    m.QemOpt(156) = heating.woodKind;
    m.QemOpt(158) = held.heatingFuel;
    m.QemOpt(11) = held.heatingType;
    m.QemRel(11) = held.efficiency;
    m.QemOpt(44) = 1;
    m.QemOpt(12) = hotWater.fuel;
    m.QemOpt(157) = hotWater.woodKind;
    m.QemOpt(159) = held.hotWaterFuel;
    m.QemOpt(13) = held.hotWaterType;
    m.QemRel(12) = held.energyFactor;
}

QString number(float value, int decimals) { return QString::number(double(value), 'f', decimals); }

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The lines of a report the host wrote, in Unicode.
QStringList reportLines(const std::filesystem::path& file) {
    const std::string bytes = fileText(file);
    QStringList lines = QString::fromStdString(platform::cp1252ToUtf8(bytes)).split(QChar('\n'));
    for (QString& line : lines) line = line.trimmed();
    return lines;
}

// The equipment the report's line names after its first word and the fuel:
// "Primary Oil         Furnace", "Primary Wood  (Pellet stove) Stove".
QString heatingNamed(const QString& line) {
    const QString rest = line.section(QChar(' '), 1).trimmed();
    if (rest.startsWith(QStringLiteral("Wood")) || rest.startsWith(QStringLiteral("Bois")))
        return rest.section(QStringLiteral(") "), 1).trimmed();
    return rest.mid(12).trimmed();
}

// "Primary system: Electricity, Conventional tank": the equipment.
QString hotWaterNamed(const QString& line) { return line.section(QStringLiteral(", "), 1, -1).trimmed(); }

// The report names the page's entry `shown` by the name of the equipment
// built, which the page's name is, or leads with: after ", " it adds what
// the choice builds beside it (radiant panels, a backup) or a form the
// report leaves out, in " (...)" what the choice built so stands for.
bool namedAsBuilt(const QString& reported, const QString& shown) {
    return !reported.isEmpty() && (shown == reported || shown.startsWith(reported + QStringLiteral(", ")) ||
                                   shown.startsWith(reported + QStringLiteral(" (")));
}

// The heating block's first line naming the equipment, and the value of the
// equipment's efficiency or COP after it.
struct Reported {
    QString named, value;
};
Reported heatingReported(const QStringList& lines, bool heatPump, const QString& primary = QStringLiteral("Primary")) {
    const QString label = heatPump ? QStringLiteral("COP at") : QStringLiteral("Steady-state efficiency");
    for (qsizetype k = 0; k < lines.size(); ++k) {
        if (!lines[k].startsWith(primary + QChar(' ')) || lines[k].startsWith(primary + QStringLiteral(" system")))
            continue;
        for (qsizetype j = k + 1; j < lines.size() && !lines[j].isEmpty(); ++j)
            if (lines[j].startsWith(label)) return {heatingNamed(lines[k]), lines[j].section(QChar(' '), -2).trimmed()};
        return {heatingNamed(lines[k]), {}};
    }
    return {};
}
Reported hotWaterReported(const QStringList& lines) {
    for (qsizetype k = 0; k + 1 < lines.size(); ++k) {
        if (!lines[k].startsWith(QStringLiteral("Primary system:"))) continue;
        return {hotWaterNamed(lines[k]), lines[k + 1].section(QStringLiteral("Energy factor"), 1).trimmed()};
    }
    return {};
}

class EquipmentChoices : public BuilderPages {
protected:
    // The host's quick on each description (or its wizard on each set of
    // answers), building and reporting the house into report<k>.txt; what it
    // printed.
    std::string quickReports(const std::vector<std::string>& descriptions, const char* language,
                             bool wizard = false) {
        // A home of its own: writing the language writes the whole
        // configuration, the last weather station with it, which the next
        // hosts' new houses would take.
        if (!std::filesystem::exists(files / "home")) {
            std::filesystem::create_directory(files / "home");
            copyShippedData(files / "home");
        }
        QStringList arguments{QStringLiteral("--home"), QString::fromStdString((files / "home").string()),
                              QStringLiteral("--type"),  QStringLiteral("2001"),
                              QStringLiteral("language"), QString::fromLatin1(language)};
        for (std::size_t k = 0; k < descriptions.size(); ++k) {
            const std::string name = "d" + std::to_string(k) + ".txt";
            arguments << QString::fromLatin1(wizard ? "wizard" : "quick")
                      << QString::fromStdString(files.write(name, descriptions[k]).string());
            if (!wizard) arguments << QStringLiteral("build");
            arguments << QStringLiteral("report")
                      << QString::fromStdString((files / ("report" + std::to_string(k) + ".txt")).string());
        }
        const HostRun run = runHost(arguments);
        EXPECT_EQ(run.exit, 0) << run.err;
        return run.out;
    }
    QStringList report(std::size_t k) const { return reportLines(files / ("report" + std::to_string(k) + ".txt")); }

    TemporaryFolder files;
};

TEST_F(EquipmentChoices, QuickBuildsTheTypeAndEfficiencyThePageShowsAfterTheSameChoices) {
    std::vector<std::string> descriptions;
    for (const Choice& c : kChoices) descriptions.push_back(description(c));
    const std::string said = quickReports(descriptions, "en");
    for (std::size_t k = 0; k < std::size(kChoices); ++k) {
        const Choice& c = kChoices[k];
        SCOPED_TRACE(description(c));
        hold(*c.over);
        CQEMPG4* page = host<CQEMPG4>();
        const int fuelCombo = c.heating ? kHeatingFuel : kHotWaterFuel;
        const int typeCombo = c.heating ? kHeatingType : kHotWaterType;
        if (c.fuel >= 0) select(page, fuelCombo, c.fuel);
        if (c.type > 0) select(page, typeCombo, c.type - 1);
        if (*c.typed != 0) type(page, c.heating ? kEfficiency : kEnergyFactor, QString::fromLatin1(c.typed));
        const QString shownName = page->controlAs<QComboBox>(typeCombo)->currentText();
        ASSERT_TRUE(page->onKillActive());
        const int shownType = QEM001.QemOpt(c.heating ? 11 : 13);
        const float shownValue = QEM001.QemRel(c.heating ? 11 : 12);
        EXPECT_EQ(shownType, c.shownType);
        EXPECT_NEAR(shownValue, c.shownValue, 1e-4f);

        const QStringList lines = report(k);
        const bool heatPump = c.heating && c.fuel == 0 && c.shownType >= 5;
        const Reported built = c.heating ? heatingReported(lines, heatPump) : hotWaterReported(lines);
        EXPECT_TRUE(namedAsBuilt(built.named, shownName))
            << built.named.toStdString() << " / " << shownName.toStdString();
        QString value = number(shownValue, c.heating ? (heatPump ? 2 : 1) : 3);
        if (c.heating && !heatPump) value += QStringLiteral(" %");
        if (!c.heating && shownValue > 1.0f) value += QStringLiteral(" (counted as 1.000)");
        EXPECT_EQ(built.value, value);
    }
    // quick says each value it took: the electric St. John's house's baseboards at 100 %.
    EXPECT_NE(said.find("The heating type QemOpt(11) = 1 (Baseboards) takes the efficiency the Mechanicals page shows "
                        "with it, QemRel(11) = 100\n"),
              std::string::npos)
        << said;
}

// Every heating type of every fuel (the kinds of wood share one list) is
// named in the page's list as the report names the equipment built, or
// leads with that name, in English and in French: the gas and propane
// fireplaces and space heaters and oil's space heater by the equipment they
// are built and calculated as, which quick says.
TEST_F(EquipmentChoices, EveryHeatingTypeIsNamedAsTheReportNamesTheEquipmentBuilt) {
    struct Entry {
        int fuel, type;
    };
    std::vector<Entry> entries;
    std::vector<std::string> descriptions;
    for (int fuel = 0; fuel <= qem::kFirstWoodPosition; ++fuel) {
        for (int type = 1; type <= qem::heatingEquipmentOf(fuel).entries; ++type) {
            entries.push_back({fuel, type});
            descriptions.push_back("QemOpt(36) = 99\n" + fuelLine(true, fuel) + "QemOpt(11) = " + std::to_string(type) +
                                   "\n");
        }
    }
    int builtAsAnother = 0;
    inBothLanguages([&](const char* language) {
        const std::string said = quickReports(descriptions, language);
        const QString primary = QString::fromStdString(std::string(language) == "fr" ? "Primaire" : "Primary");
        CQEMPG4* page = host<CQEMPG4>();
        for (std::size_t k = 0; k < entries.size(); ++k) {
            const Entry& e = entries[k];
            SCOPED_TRACE(language + (" " + descriptions[k]));
            if (selected(page, kHeatingFuel) != e.fuel) select(page, kHeatingFuel, e.fuel);
            const QString shown = page->controlAs<QComboBox>(kHeatingType)->itemText(e.type - 1);
            const bool heatPump = e.fuel == 0 && e.type >= 5;
            const QString reported = heatingReported(report(k), heatPump, primary).named;
            EXPECT_TRUE(namedAsBuilt(reported, shown)) << reported.toStdString() << " / " << shown.toStdString();
            if (std::string(language) != "en") continue;
            const bool builtAs = shown.startsWith(reported + QStringLiteral(" ("));
            builtAsAnother += builtAs ? 1 : 0;
            const std::string line = "The heating type QemOpt(11) = " + std::to_string(e.type) + " (" +
                                     shown.toStdString() + ") is built and calculated as the entry ";
            EXPECT_EQ(said.find(line) != std::string::npos, builtAs) << said;
        }
    });
    EXPECT_EQ(builtAsAnother, 9);  // gas and propane 13 to 16, oil 12
}

// Every water heater the wizard is answered (beside each fuel it answers:
// electricity, natural gas, oil, propane, wood) is built at the energy
// factor the page sets for the same choice. Before, the wizard built it at
// the generator's factor of its kind: a gas tankless coil at 0.720 where
// the page sets 0.48 (3,255.2 m3 of gas against 2,941.0 in the README's
// example), an electric conserver tank at 0.897 for the page's 0.87.
TEST_F(EquipmentChoices, TheWizardsWaterHeaterTakesTheEnergyFactorThePageSets) {
    struct Answer {
        int fuel, heater;
    };
    std::vector<Answer> answers;
    std::vector<std::string> descriptions;
    const std::string example = fileText(std::filesystem::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt");
    for (int fuel = 1; fuel <= qem::kWoodFuel; ++fuel) {
        for (int heater = 2; heater <= qem::hotWaterEquipmentOf(fuel - 1).entries; ++heater) {
            answers.push_back({fuel, heater});
            descriptions.push_back(example + "iWizard(13) = " + std::to_string(fuel) + "\niWizard(14) = " +
                                   std::to_string(heater) + "\n");
        }
    }
    quickReports(descriptions, "en", true);
    for (std::size_t k = 0; k < answers.size(); ++k) {
        const Answer& a = answers[k];
        SCOPED_TRACE("iWizard(13) = " + std::to_string(a.fuel) + ", iWizard(14) = " + std::to_string(a.heater));
        hold(kDefaultHouse);
        CQEMPG4* page = host<CQEMPG4>();
        select(page, kHotWaterFuel, a.fuel - 1);
        select(page, kHotWaterType, 0);  // so that the heater is chosen, the one shown too
        select(page, kHotWaterType, a.heater - 1);
        ASSERT_TRUE(page->onKillActive());
        const float factor = QEM001.QemRel(12);
        QString shown = number(factor, 3);
        if (factor > 1.0f) shown += QStringLiteral(" (counted as 1.000)");
        EXPECT_EQ(hotWaterReported(report(k)).value, shown);
    }
}

// Every natural gas, oil and propane heating type shows, and stores, the
// efficiency of the equipment it is built as, under its name, in English
// and in French: the fireplaces and space heaters of gas and propane (13 to
// 16) the direct-vent furnace's or boiler's 80 % and 82 %, where they
// showed 0 beside the boiler's efficiency the house was calculated at.
TEST_F(EquipmentChoices, EachFiredHeatingTypeShowsTheEfficiencyItIsBuiltAt) {
    const std::vector<HeatingEntry> entries = firedHeatingEntries();
    inBothLanguages([&](const char* language) {
        CQEMPG4* page = host<CQEMPG4>();
        for (const HeatingEntry& e : entries) {
            SCOPED_TRACE(std::string(language) + " fuel " + std::to_string(e.fuel) + " entry " + std::to_string(e.entry));
            if (selected(page, kHeatingFuel) != e.fuel - 1) select(page, kHeatingFuel, e.fuel - 1);
            select(page, kHeatingType, e.entry - 1);
            if (std::string(language) == "en") {
                EXPECT_EQ(page->controlAs<QComboBox>(kHeatingType)->currentText().toStdString(), e.name);
            }
            if (e.efficiency == 0) continue;  // a fuel-fired heat pump keeps the COP shown
            EXPECT_EQ(text(page, kEfficiency), number(e.efficiency, 0));
            if (e.entry < 13) continue;
            ASSERT_TRUE(page->onKillActive());
            EXPECT_EQ(QEM001.QemOpt(11), e.entry);
            EXPECT_EQ(QEM001.QemRel(11), e.efficiency);
        }
    });
}

}  // namespace
}  // namespace ovt::testing
