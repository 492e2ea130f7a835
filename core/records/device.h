// DEVICE, the host control block: the core's file channels, the option words
// IODFLT, the report-section flags and the program-state words. The host reads
// and writes it in place by byte position, so the layout below is fixed.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

// The application types a host gives the core in IODFLT(23).
inline constexpr int32_t kPlainHost = 2000;              // a host of the core alone
inline constexpr int32_t kInteractiveProgram = 2001;     // the interactive program
inline constexpr int32_t kEnergyCodeApplication = 2002;  // the energy-code application

struct DeviceRecord {
    Array<I4, 8> LUNTAB;   // file channels; (4) and (5) the two work channels,
                           // (6) the configuration and favourites channel
    I4 WTHLUN;             // channel of the weather files
    I4 PAGLEN;             // report page length in lines
    I4 IVERRD;             // version number of the house file read last
    I4 LISTUN;             // report destination: 3 printer, 5 view
    Array<I4, 2> noReader48;
    I4 noReader56;
    // Option words. IODFLT(18..22) held the host's window handle and callback
    // addresses; they stay plain words here (nonzero = registered) and the
    // real pointers live in the host registration.
    Array<I4, 48> IODFLT;
    Array<I4, 32> RptFlag;  // report-section flags: 1 print, 2 leave out
    I4 RPTTYP;             // kind of the report or handler run last
    I4 HSEOPN;             // 1 while a house is open
    I4 CALDON;             // 1 while the results of the open house are valid
    I4 NOHSE;              // 1 while no house is open
    I4 clearedAtStartup396;
    I4 HDRLIN;             // line count at which a page starts after its header
    I4 LO;                 // report output channel
    I4 LINCNT;             // lines on the current report page; 9999 forces a new page
    I4 PAGCUR;             // page length in effect for the current report
    I4 PAGNUM;             // page number of the current report
    I4 noReader420;

    // IODFLT(42): nonzero turns on the extra diagnostic lines of the
    // diagnostic router (services/alerts/diagnostics.h).
    I4& diagnosticsSwitch() noexcept { return IODFLT(42); }
    const I4& diagnosticsSwitch() const noexcept { return IODFLT(42); }

    // IODFLT(9): the current weather station, the index of the location the
    // core works with in the weather directory.
    I4& weatherStation() noexcept { return IODFLT(9); }

    // The second output unit that every caller hands the house report (9
    // after loading): the report writes its brief heading there when the
    // interactive-report switch IODFLT(10) is off. It is the word the
    // weather files' channel occupies.
    I4& AUXUN() noexcept { return WTHLUN; }
};

static_assert(sizeof(DeviceRecord) == 424);
static_assert(offsetof(DeviceRecord, LUNTAB) == 0);
static_assert(offsetof(DeviceRecord, WTHLUN) == 32);
static_assert(offsetof(DeviceRecord, PAGLEN) == 36);
static_assert(offsetof(DeviceRecord, IVERRD) == 40);
static_assert(offsetof(DeviceRecord, LISTUN) == 44);
static_assert(offsetof(DeviceRecord, noReader48) == 48);
static_assert(offsetof(DeviceRecord, noReader56) == 56);
static_assert(offsetof(DeviceRecord, IODFLT) == 60);
static_assert(offsetof(DeviceRecord, RptFlag) == 252);
static_assert(offsetof(DeviceRecord, RPTTYP) == 380);
static_assert(offsetof(DeviceRecord, HSEOPN) == 384);
static_assert(offsetof(DeviceRecord, CALDON) == 388);
static_assert(offsetof(DeviceRecord, NOHSE) == 392);
static_assert(offsetof(DeviceRecord, clearedAtStartup396) == 396);
static_assert(offsetof(DeviceRecord, HDRLIN) == 400);
static_assert(offsetof(DeviceRecord, LO) == 404);
static_assert(offsetof(DeviceRecord, LINCNT) == 408);
static_assert(offsetof(DeviceRecord, PAGCUR) == 412);
static_assert(offsetof(DeviceRecord, PAGNUM) == 416);
static_assert(offsetof(DeviceRecord, noReader420) == 420);

}  // namespace ovt

OVT_API ovt::DeviceRecord DEVICE;
