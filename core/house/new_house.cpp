#include "core/house/new_house.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>
#include <type_traits>

#include "core/calc/calzer.h"
#include "core/house/house_snapshot.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/fuelc.h"
#include "core/records/garagedat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/justifydlg.h"
#include "core/records/as_operated_flues.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

// Placeholder texts a new house carries until the host fills the fields.
constexpr std::string_view kBuilderCode = "ObsBldCode";
constexpr std::string_view kFileIdPlaceholder = "NotPushedYet RAWCHR.FileID....32";
constexpr std::string_view kPreviousFileIdPlaceholder = "NotPuRAWCHR.PreviousFileID....32";
constexpr std::string_view kCompanyPlaceholder = "NotPushedYet RAWCHR.Company...32";
constexpr std::string_view kEntryTextPlaceholder = "~ag    &     ag~";
constexpr std::string_view kWindowTextPlaceholder = "~w     &      w~";
constexpr std::string_view kFoundationTextPlaceholder = "~      &       ~";
constexpr std::string_view kWorkTextPlaceholder = "~~~";
constexpr std::string_view kNoConstructionCode = "0000000000";
constexpr std::string_view kNoLintelCode = "N/A";

// Sets every element of `range` to `value` in block writes: a zero value as
// zero bytes, any other by copying the elements set so far onto the next
// ones, doubling. A store a field (the fields are byte arrays) would take
// millions of instructions for the megabytes of the room tables.
template <typename Range, typename Value>
void fill(Range& range, const Value& value) {
    using Element = std::remove_reference_t<decltype(*range.begin())>;
    static_assert(std::is_trivially_copyable_v<Element>);
    const Element first(value);
    auto* bytes = reinterpret_cast<unsigned char*>(&*range.begin());
    const std::size_t total = std::size_t(range.end() - range.begin()) * sizeof(Element);
    if (total == 0) return;
    std::memcpy(bytes, &first, sizeof(Element));
    static constexpr unsigned char zeros[sizeof(Element)] = {};
    if (std::memcmp(&first, zeros, sizeof(Element)) == 0) {
        std::memset(bytes, 0, total);
        return;
    }
    for (std::size_t done = sizeof(Element); done < total;) {
        const std::size_t n = std::min(done, total - done);
        std::memcpy(bytes + done, bytes, n);
        done += n;
    }
}

template <std::size_t N, std::size_t... Dims>
void fillText(Array<Chars<N>, Dims...>& texts, std::string_view text) {
    fill(texts, chars<N>(text));
}

template <typename Texts>
void blank(Texts& texts) {
    fillText(texts, "");
}

// Sets the values in order: `values` gives elements 1, 2, ... of `array`.
template <typename T, std::size_t... Dims, typename V>
void assign(Array<T, Dims...>& array, std::initializer_list<V> values) {
    std::copy(values.begin(), values.end(), array.begin());
}

// Stores a field's bytes at `offset` of a stretch of bytes that a record
// keeps without a name of its own.
template <std::size_t N, typename Value>
void storeAt(Array<unsigned char, N>& bytes, std::size_t offset, Value value) {
    static_assert(sizeof(Value) <= N);
    std::memcpy(bytes.v + offset, &value, sizeof value);
}

bool keepWindowCodeEntries() { return DEVICE.IODFLT(35) != 0; }
bool keepUserCodes() { return DEVICE.IODFLT(40) != 0; }

