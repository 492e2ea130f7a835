#include "app/lumiva/reconcile_commands.h"

#include <cstring>

#include "app/lumiva/core_seam.h"
#include "app/lumiva/graphics_device.h"
#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/recon_dialogs.h"
#include "app/lumiva/text_report.h"
#include "app/lumiva/utility_data_dlg.h"
#include "app/shell/core_message_box.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/graphics/graphics_modes.h"

namespace ovt::lumiva {
namespace {

constexpr int32_t kReportToPrinter = 3, kReportToView = 5;  // LISTUN
constexpr int32_t kSaveHouseFirst = 10200;
constexpr int32_t kReportLayout = 0;

bool noHouse() { return DEVICE.NOHSE != 0; }

// The meters as the records hold them, to tell whether a dialog changed them.
struct MeterRecords {
    Meter01Record readings = METER01;
    Meter02Record names = METER02;
    bool operator==(const MeterRecords& other) const {
        return std::memcmp(&readings, &other.readings, sizeof readings) == 0 &&
               std::memcmp(&names, &other.names, sizeof names) == 0;
    }
};

// The meters and their readings; a change of them is a change of the house.
void UtilityData(COVTWINDoc& document) {
    const MeterRecords before;
    CUtilDataDlg().runModal();
    if (!(MeterRecords() == before)) document.setModified(true);
}

int32_t reconcile(int32_t op, COVTWINDoc& document) {
    int32_t status = -1;
    coreSeam().reconcile(op, &document.ReconRequest, status);
    return status;
}

void ReconcileGraph(COVTWINDoc& document) {
    if (document.HasHouse == 0 || document.Reconciled == 0) return;
    GraphicsCallback(platform::GR_OPEN);
    GraphicsCallback(platform::GR_ERASE);
    reconcile(REC_GRAPH, document);
}

void reconciliationReport(COVTWINDoc& document, bool print) {
    if (document.HasHouse == 0 || document.Reconciled == 0) return;
    CloseTextDocuments(kTextReportTemplate);
    DEVICE.LISTUN = print ? kReportToPrinter : kReportToView;
    if (reconcile(REC_REPORT, document) != 0) return;
    OpenReportText(COVTWINApp::instance().values().ProgramFolder / kBrowseReportName, print, document.title(),
                   kReportLayout);
}

// The weather file over 255 blanks and a zero byte, which stays behind a
// shorter name; the number of years.
void fillRequest(ReconData& request, const std::string& weatherFile, int yearsIndex) {
    Chars<256>& name = request.record.WTHFIL;
    name.blank();
    name.c[name.size() - 1] = '\0';
    const std::string bytes = platform::utf8ToCp1252(weatherFile).bytes;
    std::memcpy(name.c, bytes.data(), std::min(bytes.size(), name.size()));
    request.record.NYEARS = yearsIndex + 1;
}

// Reconciliation needs the house saved as it stands.
bool houseSaved(COVTWINDoc& document) {
    if (!document.HouseSaveModified()) return false;
    if (!document.isModified() && document.HasFile == 0 && !noHouse()) shell::showCoreMessage(kSaveHouseFirst);
    return !document.isModified() && document.HasFile != 0 && !noHouse();
}

// The weather file and years of the house, which the setup dialog's OK
// changes before the core runs.
struct ReconciliationChoice {
    PathField weatherFile = MCP002.RECFIL(1);
    int16_t years = RAWDAT.reconciliationYears();
    void putBack() const {
        MCP002.RECFIL(1) = weatherFile;
        RAWDAT.reconciliationYears() = years;
    }
};

void ReconcileSetup(COVTWINDoc& document) {
    if (!houseSaved(document)) return;
    const ReconciliationChoice saved;
    CReconSetupDlg setup;
    if (setup.runModal() != ui::kIdOk) return;
    fillRequest(document.ReconRequest, setup.fullPath(), setup.yearsIndex());
    // A reconciliation that failed (the core said why) leaves the house as
    // its file has it: nothing to save, and no result to show, nor the
    // graph or report of an earlier one.
    if (reconcile(REC_SETUP, document) != 0 || reconcile(REC_LOAD, document) != 0) {
        saved.putBack();
        document.Reconciled = 0;
        return;
    }
    document.raiseModifiedFromCore();
    CUtilCmpDlg result;
    if (!result.SetReconData(&document.ReconRequest)) return;
    document.Reconciled = 1;
    const int button = result.runModal();
    if (noHouse() || DEVICE.HSEOPN == 0) return;
    switch (button) {
        case kViewGraphButton: ReconcileGraph(document); break;
        case kViewReportButton: reconciliationReport(document, false); break;
        case kPrintReportButton: reconciliationReport(document, true); break;
        default: break;
    }
}

}  // namespace

void installReconcileCommands(COVTWINDoc& document) {
    COVTWINDoc* doc = &document;
    const auto whileHouse = [](ui::CommandState& s) { s.enabled = !noHouse(); };
    const auto whileReconciled = [doc](ui::CommandState& s) {
        s.enabled = !noHouse() && DEVICE.HSEOPN != 0 && doc->Reconciled != 0;
    };
    document.handle(kUtilityData, [doc] { UtilityData(*doc); });
    document.updateWith(kUtilityData, whileHouse);
    document.handle(kReconcileSetup, [doc] { ReconcileSetup(*doc); });
    document.updateWith(kReconcileSetup, whileHouse);
    document.handle(kReconcileGraph, [doc] { ReconcileGraph(*doc); });
    document.handle(kReconcileView, [doc] { reconciliationReport(*doc, false); });
    document.handle(kReconcilePrint, [doc] { reconciliationReport(*doc, true); });
    for (const int id : {kReconcileGraph, kReconcileView, kReconcilePrint}) document.updateWith(id, whileReconciled);
}

}  // namespace ovt::lumiva
