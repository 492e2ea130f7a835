// HOMRPT end to end on houses the tests save: the results tables, the
// supplementary table, the pass file and SCHEMA.INI against the golden
// files the report program imports, the families and units of each report
// kind, the working house put back, and every way a run fails.
#include "core/runs/results_tables/results_tables_run.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "core/cases/memtran.h"
#include "core/cases/results_columns.h"
#include "core/file_contents.h"
#include "core/house/house_file_handler.h"
#include "core/house/house_snapshot.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/runs/results_tables/results_tables_steps.h"
#include "core/services/alerts/compose.h"
#include "core/services/units/units.h"
#include "support/file_size_limit.h"
#include "support/imported_table.h"
#include "support/reference_house.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

std::string golden(const std::string& name) {
    return fileContents(fs::path(OVT_GOLDEN_DIR) / "results_tables" / name);
}

// The search starts again from the beginning after each replacement, so "to" must not contain
// "from" and "from" must not be empty; otherwise the loop would not end.
std::string replacedAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at; (at = text.find(from)) != std::string::npos;) text.replace(at, from.size(), to);
    return text;
}

// The column kinds of the results table and of the supplementary table.
std::string resultsKinds() {
    std::string kinds;
    // One letter per column, in column order, taken from the front of its descriptor. The imported
    // table is read with this string, so it follows the column list when that changes.
    for (const results::Column& c : results::kResultsColumns) kinds += c.descriptor.front();
    return kinds;
}
// An "A" column followed by twenty "F" columns, 21 in all.
const std::string kSupplementaryKinds = "A" + std::string(20, 'F');

// Gives the tests a Houses folder in the home folder with one saved reference house in it. A test
// lists its cases through run(), which fills the numbered case slots and starts the run, and then
// compares the files left in the two folders with the golden ones.
class ResultsTablesTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        DEVICE.IODFLT(23) = kPlainHost;
        DEVICE.IODFLT(17) = 0;
        DEVICE.IODFLT(6) = 0;
        DEVICE.IODFLT(42) = 0;
        fs::create_directory(folder());
        referenceHouse();
        ASSERT_TRUE(saveHouse(path("REFHOUSE.HDF")));
        // With 0 a house counts as open, so a run saves the working house and puts it back
        // afterwards. The test without an open house sets 1.
        DEVICE.NOHSE = 0;
        // The case slots are global records, so both are cleared to keep an earlier test's cases
        // out of this one.
        for (int k = 1; k <= 2; ++k) {
            PFILE1.CASFIL(std::size_t(k)).blank();
            AUDECM.CASFLG(std::size_t(k)) = 0;
        }
    }

    // The reference house with a fixed identifier and audit date, so that
    // its value line is the same on any day.
    static void referenceHouse() {
        buildReferenceHouse();
        RAWCHR.FileID.assign("REF-HOUSE");
        RAWDAT.GenDes(65) = 2024;
        RAWDAT.GenDes(66) = 6;
        RAWDAT.GenDes(67) = 5;
    }

    fs::path folder() const { return fs::path(homeFolder()) / "Houses"; }
    std::string path(const std::string& name) const { return (folder() / name).string(); }
    fs::path passFile() const { return fs::path(homeFolder()) / "TolvarTabulo.OVT"; }

    // Fills the slots from 1 in the order given; slots beyond the list keep what they held. Boxes
    // are cleared so that a test sees those of this run alone. The result is 1 when the run
    // succeeds and 0 when it fails.
    int32_t run(int32_t menu, std::initializer_list<std::pair<std::string, int32_t>> cases) {
        int32_t k = 1;
        for (const auto& [file, flag] : cases) {
            PFILE1.CASFIL(std::size_t(k)).assign(file);
            AUDECM.CASFLG(std::size_t(k)) = flag;
            ++k;
        }
        boxes.clear();
        return writeResultsTables(menu);
    }

    // A golden file with the test's folders in place of its marks.
    std::string expected(const std::string& name) const {
        // The slash is added for {houses} but not for {home}, because homeFolder() already ends
        // with its separator.
        return replacedAll(replacedAll(golden(name), "{houses}", folder().string() + "/"), "{home}", homeFolder());
    }

    // A house file holding a base and an upgrade case, as the interactive
    // program saves one.
    void saveWithUpgradeCase(const std::string& name) {
        // The host stays set to the interactive program after the helper returns, so the run that
        // follows uses it too.
        DEVICE.IODFLT(23) = kInteractiveProgram;
        int32_t status = 0;
        QEMFUN(QEM_NEWHSE, status);
        QEMFUN(QEM_DEFHSE, status);
        // Both cases are taken from the same default house, base first, and must be in memory
        // before saveHouse writes the file.
        MEMTRAN(MEMTRAN_SAVBASE, status);
        MEMTRAN(MEMTRAN_SAVUPG, status);
        QEM001.QemOpt(66) = 1;
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // and fails again at its run.
        ASSERT_TRUE(saveHouse(path(name)));
        DEVICE.NOHSE = 0;
    }
};

