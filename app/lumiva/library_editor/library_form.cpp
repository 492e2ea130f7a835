/*
 * Shows one record of a structure library, lets the user's choices drive lists, enabled controls
 * and resistances, and hands the edited record back. LoadRecord copies the current record into
 * shown_, which the controls exchange with, and stored_, the values to give back for untouched
 * controls. The rules pass choices to the core through LIBREC1 and LIBREC2, call QEMFUN, and put
 * the resulting code and resistance back on the form. SaveRecord reads the controls, restores what
 * was left alone and fills the caller's record. busy_ keeps the changes a rule makes from starting
 * further rules, and initialUpdate must fill the lists before a record is loaded.
 */
#include "app/lumiva/library_editor/library_form.h"

#include <algorithm>
#include <map>
#include <vector>

#include <QAbstractButton>
#include <QComboBox>

#include "app/codes/code_holders.h"
#include "app/lumiva/library_document.h"
#include "app/lumiva/library_editor/foundation_buttons.h"
#include "app/shell/core_lists.h"
#include "app/shell/dialog_data.h"
#include "app/shell/field_text.h"
#include "app/structure_library/record_form_limits.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "platform/message_box.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

using structlib::CLibRecord;
using namespace structlib;  // the form's lists and ranges

constexpr int kCeilingInsulationList = 569;  // the template's list until a roof type chooses one
// Caption given when a ceiling's or the main wall's resistance is typed instead of coming from a
// code; its ten characters fill the core's code field.
constexpr const char* kZeroCode = "0000000000";
constexpr std::size_t kRToRsi = 7;  // CNVFAC: RSI per R, a door's table value shown in R

// The twelve labels whose captions carry units, in the order of the saved captions.
constexpr std::array<int, 12> kUnitLabels{1723, 1724, 1725, 1727, 1728, 1729, 1730, 1726, 1731, 1732, 1733, 1735};

// While the form is open a button's caption is the working copy of its code, and this table ties
// the caption to the record member. The kind picks the editor that editCode opens.
struct CodeButton {
    int id;
    std::string CLibRecord::*member;
    int kind;  // construction-code kind; 0 lintel, -1 window
};
constexpr int kLintel = 0, kWindow = -1;
const std::array<CodeButton, 19> kCodeButtons{{
    {1006, &CLibRecord::FlatCeilingCode, 13},        {1007, &CLibRecord::SlopedCeilingCode, 13},
    {1020, &CLibRecord::MainWallCode, 12},           {1027, &CLibRecord::SecondWallCode, 12},
    {1576, &CLibRecord::MainFloorHeaderCode, 12},    {1113, &CLibRecord::BasementFloorHeaderCode, 12},
    {1717, &CLibRecord::KneewallCode, 12},           {1025, &CLibRecord::ExposedFloorCode, 14},
    {1026, &CLibRecord::FloorAboveBasementCode, 26}, {1716, &CLibRecord::FloorAboveCrawlCode, 14},
    {1034, &CLibRecord::CrawlSlabPerimeterCode, 14}, {1035, &CLibRecord::CrawlSlabCentreCode, 14},
    {1036, &CLibRecord::SlabPerimeterCode, 14},      {1037, &CLibRecord::SlabCentreCode, 14},
    {1047, &CLibRecord::BasementSlabPerimeterCode, 14}, {1084, &CLibRecord::BasementSlabCentreCode, 14},
    {1021, &CLibRecord::MainWallLintelCode, kLintel}, {1029, &CLibRecord::SecondWallLintelCode, kLintel},
    {1033, &CLibRecord::WindowCode, kWindow},
}};

// Level rows: wall height, wall thickness and floor area factor controls.
constexpr std::array<std::array<int, 3>, 10> kLevels{{{1043, 1049, 1054}, {1583, 1585, 1079}, {1042, 1048, 1053},
                                                     {1044, 1050, 1055}, {1045, 1051, 1056}, {1046, 1052, 1057},
                                                     {1584, 1078, 1083}, {1058, 1075, 1080}, {1073, 1076, 1081},
                                                     {1074, 1077, 1082}}};

// Strips blanks only, not tabs. \" 2.5 \" has its first other character at 1 and its last at 3, so
// three characters are kept; an empty or all-blank text gives an empty string.
std::string trimmed(std::string_view text) {
    const std::size_t end = text.find_last_not_of(' ');
    const std::size_t start = text.find_first_not_of(' ');
    return end == std::string_view::npos ? std::string() : std::string(text.substr(start, end - start + 1));
}

std::string fieldText(const Chars<10>& field) {
    std::string text;
    shell::FieldToString(field.data(), 10, text);
    return text;
}

}  // namespace

// A ceiling's controls and the core's working values for it.
struct CLIBForm::Ceiling {
    // The first four are control ids; op is the operation number passed to QEMFUN.
    int roof, insulation, code, edit, op;
    // Positions in the core's working arrays: the first two in LibOpt, codeSlot in LIBSTR and
    // valueSlot in LibRel.
    std::size_t roofSlot, insulationSlot, codeSlot, valueSlot;
    float CLibRecord::*rsi;
    // Position in remembered_ of the last roof type acted on; LoadRecord fills that array in the
    // same order.
    std::size_t remembered;
    std::array<int, 4> roofItems;  // item number in list 468 by roof-type index
};
struct CLIBForm::Wall {
    // qemRow selects the wall's row in QemLst, where column 1 names the list of types and column
    // type + 2 the insulation list of that type, so type 0 uses column 2.
    int type, insulation, code, edit, op, qemRow;
    std::size_t typeSlot, insulationSlot, codeSlot, valueSlot;
    float CLibRecord::*rsi;
    std::size_t remembered;
    bool typedValueResetsCode;
};

