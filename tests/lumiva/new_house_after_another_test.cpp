// File New as a person makes a house: Main Selectors given a place and a
// year, OK, Save As. A new house made after a house that had everything a
// house can carry (an upgrade case with a heating system of its own,
// savings measures and their costs, meters, a reconciliation,
// identification and project texts, justifications, user codes, energy-code
// values, a photovoltaic array, its own fuel-cost file, the results of a
// calculation), with that house's window closed first or left open, saves
// the bytes a new house of a freshly started program saves; a house file
// opened after a calculated house saves the bytes it saves when opened
// after one without results and, calculated, costs what it costs
// calculated alone. The files are compared whole: a house file
// holds no date, time or name of its own, and a new house's file id is the
// user's, so no byte of them may differ.
#include <gtest/gtest.h>

#include <QPushButton>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/result_dialogs.h"
#include "lumiva/builder/new_house_place.h"
#include "lumiva/host_costs.h"
#include "lumiva_fixture.h"
#include "platform/ui/framework_commands.h"
#include "platform/ui/testing/dialog_driver.h"
#include "screenshots.h"

namespace ovt::testing {
namespace {

using namespace lumiva;
namespace fs = std::filesystem;

// The region's place in the weather library, the city's in the region.
constexpr int kSaskatchewan = 3, kRegina = 3;

const fs::path kGasMeterExample = fs::path(OVT_GOLDEN_DIR).parent_path().parent_path() / "data/examples/gas.txt";

// Where two files differ: the offsets of the first few differing runs of
// bytes, with what each file holds there; empty when they are the same.
std::string differences(const std::string& a, const std::string& b) {
    std::string listed;
    if (a.size() != b.size()) listed += "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) + "\n";
    const std::size_t common = std::min(a.size(), b.size());
    int runs = 0;
    for (std::size_t k = 0; k < common && runs < 8;) {
        if (a[k] == b[k]) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end < common && a[end] != b[end]) ++end;
        const auto shown = [](const std::string& bytes, std::size_t from, std::size_t to) {
            std::string text;
            for (std::size_t i = from; i < std::min(to, from + 40); ++i) {
                const auto c = static_cast<unsigned char>(bytes[i]);
                char hex[8];
                std::snprintf(hex, sizeof hex, c >= 32 && c < 127 ? "%c" : "\\x%02x", c);
                text += hex;
            }
            return text;
        };
        listed += "at " + std::to_string(k) + ": \"" + shown(a, k, end) + "\" and \"" + shown(b, k, end) + "\"\n";
        ++runs;
        k = end;
    }
    return listed;
}

class NewHouseAfterAnother : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // The builder that New opens takes the place and year; the one that
        // opening a house shows is left with Cancel, the house as loaded.
        sheets.whenSheetOpens([this](ui::PropertySheet& s) {
            if (makingNewHouse) acceptPlaceAndYear(s, kSaskatchewan, kRegina, QStringLiteral("1990"));
            else s.pressCancel();
        });
    }

    // File New, Main Selectors on Saskatchewan, Regina, 1990, OK, and Save
    // As `name`: the file's bytes.
    std::string newHouseSavedAs(const char* name) {
        makingNewHouse = true;
        viaMenu(ui::kCommandNew);
        makingNewHouse = false;
        EXPECT_EQ(houseDocuments().size(), 1u);
        EXPECT_EQ(RAWDAT.WTHRF, 34) << "Regina";
        app->answers = {folder / name};
        viaMenu(ui::kCommandSave);
        EXPECT_EQ(houseDocuments().front()->HasFile, 1) << name;
        return folder.read(name);
    }

    // The sample house, with a gas meter read and the house calculated by
    // the plain host, given through the core all else a house can carry
    // besides, saved as `name`.
    void makeHouseWithEverything(const char* name) {
        const auto inFolder = [this](const char* file) { return QString::fromStdString((folder / file).string()); };
        const HostRun metered =
            runHost({QStringLiteral("--home"), QString::fromStdString(folder.path().string()), QStringLiteral("--type"),
                     QStringLiteral("2001"), QStringLiteral("open"), inFolder("USER/SAMPLE.HDF"), QStringLiteral("meters"),
                     QString::fromStdString(kGasMeterExample.string()), QStringLiteral("calc"), QStringLiteral("save"),
                     inFolder("METERED.HDF")});
        ASSERT_EQ(metered.exit, 0) << metered.err;
        ASSERT_TRUE(storePath(FILNAM.HFILE1, folder / "METERED.HDF"));
        int32_t done = 0;
        HSEHND(HSEHND_LOAD, done);
        ASSERT_EQ(done, 1);
        ASSERT_GT(METER01.MTRNRD(1), 0);
        ASSERT_GT(RAWDAT.resultsFlag(), 0);

        RawchrRecord& texts = RAWCHR;
        for (std::size_t k = 1; k <= 16; ++k) texts.HseId0(k).assign("Last house line " + std::to_string(k));
        texts.CLTCTY.assign("Halifax");
        texts.CLTPRV.assign("NS");
        texts.MALCTY.assign("Dartmouth");
        texts.MALPRV.assign("NS");
        texts.HSEREF.assign("REF-77");
        texts.BLDCOD.assign("BLD-77");
        texts.CLTPC.assign("B3H 1A1");
        texts.MALPC.assign("B2Y 2N6");
        texts.CLTPHN.assign("902 555 0177");
        texts.FileID.assign("LAST HOUSE FILE ID");
        texts.PreviousFileID.assign("LAST HOUSE PREVIOUS ID");
        texts.Company.assign("Last Advisors Ltd");
        texts.JSTTXT.assign("Justified for the last house");
        texts.text53940.assign("Last house description");
        texts.text54004.assign("Last house remarks");
        for (std::size_t k = 1; k <= 4; ++k) QEM002.QemInfo(k).assign("Last project info " + std::to_string(k));
        QEM005.BldrName.assign("Last Builder");
        QEM005.PrjCod10.assign("LASTPRJ");
        QEM005.TaxRoll.assign("TAX-77-77");
        QEM005.QemInfo5.assign("Last project info 5");
        QEM005.QemInfo6.assign("Last project info 6");
        for (std::size_t k = 1; k <= 16; ++k) {
            JUSTIFYDLG.Justify(k) = 1;
            JUSTIFYDLG.Justify_Txt(k).assign("Last reason " + std::to_string(k));
        }
        QEM001.QemOpt(160) = 1;  // the justifications apply
        RAWDAT.GenDes(162) = 1;
        for (std::size_t k = 1; k <= 10; ++k)
            for (std::size_t option = 1; option <= 3; ++option) ECODEA.ECOPT(option, k) = 1;
        ECODEC.houseText.assign("Last code house");
        ECODEC.cityName.assign("Halifax");
        RETSCR.PVCNT = 1;
        RETSCR.PVVAL(1) = 20.0f;
        RETSCR.PVMOD.assign("Last panel");
        RETSCR.PVMAN.assign("Last maker");
        CODAT1.nUsrCod = 1;
        CODAT1.uCodNL(1) = 1;
        CODAT2.uCodStr(1).assign("Last user wall");
        CODAT2.uStrCd(1).assign("1100000077");
        CODAT1.nUsrLin = 1;
        CODAT1.uLinInt(1, 1) = 1;
        CODAT2.uLinCod(1).assign("LASTLINT");
        // Its own fuel-cost file, a copy of the shipped one.
        fs::copy_file(folder / "Dat/FUELRATE.CST", folder / "LASTRATES.CST");
        ASSERT_TRUE(storePath(FUELC02.FCFiln, folder / "LASTRATES.CST"));
        ASSERT_TRUE(storePath(MCP002.RECFIL(1), folder / "OTTAWA2019.WTH"));
        RAWDAT.reconciliationYears() = 2;

        // Savings measures with their costs, and an upgrade case with a
        // heating system of its own.
        Qem001Record& model = QEM001;
        model.QemOpt(67) = 1;
        for (const std::size_t measure : {1u, 4u, 11u}) {
            model.ECMflags(measure) = 1;
            model.ECMopt2(measure) = 1500.0f + float(measure);
        }
        model.QemOpt(66) = 1;
        model.QemOpt(65) = 2;
        QEM005.HtgModel.assign("Last base furnace");
        int32_t status = 0;
        MEMTRAN(MEMTRAN_SAVBASE, status);
        model.QemRel(5) = 2.0f;
        QEM005.HtgModel.assign("Last upgrade furnace");
        MEMTRAN(MEMTRAN_SAVUPG, status);
        MEMTRAN(MEMTRAN_GETBASE, status);

        ASSERT_TRUE(storePath(FILNAM.HFILE1, folder / name));
        HSEHND(HSEHND_SAVE, done);
        ASSERT_EQ(done, 1);
    }

    // Save As `name`: the file's bytes.
    std::string savedAs(const char* name) {
        app->answers = {folder / name};
        viaMenu(ui::kCommandSaveAs);
        return folder.read(name);
    }

    void openHouse(const char* name) {
        app->answers = {folder / name};
        viaMenu(ui::kCommandOpen);
        ASSERT_EQ(houseDocuments().size(), 1u);
        ASSERT_EQ(houseDocuments().front()->HasFile, 1) << name;
    }

    DialogDriver sheets;
    bool makingNewHouse = false;
};

