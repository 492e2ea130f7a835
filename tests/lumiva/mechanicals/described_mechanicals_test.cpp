// The heating capacity and the ventilation system a description gives the
// plain host's quick, against the same entries made on the Mechanicals page
// over the house described without them: the capacity in kW or in Btu/h, in
// a house of each unit system, and each ventilation system, with its
// exhaust flow or without, in metric and imperial houses. The house quick
// saves holds what the page stores, and leaving the page with OK moves
// nothing. Before, quick kept a capacity given in the form the house's
// units do not show beside a pair element of 0 (an imperial house given
// 30 kW was built at its design capacity and the page showed "Calculated",
// 0 Btu/h), and an exhaust-only system given alone kept the default
// house's 50 L/s where the page sets 4.72 L/s.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "lumiva/builder/builder_fixture.h"
#include "lumiva/host_costs.h"
#include "platform/temporary_folder.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;
using namespace lumiva::mech;
using lumiva::CQEMPG4;

// The Ottawa house of 1985 of the standard library, heated by an air-source
// heat pump whose capacity the user enters.
constexpr const char* kOttawaHeatPump =
    "Library = \"LVSTD.SLB\"\nQemOpt(36) = 55\nQemOpt(2) = 1985\nQemOpt(10) = 1\nQemOpt(11) = 5\nQemOpt(49) = 1\n";

std::string unitsLine(int32_t units) { return "QemOpt(6) = " + std::to_string(units) + "\n"; }

class DescribedMechanicals : public BuilderPages {
protected:
    // quick on each description, built and saved into house<k>.hdf, in one
    // run of the host.
    void describe(const std::vector<std::string>& descriptions) {
        QStringList arguments{QStringLiteral("--type"), QStringLiteral("2001")};
        for (std::size_t k = 0; k < descriptions.size(); ++k) {
            const fs::path plan = files.write("d" + std::to_string(k) + ".txt", descriptions[k]);
            arguments << QStringLiteral("quick") << QString::fromStdString(plan.string()) << QStringLiteral("build")
                      << QStringLiteral("save") << QString::fromStdString(house(k).string());
        }
        const HostRun run = runHost(arguments);
        ASSERT_EQ(run.exit, 0) << run.err;
    }
    fs::path house(std::size_t k) const { return files.path() / ("house" + std::to_string(k) + ".hdf"); }
    // The house of the k-th description opened, its Mechanicals page shown.
    CQEMPG4* opened(std::size_t k) {
        app->closeAllDocuments(true);
        EXPECT_NE(app->openDocumentFile(house(k)), nullptr) << house(k);
        return host<CQEMPG4>();
    }

    TemporaryFolder files;
};

// The capacity typed on the page in kW or in Btu/h, in a metric, imperial
// and US house, and given so to quick: the same pair, entered by the user.
TEST_F(DescribedMechanicals, TheCapacityGivenInEitherUnitIsThePairThePageStores) {
    struct Case {
        int32_t units;
        int unit;  // of the page's list: 0 kW, 1 Btu/h
        const char* capacity;
    };
    const Case cases[] = {{1, 0, "30"}, {1, 1, "102364.2"}, {2, 0, "30"},
                          {2, 1, "102364.2"}, {3, 0, "30"}, {3, 1, "90000"}};
    std::vector<std::string> descriptions;
    for (const Case& c : cases) {
        const std::string house = kOttawaHeatPump + unitsLine(c.units);
        descriptions.push_back(house);
        descriptions.push_back(house + "QemRel(" + std::to_string(69 + c.unit) + ") = " + c.capacity + "\n");
    }
    describe(descriptions);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(descriptions[2 * k + 1]);
        CQEMPG4* page = opened(2 * k);
        select(page, kCapacityDefinedBy, 0);
        select(page, kCapacityUnit, c.unit);
        typeOver(page, kCapacity, QString::fromLatin1(c.capacity));
        leaveControl(page, kCapacity);
        ASSERT_TRUE(page->onKillActive()) << lastBox();
        const float kw = QEM001.QemRel(69), btuh = QEM001.QemRel(70);
        EXPECT_GT(kw, 20.0f);

        page = opened(2 * k + 1);
        EXPECT_EQ(QEM001.QemOpt(49), 1);
        EXPECT_EQ(QEM001.QemRel(69), kw);
        EXPECT_EQ(QEM001.QemRel(70), btuh);
        EXPECT_EQ(selected(page, kCapacityDefinedBy), 0);
        // The page makes the pair again of the form the house's units show:
        // the other one, typed, moves by the float's last bits, as on the page.
        ASSERT_TRUE(page->onKillActive()) << lastBox();
        EXPECT_NEAR(QEM001.QemRel(69), kw, kw * 1e-6f);
        EXPECT_NEAR(QEM001.QemRel(70), btuh, btuh * 1e-6f);
    }
}

// Each ventilation system chosen on the page, and given to quick, alone or
// with an exhaust flow typed: the same flows, in the house's units.
TEST_F(DescribedMechanicals, EachVentilationSystemGivenTakesTheFlowsThePageSets) {
    struct Case {
        int32_t units;
        int kind;              // QemOpt(14)
        const char* exhaust;   // typed after it, or ""
    };
    std::vector<Case> cases;
    for (const int32_t units : {1, 2})
        for (int kind = 1; kind <= 5; ++kind) cases.push_back({units, kind, ""});
    cases.push_back({1, 4, "20"});
    cases.push_back({2, 5, "150"});
    std::vector<std::string> descriptions;
    for (const Case& c : cases) {
        const std::string house = std::string(kOttawaHeatPump) + unitsLine(c.units);
        descriptions.push_back(house);
        std::string described = house + "QemOpt(14) = " + std::to_string(c.kind) + "\n";
        if (*c.exhaust != 0) described += "QemRel(103) = " + std::string(c.exhaust) + "\n";
        descriptions.push_back(described);
    }
    describe(descriptions);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE(descriptions[2 * k + 1]);
        CQEMPG4* page = opened(2 * k);
        select(page, kVentilationType, c.kind - 1);
        if (*c.exhaust != 0) typeOver(page, kExhaust, QString::fromLatin1(c.exhaust));
        ASSERT_TRUE(page->onKillActive()) << lastBox();
        const float supply = QEM001.QemRel(102), exhaust = QEM001.QemRel(103);

        page = opened(2 * k + 1);
        EXPECT_EQ(QEM001.QemOpt(14), c.kind);
        EXPECT_EQ(QEM001.QemRel(102), supply);
        EXPECT_EQ(QEM001.QemRel(103), exhaust);
        ASSERT_TRUE(page->onKillActive()) << lastBox();
        EXPECT_EQ(QEM001.QemRel(103), exhaust);
    }
}

}  // namespace
}  // namespace ovt::testing
