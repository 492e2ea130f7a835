// The record-editing dialogs of Tabulo's main dialog: a new upgrade or
// recommendation row (132) and the File ID to find (150).
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace ovt::tabulo {

// The cost and energy-savings fields of an upgrade row with their labels.
// Recommendations have neither; upgrades have a cost, and energy savings
// only in the utility's upgrade report.
struct CostSavingsFields {
    int cost, costLabel, savings, savingsLabel;
};
void showCostSavings(ui::Dialog& dialog, const CostSavingsFields& fields, bool recommendation,
                     const std::string& reportType);

class CUpgrades : public ui::Dialog {
public:
    CUpgrades(std::string reportType, int language, QWidget* parent = nullptr);

    int m_nLang;
    std::string m_strReportType;
    long m_lCost = 0;
    std::string m_strDescription;
    std::string m_strTitle;
    long m_lEnergySavings = 0;
    int m_nKind = 0;  // 0 upgrade, 1 recommendation

    void ShowCostSavings(bool recommendation);

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    bool onInitDialog() override;
    void onOK() override;
};

class CTabuloFind : public ui::Dialog {
public:
    explicit CTabuloFind(int language, QWidget* parent = nullptr);

    int m_nLang;
    std::string m_strSearch;

protected:
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;
};

}  // namespace ovt::tabulo
