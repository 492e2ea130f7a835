// RAWCHR, the texts of one house as entered: identification, addresses,
// component and window codes, entry names, file ids, the justification text
// and the one-letter settings. The host and the house files address it by
// byte position.
#pragma once

#include <cassert>
#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"
#include "core/records/rawdat.h"

namespace ovt {

using EntryTexts = Array<Chars<16>, 8, 2, maxEntries>;  // columns 1-8 in two halves, per entry

struct RawchrRecord {
    Array<Chars<30>, 16> HseId0;                    // identification lines; (1) client name
    Chars<20> CLTCTY;                               // client city
    Chars<20> CLTPRV;                               // client province or state
    Chars<20> MALCTY;                               // mailing city
    Chars<20> MALPRV;                               // mailing province or state
    Chars<10> HSEREF;
    Chars<10> BLDCOD;                               // code shown with the builder name
    Chars<10> CLTPC;                                // postal or zip code
    Chars<10> MALPC;                                // mailing postal or zip code
    Array<Chars<30>, 32> WCdNam;                    // names of the house's window code entries
    Chars<12> CLTPHN;                               // telephone
    Chars<20> WTHCTY;                               // weather location name
    Array<Chars<3>, 9, maxEntries> LocCod;          // wall of a window (rows 1-8) or door (row 9)
    Array<Chars<6>, windowGroups, maxEntries> WndCod;  // window code (group, window)
    Array<Chars<10>, codeSlots, maxEntries> CmpCod; // construction code (slot, entry)
    Array<Chars<3>, 3, maxEntries> LinCod;          // three short codes per entry, "N/A" when unset
    Array<Chars<30>, 2, 3> texts18488;
    Array<Chars<30>, 12> workTexts18668;
    Chars<32> FileID;                               // file identifier
    Chars<32> PreviousFileID;                       // previous file identifier
    Chars<32> Company;                              // company
    EntryTexts entryTexts;                          // texts per component entry
    EntryTexts windowTexts;                         // texts per window entry
    Array<Chars<16>, maxEntries> LintelName;        // lintel name of each main wall
    Array<Chars<16>, maxEntries> ponyWallLintelName;
    Chars<64> text53940;
    Chars<64> text54004;
    Chars<512> JSTTXT;                              // free justification text
    Chars<3> reserved54580;
    Chars<4> foundationLetters;                     // one-letter settings of the foundation kinds
    Chars<3> crawlSpaceLetters;                     // one-letter settings of the crawl space
    Chars<1> IUNITS;                                // input units letter: "M", "I" or "U"
    Chars<1> letter54591;
    Chars<1> HTPUMP;                                // heat-pump letter
    Chars<1> HRVFLG;                                // "Y" when the house keeps ventilator data
    Chars<1> OUTUNT;                                // output units letter
    Chars<1> AIRCON;                                // "Y" when the house has an air conditioner
    Chars<1> letter54596;
    Chars<1> letter54597;
    Chars<1> HSETYP;                                // house type letter
    Chars<1> FUELCI;                                // "Y" when the file carries fuel-cost tables
    Chars<8> reserved54600;

    // Crawl-space letters: a crawl space, "H" heated, and its kind "C", "V"
    // or "O" (open).
    char& CRWLTR() noexcept { return foundationLetters(1); }
    char& CSHEAT() noexcept { return crawlSpaceLetters(1); }
    char& CRWLHT() noexcept { return crawlSpaceLetters(1); }  // the energy code's name: "U" unheated
    char& CRWLET() noexcept { return crawlSpaceLetters(2); }

    // Identification lines (15) and (16) by their own names.
    Chars<30>& BLDNAM() noexcept { return HseId0(15); }
    Chars<30>& MALADR() noexcept { return HseId0(16); }
    // The heating system's manufacturer and model.
    Chars<30>& HTGMAN() noexcept { return HseId0(11); }
    Chars<30>& HTGMOD() noexcept { return HseId0(12); }
    // The three texts of supplementary heater k.
    Chars<30>& RCHV03(std::size_t k, std::size_t i) noexcept { return texts18488(k, i); }
    // The names of the user-named energy credits 6 and 7.
    Chars<64>& BLNAM(std::size_t k) noexcept {
        assert(k == 1 || k == 2);
        return k == 1 ? text53940 : text54004;
    }

