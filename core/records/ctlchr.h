// CTLCHR, the core's fixed characters: letter tables loaded from the text
// index file, the code alphabet, the banner and the user identification texts.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct CtlchrRecord {
    Chars<3> LETTRS;        // language letters; (1) metric, (2) imperial units letter cell
    Chars<3> UNTLET;        // units letters: metric, imperial, US
    Chars<12> HSELET;       // letter table read by position: (1..4) house-type
                            // letters, (5..12) the host-kind letters HSTLET
    Chars<5> fuelLetters;   // one letter per fuel type 1..5
    Chars<5> letters23;     // loaded from the text index file; no reader
    Chars<16> reserved28;
    Chars<32> DIGITS;       // digit and letter alphabet of the construction codes
    Chars<216> BANNER;      // program name, version, release date
    Chars<24> reserved292;
    Chars<30> USRNAM;       // user name
    Chars<30> USRADR;       // user address
    Chars<20> USRPRV;       // user province or state
    Chars<20> USRCTY;       // user city
    Chars<32> USRFID;       // user file identification
    Chars<32> USRCMP;       // user company
    Chars<10> USRZIP;       // user postal code
    Chars<12> USRPHN;       // user phone
    Chars<64> USREML;       // user e-mail address
    Chars<2> tail566;       // unlisted bytes up to the record's size

    // Host-kind letter k = 1..8: the position of a host reference's letter
    // here gives the host's element kind. Shares HSELET(5..12).
    char& HSTLET(std::size_t k) noexcept { return HSELET(4 + k); }
    char HSTLET(std::size_t k) const noexcept { return HSELET(4 + k); }
};

static_assert(sizeof(CtlchrRecord) == 568);
static_assert(offsetof(CtlchrRecord, LETTRS) == 0);
static_assert(offsetof(CtlchrRecord, UNTLET) == 3);
static_assert(offsetof(CtlchrRecord, HSELET) == 6);
static_assert(offsetof(CtlchrRecord, HSELET) + 4 == 10);  // the second letter table
static_assert(offsetof(CtlchrRecord, fuelLetters) == 18);
static_assert(offsetof(CtlchrRecord, letters23) == 23);
static_assert(offsetof(CtlchrRecord, reserved28) == 28);
static_assert(offsetof(CtlchrRecord, DIGITS) == 44);
static_assert(offsetof(CtlchrRecord, BANNER) == 76);
static_assert(offsetof(CtlchrRecord, reserved292) == 292);
static_assert(offsetof(CtlchrRecord, USRNAM) == 316);
static_assert(offsetof(CtlchrRecord, USRADR) == 346);
static_assert(offsetof(CtlchrRecord, USRPRV) == 376);
static_assert(offsetof(CtlchrRecord, USRCTY) == 396);
static_assert(offsetof(CtlchrRecord, USRFID) == 416);
static_assert(offsetof(CtlchrRecord, USRCMP) == 448);
static_assert(offsetof(CtlchrRecord, USRZIP) == 480);
static_assert(offsetof(CtlchrRecord, USRPHN) == 490);
static_assert(offsetof(CtlchrRecord, USREML) == 502);

}  // namespace ovt

OVT_API ovt::CtlchrRecord CTLCHR;