void resetHouseTexts() {
    RawchrRecord& house = RAWCHR;
    blank(house.HseId0);
    for (Chars<20>* address : {&house.CLTCTY, &house.CLTPRV, &house.MALCTY, &house.MALPRV}) address->blank();
    house.HSEREF.blank();
    house.CLTPC.blank();
    house.MALPC.blank();
    house.BLDCOD.assign(kBuilderCode);
    house.FileID.assign(kFileIdPlaceholder);
    house.PreviousFileID.assign(kPreviousFileIdPlaceholder);
    house.Company.assign(kCompanyPlaceholder);
    house.JSTTXT.blank();
    house.text53940.blank();
    house.text54004.blank();
    house.CLTPHN.blank();
    house.WTHCTY.blank();
    blank(house.LintelName);
    blank(house.ponyWallLintelName);
    fillText(house.entryTexts, kEntryTextPlaceholder);
    fillText(house.windowTexts, kWindowTextPlaceholder);
    blank(house.LocCod);
    blank(house.WndCod);
    fillText(house.CmpCod, kNoConstructionCode);
    fillText(house.LinCod, kNoLintelCode);
    blank(house.texts18488);
    fillText(house.workTexts18668, kWorkTextPlaceholder);
    if (!keepWindowCodeEntries()) blank(house.WCdNam);
    house.foundationLetters.blank();
    house.crawlSpaceLetters.assign("UCF");
    house.IUNITS(1) = CTLCHR.UNTLET(2);          // the second units letter
    house.letter54591(1) = CTLCHR.fuelLetters(1);  // the first fuel letter
    house.HTPUMP.assign("N");
    house.HRVFLG.assign("Y");
    house.OUTUNT.blank();
    house.AIRCON.assign("N");
    house.letter54596.assign("N");
    house.letter54597.assign("Y");
    house.HSETYP.assign("D");
    house.FUELCI.assign("N");
}

void resetHouseNumbers() {
    RawdatRecord& house = RAWDAT;
    fill(house.GenDesWords, I2(0));
    for (const auto& [k, value] : std::initializer_list<std::pair<std::size_t, int16_t>>{
             {4, 1}, {5, 1}, {6, 10}, {10, 5}, {11, 10}, {12, 7}, {14, 10}, {15, 2}, {16, 1}, {18, 1},
             {19, 1}, {22, 1}, {23, 1}, {24, 4}, {25, 4}, {32, 4}, {79, 2}, {80, 1}, {94, 1}, {95, 12},
             {96, 1}}) {
        house.GenDes(k) = value;
    }
    fill(house.GenDatValues, R4(0.0f));
    for (const auto& [k, value] : std::initializer_list<std::pair<std::size_t, float>>{
             {10, 22.0f}, {11, 24.0f}, {12, 3.0f}, {13, 14.0f}, {14, 3.0f}, {15, 1.5f}, {24, 2.79f},
             {117, 1.1f}, {118, 1.0f}}) {
        house.GenDat(k) = value;
    }

    house.TMAIN = 21.0f;
    house.TBSMNT = 20.0f;
    house.TCRAWL = 0.0f;
    house.value47254 = 3.5f;
    house.HSEVOL = 0.01f;
    house.VNTFLO = 0.0f;
    house.VNTACH = 0.0f;
    house.ABSVL1 = 0.4f;
    house.BLDAY = 24.0f;
    house.DHWUSE = 0.0f;
    house.HTGCAP = 0.0f;
    house.BLFAC = 2.4f;
    house.AIR50P = 0.0f;
    house.LEAKAR = 0.0f;
    house.value47298 = 0.0f;
    house.BSMFRC = 0.0f;
    house.BLXTRA = 4.0f;
    fill(house.values47310, R4(0.0f));
    assign(house.OCCPCT, {50.0f, 50.0f, 0.0f});
    fill(house.NCOMP, I2(0));
    assign(house.settings47390, {1, 1, 1, 1});
    fill(house.heatingSettings, I2(0));
    fill(house.roomCounts, I2(0));
    assign(house.designWords257, {2, 2, 0});
    fill(house.FRSel, I2(0));
    fill(house.SUPPCT, R4(0.0f));
    house.WTHRF = 0;
    house.WTHREG = 0;
    house.RPTKND = 0;
    house.HTGSUB = 1;
    house.VNTTYP = 1;

    // No components: no sections, ceilings, windows or entry values.
    fill(house.SectAD, R4(0.0f));
    fill(house.RoofSlp, R4(0.0f));
    fill(house.ceilingBlockB, R4(0.0f));
    fill(house.ceilingBlockC, R4(0.0f));
    fill(house.ceilingBlockD, I2(0));
    fill(house.CmpRel, R4(0.0f));
    fill(house.CmpInt, I2(1));
    fill(house.WndRel, R4(0.0f));
    fill(house.WndInt, I2(0));
    fill(house.LinRef, I2(0));

    fill(house.DHWdat, R4(0.0f));
    for (const std::size_t k : {1, 2, 13, 14}) house.workValues34600(k) = 0.0f;
    assign(house.AIMSIT, {3, 7, 3, 2});
    fill(house.houseValues35144, R4(0.0f));
    assign(house.nDHWtyp, {0, 0, 0, 0, 1, 1, 2, 2});
    fill(house.applianceValues, R4(0.0f));
    fill(house.applianceSettings, I2(1));
    fill(house.radiantValues, R4(0.0f));
    fill(house.supplementaryHeaters, R4(0.0f));
    fill(house.radiantSettings, I2(0));
    fill(house.supplementaryHeaterSettings, I2(0));
    fill(house.values36762, R4(0.0f));
    fill(house.values37050, R4(0.0f));
    fill(house.settings38490, I2(0));
    fill(house.settings38586, I2(0));
    fill(house.workValues48070, R4(0.0f));
    fill(house.workValues48326, R4(0.0f));
}

