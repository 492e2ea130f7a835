// The calculation result dialogs: one case, or the base case beside the
// upgrade case, each in the general layout or in the rating layout that
// adds the air-change lines. The values are what the calculation left in
// the core's records; a two-case dialog shows the copies the Calculations
// command took after each case's run.
#pragma once

#include <array>
#include <cstdint>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

// The results of one case, copied from SUMMR1, RAWDAT and FUELC01 after its
// calculation.
class CalcResultSet {
public:
    // The results the records hold now.
    static CalcResultSet fromRecords();

    float ASDHEC = 0;  // designed energy, MJ
    float Z7KTAR = 0;  // target energy, MJ
    float GenDes88 = 0;  // 1 when the required ventilation capacity applies
    std::array<float, 6> FCTOT{};  // annual cost per fuel, (6) the total
    bool priced = true;  // false when the calculation could not price the fuels (FCDone): no rates

    // GenDat(k) for the copied elements: 62, 71 to 77, 79, 82 to 95.
    float GenDat(std::size_t k) const;
    float& GenDat(std::size_t k);

private:
    std::array<float, 96> genDat_{};
};

// The two copies of the Calculations command, kept as long as the program
// runs and rewritten by each calculation with an upgrade case.
struct CaseResults {
    CalcResultSet base;
    CalcResultSet upgrade;
};
CaseResults& caseResults();

inline constexpr int32_t kNoRateString = 62508;  // a fuel used without a rate: "no rate"
inline constexpr int32_t kResultTemplate = 321;
inline constexpr int32_t kResultVentTemplate = 20097;
inline constexpr int32_t kResultUpgTemplate = 20092;
inline constexpr int32_t kResultUpgVentTemplate = 20098;

// What the four dialogs share: the layout chosen by the class, the cells
// filled from the result sets at start, nothing written back.
class ResultDialog : public ui::Dialog {
protected:
    ResultDialog(int32_t englishTemplate, int languageSlot, bool rating, const CalcResultSet& base,
                 const CalcResultSet* upgrade);
    bool onInitDialog() override;

private:
    // The quantity and cost cells of one case (the base case's cells or the upgrade's).
    void showCase(const CalcResultSet& results, bool upgradeCells);

    bool rating_;
    CalcResultSet base_;
    const CalcResultSet* upgrade_;
};

class CResultDlg : public ResultDialog {
public:
    CResultDlg()
        : ResultDialog(kResultTemplate, shell::dialogSlot("CResultDlg"), false, CalcResultSet::fromRecords(),
                       nullptr) {}
};

class CResultVentDlg : public ResultDialog {
public:
    CResultVentDlg()
        : ResultDialog(kResultVentTemplate, shell::dialogSlot("CResultVentDlg"), true, CalcResultSet::fromRecords(),
                       nullptr) {}
};

class CResultUpgDlg : public ResultDialog {
public:
    explicit CResultUpgDlg(const CaseResults& copies)
        : ResultDialog(kResultUpgTemplate, shell::dialogSlot("CResultUpgDlg"), false, copies.base, &copies.upgrade) {}
};

class CResultUpgVentDlg : public ResultDialog {
public:
    explicit CResultUpgVentDlg(const CaseResults& copies)
        : ResultDialog(kResultUpgVentTemplate, shell::dialogSlot("CResultUpgVentDlg"), true, copies.base,
                       &copies.upgrade) {}
};

// The rating layout serves the rating programme's applications (QemOpt(165) 2 or 4).
bool ratingApplication();

}  // namespace ovt::lumiva