TEST_F(NewHouseAfterAnother, SavesWhatANewHouseOfAFreshStartSaves) {
    const std::string fresh = newHouseSavedAs("A.HDF");
    viaMenu(ui::kCommandClose);
    ASSERT_TRUE(houseDocuments().empty());
    makeHouseWithEverything("LAST.HDF");
    const std::string last = folder.read("LAST.HDF");
    for (const char* carried : {"Last upgrade furnace", "Last project info 5", "Last reason 3", "Last user wall",
                                "LASTRATES.CST", "OTTAWA2019"})
        ASSERT_NE(last.find(carried), std::string::npos) << carried;

    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "its window closed first" : "its window left open");
        openHouse("LAST.HDF");
        ASSERT_EQ(QEM001.QemOpt(66), 1) << "the upgrade case is loaded";
        ASSERT_GT(METER01.MTRNRD(1), 0) << "the meter is loaded";
        ASSERT_GT(RAWDAT.resultsFlag(), 0) << "the results are loaded";
        ASSERT_GT(CALDAT.DESHTL, 0.0f) << "with its design heat loss";
        ASSERT_EQ(CODAT1.nUsrCod, 1) << "the user code is loaded";
        ASSERT_NE(FILNAM.FCPTH.view().find("LASTRATES.CST"), std::string::npos) << "its fuel-cost file is in use";
        if (closedFirst) {
            viaMenu(ui::kCommandClose);
            ASSERT_TRUE(houseDocuments().empty());
        }
        const std::string made = newHouseSavedAs(closedFirst ? "B1.HDF" : "B2.HDF");
        EXPECT_EQ(differences(fresh, made), "");
    }
}

