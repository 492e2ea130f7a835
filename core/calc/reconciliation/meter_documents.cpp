/*
 * Opens, writes and closes the reconciliation's listings on a single shared unit, and sends
 * messages to the diagnostic router. The open functions all go through openDocument, and the write
 * functions check the unit first, so callers may carry on writing after an open has failed.
 * Numbered messages come from the text store and serve as format strings for the items passed with
 * them.
 */
#include "core/calc/reconciliation/meter_documents.h"

#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kFuelLabels = 96;
constexpr int32_t kUnitsLabels = 286;

bool openDocument(const std::string& path) {
    closeUnit(kDocumentUnit);
    if (openUnit(kDocumentUnit, path, {OpenStatus::Unknown, FileForm::Formatted, FileAccess::ReadWrite}) == kIoOk) {
        return true;
    }
    closeUnit(kDocumentUnit);
    return false;
}

}  // namespace

bool openHomeDocument(std::string_view name) {
    const std::string_view home = trimmed(FILNAM.HOMDIR.view());
    // The early return still closes the unit, so lines meant for this document cannot land in one
    // left open.
    if (home.size() <= 1) {
        closeUnit(kDocumentUnit);
        return false;
    }
    // The name is joined directly to the folder, so HOMDIR has to end with its own separator.
    return openDocument(std::string(home) + std::string(name));
}

bool openCurrentFolderDocument(std::string_view name) { return openDocument(std::string(name)); }

bool keepCurrentFolderDocument(std::string_view name) {
    if (isUnitOpen(kDocumentUnit) && unitFileName(kDocumentUnit) == name) return true;
    return openCurrentFolderDocument(name);
}

void closeDocument() { closeUnit(kDocumentUnit); }

bool documentOpen() { return isUnitOpen(kDocumentUnit); }

void writeDocument(std::string_view format, std::initializer_list<format::Value> items) {
    if (documentOpen()) writeFormatted(kDocumentUnit, format, items);
}

void writeDocumentMessage(int32_t message, std::initializer_list<format::Value> items) {
    if (documentOpen()) writeFormatted(kDocumentUnit, messageText(message), items);
}

void routeMessage(int32_t message, std::initializer_list<format::Value> items) {
    ROUTSTR(composeLine(messageText(message), items));
}

std::string fuelLabel(int32_t fuel) { return listItemText(kFuelLabels, fuel); }

std::string unitsLabel(int32_t units) { return listItemText(kUnitsLabels, units); }

}  // namespace ovt