    // Views of the entry texts as 16 columns per entry, the way other units
    // number them: column j of entry n is entryTexts((j - 1) % 8 + 1, (j - 1) / 8 + 1, n).
    Chars<16>& CmpNam(std::size_t j, std::size_t n) noexcept { return column(entryTexts, j, n); }
    Chars<16>& SectLbl(std::size_t j, std::size_t n) noexcept { return column(entryTexts, j, n); }
    Chars<16>& CNAME(std::size_t j, std::size_t n) noexcept { return column(entryTexts, j, n); }
    Chars<16>& WinLbl(std::size_t j, std::size_t n) noexcept { return column(windowTexts, j, n); }
    Chars<16>& WNAME(std::size_t j, std::size_t n) noexcept { return column(windowTexts, j, n); }

    // Names other units use for the same storage.
    Chars<10>& CLTREF() noexcept { return BLDCOD; }
    Array<Chars<30>, 32>& WTYPNM() noexcept { return WCdNam; }
    Array<Chars<3>, 9, maxEntries>& LvlCod() noexcept { return LocCod; }
    Array<Chars<3>, 9, maxEntries>& CMPLOC() noexcept { return LocCod; }
    Array<Chars<6>, windowGroups, maxEntries>& WinCodH() noexcept { return WndCod; }
    Array<Chars<6>, windowGroups, maxEntries>& WINCOD() noexcept { return WndCod; }
    Array<Chars<10>, codeSlots, maxEntries>& SectCod() noexcept { return CmpCod; }
    Array<Chars<3>, 3, maxEntries>& WLLINT() noexcept { return LinCod; }
    Array<Chars<16>, maxEntries>& WLNAME() noexcept { return LintelName; }
    // Lintel references: (1, j) of main wall j, (3, j) of the pony wall of
    // foundation j; their names (j, 1) and (j, 2).
    Chars<3>& LntRef(std::size_t k, std::size_t j) noexcept { return LinCod(k, j); }
    Chars<16>& LntName(std::size_t j, std::size_t k) noexcept {
        assert(k == 1 || k == 2);
        return k == 1 ? LintelName(j) : ponyWallLintelName(j);
    }
    // The house label the report heading shows in place of the house path.
    Chars<10>& RPTLBL() noexcept { return HSEREF; }
    // The crawl-space letter (blank without one) and its heating letter.
    char& VOLLT1() noexcept { return CRWLTR(); }
    char& VOLLT2() noexcept { return CSHEAT(); }
    // The one-letter settings the exports name by position: the letter
    // after the units letter, and the one after the air-conditioner flag.
    char& RCHV01() noexcept { return letter54591(1); }
    char& RCHV02() noexcept { return letter54596(1); }