// A house file opened after a calculated house saves what it saves when
// opened after a house without results.
TEST_F(NewHouseAfterAnother, AHouseOpenedAfterACalculatedOneSavesWhatItSavesAfterAnother) {
    newHouseSavedAs("A.HDF");
    openHouse("A.HDF");
    const std::string saved = savedAs("A1.HDF");
    for (const bool closedFirst : {true, false}) {
        SCOPED_TRACE(closedFirst ? "its window closed first" : "its window left open");
        openHouse("USER/SAMPLE.HDF");
        sheets.whenOpens(lumiva::kResultTemplate, [](ui::Dialog& d) { d.controlAs<QPushButton>(ui::kIdOk)->click(); });
        ASSERT_TRUE(app->frame()->runCommand(lumiva::kCalculationsKey));
        ASSERT_GT(RAWDAT.resultsFlag(), 0) << "the sample house is calculated";
        boxes.clear();
        boxes.script({platform::kButtonNo});  // its changes are not saved
        if (closedFirst) {
            viaMenu(ui::kCommandClose);
            ASSERT_TRUE(houseDocuments().empty());
        }
        openHouse("A.HDF");
        ASSERT_EQ(boxes.shown().size(), 1u);
        EXPECT_EQ(boxes.shown().front().text, "Save changes to SAMPLE.HDF?");
        EXPECT_EQ(differences(saved, savedAs("A2.HDF")), "");
    }
}

// The sample house, whose hot water burns gas, calculated; then, its changes
// not saved, a house without hot water opened and calculated: its costs are
// those a freshly started host gives it, no gas billed for water it has not.
TEST_F(NewHouseAfterAnother, AHouseWithoutHotWaterOpenedAfterAGasHouseCostsWhatItCostsAlone) {
    folder.write("e.txt", "QemOpt(36) = 2\nQemOpt(10) = 1\nQemOpt(11) = 1\nQemOpt(12) = 1\nQemOpt(13) = 1\n");
    const HostRun made =
        runHost({QStringLiteral("--home"), QString::fromStdString(folder.path().string()), QStringLiteral("--type"),
                 QStringLiteral("2001"), QStringLiteral("quick"), QString::fromStdString((folder / "e.txt").string()),
                 QStringLiteral("build"), QStringLiteral("rates"), QStringLiteral("1"), QStringLiteral("1"),
                 QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("save"),
                 QString::fromStdString((folder / "E.HDF").string())});
    ASSERT_EQ(made.exit, 0) << made.err;
    const std::array<float, 6> alone = hostCosts(folder / "E.HDF");
    ASSERT_GT(alone[5], 0.0f);

    // Alt+C, the result dialog's costs read and OK pressed.
    std::vector<std::array<QString, 6>> shown;
    const auto calculate = [&] {
        sheets.whenOpens(lumiva::kResultTemplate, [&shown](ui::Dialog& d) {
            std::array<QString, 6> costs;
            for (std::size_t k = 0; k < costs.size(); ++k) costs[k] = d.controlText(kResultCostIds[k]);
            shown.push_back(costs);
            saveScreenshot(&d, QStringLiteral("lumiva-house-after-house-") + QString::number(shown.size()));
            d.controlAs<QPushButton>(ui::kIdOk)->click();
        });
        return app->frame()->runCommand(lumiva::kCalculationsKey);
    };
    openHouse("USER/SAMPLE.HDF");
    ASSERT_TRUE(calculate());
    boxes.clear();
    boxes.script({platform::kButtonNo});  // its results are not saved
    openHouse("E.HDF");
    ASSERT_TRUE(calculate());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_GT(shown[0][1].toFloat(), 0.0f) << "the sample house burns gas";
    for (std::size_t k = 0; k < alone.size(); ++k)
        EXPECT_EQ(shown[1][k].toStdString(), QString::number(double(alone[k]), 'f', 2).toStdString()) << "cost " << k;
}

}  // namespace
}  // namespace ovt::testing
