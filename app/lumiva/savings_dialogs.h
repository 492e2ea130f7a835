// The energy savings calculator's windows: the set-up of the measures with
// their costs and run options, the results table the core's savings run
// left in QEM001 (a grid of the switched-on columns), and the chooser of
// those columns (at most six of the seven).
#pragma once

#include <array>
#include <cstdint>

#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kSavingsSetupTemplate = 408;
inline constexpr int32_t kSavingsResultsTemplate = 409;
inline constexpr int32_t kSelectFieldsTemplate = 444;
inline constexpr int kSavingsCalculateButton = 1113, kSavingsResetButton = 1878;
inline constexpr int kSavingsPrintButton = 1113, kSelectFieldsButton = 1891, kSavingsGrid = 1805;
inline constexpr std::size_t kMeasures = 16;  // measures 2..17
inline constexpr std::size_t kResultColumns = 7;

// The set-up's values: cost and switch of measures 2..17 (at 0..15), the
// "Windows" option (ECMflags(31)) and "Individually" (ECMflags(32)).
struct SavingsMeasures {
    std::array<float, kMeasures> costs{};
    std::array<int, kMeasures> chosen{};
    int windows = 0;
    int individually = 0;

    static SavingsMeasures fromRecords();
    // Into QEM001; without the "Windows" option the four orientations are off.
    void toRecords() const;
    // True when QEM001 has a measure of 2..17 switched on.
    static bool anyInRecords();
};

class CSavingsSetupDlg : public ui::Dialog {
public:
    CSavingsSetupDlg() : Dialog(kSavingsSetupTemplate, shell::dialogSlot("CSavingsSetupDlg")) {}
    SavingsMeasures values;

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void enableOrientations(bool enable);
    void OnCalculate();
    void OnResetFlags();
};

// The columns shown: FieldOn(k) nonzero for column k.
class CSelFieldsDlg : public ui::Dialog {
public:
    CSelFieldsDlg() : Dialog(kSelectFieldsTemplate, shell::dialogSlot("CSelFieldsDlg")) {}
    std::array<int, kResultColumns> FieldOn{1, 1, 1, 1, 1, 0, 1};

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    void onBoxClicked(std::size_t column);
    int32_t DialogReady = 0;
};

// The results: the row labels of core list 1048 and the switched-on
// columns of the program's column switches (EscColumnFlags 1..7).
class CSavingsCalcDlg : public ui::Dialog {
public:
    CSavingsCalcDlg() : Dialog(kSavingsResultsTemplate, shell::dialogSlot("CSavingsCalcDlg")) {}

protected:
    bool onInitDialog() override;

private:
    void SetupColumns();
    void FillRows();
    void OnSelectFields();
};

// Twips of the grid's widths in pixels of the window's resolution.
int twipsToPixels(int twips, int dotsPerInch);

}  // namespace ovt::lumiva