namespace {
// The value slots 4, 7, 12 and 16 and code slots 1, 2, 3 and 7 in these four tables are also
// written as plain numbers in LoadRecord and must agree with it. For the flat ceiling, combo index
// 3 is sent to the core as item 5, because entries were removed from its list.
const CLIBForm::Ceiling kFlat{1010, 1581, 1006, 1568, 28, 3, 4, 1, 4, &CLibRecord::FlatCeilingRsi, 0, {1, 2, 3, 5}};
const CLIBForm::Ceiling kSloped{1013, 1582, 1007, 1567, 29, 5, 6, 2, 7, &CLibRecord::SlopedCeilingRsi, 1, {1, 4, 6, 4}};
const CLIBForm::Wall kMainWall{1008, 1570, 1020, 1571, 30, kMainWallListRow, 8, 9, 3, 12,
                               &CLibRecord::MainWallRsi, 2, true};
const CLIBForm::Wall kBasementWall{1009, 1573, 1027, 1574, 31, kBasementWallListRow, 11, 12, 7, 16,
                                   &CLibRecord::SecondWallRsi, 3, false};
}  // namespace

CLIBForm::CLIBForm(CLIBDoc& document)
    : Dialog(kLibraryFormTemplate, shell::dialogSlot("CLIBView")), document_(document) {}

// Connects an event to a rule without arguments. Rules select items and refill lists, which can
// raise the same events again; while busy_ is set those are dropped, so a rule runs once per user
// action.
void CLIBForm::handle(ui::ControlEvent event, int id, void (CLIBForm::*rule)()) {
    on(event, id, [this, rule] {
        if (busy_) return;
        busy_ = true;
        (this->*rule)();
        busy_ = false;
    });
}

bool CLIBForm::onInitDialog() {
    using E = ui::ControlEvent;
    handle(E::SelectionChange, kUnitsCombo, &CLIBForm::onUnitsChanged);
    // These rules need to know which ceiling or wall they serve, so they cannot go through handle
    // and carry the same busy_ guard themselves.
    on(E::SelectionChange, kFlat.roof, [this] { if (!busy_) { busy_ = true; onRoofType(kFlat); busy_ = false; } });
    on(E::SelectionChange, kSloped.roof, [this] { if (!busy_) { busy_ = true; onRoofType(kSloped); busy_ = false; } });
    on(E::SelectionChange, kFlat.insulation, [this] { if (!busy_) { busy_ = true; ceilingInsulationRule(kFlat); busy_ = false; } });
    on(E::SelectionChange, kSloped.insulation, [this] { if (!busy_) { busy_ = true; ceilingInsulationRule(kSloped); busy_ = false; } });
    on(E::SelectionChange, kMainWall.type, [this] { if (!busy_) { busy_ = true; onWallType(kMainWall); busy_ = false; } });
    on(E::SelectionChange, kBasementWall.type, [this] { if (!busy_) { busy_ = true; onWallType(kBasementWall); busy_ = false; } });
    on(E::SelectionChange, kMainWall.insulation, [this] { if (!busy_) { busy_ = true; wallResistance(kMainWall); busy_ = false; } });
    on(E::SelectionChange, kBasementWall.insulation, [this] { if (!busy_) { busy_ = true; wallResistance(kBasementWall); busy_ = false; } });
    handle(E::SelectionChange, 1577, &CLIBForm::onHeatingFuel);
    handle(E::SelectionChange, 1579, &CLIBForm::onHotWaterFuel);
    handle(E::SelectionChange, 1258, &CLIBForm::roofColourRule);
    handle(E::SelectionChange, 1575, &CLIBForm::airTightnessRule);
    handle(E::SelectionChange, 1022, &CLIBForm::doorTypeRule);
    handle(E::FocusLoss, 1572, &CLIBForm::keepTypedDoorValue);
    handle(E::SelectionChange, 1031, &CLIBForm::windowFramesRule);
    handle(E::SelectionChange, 1032, &CLIBForm::glazingRule);
    handle(E::Click, 1738, &CLIBForm::kneewallRule);
    const std::array<std::pair<int, structlib::BasementDefaults CLibRecord::*>, 3> basements{
        {{kFullBasementButton, &CLibRecord::FullBasement},
         {kShallowBasementButton, &CLibRecord::ShallowBasement},
         {kWalkoutBasementButton, &CLibRecord::WalkoutBasement}}};
    // The foundation groups have no controls of their own on this form. The editor writes straight
    // into shown_, and SaveRecord takes the groups from there. The units index is read at the
    // click, not when the handler is connected.
    for (int kind = 0; kind < 3; ++kind) {
        const auto group = basements[std::size_t(kind)].second;
        on(E::Click, basements[std::size_t(kind)].first,
           [this, kind, group] { editBasementDefaults(shown_.*group, kind, selection(kUnitsCombo)); });
    }
    on(E::Click, kCrawlSpaceButton, [this] { editCrawlDefaults(shown_.Crawl, selection(kUnitsCombo)); });
    on(E::Click, kSlabOnGradeButton, [this] { editSlabDefaults(shown_.Slab, selection(kUnitsCombo)); });
    for (const CodeButton& b : kCodeButtons) {
        const int id = b.id;
        on(E::Click, id, [this, id] { if (!busy_) { busy_ = true; editCode(id); busy_ = false; } });
    }
    return true;
}

