/*
 * Builds the project tree from a fixed table of nodes, keeps its labels in step with the core's
 * data, and turns double-clicks into menu commands. onInitialUpdate composes the labels and
 * creates the items; onUpdate later composes the labels again and replaces just the item texts.
 * Both rely on SetLabels, and the item and label arrays share the TreeNode value as index. A
 * double-click passes through doubleClicked, which drops clicks that should start nothing, and
 * then run, which picks the command and beeps when it cannot be carried out.
 */
#include "app/lumiva/project_tree.h"

#include <QApplication>
#include <QTreeWidget>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/main_frame.h"
#include "app/lumiva/region_names.h"
#include "app/shell/core_lists.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "platform/paths.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {
namespace {

using N = TreeNode;
// Positions in the icons array of onInitialUpdate, which lists the icons in this order; the two
// must change together.
constexpr int kRootImage = 0, kLineImage = 1, kTaskImage = 2;
constexpr int32_t kRootIcon = 340, kLineIcon = 345, kTaskIcon = 349;
constexpr int32_t kHouseDate = 1;            // EDATESTR: the house's date
// EDATESTR gets the buffer's address without its size, so the buffer has to be large enough for
// whatever is written there.
constexpr std::size_t kDateBufferSize = 1024;  // the buffer EDATESTR fills
constexpr int kDateLength = 10;

struct NodeSpec {
    N node;
    N parent;  // N::Count: a root
    int image;
    const char* english;
    const char* french;
};

// A parent's row must come before its children's, because onInitialUpdate looks up the parent item
// while creating the child. Rows under one parent appear in the order given here. Each TreeNode
// value before Count needs a row: onUpdate goes through the whole item array and would meet a null
// pointer for one left out. The rating nodes have empty texts because SetLabels fills them
// according to the edition.
constexpr std::array<NodeSpec, kTreeNodeCount> kNodes{{
    {N::BuildHouseRoot, N::Count, kRootImage, "BUILD HOUSE ", "CONSTRUIRE UNE MAISON"},
    {N::ProjectId, N::BuildHouseRoot, kTaskImage, "Project ID", "ID du projet "},
    {N::FileIdLine, N::ProjectId, kLineImage, "File ID :  ", "ID du fichier :  "},
    {N::EnteredByLine, N::ProjectId, kLineImage, "Entered by :  ", "Introduit par :  "},
    {N::EntryDateLine, N::ProjectId, kLineImage, "Entry Date :  ", "Date de saisie :  "},
    {N::ApplicationLine, N::ProjectId, kLineImage, "Application :  ", "Demande :  "},
    {N::MainSelectors, N::BuildHouseRoot, kTaskImage, "Main Selectors", "Sélecteurs principaux"},
    {N::RegionLine, N::MainSelectors, kLineImage, "Region :  ", "Région :  "},
    {N::CityLine, N::MainSelectors, kLineImage, "City :  ", "Ville :  "},
    {N::YearLine, N::MainSelectors, kLineImage, "Year Built :  ", "Année de construction :  "},
    {N::BuildingEnvelope, N::BuildHouseRoot, kTaskImage, "Building Envelope", "Enveloppe du bâtiment"},
    {N::Mechanicals, N::BuildHouseRoot, kTaskImage, "Mechanicals", "Systèmes mécaniques"},
    {N::Garage, N::BuildHouseRoot, kTaskImage, "Garage", "Garage"},
    {N::EnvelopeCheck, N::BuildHouseRoot, kTaskImage, "Envelope Check", "Vérification de l'enveloppe"},
    {N::Calculation, N::BuildHouseRoot, kTaskImage, "Calculation", "Calculs"},
    {N::ReconcileRoot, N::Count, kRootImage, "RECONCILE", "RAPPROCHEMENT"},
    {N::UtilityData, N::ReconcileRoot, kTaskImage, "House Utility Data", "Données des services publics de la maison"},
    {N::ReconcileSetupNode, N::ReconcileRoot, kTaskImage, "Setup", "Configuration "},
    {N::ViewGraph, N::ReconcileRoot, kTaskImage, "View Graph", "Afficher le graphique"},
    {N::ViewReconReport, N::ReconcileRoot, kTaskImage, "View Report", "Examiner le rapport "},
    {N::PrintReconReport, N::ReconcileRoot, kTaskImage, "Print Report", "Imprimer rapport "},
    {N::ReportsRoot, N::Count, kRootImage, "REPORTS", "RAPPORT"},
    {N::BasicReportNode, N::ReportsRoot, kTaskImage, "Basic Report", "Rapport de base"},
    {N::UpgradeReportNode, N::ReportsRoot, kTaskImage, "Upgrade Report", "Rapport des améliorations"},
    {N::RatingReportNode, N::ReportsRoot, kTaskImage, "", ""},
    {N::RatingUpgradeNode, N::ReportsRoot, kTaskImage, "", ""},
    {N::TechSetupNode, N::ReportsRoot, kTaskImage, "Technical Report Setup", "Configuration du rapport technique"},
    {N::TechViewNode, N::ReportsRoot, kTaskImage, "View Technical Report", "Afficher le rapport technique"},
    {N::TechPrintNode, N::ReportsRoot, kTaskImage, "Print Technical Report", "Imprimer le rapport technique"},
    {N::RatingTechSetupNode, N::ReportsRoot, kTaskImage, "", ""},
    {N::RatingTechViewNode, N::ReportsRoot, kTaskImage, "", ""},
    {N::RatingTechPrintNode, N::ReportsRoot, kTaskImage, "", ""},
    {N::CompareNode, N::ReportsRoot, kTaskImage, "Compare", "Comparer"},
    {N::LibraryRoot, N::Count, kRootImage, "LIBRARY", "BIBLIOTHÈQUE"},
    {N::DefaultLibraryNode, N::LibraryRoot, kTaskImage, "Default Library : ", "Bibliothèque par défaut existante : "},
    {N::FuelCostLibraryNode, N::LibraryRoot, kTaskImage, "Fuel Cost Library : ", "Bibliothèque des coûts en carburant : "},
    {N::FuelRatesNode, N::LibraryRoot, kTaskImage, "Fuel Rates", "Taux des coûts en carburant"},
}};

// The five rating nodes in their order, and their labels in edition 10.
constexpr std::array<N, 5> kRatingNodes{N::RatingReportNode, N::RatingUpgradeNode, N::RatingTechSetupNode,
                                        N::RatingTechViewNode, N::RatingTechPrintNode};
// English first, French second. Entry k belongs to entry k of kRatingNodes, so both arrays must be
// reordered together.
constexpr std::array<std::pair<const char*, const char*>, 5> kRatingLabels{{
    {"Verdamark Report", "Rapport Verdamark"},
    {"Verdamark Upgrade Report", "Rapport des améliorations Verdamark"},
    {"Verdamark Technical Report Setup", "Configuration du rapport technique Verdamark"},
    {"View Verdamark Technical Report", "Afficher le rapport technique Verdamark"},
    {"Print Verdamark Technical Report", "Imprimer le rapport technique Verdamark"},
}};

// These lines display a value and have no command. doubleClicked answers them with a beep before
// run is reached, where they would fall to the default case and end silently.
bool isInformationLine(N node) {
    switch (node) {
        case N::FileIdLine: case N::EnteredByLine: case N::EntryDateLine: case N::ApplicationLine:
        case N::RegionLine: case N::CityLine: case N::YearLine: return true;
        default: return false;
    }
}

// The project's application, by QemOpt(165); a refresh also knows 3 and
// names 4 in the singular, as the tree always did.
QString applicationName(int32_t application, bool refresh) {
    switch (application) {
        case 1: return QStringLiteral("General");
        case 2: return QStringLiteral("Verdamark");
        case 3: return refresh ? QStringLiteral("Z-7700") : QString();
        case 4: return refresh ? QStringLiteral("Verdamark for New House") : QStringLiteral("Verdamark for New Houses");
        default: return {};
    }
}

// A path the core keeps (upper-cased, "\" between folders) as the file on
// disk spells it; as kept when no file answers to it.
QString onDiskPath(std::string_view field) {
    // Drops the blanks that pad the field. For a field of blanks alone find_last_not_of gives
    // npos, and npos + 1 wraps to 0, so stored is empty; the test for that below then discards
    // whatever the lookup returned.
    const std::string_view stored = field.substr(0, field.find_last_not_of(' ') + 1);
    if (const std::optional<std::filesystem::path> found = platform::resolveExisting(stored); found && !stored.empty())
        return QString::fromStdString(found->string());
    return QString::fromStdString(fieldText(field));
}

}  // namespace

