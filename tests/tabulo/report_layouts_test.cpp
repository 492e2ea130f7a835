// The report layer over the program's layouts: every template and label
// printed to PDF in its languages from a small reports database, read back
// with pdftotext and kept as PNG pages for review; the units parameter, the
// selection by a bound File ID, pagination, and the preview's pages drawn
// as the PDF's.
#include <gtest/gtest.h>

#include <QColor>

#include <cmath>

#include "pdf_pages.h"
#include "platform/report/preview_window.h"
#include "platform/report/report_engine.h"
#include "reports/db/reports_files.h"
#include "reports/report_kind.h"
#include "reports/report_layouts.h"
#include "tabulo_fixture.h"

namespace ovt::tabulo {
namespace {

using testing::sqlExec;

// A1 and A10 share a prefix; O'Brien-1 has a quote. A1 has two upgrades
// and a recommendation, A10 one upgrade of its own.
const char* const kFixture = R"sql(
insert into TabuloData (AuditID, ClientN, Addr1, LocName, RegionName, PostalCode, Phone, AudCompany, PrefName,
  PrefComp, PrefEmail, DataInBy, AuditDate, HouseFile, HouseType, NumStorey, YearBuilt, WallConstr, BuilderName,
  Volume, Sarea, CTYNAM, DegDay, NumOcc, pHeatFuel, pHeatEqp, pDHWFuel, DHWconsump, Air50P, LeakAR, DesHtl,
  CeilHL, CeilUpgHL, MainWallHL, MainWallUpgHL, AnHeatEn, AnHeatUpgEn, ElectricEn, ElectricUpgEn, ElectricCst,
  ElectricUpgCst, NatGasEn, NatGasCst, NatGasUpgCst, GHGBase, GHGAt68, TolvarRate, UpgTolvarRate, Z7kTarget,
  RepComments, CommentExists, NumOfECMs)
values ('A1', 'Client Alpha', '12 Maple Street', 'Ottawa', 'Ontario', 'K1A 0B1', '613-555-0101', 'No vermiculite seen',
  'Ada Advisor', 'Advice Co', 'ada@example.org', 'Data Clerk', 38346, 'house1.hdf', 'Single detached', 2, '1975',
  'Wood frame', 'Builder Bob', 500, 180.5, 'OTTAWA', 4500, 3, 'Natural gas', 'Furnace', 'Electricity', 225, 4.5,
  650, 12000, 5000, 3000, 8000, 6000, 20000, 15000, 9000, 8500, 1397.91, 1300.5, 15000, 1667.74, 1200.25, 7.5, 6.5,
  72, 80, 15000, 'Seal the attic hatch.', 1, 3),
 ('A10', 'Client Ten', '10 Elm Road', 'Hull', 'Quebec', 'J8X 1A1', '819-555-0110', 'Vermiculite', 'Tim Ten',
  'Ten Co', 'tim@example.org', 'Ten Clerk', 38000, 'house10.hdf', 'Row house', 1, '1990', 'Brick', 'Builder Ten',
  999, 99, 'HULL', 4999, 9, 'Oil', 'Boiler', 'Oil', 99, 9.9, 99, 9999, 99, 99, 99, 99, 99, 99, 99, 99, 4242.42,
  4141.41, 99, 4343.43, 4040.4, 9, 9, 9, 9, 9, 'Notes of ten.', 1, 1),
 ('O''Brien-1', 'Client Quote', '1 Quote Lane', 'Kingston', 'Ontario', 'K7L 1A1', '', '', '', '', '', '', 38346,
  '', '', 1, '', '', '', 300, 100, '', 0, 1, '', '', '', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
  55, 0, 0, '', 0, 0);
insert into TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgDesc, UpgCost, UpgEnSave) values
 ('A1', 0, 'Attic insulation', 'Add insulation to the attic', 1500, 3200),
 ('A10', 0, 'Tenth attic', 'Not a row of A1', 77, 77),
 ('A1', 1, 'Basement walls', 'Insulate the basement walls', 2500, 4100),
 ('A1', 999, 'Thermostat', 'Set the temperature back at night', 0, 0);
insert into TabuloExtraData (AuditID, ElecHeatEn, ElecHeatEnUpg, NGasHeatEn, NGasHeatEnUpg) values
 ('A1', 1234.5, 1000.25, 14000, 11000), ('A10', 8888.8, 8000, 0, 0);
)sql";

