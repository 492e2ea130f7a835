/*
 * Saves the house for the batch program, either through the ordinary house-file handler or as two
 * formatted files written in turn on one unit. BATCHSAVE chooses the way from the batch mode, puts
 * the file name in FILNAM.HFILE1 and gets back one status word, which report shows in a box and
 * routes as a line. The house snapshot is taken before the name is set and before a writer runs,
 * and it is released only after the report.
 */
#include "core/house/batch_save.h"

#include <string>

#include "core/house/batch_foundation_file.h"
#include "core/house/batch_house_file.h"
#include "core/house/batch_names.h"
#include "core/house/house_file_handler.h"
#include "core/house/house_snapshot.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kBatchSaveMessage = 1081;
constexpr std::size_t kBatchSaveLineLength = 1024;

int32_t houseFileUnit() { return DEVICE.LUNTAB(6); }

bool openForWriting(int32_t unit, std::string_view name) {
    return openUnit(unit, name, FileOpen{OpenStatus::New, FileForm::Formatted, FileAccess::ReadWrite}) == kIoOk;
}

// Mode 1 saves an ordinary house file; one that is already there is kept.
int32_t saveHouseFile(const std::string& name) {
    bool exists = false;
    // An inquiry that fails is treated like a file that is already there: HSEHND is not called and
    // the status is 0.
    if (inquireFileExists(name, exists) != kIoOk || exists) {
        ROUTSTR(composeLine("(a,a)", {" Batch save keeps the existing house file ", name}));
        return 0;
    }
    int32_t done = 0;
    HSEHND(HSEHND_SAVE, done);
    return done;
}

void report(const std::string& name, int32_t status) {
    std::string line = composeLine(messageText(kBatchSaveMessage), {name, status});
    if (line.size() > kBatchSaveLineLength) line.resize(kBatchSaveLineLength);
    COREMB(line);
    ROUTSTR(line);
}

}  // namespace

// ok carries the result from step to step: a step runs only while it is 1. If WRTV80 gives a
// status other than 0, ok drops to 0, the foundation file is not opened, and the unit is closed
// with Delete.
void OPNV80(Chars<256>& name, int32_t /*length*/, int32_t& ok) {
    const int32_t unit = houseFileUnit();
    ok = openForWriting(unit, trimmed(name.view())) ? 1 : 0;
    if (ok == 1) {
        int32_t status = 0;
        WRTV80(unit, status);
        ok = status == 0 ? 1 : 0;
    }
    const std::string foundationName = foundationFileName(name.view());
    if (ok == 1 && foundationName.empty()) ok = 0;
    if (ok == 1) ok = openForWriting(unit, foundationName) ? 1 : 0;
    if (ok == 1) {
        int32_t status = 0;
        WRTV80F(unit, status);
        ok = status == 0 ? 1 : 0;
    }
    if (ok == 0) closeUnit(unit, CloseStatus::Delete);
}

void BATCHSAVE() {
    const BatchMode mode = batchSaveMode();
    if (mode == BatchMode::None) return;
    const HouseRestoredOnExit house;

    const std::string name = batchFileName(mode);
    FILNAM.HFILE1.assign(name);
    int32_t status = 0;
    // An empty name skips both ways of saving, and the report then shows status 0.
    if (!name.empty()) {
        if (mode == BatchMode::HouseFile) {
            status = saveHouseFile(name);
        } else if (mode == BatchMode::BatchFiles) {
            // OPNV80 takes a 256-character field it may change, so it gets a local copy of the
            // name.
            Chars<256> workingName;
            workingName.assign(name);
            OPNV80(workingName, static_cast<int32_t>(workingName.size()), status);
        }
    }
    report(name, status);
}

}  // namespace ovt
