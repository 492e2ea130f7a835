/*
 * Puts the shared records into the state from which a start-up run begins: nothing counted as
 * loaded, report flags on, user details blank, favourites empty. It assigns plain values to global
 * records and reads nothing back, so a repeated run overwrites whatever an earlier one left in
 * these fields.
 */
#include "core/services/startup/startup_steps.h"

#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/fuelc.h"
#include "core/records/librec.h"
#include "core/records/meters.h"
#include "core/records/reptch.h"

namespace ovt {

void setStartupDefaults() {
    ECODEA.word145692 = 48;
    REPTCH.NUMSTR = 0;
    // With NaxQue at 0, GETQUE treats a slot above 0 as a memory list; clearing QUENUM as well
    // removes the old list numbers.
    REPTCH.NaxQue = 0;
    REPTCH.TXTREC = 256;
    CONDAT.clearedAtStartup1880 = 0;
    for (I4& list : REPTCH.QUENUM) list = 0;

    for (int g = 1; g <= int(fuelBlockCapacity); ++g) FUELC01.FUELUNT(g) = g;
    FUELC01.FCFLdd = 0;
    FUELC01.NMAXFUEL = int32_t(fuelBlockCapacity);
    FUELC02.FCFiln.blank();

    for (I4& flag : DEVICE.RptFlag) flag = 1;
    for (I4& flag : ECODEA.ECDRptFlag) flag = 1;
    METER01.MAXMTR = Meter01Record::kMeters;
    METER01.MAXRDG = Meter01Record::kReadings;
    LIBREC2.LibTtl.assign("UNDEFINED");
    LIBREC1.LibOpt(1) = 0;

    CtlchrRecord& c = CTLCHR;
    c.USRNAM.blank();
    c.USRADR.blank();
    c.USRPRV.blank();
    c.USRCTY.blank();
    c.USRFID.blank();
    c.USRCMP.blank();
    c.USRZIP.blank();
    c.USRPHN.blank();
    c.USREML.blank();

    for (I4& count : CONDAT.FAVNUM) count = 0;
    for (I4& value : CONDAT.FAVVAL) value = 0;
    for (Chars<10>& code : CONDATC.FAVCOD) code.assign("N/A");
    for (Chars<30>& description : CONDATC.FAVDSC) description.blank();
}

}  // namespace ovt
