// CLIBView: the structure library window's form (template 102), showing the
// document's current record. The document decides which record is current
// and asks the view to show it (LoadRecord) or to hand back what the user
// typed (SaveRecord); the form's own rules tie its controls together and
// ask the core for the thermal resistances of listed assemblies.
#pragma once

#include <array>
#include <map>
#include <cstdint>
#include <string>

#include <QString>

#include "app/shell/language_switch.h"
#include "app/structure_library/library_record.h"
#include "platform/ui/dialog.h"
#include "platform/ui/other_views.h"

namespace ovt::lumiva {

class CLIBDoc;

inline constexpr int32_t kLibraryFormTemplate = 102;
inline constexpr int32_t kUnitsQuestion = 62482;
inline constexpr int kUnitsCombo = 1085;

// The form's controls with their exchange and rules.
class CLIBForm : public ui::Dialog {
public:
    explicit CLIBForm(CLIBDoc& document);

    // The lists filled and the first record shown (the view's initial update).
    void initialUpdate();
    void LoadRecord();
    int SaveRecord(structlib::CLibRecord& out);
    void SetUnitLabels(int units);
    int units() const { return units_; }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;

public:
    // The controls and core working values of a ceiling and of a wall kind.
    struct Ceiling;
    struct Wall;

private:

    void onUnitsChanged();
    void fillDependentLists();
    void fillUnitLists();
    void fillInsulationList(const Ceiling& c);
    void onRoofType(const Ceiling& c);
    void ceilingInsulationRule(const Ceiling& c);
    void ceilingResistance(const Ceiling& c);
    void onWallType(const Wall& w);
    void wallStateRule(const Wall& w);
    void wallResistance(const Wall& w);
    void onHeatingFuel();
    void onHotWaterFuel();
    void roofColourRule();
    void airTightnessRule();
    void doorTypeRule();
    void keepTypedDoorValue();
    void windowFramesRule();
    void glazingRule();
    void kneewallRule();
    void editCode(int button);
    void showResistance(int edit, float value);
    int selection(int combo) const;
    void select(int combo, int index);
    bool fill(int combo, int list);
    std::string caption(int button) const;
    void setCaption(int button, const std::string& code);
    void captionsFromRecord();
    void captionsToRecord(structlib::CLibRecord& r) const;
    void rememberShown();
    void keepUntouched(structlib::CLibRecord& taken) const;
    // Runs a change handler unless a load or another rule is filling the
    // controls (the toolkit reports programmatic changes too).
    void handle(ui::ControlEvent event, int id, void (CLIBForm::*rule)());

    CLIBDoc& document_;
    structlib::CLibRecord shown_;
    structlib::CLibRecord stored_;  // the record as the document holds it
    std::map<int, QString> shownTexts_;
    std::map<int, int> shownIndexes_;
    std::string zone_;  // ZoneKey in UTF-8
    int kneewall_ = 0;
    int units_ = 0;
    int previousUnits_ = 0;  // the units the shown numbers are in
    // Remembered selections of the six list roots: flat and sloped roof
    // type, main and basement wall type, heating and hot-water fuel.
    std::array<int, 6> remembered_{-1, -1, -1, -1, -1, -1};
    std::array<QString, 12> savedCaptions_;
    bool busy_ = false;
};

class CLIBView : public ui::FormView {
public:
    explicit CLIBView(CLIBDoc& document);

    CLIBForm& libraryForm() const { return static_cast<CLIBForm&>(form()); }
    void LoadRecord() { libraryForm().LoadRecord(); }
    int SaveRecord(structlib::CLibRecord& out) { return libraryForm().SaveRecord(out); }
    void SetUnitLabels(int units) { libraryForm().SetUnitLabels(units); }

    void onInitialUpdate() override { libraryForm().initialUpdate(); }

private:
    // After a switch of the program's language: the record shown is kept,
    // and the form made again from its template in the new language.
    void followLanguage();
};

}  // namespace ovt::lumiva