using testing::flat;

// Every test gets its own temporary folder holding a copy of the program's database with the
// fixture rows added, so the updates a test makes never reach another test. The process stands in
// that folder for the whole test, because the database is copied and opened by its bare file name.
class ReportLayoutTest : public ::testing::Test {
protected:
    // previous_ is taken in the initialiser list, before the body moves the process into the
    // folder; taken later, it would name the temporary folder, and the destructor would restore
    // the wrong place.
    ReportLayoutTest() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
        // The source path is read after the move into the folder, so kProgramFolder has to be
        // absolute. The copy comes before sqlExec and open, which need the tables to exist.
        std::filesystem::copy_file(testing::kProgramFolder / "Dat" / kTabulo5aFile.name, kTabulo5aFile.name);
        sqlExec(kFixture);
        database_.open(kTabulo5aFile.name, kTabulo5aFile.identity);
        const std::vector<std::string_view> names = templateNames();
        // An EXPECT and not an ASSERT, since googletest's fatal assertions return from the
        // function and cannot stand in a constructor. The test body still runs when a layout fails
        // to open.
        EXPECT_TRUE(engine_.open(names));
    }
    ~ReportLayoutTest() override {
        // Jobs hold the connection database_ shared with them, so the report layer closes before
        // the database. The working folder is restored last but still ahead of folder_'s own
        // destruction, which follows this body.
        engine_.close();
        database_.close();
        std::filesystem::current_path(previous_);
    }

    // Opens a new job on each call, so a row changed by sqlExec between two calls is there for the
    // next report. The key goes in as it is, with no quoting, which is what the selection tests
    // rely on. The engine keeps the job; callers only borrow the reference.
    report::ReportJob& job(std::string_view name, const std::string& key, int units = 1) {
        report::ReportJob* job = engine_.openJob(name, database_.sharedConnection());
        EXPECT_NE(job, nullptr) << name;
        job->setSelection(key);
        // The result is dropped on purpose: a label has no units parameter and answers false, and
        // the same helper must serve labels and reports. The units test checks that answer itself.
        job->setParameter(report::kUnitsParameter, units);
        return *job;
    }

    // The report printed to PDF, its pages kept as PNG under `review`.
    std::filesystem::path print(std::string_view name, const std::string& key, const std::string& review, int units = 1) {
        // The extension is appended to the name, not substituted, because review names often end
        // in a layout name: "layout-Basic5.crp" gives "layout-Basic5.crp.pdf". Printing again
        // under the same review name writes to the same PDF path, so a test reads the text before
        // it reuses a name.
        const std::filesystem::path pdf = folder_.path() / (review + ".pdf");
        EXPECT_TRUE(job(name, key, units).outputToPdf(pdf)) << name;
        testing::pdfPagesAsPng(pdf, review);
        return pdf;
    }

    // The order of these members matters: they are destroyed from the last to the first, so the
    // engine goes before the database it reads, and the folder goes after both.
    testing::TemporaryFolder folder_;
    std::filesystem::path previous_;
    database::Database database_;
    report::ReportEngine engine_{reportLayouts()};
};

// Both lists are searched as plain substrings of the flattened text of the whole PDF. A value in
// `absent` must therefore not occur inside any longer text the layout prints.
struct LayoutCase {
    const char* name;
    std::vector<const char*> present;  // beside the title and every block heading
    std::vector<const char*> absent;
};

