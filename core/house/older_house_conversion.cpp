/*
 * Rewrites the shared house records in place, from the older layout to the one the current edition
 * works with. convertOlderHouse drives the steps: it prepares switches, opens the import log and
 * writes the listing, then handles foundations, names, stamp, systems and hot water in turn. The
 * steps exchange little by argument and communicate through global records such as RAWDAT, RAWCHR
 * and BSMT96, so their order matters. The foundation count feeds the naming step, and GenDes(86),
 * which tells the two kinds of source file apart, has to keep its value until the stamp is made.
 */
#include "core/house/older_house_conversion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>
#include <string>

#include "core/house/import_listing.h"
#include "core/house/import_log.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/heating_entries.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"
#include "core/services/files/formatted_io.h"
#include "core/services/integer_part.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr std::string_view kNoCode = "0000000000";
constexpr std::string_view kNotApplicable = "N/A";
constexpr float kWindowFrameValue = 181.1f;
constexpr int32_t kCombinedSystemMessage = 1910;
constexpr int32_t kComponentNameList = 1052;
constexpr int32_t kFoundationNameList = 1053;
constexpr int32_t kFoundationNameItem = 7;
constexpr int32_t kWindowNameItem = 5;
constexpr int kElectricHotWater = 7;

float area(int t) { return CALDAT.ARGROS(t); }
// The floor of 0.1 keeps the division in combinedResistance finite when a type has no resistance
// stored.
float resistanceOf(int t) { return std::max(CALDAT.RSITYP(t).get(), 0.1f); }

// Area-weighted resistance of the types: total area over the sum of area
// over resistance.
float combinedResistance(float total, std::initializer_list<int> types) {
    float conductance = 0.0f;
    // Areas 10 and 20 with resistances 2 and 4 give 5 + 5 = 10, so a total of 30 yields 3. A type
    // without area adds nothing.
    for (int t : types) conductance += area(t) / resistanceOf(t);
    return std::max(total / std::max(conductance, 0.0001f), 0.1f);
}

// "<name> - <n>", the number in one column below 10 and two from 10.
template <std::size_t N>
void numberedName(Chars<N>& field, std::string_view name, int n) {
    field.assign(composeLine(n < 10 ? "(A,' - ',I1)" : "(A,' - ',I2)", {name, n}));
}

// The code shared by all entries, or no code when they differ.
std::string_view commonCode(std::string_view code, int t, int from) {
    // When from lies beyond the last entry the loop does not run and the code comes back
    // unchanged, so a single entry counts as agreeing.
    for (int j = from; j <= entryCount(t); ++j) {
        if (RAWCHR.CmpCod(t, j).view() != code) return kNoCode;
    }
    return code;
}

void prepareSwitches() {
    auto& r = RAWDAT;
    RAWCHR.PreviousFileID.blank();
    CALDAT.BSMTFL = int16_t{0};
    r.GenDes(111) = int16_t{0};
    r.GenDes(104) = int16_t{1};
    if (r.GenDes(86) > 0) {
        ROUTSTR("Lumiva files supported, but Quick entry data lost");
        r.GenDes(90) = int16_t{0};
        // The cap acts before stampCompany remaps this value: a 5 becomes 4 here and ends as 3,
        // while in a file without GenDes(86) it would end as 4.
        r.GenDes(68) = static_cast<int16_t>(std::min<int>(r.GenDes(68), 4));
        if (r.VNTTYP == 1) {
            HRVDAT.HRVSUP = 0.0f;
            HRVDAT.HRVEXH = 0.0f;
        }
        const int heating = r.heatingSettings(1);
        if (hasPairedHeatingEntries(heating)) {
            // The model's heating entry, built as the house generator builds it.
            const int x = QEM001.QemOpt(11);
            // The one entry number x is split into a type and a form. setSystems later tests
            // HTGSUB, so this has to be settled before it runs.
            r.HTGSUB = static_cast<int16_t>(heatingTypeOfEntry(heating, x));
            r.GenDes(111) = heatingFormOfEntry(x);
            ROUTSTR(composeLine("(a,3i5)", {" LV Furnace/Boiler", x, r.HTGSUB, r.GenDes(111)}));
            if (r.ceilingBlockC(7) < 0.01f || r.ceilingBlockD(7) < 1) {
                if (r.ceilingBlockD(7) < 1) r.ceilingBlockD(7) = int16_t{4};
                r.ceilingBlockC(7) = 0.84f;
            }
            if (HRVDAT.HRVCLE < 0.1f) HRVDAT.HRVCLE = 25.0f;
            r.GenDes(104) = int16_t{2};
        }
    } else if (r.GenDes(78) > 0) {
        ROUTSTR(composeLine("(a,a,a,L4)", {" Import Legacy file -->", trimmed(FILNAM.HFILE1.view()),
                                           " This file type is for Developers ONLY"}));
    }
    // Only raises the mode; a mode already at or above kGeneralMode is kept.
    if (r.programMode() < kGeneralMode) r.programMode() = kGeneralMode;
    r.GenDes(26) = int16_t{0};
}

