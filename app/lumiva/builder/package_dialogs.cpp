/*
 * Fills the combos of the custom package forms in the application's language and opens the editor
 * forms from one another by button clicks, as modal dialogs. In the mechanical form the fuel
 * picked decides which core list fills the type combo that goes with it, and a hot water fuel left
 * without a type brings up a hint. The selection handlers there share quiet_, which is raised
 * while code fills or sets a combo, so that they act on the user's own choices. They also keep the
 * last fuel seen, so that picking the same one again leaves the chosen type alone.
 */
#include "app/lumiva/builder/package_dialogs.h"

#include <QComboBox>
#include <QScopedValueRollback>

#include <initializer_list>
#include <string>

#include "app/lumiva/builder/builder_prompts.h"
#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"
#include "platform/message_box.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

constexpr int kGeometryCombo = 1163, kGlassCombo = 1164, kMechanicalCombo = 1165;
constexpr int kEditGeometry = 1171, kEditGlass = 1167, kEditMechanical = 1169;
constexpr int kSplitLevelDetails = 1172;
constexpr int kHeatingFuel = 1045, kHeatingType = 1046, kHotWaterFuel = 1047, kHotWaterType = 1048,
              kVentilation = 1049;
constexpr int kHotWaterHintList = 577;
// Hot water fuels 0 to 4 can bring up the hint; entry 5, "Not Applicable", lies above the limit
// and needs no type.
constexpr int kLastFuelWithHint = 4;

bool french() { return shell::AppLanguage() == shell::kFrench; }

void addItems(ui::Dialog& d, int id, std::initializer_list<const char*> items) {
    auto* combo = d.controlAs<QComboBox>(id);
    if (combo == nullptr) return;
    // The items are appended in the order given, and the fuel handlers switch on that order:
    // moving "Oil" from third place would give it another fuel's type list. The literals are UTF-8
    // because of the French accents.
    for (const char* item : items) combo->addItem(QString::fromUtf8(item));
}

// Fills the combo from the core list and selects the default.
void fillTypes(ui::Dialog& d, int id, int list, int defaultIndex) {
    auto* combo = d.controlAs<QComboBox>(id);
    shell::FillComboFromCoreList(list, combo);
    // The default is an index into the list just filled, so it can be set only after the filling.
    combo->setCurrentIndex(defaultIndex);
}

}  // namespace

CCustomPackagesDlg::CCustomPackagesDlg(QWidget* parent)
    : ui::Dialog(kCustomPackagesTemplate, shell::dialogSlot("CCustomPackagesDlg"), parent) {}

bool CCustomPackagesDlg::onInitDialog() {
    const char* defaults = french() ? "Défauts de la bibliothèque" : "Library defaults";
    addItems(*this, kGeometryCombo, {defaults, "Custom1", "Custom2"});
    addItems(*this, kGlassCombo, {defaults, "Corvel Solar"});
    addItems(*this, kMechanicalCombo, {defaults, french() ? "HERS prudent" : "HERS conservative"});
    on(ui::ControlEvent::Click, kEditGeometry, [] { CGeometryRulesDlg().runModal(); });
    on(ui::ControlEvent::Click, kEditGlass, [] { CGlassLayoutDlg().runModal(); });
    on(ui::ControlEvent::Click, kEditMechanical, [] { CMechPackageDlg().runModal(); });
    return true;
}

CGeometryRulesDlg::CGeometryRulesDlg(QWidget* parent)
    : ui::Dialog(kGeometryRulesTemplate, shell::dialogSlot("CGeometryRulesDlg"), parent) {}

bool CGeometryRulesDlg::onInitDialog() {
    on(ui::ControlEvent::Click, kSplitLevelDetails, [] { CSplitLevelRulesDlg().runModal(); });
    return true;
}

CSplitLevelRulesDlg::CSplitLevelRulesDlg(QWidget* parent)
    : ui::Dialog(kSplitLevelRulesTemplate, shell::dialogSlot("CSplitLevelRulesDlg"), parent) {}

CMechPackageDlg::CMechPackageDlg(QWidget* parent)
    : ui::Dialog(kMechPackageTemplate, shell::dialogSlot("CMechPackageDlg"), parent) {}