COvtTreV::COvtTreV(ui::Document& document, QWidget* parent) : ui::TreeView(document, parent) {
    // A double-click runs a task here, so it must not open or close the node as well.
    tree()->setExpandsOnDoubleClick(false);
    connect(tree(), &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) { doubleClicked(item); });
    // Opening and closing both restart the timer, which doubleClicked compares with the system's
    // double-click interval.
    connect(tree(), &QTreeWidget::itemExpanded, this, [this] { expanded_.start(); });
    connect(tree(), &QTreeWidget::itemCollapsed, this, [this] { expanded_.start(); });
}

void COvtTreV::SetLabels(bool refresh) {
    const bool french = shell::AppLanguage() == shell::kFrench;
    // Each pass starts again from the bare table texts. The values below are appended, so without
    // this reset a second update would show them twice.
    for (const NodeSpec& spec : kNodes)
        labels_[std::size_t(spec.node)] = QString::fromUtf8(french ? spec.french : spec.english);
    const int32_t edition = DEVICE.IODFLT(17);
    std::string unavailable;
    for (std::size_t k = 0; k < kRatingNodes.size(); ++k) {
        QString& text = labels_[std::size_t(kRatingNodes[k])];
        // Edition 10 names the five nodes from kRatingLabels. Edition 11 names the first two and
        // takes the technical ones back from the tree items, since the loop above has already
        // overwritten labels_; on the first build there are no items yet and they stay empty.
        // Other editions give all five the same text from the core's list.
        if (edition == 10) {
            text = QString::fromUtf8(french ? kRatingLabels[k].second : kRatingLabels[k].first);
        } else if (edition == 11) {
            // The technical nodes keep the labels they had.
            if (k == 0) text = QString::fromUtf8(french ? kRatingLabels[0].second : kRatingLabels[0].first);
            else if (k == 1) text = QStringLiteral("Dunvale Power Update Report");
            else text = items_[std::size_t(kRatingNodes[k])] ? items_[std::size_t(kRatingNodes[k])]->text(0) : QString();
        } else {
            // Fetched for the first node that needs it and reused for the others.
            if (unavailable.empty()) shell::GetCoreListItem(kRatingUnavailableList, 1, unavailable);
            text = QString::fromStdString(unavailable);
        }
    }
    const auto append = [this](N node, const QString& value) { labels_[std::size_t(node)] += value; };
    append(N::FileIdLine, QString::fromStdString(fieldText(RAWCHR.BLDCOD.view())));
    append(N::EnteredByLine, QString::fromStdString(fieldText(RAWCHR.BLDNAM().view())));
    std::array<char, kDateBufferSize> date{};
    // Preset to a failure, so the date is appended only when EDATESTR reports 0. The buffer starts
    // zeroed and strnlen stops at the first zero or after 10 characters: a text of 16 characters
    // is cut to 10, one of 8 is kept whole.
    int32_t status = -1;
    EDATESTR(kHouseDate, status, date.data());
    if (status == 0) append(N::EntryDateLine, QString::fromLatin1(date.data(), int(strnlen(date.data(), kDateLength))));
    append(N::ApplicationLine, applicationName(QEM001.QemOpt(165), refresh));
    append(N::RegionLine, regionName(QEM001.QemOpt(1), french));
    std::string city;
    // When the weather location has no name to give, the line keeps its bare label.
    if (GetWeatherLocationName(QEM001.QemOpt(1), QEM001.QemOpt(26), city, shell::AppLanguage()))
        append(N::CityLine, QString::fromStdString(city));
    // A nonzero NOHSE means that no house is present, so no year is shown; run reads the flag in
    // the same way.
    if (DEVICE.NOHSE == 0) append(N::YearLine, QString::number(QEM001.QemOpt(2)));
    append(N::DefaultLibraryNode, QString::fromStdString(COVTWINApp::instance().values().StructureLibraryPath.string()));
    append(N::FuelCostLibraryNode, onDiskPath(FILNAM.FCPTH.view()));
}