void CLIBForm::initialUpdate() {
    // Filling the combos below can raise selection events, and the rules must not run before a
    // record is loaded.
    busy_ = true;
    structlib::StructureLibrary& library = document_.library();
    units_ = library.Units;
    fill(kUnitsCombo, kUnitsList);
    // The bare captions are saved before units are first added. SetUnitLabels builds from them
    // each time; otherwise a second call would append another unit to the first.
    for (std::size_t k = 0; k < kUnitLabels.size(); ++k) savedCaptions_[k] = controlText(kUnitLabels[k]);
    SetUnitLabels(units_);
    // A library with a version below 1 is edited at units index 0 and its units cannot be
    // switched.
    if (library.Version < 1) {
        units_ = 0;
        enableControl(kUnitsCombo, false);
    }
    previousUnits_ = units_;
    fill(1028, kSoilList);
    fill(1258, kRoofColourList);
    fill(1022, kDoorList);
    // The flat ceiling offers no cathedral or flat roof; the sloped one only those and the scissor truss.
    auto* flat = controlAs<QComboBox>(kFlat.roof);
    if (fill(kFlat.roof, kRoofTypeList)) {
        // Each removal moves the later items up by one, so the left-out positions count in the
        // list as it stands at that moment. What remains must keep the order that roofItems
        // expects.
        for (int position : kFlatRoofTypesLeftOut)
            if (position < flat->count()) flat->removeItem(position);
    }
    auto* sloped = controlAs<QComboBox>(kSloped.roof);
    if (fill(kSloped.roof, kRoofTypeList)) {
        for (int position : kSlopedRoofTypesLeftOut)
            if (position < sloped->count()) sloped->removeItem(position);
    }
    fill(kFlat.insulation, kCeilingInsulationList);
    fill(kSloped.insulation, kCeilingInsulationList);
    // Lists that depend on units come in pairs, the metric one first and the other under the next
    // number. Units indexes 1 and 2 both give 1 here.
    const int u = units_ != 0 ? 1 : 0;
    fill(kMainWall.type, QEM001.QemLst(kMainWall.qemRow, 1) + u);
    fill(kBasementWall.type, QEM001.QemLst(kBasementWall.qemRow, 1) + u);
    fill(1031, kFrameList);
    fill(1032, kGlazingList);
    fill(1577, kHeatingFuelList);
    // A record carries a hot-water fuel as a house's fuel code: the list ends at the last one.
    if (auto* water = controlAs<QComboBox>(1579); fill(1579, kHotWaterFuelList)) {
        while (water->count() > kRecordFuels) water->removeItem(water->count() - 1);
    }
    fill(1575, kAirTightnessList);
    busy_ = false;
    // With no record to load these stay at -1, which no real choice equals, so the first selection
    // counts as a change.
    remembered_.fill(-1);
    LoadRecord();
}

// A list the core's language files do not hold yet leaves its combo empty
// (without the core's complaint about a missing list).
bool CLIBForm::fill(int combo, int list) {
    auto* box = controlAs<QComboBox>(combo);
    int32_t index = 0;
    // An index still 0 after the lookup means the list is not there. Clearing the combo keeps an
    // earlier list's items from staying, and the false result makes initialUpdate skip the removal
    // of items.
    CANGETZQU(list, index);
    if (index == 0) {
        box->clear();
        return false;
    }
    return shell::FillComboFromCoreList(list, box);
}

// Gives -1 both for a missing combo and for one with nothing chosen, so callers check for it
// before they index a table.
int CLIBForm::selection(int combo) const {
    const auto* box = controlAs<QComboBox>(combo);
    return box != nullptr ? box->currentIndex() : -1;
}

void CLIBForm::select(int combo, int index) {
    // An index past the end clears the choice instead of keeping the old one: index 5 in a list of
    // three items selects nothing.
    if (auto* box = controlAs<QComboBox>(combo)) box->setCurrentIndex(index < box->count() ? index : -1);
}

std::string CLIBForm::caption(int button) const {
    // The record and the core hold codes in code page 1252, one byte to a character, so cutting a
    // caption to ten bytes later cuts it to ten characters.
    return platform::utf8ToCp1252(controlText(button).toStdString()).bytes;
}

void CLIBForm::setCaption(int button, const std::string& code) {
    setControlText(button, QString::fromStdString(platform::cp1252ToUtf8(code)));
}

void CLIBForm::captionsFromRecord() {
    for (const CodeButton& b : kCodeButtons) setCaption(b.id, shown_.*b.member);
}

void CLIBForm::captionsToRecord(CLibRecord& r) const {
    for (const CodeButton& b : kCodeButtons) r.*b.member = caption(b.id);
}

void CLIBForm::showResistance(int edit, float value) {
    // The text may hold fewer digits than the value, and the next read of the controls would bring
    // back the shorter number. keepUntouched undoes that for a text nobody changed.
    setControlText(edit, QString::fromStdString(trimmed(shell::FormatFieldValue(value, 1))));
}

namespace {

// The form's numbers and lists, each with its member.
struct FloatBinding {
    int id;
    // A binding names either a single member or one row k of a per-level array. A null member
    // makes of() use the array, so one of the two must be set.
    float CLibRecord::*member = nullptr;
    std::array<float, 10> CLibRecord::*array = nullptr;
    std::size_t k = 0;

