/*
 * Runs the house builder's sheet and applies default-library records to the house model. A place
 * is turned into a location name, name and year bring a record into the core's library record, and
 * the core then applies that record to the model. The sheet feeds these steps with the place Main
 * Selectors shows. The pages share the global model QEM001, so a page already shown must be
 * refreshed after the model changes. SetDocument has to come before the defaults are applied,
 * because a transfer without a house counts as failed.
 */
#include "app/lumiva/builder/builder_sheet.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <filesystem>
#include <memory>
#include <string>

#include "app/lumiva/builder/builder_prompts.h"
#include "app/lumiva/builder/envelope_check_page.h"
#include "app/lumiva/builder/garage_page.h"
#include "app/lumiva/builder/main_selectors_page.h"
#include "app/lumiva/builder/project_id_page.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/help_window.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/shell/core_message_box.h"
#include "app/structure_library/library_transfer.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/model_conventions.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

namespace {

constexpr int32_t kBuilderCaptionString = 115;
constexpr int kDefaultAllExtraWidth = 40;
constexpr int32_t kGeometryCheck = 1;  // QEMFUN

}  // namespace

LibraryPlace modelPlace() { return {QEM001.QemOpt(1), QEM001.QemOpt(26), QEM001.QemOpt(2)}; }

int32_t transferLibraryRecord(COVTWINDoc* house, const LibraryPlace& place) {
    std::string name;
    // The English name is used whatever the program's language, since it is the key looked up in
    // the library. Blanks around it are trimmed, and a name of blanks alone counts as no location.
    GetWeatherLocationName(place.region, place.city, name, shell::kEnglish);
    name = QString::fromStdString(name).trimmed().toStdString();
    if (name.empty()) {
        ui::Dialog::beep();
        return 0;
    }
    const int32_t transferred = house == nullptr ? 0 : house->LoadLibraryRecord(name, place.year);
    if (transferred != 1) {
        ui::Dialog::beep();
        // A refused record has said why.
        if (transferred != structlib::kTransferRefused) shell::showCoreMessage(kNoLibraryRecordMessage);
        return -1;
    }
    return 1;
}

int32_t applyLibraryRecord(COVTWINDoc* house, const LibraryPlace& place, int32_t mode) {
    const int32_t transferred = transferLibraryRecord(house, place);
    if (transferred != 1) return transferred;
    // Only kDefaultsAutomatic gives operation 2; any other mode gives operation 1.
    const int32_t operation = mode == kDefaultsAutomatic ? 2 : 1;
    // Read before the core is called, so that the number of calls and the returned code both
    // describe the model as it was on entry.
    const bool appliedBefore = QEM001.QemOpt(63) > 0;
    int32_t status = -1;
    const auto& defaults = coreSeam().libraryDefaults;
    // With QemOpt(63) at 0 the core is called twice and the result is 1 or -1; with 1 it is called
    // once and the result is 2 or -2. The status is reset before each call, so the last call alone
    // decides, and a missing core entry counts as a failure.
    for (int call = appliedBefore ? 1 : 2; call > 0; --call) {
        status = -1;
        if (defaults) defaults(operation, status);
    }
    // The heated mark follows from the foundation type in QemOpt(7), so it is derived again after
    // the core has worked on the model.
    if (mode == kDefaultsAutomatic) QEM001.QemOpt(29) = qem::heatedMarkOf(QEM001.QemOpt(7));
    if (status != 0) return appliedBefore ? -2 : -1;
    return appliedBefore ? 2 : 1;
}

void takeLibraryRecordQuietly(const LibraryPlace& place) {
    std::string name;
    GetWeatherLocationName(place.region, place.city, name, shell::kEnglish);
    name = QString::fromStdString(name).trimmed().toStdString();
    const std::filesystem::path& library = COVTWINApp::instance().values().StructureLibraryPath;
    CLIBDoc lookup(1);
    // The tests run from cheap to costly, and the library is opened only when there is a name and
    // a path. Any failure falls through to the lines that empty both records, so no record of an
    // earlier place is left for the change check.
    if (!name.empty() && !library.empty() && lookup.onOpenDocument(library) &&
        structlib::TransferNamedRecord(lookup.library(), name, place.year) == 1)
        return;
    LIBREC1 = Librec1Record{};
    LIBREC2 = Librec2Record{};
}

