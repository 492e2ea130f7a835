// The project tree, the house document's only view: the identification of
// the open house and the libraries in use, and the tasks the user can run
// on the house; a double-click on a task runs its menu command.
#pragma once

#include <array>

#include <QElapsedTimer>
#include <QString>

#include "platform/ui/other_views.h"

class QTreeWidgetItem;

namespace ovt::lumiva {

enum class TreeNode {
    BuildHouseRoot, ProjectId, FileIdLine, EnteredByLine, EntryDateLine, ApplicationLine, MainSelectors, RegionLine,
    CityLine, YearLine, BuildingEnvelope, Mechanicals, Garage, EnvelopeCheck, Calculation,
    ReconcileRoot, UtilityData, ReconcileSetupNode, ViewGraph, ViewReconReport, PrintReconReport,
    ReportsRoot, BasicReportNode, UpgradeReportNode, RatingReportNode, RatingUpgradeNode, TechSetupNode, TechViewNode,
    TechPrintNode, RatingTechSetupNode, RatingTechViewNode, RatingTechPrintNode, CompareNode,
    LibraryRoot, DefaultLibraryNode, FuelCostLibraryNode, FuelRatesNode, Count
};
inline constexpr std::size_t kTreeNodeCount = static_cast<std::size_t>(TreeNode::Count);
inline constexpr int32_t kRatingUnavailableList = 628;

class COvtTreV : public ui::TreeView {
public:
    explicit COvtTreV(ui::Document& document, QWidget* parent = nullptr);

    void onInitialUpdate() override;
    void onUpdate(ui::View* sender, int hint) override;

    QTreeWidgetItem* item(TreeNode node) const { return items_[static_cast<std::size_t>(node)]; }
    const QString& label(TreeNode node) const { return labels_[static_cast<std::size_t>(node)]; }

private:
    void SetLabels(bool refresh);
    void doubleClicked(QTreeWidgetItem* item);
    void run(TreeNode node);

    std::array<QTreeWidgetItem*, kTreeNodeCount> items_{};
    std::array<QString, kTreeNodeCount> labels_;
    bool skipNextUpdate_ = false;
    QElapsedTimer expanded_;  // since a node was last opened or closed
};

}  // namespace ovt::lumiva
