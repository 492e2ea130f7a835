/*
 * Runs the core's start-up inside the test process without letting one test's global state reach
 * the next. Construction copies the global records, resets the process state and points the
 * records and the current folder at the temporary home; destruction goes back in the opposite
 * direction. Between the two, a test calls startCore and reads the scripted boxes through boxTexts
 * or shownBox.
 */
#include "core/services/startup/core_state_fixture.h"

#include <algorithm>

#include "core/cases/range_table.h"
#include "core/records/case_list.h"
#include "core/records/comparison.h"
#include "core/records/condat.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/librec.h"
#include "core/records/meters.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/reptch.h"
#include "core/runs/startup/startup.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/callbacks/host_callbacks.h"
#include "core/services/config/configuration_file.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/texts/text_store.h"

namespace ovt::testing {

// Constructing this struct is what takes the snapshot, since each member's initializer copies its
// global record. A record added here needs its line in restore() too, or a test's changes to it
// stay behind.
struct CoreStateTest::SavedRecords {
    DeviceRecord device = DEVICE;
    FilnamRecord filnam = FILNAM;
    ReptchRecord reptch = REPTCH;
    ReptchcRecord reptchc = REPTCHC;
    CtlchrRecord ctlchr = CTLCHR;
    CondatRecord condat = CONDAT;
    CondatcRecord condatc = CONDATC;
    ParmRecord parm = PARM;
    ParmchRecord parmch = PARMCH;
    DirwthRecord dirwth = DIRWTH;
    EcodeaRecord ecodea = ECODEA;
    EcodecRecord ecodec = ECODEC;
    Fuelc01Record fuelc01 = FUELC01;
    Fuelc02Record fuelc02 = FUELC02;
    Meter01Record meter01 = METER01;
    Librec1Record librec1 = LIBREC1;
    Librec2Record librec2 = LIBREC2;
    Qem001Record qem001 = QEM001;
    Qem002Record qem002 = QEM002;
    CmpdatRecord cmpdat = CMPDAT;
    Cmpda2Record cmpda2 = CMPDA2;
    Pfile1Record pfile1 = PFILE1;

    void restore() const {
        DEVICE = device;
        FILNAM = filnam;
        REPTCH = reptch;
        REPTCHC = reptchc;
        CTLCHR = ctlchr;
        CONDAT = condat;
        CONDATC = condatc;
        PARM = parm;
        PARMCH = parmch;
        DIRWTH = dirwth;
        ECODEA = ecodea;
        ECODEC = ecodec;
        FUELC01 = fuelc01;
        FUELC02 = fuelc02;
        METER01 = meter01;
        LIBREC1 = librec1;
        LIBREC2 = librec2;
        QEM001 = qem001;
        QEM002 = qem002;
        CMPDAT = cmpdat;
        CMPDA2 = cmpda2;
        PFILE1 = pfile1;
    }
};

namespace {

// Runs both before and after a test: before, so that start-up finds nothing left from earlier
// tests, and after, so that no receiver or loaded table outlives this one.
void resetProcessState() {
    resetStartup();
    resetTextStore();
    resetDiagnosticRouter();
    resetConfigurationFile();
    resetFoundationConfigurations();
    resetRangeTable();
    OvtRegisterGraphicsReceiver(nullptr);
    OvtRegisterQuestionReceiver(nullptr);
    OvtRegisterFuelCostReceiver(nullptr);
    OvtRegisterOutputLogReceiver(nullptr);
}

}  // namespace

// The snapshot is taken in the initializer list, before the body changes any record.
CoreStateTest::CoreStateTest()
    : saved_(std::make_unique<SavedRecords>()), previousFolder_(std::filesystem::current_path()) {
    resetProcessState();
    for (int k : {6, 7, 8, 12, 38, 42, 43, 44}) DEVICE.IODFLT(k) = 0;
    FILNAM.HOMDIR.assign(homeFolder());
    // Where the host's configuration lives; the text file is looked for there.
    FILNAM.AltPath(3).assign(homeFolder());
    REPTCH.TXTREC = 256;  // the record length of the text files, as start-up sets it
    std::filesystem::current_path(home.path());
}

CoreStateTest::~CoreStateTest() {
    // Leaves the home folder before the member `home` is destroyed, which happens after this body.
    std::filesystem::current_path(previousFolder_);
    resetProcessState();
    // Comes after the resets, so the records end with their saved values whatever the resets did
    // to them.
    saved_->restore();
}

std::string CoreStateTest::homeFolder() const { return home.path().string() + "/"; }

bool CoreStateTest::startCore(int32_t programType) {
    DEVICE.IODFLT(23) = programType;
    // Starts at 0 so that success is reported only when BOOTIT itself sets 1.
    int32_t success = 0;
    BOOTIT(success);
    return success == 1;
}

// At most one leading '\r' is dropped, so "\rabc" gives "abc" and "abc" stays as it is. shownBox
// searches the unstripped text instead.
std::vector<std::string> CoreStateTest::boxTexts() const {
    std::vector<std::string> texts;
    // A core box shows an empty first line before its text.
    for (const ShownBox& box : boxes.shown()) texts.push_back(box.text.substr(box.text.starts_with('\r') ? 1 : 0));
    return texts;
}

bool CoreStateTest::shownBox(std::string_view text) const {
    const std::vector<ShownBox>& shown = boxes.shown();
    return std::any_of(shown.begin(), shown.end(),
                       [&](const ShownBox& box) { return box.text.find(text) != std::string::npos; });
}

}  // namespace ovt::testing
