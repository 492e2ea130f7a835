// REPTCH and REPTCHC, the numbered text store's tables and buffers: the
// number, length and position tables of the messages and lists, the header
// of the last list parsed, the resource texts loaded with the language and
// the buffers of the last message, list and text-file record fetched.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

inline constexpr std::size_t maxMessages = 2048;  // room of the message tables
inline constexpr std::size_t maxListSlots = 768;  // room of the list tables

struct ReptchRecord {
    // Not used by the text store: the import listing keeps its component list
    // (pairs of type and section kind) in the first words, and the host's
    // code selectors keep two words further on.
    Array<I4, 65> workWords;
    I4 MSGLEN;                          // length of the last message fetched
    Array<I4, maxMessages> STRNUM;      // message numbers, strictly ascending
    Array<I4, maxMessages> STRLEN;      // message lengths
    Array<I4, maxMessages> STRREC;      // text-file record where a message starts
    Array<I4, maxMessages> STRCOL;      // column where it starts (1-256)
    Array<I4, maxListSlots> QUENUM;     // list numbers: file lists ascending, then in-memory slots (0 free)
    Array<I4, maxListSlots> QUELEN;     // list entry lengths
    Array<I4, maxListSlots> QUEREC;     // text-file record where a file list starts
    Array<I4, maxListSlots> QUECOL;     // its column; for an in-memory list its start in the list memory
    Array<I4, 29> ZeMnLo;               // header of the last list parsed: count, four numbers, 24 end columns
    Array<I4, 2> unused45436;
    I4 LSTIDX;                          // slot of the last list fetched
    I4 TXTREC;                          // record length of the text file
    I4 NUMSTR;                          // messages loaded; below 2 means not loaded
    I4 NaxQue;                          // number of file lists
    I4 MaxQue;                          // number of list slots

    // Words 56 and 62 of workWords, set and read by the host's code selectors.
    I4& iCodeKind() noexcept { return workWords(56); }
    I4& iFavCodeMode() noexcept { return workWords(62); }
};

static_assert(sizeof(ReptchRecord) == 45464);
static_assert(offsetof(ReptchRecord, workWords) + 4 * (56 - 1) == 220);
static_assert(offsetof(ReptchRecord, workWords) + 4 * (62 - 1) == 244);
static_assert(offsetof(ReptchRecord, MSGLEN) == 260);
static_assert(offsetof(ReptchRecord, STRNUM) == 264);
static_assert(offsetof(ReptchRecord, STRLEN) == 8456);
static_assert(offsetof(ReptchRecord, STRREC) == 16648);
static_assert(offsetof(ReptchRecord, STRCOL) == 24840);
static_assert(offsetof(ReptchRecord, QUENUM) == 33032);
static_assert(offsetof(ReptchRecord, QUELEN) == 36104);
static_assert(offsetof(ReptchRecord, QUEREC) == 39176);
static_assert(offsetof(ReptchRecord, QUECOL) == 42248);
static_assert(offsetof(ReptchRecord, ZeMnLo) == 45320);
static_assert(offsetof(ReptchRecord, unused45436) == 45436);
static_assert(offsetof(ReptchRecord, LSTIDX) == 45444);
static_assert(offsetof(ReptchRecord, TXTREC) == 45448);
static_assert(offsetof(ReptchRecord, NUMSTR) == 45452);
static_assert(offsetof(ReptchRecord, NaxQue) == 45456);
static_assert(offsetof(ReptchRecord, MaxQue) == 45460);

struct ReptchcRecord {
    Array<Chars<3>, 12> MONNAM;         // month abbreviations
    Array<Chars<8>, 2, 32> UNTLBL;      // unit labels (units system, quantity)
    Array<Chars<10>, 14> RESC10;        // resource texts
    Array<Chars<11>, 5> RESC11;         // short fuel names
    Chars<20> RPTREG;                   // scratch text of the weather and report routines
    Chars<10> RPTDAT;                   // report date stamp
    Chars<10> RPTTIM;                   // report time stamp
    Array<Chars<40>, 25> RESC40;        // names of component types and sections
    Array<Chars<4>, 12> FILEXT;         // file extensions; the 6th is ".OVT"
    Array<Chars<16>, 12> RESC16;        // labels of diagnostic lines
    Chars<64> LBLTXT;                   // label buffer passed to GETTGL
    Chars<640> MSGTXT;                  // last message fetched; extra text of an alert
    Chars<256> RECLIN;                  // text-file record just read; diagnostic scratch line
    Chars<1024> LSTTXT;                 // list entry just fetched; scratch line
    Chars<24> unused4007;
    Chars<1> TSCALE;                    // current units letter of the output

    // Names other units use for the same storage.
    Array<Chars<3>, 12>& MonAbb() noexcept { return MONNAM; }
    Array<Chars<10>, 14>& LBL10() noexcept { return RESC10; }
    Array<Chars<40>, 25>& CMPNAM() noexcept { return RESC40; }
    Array<Chars<16>, 12>& FilLbl() noexcept { return RESC16; }
    Chars<11>& FUELNM(std::size_t f) noexcept { return RESC11(f); }  // fuel f = 1..5
};

static_assert(sizeof(ReptchcRecord) == 4032);
static_assert(offsetof(ReptchcRecord, MONNAM) == 0);
static_assert(offsetof(ReptchcRecord, UNTLBL) == 36);
static_assert(offsetof(ReptchcRecord, RESC10) == 548);
static_assert(offsetof(ReptchcRecord, RESC11) == 688);
static_assert(offsetof(ReptchcRecord, RPTREG) == 743);
static_assert(offsetof(ReptchcRecord, RPTDAT) == 763);
static_assert(offsetof(ReptchcRecord, RPTTIM) == 773);
static_assert(offsetof(ReptchcRecord, RESC40) == 783);
static_assert(offsetof(ReptchcRecord, FILEXT) == 1783);
static_assert(offsetof(ReptchcRecord, RESC16) == 1831);
static_assert(offsetof(ReptchcRecord, LBLTXT) == 2023);
static_assert(offsetof(ReptchcRecord, MSGTXT) == 2087);
static_assert(offsetof(ReptchcRecord, RECLIN) == 2727);
static_assert(offsetof(ReptchcRecord, LSTTXT) == 2983);
static_assert(offsetof(ReptchcRecord, unused4007) == 4007);
static_assert(offsetof(ReptchcRecord, TSCALE) == 4031);

}  // namespace ovt

OVT_API ovt::ReptchRecord REPTCH;
OVT_API ovt::ReptchcRecord REPTCHC;