    // The label and code name of entry n of component type t, for the
    // types that carry them (1..4 in slots 1..4, 14 and 15 in slots 5 and 6;
    // the code names 8 slots on), and of window n of group g.
    Chars<16>& componentLabel(std::size_t t, std::size_t n) noexcept { return column(entryTexts, textSlot(t), n); }
    Chars<16>& componentCodeName(std::size_t t, std::size_t n) noexcept {
        return column(entryTexts, textSlot(t) + 8, n);
    }
    Chars<16>& windowLabel(std::size_t g, std::size_t n) noexcept { return column(windowTexts, g, n); }
    Chars<16>& windowCodeName(std::size_t g, std::size_t n) noexcept { return column(windowTexts, g + 8, n); }

private:
    static std::size_t textSlot(std::size_t t) noexcept {
        assert((t >= 1 && t <= 4) || t == 14 || t == 15);
        return t <= 4 ? t : t - 9;
    }
    static Chars<16>& column(EntryTexts& texts, std::size_t j, std::size_t n) noexcept {
        assert(j >= 1 && j <= 16);
        return texts((j - 1) % 8 + 1, (j - 1) / 8 + 1, n);
    }
};

static_assert(sizeof(RawchrRecord) == 54608);
static_assert(offsetof(RawchrRecord, HseId0) == 0);
static_assert(offsetof(RawchrRecord, HseId0) + 30 * 14 == 420);  // BLDNAM
static_assert(offsetof(RawchrRecord, HseId0) + 30 * 10 == 300);  // HTGMAN
static_assert(offsetof(RawchrRecord, HseId0) + 30 * 11 == 330);  // HTGMOD
static_assert(offsetof(RawchrRecord, HseId0) + 30 * 15 == 450);  // MALADR
static_assert(offsetof(RawchrRecord, CLTCTY) == 480);
static_assert(offsetof(RawchrRecord, CLTPRV) == 500);
static_assert(offsetof(RawchrRecord, MALCTY) == 520);
static_assert(offsetof(RawchrRecord, MALPRV) == 540);
static_assert(offsetof(RawchrRecord, HSEREF) == 560);
static_assert(offsetof(RawchrRecord, BLDCOD) == 570);
static_assert(offsetof(RawchrRecord, CLTPC) == 580);
static_assert(offsetof(RawchrRecord, MALPC) == 590);
static_assert(offsetof(RawchrRecord, WCdNam) == 600);
static_assert(offsetof(RawchrRecord, CLTPHN) == 1560);
static_assert(offsetof(RawchrRecord, WTHCTY) == 1572);
static_assert(offsetof(RawchrRecord, LocCod) == 1592);
static_assert(offsetof(RawchrRecord, WndCod) == 3320);
static_assert(offsetof(RawchrRecord, CmpCod) == 6392);
static_assert(offsetof(RawchrRecord, LinCod) == 17912);
static_assert(offsetof(RawchrRecord, texts18488) == 18488);
static_assert(offsetof(RawchrRecord, workTexts18668) == 18668);
static_assert(offsetof(RawchrRecord, FileID) == 19028);
static_assert(offsetof(RawchrRecord, PreviousFileID) == 19060);
static_assert(offsetof(RawchrRecord, Company) == 19092);
static_assert(offsetof(RawchrRecord, entryTexts) == 19124);
static_assert(offsetof(RawchrRecord, windowTexts) == 35508);
static_assert(offsetof(RawchrRecord, LintelName) == 51892);
static_assert(offsetof(RawchrRecord, ponyWallLintelName) == 52916);
static_assert(offsetof(RawchrRecord, text53940) == 53940);
static_assert(offsetof(RawchrRecord, text54004) == 54004);
static_assert(offsetof(RawchrRecord, JSTTXT) == 54068);
static_assert(offsetof(RawchrRecord, reserved54580) == 54580);
static_assert(offsetof(RawchrRecord, foundationLetters) == 54583);
static_assert(offsetof(RawchrRecord, crawlSpaceLetters) == 54587);
static_assert(offsetof(RawchrRecord, IUNITS) == 54590);
static_assert(offsetof(RawchrRecord, letter54591) == 54591);
static_assert(offsetof(RawchrRecord, HTPUMP) == 54592);
static_assert(offsetof(RawchrRecord, HRVFLG) == 54593);
static_assert(offsetof(RawchrRecord, OUTUNT) == 54594);
static_assert(offsetof(RawchrRecord, AIRCON) == 54595);
static_assert(offsetof(RawchrRecord, letter54596) == 54596);
static_assert(offsetof(RawchrRecord, letter54597) == 54597);
static_assert(offsetof(RawchrRecord, HSETYP) == 54598);
static_assert(offsetof(RawchrRecord, FUELCI) == 54599);
static_assert(offsetof(RawchrRecord, reserved54600) == 54600);

}  // namespace ovt

OVT_API ovt::RawchrRecord RAWCHR;
