// Function 2: the calculation's air-tightness check for the caller's values.
// It describes the working house by those values alone (volume, air changes
// at 50 Pa, leakage area, type letter, reference pressure, units) and runs
// the check on it; the house keeps them afterwards.
#include <cstdint>

#include "core/calc/air/air_common.h"
#include "core/calc/air/calchk.h"
#include "core/calc/equipment/equipment_functions.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/units/units.h"

namespace ovt::equipment {
namespace {

constexpr int32_t kLeakageCheck = 10;
constexpr int32_t kFirstEnteredTypeCode = 'E';  // type letters below it are standard types

char unitsLetter(int32_t system) {
    if (system == 2) return 'I';
    if (system == 3) return 'U';
    return 'M';
}

}  // namespace

void airTightnessForValues(const Values& v) {
    trace("('SPCE03, Function #2 --> RealVal(1..3), IntVal(1..9)',F8.1,2F9.2,9I5)",
               {v.R(1), v.R(2), v.R(3), v.I(1), v.I(2), v.I(3), v.I(4), v.I(5), v.I(6), v.I(7), v.I(8), v.I(9)});
    RawdatRecord& house = RAWDAT;
    RawchrRecord& texts = RAWCHR;
    house.HSEVOL = v.R(1);
    house.AIR50P = v.R(2);
    house.LEAKAR = v.R(3);
    texts.HSETYP(1) = static_cast<char>(v.I(5));
    house.GenDes(58) = static_cast<int16_t>(v.I(4));
    house.GenDes(103) = static_cast<int16_t>(v.I(7));
    texts.CRWLTR() = v.I(1) == 1 ? 'I' : ' ';
    texts.CSHEAT() = v.I(2) == 1 ? 'H' : 'U';
    const char letter = unitsLetter(v.I(9));
    texts.IUNITS(1) = letter;
    METSET(letter == 'M' ? 1 : 0, std::string_view(&letter, 1));
    int32_t ok = 0;
    int32_t error = 0;
    CALCHK(kLeakageCheck, ok, error);
    if (v.I(5) < kFirstEnteredTypeCode) v.I(4) = 1;
    v.R(2) = house.AIR50P;
    v.R(3) = house.LEAKAR;
    v.I(6) = ok;
}

}  // namespace ovt::equipment