// No foundations: every foundation row, its pairs with the others and its
// codes, names and working values are cleared.
void resetFoundations() {
    Bsmt96Record& numbers = BSMT96;
    fill(numbers.iFndatn, I4(0));
    fill(numbers.rFndatn, R4(0.0f));
    fill(numbers.iSpecExposed, I4(0));
    fill(numbers.rSpecExposed, R4(0.0f));
    fill(numbers.surfaceValues, R4(0.0f));
    fill(numbers.surfaceCount, I4(0));
    fill(numbers.iAttach, I4(0));
    for (FoundationPairs* plane :
         {&numbers.rAttachAG, &numbers.rAttachBG, &numbers.rAttachLen, &numbers.rAttachPlane4}) {
        fill(*plane, R4(0.0f));
    }

    Bsmt96cRecord& texts = BSMT96C;
    fillText(texts.cFnd2, "00");
    fillText(texts.cFnd3, "000");
    fillText(texts.cFnd5, "00000");
    fillText(texts.cFnd7, "0000000");
    blank(texts.cFnd30);
    fillText(texts.cFnd10, kNoConstructionCode);
    fillText(texts.FndNam, kFoundationTextPlaceholder);
}

// No user codes or user lintels; the capacity mUsrCod stays.
void resetUserCodes() {
    Codat1Record& numbers = CODAT1;
    Codat2Record& texts = CODAT2;
    numbers.nUsrCod = 0;
    fill(numbers.uCodNL, I2(0));
    fill(numbers.uCodInt, I2(1));
    fill(numbers.uCodRel, R4(0.0f));
    blank(texts.uCodStr);
    blank(texts.uStrCd);
    blank(texts.uCodTxt);
    blank(texts.uCodID);
    numbers.nUsrLin = 0;
    fill(numbers.uLinInt, I2(0));
    fill(numbers.uLinRel, R4(0.0f));
    blank(texts.uLinStr);
    blank(texts.uLinCod);
    blank(texts.uLinID);
}

// Every justification answered no, except item 12; no texts.
void resetJustifications() {
    constexpr int32_t yes = 1;
    constexpr int32_t no = 2;
    fill(JUSTIFYDLG.Justify, I4(no));
    JUSTIFYDLG.Justify(12) = yes;
    blank(JUSTIFYDLG.Justify_Txt);
}

