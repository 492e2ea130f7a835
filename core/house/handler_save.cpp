// The save operation of HSEHND: hold the house as its reader will, refresh
// the weather names and the fuel-rate ids, then write the house file.
#include "core/house/handler_steps.h"
#include "core/house/house_file_handler.h"
#include "core/house/house_file_writer.h"
#include "core/house/house_holds.h"
#include "core/house/stored_paths.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/format/format.h"
#include "core/services/fuel/fuel_load.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/text_helpers.h"

namespace ovt {
namespace {

constexpr int kHouseChannel = 6;  // LUNTAB entry of the house-file unit
constexpr int32_t kShortestName = 5;

format::Value logical(int32_t word) { return format::Value::logical(word != 0); }

bool blankName() {
    const char first = FILNAM.HFILE1(1);
    return first == '\0' || (first == ' ' && LENTRM(FILNAM.HFILE1) < kShortestName);
}

void traceSave() {
    ROUTSTR(composeLine(
        "(' HSEHND : Saving house file = ',A,I4,2L4,'  <--== FRSet, FCCalc',2I5,2(2X,A))",
        {trimmed(FILNAM.HFILE1.view()), LENTRM(FILNAM.HFILE1), logical(FUELC01.FRSet),
         logical(FUELC01.FCCalc), CODAT1.nUsrCod, CODAT1.mUsrCod, CODAT2.uStrCd(1),
         CODAT2.uStrCd(2)}));
}

// The library's current name and region of the house's location.
void refreshWeatherNames() {
    const int32_t location = RAWDAT.WTHRF;
    if (location < 1 || location > DIRWTH.NUMCTY) return;
    RAWCHR.WTHCTY = DIRWTHC.CTYNAM(location);
    RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(location));
}

// The fuel-rate ids the file keeps, from the house's picks; the house's
// fuel-cost file is loaded first when the table is empty. Its name may come
// from a house file: it is looked for as the load looks for it.
void refreshFuelRates(const Chars<256>& houseFile) {
    Fuelc01Record& fuel = FUELC01;
    int32_t rows = 0;
    Chars<256> costFile;
    if (fuel.NUMFUEL < 1 && findCostFile(FUELC02.FCFiln.view(), houseFile.view(), costFile)) {
        int32_t loaded = 0;
        FuelLD(costFile, 0, loaded);
        fuel.FCFLdd = int16_t(loaded);
        if (loaded == 0) fuel.NUMFUEL = 0;
        ROUTSTR(
            composeLine("(a,2x,2a,2L4,2i5)",
                        {" HSEHND SaveAs..FCFiln =", FUELC02.FCFiln, "  FRSet, FCFLdd",
                         logical(fuel.FRSet), logical(fuel.FCFLdd), RAWDAT.WTHRF, fuel.NUMFUEL}));
    }
    if (fuel.FRSet != 0 && fuel.FCFLdd != 0) FRLOAD(kPicksToIds, rows);
    RAWDAT.GenDes(21) = int16_t(rows);
}

}  // namespace

void saveHouse(int32_t& success, int32_t& status) {
    if (diagnosticsOn()) traceSave();
    if (blankName()) {
        COREMB("Hey, Saving house file, but HFILE1 is blank");
        status = kBlankHouseFileName;
        return;
    }
    // A house its reader would refuse is not written: the file that was
    // there stays as it was.
    if (!house::savedHouseHolds(status)) return;
    const int32_t unit = DEVICE.LUNTAB(kHouseChannel);
    const FileOpen replacement{
        .status = OpenStatus::Unknown, .form = FileForm::Binary, .access = FileAccess::ReadWrite};
    status = openUnit(unit, trimmed(FILNAM.HFILE1.view()), replacement);
    const Chars<256> houseFile = FILNAM.HFILE1;
    if (status == kIoOk) {
        refreshWeatherNames();
        refreshFuelRates(houseFile);
        house::OutBufs(unit, status);
    }
    const int32_t closed = closeUnit(unit);
    if (status == kIoOk) status = closed;
    if (status == kIoOk) {
        success = 1;
        FILNAM.LSTHSE = houseFile;
    }
    FILNAM.HFILE1 = houseFile;
}

}  // namespace ovt
