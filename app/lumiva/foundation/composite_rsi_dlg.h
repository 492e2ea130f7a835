// The composite RSI/R calculator: one effective thermal resistance for a
// component whose area is made of up to three sections and a remainder,
// each with its share of the area (whole percent) and its resistance, in
// the house's units. OK writes the composite into the component's value
// element of QEM001, keeps the section table beside it and sets the
// component's composite flag, which makes its editor lock its insulation
// choices; OK at 100 % of the component's default value clears the flag.
//
// The opener calls SetComponent, may set the film switches, stores the
// component's current single value into its default element
// (compositeDefault) and runs the dialog modally.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "app/shell/language_switch.h"
#include "core/records/fields.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kCompositeRsiTemplate = 20001;
// The Details buttons' list of one item: the marker an editor shows in
// place of the insulation choices of a component with a composite value.
inline constexpr int32_t kCompositeMarkerList = 1043;

// The components the calculator serves: 0 (no opener), 1 flat ceiling,
// 2 sloped ceiling, 3 main walls, 4 exposed floor, 8 pony wall,
// 9 foundation walls, 10 exterior basement wall insulation, 11 floor header,
// 12 slab or basement floor, 13 floor above a crawl space.
inline constexpr int kCompositeFlatCeiling = 1, kCompositeSlopedCeiling = 2, kCompositeMainWalls = 3,
                     kCompositeExposedFloor = 4, kCompositePonyWall = 8, kCompositeFoundationWalls = 9,
                     kCompositeExteriorWalls = 10, kCompositeFloorHeader = 11, kCompositeSlab = 12,
                     kCompositeCrawlFloor = 13;

// Where a component lives in QEM001 (QemRel and QemRelFlg elements).
struct CompositeComponent {
    int number;
    int32_t valueElement;    // the composite value, and the flag's element
    int32_t defaultElement;  // the single value the opener stored
    int32_t tableElement;    // eight elements: four shares, four resistances
    int32_t captionSuffix;   // string id; 0 for none
    bool film;               // film-corrected (component 9 unless m_bNoFilm)
};
// The component's entry, or nullptr for a number that has none (5 to 7 and
// anything else outside the table).
const CompositeComponent* compositeComponent(int number);

// The component's elements of QEM001; the number must be in the table.
R4& compositeValue(int number);
I4& compositeFlag(int number);
R4& compositeDefault(int number);

// Shares (percent) and resistances of sections 1 to 3 and the remainder.
struct CompositeSections {
    std::array<int, 4> share{100, 0, 0, 0};
    std::array<float, 4> resistance{0, 0, 0, 0};
};

// The film resistance of a film-corrected component in the house's units.
float compositeFilm(int number, int filmSet, bool metric);
// The composite in single precision: with a film, area-weighted
// conductances of each row plus the film, less the film; without,
// 100 over the sum of share / resistance.
float compositeResistance(const CompositeSections& sections, const float* film);

// The section edits of a composite calculator's template (shares 1673,
// 1675, 1677; resistances 1674, 1676, 1678, 1680) read without messages:
// false, and the sections unchanged, when one does not read or is out of
// range (shares 0..100, resistances 0..200).
bool readCompositeSections(const ui::Dialog& dialog, CompositeSections& sections);
// False, with the core's message for the first of sections 1 to 3 and the
// remainder that has a share but no resistance (10192 to 10195).
bool sectionsHaveResistances(const CompositeSections& sections);

class CCompositeRsiDlg : public ui::Dialog {
public:
    explicit CCompositeRsiDlg(QWidget* parent = nullptr)
        : Dialog(kCompositeRsiTemplate, shell::dialogSlot("CCompositeRsiDlg"), parent) {}

    // Must be called before the dialog runs; a number outside the table
    // makes the dialog close at once with Cancel, writing nothing.
    void SetComponent(int component) { m_nComponent = component; }

    int m_bNoFilm = 0;   // 1: component 9 without film correction
    int m_nFilmSet = 0;  // the film resistances: 0, 1, any other value

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    const CompositeComponent* component() const { return compositeComponent(m_nComponent); }
    bool filmApplies() const;
    float compute() const;
    void showResult();
    void showRemainder();
    // The edits into the members without messages; false (members
    // unchanged) when one does not read or is out of range.
    bool readQuietly();
    // The members into the controls; the edits' change handlers rest meanwhile.
    void pushToControls();
    void recalculate();
    void onShareChange(int row);
    void restoreDefaults();
    // The zero-resistance and low-value checks of OK; false keeps the dialog open.
    bool confirmSections() const;
    void writeComponent() const;

    int m_nComponent = -1;
    CompositeSections sections_;  // m_nPct1..3, m_nPctRest, m_fRsi1..3, m_fRsiRest
    std::string m_strResult;
    std::string m_strUnit;
    float m_fResult = 0;
    int m_bComposite = 0;
    bool pushing_ = false;
};

}  // namespace ovt::lumiva