// The calculation's derived component values, and the house's window code
// entries unless they are kept (their names are reset with the texts).
void resetCalculationInputs() {
    CaldatRecord& calculation = CALDAT;
    fill(calculation.ARNET, R4(0.0f));
    fill(calculation.ARGROS, R4(0.0f));
    fill(calculation.RSITYP, R4(0.0f));
    fill(calculation.ARENT, R4(0.0f));
    fill(calculation.ELANET, R4(0.0f));
    fill(calculation.WINCOV, R4(0.0f));
    fill(calculation.ARNETH, R4(0.0f));
    calculation.BSMTFL = 0;
    for (R4* value : {&calculation.f326FlowCopy, &calculation.F326FL, &calculation.f326RateCopy,
                      &calculation.F326AC, &calculation.ventilatorFlow, &calculation.f326RateCopy2}) {
        *value = 0.0f;
    }
    calculation.EffMF = 1.0f;
    if (keepWindowCodeEntries()) return;  // their names in RAWCHR are kept with them
    calculation.UWNUM = 0;
    blank(CALDATC.UWCOD);
    fill(calculation.UWVAL, R4(0.0f));
    fill(calculation.UWTYP, I2(1));
}

// Results of the last calculation that the header of every house file
// carries and that CALZER leaves, since each calculation sets them anew: the
// design heat loss, the total annual loss and the gain shares, the envelope
// and leakage areas, the fuel consumptions and the number of fuel devices.
// A new house has none, as a freshly started core has none.
void clearHeaderResults() {
    CaldatRecord& calculation = CALDAT;
    calculation.DESHTL = 0.0f;
    calculation.ANNBAL(4) = 0.0f;
    calculation.ANNBAL(5) = 0.0f;
    calculation.ASF = 0.0f;
    calculation.Sarea = 0.0f;
    calculation.ELACAL = 0.0f;
    fill(SUMMR1.FULCON, R4(0.0f));
    fill(SUMMR1.FULANN, R4(0.0f));
    FUELC01.NDEV = 0;
}

// Results a house file carries with the calculation's that CALZER leaves,
// since a calculation writes them only in part or before its reset: the
// capacity temperature of the heating months (a month without heating has
// none), the components' resistances (a component no code resolves has
// none) and the opening sums of the house check. Left from the house
// before, they would be saved with this one's results; the sums would also
// come back from an imperial house's trip through metric as the old value
// wherever the check's new one converts to it.
void clearPartialResults() {
    fill(HEATPM.TCAPM, R4(0.0f));
    fill(SUMMR1.BldAss, R4(0.0f));
    fill(SUMMR1.WSUM, R4(0.0f));
}

void resetVentilation() {
    HrvdatRecord& ventilation = HRVDAT;
    ventilation.HRVT1 = 0.0f;
    ventilation.HRVEF1 = 55.0f;
    ventilation.HRVT2 = -25.0f;
    ventilation.HRVEF2 = 45.0f;
    fill(ventilation.reserved16, 0);
    ventilation.HRVACS = 0.0f;
    ventilation.HRVACE = 0.0f;
    fill(ventilation.HRVFTB, R4(0.0f));
    fill(ventilation.fanTableTail, R4(0.0f));
    fill(ventilation.DCTLOC, I2(1));
    fill(ventilation.DCTKND, I2(1));
    fill(ventilation.DCTSEAL, I2(2));
    fill(ventilation.DCTLEN, CONDAT.ventilatorDefaults(1));
    fill(ventilation.DCTDIA, CONDAT.ventilatorDefaults(3));
    fill(ventilation.DCTRSI, CONDAT.ventilatorDefaults(5));
    fill(ventilation.annualVentilationEnergy, R4(0.0f));
    ventilation.HRVPW1 = kDefaultVentilatorPower;
    ventilation.HRVPW2 = kDefaultVentilatorPower;
    for (R4* value : {&ventilation.HRVSUP, &ventilation.HRVEXH, &ventilation.heatExchangerValue,
                      &ventilation.HRVPRE, &ventilation.ventilatorEffectiveness, &ventilation.HRVCLE,
                      &ventilation.HRVSUPP}) {
        *value = 0.0f;
    }
    storeAt(ventilation.reserved340, 0, R4(0.0f));
    ventilation.HRVF326 = 0;
    ventilation.HRVPASS = 0;
}