TEST_F(ResultsTablesTest, BasicReportWritesTheGoldenTablePassFileAndSchema) {
    ASSERT_EQ(run(1, {{path("REFHOUSE.HDF"), 0}}), 1);
    const std::string table = fileContents(folder() / "REFHOUSE.Txt");
    // The table is the golden header followed directly by one value line, compared byte for byte.
    EXPECT_EQ(table, golden("header.txt") + golden("reference_values.txt"));
    EXPECT_EQ(fileContents(passFile()), expected("pass_basic.txt"));
    EXPECT_EQ(fileContents(folder() / "SCHEMA.INI"), golden("schema_one.txt"));
    EXPECT_FALSE(fs::exists(folder() / "REFHOUSE.Sup")) << "only the utility edition has supplementary tables";

    const ImportedTable imported = readImportedTable(folder() / "REFHOUSE.Txt", resultsKinds());
    EXPECT_EQ(imported.problem, "");
    ASSERT_EQ(imported.rows.size(), 1u);
    // Text columns are padded to their full width: nine characters and five spaces make 14 here,
    // and eight with 24 spaces make 32 for the house file.
    EXPECT_EQ(imported.value("AuditID"), "REF-HOUSE     ");
    EXPECT_EQ(imported.value("HouseFile"), "REFHOUSE" + std::string(24, ' '));
    // The case's energy as designed is its space heating and hot water.
    const double heating = std::stod(imported.value("AnHeatEn").value_or("0"));
    const double hotWater = std::stod(imported.value("AnDHWEn").value_or("0"));
    EXPECT_NEAR(std::stod(imported.value("OrigSp+DHW").value_or("0")), heating + hotWater, 0.15);
    // The stored energy is divided by 3.6 to bring it to the unit of the table's columns.
    EXPECT_NEAR(AUDECM.CASNRG / 3.6, heating + hotWater, 0.15);
}

TEST_F(ResultsTablesTest, UpgradeReportOfOneFileWritesBaseAndUpgradeTables) {
    saveWithUpgradeCase("UPGRADED.HDF");
    // The same file is listed twice, with flag 0 for its base case and 1 for its upgrade case. The
    // names get -B and -U so that the second table does not replace the first.
    ASSERT_EQ(run(2, {{path("UPGRADED.HDF"), 0}, {path("UPGRADED.HDF"), 1}}), 1);
    for (const char* name : {"UPGRADED-B.Txt", "UPGRADED-U.Txt"}) {
        const ImportedTable imported = readImportedTable(folder() / name, resultsKinds());
        EXPECT_EQ(imported.problem, "") << name;
        EXPECT_EQ(imported.rows.size(), 1u) << name;
    }
    EXPECT_EQ(fileContents(passFile()), expected("pass_upgrade.txt"));
    EXPECT_EQ(fileContents(folder() / "SCHEMA.INI"), golden("schema_two.txt"));
}