    float& of(CLibRecord& r) const { return member != nullptr ? r.*member : (r.*array)[k]; }
    float of(const CLibRecord& r) const { return member != nullptr ? r.*member : (r.*array)[k]; }
};

std::vector<FloatBinding> floatBindings() {
    using R = CLibRecord;
    auto plain = [](int id, float R::*m) { return FloatBinding{id, m}; };
    std::vector<FloatBinding> b{
        plain(1003, &R::MainFloorHeatingTemp),     plain(1004, &R::BasementHeatingTemp),
        plain(1005, &R::CoolingTemp),              plain(1568, &R::FlatCeilingRsi),
        plain(1011, &R::FlatCeilingRoofSlope),     plain(1012, &R::FlatCeilingHeelHeight),
        plain(1567, &R::SlopedCeilingRsi),         plain(1014, &R::SlopedCeilingRoofSlope),
        plain(1015, &R::SlopedCeilingHeelHeight),  plain(1569, &R::RoofColourValue),
        plain(1017, &R::AtticAirChangeRate),       plain(1571, &R::MainWallRsi),
        plain(1572, &R::DoorRsi),                  plain(1023, &R::DoorHeight),
        plain(1024, &R::DoorWidth),                plain(1574, &R::SecondWallRsi),
        plain(1038, &R::WindowWidth),              plain(1039, &R::WindowHeight),
        plain(1040, &R::WindowOverhang),           plain(1041, &R::WindowHeader),
        plain(1059, &R::BasementFloorHeaderHeight), plain(1060, &R::MainFloorHeaderHeight),
        plain(1061, &R::SplitLevelLowWallHeight),  plain(1062, &R::SplitLevelHighWallHeight),
        plain(1063, &R::SplitLevelLowAreaPercent), plain(1064, &R::TotalGlassPercent),
        plain(1065, &R::BasementGlassPercent),     plain(1066, &R::MainGlassFront),
        plain(1067, &R::MainGlassBack),            plain(1068, &R::MainGlassSide),
        plain(1069, &R::BasementGlassFront),       plain(1070, &R::BasementGlassBack),
        plain(1071, &R::BasementGlassSide),        plain(1072, &R::AirChangesAt50Pa),
        plain(1718, &R::KneewallHeight),           plain(1719, &R::KneewallFlatCeilingHeight),
        plain(1720, &R::KneewallRoofSlope),
    };
    // Row k of kLevels belongs to element k of all three arrays: row 0 ties 1043, 1049 and 1054 to
    // the first wall height, wall thickness and floor area factor.
    for (std::size_t k = 0; k < kLevels.size(); ++k) {
        b.push_back({kLevels[k][0], nullptr, &R::WallHeight, k});
        b.push_back({kLevels[k][1], nullptr, &R::WallThickness, k});
        b.push_back({kLevels[k][2], nullptr, &R::FloorAreaFactor, k});
    }
    return b;
}

// The exchange, rememberShown and keepUntouched all walk this one list, so a number added to it is
// read, remembered and restored without further code.
const std::vector<FloatBinding> kFloats = floatBindings();

struct IndexBinding {
    int id;
    // Null for the units list, whose index belongs to the whole library and not to a record; the
    // exchange then uses units_ and keepUntouched passes it over.
    int32_t CLibRecord::*member;
};
const std::array<IndexBinding, 19> kIndexes{{
    {1028, &CLibRecord::SoilCondition},      {1010, &CLibRecord::FlatCeilingRoofType},
    {1581, &CLibRecord::FlatCeilingInsulation}, {1013, &CLibRecord::SlopedCeilingRoofType},
    {1582, &CLibRecord::SlopedCeilingInsulation}, {1258, &CLibRecord::RoofColour},
    {1008, &CLibRecord::MainWallType},       {1570, &CLibRecord::MainWallInsulation},
    {1022, &CLibRecord::DoorType},           {1009, &CLibRecord::SecondWallType},
    {1573, &CLibRecord::SecondWallInsulation}, {1031, &CLibRecord::WindowFrame},
    {1032, &CLibRecord::WindowGlazing},      {1575, &CLibRecord::AirTightness},
    {1577, &CLibRecord::HeatingFuel},        {1578, &CLibRecord::HeatingType},
    {1579, &CLibRecord::WaterHeatingFuel},   {1580, &CLibRecord::WaterHeatingType},
    {1085, nullptr},
}};

}  // namespace

void CLIBForm::doDataExchange(ui::DataExchange& dx) {
    CLibRecord& r = shown_;
    for (const IndexBinding& b : kIndexes) ui::exchangeComboIndex(dx, b.id, b.member != nullptr ? r.*b.member : units_);
    shell::DDX_TextLang(dx, 1002, zone_);
    shell::DDX_TextLang(dx, 1001, r.YearLimit);
    shell::DDV_MinMaxIntLang(dx, r.YearLimit, kEarliestYearLimit, kLatestYearLimit);
    // The numbers are held in the units they are shown in, also while the
    // units list already names the next ones.
    for (const FloatBinding& b : kFloats) {
        float& value = b.of(r);
        shell::DDX_TextLang(dx, b.id, value);
        // A number without a range is taken as typed. Level values ask for their range by row,
        // since the limits may differ from one row to another.
        if (const std::optional<RealRange> range =
                b.member != nullptr ? realRange(b.member, previousUnits_) : std::nullopt)
            shell::DDV_MinMaxFloatLang(dx, value, range->low, range->high);
        else if (const std::optional<ranges::Range> levels =
                     b.array != nullptr ? levelRange(b.array, b.k, previousUnits_) : std::nullopt)
            shell::DDV_MinMaxFloatLang(dx, value, levels->low, levels->high);
    }
    ui::exchangeCheck(dx, 1738, kneewall_);
}