// Fills foundation slot 1, which convertFoundations reserves for this kind whenever its letter is
// set. The crawl space letter picks type 5 for V, 6 for O and 4 otherwise. Without the import
// switch only the type items are written, and the dimensions, resistances and codes stay
// untouched.
void basementFoundation(bool importSwitch) {
    auto& b = BSMT96;
    auto& c = BSMT96C;
    const char kind = RAWCHR.crawlSpaceLetters(1);
    const int t = kind == 'V' ? 5 : kind == 'O' ? 6 : 4;
    b.iFndatn(1, 1) = t;
    b.iFndatn(1, 2) = 1;
    b.iFndatn(1, 11) = 28;
    if (!importSwitch) return;

    std::string code(RAWCHR.CmpCod(6, 1).view());
    const bool wallsDiffer = commonCode(code, 6, 2) == kNoCode || commonCode(code, 7, 2) == kNoCode;
    const int slot = CONDAT.SectSlot(6);
    float weighted = 0.0f;
    for (int j = 1; j <= entryCount(6); ++j) {
        // Weights each entry's section value by its area: areas 30 and 10 with values 8 and 12
        // give 360 / 40 = 9. Without a section slot the sum stays 0.
        if (slot > 0) weighted += RAWDAT.SectAD(slot, 1, j) * CALDAT.CmpA(6, j);
    }
    const float total = area(6) + area(7);
    float length = weighted / std::max(area(6), 1.0f);
    // A length outside 5 to 20 is replaced by the side of a square of the same area, which also
    // covers the 0 left when there is no section slot. A total of 100 gives 10.
    if (length < 5.0f || length > 20.0f) length = std::sqrt(total);
    b.rFndatn(1, 4) = length;
    // Derived from the length so that the product of the two items still equals the total area.
    b.rFndatn(1, 18) = total / length;
    b.rFndatn(1, 1) = t == 6 ? 0.6f : RAWDAT.GenDat(1) / std::max(total, 2.0f);
    if (wallsDiffer) code = kNoCode;
    const float wall = combinedResistance(total, {6, 7});
    c.cFnd5(1).assign("00000");
    // The combined resistance goes to one of two items and the other gets 0.5. With G it is item
    // 14, and the shared code is dropped as well; otherwise it is item 16 and the code is kept.
    if (RAWCHR.crawlSpaceLetters(2) == 'G') {
        b.rFndatn(1, 14) = wall;
        b.rFndatn(1, 16) = 0.5f;
        code = kNoCode;
    } else {
        b.rFndatn(1, 14) = 0.5f;
        b.rFndatn(1, 16) = wall;
    }
    c.cFnd10(1, 2).assign(code);
    c.FndNam(1, 4).assign(code);
    c.FndNam(1, 5).assign(kNotApplicable);
    RAWCHR.LinCod(2, 1).assign(kNotApplicable);
    c.cFnd3(1).assign(kNotApplicable);

    const std::string_view floorCode = commonCode(RAWCHR.CmpCod(5, 1).view(), 5, 1);
    float floorArea = 0.0f;
    for (int j = 1; j <= entryCount(5); ++j) floorArea += RAWDAT.CmpInt(5, 2, j) * CALDAT.CmpA(5, j);
    // Only the whole part is stored: a weighted sum of 190 over a total of 80 is 2.375 and becomes
    // 2. The 0.1 threshold gives 0 when there is practically no area.
    b.iFndatn(1, 3) = floorArea > 0.1f ? integerPart(floorArea / total) : 0;
    c.cFnd10(1, 1).assign(floorCode);
    b.rFndatn(1, 15) = resistanceOf(5);
    c.FndNam(1, 2).assign(floorCode);
    c.FndNam(1, 3).assign("00000");
}