// A basic or rating report of one case: the pass file tells the report
// program whether its one table is of the base (1) or the upgrade case (3).
TEST_F(ResultsTablesTest, OneTableOfTheUpgradeCaseIsToldApartInThePassFile) {
    saveWithUpgradeCase("UPGRADED.HDF");
    // Both runs write a table of the same name, without -B or -U, so the second number of the line
    // is what tells the cases apart: 1 for flag 0 and 3 for flag 1.
    for (const auto& [flag, line] : {std::pair{0, " 1 1 1 1\r\n"}, std::pair{1, " 1 3 1 1\r\n"}}) {
        ASSERT_EQ(run(1, {{path("UPGRADED.HDF"), flag}}), 1) << flag;
        const std::string pass = fileContents(passFile());
        EXPECT_EQ(pass, line + path("UPGRADED.Txt") + "\r\n") << flag;
    }
}

TEST_F(ResultsTablesTest, ViewingTheDatabaseWritesThePassFileAlone) {
    // No case is listed, and with no table written there is nothing for SCHEMA.INI to describe.
    ASSERT_EQ(run(5, {}), 1);
    EXPECT_EQ(fileContents(passFile()), expected("pass_view.txt"));
    EXPECT_FALSE(fs::exists(folder() / "SCHEMA.INI"));
}

TEST_F(ResultsTablesTest, RatingReportOfAnImperialHouseIsCalculatedInMetric) {
    referenceHouse();
    // The values are converted first and the unit letter is set to match before saving; the two
    // must agree, or the file would hold metric numbers read as imperial.
    CVUNIT("M", "I");
    RAWCHR.IUNITS.assign("I");
    ASSERT_TRUE(saveHouse(path("IMPERIAL.HDF")));
    DEVICE.IODFLT(17) = 10;  // an edition that rates houses
    ASSERT_EQ(run(3, {{path("IMPERIAL.HDF"), 0}}), 1);
    EXPECT_EQ(fileContents(passFile()), expected("pass_rating_imperial.txt"));

    struct Case { int32_t edition; const char* firstLine; };
    // The first number depends on the edition. The last is 1 when the run is calculated in metric
    // and 2 when the house keeps its imperial units.
    const Case cases[] = {
        {5, " 5 1 1 1"},   // rating programme for new houses
        {11, " 3 1 1 2"},  // utility editions: no rating, the house keeps its units
        {12, " 4 1 1 2"},
    };
    for (const Case& c : cases) {
        DEVICE.IODFLT(17) = c.edition;
        ASSERT_EQ(run(3, {{path("IMPERIAL.HDF"), 0}}), 1) << c.edition;
        // The first line has eight characters, and with its line end that makes the ten compared.
        EXPECT_EQ(fileContents(passFile()).substr(0, 10), std::string(c.firstLine) + "\r\n") << "iApp " << c.edition;
    }
}

TEST_F(ResultsTablesTest, UtilityEditionWritesTheSupplementaryTable) {
    struct Case { int32_t menu; const char* firstLine; };
    // Edition 12 gives a different first number for each menu, 1 and 4, but the supplementary
    // table must be the same for both.
    for (const Case& c : {Case{1, " 1 1 1 1"}, Case{3, " 4 1 1 1"}}) {
        DEVICE.IODFLT(17) = 12;
        ASSERT_EQ(run(c.menu, {{path("REFHOUSE.HDF"), 0}}), 1);
        EXPECT_EQ(fileContents(passFile()).substr(0, 10), std::string(c.firstLine) + "\r\n") << c.menu;
        EXPECT_EQ(fileContents(folder() / "REFHOUSE.Sup"), golden("reference_supplementary.txt")) << c.menu;
        const ImportedTable imported = readImportedTable(folder() / "REFHOUSE.Sup", kSupplementaryKinds);
        EXPECT_EQ(imported.problem, "");
        // The identifier comes without padding here, unlike the same column in the results table.
        EXPECT_EQ(imported.value("AuditID"), "REF-HOUSE");
        // The end uses of each fuel add up to the fuel's energy of the results table.
        const ImportedTable results = readImportedTable(folder() / "REFHOUSE.Txt", resultsKinds());
        const std::pair<const char*, const char*> fuels[] = {{"Elec", "ElectricEn"}, {"NGas", "NatGasEn"},
                                                             {"Oil", "OilEn"}, {"Prop", "PropaneEn"}};
        // Column names are put together from the fuel and the use, so "Elec" with "HeatEn" reads
        // ElecHeatEn. The four uses are added and compared with ElectricEn.
        for (const auto& [prefix, column] : fuels) {
            double sum = 0.0;
            for (const char* use : {"HeatEn", "CoolEn", "DHWEn", "ApplEn"}) {
                sum += std::stod(imported.value(std::string(prefix) + use).value_or("0"));
            }
            // A missing end use counts as 0 but a missing total as -1, so a lost total column
            // cannot agree with a sum of zeros.
            EXPECT_NEAR(sum, std::stod(results.value(column).value_or("-1")), 0.15) << column;
        }
    }
}