// What the form shows once a record is loaded, so that a control the user
// left alone gives back the stored member exactly: the rules' shown values
// (rounded resistances, a list without the stored item) change nothing.
void CLIBForm::rememberShown() {
    shownTexts_.clear();
    shownIndexes_.clear();
    for (const FloatBinding& b : kFloats) shownTexts_[b.id] = controlText(b.id);
    for (const CodeButton& b : kCodeButtons) shownTexts_[b.id] = controlText(b.id);
    for (const IndexBinding& b : kIndexes) shownIndexes_[b.id] = selection(b.id);
}

// Gives the stored value back for each bound control that still shows what it showed after
// loading. If 3.5214 were shown as 3.52, reading the text would give 3.52, but the unchanged text
// brings 3.5214 back. A change typed back to the same text counts as untouched. The at() lookups
// need rememberShown to have run.
void CLIBForm::keepUntouched(CLibRecord& taken) const {
    for (const FloatBinding& b : kFloats)
        if (controlText(b.id) == shownTexts_.at(b.id)) b.of(taken) = b.of(stored_);
    for (const CodeButton& b : kCodeButtons)
        if (controlText(b.id) == shownTexts_.at(b.id)) taken.*b.member = stored_.*b.member;
    for (const IndexBinding& b : kIndexes)
        if (b.member != nullptr && selection(b.id) == shownIndexes_.at(b.id)) taken.*b.member = stored_.*b.member;
}

void CLIBForm::LoadRecord() {
    const structlib::StructureLibrary& library = document_.library();
    // Without records nothing is remembered either, which SaveRecord recognises by the empty
    // shownTexts_.
    if (library.Records.empty()) return;
    busy_ = true;
    shown_ = stored_ = library.Records[std::size_t(library.CurrentIndex)];
    zone_ = platform::cp1252ToUtf8(shown_.ZoneKey);
    // Only a stored 1 ticks the box; other values leave it clear and are saved as 0.
    kneewall_ = shown_.KneewallSameAsMainWalls == 1 ? 1 : 0;
    // Puts the record's resistances where the rules read them. A typed ceiling or wall makes no
    // core call and shows its slot as it stands, so without this it would show a value from the
    // record before. Slot 13 keeps the typed door value.
    LIBREC1.LibRel(4) = shown_.FlatCeilingRsi;
    LIBREC1.LibRel(7) = shown_.SlopedCeilingRsi;
    LIBREC1.LibRel(12) = shown_.MainWallRsi;
    LIBREC1.LibRel(13) = shown_.DoorRsi;
    LIBREC1.LibRel(16) = shown_.SecondWallRsi;
    shell::StringToField(shown_.FlatCeilingCode, LIBREC2.LIBSTR(1).data(), 10);
    shell::StringToField(shown_.SlopedCeilingCode, LIBREC2.LIBSTR(2).data(), 10);
    shell::StringToField(shown_.MainWallCode, LIBREC2.LIBSTR(3).data(), 10);
    shell::StringToField(shown_.SecondWallCode, LIBREC2.LIBSTR(7).data(), 10);
    // The exchange runs twice because some lists depend on other choices. The first pass sets the
    // types and fuels, fillDependentLists fills the lists that follow from them, and the second
    // pass can then select items such as the heating type.
    updateData(false);
    fillDependentLists();
    updateData(false);
    // The rules' core calls start from this record's codes.
    captionsFromRecord();
    ceilingInsulationRule(kFlat);
    ceilingInsulationRule(kSloped);
    roofColourRule();
    airTightnessRule();
    wallStateRule(kMainWall);
    doorTypeRule();
    windowFramesRule();
    // The frames rule refills the glazing list; the stored glazing stays chosen.
    select(1032, shown_.WindowGlazing);
    kneewallRule();
    // The rules above may have replaced captions with derived or zero codes. The record's own
    // codes are put back so that the resistance calls below start from them.
    captionsFromRecord();
    ceilingResistance(kFlat);
    ceilingResistance(kSloped);
    wallResistance(kMainWall);
    // These core fields were loaded from the record above and hold the core's answer where a call
    // was made. A ceiling or wall with a typed resistance makes no call, so it gets the record's
    // code back in place of the zero code.
    setCaption(1006, fieldText(LIBREC2.LIBSTR(1)));
    setCaption(1007, fieldText(LIBREC2.LIBSTR(2)));
    setCaption(1020, fieldText(LIBREC2.LIBSTR(3)));
    setCaption(1027, fieldText(LIBREC2.LIBSTR(7)));
    // The rules give a listed ceiling or wall the code and resistance of its
    // choices: the window shows them, so a save writes them even where the
    // user leaves the controls alone (a new record's defaults among them).
    const auto takeDerived = [this](int code, float CLibRecord::*rsi) {
        // The derived code goes into stored_ because that is what keepUntouched returns for an
        // unchanged caption; in shown_ alone it would be lost on saving.
        for (const CodeButton& b : kCodeButtons)
            if (b.id == code) stored_.*b.member = caption(code);
        stored_.*rsi = shown_.*rsi;
    };
    takeDerived(kFlat.code, kFlat.rsi);
    takeDerived(kSloped.code, kSloped.rsi);
    takeDerived(kMainWall.code, kMainWall.rsi);
    takeDerived(kBasementWall.code, kBasementWall.rsi);
    // The order is fixed: the ceilings and walls use the positions in their tables, and the fuel
    // rules use 4 and 5. Taken after loading, so that choosing the same item again does not reset
    // the choices that depend on it.
    remembered_ = {selection(kFlat.roof), selection(kSloped.roof), selection(kMainWall.type),
                   selection(kBasementWall.type), selection(1577), selection(1579)};
    // Must come after the last change to texts and captions, or a rule's own output would look
    // like an edit by the user.
    rememberShown();
    busy_ = false;
}

