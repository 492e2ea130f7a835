// The row builder of the upgrade and house-standard exports over the shipped
// catalogue: how many values each variable writes, the variables that write
// their own name, and each group of rules on a house set up for it.
#include "core/cases/export_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

#include "core/cases/export_formats.h"
#include "core/records/as_operated_flues.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/codes/code_texts.h"
#include "core/services/alerts/compose.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/justifydlg.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/texts/text_store.h"
#include "export_row_fixture.h"

namespace ovt::testing {
namespace {

using ExportRow = ExportRowTest;

TEST_F(ExportRow, EveryVariableWritesItsNumberOfValues) {
    // Lists the counts that follow no range. Variables missing both here and from the ranges in
    // the loop write one value.
    const std::map<int32_t, std::size_t> several{
        {3, 9},   {9, 4},   {11, 3},  {13, 6},  {14, 2},  {20, 4},   {21, 7},  {27, 2},  {28, 2},  {39, 2},
        {40, 2},  {48, 6},  {49, 2},  {51, 2},  {74, 3},  {88, 8},   {116, 8}, {117, 9}, {154, 12}, {163, 12},
        {176, 25}, {178, 72}, {179, 6}, {180, 7}, {181, 84}, {182, 7}, {183, 16}, {210, 2}, {211, 2}, {212, 2},
        {213, 2}, {386, 12}, {387, 8}, {389, 12}, {390, 12}};
    for (int32_t v = 1; v <= kCatalogueSize; ++v) {
        std::size_t expected = 1;
        if (several.contains(v)) expected = several.at(v);
        // 88 lies inside this range but writes 8 values, so it keeps its count from the map.
        if ((v >= 86 && v <= 102 && v != 88)) expected = 4;
        if (v >= 103 && v <= 110) expected = 9;
        if ((v >= 155 && v <= 162) || (v >= 164 && v <= 171)) expected = 13;
        if ((v >= 172 && v <= 175) || (v >= 191 && v <= 202)) expected = 12;
        EXPECT_EQ(row({v}).size(), expected) << "variable " << v;
    }
    EXPECT_TRUE(row({}).empty());
    // The values of two selected variables follow each other in one row: 72 + 84 = 156.
    EXPECT_EQ(row({178, 181}).size(), 156u);
}

TEST_F(ExportRow, UnlistedNumbersAndNumbersOutsideTheCatalogueWriteTheirName) {
    std::set<int32_t> ownFormat;
    for (int32_t v = 329; v <= 339; ++v) ownFormat.insert(v);
    for (int32_t v = 369; v <= 375; ++v) ownFormat.insert(v);
    // 332 lies within the first range but is not one of the variables that write their name.
    ownFormat.erase(332);
    for (const int32_t v : ownFormat) {
        const WrittenValue w = value(v);
        EXPECT_EQ(w.text, nameOf(v)) << v;
        EXPECT_EQ(w.format, formatOf(v)) << v;
    }
    // These write their name too, but with the common name format in place of the variable's own,
    // and as text.
    for (const int32_t v : {111, 115, 257}) {
        const WrittenValue w = value(v);
        EXPECT_EQ(w.text, nameOf(v)) << v;
        EXPECT_EQ(w.format, kNameFormat) << v;
        EXPECT_EQ(w.kind, kTextFormat) << v;
    }
    // A number beyond the catalogue can still have a name slot, and the row shows what is in it. 0
    // and -3 have none and give an empty text.
    PFILE1.VarNam(459).assign("Beyond");
    for (const int32_t v : {0, 459, -3}) {
        const WrittenValue w = value(v);
        EXPECT_EQ(w.format, kNameFormat) << v;
        EXPECT_EQ(w.text, v == 459 ? "Beyond" : "") << v;
    }
}

TEST_F(ExportRow, HeatingEquipmentNamesFollowFuelTypeAndCombination) {
    struct Case {
        int16_t fuel, type, gd111, gd132;
        int32_t list, item;
    };
    // With GenDes(132) at 0, fuel 1 takes its type as the item directly. Lists 394 and 395 hold
    // two items for each type, picked by GenDes(111): type 3 gives 2 * 2 + 1 = 5 or 2 * 2 + 2 = 6,
    // and type 6 gives 2 * 5 + 1 = 11. With GenDes(132) at 1, the fuel picks another list and the
    // type is the item again.
    for (const Case c : {Case{1, 2, 1, 0, 81, 2}, Case{0, 3, 1, 0, 81, 3}, Case{2, 3, 1, 0, 394, 5},
                         Case{4, 3, 2, 0, 394, 6}, Case{3, 2, 2, 0, 395, 4}, Case{3, 6, 1, 0, 395, 11},
                         Case{2, 2, 1, 1, 42, 2}, Case{3, 2, 1, 1, 43, 2}, Case{5, 1, 1, 1, 84, 1}}) {
        RAWDAT.HTFUEL() = c.fuel;
        RAWDAT.HTGSUB = c.type;
        RAWDAT.GenDes(111) = c.gd111;
        RAWDAT.GenDes(132) = c.gd132;
        EXPECT_EQ(value(220).text, listItemText(c.list, c.item)) << c.fuel << " " << c.type;
        iExtra = {};
        iExtra[1] = c.fuel;
        iExtra[0] = c.type;
        iExtra[10] = c.gd111;
        iExtra[22] = c.gd132;
        // Puts a different fuel and type in the house record, so variable 277 gives the right
        // label only if it reads iExtra.
        RAWDAT.HTFUEL() = 1;
        RAWDAT.HTGSUB = 1;
        EXPECT_EQ(value(277).text, listItemText(c.list, c.item)) << "other case " << c.fuel << " " << c.type;
    }
}

TEST_F(ExportRow, HotWaterEquipmentAndCombinationHeaters) {
    RawdatRecord& r = RAWDAT;
    r.GenDes(132) = 0;
    // One stored factor serves two variables: 227 shows it for a tank and 250 for a combination
    // heater, and the one that does not apply writes 0.
    r.DHWVAL(11) = 0.62f;
    // A gas tank: its own label, its energy factor, no combination.
    r.DHWFUL(1) = 2;
    r.DHWTYP(1) = 3;
    EXPECT_EQ(value(225).text, listItemText(508, 3));
    EXPECT_FLOAT_EQ(row({227}).front().real, 0.62f);
    EXPECT_EQ(row({250}).front().real, 0.0f);
    // Electricity type 5 is a combination heater; so is a gas type beyond
    // the gas types.
    for (const int16_t fuel : {int16_t(1), int16_t(2)}) {
        r.DHWFUL(1) = fuel;
        r.DHWTYP(1) = fuel == 1 ? 5 : 12;
        EXPECT_EQ(value(225).text, listItemText(507, r.DHWTYP(1))) << fuel;
        EXPECT_EQ(row({227}).front().real, 0.0f) << fuel;
        EXPECT_FLOAT_EQ(row({250}).front().real, 0.62f) << fuel;
    }
    // A house heated by a combination boiler names it for a separate tank.
    r.DHWFUL(1) = 2;
    r.DHWTYP(1) = 3;
    r.GenDes(132) = 1;
    r.HTGSUB = 5;
    // The item is 5, from the heating type HTGSUB, and not 3, the type of the tank itself.
    EXPECT_EQ(value(225).text, listItemText(42, 5));
    // System 2 of a combination heater is blank; else its label.
    r.DHWFUL(2) = 1;
    // For fuel 1, type 6 counts as a combination heater just as type 5 does, so both the label and
    // the factor of system 2 stay empty.
    r.DHWTYP(2) = 6;
    r.DHWVAL(12) = 0.9f;
    EXPECT_EQ(value(350).text, "");
    EXPECT_EQ(row({413}).front().real, 0.0f);
    r.DHWTYP(2) = 2;
    EXPECT_EQ(value(350).text, listItemText(507, 2));
    EXPECT_FLOAT_EQ(row({413}).front().real, 0.9f);
    // The other case, from the arrays.
    iExtra[4] = 1;
    iExtra[3] = 5;
    rExtra[2] = 0.55f;
    rExtra[3] = 0.77f;
    EXPECT_EQ(value(282).text, listItemText(507, 5));
    EXPECT_EQ(row({282}).front().real, 0.0f);
    EXPECT_FLOAT_EQ(row({285}).front().real, 0.77f);
    // Changing the type from 5 to 2 turns the heater into a plain tank, so the factor moves to
    // variable 283 and 285 goes blank.
    iExtra[3] = 2;
    EXPECT_FLOAT_EQ(row({283}).front().real, 0.55f);
    EXPECT_EQ(value(285).text, "");
}

TEST_F(ExportRow, WeakestConstructionOfEachKind) {
    RawdatRecord& r = RAWDAT;
    CaldatRecord& c = CALDAT;
    // With no component of kind 4 there is nothing to compare, and the text is the first item of
    // list 374.
    r.NCOMP(4) = 0;
    EXPECT_EQ(value(241).text, listItemText(374, 1));
    // Two walls of equal area over resistance: the first; a third weaker.
    r.NCOMP(2) = 3;
    // The ratios are 20 / 2 = 10, 10 / 1 = 10 and 5 / 3 = 1.67. The largest wins and a tie keeps
    // the earlier wall, so wall 1 is described, with its resistance of 2.00.
    c.ARENT(2, 1) = 20.0f, c.ELANET(2, 1) = 2.0f;
    c.ARENT(2, 2) = 10.0f, c.ELANET(2, 2) = 1.0f;
    c.ARENT(2, 3) = 5.0f, c.ELANET(2, 3) = 3.0f;
    RAWCHR.CmpCod(2, 1).assign("0000000000");
    RAWCHR.CmpCod(2, 2).assign("1212000000");
    RAWCHR.IUNITS.assign("M");
    EXPECT_EQ(value(240).text, listItemText(4, 2) + " " +
                                   std::string(REPTCHC.UNTLBL(1, 5).view().substr(0, 3)) + " =    2.00");
    RAWCHR.IUNITS.assign("I");
    // The resistance is converted for imperial units: 2.0 * 5.678 = 11.36.
    EXPECT_NE(value(240).text.find("11.36"), std::string::npos) << value(240).text;
    // A user-defined code names its user code; a library code is described.
    RAWCHR.CmpCod(2, 1).assign("2110000000");
    CODAT1.NumCds() = 2;
    // The user code is matched in the second place of the list, so the search has to go past the
    // first entry and as far as NumCds.
    CODAT2.uStrCd(2).assign("2110000000");
    CODAT2.UDCNAM(2).assign("Strawbale wall");
    EXPECT_EQ(value(240).text, "Strawbale wall");
    // One digit of difference is enough for no match, and the wall falls back to the first item of
    // list 374.
    CODAT2.uStrCd(2).assign("2110000001");
    EXPECT_EQ(value(240).text, listItemText(374, 1));
    RAWCHR.CmpCod(2, 1).assign("2211000000");
    std::array<char, 128> described;
    // CodTxt writes into a fixed buffer, and the blanks put there first keep any part it does not
    // fill from being read as text.
    described.fill(' ');
    ovt::CodTxt(std::string_view("2211000000"), described);
    EXPECT_EQ(value(240).text, std::string(trimmed(std::string_view(described.data(), 128))));
    // Without this check, two empty descriptions would also compare equal.
    EXPECT_FALSE(value(240).text.empty());
}

TEST_F(ExportRow, WindowAveragesLocationFoundationAndHeaters) {
    RawdatRecord& r = RAWDAT;
    CaldatRecord& c = CALDAT;
    // Clears the component kinds 18 to 25, so the averages cover only the two windows set up here.
    for (int t = 18; t <= 25; ++t) r.NCOMP(t) = 0;
    r.NCOMP(18) = 2;
    c.ARENT(18, 1) = 2.0f, c.ELANET(18, 1) = 0.5f;
    c.ARENT(18, 2) = 1.0f, c.ELANET(18, 2) = 0.2f;
    // The average is weighted by area: (2 * 0.5 + 1 * 0.2) / 3 = 0.4.
    EXPECT_NEAR(value(351).real, (2.0f * 0.5f + 1.0f * 0.2f) / 3.0f, 1e-6);
    r.GenDat(24) = 1.0f;
    r.WINSHG(1, 1) = 0.5f;
    r.WINSHG(1, 2) = 0.4f;
    // Each window's rating is a gain, less a conduction loss over its resistance, less a leakage
    // term over its area, all times the area. The first gives 2 * (36.1 - 43.8 - 0.27) = -15.94
    // and the second 28.88 - 109.5 - 0.54 = -81.16, so the average is -97.1 / 3, about -32.37.
    const float first = 2.0f * (72.2f * 0.5f - 21.9f / 0.5f - 0.54f / 2.0f);
    const float second = 1.0f * (72.2f * 0.4f - 21.9f / 0.2f - 0.54f / 1.0f);
    EXPECT_NEAR(value(352).real, (first + second) / 3.0f, 1e-4);
    c.ELANET(18, 2) = 0.0f;  // no resistance: no conduction term, no division by zero
    EXPECT_TRUE(std::isfinite(value(352).real));

    // A station number above 0 reads the city from the weather lists, and LOCREG leads from the
    // city to its region.
    r.GenDes(320) = 3;
    DIRWTH.LOCREG(3) = 7;
    DIRWTHC.CTYNAM(3).assign("Nowhere");
    // This region name is left out of the text, while any real one follows the city after a comma
    // with no blank.
    DIRWTHC.REGNAM(7).assign("Other parts");
    EXPECT_EQ(value(245).text, "Nowhere");
    DIRWTHC.REGNAM(7).assign("Yukon");
    EXPECT_EQ(value(245).text, "Nowhere,Yukon");
    // With no station number, the names come from WTHCTY and USEPRV.
    r.GenDes(320) = 0;
    RAWCHR.WTHCTY.assign("My station");
    FILNAM.USEPRV.assign("Nunavut");
    EXPECT_EQ(value(245).text, "My station,Nunavut");

    for (std::size_t i = 1; i <= maxFoundations; ++i) BSMT96.iFndatn(i, 1) = 0;
    EXPECT_EQ(value(354).text, listItemText(644, 1));
    // The foundation with the largest fifth real decides the text. Numbers 2 and 5 tie at 50, and
    // the earlier one wins with its type 4; number 3 is larger at 90 but of type 7.
    BSMT96.iFndatn(2, 1) = 4, BSMT96.rFndatn(2, 5) = 50.0f;
    BSMT96.iFndatn(3, 1) = 7, BSMT96.rFndatn(3, 5) = 90.0f;  // a walkout does not count
    BSMT96.iFndatn(5, 1) = 2, BSMT96.rFndatn(5, 5) = 50.0f;
    EXPECT_EQ(value(354).text, listItemText(644, 4));

    struct Heater {
        int16_t fuel;
        int32_t list;
    };
    // Fuels 2 and 4 share list 340, while the others have a list each.
    for (const Heater h : {Heater{1, 339}, Heater{2, 340}, Heater{3, 341}, Heater{4, 340}, Heater{5, 342}}) {
        r.GenDes(24) = 1;
        r.SUPFUL(1) = h.fuel;
        r.SUPI2(1, 1) = 2;
        EXPECT_EQ(value(340).text, listItemText(h.list, 2)) << h.fuel;
        EXPECT_EQ(value(342).text, listItemText(96, h.fuel)) << h.fuel;
    }
    r.GenDes(25) = 2;
    EXPECT_EQ(value(341).text, listItemText(20, 3));
    EXPECT_EQ(value(343).text, listItemText(20, 3));
}

TEST_F(ExportRow, TheOtherCaseComesFromTheArrays) {
    // Each element holds its own position, counted from 1, plus a half, so a wrong value tells
    // which element was read. The integers are 100 plus the position, and 112 is therefore
    // iExtra[11].
    for (int k = 1; k <= 75; ++k) rExtra[std::size_t(k - 1)] = float(k) + 0.5f;
    for (int k = 1; k <= 23; ++k) iExtra[std::size_t(k - 1)] = 100 + k;
    const std::map<int32_t, int> element{{259, 9},  {264, 14}, {265, 20}, {269, 24}, {270, 31}, {276, 37},
                                         {278, 1},  {287, 5},  {290, 8},  {291, 15}, {295, 19}, {296, 25},
                                         {301, 30}, {302, 38}, {308, 44}, {315, 45}, {320, 50}, {322, 51},
                                         {327, 56}, {406, 57}, {409, 60}, {420, 61}, {423, 62}, {427, 63},
                                         {433, 64}, {436, 67}, {441, 68}, {448, 75}};
    for (const auto& [v, k] : element) EXPECT_FLOAT_EQ(value(v).real, float(k) + 0.5f) << v;
    EXPECT_EQ(value(417).integer, 112);
    EXPECT_EQ(value(419).integer, 113);
    EXPECT_EQ(value(432).integer, 120);
    EXPECT_EQ(value(418).text, "Text of the caller");
    EXPECT_EQ(value(455).text, "224004");
}

TEST_F(ExportRow, VariablesWithRulesOfTheirOwn) {
    RawdatRecord& r = RAWDAT;
    // A negative temperature is replaced by 21, while 0 is kept as entered.
    r.TBSMNT = -3.0f;
    EXPECT_FLOAT_EQ(value(5).real, 21.0f);
    r.TBSMNT = 0.0f;
    EXPECT_FLOAT_EQ(value(5).real, 0.0f);

    CALDAT.F326FL = 10.0f;
    r.RAWV05() = 12.4f;
    RAWCHR.IUNITS.assign("M");
    EXPECT_EQ(value(219).text, "    10.0 L/s");
    EXPECT_EQ(value(221).text, "    12.4 kW");
    RAWCHR.IUNITS.assign("I");
    // The flow is converted to the other unit, 10 * 2.119 = 21.2. The output below keeps its
    // number and changes only its decimals and unit.
    EXPECT_EQ(value(219).text, "    21.2 cfm");
    EXPECT_EQ(value(221).text, "     12. BTU/hr");

    RAWCHR.HTPUMP.assign("N");
    EXPECT_EQ(value(222).text, "N/A {no Heat Pump}");
    // 2 in iExtra[5] means no heat pump, so the factor is written as 0 although rExtra[1] holds
    // 3.1. Setting it to 1 lets both the name and the factor through.
    iExtra[5] = 2;
    rExtra[1] = 3.1f;
    EXPECT_EQ(value(280).text, "N/A {no Heat Pump}");
    EXPECT_EQ(row({281}).front().real, 0.0f);
    iExtra[5] = 1;
    iExtra[6] = 1;
    EXPECT_EQ(value(280).text, listItemText(17, 2));
    EXPECT_FLOAT_EQ(row({281}).front().real, 3.1f);

    // Neither result below shows this 0.05. With both flags at 0 the value is GenDat(78), and with
    // IODFLT(43) at 1 it is GenDat(123).
    rExtra[42] = 0.05f;
    r.GenDat(78) = 77.0f;
    r.GenDat(123) = 76.6f;
    DEVICE.IODFLT(10) = 0;
    DEVICE.IODFLT(43) = 0;
    EXPECT_FLOAT_EQ(value(307).real, 77.0f);
    DEVICE.IODFLT(43) = 1;
    EXPECT_FLOAT_EQ(value(307).real, 76.6f);

    r.GenDat(126) = 1234.0f;
    // GenDes(151) at 1 or 2 gives a fixed code whatever GenDat(126) holds; 3 gives the entered
    // value with its sign turned.
    for (const auto& [flag, expected] : std::map<int16_t, float>{{1, -999.0f}, {2, -888.0f}, {3, -1234.0f}}) {
        r.GenDes(151) = flag;
        EXPECT_FLOAT_EQ(value(402).real, expected) << flag;
    }

    // VKH takes a 2 in both iExtra[20] and iExtra[21]. With the second at 1 the text is item 2 of
    // list 56, and a Justify value of 9 falls back to item 1.
    JUSTIFYDLG.Justify(12) = 2;
    iExtra[20] = 2;
    iExtra[21] = 2;
    EXPECT_EQ(value(457).text, "VKH");
    iExtra[21] = 1;
    EXPECT_EQ(value(457).text, listItemText(56, 2));
    JUSTIFYDLG.Justify(12) = 9;
    EXPECT_EQ(value(457).text, listItemText(56, 1));
}

// The flues as the calculation used them: the heating appliance's and the
// first other one's in the house's unit (21, its last two values), and each
// fireplace open, dampered or none (438, 439), a closed flue as none.
TEST_F(ExportRow, TheFluesAreThoseTheCalculationUsed) {
    RawdatRecord& r = RAWDAT;
    RAWCHR.IUNITS.assign("M");
    r.FF() = 152.4f;
    r.FP1() = 150.0f;
    r.FP2() = 120.0f;
    r.GenDes(117) = 2;
    r.GenDes(169) = 1;
    // With nothing recorded by a calculation, the row has to show the diameters as entered.
    AS_OPERATED_FLUES = {};
    const std::vector<WrittenValue> entered = row({21});
    ASSERT_EQ(entered.size(), 7u);
    EXPECT_FLOAT_EQ(entered[5].real, 152.4f);
    EXPECT_FLOAT_EQ(entered[6].real, 150.0f);
    EXPECT_EQ(value(438).integer, 1) << "open";
    EXPECT_EQ(value(439).integer, 0) << "dampered";

    AS_OPERATED_FLUES[FlueOpening::Heating] = {1, 107.0f};
    // The 1 marks the diameter as recorded. It tells a flue that was closed, with diameter 0, from
    // one never recorded, for which the entered 150 would be used.
    AS_OPERATED_FLUES[FlueOpening::Appliance1] = {1, 0.0f};
    // A recorded diameter of 60 does not make the dampered fireplace an open one: 439 still gives
    // 0.
    AS_OPERATED_FLUES[FlueOpening::Appliance2] = {1, 60.0f};
    const std::vector<WrittenValue> used = row({21});
    EXPECT_FLOAT_EQ(used[5].real, 107.0f);
    EXPECT_FLOAT_EQ(used[6].real, 0.0f);
    EXPECT_EQ(value(438).integer, 2) << "closed";
    EXPECT_EQ(value(439).integer, 0);
    RAWCHR.IUNITS.assign("I");
    // Diameters are kept in millimetres and shown in inches for an imperial house: 107 / 25.4 =
    // 4.21.
    EXPECT_NEAR(row({21})[5].real, 107.0f / 25.4f, 1e-4f);
}

// The base loads: GenDat(128..130), the values their range checks and the
// house report read, not the 16-bit words past the reals.
TEST_F(ExportRow, BaseLoadsReadTheRealsTheirChecksRead) {
    RawdatRecord& r = RAWDAT;
    r.GenDat(128) = 1.5f, r.GenDat(129) = 2.5f, r.GenDat(130) = 3.5f;
    // Each of the three loads has a switch of its own. The second is at 2, so variable 450 writes
    // 0 although GenDat(129) holds 2.5.
    r.GenDes(140) = 1, r.GenDes(141) = 2, r.GenDes(142) = 1;
    r.GenDes(147) = 1;
    EXPECT_FLOAT_EQ(value(449).real, 1.5f);
    EXPECT_FLOAT_EQ(value(450).real, 0.0f);
    // GenDes(147) names the unit of the third load, which the row writes in kWh: 3.5 * 293.0711 =
    // 1025.7 for 1 and 3.5 * 277.778 = 972.2 for 3. With 2 it is already in kWh.
    EXPECT_FLOAT_EQ(value(451).real, 3.5f * 293.0711f);  // million BTU
    r.GenDes(147) = 3;
    EXPECT_FLOAT_EQ(value(451).real, 3.5f * 277.778f);  // GJ, as the calculation and the range checks count it
    r.GenDes(147) = 2;
    EXPECT_FLOAT_EQ(value(451).real, 3.5f);
}

TEST_F(ExportRow, AKindMismatchWritesTheSlotsPreviousValue) {
    RAWDAT.TMAIN = 20.5f;
    RAWDAT.HTGSUB = 3;
    const int32_t realFormat = formatOf(4);
    // The format's kind decides which slot reaches the writer, not the rule that filled one.
    // Variable 4 leaves 20.5 in the real slot, 15 puts its 3 in the integer slot, and the real
    // format then sends 20.5 again. A rule therefore has to fill the slot its format reads.
    PFILE1.VarFmt(15) = realFormat;  // the heating type's rule fills the integer slot
    const std::vector<WrittenValue> values = row({4, 15});
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[1].kind, kRealFormat);
    EXPECT_FLOAT_EQ(values[1].real, 20.5f);
    EXPECT_EQ(row({15}).front().real, -1.0f);  // the start value of a new row
}

TEST_F(ExportRow, AFormatSetThatNamesNoFormatTakesTheVariablesOwn) {
    // No format set has number 9, so all the values of variable 21 fall back to the variable's own
    // format.
    PFILE1.VarSub(21) = 9;
    for (const WrittenValue& w : row({21})) EXPECT_EQ(w.format, formatOf(21));
    PFILE1.VarSub(21) = 1;
    // 40 is past the 32 entries of the format table, so the second value takes the variable's own
    // format.
    PFILE1.SubFmt(1, 2) = 40;
    const std::vector<WrittenValue> values = row({21});
    EXPECT_EQ(values[1].format, formatOf(21));
    EXPECT_NE(values[0].format, 40);
}

}  // namespace
}  // namespace ovt::testing