// The slot nf comes from the caller and may be 1 or 2, depending on whether a basement came first.
// As with the basement, geometry and resistance are written only with the import switch.
void crawlSpaceFoundation(int nf, bool importSwitch) {
    auto& b = BSMT96;
    b.iFndatn(nf, 1) = 3;
    b.iFndatn(nf, 2) = 1;
    b.iFndatn(nf, 11) = 28;
    if (!importSwitch) return;
    const float total = area(8) + area(9);
    const float length = std::sqrt(total);
    b.rFndatn(nf, 4) = length;
    b.rFndatn(nf, 18) = total / length;
    BSMT96C.cFnd5(nf).assign("00000");
    b.rFndatn(nf, 14) = combinedResistance(total, {8, 9});
    BSMT96C.FndNam(nf, 3).assign("00000");
}

void slabFoundation(int nf, bool importSwitch) {
    auto& b = BSMT96;
    auto& c = BSMT96C;
    b.iFndatn(nf, 1) = 2;
    b.iFndatn(nf, 2) = 1;
    if (!importSwitch) return;
    b.iFndatn(nf, 11) = 19;
    b.iFndatn(nf, 12) = 1;
    const float total = area(12) + area(13) + area(16) + area(17);
    // Only areas are available, so the slab is taken as a square and the same side is stored for
    // both dimensions.
    const float length = std::sqrt(total);
    b.rFndatn(nf, 4) = length;
    b.rFndatn(nf, 18) = length;
    const float perimeter = area(10) + area(11) + area(14) + area(15);
    // Despite its name, perimeter is a sum of areas. Dividing it by four sides of the square gives
    // a mean height: 24 over a side of 10 is 0.25 * 24 / 10 = 0.6. The next item leaves out type
    // 10, so with 8 of the 24 in that type it is 0.4.
    b.rFndatn(nf, 1) = 0.25f * perimeter / length;
    b.rFndatn(nf, 2) = 0.25f * (perimeter - area(10)) / length;
    c.cFnd7(nf).assign("0000000");
    b.rFndatn(nf, 15) = combinedResistance(perimeter, {10, 11, 14, 15});
    c.cFnd2(nf, 2).assign("00");
    c.cFnd5(nf).assign("00000");
    b.rFndatn(nf, 14) = combinedResistance(total, {12, 13, 16, 17});
    c.cFnd10(nf, 2).assign(kNoCode);
    b.rFndatn(nf, 16) = CALDAT.RSITYP(26);
    c.cFnd3(nf).assign(kNotApplicable);
    c.FndNam(nf, 2).assign("0000000");
    c.FndNam(nf, 3).assign("00000");
    c.FndNam(nf, 4).assign(kNoCode);
    c.FndNam(nf, 5).assign(kNotApplicable);
}

