// Variables 1-85 of the export catalogue: the house as entered and its
// equipment values.
#include <string_view>

#include "core/cases/export_row.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/units/flue_used.h"

namespace ovt {
namespace {

// Written by variable 5 in place of a negative stored temperature; a stored 0 stays 0.
constexpr float kUnsetBasementTemperature = 21.0f;

// The view points at the record's own character, hence the reference parameter: a copy would be
// gone before the row reads it.
std::string_view letter(char& c) { return std::string_view(&c, 1); }

}  // namespace

// Cases that call text, real or integer fill one slot and leave the write to finish. Cases that
// call a write function emit at once, and their number of calls is what valueCount reports, so
// adding a value to a case also widens the header.
bool houseInputValue(RowValues& row, int32_t v) {
    RawdatRecord& r = RAWDAT;
    RawchrRecord& h = RAWCHR;
    HrvdatRecord& hrv = HRVDAT;
    HeatpmRecord& hp = HEATPM;
    CoolcmRecord& ac = COOLCM;
    switch (v) {
        case 1: row.text(h.FileID.view()); break;
        case 2: row.text(h.HseId0(1).view()); break;
        case 3:
            // Nine values under one variable number; variable 74 continues with GenDes(10) to
            // GenDes(12).
            for (std::size_t k = 1; k <= 9; ++k) row.writeInteger(r.GenDes(k));
            break;
        case 4: row.real(r.TMAIN); break;
        case 5: row.real(r.TBSMNT < 0.0f ? kUnsetBasementTemperature : float(r.TBSMNT)); break;
        case 6: row.real(r.TCRAWL); break;
        case 7: row.real(r.RAWV04()); break;
        case 8: row.text(h.IUNITS.view()); break;
        case 9:
            // Each letter is a value of its own, not part of one four-letter text.
            for (std::size_t k = 1; k <= 4; ++k) row.writeText(letter(h.foundationLetters(k)));
            break;
        case 10: row.text(letter(h.RCHV02())); break;
        case 11:
            for (std::size_t k = 1; k <= 3; ++k) row.writeText(letter(h.crawlSpaceLetters(k)));
            break;
        case 12: row.real(r.HSEVOL); break;
        case 13:
            // Six values, for components 35 to 40.
            for (std::size_t k = 35; k <= 40; ++k) row.writeInteger(r.NumComp(k));
            break;
        case 14:
            row.writeInteger(r.DHWTYP(1));
            row.writeInteger(r.DHWTYP(2));
            break;
        case 15: row.integer(r.HTGSUB); break;
        case 16: row.text(letter(h.RCHV01())); break;
        case 17: row.text(h.HTPUMP.view()); break;
        case 18: row.text(h.AIRCON.view()); break;
        case 19: row.text(h.HSETYP.view()); break;
        case 20:
            for (std::size_t k = 1; k <= 4; ++k) row.writeInteger(r.RAWV01(k));
            break;
        case 21: {
            int32_t place = 0;
            // Index 3 is left out, so index and place part ways: RAWV02(4) is written with place 3
            // and RAWV02(6) with place 5. The place counts the values written, as the format set
            // is read by position.
            for (const std::size_t k : {1, 2, 4, 5, 6}) row.writeRealInPlace(r.RAWV02(k), ++place);
            // The flues of the heating appliance and the first other one, as
            // the calculation used them.
            const bool metric = h.IUNITS(1) == 'M';
            // The two flues take places 6 and 7, so the format set of this variable needs seven
            // entries; a missing one is reported and the variable's own format used.
            row.writeRealInPlace(flueUsed(FlueOpening::Heating, metric), ++place);
            row.writeRealInPlace(flueUsed(FlueOpening::Appliance1, metric), ++place);
            break;
        }
        case 22: row.real(r.AIR50P); break;
        // The stored leakage area itself; variable 355 chooses between this and LEAKCA and divides
        // by the surface.
        case 23: row.real(r.LEAKAR); break;
        case 24: row.text(h.WTHCTY.view()); break;
        case 25: row.integer(r.GenDes(320)); break;
        case 26: row.integer(r.GenDes(321)); break;
        case 27:
            row.writeInteger(r.GenDes(257));
            row.writeInteger(r.GenDes(258));
            break;
        case 28:
            // Elements 2 and 3 go here; element 1 is variable 54.
            row.writeReal(r.RAWV07(2));
            row.writeReal(r.RAWV07(3));
            break;
        case 29: row.real(r.BASLOD()); break;
        case 30: row.real(r.EXTUSE()); break;
        case 31: row.real(r.DHWLPD()); break;
        case 32: row.real(r.RAWV06()); break;
        case 33: row.real(hrv.HRVV24()); break;
        case 34: row.integer(r.VNTTYP); break;
        case 35: row.real(hrv.HRVV17()); break;
        case 36: row.real(hrv.HRVV18()); break;
        case 37: row.real(hrv.HRVV15()); break;
        case 38: row.real(hrv.HRVV16()); break;
        case 39:
            // The pairs are interleaved: 01 with 03 here, 02 with 04 in variable 40.
            row.writeReal(hrv.HRVV01());
            row.writeReal(hrv.HRVV03());
            break;
        case 40:
            row.writeReal(hrv.HRVV02());
            row.writeReal(hrv.HRVV04());
            break;
        case 41: row.real(hrv.HRVV23()); break;
        case 42: row.real(hrv.HRVV20()); break;
        case 43:
        case 44:
        // The three numbers stay listed and write 0, so their columns remain in the row.
        case 45: row.real(kUnkeptResult); break;
        case 46: row.real(hrv.HRVQ54()); break;
        case 47: row.real(hrv.HRVFAN()); break;
        case 48:
            // Six values, two fuels followed by the four of RAWV03; variable 387 repeats them
            // after the two DHWTYP values.
            row.writeInteger(r.DHWFUL(1));
            row.writeInteger(r.DHWFUL(2));
            for (std::size_t k = 1; k <= 4; ++k) row.writeInteger(r.RAWV03(k));
            break;
        case 49:
            // DHWVAL is spread over variables 49 to 51 in part; variable 386 writes elements 1 to
            // 12 together.
            row.writeReal(r.DHWVAL(9));
            row.writeReal(r.DHWVAL(10));
            break;
        case 50: row.real(r.DHWVAL(1)); break;
        case 51:
            row.writeReal(r.DHWVAL(5));
            row.writeReal(r.DHWVAL(6));
            break;
        case 52: row.real(r.DHWVA3()); break;
        case 53: row.real(r.RAWV05()); break;
        case 54: row.real(r.RAWV07(1)); break;
        case 55: row.real(hp.HPMV06()); break;
        case 56: row.integer(hp.HPFAN()); break;
        case 57: row.real(hp.QFFAN); break;
        case 58: row.integer(hp.HPMV09()); break;
        case 59: row.integer(hp.HPMV08()); break;
        case 60: row.integer(hp.HPMV07()); break;
        case 61: row.integer(hp.HPMV10()); break;
        case 62: row.real(hp.HPcap); break;
        // The record's Cop is passed on just for a house whose heat pump flag is "Y"; otherwise 0
        // is written, whatever the record holds. The neighbouring heat pump values have no such
        // test.
        case 63: row.real(h.HTPUMP.view() == "Y" ? float(hp.Cop) : 0.0f); break;
        case 64: row.real(hp.HPMV03()); break;
        case 65: row.real(hp.HPMV02()); break;
        case 66: row.real(hp.HPMV04()); break;
        case 67: row.real(hp.HPMV05()); break;
        case 68: row.real(hp.HPMV01()); break;
        case 69: row.real(hp.QHPFAN); break;
        // The type as stored, without a look at the AIRCON flag; variable 347 does make that test.
        case 70: row.integer(ac.ACTYPE); break;
        case 71: row.integer(ac.ACSEL2()); break;
        case 72: row.integer(ac.ACSEL1()); break;
        case 73: row.integer(ac.ACNOTE()); break;
        case 74:
            for (std::size_t k = 10; k <= 12; ++k) row.writeInteger(r.GenDes(k));
            break;
        case 75: row.real(ac.COOLTS); break;
        case 76: row.real(ac.CLMV01()); break;
        case 77: row.real(ac.COP); break;
        case 78: row.real(ac.CLMV02()); break;
        case 79: row.real(ac.CLMV03()); break;
        case 80: row.real(ac.CLMV05()); break;
        case 81: row.real(ac.CLMV08()); break;
        case 82: row.real(ac.CLMV07()); break;
        case 83: row.real(ac.CLMV06()); break;
        case 84: row.real(ac.COLQ71()); break;
        case 85: row.real(ac.CLMV04()); break;
        // No slot has been touched at this point; writeVariable goes on to the next rule group.
        default: return false;
    }
    return true;
}

}  // namespace ovt