int CLIBForm::SaveRecord(CLibRecord& out) {
    // Returns 0 when a control's value is refused and leaves the caller's record untouched; 1
    // means it was filled.
    if (!updateData(true)) return 0;
    CLibRecord taken = shown_;
    captionsToRecord(taken);
    // Skipped when no record was ever loaded, since the lookups by control id would then throw.
    if (!shownTexts_.empty()) keepUntouched(taken);
    taken.ZoneKey = platform::utf8ToCp1252(zone_).bytes;
    taken.KneewallSameAsMainWalls = kneewall_ != 0 ? 1 : 0;
    // The spare members come from the record being replaced and not from the copy made at loading,
    // so the form never alters them.
    taken.SpareInts = out.SpareInts;
    taken.SpareReals = out.SpareReals;
    taken.SpareTexts = out.SpareTexts;
    out = taken;
    return 1;
}

void CLIBForm::SetUnitLabels(int units) {
    // The core's label table has two columns, 1 for units index 0 and 2 for the others.
    const std::size_t k = units < 1 ? 1 : 2;
    auto label = [&](std::size_t quantity) {
        return QString::fromStdString(platform::cp1252ToUtf8(trimmed(REPTCHC.UNTLBL(k, quantity).view())));
    };
    const QString t = label(11), l = label(1), m = label(4);
    for (std::size_t i = 0; i < kUnitLabels.size(); ++i) {
        const int id = kUnitLabels[i];
        const QString& saved = savedCaptions_[i];
        // With a saved caption Height and the length label m, the usual result is Height (m).
        // Label 1723 takes its unit without brackets, two labels add a colon, and 1735 uses
        // quantity 4 instead of the length.
        if (id == 1723) setControlText(id, saved + " " + t);
        else if (id == 1726 || id == 1731) setControlText(id, saved + " (" + l + "):");
        else if (id == 1735) setControlText(id, saved + " (" + m + ")");
        else setControlText(id, saved + " (" + l + ")");
    }
}

void CLIBForm::onUnitsChanged() {
    const int next = selection(kUnitsCombo);
    const int previous = previousUnits_;
    // Labels and lists only distinguish zero from nonzero units, so a move from 1 to 2 converts
    // nothing and ends here, while 0 to 1 or 2 to 0 goes on.
    if (next == previous || (previous >= 1 && next >= 1)) return;
    // The controls are read first, while their numbers are still in the old units and checked
    // against the old ranges. If a value is refused, the question is not asked.
    const bool accepted =
        updateData(true) &&
        ui::showFrameworkMessage(ui::loadText(kUnitsQuestion), platform::kButtonsYesNo) == platform::kButtonYes;
    // The form shows the new units once every record converted within them.
    bool converted = false;
    if (accepted) {
        // The document finds the new units in the library and gets the old ones as the argument,
        // so Units has to be set before the call.
        document_.library().Units = next;
        converted = document_.OnUnitsChanged(previous);
    }
    if (!converted) {
        // The data exchange also writes units_, so the old index is put back here together with
        // the combo.
        units_ = previous;
        select(kUnitsCombo, previous);
        return;
    }
    // Both indexes change before the labels and lists are rebuilt, because the list choice reads
    // units_ and the range checks read previousUnits_. LoadRecord then shows the converted record.
    units_ = previousUnits_ = next;
    SetUnitLabels(next);
    fillUnitLists();
    LoadRecord();
}

void CLIBForm::fillInsulationList(const Ceiling& c) {
    const int type = selection(c.roof);
    // Roof type 0 has one list for all units; the other types share a pair of lists chosen by
    // units.
    fill(c.insulation, type == 0 ? kUntypedCeilingList : kMetricCeilingList + (units_ != 0 ? 1 : 0));
}

void CLIBForm::fillDependentLists() {
    const int u = units_ != 0 ? 1 : 0;
    // The types are read from the combos and not from shown_, so the first exchange in LoadRecord
    // has to come before this.
    fillInsulationList(kFlat);
    select(kFlat.insulation, shown_.FlatCeilingInsulation);
    fillInsulationList(kSloped);
    select(kSloped.insulation, shown_.SlopedCeilingInsulation);
    fill(kMainWall.insulation, QEM001.QemLst(kMainWall.qemRow, selection(kMainWall.type) + 2) + u);
    select(kMainWall.insulation, shown_.MainWallInsulation);
    fill(kBasementWall.insulation, QEM001.QemLst(kBasementWall.qemRow, selection(kBasementWall.type) + 2) + u);
    select(kBasementWall.insulation, shown_.SecondWallInsulation);
    const int heating = selection(1577);
    // A fuel outside the table, or none chosen, leaves the type list as it is.
    if (heating >= 0 && heating < int(kHeatingTypes.size())) fill(1578, kHeatingTypes[std::size_t(heating)].list);
    const int water = selection(1579);
    if (water >= 0 && water < int(kHotWaterTypes.size())) fill(1580, kHotWaterTypes[std::size_t(water)].list);
}