// All cases print A1. Texts of A10 among the absent ones catch a selection that matches by prefix.
// Some values are worked out by the report: 4000.00 is the sum of the upgrade costs 1500 + 2500 +
// 0, and 234.2 kWh is 1234.5 - 1000.25 = 234.25 at one decimal, the exact half going to the even
// digit as 1000.25 does in 1000.2. The stored day 38346 prints as 2004-12-25, counted from
// 1899-12-30.
const LayoutCase kLayoutCases[] = {
    {"Basic5.crp", {"Client Alpha", "12 Maple Street", "1397.91", "1667.74", "Seal the attic hatch.", "2004-12-25",
                    "Page 1 of", "File ID: A1", "Share"},
     {"Attic insulation", "Upgrade case", "Client Ten", "Notes of ten."}},
    {"Basicf5.crp", {"Client Alpha", "1397,91 $", "Remarques", "Page 1 de", "Numéro de dossier: A1", "Part"},
     {"Heat loss by component", "Client Ten"}},
    {"Upgrade5.crp", {"Attic insulation", "Basement walls", "Thermostat", "Set the temperature back at night",
                      "Upgrade case", "Difference", "1300.50", "4000.00"},
     {"Tenth attic", "4242.42"}},
    {"Upgradef5.crp", {"Attic insulation", "Cas amélioré", "Différence", "Recommandations"}, {"Tenth attic"}},
    {"Verdamar5.crp", {"Energy rating", "72.0", "1397.91"}, {"Attic insulation", "Target of"}},
    {"Verdamarf5.crp", {"Cote énergétique", "72,0"}, {"Attic insulation", "72.0"}},
    {"VerdUpg5.crp", {"Energy rating", "72.0", "80.0", "Attic insulation", "Thermostat"}, {"Tenth attic"}},
    {"VerdUpgf5.crp", {"Cote énergétique", "80,0", "Améliorations"}, {"Tenth attic"}},
    {"VerdamarNew5.crp", {"Target of the high-efficiency standard", "15000.0 kWh"}, {"Attic insulation"}},
    {"VerdamarNewf5.crp", {"Objectif de la norme de haute efficacité"}, {"Attic insulation"}},
    {"DPUpg5.crp", {"House / Maison", "Difference / Différence", "Identification", "Attic insulation"},
     {"Tenth attic", "Greenhouse-gas"}},
    {"HalvBas5.crp", {"Energy by fuel and end use / Énergie par combustible et par usage", "1234.5", "14000.0"},
     {"8888.8", "Upgrades"}},
    {"HalvUpg5.crp", {"1000.2 kWh", "234.2 kWh", "Attic insulation"}, {"8888.8", "Tenth attic"}},
    {"VKLabel5.crp", {"72.0", "A1", "12 Maple Street", "Ottawa", "2004-12-25", "Ada Advisor"},
     {"Energy rating", "Page 1"}},
    {"VKLabel-Full5.crp", {"Energy rating / Cote énergétique", "72.0", "File ID / Numéro de dossier", "Ada Advisor"}, {}},
    {"VKNHLabele.crp", {"Energy rating", "Target", "15000.0 kWh", "12 Maple Street"}, {"Objectif"}},
    {"VKNHLabelf.crp", {"Cote énergétique", "Objectif", "15000,0 kWh"}, {"Target"}},
};

TEST_F(ReportLayoutTest, EveryLayoutPrintsItsBlocksAndTheRecordsValuesInItsLanguage) {
    // Stops the test when a layout is added to the tables without a case here; the loop below only
    // visits the cases and would not notice the new one.
    ASSERT_EQ(std::size(kLayoutCases), templateNames().size()) << "a case for every layout of the tables";
    for (const LayoutCase& c : kLayoutCases) {
        SCOPED_TRACE(c.name);
        const report::Layout* layout = engine_.find(c.name);
        ASSERT_NE(layout, nullptr);
        const std::filesystem::path pdf = print(c.name, "A1", std::string("layout-") + c.name);
        const std::string text = flat(testing::pdfText(pdf));
        // Labels are excused from the title check alone; their block headings are still looked
        // for. A block whose heading is empty passes, since finding an empty string succeeds at
        // position 0.
        if (!layout->label) {
            EXPECT_NE(text.find(std::string(layout->title)), std::string::npos) << layout->title;
        }
        for (const report::Block& block : layout->blocks)
            EXPECT_NE(text.find(std::string(block.heading)), std::string::npos) << block.heading;
        for (const char* value : c.present) EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
        for (const char* value : c.absent) EXPECT_EQ(text.find(value), std::string::npos) << value;
    }
}