void COvtTreV::onInitialUpdate() {
    skipNextUpdate_ = false;
    // Forgets earlier openings and closings, so that they cannot swallow the first double-click on
    // the new tree.
    expanded_.invalidate();
    tree()->setRootIsDecorated(true);
    tree()->setIconSize(QSize(16, 16));
    SetLabels(false);
    const std::array<QIcon, 3> icons{QIcon(ui::resourcePixmap(kRootIcon)), QIcon(ui::resourcePixmap(kLineIcon)),
                                     QIcon(ui::resourcePixmap(kTaskIcon))};
    for (const NodeSpec& spec : kNodes) {
        auto* node = spec.parent == N::Count ? new QTreeWidgetItem(tree()) : new QTreeWidgetItem(item(spec.parent));
        node->setText(0, labels_[std::size_t(spec.node)]);
        node->setIcon(0, icons[std::size_t(spec.image)]);
        // The item carries its TreeNode number, which doubleClicked reads back to learn what was
        // clicked.
        node->setData(0, Qt::UserRole, static_cast<int>(spec.node));
        items_[std::size_t(spec.node)] = node;
    }
}

// Can be called before onInitialUpdate has created the items; the first item being null shows
// this. Afterwards only texts change, so the items and their open or closed state remain.
void COvtTreV::onUpdate(ui::View*, int) {
    if (items_[0] == nullptr) return;  // before the tree was built
    SetLabels(true);
    for (std::size_t k = 0; k < kTreeNodeCount; ++k) items_[k]->setText(0, labels_[k]);
}