// Refills the lists that exist once per unit system. The wall type lists are among them, and
// LoadRecord does not refill those, so a units change needs this call first. Heating and hot-water
// lists do not depend on units.
void CLIBForm::fillUnitLists() {
    const int u = units_ != 0 ? 1 : 0;
    fillInsulationList(kFlat);
    select(kFlat.insulation, shown_.FlatCeilingInsulation);
    fillInsulationList(kSloped);
    select(kSloped.insulation, shown_.SlopedCeilingInsulation);
    fill(kMainWall.type, QEM001.QemLst(kMainWall.qemRow, 1) + u);
    select(kMainWall.type, shown_.MainWallType);
    fill(kMainWall.insulation, QEM001.QemLst(kMainWall.qemRow, shown_.MainWallType + 2) + u);
    select(kMainWall.insulation, shown_.MainWallInsulation);
    fill(kBasementWall.type, QEM001.QemLst(kBasementWall.qemRow, 1) + u);
    select(kBasementWall.type, shown_.SecondWallType);
    fill(kBasementWall.insulation, QEM001.QemLst(kBasementWall.qemRow, shown_.SecondWallType + 2) + u);
    select(kBasementWall.insulation, shown_.SecondWallInsulation);
}

void CLIBForm::onRoofType(const Ceiling& c) {
    const int type = selection(c.roof);
    // Choosing the same type again must not throw away the insulation already picked.
    if (type == remembered_[c.remembered]) return;
    remembered_[c.remembered] = type;
    fillInsulationList(c);
    // Entries 0 and 1 stand for a code and a typed value, so a real roof type starts at 2, the
    // first listed insulation. Roof type 0 has its own list and starts at 0.
    select(c.insulation, type == 0 ? 0 : 2);
    ceilingInsulationRule(c);
}

void CLIBForm::ceilingInsulationRule(const Ceiling& c) {
    const int insulation = selection(c.insulation);
    // Insulation 0 opens the code button, but only with a real roof type; 1 opens the number for
    // typing; from 2 on both are closed and the core derives the code and the resistance.
    enableControl(c.code, insulation == 0 && selection(c.roof) != 0);
    if (insulation == 1) {
        enableControl(c.edit, true);
        setCaption(c.code, kZeroCode);
    } else {
        enableControl(c.edit, false);
    }
    ceilingResistance(c);
}

void CLIBForm::ceilingResistance(const Ceiling& c) {
    const int insulation = selection(c.insulation);
    if (insulation != 1) {
        const int type = selection(c.roof);
        // The core counts from 1, so an index outside the table is passed as type + 1, and no
        // selection (-1) becomes 0.
        LIBREC1.LibOpt(c.roofSlot) = type >= 0 && type < 4 ? c.roofItems[std::size_t(type)] : type + 1;
        LIBREC1.LibOpt(c.insulationSlot) = insulation + 1;
        LIBREC2.LIBSTR(c.codeSlot).assign(caption(c.code).substr(0, 10));
        // Carries the units in and the outcome back: index 0 goes in as 1, and anything but 0
        // afterwards is a failure that leaves the caption and resistance as they were.
        int32_t status = units_ + 1;
        QEMFUN(c.op, status);
        if (status != 0) return;
        setCaption(c.code, fieldText(LIBREC2.LIBSTR(c.codeSlot)));
    }
    // After a core call this is the new result. For a typed value it is the number already in the
    // slot, the starting point for typing.
    shown_.*c.rsi = LIBREC1.LibRel(c.valueSlot);
    showResistance(c.edit, shown_.*c.rsi);
}

void CLIBForm::onWallType(const Wall& w) {
    const int type = selection(w.type);
    if (type == remembered_[w.remembered]) return;
    remembered_[w.remembered] = type;
    // Column 1 of the row names the type list itself, hence the 2 added to a type counted from 0.
    fill(w.insulation, QEM001.QemLst(w.qemRow, type + 2) + (units_ != 0 ? 1 : 0));
    select(w.insulation, 0);
    wallStateRule(w);
}

void CLIBForm::wallStateRule(const Wall& w) {
    const int type = selection(w.type);
    enableControl(w.code, type == 0);
    // Types 0 and 1 take a code or a typed value, so the insulation list is reset and closed; it
    // matters only from type 2 on.
    if (type <= 1) select(w.insulation, 0);
    enableControl(w.insulation, type >= 2);
    enableControl(w.edit, type == 1);
    if (type == 1) {
        // A typed value: the main wall's code no longer applies; the basement's is kept.
        if (w.typedValueResetsCode) setCaption(w.code, kZeroCode);
        // Leaves before wallResistance, which would replace the text in the field with the number
        // from the core's slot.
        return;
    }
    wallResistance(w);
}

void CLIBForm::wallResistance(const Wall& w) {
    const int type = selection(w.type);
    // Works like ceilingResistance, except that the wall type needs no item table and is passed as
    // type + 1. Type 1 is the typed value and skips the core.
    if (type != 1) {
        LIBREC1.LibOpt(w.typeSlot) = type + 1;
        LIBREC1.LibOpt(w.insulationSlot) = selection(w.insulation) + 1;
        LIBREC2.LIBSTR(w.codeSlot).assign(caption(w.code).substr(0, 10));
        int32_t status = units_ + 1;
        QEMFUN(w.op, status);
        if (status != 0) return;
        setCaption(w.code, fieldText(LIBREC2.LIBSTR(w.codeSlot)));
    }
    shown_.*w.rsi = LIBREC1.LibRel(w.valueSlot);
    showResistance(w.edit, shown_.*w.rsi);
}

void CLIBForm::onHeatingFuel() {
    const int fuel = selection(1577);
    if (fuel == remembered_[4]) return;
    remembered_[4] = fuel;
    // The new fuel is already remembered, but without a table row the type list and its choice
    // stay unchanged.
    if (fuel < 0 || fuel >= int(kHeatingTypes.size())) return;
    fill(1578, kHeatingTypes[std::size_t(fuel)].list);
    // The former type's index would mean something else in the new list, so the table's own
    // preselection is used.
    select(1578, kHeatingTypes[std::size_t(fuel)].preselect);
}