TEST_F(ResultsTablesTest, TheWorkingHouseIsPutBackAndItsTemporaryFileRemoved) {
    referenceHouse();
    // The house in memory is made different from the one in REFHOUSE.HDF, so the comparison fails
    // if the run leaves its case loaded.
    RAWCHR.HseId0(1).assign("The working house");
    FILNAM.LSTHSE.assign(path("WORKING.HDF"));
    const RawdatRecord rawdat = RAWDAT;
    const RawchrRecord rawchr = RAWCHR;
    ASSERT_EQ(run(1, {{path("REFHOUSE.HDF"), 0}}), 1);
    EXPECT_EQ(std::memcmp(&rawdat, &RAWDAT, sizeof rawdat), 0);

    EXPECT_EQ(std::memcmp(&rawchr, &RAWCHR, sizeof rawchr), 0);
    // The field is longer than the path, so the comparison covers just as many characters as the
    // path has.
    EXPECT_EQ(std::string(FILNAM.LSTHSE.view().substr(0, path("WORKING.HDF").size())), path("WORKING.HDF"));
    EXPECT_FALSE(fs::exists(fs::path(homeFolder()) / "LocalTmp.HDF"));
}

TEST_F(ResultsTablesTest, WithoutAnOpenHouseTheLastCaseStaysInMemory) {
    referenceHouse();
    // This identifier differs from the saved house's, so finding REF-HOUSE afterwards shows that
    // the case was loaded over it and stayed.
    RAWCHR.FileID.assign("NOT OPEN");
    DEVICE.NOHSE = 1;
    ASSERT_EQ(run(1, {{path("REFHOUSE.HDF"), 0}}), 1);
    EXPECT_EQ(std::string(RAWCHR.FileID.view().substr(0, 9)), "REF-HOUSE") << "nothing was saved to put back";
    EXPECT_FALSE(fs::exists(fs::path(homeFolder()) / "LocalTmp.HDF"));
}

TEST_F(ResultsTablesTest, ACaseNamingTheTemporaryHouseIsBlankedAfterwards) {
    // The case names the very file in which a run keeps the working house. The run still succeeds,
    // but the path is gone from its slot afterwards.
    const std::string temporary = homeFolder() + "LocalTmp.HDF";
    fs::copy_file(path("REFHOUSE.HDF"), temporary);
    EXPECT_EQ(run(1, {{temporary, 0}}), 1);
    EXPECT_EQ(trimmed(PFILE1.CASFIL(1).view()), "");
}

