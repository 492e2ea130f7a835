// Variables 259-458 of the export catalogue: the other case of a base and
// upgrade pair as the caller worked it out, and the house's identification,
// project texts, window, foundation and base-load values.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/calc/summary/annual_summary.h"
#include "core/cases/constant_tables.h"
#include "core/cases/export_row.h"
#include "core/cases/export_texts.h"
#include "core/cases/favorite_window.h"
#include "core/house/provinces.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/case_list.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/hrvdat.h"
#include "core/records/justifydlg.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/compose.h"
#include "core/services/text_helpers.h"
#include "core/services/units/flue_used.h"

namespace ovt {
namespace {

constexpr std::string_view kNoHeatPump = "N/A {no Heat Pump} ";
// Numbers of the text lists that label and fuelName look items up in.
constexpr int32_t kFuelNames = 96, kHotWaterFuels = 171, kYesNo = 18, kHeatPumpKinds = 17;
// A list and the item in it, used together for a setting the house does not have.
constexpr int32_t kSettingAbsent = 20, kNotApplicableItem = 3;
constexpr int32_t kUndefinedItem = 428;
// Component types 18 to 25 are the ones the window averages and the window area run over.
constexpr int32_t kFirstWindowType = 18, kLastWindowType = 25;
constexpr std::size_t kHouseFileNameLimit = 128;

bool tightnessTypeHouse() {
    // The house type's first letter is looked for among the first four letters of HSELET.
    // Variables 355 and 437 both rest on this answer, so they agree on which houses count.
    const char type = RAWCHR.HSETYP(1);
    return std::string_view(CTLCHR.HSELET.view().substr(0, 4)).find(type) != std::string_view::npos;
}

// An other heating appliance's fireplace as the calculation took it: 2
// none (no flue, or its flue closed), 0 dampered, 1 open.
int32_t fireplaceKind(FlueOpening o, int16_t damper) {
    // The flue is tested first, so a damper setting has no effect where the flue used is 1 or
    // less. A flue of 150 gives 0 with damper 1, and 1 with any other damper value.
    return flueUsed(o, RAWCHR.IUNITS(1) == 'M') <= 1.0f ? 2 : damper == 1 ? 0 : 1;
}

// Supplementary heater s: the heater's label from the list of its fuel.
std::string supplementaryHeater(int32_t s) {
    // Heater 1 is switched by GenDes(24) and heater 2 by GenDes(25); any value but 1 means the
    // heater is absent.
    if (RAWDAT.GenDes(23 + s) != 1) return label(kSettingAbsent, kNotApplicableItem);
    const int32_t k = RAWDAT.SUPFUL(std::size_t(s));
    // Fuel 1 or below takes list 339, 3 takes 341, 5 takes 342, and the rest, such as 2 and 4,
    // take 340.
    const int32_t list = k < 2 ? 339 : k == 3 ? 341 : k == 5 ? 342 : 340;
    return label(list, RAWDAT.SUPI2(std::size_t(s), 1));
}

float windowAverageRsi() {
    float weighted = 0.0f, area = 0.0f;
    for (int32_t n = kFirstWindowType; n <= kLastWindowType; ++n) {
        for (int32_t k = 1; k <= entryCount(n); ++k) {
            // Each resistance counts by its window's area: 10 at 0.5 and 5 at 0.8 give (5 + 4) /
            // 15 = 0.6.
            weighted += CALDAT.CmpA(n, k) * CALDAT.ELANET(n, k);
            area += CALDAT.CmpA(n, k);
        }
    }
    // The lower bound of 1 on the divisor makes a house without windows come out as 0 instead of
    // dividing by zero.
    return weighted / std::max(area, 1.0f);
}

// The area-weighted energy rating of the windows, from each window's solar
// heat gain factor, resistance and the house's frame-leakage value.
float windowAverageRating() {
    const float R0 = 0.54f * RAWDAT.GenDat(24);
    float weighted = 0.0f, area = 0.0f;
    for (int32_t n = kFirstWindowType; n <= kLastWindowType; ++n) {
        for (int32_t k = 1; k <= entryCount(n); ++k) {
            // R0 is divided by this area below, so an entry with zero area must not reach that
            // division; it takes part as 0.01.
            const float a = std::max(float(CALDAT.CmpA(n, k)), 0.01f);
            const float r = CALDAT.ELANET(n, k);
            const float conduction = r > 0.0f ? 21.9f / r : 0.0f;  // a window without a resistance adds none
            // With a gain factor of 0.5, a resistance of 0.5, GenDat(24) of 1 and an area of 2,
            // this is 36.1 - 43.8 - 0.27 = -7.97. Dividing R0 by the area and weighting by it
            // again means that each window takes the same R0 off the weighted sum, whatever its
            // size.
            const float rating = 72.2f * RAWDAT.WINSHG(std::size_t(n - 17), std::size_t(k)) - conduction - R0 / a;
            weighted += a * rating;
            area += a;
        }
    }
    return weighted / std::max(area, 1.0f);
}

std::string largestFoundation() {
    int32_t chosen = 1;
    float largest = 0.0f;
    for (std::size_t i = 1; i <= maxFoundations; ++i) {
        const int32_t type = BSMT96.iFndatn(i, 1);
        // Types outside 2..6 do not compete. The comparison is strict, so of two equal sizes the
        // first one stays.
        if (type >= 2 && type <= 6 && BSMT96.rFndatn(i, 5) > largest) {
            largest = BSMT96.rFndatn(i, 5);
            chosen = int32_t(i);
        }
    }
    // When nothing qualified, foundation 1 is still the chosen one and its type, whatever it is,
    // selects the label.
    return label(644, BSMT96.iFndatn(std::size_t(chosen), 1));
}

std::string houseFileName() {
    std::string name = fileNamePart(PFILE1.CASFIL(1).view());
    // The cut comes before the extension test, so a name beyond 128 characters has usually lost
    // its extension already.
    if (name.size() > kHouseFileNameLimit) name.resize(kHouseFileNameLimit);
    // An extension is dropped when it has exactly three characters: "OAK.HSE" gives "OAK", while
    // "OAK.HTML" stays whole.
    if (name.size() >= 4 && name[name.size() - 4] == '.') name.resize(name.size() - 4);
    return name;
}

// Other energy credit k (GenDat(127 + k)) in kWh as the calculation counts
// it, when its switch GenDes(139 + k) is on; else 0.
float energyCredit(int32_t k) {
    return RAWDAT.GenDes(139 + k) == 1 ? creditKilowattHours(k) : 0.0f;
}

// A value out of range becomes 1, not the nearest end: within(9, 6) is 1.
int32_t within(int32_t value, int32_t last) { return value < 1 || value > last ? 1 : value; }

}  // namespace

// The last group writeVariable asks. Most numbers past the plain ranges need a choice or a label
// and have their own case. Values of the other case come from `o`, those of the house in memory
// from the records. Some cases fill both the text and the real slot, and the format's kind decides
// which one the writer reads.
bool otherCaseValue(RowValues& row, int32_t v, const OtherCase& o, std::string_view text, std::string_view windowCode) {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& h = RAWCHR;
    CaldatRecord& c = CALDAT;
    // These numbers are written straight from rExtra, with no fallback or choice. The numbers
    // missing between the ranges, such as 270, 271 and 307, need more than that and go to the
    // switch.
    const bool ranges = (v >= 259 && v <= 269) || (v >= 272 && v <= 276) || (v >= 287 && v <= 306) ||
                        v == 308 || (v >= 315 && v <= 320) || (v >= 322 && v <= 327) || (v >= 406 && v <= 409) ||
                        (v >= 433 && v <= 436) || (v >= 441 && v <= 448);
    if (ranges) {
        // The comparisons test upper ends alone, so they are right only for numbers that passed
        // `ranges`. The offsets change because other cases use the elements between: 264 gives 14,
        // 265 gives 20, 308 gives 44 and 448 gives 75, the last element of rExtra.
        const int32_t k = v <= 264 ? v - 250 : v <= 269 ? v - 245 : v <= 276 ? v - 239 : v <= 290 ? v - 282
                        : v <= 295 ? v - 276 : v <= 301 ? v - 271 : v <= 308 ? v - 264 : v <= 320 ? v - 270
                        : v <= 327 ? v - 271 : v <= 409 ? v - 349 : v <= 436 ? v - 369 : v - 373;
        row.real(o.r(k));
        return true;
    }
    // Worked out for any number that gets this far, though cases 282 to 286 alone use it. The fuel
    // comes first and the type second. During valueCount both are 0.
    const HotWaterSystem other = hotWaterSystem(o.i(5), o.i(4));
    switch (v) {
        case 270:
        case 271: {
            float value = o.r(v - 239);
            // A value below 0.1, which includes a negative one, gives way to the house's own
            // figure while IODFLT(10) is 0: GenDat(94) for 270, GenDat(95) for 271.
            if (value < 0.1f && DEVICE.IODFLT(10) == 0) value = r.GenDat(v == 270 ? 94 : 95);
            row.real(value);
            break;
        }
        case 277: row.text(heatingEquipmentName(o.i(2), o.i(1), o.i(11), o.i(23))); break;
        case 278: row.real(o.r(1)); break;
        case 279: row.text(fuelName(kFuelNames, o.i(2), o.i(9))); break;
        case 280:
        case 281:
            // Both numbers fill both slots, name and value. The stored kind counts from 0 and the
            // list from 1, hence the + 1.
            row.text(o.i(6) != 1 ? std::string(kNoHeatPump) : label(kHeatPumpKinds, o.i(7) + 1));
            row.real(o.i(6) != 1 ? 0.0f : o.r(2));
            break;
        case 282:
        case 283:
            if (!other.combination) {
                row.text(separateHotWaterName(other));
                row.real(o.r(3));
            } else {
                // A combination system has no separate value, so the real slot gets 0. Its name is
                // set for 282 alone; 283 leaves the text slot as the previous variable left it.
                row.real(0.0f);
                if (v == 282) row.text(label(listOfFuel(DHWLST, 1), other.type));
            }
            break;
        case 284: row.text(fuelName(kHotWaterFuels, o.i(5), o.i(10))); break;
        case 285:
        case 286:
            row.real(other.combination ? o.r(4) : 0.0f);
            row.text(other.combination ? label(listOfFuel(DHWLST, 1), other.type) : std::string(" "));
            break;
        case 307: {
            float value = o.r(43);
            // Tested by size, so a real negative value such as -5 is kept, unlike in 270 and 271.
            if (std::abs(value) < 0.1f && DEVICE.IODFLT(10) == 0) value = r.GenDat(78);
            // Comes last so that it wins: with IODFLT(43) set, GenDat(123) replaces even a value
            // that was not near zero.
            if (DEVICE.IODFLT(43) != 0) value = r.GenDat(123);
            row.real(value);
            break;
        }
        case 309:
            row.text(provinceName(kClientProvinceWord, h.CLTPRV, false).view());
            break;
        case 310:
            // Numbers are padded with zeros: 5, 7 and 42 give "05/07/0042".
            row.text(composeLine("(i2.2,1h/,i2.2,1h/,i4.4)", {r.GenDes(67), r.GenDes(66), r.GenDes(65)}));
            break;
        case 311:
        case 312:
        case 313:
        case 314: row.text(QEM002.QemInfo(std::size_t(v - 310)).view()); break;
        case 321: row.text(label(11, o.i(8))); break;
        case 328: row.text(h.HseId0(1).view()); break;
        case 332: row.text(QEM005.BldrName.view()); break;
        case 340:
        // 340 is heater 1 and 341 heater 2; the next two numbers give the fuels of the same
        // heaters.
        case 341: row.text(supplementaryHeater(v - 339)); break;
        case 342:
        case 343: {
            const int32_t s = v - 341;
            row.text(r.GenDes(23 + s) == 1 ? label(kFuelNames, r.SUPFUL(std::size_t(s)))
                                           : label(kSettingAbsent, kNotApplicableItem));
            break;
        }
        case 344:
        case 345: row.text(label(65, r.GenDes(std::size_t(v - 336)))); break;
        case 346: row.text("Normal"); break;
        case 347: {
            const int32_t type = COOLCM.ACTYPE;
            // Item 4 serves type 4, an unknown type and a house whose AIRCON flag is not "Y", so
            // the text alone does not tell them apart.
            row.text(label(77, h.AIRCON.view() == "Y" && type >= 1 && type <= 4 ? type : 4));
            break;
        }
        // Anything but 1 is written as 2, so an unset switch reads 2; variable 349 falls back to 1
        // instead.
        case 348: row.integer(r.GenDes(113) == 1 ? 1 : 2); break;
        case 349: row.integer(r.GenDes(111) == 2 ? 2 : 1); break;
        case 350: {
            const HotWaterSystem second = hotWaterSystem(r.DHWFUL(2), r.DHWTYP(2));
            // A combination system is left blank here. The fuel used to pick the list is the one
            // hotWaterSystem returns, not the stored DHWFUL(2).
            row.text(second.combination ? std::string(" ") : label(listOfFuel(DHWLST, second.fuel), second.type));
            break;
        }
        case 351: row.real(windowAverageRsi()); break;
        case 352: row.real(windowAverageRating()); break;
        case 353: row.text(FAVORITEWINDOW()); break;
        case 354: row.text(largestFoundation()); break;
        // The 0.01 keeps a house with no surface worked out from dividing by zero; on an ordinary
        // surface it hardly shows.
        case 355: row.real((tightnessTypeHouse() ? float(c.LEAKCA()) : float(r.LEAKAR)) / (c.Sarea + 0.01f)); break;
        case 356: row.text(r.GenDes(91) == 2 ? label(1054, 4) : label(kSettingAbsent, kNotApplicableItem)); break;
        case 357: row.real(HRVDAT.HRVV02()); break;
        case 358: row.text(label(37, r.programMode())); break;
        case 359: row.integer(r.GenDes(123)); break;
        case 360: row.text(houseFileName()); break;
        case 361: row.real(kUnkeptResult); break;
        case 362: row.real(c.CmpP(1)); break;
        case 363: {
            float area = 0.0f;
            for (int32_t n = kFirstWindowType; n <= kLastWindowType; ++n) area += c.CmpP(n);
            row.real(area);
            break;
        }
        case 364: row.real(c.CmpP(3)); break;
        case 365: row.real(c.CmpP(2) + c.CmpP(5) + c.CmpP(10) + c.CmpP(14) + c.CmpP(15)); break;
        case 366: row.real(c.CmpP(11) + c.CmpP(12)); break;
        case 367:
        case 368: row.real(0.0f); break;
        case 376:
        case 393: row.real(r.GenDat(103)); break;
        case 377:
        case 378:
        case 379:
        // The HseId0 entries are not in the order of the numbers: 377 to 380 are entries 7 to 10,
        // 381 and 382 are 3 and 4, 415 and 416 are 5 and 6.
        case 380: row.text(h.HseId0(std::size_t(v - 370)).view()); break;
        case 381:
        case 382: row.text(h.HseId0(std::size_t(v - 378)).view()); break;
        case 383: row.text(h.PreviousFileID.view()); break;
        case 384: row.real(SUMMR1.ASDHEC); break;
        case 385: row.real(SUMMR1.Z7KTAR); break;
        case 386:
            for (int32_t k = 1; k <= 12; ++k) row.writeRealInPlace(r.DHWVAL(std::size_t(k)), k);
            // Index and place are the same here, so the variable's format set must have twelve
            // entries.
            break;
        case 387:
            // Eight values: the two of variable 14 followed by the six of variable 48, in the same
            // order.
            row.writeInteger(r.DHWTYP(1));
            row.writeInteger(r.DHWTYP(2));
            row.writeInteger(r.DHWFUL(1));
            row.writeInteger(r.DHWFUL(2));
            for (std::size_t k = 1; k <= 4; ++k) row.writeInteger(r.RAWV03(k));
            break;
        case 388: row.real(c.CALV02()); break;
        case 389:
        case 390:
            // Twelve monthly values each, from row 1 of ZONAUX for 389 and row 2 for 390.
            for (int m = 1; m <= 12; ++m) row.writeReal(c.ZONAUX(v - 388, m));
            break;
        case 391: row.text(QEM005.BldrName.view()); break;
        case 392: row.text(QEM005.PrjCod10.view()); break;
        case 394: row.real(r.GenDat(122)); break;
        case 395: row.real(r.GenDat(79)); break;
        case 396: row.text(h.MALADR().view()); break;
        case 397: row.text(h.MALCTY.view()); break;
        case 398: row.text(h.MALPRV.view()); break;
        case 399: row.text(h.MALPC.view()); break;
        case 400: row.text(QEM005.TaxRoll.view()); break;
        // An unset 0 is raised to 1 so that the label is the list's first item.
        case 401: row.text(label(44, std::max<int32_t>(r.GenDes(139), 1))); break;
        case 402: {
            const int32_t flag = r.GenDes(151);
            // Flags 1 and 2 write fixed marker values. Otherwise the figure is written as negative
            // or zero whatever its stored sign: 35 and -35 both give -35.
            row.real(flag == 1 ? -999.0f : flag == 2 ? -888.0f : -std::abs(float(r.GenDat(126))));
            break;
        }
        case 403: row.text(QEM005.QemInfo6.view()); break;
        case 404: row.text(QEM005.QemInfo5.view()); break;
        case 405: row.real(r.HTGEFF()); break;
        case 410: row.text(fuelName(kHotWaterFuels, r.DHWFUL(2), r.GenDes(158))); break;
        case 411: row.text(tankVolume(r.DHWVAL(10))); break;
        case 412: row.text(label(kYesNo, r.DHWVAL(6) >= 0.1f ? 1 : 2)); break;
        case 413: row.real(hotWaterSystem(r.DHWFUL(2), r.DHWTYP(2)).combination ? 0.0f : float(r.DHWVAL(12))); break;
        case 414: row.integer(r.GenDes(114) == 1 ? 1 : 2); break;
        case 415:
        case 416: row.text(h.HseId0(std::size_t(v - 410)).view()); break;
        case 417: row.integer(o.i(12)); break;
        case 418: row.text(text); break;
        case 419: row.integer(o.i(13)); break;
        case 420: row.real(o.r(61)); break;
        case 421: row.text(label(58, o.i(14))); break;
        // A selector i(14) of 1 makes this and variable 424 write the undefined label, without
        // using i(15) or i(16).
        case 422: row.text(o.i(14) == 1 ? label(kUndefinedItem, 1) : label(59, o.i(15))); break;
        case 423: row.real(o.r(62)); break;
        case 424: row.text(o.i(14) == 1 ? label(kUndefinedItem, 1) : label(kFuelNames, o.i(16))); break;
        case 425: row.real(r.GenDat(77)); break;
        // The same pattern with i(17) as selector. Item numbers out of range fall back to 1, with
        // 6 items allowed here and 5 for the fuel in 428.
        case 426: row.text(o.i(17) == 1 ? label(kUndefinedItem, 1) : label(59, within(o.i(18), 6))); break;
        case 427: row.real(o.r(63)); break;
        case 428: row.text(o.i(17) == 1 ? label(kUndefinedItem, 1) : label(kFuelNames, within(o.i(19), 5))); break;
        case 429: row.text(r.GenDes(168) == 1 ? "DAD" : " "); break;
        case 430:
            // Text appears only when i(21) is 2 and i(22) is not 1. GenDes(165) counts from 0, so
            // 0 picks item 1.
            row.text(o.i(21) != 2 || o.i(22) == 1 ? std::string(" ") : label(52, r.GenDes(165) + 1));
            break;
        case 431: row.text(r.GenDes(162) == 1 ? h.JSTTXT.view() : std::string_view(" ")); break;
        case 432: row.integer(o.i(20)); break;
        case 437: row.text(tightnessTypeHouse() ? label(280, 1) : label(1047, r.GenDes(103) == 1 ? 2 : 1)); break;
        // Each appliance's flue must go with its own damper setting: GenDes(117) for the first,
        // GenDes(169) for the second.
        case 438: row.integer(fireplaceKind(FlueOpening::Appliance1, r.GenDes(117))); break;
        case 439: row.integer(fireplaceKind(FlueOpening::Appliance2, r.GenDes(169))); break;
        case 440: row.integer(r.GenDes(71) == 1 ? 1 : 2); break;
        case 449:
        case 450:
        case 451: row.real(energyCredit(v - 448)); break;
        case 452: row.real(r.GenDes(49) == 1 ? float(r.GenDat(48)) : 0.0f); break;
        case 453: row.real(r.GenDes(156) == 1 ? r.GenDat(127) / 3.6f : 0.0f); break;
        case 454: row.real(energyCredit(6) + energyCredit(7)); break;  // the credits the user names
        case 455: row.text(windowCode); break;
        case 456: row.text(label(kYesNo, r.GenDes(152) == 1 ? 1 : 2)); break;
        case 457:
            // Either condition alone is enough for the label; the fixed text stands for the
            // remaining cases.
            row.text(o.i(21) == 3 || o.i(22) == 1 ? label(56, within(JUSTIFYDLG.Justify(12), 3)) : std::string("VKH"));
            break;
        case 458: row.real(c.CALV03()); break;
        default:
            if ((v >= 329 && v <= 339) || (v >= 369 && v <= 375)) {
                // These numbers are listed but write their own name. Unlike ownName, this keeps
                // the variable's own format instead of format 8. Number 332 lies in the first
                // range but has its own case above.
                row.text(PFILE1.VarNam(v).view());
                break;
            }
            // As this is the last group, false makes writeVariable fall back to ownName.
            return false;
    }
    return true;
}

}  // namespace ovt
