// The basement editor's rows, shared by the house page (CBSMTPg) and the
// library dialog form (CBSMTDlg): structure type, interior and exterior
// wall insulation, pony wall, floor header and basement slab. Each row
// offers a choice from a core list, a code or a typed value; the quick-entry
// operations work out its resistance. The page also runs the composite
// calculator for its rows; the dialog form has none and follows its own
// slab coverage rule.
#pragma once

#include <QString>

#include <string>

#include "app/lumiva/foundation/basement_rules.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

// What the editor shows: combo indices, values in the house's (or the
// library's) units, codes as their buttons show them.
struct BasementValues {
    int structure = kConcrete;  // 0 concrete, 1 wood walls on concrete, 2 wood walls and floor
    int woodFloor = 0;          // 1 while the structure type is 2
    int interiorCoverage = 1, interiorInsulation = -1;
    int exteriorCoverage = 1, exteriorInsulation = -1;
    int ponyStructure = 1, ponyInsulation = 1;
    int headerInsulation = -1;
    int slabCoverageIndex = -1, slabInsulation = -1;
    int slabCoverageCode = 1;  // 1..10: the selected item's leading digit + 1
    float interiorValue = 0, exteriorValue = 0, ponyValue = 0, headerValue = 0, slabValue = 0;
    int edge = 0, skirt = 0;  // 1 checked
    std::string slabCode = "00000", wallCode = "000000", ponyCode = "0000000000", headerCode = "0000000000";
};

namespace basement {

inline constexpr int kStructureFirst = 1000, kStructureSecond = 1001, kStructureThird = 1002;
inline constexpr int kInteriorCoverage = 1819, kInteriorInsulation = 1821, kWallCode = 1825, kInteriorValue = 1826,
                     kInteriorDetails = 1827;
inline constexpr int kExteriorCoverage = 1820, kExteriorInsulation = 1822, kExteriorValue = 1828,
                     kExteriorDetails = 1835;
inline constexpr int kPonyStructure = 1823, kPonyInsulation = 1824, kPonyCode = 1372, kPonyValue = 1566,
                     kPonyDetails = 1684;
inline constexpr int kHeaderInsulation = 1829, kHeaderCode = 1373, kHeaderValue = 1567, kHeaderDetails = 1836;
inline constexpr int kSlabCoverage = 1833, kSlabInsulation = 1830, kSlabCode = 1831, kSlabValue = 1832,
                     kSlabDetails = 1838;
inline constexpr int kEdge = 1811, kSkirt = 1812;

// The editor's rows on a page or dialog built from template 416 or 20078.
class BasementEditor {
public:
    BasementEditor(ui::Dialog& dialog, BasementValues& values, BasementForm form)
        : d_(dialog), v_(values), form_(form) {}

    // The user's actions on the controls.
    void connect();
    void exchange(ui::DataExchange& dx);

    // Page: the first initialisation of a window, every activation.
    void initialisePage();
    void activatePage();
    // Dialog form: its initialisation, and the code read back at OK.
    void initialiseDialog(int basementKind);
    void readCodesBack();

    void LoadFromModel();
    void StoreToModel();
    int GetInsulationPlacement() const;
    void ApplyStructureType();
    void ResetSlabRow();
    void ReopenSlabRow();
    void UpdatePonyWallValue();

private:
    bool page() const { return form_ == BasementForm::Page; }
    bool metric() const;
    bool concrete() const;
    int interiorCoverageList() const;
    int exteriorCoverageList() const;
    bool composite(int row) const;
    bool read() { return d_.updateData(true); }
    void push() { d_.updateData(false); }
    void enable(int id, bool on) { d_.enableControl(id, on); }
    void enableDetails(int id, bool on);

    // Lists.
    void fillInteriorInsulation();
    void fillPonyStructures();
    void fillPonyInsulation(int structure);
    void fillSlabInsulationByCode(int code);
    void showMarker(int insulationCombo);
    bool ponyMarkerShown() const;
    void appendPonyMarker();
    void removePonyMarker();

    // The rule after a wall-row change and its slab row.
    void runRule();
    void afterWallChange(int row, bool wallsWereInsulated);
    void slabAfterWallChange(bool wallsWereInsulated, int slabCode, const QString& slabCoverage);
    void closeSlabRow();
    void openSlabRow(int code);

    // The operations.
    void interiorOperation();
    void exteriorOperation();
    void headerOperation(int index);
    void showStoredHeader();
    bool headerValueTyped() const;
    void slabOperation(int index, int code);

    // Handlers.
    void onStructure(int type);
    void onInteriorCoverage();
    void onExteriorCoverage();
    void onInteriorInsulation();
    void onExteriorInsulation();
    void onWallCode();
    void onPonyStructure();
    void onPonyCode();
    void onHeaderInsulation();
    void onHeaderCode();
    void onSlabCoverage();
    void onSlabInsulation();
    void onSlabCode();
    void onDetails(int row);

    // Activation steps.
    void activateHeader();
    void activatePony();
    void activateInterior();
    void activateExterior();
    void activateEdgeAndSkirt();
    void activateSlab();
    void slabRowByCode(int code);

    ui::Dialog& d_;
    BasementValues& v_;
    BasementForm form_;
    int previousStructure_ = kConcrete;
    int lastRow_ = kNoRow;
    int ponyUnits_ = 0;
    int lastPonyStructure_ = -1;
    std::string marker_;
};

}  // namespace basement
}  // namespace ovt::lumiva