void CLIBForm::onHotWaterFuel() {
    const int fuel = selection(1579);
    if (fuel == remembered_[5]) return;
    remembered_[5] = fuel;
    if (fuel < 0 || fuel >= int(kHotWaterTypes.size())) return;
    fill(1580, kHotWaterTypes[std::size_t(fuel)].list);
    select(1580, kHotWaterTypes[std::size_t(fuel)].preselect);
}

// Colour 0 lets the user type the value. The other entries carry their number in the last four
// characters: an entry ending in Dark 0.85 gives 0.85, and Light 0.4 gives a blank and 0.4, which
// is why the text is trimmed before parsing.
void CLIBForm::roofColourRule() {
    const int colour = selection(1258);
    enableControl(1569, colour == 0);
    if (colour <= 0) return;
    const QString text = controlAs<QComboBox>(1258)->itemText(colour);
    if (text.size() <= 3) return;
    setControlText(1569, text.right(4));
    bool ok = false;
    const float value = text.right(4).trimmed().toFloat(&ok);
    if (ok) shown_.RoofColourValue = value;
}

void CLIBForm::airTightnessRule() { enableControl(1072, selection(1575) == 0); }

void CLIBForm::doorTypeRule() {
    const int type = selection(1022);
    enableControl(1572, type == 7);
    if (type == 7) {
        // The last typed value is kept in this slot, so trying a listed door and coming back to
        // type 7 shows it again.
        shown_.DoorRsi = LIBREC1.LibRel(13);
    } else if (type >= 0 && type <= 6) {
        // The table counts from 1 and holds metric values. At about 0.176 RSI per R, an entry of
        // 0.88 shows as 5 when the units are not metric.
        const float metric = CONDAT.doorResistance(std::size_t(type) + 1);
        shown_.DoorRsi = units_ != 0 ? metric / CONDAT.CNVFAC(kRToRsi) : metric;
    } else {
        return;
    }
    showResistance(1572, shown_.DoorRsi);
}

// Runs when the field loses focus, and only for a typed door, so a listed door's table value never
// replaces the kept number. Text that cannot be read as a number is kept as 0.
void CLIBForm::keepTypedDoorValue() {
    if (selection(1022) != 7) return;
    LIBREC1.LibRel(13) = controlText(1572).trimmed().toFloat();
}

void CLIBForm::windowFramesRule() {
    const bool coded = selection(1031) == 0;
    enableControl(1033, coded);
    if (coded) {
        // Frame 0 means the window is described by its code, so the glazing gets the short list,
        // is set to its first entry and is locked.
        fill(1032, kCodedGlazingList);
        select(1032, 0);
        shown_.WindowGlazing = 0;
    } else {
        fill(1032, kGlazingList);
        // Leaving the coded frame can leave no glazing or entry 0 chosen, so entry 5 becomes the
        // default; a glazing already above 0 stays.
        if (selection(1032) <= 0) select(1032, 5);
    }
    enableControl(1032, !coded);
}

void CLIBForm::glazingRule() {
    const int glazing = selection(1032);
    if (glazing == 13) {
        enableControl(1033, true);
        // Because busy_ is set, this selection does not start windowFramesRule. The glazing list
        // is therefore not refilled, and entry 13 stays chosen.
        select(1031, 0);
        enableControl(1032, false);
    } else if (glazing == 14) {
        enableControl(1033, false);
        // Entry 14 closes both the code and the list; choosing a frame runs windowFramesRule,
        // which sets both again.
        enableControl(1032, false);
    } else {
        enableControl(1033, false);
        enableControl(1032, true);
    }
}

void CLIBForm::kneewallRule() {
    const auto* same = controlAs<QAbstractButton>(1738);
    // The kneewall has its own code only while the box saying it matches the main walls is clear.
    enableControl(1717, same != nullptr && !same->isChecked());
}

void CLIBForm::editCode(int button) {
    // The id comes from a handler connected for an entry of this same table, so the search finds a
    // match and the result is used without a check.
    const auto found =
        std::find_if(kCodeButtons.begin(), kCodeButtons.end(), [&](const CodeButton& b) { return b.id == button; });
    std::string code = caption(button);
    const bool confirmed = found->kind == kLintel   ? codes::EditLintelCode(code)
                           : found->kind == kWindow ? codes::EditWindowCode(code)
                                                    : codes::EditConstructionCode(found->kind, code);
    // The editor works on a copy, so a cancelled edit keeps the old caption.
    if (confirmed) setCaption(button, code);
    // The resistance follows from the code, so it is worked out again from the caption, whether
    // that was changed or not.
    if (button == kFlat.code) ceilingResistance(kFlat);
    else if (button == kSloped.code) ceilingResistance(kSloped);
    else if (button == kMainWall.code) wallResistance(kMainWall);
}

CLIBView::CLIBView(CLIBDoc& document) : FormView(document, std::make_unique<CLIBForm>(document)) {
    shell::followLanguage(*this, [this] { followLanguage(); });
}

void CLIBView::followLanguage() {
    auto& library = static_cast<CLIBDoc&>(document());
    // A value the form refuses keeps the form as it is, after its box, so
    // that nothing typed is lost.
    if (library.CommitWorkingRecord() == 0) return;
    // Committing can change the library's own flag, so the document takes it over afterwards.
    library.setModified(library.library().Modified);
    // A new form starts with empty lists and no record, so it needs the full initialUpdate, and
    // the commit above has to come first for the edits to reappear in it.
    if (replaceForm(std::make_unique<CLIBForm>(library))) libraryForm().initialUpdate();
}

}  // namespace ovt::lumiva