TEST_F(ResultsTablesTest, AFailedCaseStopsTheRunBeforeThePassFile) {
    // The known content shows whether a failed run has touched the pass file; the comparison in
    // the loop expects it unchanged.
    std::ofstream(passFile()) << "previous";
    // The box is a part of the expected message, and an empty one leaves the boxes unchecked. The
    // kept names are tables finished before the failure, which stay in the folder.
    struct Case {
        const char* what;
        int32_t menu;
        std::vector<std::pair<std::string, int32_t>> cases;
        const char* box;
        std::vector<std::string> kept;
    };
    const std::string tooLong = path(std::string(250, 'x') + ".HDF");
    // The cases are handled in order, so a failure in the second leaves the first one's table
    // behind. With the blank path, the numbers in the message are file 1 and length 1.
    const Case cases[] = {
        {"the second house cannot be loaded", 2, {{path("REFHOUSE.HDF"), 0}, {path("MISSING.HDF"), 0}}, "",
         {"REFHOUSE.Txt"}},
        {"the upgrade case is missing", 2, {{path("REFHOUSE.HDF"), 0}, {path("REFHOUSE.HDF"), 1}},
         " Program error: Upgrade case needed, but NOT AVAILABLE", {"REFHOUSE-B.Txt"}},
        {"a blank case path", 1, {{"", 0}}, "File #, Length problem    1    1", {}},
        {"a case path too long", 1, {{tooLong, 0}}, "File #, Length problem", {}},
        {"a table that is the house file itself", 1, {{path("OWN.TXT"), 0}}, "would replace the house file", {}},
        {"a control character in the path", 1, {{path("BAD\nNAME.HDF"), 0}}, "control character", {}},
    };
    // The table of OWN.TXT would be called OWN.Txt, the same name apart from its case. The copy
    // gives the run a real house to protect, and its content is compared after each case.
    fs::copy_file(path("REFHOUSE.HDF"), path("OWN.TXT"));
    for (const Case& c : cases) {
        for (const auto& entry : fs::directory_iterator(folder())) {
            // Tables of the previous case are removed so that the kept names are judged for this
            // case alone. The houses and OWN.TXT stay.
            if (entry.path().extension() != ".HDF" && entry.path().filename() != "OWN.TXT") fs::remove(entry.path());
        }
        // The slots are filled here and not through run(), which takes an initializer list while
        // these cases are held in vectors.
        int32_t k = 1;
        for (const auto& [file, flag] : c.cases) {
            PFILE1.CASFIL(std::size_t(k)).assign(file);
            AUDECM.CASFLG(std::size_t(k++)) = flag;
        }
        boxes.clear();
        EXPECT_EQ(writeResultsTables(c.menu), 0) << c.what;
        EXPECT_EQ(fileContents(passFile()), "previous") << c.what;
        EXPECT_FALSE(fs::exists(folder() / "SCHEMA.INI")) << c.what;
        if (*c.box) {
            EXPECT_TRUE(shownBox(c.box)) << c.what;
        }
        for (const std::string& name : c.kept) EXPECT_TRUE(fs::exists(folder() / name)) << c.what << ": " << name;
        EXPECT_EQ(fileContents(path("OWN.TXT")), fileContents(path("REFHOUSE.HDF"))) << c.what;
    }
}

TEST_F(ResultsTablesTest, APassFileLineThatFailsLeavesThePreviousPassFile) {
    std::ofstream(passFile()) << "previous";
    results_run::ResultsRun r;
    r.tables = 1;
    r.tablePaths[0] = path(std::string(200, 't') + ".Txt");
    bool written = true;
    {
        // The first line takes ten bytes and fits into 64, but the path has more than 200, so
        // writing fails part of the way. The block lifts the limit before the results are checked.
        const FileSizeLimit limit(64);  // the first line, not the path
        written = results_run::writePassFile(r);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(fileContents(passFile()), "previous");
}

TEST_F(ResultsTablesTest, SchemaGoesIntoTheTablesFolderWhateverTheCaseOfItsName) {
    // The path spells both the folder and the file differently from the disk. The table takes its
    // name from the path as written, refhouse, but goes into the existing Houses folder.
    const std::string otherCase = (fs::path(homeFolder()) / "HOUSES" / "refhouse.hdf").string();
    ASSERT_EQ(run(1, {{otherCase, 0}}), 1);
    EXPECT_TRUE(fs::exists(folder() / "SCHEMA.INI"));
    EXPECT_TRUE(fs::exists(folder() / "refhouse.Txt"));
    EXPECT_FALSE(fs::exists(fs::path(homeFolder()) / "HOUSES")) << "no folder of another spelling is made";
}

}  // namespace
}  // namespace ovt::testing