// The order of the addPage calls fixes the tab numbers in the header: Main Selectors must be 1,
// the foundation page 3 and Envelope Check 6. Main Selectors stands before the foundation tab, so
// a page swap leaves it in place and mainSelectors_ stays valid.
CQEMSHT::CQEMSHT(QWidget* parent) : ui::PropertySheet(ui::loadText(kBuilderCaptionString), parent) {
    setApplyHidden(true);
    addPage(std::make_unique<CQFileID>());
    mainSelectors_ = static_cast<CQEMPG1*>(addPage(std::make_unique<CQEMPG1>()));
    addPage(std::make_unique<CQEMPG3>());
    addFoundationAndFollowingPages();
    setStartPage(kMainSelectorsTab);
    defaultAll_ = addButton(ui::loadText(kDefaultAllString), [this] { OnDefaultAll(); });
    // Created enabled: the sheet opens on Main Selectors, where it works.
    defaultAll_->setMinimumWidth(okButton()->sizeHint().width() + kDefaultAllExtraWidth);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this,
            [this] { showHelp(COVTWINApp::instance().helpFile(), this); });
}

void CQEMSHT::addFoundationAndFollowingPages() {
    // The type is read from the model at this moment, so a new foundation type must be stored
    // there before the pages are swapped.
    foundation_ = foundationPageFor(QEM001.QemOpt(7));
    addPage(makeFoundationPage(foundation_));
    addPage(std::make_unique<CQEMPG4>());
    addPage(std::make_unique<CPGGragA>());
    addPage(std::make_unique<CQEMPG2>());
}

CQEMSHT& CQEMSHT::SetDocument(COVTWINDoc* document) {
    document_ = document;
    return *this;
}

void CQEMSHT::DisableDefaultAll(bool disable) { defaultAll_->setEnabled(!disable); }

LibraryPlace CQEMSHT::placeShown() {
    // Until the page's window exists there are no controls to read, and the model's own place is
    // used.
    if (!mainSelectors_->created()) return modelPlace();
    mainSelectors_->CommitPage();
    QEM001.QemOpt(37) = mainSelectors_->glassAllocation();
    // The model counts glass allocations from 1 and the page remembers them from 0, so a stored 2
    // is remembered as 1.
    mainSelectors_->rememberGlass(QEM001.QemOpt(37) - 1);
    return {mainSelectors_->regionNumber(), mainSelectors_->cityNumber(), mainSelectors_->yearBuilt()};
}

int32_t CQEMSHT::ApplyLibraryDefaults(int32_t mode) { return applyLibraryRecord(document_, placeShown(), mode); }

void CQEMSHT::TakeLibraryRecordQuietly() { takeLibraryRecordQuietly(placeShown()); }

// Pages are taken off from the end until three remain, then the new foundation page and the three
// after it are appended. This keeps every tab number, but those pages come back as new objects.
void CQEMSHT::SwapFoundationPage() {
    while (pageCount() > kFoundationTab) removePage(pageCount() - 1);
    addFoundationAndFollowingPages();
}

void CQEMSHT::OnDefaultAll() {
    if (ui::showFrameworkMessage(ui::loadText(kDefaultAllQuestion), platform::kButtonsYesNo) != platform::kButtonYes)
        return;
    // Both 1 and 2 mean applied. With 0 or less nothing is shown anew and the notice is left out.
    if (ApplyLibraryDefaults(kDefaultsByButton) <= 0) return;
    mainSelectors_->onSetActive();
    CLibRecordAppliedDlg applied(this);
    applied.runModal();
}

bool CQEMSHT::okMayClose() {
    // Before the library's defaults the model is not yet a house to check:
    // the command applies them once the sheet has closed.
    if (QEM001.QemOpt(63) < 1) return true;
    // Starts as a failure, so the sheet closes only if the core sets the status to 0.
    int32_t status = -1;
    coreSeam().quickEntry(kGeometryCheck, status);
    return status == 0;
}

bool CQEMSHT::enterMayClose() {
    CLeaveBuilderDlg leave(this);
    // Anything but Yes keeps the sheet open.
    return leave.runModal() == kIdYes;
}

}  // namespace ovt::lumiva
