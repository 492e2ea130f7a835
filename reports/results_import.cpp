/*
 * Imports the results tables of a base case, and with two files those of an upgrade case, into the
 * dialog's database. The settings are read and the files checked before the database is changed;
 * then one transaction covers the base record, its supplementary row, and the upgrade rows and
 * columns. Each text table is linked under the same name, kImportLink, so it is closed and
 * unlinked before the next one is linked. checkCase sets key_, and importBaseRecord sets
 * newRecord_ and rebuildUpgrades_, which steer the later steps. Refused files and database errors
 * end in viewOnly, which shows the stored reports.
 */
#include "reports/results_import.h"

#include <chrono>
#include <fstream>

#include "platform/cp1252.h"
#include "platform/database/text_link.h"
#include "platform/database/text_table.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/qt_message_boxes.h"
#include "reports/db/database_error_boxes.h"
#include "reports/db/reports_files.h"
#include "reports/import_values.h"
#include "reports/messages.h"
#include "reports/pass_file.h"
#include "reports/tabulo_dlg.h"

namespace ovt::tabulo {
namespace {

using database::Field;
using database::SingleValue;

constexpr int kNoDataToView = 109, kDatabaseEmpty = 110;
constexpr int kReportDataFor = 114, kAlreadyExists = 115, kOverwriteChoice = 116, kWarning = 117;
constexpr int kNoFuelCosts = 118, kEmptyUpgradeTable = 119, kFileRefused = 196;
constexpr int kOtherTitle = 142, kOtherDescription = 143;
constexpr int kFirstFuelName = 181;
// Number given to each general recommendation, well apart from the 1 to 12 of the cost categories.
constexpr int kRecommendation = 999;
constexpr double kThreshold = 0.005;
constexpr int kDefaultButton2 = 0x100;

enum class Fuel { Heating, HotWater, Electricity };

// One heat loss or energy use that an upgrade can change. The member pointers let one loop read
// the same quantity from the stored base record and from the upgrade case's text row; fuel chooses
// the unit cost for both. Number 12 is not in the table because addUpgradeRows works it out from
// the totals.
struct CategoryRow {
    int upgNum;
    int title;
    Field<SingleValue> CTabuloDaoRec::*base;
    Field<SingleValue> CTabuloDaoText::*upgrade;
    Fuel fuel;
};

constexpr CategoryRow kCategoryRows[] = {
    {1, 131, &CTabuloDaoRec::m_MainWallHL, &CTabuloDaoText::m_MainWallHL, Fuel::Heating},
    {2, 132, &CTabuloDaoRec::m_CeilHL, &CTabuloDaoText::m_CeilHL, Fuel::Heating},
    {3, 133, &CTabuloDaoRec::m_FloorsHL, &CTabuloDaoText::m_FloorsHL, Fuel::Heating},
    {4, 134, &CTabuloDaoRec::m_WindowHL, &CTabuloDaoText::m_WindowHL, Fuel::Heating},
    {5, 135, &CTabuloDaoRec::m_DoorHL, &CTabuloDaoText::m_DoorHL, Fuel::Heating},
    {6, 136, &CTabuloDaoRec::m_BasementHL, &CTabuloDaoText::m_BasementHL, Fuel::Heating},
    {7, 137, &CTabuloDaoRec::m_AnDHWEn, &CTabuloDaoText::m_AnDHWEn, Fuel::HotWater},
    {8, 138, &CTabuloDaoRec::m_AnLiteEn, &CTabuloDaoText::m_AnLiteEn, Fuel::Electricity},
    {9, 139, &CTabuloDaoRec::m_AnApplEn, &CTabuloDaoText::m_AnApplEn, Fuel::Electricity},
    {10, 140, &CTabuloDaoRec::m_AnExteriorEn, &CTabuloDaoText::m_AnExteriorEn, Fuel::Electricity},
    {11, 141, &CTabuloDaoRec::m_AirVentHL, &CTabuloDaoText::m_AirVentHL, Fuel::Heating},
};

// Title and description string ids, and the families that get the recommendation. With the table
// below, family 2 gets 10 entries, family 4 gets 13 and the other families 11.
struct Recommendation {
    int title;
    int description;
    enum { Always, NotFamily2, Family4 } when;
};

constexpr Recommendation kRecommendations[] = {
    {310, 311, Recommendation::Always},     {146, 147, Recommendation::Always},
    {148, 149, Recommendation::NotFamily2}, {306, 307, Recommendation::Always},
    {308, 309, Recommendation::Always},     {150, 151, Recommendation::Always},
    {177, 178, Recommendation::Family4},    {179, 180, Recommendation::Family4},
    {154, 155, Recommendation::Always},     {156, 157, Recommendation::Always},
    {300, 301, Recommendation::Always},     {302, 303, Recommendation::Always},
    {304, 305, Recommendation::Always},
};

std::string text(int id) { return resourceText(id).toStdString(); }

// The unit cost of the fuel a results row names (strings 181 to 185).
double fuelUnitCost(const CTabuloDaoText& row, const std::string& fuel) {
    // The order must follow the fuel name strings, since one index picks both: 0 is string 181 and
    // electricity, 4 is string 185 and wood.
    const std::pair<const Field<SingleValue>*, const Field<SingleValue>*> fuels[] = {
        {&row.m_ElectricCst, &row.m_ElectricEn}, {&row.m_NatGasCst, &row.m_NatGasEn}, {&row.m_OilCst, &row.m_OilEn},
        {&row.m_PropaneCst, &row.m_PropaneEn},   {&row.m_WoodCst, &row.m_WoodEn},
    };
    // Only trailing white space is dropped before the exact comparison. The cast to unsigned char
    // is needed because isspace is undefined for negative values, which characters above 127 can
    // be.
    std::string trimmed = fuel;
    while (!trimmed.empty() && std::isspace(static_cast<unsigned char>(trimmed.back()))) trimmed.pop_back();
    for (int i = 0; i < 5; ++i)
        if (trimmed == text(kFirstFuelName + i)) return unitCost(*fuels[i].first, *fuels[i].second);
    // With an empty or unknown fuel name the categories of that fuel cost 0.0 in both cases and so
    // add nothing to the savings.
    return 0.0;
}

// Widening the first term makes the whole sum run in double, so the costs are not rounded to float
// after each addition.
double totalCost(float electric, float gas, float oil, float propane, float wood) {
    return static_cast<double>(electric) + gas + oil + propane + wood;
}

// The year is that of the UTC date, which can differ from the local year for some hours around New
// Year.
int currentYear() {
    using namespace std::chrono;
    return static_cast<int>(year_month_day(floor<days>(system_clock::now())).year());
}

// The first data row's presence, as the reader would find it.
bool hasDataRow(const std::filesystem::path& file) {
    // Counts non-empty lines up to two, the heading and one row of data. Binary mode keeps the
    // carriage return on each platform, hence the test for a line holding only that. A heading
    // followed by blank lines counts 1 and gives false, as does a file that cannot be opened.
    std::ifstream in(file, std::ios::binary);
    std::string line;
    int lines = 0;
    while (lines < 2 && std::getline(in, line))
        if (!line.empty() && line != "\r") ++lines;
    return lines >= 2;
}

void unlink(database::Database& database) { database::unlinkTextTable(database, kImportLink); }

}  // namespace

void ResultsImport::run(const std::string& baseCase, const std::string& upgradeCase) {
    if (!readSettings(baseCase, upgradeCase)) return;
    // No results files means there is nothing to import, so the stored reports are shown and no
    // path is checked.
    if (dialog_.m_nFiles == 0) {
        viewOnly();
        return;
    }
    if (!checkFiles()) {
        dialog_.refuseImport();
        viewOnly();
        return;
    }
    database::Database& db = dialog_.m_database;
    try {
        // A link left by an earlier run would hold the name this import needs. It is removed
        // before beginTrans, so a later rollback does not bring it back.
        if (database::textTableLinked(db, kImportLink)) unlink(db);
        db.beginTrans();
    } catch (const database::DatabaseError& e) {
        showDatabaseError(e);
        dialog_.refuseImport();
        viewOnly();
        return;
    }
    try {
        // endProgram does its own rollback and closes the database, so this path must not reach
        // commitTrans. The linked recordset in importAll has been destroyed by then, before the
        // database it points to is closed.
        if (importAll() == Outcome::EndProgram) {
            endProgram();
            return;
        }
        db.commitTrans();
    } catch (const database::DatabaseError& e) {
        showDatabaseError(e);
        dialog_.refuseImport();
        // The rollback has to come before restoreView, which counts and shows what the database
        // then holds. An error skips the unlink calls in importAll; the check at the start of the
        // next import removes a link that is still there.
        db.rollback();
        restoreView();
    }
}

// Phase 1: the settings and paths. False when nothing is to be imported.
bool ResultsImport::readSettings(const std::string& baseCase, const std::string& upgradeCase) {
    // Paths given by the caller are UTF-8 and are turned into cp1252, the form in which checkCase
    // and refuse expect a stored path. Family, files, language and units stay as the dialog has
    // them.
    if (!dialog_.m_bStartedByLumiva) {
        basePath_ = platform::utf8ToCp1252(baseCase).bytes;
        upgradePath_ = platform::utf8ToCp1252(upgradeCase).bytes;
        return true;
    }
    PassFile settings;
    const PassFileStatus status = readPassFile(kPassFileName, settings);
    // A status without a message gives 0. After a message the settings are still copied below, so
    // the dialog takes over whatever values PassFile holds by then.
    if (const int message = passFileMessage(status)) {
        messageBox(message);
        dialog_.refuseImport();
    }
    dialog_.m_nFamily = settings.family;
    dialog_.m_nFiles = settings.files;
    dialog_.m_nLang = settings.language;
    dialog_.m_nUnits = settings.units;
    basePath_ = settings.basePath;
    upgradePath_ = settings.upgradePath;
    upgradeCase_ = settings.upgradeCase;
    // A missing path line imports nothing: no half import.
    return status != PassFileStatus::NoLine2 && status != PassFileStatus::NoLine3;
}

// Phase 2: the database is only shown; an empty one ends the program.
void ResultsImport::viewOnly() {
    dialog_.m_bViewOnly = true;
    CTabuloDaoRec& data = dialog_.m_recData;
    // Both ends at once means an empty table. The function must return here, because there is no
    // current row for the fields read below.
    if (data.isBOF() && data.isEOF()) {
        messageBox(resourceText(kNoDataToView), 0, resourceText(kDatabaseEmpty));
        dialog_.endProgram(1);
        return;
    }
    // Files and family now come from the current row and replace those of the refused or absent
    // import, so they describe the report that is shown.
    dialog_.m_nFiles = filesOfRow(data.m_PgmMode);
    dialog_.m_nFamily = data.m_Application;
}

// shown is a stored path in cp1252 and is converted for Qt, while reason must already be UTF-8.
// Both go into a single arg call, so a "%2" inside the path is not taken for the second
// placeholder.
void ResultsImport::refuse(const std::string& shown, const std::string& reason) {
    messageBox(resourceText(kFileRefused)
                   .arg(QString::fromStdString(platform::cp1252ToUtf8(shown)), QString::fromStdString(reason)));
}

bool ResultsImport::checkFiles() {
    // The base case comes first because it sets key_. Unless there are two files, upgradeFiles_
    // stays unfilled, and importAll returns before it would use it.
    if (!checkCase(basePath_, false, baseFiles_)) return false;
    return dialog_.m_nFiles != 2 || checkCase(upgradePath_, true, upgradeFiles_);
}

// A case's results table (and for family 4 its supplementary table), read
// through the reader as the import will read them.
bool ResultsImport::checkCase(const std::string& stored, bool upgrade, CaseFiles& files) {
    const std::optional<std::filesystem::path> results = platform::resolveExisting(stored);
    if (!results) {
        refuse(stored, "the file cannot be found");
        return false;
    }
    files.results = *results;
    // Only the upgrade case gets this separate message for a table without rows; a base case goes
    // straight to the reader.
    if (upgrade && !hasDataRow(files.results)) {
        messageBox(kEmptyUpgradeTable);
        return false;
    }
    // No database is needed here: the recordset only supplies the column bindings that tell the
    // reader what to read.
    CTabuloDaoText row(nullptr);
    std::vector<database::Value> values;
    try {
        values = database::readTextTable(files.results, row.bindings());
    } catch (const database::DatabaseError& e) {
        refuse(stored, e.description());
        return false;
    }
    // The first value has to be the AuditID, so the order of the bindings matters. A value that is
    // not a string, such as a null, is treated like an empty one and refused.
    const std::string* readId = std::get_if<std::string>(&values.front());
    const std::string auditId = readId != nullptr ? *readId : std::string();
    if (auditId.empty()) {
        refuse(stored, "it has no AuditID");
        return false;
    }
    // The base case alone decides the key under which the report is looked up and its upgrade rows
    // are found and deleted.
    if (!upgrade) key_ = auditId;
    if (dialog_.m_nFamily != 4) return true;
    // The supplementary table is looked for in the folder of the results table: the name is cut
    // from the stored path and the new one put on. For C:\R\A.txt, with the name A.txt, 10 - 5 = 5
    // characters stay, which is C:\R\.
    const std::string supplementary = supplementaryName(platform::namePart(stored));
    const std::string storedSupplementary = stored.substr(0, stored.size() - platform::namePart(stored).size()) + supplementary;
    const std::optional<std::filesystem::path> found = platform::resolveExisting(storedSupplementary);
    if (!found) {
        refuse(storedSupplementary, "the file cannot be found");
        return false;
    }
    files.supplementary = *found;
    if (upgrade && !hasDataRow(files.supplementary)) {
        messageBox(kEmptyUpgradeTable);
        return false;
    }
    CTabuloExtraDaoText extra(nullptr);
    try {
        values = database::readTextTable(files.supplementary, extra.bindings());
    } catch (const database::DatabaseError& e) {
        refuse(storedSupplementary, e.description());
        return false;
    }
    const std::string* supplementaryId = std::get_if<std::string>(&values.front());
    // The two tables of a case must carry the same AuditID. importUpgradeSupplementary depends on
    // this for the base case, since it looks up by key_ the row that was stored under the
    // supplementary table's own id.
    if (supplementaryId == nullptr || *supplementaryId != auditId) {
        refuse(storedSupplementary, "its AuditID is not that of " + std::string(platform::namePart(stored)));
        return false;
    }
    return true;
}

ResultsImport::Outcome ResultsImport::importAll() {
    database::Database& db = dialog_.m_database;
    {
        // The inner scope ends the linked recordset before the link name is used again. The order
        // inside is fixed as well: link, open, read, close, unlink.
        CTabuloDaoText base(&db);
        database::linkTextTable(db, kImportLink, baseFiles_.results, base.bindings());
        base.open(kImportLink);
        if (importBaseRecord(base) == Outcome::EndProgram) return Outcome::EndProgram;
        base.close();
        unlink(db);
    }
    CTabuloDaoRec& data = dialog_.m_recData;
    // Taken after the base record is stored, so that a new report is included in the count.
    dialog_.m_nRecordCount = static_cast<int>(data.recordCount());
    // Saving an added row does not make it the current one. importUpgradeRecord edits the current
    // row, so without this step it would write the upgrade columns into another report.
    if (newRecord_) data.setBookmark(data.lastModifiedBookmark());
    dialog_.UpdateRecordNumber();
    // An overwritten report keeps no upgrade rows, so NumOfECMs counts them.
    if (rebuildUpgrades_ && !newRecord_ && dialog_.m_nFiles != 2) deleteUpgradeRows();
    // Has to run before importUpgradeSupplementary, which edits the row that is found or added
    // here.
    if (dialog_.m_nFamily == 4) importBaseSupplementary();
    if (dialog_.m_nFiles != 2) return Outcome::Done;
    {
        CTabuloDaoText upgrade(&db);
        database::linkTextTable(db, kImportLink, upgradeFiles_.results, upgrade.bindings());
        upgrade.open(kImportLink);
        importUpgradeRecord(upgrade);
        upgrade.close();
        unlink(db);
    }
    if (dialog_.m_nFamily == 4) importUpgradeSupplementary();
    return Outcome::Done;
}

// Finds the report by its AuditID or adds it, then fills the base columns. For an existing report
// the answer decides how much is replaced: Yes also renews the upgrade rows, their count and the
// comments, No keeps those and replaces only the imported columns, and any other answer ends the
// program.
ResultsImport::Outcome ResultsImport::importBaseRecord(CTabuloDaoText& base) {
    CTabuloDaoRec& data = dialog_.m_recData;
    // seek searches the current index, so the index must be chosen first.
    data.setCurrentIndex(kAuditIdIndex);
    if (!data.seek("=", key_)) {
        data.addNew();
        newRecord_ = rebuildUpgrades_ = true;
    } else {
        // The lookup has moved to the existing report, so the record number is brought up to date
        // before the question appears.
        dialog_.UpdateRecordNumber();
        const QString question = resourceText(kReportDataFor) + QString::fromStdString(key_) +
                                 resourceText(kAlreadyExists) + resourceText(kOverwriteChoice);
        const int answer = messageBox(question, platform::kButtonsYesNoCancel | ui::kIconExclamation | kDefaultButton2,
                                      resourceText(kWarning));
        // Decided before edit, so no change to the row is pending when the program ends.
        if (answer != platform::kButtonYes && answer != platform::kButtonNo) return Outcome::EndProgram;
        rebuildUpgrades_ = answer == platform::kButtonYes;
        data.edit();
    }
    copyBaseColumns(base);
    data.update();
    return Outcome::Done;
}

// Fills the record that importBaseRecord has put into add or edit mode and will save afterwards;
// called outside that, the assignments would have no row to go to. An electricity cost of zero
// only brings a message, and the import goes on.
void ResultsImport::copyBaseColumns(CTabuloDaoText& base) {
    CTabuloDaoRec& data = dialog_.m_recData;
    data.m_AuditID = base.m_AuditID;
    // The old count stays when the upgrade rows stay. When they are rebuilt it starts at 0, and
    // importUpgradeRecord later puts in the number of rows added.
    if (rebuildUpgrades_) data.m_NumOfECMs = 0;
// Copies between members of the same name; columns that differ in name or need converting are
// written out in between.
#define OVT_SAME_COLUMN(name) data.m_##name = base.m_##name;
    OVT_SAME_COLUMN(HouseFile) OVT_SAME_COLUMN(CTYNAM) OVT_SAME_COLUMN(Builder) OVT_SAME_COLUMN(HouseType)
    OVT_SAME_COLUMN(NumStorey) OVT_SAME_COLUMN(WallConstr) OVT_SAME_COLUMN(YearBuilt) OVT_SAME_COLUMN(Volume)
    OVT_SAME_COLUMN(Sarea) OVT_SAME_COLUMN(pHeatFuel) OVT_SAME_COLUMN(pHeatEqp) OVT_SAME_COLUMN(pDHWFuel)
    OVT_SAME_COLUMN(pDHWEqp) OVT_SAME_COLUMN(DHWconsump) OVT_SAME_COLUMN(ClientN) OVT_SAME_COLUMN(Addr1)
    OVT_SAME_COLUMN(Addr2) OVT_SAME_COLUMN(LocName) OVT_SAME_COLUMN(RegionName) OVT_SAME_COLUMN(PostalCode)
    OVT_SAME_COLUMN(Phone) OVT_SAME_COLUMN(DataInBy)
    data.m_AuditDate = auditDate(base.m_AuditDate.value());
    // StartTime, StopTime and AuditCR do not hold what they are called: they take the PV credit,
    // the wind credit and the depressurisation text.
    data.m_StartTime = base.m_PV_Credit;
    data.m_StopTime = base.m_WindCredit;
    data.m_AuditCR = depressurisationText(base.m_DepressExhaust);
    OVT_SAME_COLUMN(AudCompany) OVT_SAME_COLUMN(Archetype) OVT_SAME_COLUMN(CeilHL) OVT_SAME_COLUMN(MainWallHL)
    OVT_SAME_COLUMN(FloorsHL) OVT_SAME_COLUMN(WindowHL) OVT_SAME_COLUMN(DoorHL) OVT_SAME_COLUMN(BasementHL)
    OVT_SAME_COLUMN(AirVentHL) OVT_SAME_COLUMN(AnHeatEn) OVT_SAME_COLUMN(AnCoolEn) OVT_SAME_COLUMN(AnDHWEn)
    OVT_SAME_COLUMN(AnLiteEn) OVT_SAME_COLUMN(AnApplEn) OVT_SAME_COLUMN(AnOtherEn) OVT_SAME_COLUMN(AnExteriorEn)
    OVT_SAME_COLUMN(ElectricEn) OVT_SAME_COLUMN(ElectricCst)
    if (data.m_ElectricCst.value() == 0.0f) messageBox(kNoFuelCosts);
    OVT_SAME_COLUMN(NatGasEn) OVT_SAME_COLUMN(NatGasCst) OVT_SAME_COLUMN(OilEn) OVT_SAME_COLUMN(OilCst)
    OVT_SAME_COLUMN(PropaneEn) OVT_SAME_COLUMN(PropaneCst) OVT_SAME_COLUMN(WoodEn) OVT_SAME_COLUMN(WoodCst)
    OVT_SAME_COLUMN(OrigSp_DHW) OVT_SAME_COLUMN(ECMSp_DHW) OVT_SAME_COLUMN(Z7kTarget) OVT_SAME_COLUMN(NumOcc)
    OVT_SAME_COLUMN(DegDay) OVT_SAME_COLUMN(SHeff) OVT_SAME_COLUMN(DHWeff1) OVT_SAME_COLUMN(DHWeff2)
    data.m_PgmMode = upgradeCase_ ? kUpgradeCaseAlone : dialog_.m_nFiles;
    // Family and program mode are stored with the report because viewOnly later restores the
    // dialog's family and files from them.
    data.m_Application = dialog_.m_nFamily;
    OVT_SAME_COLUMN(TolvarRate) OVT_SAME_COLUMN(TolvarExtFlow) OVT_SAME_COLUMN(ExtFloFlag)
    if (rebuildUpgrades_) {
        // Reached for a new report or after Yes; after No the stored comments are kept.
        data.m_CommentExists = 0;
        data.m_RepComments = std::string();
    }
    OVT_SAME_COLUMN(PrefName) OVT_SAME_COLUMN(PrefAddr) OVT_SAME_COLUMN(PrefProv) OVT_SAME_COLUMN(PrefCity)
    OVT_SAME_COLUMN(PrefComp) OVT_SAME_COLUMN(PrefPostal) OVT_SAME_COLUMN(PrefTele) OVT_SAME_COLUMN(PrefEmail)
    OVT_SAME_COLUMN(Air50P) OVT_SAME_COLUMN(LeakAR) OVT_SAME_COLUMN(pDHWEF) OVT_SAME_COLUMN(DesHtl)
    OVT_SAME_COLUMN(ASF) OVT_SAME_COLUMN(BuilderName)
#undef OVT_SAME_COLUMN
    data.m_DateConstruct = constructionDate(base.m_DateConstruction.value(), currentYear());
    data.m_GHGBase = base.m_GreenHouseGas;
    // With two files this value is temporary: importUpgradeRecord overwrites GHGAt68 with the
    // upgrade case's GreenHouseGas. ECMSp_DHW is replaced in the same way, by the upgrade case's
    // OrigSp_DHW.
    data.m_GHGAt68 = base.m_GreenHouseGas68;
}

void ResultsImport::importBaseSupplementary() {
    database::Database& db = dialog_.m_database;
    CTabuloExtraDaoText supplementary(&db);
    database::linkTextTable(db, kImportLink, baseFiles_.supplementary, supplementary.bindings());
    supplementary.open(kImportLink);
    CTabuloExtraDaoRec& extra = dialog_.m_recExtra;
    extra.setCurrentIndex(kAuditIdIndex);
    // An existing report may have no supplementary row yet, for instance when it was first
    // imported under another family, so the choice between edit and add is made by its own lookup
    // and not by newRecord_.
    if (extra.seek("=", key_)) extra.edit();
    else extra.addNew();
    extra.m_AuditID = supplementary.m_AuditID;
#define OVT_ENERGY(name) extra.m_##name = supplementary.m_##name;
    OVT_ENERGY(ElecHeatEn) OVT_ENERGY(ElecCoolEn) OVT_ENERGY(ElecDHWEn) OVT_ENERGY(ElecApplEn)
    OVT_ENERGY(NGasHeatEn) OVT_ENERGY(NGasCoolEn) OVT_ENERGY(NGasDHWEn) OVT_ENERGY(NGasApplEn)
    OVT_ENERGY(OilHeatEn) OVT_ENERGY(OilCoolEn) OVT_ENERGY(OilDHWEn) OVT_ENERGY(OilApplEn)
    OVT_ENERGY(PropHeatEn) OVT_ENERGY(PropCoolEn) OVT_ENERGY(PropDHWEn) OVT_ENERGY(PropApplEn)
    OVT_ENERGY(WoodHeatEn) OVT_ENERGY(WoodCoolEn) OVT_ENERGY(WoodDHWEn) OVT_ENERGY(WoodApplEn)
#undef OVT_ENERGY
    extra.update();
    if (newRecord_) extra.setBookmark(extra.lastModifiedBookmark());
    supplementary.close();
    unlink(db);
}

// Writes the upgrade case into the same report row as the base case, in the columns with Upg in
// their names. Those columns are replaced even when the user chose to keep the old upgrade rows.
void ResultsImport::importUpgradeRecord(CTabuloDaoText& upgrade) {
    // The rows are made before edit begins, because their number goes into the record below.
    const int rowsAdded = rebuildUpgrades_ ? addUpgradeRows(upgrade) : 0;
    CTabuloDaoRec& data = dialog_.m_recData;
    // Works on the current row, which importAll has left at the imported report.
    data.edit();
// Takes two names because Upg stands inside the target's name, as in CeilUpgHL from CeilHL.
#define OVT_UPGRADE_COLUMN(to, from) data.m_##to = upgrade.m_##from;
    OVT_UPGRADE_COLUMN(CeilUpgHL, CeilHL) OVT_UPGRADE_COLUMN(MainWallUpgHL, MainWallHL)
    OVT_UPGRADE_COLUMN(FloorsUpgHL, FloorsHL) OVT_UPGRADE_COLUMN(WindowUpgHL, WindowHL)
    OVT_UPGRADE_COLUMN(DoorUpgHL, DoorHL) OVT_UPGRADE_COLUMN(BasementUpgHL, BasementHL)
    OVT_UPGRADE_COLUMN(AirVentUpgHL, AirVentHL) OVT_UPGRADE_COLUMN(AnHeatUpgEn, AnHeatEn)
    OVT_UPGRADE_COLUMN(AnCoolUpgEn, AnCoolEn) OVT_UPGRADE_COLUMN(AnDHWUpgEn, AnDHWEn)
    OVT_UPGRADE_COLUMN(AnLiteUpgEn, AnLiteEn) OVT_UPGRADE_COLUMN(AnApplUpgEn, AnApplEn)
    OVT_UPGRADE_COLUMN(AnOtherUpgEn, AnOtherEn) OVT_UPGRADE_COLUMN(AnExteriorUpgEn, AnExteriorEn)
    OVT_UPGRADE_COLUMN(ElectricUpgEn, ElectricEn) OVT_UPGRADE_COLUMN(ElectricUpgCst, ElectricCst)
    if (data.m_ElectricUpgCst.value() == 0.0f) messageBox(kNoFuelCosts);
    OVT_UPGRADE_COLUMN(NatGasUpgEn, NatGasEn) OVT_UPGRADE_COLUMN(NatGasUpgCst, NatGasCst)
    OVT_UPGRADE_COLUMN(OilUpgEn, OilEn) OVT_UPGRADE_COLUMN(OilUpgCst, OilCst)
    OVT_UPGRADE_COLUMN(PropaneUpgEn, PropaneEn) OVT_UPGRADE_COLUMN(PropaneUpgCst, PropaneCst)
    OVT_UPGRADE_COLUMN(WoodUpgEn, WoodEn) OVT_UPGRADE_COLUMN(WoodUpgCst, WoodCst)
    OVT_UPGRADE_COLUMN(ECMSp_DHW, OrigSp_DHW)
    if (rebuildUpgrades_) data.m_NumOfECMs = rowsAdded;
    OVT_UPGRADE_COLUMN(UpgTolvarRate, TolvarRate) OVT_UPGRADE_COLUMN(GHGAt68, GreenHouseGas)
#undef OVT_UPGRADE_COLUMN
    data.update();
}

// The report's rows of TabuloUpgs made anew: the categories whose cost
// changes by more than half a percent, row 12 for family 3, then the
// general recommendations; answers the number of rows added.
int ResultsImport::addUpgradeRows(CTabuloDaoText& upgrade) {
    // Removes the rows of an earlier import first; otherwise a second import would list each
    // category twice.
    deleteUpgradeRows();
    CTabuloDaoRec& data = dialog_.m_recData;
    // The upgrade case's unit costs price both cases, so a change in price alone does not look
    // like a saving. At 0.05 a unit, 100 units before and 80 after cost 5.0 and 4.0, a saving of
    // 1.0.
    const double electricity = unitCost(upgrade.m_ElectricCst, upgrade.m_ElectricEn);
    const double heating = fuelUnitCost(upgrade, upgrade.m_pHeatFuel);
    const double hotWater = fuelUnitCost(upgrade, upgrade.m_pDHWFuel);
    int rows = 0;
    double savings = 0.0;
    for (const CategoryRow& row : kCategoryRows) {
        const double cost = row.fuel == Fuel::Heating ? heating : row.fuel == Fuel::HotWater ? hotWater : electricity;
        // The base quantity comes from the stored record, which importBaseRecord has already
        // filled from the base case.
        const double base = static_cast<double>((data.*row.base).value()) * cost;
        const double upgraded = static_cast<double>((upgrade.*row.upgrade).value()) * cost;
        // Only categories that really got a row count towards savings; the remainder for family 3
        // is measured against that sum.
        if (dialog_.AddUpgradeRecord(base, upgraded, kThreshold, text(row.title), std::string(), 0.0f, row.upgNum)) {
            ++rows;
            savings += base - upgraded;
        }
    }
    // Row 12 takes the part of the total saving that the category rows do not explain. With bills
    // of 1200 and 900 the saving is 300; if the rows cover 220, the row gets 80 as its base cost
    // and 0 as its upgraded cost. When the rows already cover the total, no row is added.
    if (dialog_.m_nFamily == 3) {
        const double saving = totalCost(data.m_ElectricCst, data.m_NatGasCst, data.m_OilCst, data.m_PropaneCst, data.m_WoodCst) -
                              totalCost(upgrade.m_ElectricCst, upgrade.m_NatGasCst, upgrade.m_OilCst,
                                        upgrade.m_PropaneCst, upgrade.m_WoodCst);
        if (savings < saving &&
            dialog_.AddUpgradeRecord(saving - savings, 0.0, kThreshold, text(kOtherTitle), text(kOtherDescription), 0.0f, 12))
            ++rows;
    }
    // 100 and 10 are not real costs: they differ by 90 percent, far above the threshold of half a
    // percent, so the row passes the test that the categories must pass. They are not added to
    // savings.
    const auto recommend = [&](int title, int description) {
        if (dialog_.AddUpgradeRecord(100.0, 10.0, kThreshold, text(title), text(description), 0.0f, kRecommendation))
            ++rows;
    };
    // If this file can be opened, the whole list is left out, but the closing recommendation below
    // is still made.
    if (!std::ifstream(kIgnoreRecommendationsFile).is_open()) {
        for (const Recommendation& r : kRecommendations) {
            if ((r.when == Recommendation::NotFamily2 && dialog_.m_nFamily == 2) ||
                (r.when == Recommendation::Family4 && dialog_.m_nFamily != 4))
                continue;
            recommend(r.title, r.description);
        }
    }
    // One of two closing recommendations, chosen by an exact match of the company name; any other
    // spelling gets the second.
    if (data.m_AudCompany.value() == "Vermiculite") recommend(314, 315);
    else recommend(312, 313);
    CTabuloDaoUpgRec& upgs = dialog_.m_recUpgs;
    // Adding rows moves the recordset, so it is put back at its first row.
    upgs.moveFirst();
    return rows;
}

// Each pass deletes one row of the report and searches again from the index, so the loop ends when
// no row with the key is left. A database error leaves the loop and reaches run, which rolls back
// the deletions too.
void ResultsImport::deleteUpgradeRows() {
    CTabuloDaoUpgRec& upgs = dialog_.m_recUpgs;
    while (upgs.seek("=", key_)) {
        upgs.deleteRow();
        upgs.moveFirst();
    }
}

void ResultsImport::importUpgradeSupplementary() {
    database::Database& db = dialog_.m_database;
    CTabuloExtraDaoText supplementary(&db);
    database::linkTextTable(db, kImportLink, upgradeFiles_.supplementary, supplementary.bindings());
    supplementary.open(kImportLink);
    // The base case's supplementary table has the report's AuditID (checked
    // before the import), so its row is there.
    CTabuloExtraDaoRec& extra = dialog_.m_recExtra;
    // The lookup is repeated so that the edit does not depend on where importBaseSupplementary
    // left the recordset.
    extra.seek("=", key_);
    extra.edit();
// Here Upg goes at the end of the name, so one argument is enough: ElecHeatEn fills ElecHeatEnUpg.
#define OVT_UPGRADE_ENERGY(name) extra.m_##name##Upg = supplementary.m_##name;
    OVT_UPGRADE_ENERGY(ElecHeatEn) OVT_UPGRADE_ENERGY(ElecCoolEn) OVT_UPGRADE_ENERGY(ElecDHWEn)
    OVT_UPGRADE_ENERGY(ElecApplEn) OVT_UPGRADE_ENERGY(NGasHeatEn) OVT_UPGRADE_ENERGY(NGasCoolEn)
    OVT_UPGRADE_ENERGY(NGasDHWEn) OVT_UPGRADE_ENERGY(NGasApplEn) OVT_UPGRADE_ENERGY(OilHeatEn)
    OVT_UPGRADE_ENERGY(OilCoolEn) OVT_UPGRADE_ENERGY(OilDHWEn) OVT_UPGRADE_ENERGY(OilApplEn)
    OVT_UPGRADE_ENERGY(PropHeatEn) OVT_UPGRADE_ENERGY(PropCoolEn) OVT_UPGRADE_ENERGY(PropDHWEn)
    OVT_UPGRADE_ENERGY(PropApplEn) OVT_UPGRADE_ENERGY(WoodHeatEn) OVT_UPGRADE_ENERGY(WoodCoolEn)
    OVT_UPGRADE_ENERGY(WoodDHWEn) OVT_UPGRADE_ENERGY(WoodApplEn)
#undef OVT_UPGRADE_ENERGY
    extra.update();
    supplementary.close();
    unlink(db);
}

// Cancel of the existing-report question: nothing of the import stays.
void ResultsImport::endProgram() {
    database::Database& db = dialog_.m_database;
    // The rollback needs the database open, so it comes first; then the recordsets are closed, and
    // the database they read from last.
    db.rollback();
    dialog_.m_recData.close();
    dialog_.m_recExtra.close();
    dialog_.m_recUpgs.close();
    db.close();
    dialog_.endProgram(1);
}

// After a rollback the dialog shows the database as it was.
void ResultsImport::restoreView() {
    // The count may still include a report that the rollback has removed, so it is taken again.
    dialog_.countRecords();
    // Both recordsets may stand on rows that no longer exist. They go back to their first row,
    // except an empty one, which has none to go to. viewOnly follows last, as it reads the current
    // report and may end the program.
    for (database::TableRecordset* table : {static_cast<database::TableRecordset*>(&dialog_.m_recExtra),
                                            static_cast<database::TableRecordset*>(&dialog_.m_recUpgs)})
        if (!table->isBOF() || !table->isEOF()) table->moveFirst();
    viewOnly();
}

void CTabuloDlg::ImportReportData(const std::string& baseCase, const std::string& upgradeCase) {
    // A new object for each import, so the paths, key and flags of an earlier one cannot carry
    // over.
    ResultsImport(*this).run(baseCase, upgradeCase);
}

}  // namespace ovt::tabulo
