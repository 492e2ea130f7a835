// Function 2 of the house wizard: the house generated again from the values
// function 1 saved, with the detailed-house settings of the wizard and the
// standard inputs of the house type.
#include "core/calc/standard_inputs.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/bsmt96.h"
#include "core/records/coolcm.h"
#include "core/records/heatpm.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"

namespace ovt::wizard {
namespace {

constexpr int16_t kRoomCounts[6] = {3, 1, 3, 2, 2, 1};  // RAWDAT words at 47406..47416

void writeDetailedSettings(Entry entry) {
    RawdatRecord& r = RAWDAT;
    r.GenDat(80) = HEATPM.Cop;
    r.GenDat(81) = COOLCM.COP;
    r.GenDes(92) = 1;
    r.GenDes(93) = 1;
    if (entry == Entry::Ovtwizard) r.GenDes(105) = 2;
    r.BSMFRC = 0.15f;
    r.GenDes(56) = 1;
    for (int k = 1; k <= 6; ++k) r.roomCounts(k) = kRoomCounts[k - 1];
}

// Types 2 to 6 take the standard inputs of their application mode; any
// other type fixed base loads and occupancy as a type 1 house.
void writeStandardInputs(Entry entry) {
    RawdatRecord& r = RAWDAT;
    int32_t type = r.programMode();
    if (entry == Entry::Ovtwizard) {
        type = answer(26) >= 1 && answer(26) <= 7 ? answer(26).get() : 1;
        r.programMode() = int16_t(type);
        QEM001.QemOpt(62) = type;
    }
    if (type < kNewHouseRating || type > kNotCalculated) {
        r.BLDAY = 24.0f;
        r.BLFAC = 2.4f;
        r.BLXTRA = 4.0f;
        r.GenDat(12) = 3.0f;
        r.GenDat(13) = 14.0f;
        r.GenDat(14) = 3.0f;
        r.programMode() = kGeneralMode;
        return;
    }
    SetSTDin(runModeOf(type));
}

}  // namespace

void apply(Entry entry, int32_t& status) {
    restoreModelValues();
    qem::operation(QEM_BUILD, status);
    if (status != 0) return;
    if (RAWDAT.SectNum()(15) > 0) {
        BSMT96.rFndatn(1, 1) = QEM001.QemRel(177);
        BSMT96.rFndatn(1, 2) = QEM001.QemRel(177) - QEM001.QemRel(176);
    }
    writeDetailedSettings(entry);
    writeStandardInputs(entry);
}

}  // namespace ovt::wizard