void nameComponents(int nf) {
    const std::string foundation = listItemText(kFoundationNameList, kFoundationNameItem);
    for (int f = 1; f <= nf; ++f) BSMT96C.FndNam(f, 1).assign(composeLine("(A,' - ',I1)", {foundation, f}));

    for (int k = 1; k <= 4; ++k) {
        const std::string name = listItemText(kComponentNameList, k);
        for (int j = 1; j <= entryCount(k); ++j) {
            numberedName(RAWCHR.entryTexts(k, 1, j), name, j);
            RAWCHR.entryTexts(k, 2, j).assign(RAWCHR.CmpCod(k, j).view());
            if (k == 2) RAWCHR.LintelName(j).assign(std::string(RAWCHR.LinCod(1, j).view()) + " Imp7");
        }
    }

    const std::string basement = composeLine("(a,i1)", {"B", nf});
    const std::string window = listItemText(kComponentNameList, kWindowNameItem);
    for (int m = 1; m <= static_cast<int>(windowGroups); ++m) {
        // Each window group numbers from its own block of ten, so the second window of group 3 is
        // named with 22.
        int r = 10 * (m - 1);
        for (int j = 1; j <= entryCount(17 + m); ++j) {
            ++r;
            numberedName(RAWCHR.windowTexts(m, 1, j), window, r);
            RAWCHR.windowTexts(m, 2, j).assign(RAWCHR.WndCod(m, j).view());
            RAWDAT.WndRel(m, 1, j) = kWindowFrameValue;
            auto& location = RAWCHR.LocCod(m, j);
            if (location(1) == 'B') {
                location.assign(basement);
            } else if (location(1) == 'V') {
                location.assign("V1");
            }
        }
    }
    for (int j = 1; j <= entryCount(3); ++j) {
        if (RAWCHR.LocCod(9, j)(1) == 'B') RAWCHR.LocCod(9, j).assign(basement);
    }
}

void stampCompany() {
    auto& r = RAWDAT;
    const std::tm today = localNow();
    const bool interactiveFile = r.GenDes(86) > 0;
    RAWCHR.Company.assign(composeLine("(A,' --> v8',I6,'/',I2.2,'/',I2.2)",
                                      {interactiveFile ? "Lumiva" : "Orvanta v7", today.tm_year + 1900,
                                       today.tm_mon + 1, today.tm_mday}));
    // Old types 4 and 5 merge into 4, which moves 6 to 5 and 7 to 6. The clamp below keeps the
    // index inside the table, so 0 is treated as 1 and 9 as 7.
    static constexpr std::array<int16_t, 7> kHouseTypes = {1, 2, 3, 4, 4, 5, 6};
    if (interactiveFile) {
        r.GenDes(1) = static_cast<int16_t>(r.GenDes(1) == 1 ? 1 : 6);
    } else {
        r.GenDes(1) = kHouseTypes[static_cast<std::size_t>(std::clamp<int>(r.GenDes(1), 1, 7)) - 1];
    }
    const int storeys = r.GenDes(68);
    // Values 3, 4 and 5 become 2, 3 and 4; anything else becomes 1.
    r.GenDes(68) = static_cast<int16_t>(storeys >= 3 && storeys <= 5 ? storeys - 1 : 1);
    r.GenDes(79) = int16_t{2};
    r.GenDes(80) = int16_t{1};
}

void setSystems() {
    auto& r = RAWDAT;
    r.NCOMP(14) = int16_t{0};
    auto& h = HRVDAT;
    h.HRVSUP2 = h.HRVFTB(1, 2) + h.HRVFTB(1, 3) + h.HRVFTB(1, 4);
    // One test drives both switches below, so GenDes(91) and GenDes(102) change together: 2 and 1
    // above the 0.1 threshold, otherwise 1 and 0.
    const bool supplementary = h.HRVSUP2 > 0.1f;
    r.GenDes(91) = static_cast<int16_t>(supplementary ? 2 : 1);
    r.GenDes(102) = static_cast<int16_t>(supplementary ? 1 : 0);
    if (r.GenDes(62) != 2) r.GenDes(62) = int16_t{1};
    r.GenDes(98) = int16_t{4};
    r.GenDes(85) = int16_t{1};
    r.GenDes(92) = int16_t{1};
    r.GenDes(93) = int16_t{1};
    // An even heating setting with subtype 6 is replaced by 1 and 1, after a message. Clearing
    // HTPUMP here must come before GenDes(101) is set, since that line reads it; the replaced
    // house therefore gets 2.
    if (r.heatingSettings(1) % 2 == 0 && r.HTGSUB == 6) {
        COREMB(messageText(kCombinedSystemMessage));
        r.heatingSettings(1) = int16_t{1};
        r.HTGSUB = int16_t{1};
        RAWCHR.HTPUMP.assign("N");
    }
    r.GenDes(101) = static_cast<int16_t>(RAWCHR.HTPUMP(1) == 'Y' && RAWCHR.AIRCON(1) == 'Y' ? 1 : 2);
    if (COOLCM.DesACa == 3) r.GenDes(105) = int16_t{2};
}