void COvtTreV::doubleClicked(QTreeWidgetItem* clicked) {
    // The double-click whose first click opened or closed a node runs nothing.
    if (expanded_.isValid() && expanded_.elapsed() <= QApplication::doubleClickInterval()) {
        // Clearing the timer limits the effect to this one double-click; the next one runs its
        // task even if it follows quickly.
        expanded_.invalidate();
        return;
    }
    // Root nodes have no parent and no command, so they end here without a beep.
    if (clicked == nullptr || clicked->parent() == nullptr) return;
    const auto node = static_cast<N>(clicked->data(0, Qt::UserRole).toInt());
    if (isInformationLine(node)) {
        ui::Dialog::beep();
        return;
    }
    run(node);
}

void COvtTreV::run(N node) {
    CMainFrame* frame = COVTWINApp::instance().frame();
    const bool noHouse = DEVICE.NOHSE != 0;
    const int32_t edition = DEVICE.IODFLT(17);
    auto* house = dynamic_cast<COVTWINDoc*>(&document());
    // The graph and the reconciliation report need a result from this document and a house that is
    // present and open. A document of another class makes the cast null, which counts as not
    // reconciled.
    const bool reconciled = house && house->Reconciled && !noHouse && DEVICE.HSEOPN != 0;
    int command = 0;
    bool beep = false;
    switch (node) {
        // Six tasks share one command, so the command itself is not told which of them was
        // clicked.
        case N::ProjectId: case N::MainSelectors: case N::BuildingEnvelope: case N::Mechanicals: case N::Garage:
        case N::EnvelopeCheck: command = 32858; break;
        case N::Calculation: command = 32805; beep = noHouse; break;
        case N::UtilityData: command = 32870; break;
        case N::ReconcileSetupNode: command = 32879; break;
        case N::ViewGraph: command = 32880; beep = !reconciled; break;
        case N::ViewReconReport: command = 32881; beep = !reconciled; break;
        case N::PrintReconReport: command = 32882; beep = !reconciled; break;
        case N::BasicReportNode: command = 32866; beep = noHouse; break;
        case N::UpgradeReportNode: command = 32860; break;
        case N::RatingReportNode:
            // Up to edition 9 the node does nothing, without a beep. Edition 10 runs the command
            // if there is a house, and later editions beep. The upgrade node below differs: it
            // runs from edition 10 on and does not ask for a house.
            if (edition <= 9) return;
            command = 32895;
            beep = noHouse || edition > 10;
            break;
        case N::RatingUpgradeNode:
            if (edition <= 9) return;
            command = 32896;
            break;
        case N::TechSetupNode: command = 32869; break;
        case N::TechViewNode: command = 32867; beep = noHouse; break;
        case N::TechPrintNode: command = 32868; beep = noHouse; break;
        case N::RatingTechSetupNode: case N::RatingTechViewNode: case N::RatingTechPrintNode:
            // Outside edition 10 these three nodes do nothing. Within it, setup works without a
            // house, while viewing and printing beep: with NOHSE nonzero, RatingTechViewNode
            // selects 32899 but the command is not run.
            if (edition != 10) return;
            command = node == N::RatingTechSetupNode ? 32901 : node == N::RatingTechViewNode ? 32899 : 32900;
            beep = node != N::RatingTechSetupNode && noHouse;
            break;
        case N::CompareNode: command = 32862; break;
        case N::DefaultLibraryNode: command = 32845; break;
        case N::FuelCostLibraryNode: command = 32887; break;
        case N::FuelRatesNode: command = 32874; break;
        default: return;
    }
    // A command that is disabled beeps as a refused one does.
    if (beep || frame == nullptr || !frame->runCommand(command)) ui::Dialog::beep();
}

}  // namespace ovt::lumiva