void resetHeating() {
    HeatpmRecord& heating = HEATPM;
    heating.BKTYPE = 1;
    heating.Cuttyp = 1;
    heating.HPSRC = 0;
    heating.HPKIND = 1;
    heating.FURFANY = 0;
    storeAt(heating.reserved482, 0, I2(1));
    for (R4* value : {&heating.HPSTBY, &heating.HPcap, &heating.Cop, &heating.TCUTOF, &heating.GACAP,
                      &heating.GACOP, &heating.GAELEC, &heating.QFFAN, &heating.QHPFAN,
                      &heating.auxHeatingPower}) {
        *value = 0.0f;
    }
}

void resetCooling() {
    CoolcmRecord& cooling = COOLCM;
    for (R4* value : {&cooling.COOLTS, &cooling.COOLCAP, &cooling.COP, &cooling.ACFLOW, &cooling.ACTOTL,
                      &cooling.ACDSHR, &cooling.CLVFLO, &cooling.CLWINA, &cooling.ACSTBY, &cooling.ACFAN}) {
        *value = 0.0f;
    }
    cooling.ACSHRU = 0.76f;
    // The sol-air factor follows the house's absorptance value.
    constexpr float solAirDivisor = 34.08f;
    cooling.SAFAC = RAWDAT.ABSVL1 / solAirDivisor;
    cooling.ACFANM = 1;
    cooling.DesACa = 3;
    cooling.ACFANL = 1;
    cooling.word694 = 3;
    cooling.ACTYPE = 4;
}

void resetFuelCostSwitches() {
    FUELC01.FRSet = 0;
    FUELC01.FCCalc = 0;
    FUELC01.FCVALID = 0;
}

// No rooms: every room's counts, values and codes are cleared; its entries
// get the placeholders of a new entry. The floor area entered per room stays,
// and the rooms' design loads are results, which CALZER clears.
void resetRooms() {
    RoomdatRecord& rooms = ROOMDAT;
    rooms.NROOM = 0;
    fill(rooms.NROOMC, I4(0));
    fill(rooms.windowCount, I4(0));
    // The attributes are 1 for the entries of sections 1 to 4 and 0 for the
    // others. Rooms vary fastest, then sections: each attribute of each entry
    // is a run of 4 x 32 ones and then 14 x 32 zeros.
    I4* attribute = rooms.ROOMIA.begin();
    for (std::size_t column = 0; column < 3 * 64; ++column) {
        attribute = std::fill_n(attribute, 4 * 32, I4(1));
        attribute = std::fill_n(attribute, 14 * 32, I4(0));
    }
    fill(rooms.sectionData, R4(0.0f));
    fill(rooms.ROOMCS, R4(0.0f));
    fill(rooms.entryValues, R4(0.0f));
    fill(rooms.windowValues, R4(0.0f));
    fill(rooms.hostNetArea, R4(0.0f));
    fill(rooms.sectionAreaSums, R4(0.0f));
    fill(rooms.ROOMAR, R4(0.0f));
    fill(rooms.ROOMRS, R4(0.0f));
    fill(rooms.ROOMNA, R4(0.0f));
    // Two tables of four words a room, from bytes 1956196 (the kind and the
    // foundation are its words 2 and 3) and 1956708.
    constexpr std::size_t wordsPerRoomTable = 32 * 4;
    std::fill_n(rooms.reserved1956184.v + (1956196 - 1956184), 32 * sizeof(I4), 0);
    fill(rooms.ROOMKD, I4(0));
    fill(rooms.ROOMFN, I4(0));
    std::fill_n(rooms.reserved1956580.v, (32 + wordsPerRoomTable) * sizeof(I4), 0);

    RoomdatcRecord& texts = ROOMDATC;
    blank(texts.ROOMNM);
    blank(texts.ROOMAD);
    blank(texts.ROOMWC);
    fillText(texts.roomCodes, kNoConstructionCode);
    blank(texts.mainWallCodes);
    fillText(texts.entryTexts, kEntryTextPlaceholder);
    fillText(texts.windowTexts, kWindowTextPlaceholder);
}