bool wrongHotWaterPair(int fuel, int equipment) {
    if (fuel < 1 || fuel > kElectricHotWater) return true;
    // The fuel range is checked first, so DHWNTY is only looked up for fuels 1 to 6. Electric
    // accepts whatever equipment number is stored.
    return fuel < kElectricHotWater && (equipment < 1 || equipment > CONDAT.DHWNTY(fuel));
}

void logHotWaterPair(std::string_view label, int fuel, int equipment) {
    if (diagnosticsOn()) writeFormatted(DEVICE.LO, "(/a,2i5)", {label, fuel, equipment});
}

}  // namespace

int convertFoundations(bool importSwitch) {
    // Set before any foundation is built, because a slab that lands in slot 1 overwrites it with 1
    // when the import switch is on.
    BSMT96.iFndatn(1, 12) = 2;
    int nf = 0;
    const auto& letters = RAWCHR.foundationLetters;
    if (letters(1) != ' ') {
        nf = 1;
        basementFoundation(importSwitch);
    }
    if (letters(2) != ' ') crawlSpaceFoundation(++nf, importSwitch);
    // Either letter yields one slab, and both together still yield one. With only letters 2 and 4
    // set, the crawl space takes slot 1, the slab slot 2, and the count is 2.
    if (letters(3) != ' ' || letters(4) != ' ') slabFoundation(++nf, importSwitch);
    return nf;
}

void repairHotWater() {
    auto& r = RAWDAT;
    // A wrong primary pair resets both systems to electric with equipment 1 and clears
    // heatingSettings(2), so the secondary check below then passes. A wrong secondary pair alone
    // leaves the primary as it is and limits that setting to 1.
    if (wrongHotWaterPair(r.nDHWtyp(3), r.nDHWtyp(1))) {
        for (int system : {0, 1}) {
            r.nDHWtyp(3 + system) = int16_t{kElectricHotWater};
            r.nDHWtyp(1 + system) = int16_t{1};
        }
        r.heatingSettings(2) = int16_t{0};
    }
    // Logged after the repair, so the line shows the values that remain in the record.
    logHotWaterPair(" Primary   DHW Fuel, Eqp", r.nDHWtyp(3), r.nDHWtyp(1));
    if (wrongHotWaterPair(r.nDHWtyp(4), r.nDHWtyp(2))) {
        r.nDHWtyp(4) = int16_t{kElectricHotWater};
        r.nDHWtyp(2) = int16_t{1};
        if (r.heatingSettings(2) > 1) r.heatingSettings(2) = int16_t{1};
    }
    logHotWaterPair(" Secondary DHW Fuel, Eqp", r.nDHWtyp(4), r.nDHWtyp(2));
}

bool convertOlderHouse(bool importSwitch) {
    prepareSwitches();
    std::string logPath;
    if (!openImportLog(logPath)) return false;
    FILNAM.IMPPTH.assign(logPath);
    // The listing has to precede the steps below, which overwrite the names, types and location
    // codes of the old house.
    IMPLST();
    const int nf = convertFoundations(importSwitch);
    nameComponents(nf);
    stampCompany();
    setSystems();
    repairHotWater();
    closeImportLog();
    // Cleared last because stampCompany reads it to choose the stamp and the house type mapping;
    // clearing it earlier would send every house down the other branch.
    RAWDAT.GenDes(86) = int16_t{0};
    return true;
}

}  // namespace ovt