// A one-case report says which case it shows, in its title and over its
// amounts: the upgrade case when the import took that case alone (PgmMode
// 3), else the base case; a two-case report is unchanged.
TEST_F(ReportLayoutTest, AOneCaseReportSaysWhichCaseItShows) {
    struct Case {
        int pgmMode;
        const char* layout;
        const char* shown;
        const char* other;
    };
    // Each layout must name the case shown and must not name the other one anywhere, so a title
    // that is right over a wrongly named amounts column still fails.
    const Case cases[] = {
        {1, "Basic5.crp", "Basic energy report - Base case", "Upgrade case"},
        {3, "Basic5.crp", "Basic energy report - Upgrade case", "Base case"},
        {1, "Basicf5.crp", "Rapport énergétique de base - Cas de base", "Cas amélioré"},
        {3, "Basicf5.crp", "Rapport énergétique de base - Cas amélioré", "Cas de base"},
        {3, "Verdamar5.crp", "Verdamark report for houses - Upgrade case", "Base case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout) + " " + std::to_string(c.pgmMode));
        // Mode 1 and mode 3 are written into the same row in turn. This works because print opens
        // a new job after the update; the mode is also part of the review name, so the two prints
        // of one layout keep separate pages.
        sqlExec("update TabuloData set PgmMode = " + std::to_string(c.pgmMode) + " where AuditID = 'A1'");
        const std::string review = "case-" + std::to_string(c.pgmMode) + "-" + c.layout;
        const std::string text = flat(testing::pdfText(print(c.layout, "A1", review)));
        EXPECT_NE(text.find(c.shown), std::string::npos) << text;
        EXPECT_EQ(text.find(c.other), std::string::npos) << text;
    }
    sqlExec("update TabuloData set PgmMode = 3 where AuditID = 'A1'");
    const std::string upgrade = flat(testing::pdfText(print("Upgrade5.crp", "A1", "case-3-Upgrade5.crp")));
    EXPECT_NE(upgrade.find("Energy upgrade report"), std::string::npos);
    // The title is first found on its own, then searched for with " - " after it: a two-case
    // report in mode 3 must not gain the suffix that a one-case report carries.
    EXPECT_EQ(upgrade.find("Energy upgrade report - "), std::string::npos) << "both cases: the columns say";
}

// Prints one record in units 1 (metric), 2 (imperial) and 3 (US) and compares converted figures.
// Money is expected unchanged in all three.
TEST_F(ReportLayoutTest, TheUnitsParameterConvertsVolumesAreasEnergiesHotWaterAndPower) {
    struct Case {
        int units;
        std::vector<const char*> present;
    };
    // The figures follow from the fixture: 500 m³ x 35.3147 = 17657.3 ft³, 180.5 m² x 10.7639 =
    // 1942.9 ft², 5000 kWh x 0.00341214 = 17.06 MBtu, 650 cm² / 6.4516 = 100.8 in² and 12000 W x
    // 3.41214 = 40946 Btu/h. Units 2 and 3 part at the gallon: 225 L / 4.54609 = 49.5 imperial,
    // 225 L / 3.78541 = 59.4 US.
    const Case cases[] = {
        {1, {"500.0 m³", "180.5 m²", "5000.0 kWh", "225.0 L/day", "$1397.91", "4500"}},
        {2, {"17657.3 ft³", "1942.9 ft²", "17.06 MBtu", "49.5 imp. gal/day", "$1397.91", "8100 °F·d", "100.8 in²",
             "40946 Btu/h"}},
        {3, {"17657.3 ft³", "59.4 US gal/day", "$1397.91"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        const std::string text = flat(testing::pdfText(print("Basic5.crp", "A1", "units-" + std::to_string(c.units), c.units)));
        for (const char* value : c.present) EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
    }
    // French unit names; a label takes no units parameter and prints as stored.
    EXPECT_NE(flat(testing::pdfText(print("Basicf5.crp", "A1", "units-fr", 2))).find("49,5 gal imp./jour"),
              std::string::npos);
    // Shows both halves of the rule: the label lists no parameters and refuses the units, and
    // printing it with units 2 still gives kWh.
    report::ReportJob& label = job("VKNHLabele.crp", "A1");
    EXPECT_TRUE(label.parameterNames().empty());
    EXPECT_FALSE(label.setParameter(report::kUnitsParameter, 2));
    EXPECT_NE(flat(testing::pdfText(print("VKNHLabele.crp", "A1", "units-label", 2))).find("15000.0 kWh"),
              std::string::npos);
}

// Every value with its unit, in the units of the parameter and the
// language of the layout (a French layout writes a decimal comma, in the
// numbers the import stores as text too); the import's stand-in
// construction date prints nothing.
TEST_F(ReportLayoutTest, ValuesPrintWithTheirUnitsAndTheImportsStandInsAsNothing) {
    sqlExec("update TabuloData set SHeff = 0.77, DHWeff1 = 58.059, GHGBase = 8234, DateConstruct = 37681, StartTime = '12.5'"
            " where AuditID = 'A1';"
            "update TabuloData set DateConstruct = 35961 where AuditID = 'A10'");
    struct Case {
        const char* name;
        std::string key;
        int units;
        std::vector<const char*> present, absent;
    };
    // pdftotext reads a fields block caption by caption, then value by
    // value: "Builder Bob 500.0 m³" is a construction date left blank.
    const Case cases[] = {
        {"Basic5.crp", "A1", 1,
         {"Envelope surface area", "180.5 m²", "Builder Bob 500.0 m³", "Furnace 77.0 % Electricity 58.1 %",
          "4.50 ac/h 650.0 cm² 12000 W", "OTTAWA 4500 °C·d", "8.23 t/year"},
         {"2003-03-01", "Heated floor area"}},
        {"Basic5.crp", "A1", 2, {"100.8 in² 40946 Btu/h", "8100 °F·d", "77.0 %"}, {}},
        {"Basicf5.crp", "A1", 1,
         {"Surface de l'enveloppe", "180,5 m²", "Furnace 77,0 % Electricity 58,1 %", "4,50 CAH 650,0 cm² 12000 W",
          "4500 °C·j", "8,23 t/an", "1397,91 $", "12,5"},
         {"2003-03-01", "180.5"}},
        {"Basic5.crp", "A10", 1, {"Builder Ten 1998-06-15 999.0 m³"}, {}},
        {"Upgrade5.crp", "A1", 1, {"Yearly saving $3200.00 $4100.00 $7300.00"}, {}},
    };
    // The saving row of Upgrade5.crp also shows which rows are summed: 3200 + 4100 = 7300, the two
    // upgrades of A1, with the recommendation numbered 999 having no column of its own.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.key + " units " + std::to_string(c.units));
        const std::string text = flat(testing::pdfText(
            print(c.name, c.key, "units-of-values-" + std::to_string(c.units) + "-" + c.name, c.units)));
        for (const char* value : c.present) EXPECT_NE(text.find(value), std::string::npos) << value << "\n" << text;
        for (const char* value : c.absent) EXPECT_EQ(text.find(value), std::string::npos) << value;
    }
}

// Degree days are stored in Celsius degree days: an imperial or US report
// prints them in Fahrenheit degree days, the figure agreeing with its unit.
TEST_F(ReportLayoutTest, DegreeDaysPrintInTheUnitsTheyAreLabelledIn) {
    sqlExec("update TabuloData set DegDay = 4000 where AuditID = 'A1'");
    struct Case {
        const char* name;
        int units;
        const char* printed;
    };
    // A degree day is a temperature difference times days, so only the factor 9/5 applies and no
    // 32 is added: 4000 x 1.8 = 7200.
    const Case cases[] = {
        {"Basic5.crp", 1, "4000 °C·d"},  {"Basic5.crp", 2, "7200 °F·d"},  {"Basic5.crp", 3, "7200 °F·d"},
        {"Basicf5.crp", 1, "4000 °C·j"}, {"Basicf5.crp", 2, "7200 °F·j"}, {"Upgrade5.crp", 2, "7200 °F·d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " units " + std::to_string(c.units));
        const std::string text = flat(testing::pdfText(
            print(c.name, "A1", "degree-days-" + std::to_string(c.units) + "-" + c.name, c.units)));
        // The city name in front ties the figure to the weather field, so the same digits
        // elsewhere on the page cannot satisfy the check.
        EXPECT_NE(text.find(std::string("OTTAWA ") + c.printed), std::string::npos) << c.printed << "\n" << text;
        if (c.units != 1) {
            EXPECT_EQ(text.find("4000 °F"), std::string::npos) << "a Celsius figure labelled Fahrenheit";
        }
    }
}

// A French report of an imperial house writes its units as the house's own
// French screens do; a difference that rounds to zero prints no minus sign,
// in either language.
TEST_F(ReportLayoutTest, FrenchImperialUnitsAndNoNegativeZero) {
    // Gives a difference of 3000 - 3000.4 = -0.4 kWh. In imperial units that is about -0.0014
    // MBtu, which rounds to zero at two decimals and must lose its sign; in metric it stays -0.4
    // at one decimal and must keep it.
    sqlExec("update TabuloData set MainWallHL = 3000, MainWallUpgHL = 3000.4 where AuditID = 'A1'");
    const std::string french = flat(testing::pdfText(print("Upgradef5.crp", "A1", "units-fr-imperial", 2)));
    for (const char* value : {"17657,3 pi3", "1942,9 pi2", "100,8 po2", "0,00 MBtu"})
        EXPECT_NE(french.find(value), std::string::npos) << value << "\n" << french;
    for (const char* value : {"ft³", "ft²", "in²", "-0,00"})
        EXPECT_EQ(french.find(value), std::string::npos) << value;
    const std::string english = flat(testing::pdfText(print("Upgrade5.crp", "A1", "units-en-imperial", 2)));
    for (const char* value : {"17657.3 ft³", "1942.9 ft²", "100.8 in²", "0.00 MBtu"})
        EXPECT_NE(english.find(value), std::string::npos) << value << "\n" << english;
    EXPECT_EQ(english.find("-0.00"), std::string::npos);
    const std::string metric = flat(testing::pdfText(print("Upgradef5.crp", "A1", "units-fr-metric", 1)));
    EXPECT_NE(metric.find("-0,4 kWh"), std::string::npos) << "a difference that does not round to zero keeps its sign";
}

// Covers a File ID that extends another, one with a quote in it, and keys that match no row. An
// exact, bound comparison passes them all; a prefix match or a key spliced into the SQL text would
// not.
TEST_F(ReportLayoutTest, TheFileIdSelectsExactlyItsRowsWhateverItHolds) {
    const std::string a10 = flat(testing::pdfText(print("Upgrade5.crp", "A10", "select-a10")));
    EXPECT_NE(a10.find("Tenth attic"), std::string::npos);
    EXPECT_EQ(a10.find("Attic insulation"), std::string::npos);
    const std::string quote = flat(testing::pdfText(print("Basic5.crp", "O'Brien-1", "select-quote")));
    EXPECT_NE(quote.find("File ID: O'Brien-1"), std::string::npos) << quote;
    EXPECT_NE(quote.find("Client Quote"), std::string::npos);
    // A File ID no row holds, or one that would end a quoted text, prints no record.
    for (const char* key : {"A", "A1' or '1'='1", "Nobody"}) {
        // "A" is a prefix of two stored IDs, and the second key, spliced between quotes, would
        // become a condition true for every row. print also expects success here, so a report
        // without a record must still produce its PDF.
        const std::string none = flat(testing::pdfText(print("Basic5.crp", key, "select-none")));
        for (const char* client : {"Client Alpha", "Client Ten", "Client Quote"})
            EXPECT_EQ(none.find(client), std::string::npos) << key;
    }
}

TEST_F(ReportLayoutTest, ALongReportRepeatsItsHeadingsOnEveryPage) {
    // Adds 90 upgrades with descriptions that wrap, enough rows to carry the table over several
    // pages. They go to A1 beside its own rows.
    sqlExec("with recursive n(i) as (select 1 union all select i + 1 from n where i < 90)"
            " insert into TabuloUpgs (AuditID, UpgNum, UpgTitle, UpgDesc, UpgCost, UpgEnSave)"
            " select 'A1', 0, 'Upgrade number ' || i, 'A description long enough to take a second line of the"
            " column it stands in, upgrade ' || i, i, i from n;");
    const std::filesystem::path pdf = print("Upgrade5.crp", "A1", "long-upgrade");
    const int pages = testing::pdfPageCount(pdf);
    ASSERT_GE(pages, 3);
    for (int page = 1; page <= pages; ++page) {
        const std::string text = flat(testing::pdfText(pdf, page));
        EXPECT_NE(text.find("Page " + std::to_string(page) + " of " + std::to_string(pages)), std::string::npos);
        EXPECT_NE(text.find("Energy upgrade report"), std::string::npos);
        EXPECT_NE(text.find("File ID: A1"), std::string::npos);
        // A page the upgrades run onto repeats their heading and heading row.
        if (text.find("Upgrade number") != std::string::npos && text.find("Upgrade number 1 ") == std::string::npos) {
            // Reached only on pages that continue the table. The space after the 1 in the search
            // above matters: without it, "Upgrade number 10" would pass for the first row and its
            // page would be skipped.
            EXPECT_NE(text.find("Upgrades"), std::string::npos) << page;
            EXPECT_NE(text.find("Description"), std::string::npos) << page;
        }
    }
    EXPECT_NE(flat(testing::pdfText(pdf, pages)).find("Seal the attic hatch."), std::string::npos) << "notes last";
}

TEST_F(ReportLayoutTest, NotesLongerThanAPageGoOnTheNextPage) {
    std::string notes;
    for (int line = 1; line <= 120; ++line) notes += "Note line " + std::to_string(line) + ".\n";
    sqlExec("update TabuloData set RepComments = '" + notes + "' where AuditID = 'A1'");
    const std::filesystem::path pdf = print("Basicf5.crp", "A1", "long-notes");
    const std::string all = flat(testing::pdfText(pdf));
    for (const char* line : {"Note line 1.", "Note line 60.", "Note line 120."})
        EXPECT_NE(all.find(line), std::string::npos) << line;
    // The notes start on an earlier page, so the heading on the last page shows that it is
    // repeated where they go on.
    EXPECT_NE(flat(testing::pdfText(pdf, testing::pdfPageCount(pdf))).find("Remarques"), std::string::npos);
}

// The preview draws with the page painter the PDF is written with: the
// same page at 72 dpi differs only by the two rasterisers' antialiasing.
TEST_F(ReportLayoutTest, ThePreviewShowsThePagesOfThePdf) {
    for (const char* name : {"Upgrade5.crp", "Verdamarf5.crp", "VKLabel-Full5.crp"}) {
        SCOPED_TRACE(name);
        // The preview and the PDF come from two separate jobs with the same selection. The window
        // is still read after print has opened the second job, so opening a job must leave the
        // earlier one and its window alive.
        report::ReportJob& preview = job(name, "A1");
        preview.outputToWindow(QStringLiteral("Report"), nullptr);
        auto* window = dynamic_cast<report::PreviewWindow*>(preview.window());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->windowTitle(), "Report");
        const std::filesystem::path pdf = print(name, "A1", std::string("preview-pdf-") + name);
        ASSERT_EQ(window->pageCount(), testing::pdfPageCount(pdf));
        for (int page = 1; page <= window->pageCount(); ++page) {
            // At 72 dpi a pixel is one PDF point. Both images become 8-bit grey, so the comparison
            // below works on a single value per pixel, 0 for black to 255 for white.
            const QImage shown = window->pageImage(page, 72).convertToFormat(QImage::Format_Grayscale8);
            shown.save(QString::fromStdString((testing::kReviewFolder / (std::string("preview-") + name + "-" +
                                                                           std::to_string(page) + ".png")).string()));
            const QImage printed =
                testing::pdfPagesAsPng(pdf, std::string("preview-pdf-") + name, page).convertToFormat(QImage::Format_Grayscale8);
            // Different sizes would make the comparison pixel by pixel meaningless, as both images
            // are next scaled to one common size whatever their proportions.
            ASSERT_EQ(shown.size(), printed.size());
            // Compared at a quarter of the size, so a glyph placed half a
            // pixel apart by the other rasteriser does not count.
            const QSize small = shown.size() / 4;
            const QImage a = shown.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            const QImage b = printed.scaled(small, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            // `inked` counts pixels darker than 220 in either image, `inkedBoth` those darker than
            // 240 in both. The looser second limit forgives soft edges: greys 215 and 235 count in
            // both sums, while 215 and 250 count only as inked, a mark that one image lacks.
            long difference = 0, inked = 0, inkedBoth = 0;
            for (int y = 0; y < small.height(); ++y) {
                for (int x = 0; x < small.width(); ++x) {
                    const int ga = qGray(a.pixel(x, y)), gb = qGray(b.pixel(x, y));
                    difference += std::abs(ga - gb);
                    inked += ga < 220 || gb < 220;
                    inkedBoth += ga < 240 && gb < 240;
                }
            }
            // The mean difference per pixel, in grey levels out of 255. Alone it is a weak test,
            // since on a mostly white page even missing text moves the mean little; the ink check
            // after it covers that.
            EXPECT_LT(double(difference) / (small.width() * small.height()), 3.0) << "page " << page;
            // More than nine tenths of the ink must be shared: with 1000 inked pixels, at least
            // 901. The comparison is strict, so two blank pages fail as well, 0 not being greater
            // than 0.
            EXPECT_GT(inkedBoth, inked * 9 / 10) << "the text lies in the same places, page " << page;
        }
    }
}

}  // namespace
}  // namespace ovt::tabulo