bool CMechPackageDlg::onInitDialog() {
    {
        // The flag goes back to false at the end of this block, before the handlers are attached;
        // left raised, it would mute them for good.
        const QScopedValueRollback hush(quiet_, true);
        if (french()) {
            addItems(*this, kHeatingFuel, {"Électricité", "Gaz naturel", "Mazout", "Propane", "Bois"});
            addItems(*this, kHotWaterFuel, {"Électricité", "Gaz naturel", "Mazout", "Propane", "Bois", "Sans objet"});
            addItems(*this, kVentilation, {"S.O.", "Extraction centrale", "VRC à faible efficacité (55 % à 0 C)",
                                           "VRC à efficacité moyenne (85 % à 0 C)"});
        } else {
            addItems(*this, kHeatingFuel, {"Electricity", "Natural Gas", "Oil", "Propane", "Wood"});
            addItems(*this, kHotWaterFuel, {"Electricity", "Natural Gas", "Oil", "Propane", "Wood", "Not Applicable"});
            addItems(*this, kVentilation, {"N/A", "Central exhaust", "Low efficiency HRV (55% @ 0 C)",
                                           "Mid efficiency HRV  (85% @ 0 C)"});
        }
        // Qt makes the first item added to an empty combo the current one. Going back to -1 shows
        // no choice and agrees with the initial -1 of the last fuels, so even a first pick of
        // Electricity (0) counts as a change and fills the types.
        for (const int id : {kHeatingFuel, kHotWaterFuel, kVentilation}) controlAs<QComboBox>(id)->setCurrentIndex(-1);
    }
    on(ui::ControlEvent::SelectionChange, kHeatingFuel, [this] { if (!quiet_) onHeatingFuel(); });
    on(ui::ControlEvent::SelectionChange, kHotWaterFuel, [this] { if (!quiet_) onHotWaterFuel(); });
    on(ui::ControlEvent::SelectionChange, kHotWaterType, [this] { if (!quiet_) onHotWaterType(); });
    return true;
}

void CMechPackageDlg::onHeatingFuel() {
    const int fuel = controlAs<QComboBox>(kHeatingFuel)->currentIndex();
    // Refilling for the same fuel would put the type back to its default and lose the user's
    // choice.
    if (fuel == lastHeatingFuel_) return;
    lastHeatingFuel_ = fuel;
    const QScopedValueRollback hush(quiet_, true);
    // Natural gas (1) and propane (3) share list 82. Picking propane therefore fills the types
    // from list 82 and selects index 3, its fourth entry. With no fuel (-1) the type combo stays
    // as it is.
    switch (fuel) {
        case 0: fillTypes(*this, kHeatingType, 393, 0); break;
        case 1:
        case 3: fillTypes(*this, kHeatingType, 82, 3); break;
        case 2: fillTypes(*this, kHeatingType, 83, 3); break;
        case 4: fillTypes(*this, kHeatingType, 84, 0); break;
        default: break;
    }
}

void CMechPackageDlg::onHotWaterFuel() {
    const int fuel = controlAs<QComboBox>(kHotWaterFuel)->currentIndex();
    if (fuel == lastHotWaterFuel_) return;
    lastHotWaterFuel_ = fuel;
    {
        // The fill changes the type combo's selection, which would run onHotWaterType in the
        // middle of it; the flag holds that back until the new default stands.
        const QScopedValueRollback hush(quiet_, true);
        switch (fuel) {
            case 0: fillTypes(*this, kHotWaterType, 507, 1); break;
            case 1:
            case 3: fillTypes(*this, kHotWaterType, 508, 6); break;
            case 2: fillTypes(*this, kHotWaterType, 509, 1); break;
            case 4: fillTypes(*this, kHotWaterType, 510, 1); break;
            case 5: fillTypes(*this, kHotWaterType, 939, 0); break;
            default: break;
        }
    }
    // Called by hand once the list is complete, since the quiet fill kept the type combo's own
    // handler from running.
    onHotWaterType();
}

// A fuel-fired or electric water heater without a type: the hint of list 577.
void CMechPackageDlg::onHotWaterType() {
    const int fuel = controlAs<QComboBox>(kHotWaterFuel)->currentIndex();
    // Index 0 counts as no type, like -1. Oil (2) with type 0 goes on to the hint; oil with type 1
    // returns here, and so does fuel 5 with its default type 0.
    if (controlAs<QComboBox>(kHotWaterType)->currentIndex() > 0 || fuel < 0 || fuel > kLastFuelWithHint) return;
    std::string hint;
    // The hint's length is not fixed: items are read from 1 until the core has no more, and joined
    // without a separator, so any spacing must come from the items themselves.
    for (int item = 1;; ++item) {
        std::string text;
        if (!shell::GetCoreListItem(kHotWaterHintList, item, text)) break;
        hint += text;
    }
    ui::showFrameworkMessage(QString::fromStdString(hint), platform::kButtonsOk);
}

}  // namespace ovt::lumiva