// No garage: its counts and values are cleared and its texts blank.
void resetGarage() {
    GaragedatRecord& garage = GARAGEDAT;
    garage.GARNUM = 0;
    fill(garage.GNCOMP, I4(0));
    fill(garage.windowCount, I4(0));
    fill(garage.itemIntegers, I4(0));
    fill(garage.itemReals, R4(0.0f));
    fill(garage.ceilingSlope, R4(0.0f));
    fill(garage.reserved7528, 0);
    fill(garage.dimensions, R4(0.0f));
    fill(garage.windowProperties, R4(0.0f));
    fill(garage.netTotal, R4(0.0f));
    fill(garage.grossTotal, R4(0.0f));
    fill(garage.GAREA, R4(0.0f));
    fill(garage.GRSI, R4(0.0f));
    fill(garage.GNETAREA, R4(0.0f));

    GaragedatcRecord& texts = GARAGEDATC;
    texts.name.blank();
    blank(texts.GATTCODE);
    blank(texts.windowCode);
    blank(texts.constructionCode);
    blank(texts.lintelCode);
    blank(texts.itemText);
}

void resetPhotovoltaics() {
    RETSCR.PVCNT = 0;
    fill(RETSCR.PVVAL, R4(0.0f));
    RETSCR.PV_RefEff = 0.0f;
    RETSCR.PV_NOCT = 0.0f;
    RETSCR.PV_TempCoef = 0.0f;
    RETSCR.PVMOD.blank();
    RETSCR.PVMAN.blank();
}

void resetEnergyCodeValues() {
    constexpr int32_t metric = 1;
    ECODEA.UNTSYS = metric;
    for (std::size_t k = 1; k <= 10; ++k) {
        for (std::size_t option = 1; option <= 3; ++option) ECODEA.ECOPT(option, k) = 0;
    }
}

// What a house owns beyond the values above, cleared so that nothing of the
// house open before is left for a file that does not carry it: the
// quick-entry model with its dimension defaults, savings measures and
// project texts, the economic analysis with its case images and names,
// every energy-code option entry, the header foundation words and its
// reconciliation (a file carries one only when the house was reconciled).
void clearHouseModels() {
    int32_t ignored = 0;
    qem::operation(QEM_CLEAR, ignored);
    Qem001Record& model = QEM001;
    fill(model.DFLTD01, R4(0.0f));
    fill(model.ECMflags, I4(0));
    fill(model.ECMopt2, R4(0.0f));
    fill(model.ECMval, R4(0.0f));
    fill(model.ECMopt3, I4(0));
    blank(QEM002.QemInfo);
    Qem005Record& texts = QEM005;
    std::memset(static_cast<void*>(&texts), ' ', offsetof(Qem005Record, reserved232));
    fill(texts.reserved232, static_cast<unsigned char>(0));
    clearEconomics();
    fill(ECODEA.ECOPT, I4(0));
    fill(RAWDAT.HdrFnd, I2(0));
    forgetReconciliation();
}

void resetEnergyCodeTexts() {
    ECODEC.houseText.blank();
    ECODEC.spareText.blank();
    ECODEC.cityName.blank();
}

}  // namespace

void clearEconomics() {
    std::memset(static_cast<void*>(&ECODAT), 0, sizeof ECODAT);
    blank(ECODATC.EcoNam);
}

void forgetReconciliation() {
    MCP002.RECFIL(1).blank();
    RAWDAT.reconciliationYears() = 0;
}

}  // namespace ovt

void NEWHSE() {
    using namespace ovt;
    populateHouseRecords();
    clearHouseModels();
    resetHouseTexts();
    resetHouseNumbers();
    resetFoundations();
    if (!keepUserCodes()) resetUserCodes();
    resetJustifications();
    resetCalculationInputs();
    resetVentilation();
    resetHeating();
    resetCooling();
    resetFuelCostSwitches();
    resetRooms();
    resetGarage();
    resetPhotovoltaics();
    resetEnergyCodeValues();
    CALZER();
    forgetAsOperatedFlues();
    clearHeaderResults();
    clearPartialResults();
    resetEnergyCodeTexts();
}
