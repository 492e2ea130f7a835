// The exported entries of the house wizard and the steps around every call:
// the host control block marks a wizard run (and the interactive program's
// application type) for its duration, and every call ends by blanking the
// house's file ids and stamping the first project line.
#include <string>

#include "core/quickentry/wizard/house_wizard.h"
#include "core/quickentry/wizard/wizard_steps.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/dates/report_stamps.h"

namespace ovt::wizard {
namespace {

constexpr int32_t kWizardRunning = 234;  // IODFLT(11), byte 100 of DEVICE
constexpr int32_t kWizardWord = 11;
constexpr int32_t kApplicationType = 23;

struct EntryTexts {
    const char* unknownCall;
    const char* stamp;
    const char* exitLine;
};

EntryTexts textsOf(Entry entry) {
    if (entry == Entry::Ovtwizard) return {" ILL OVTWIZARD call #", "Wizard v", "OVTWIZARD EXIT iFun, Nend ="};
    return {" ILL OVTWIZ call #", "Wizard ", " OvtWIZ EXIT iFun, Nend ="};
}

void closeCall(Entry entry, int32_t iFun, int32_t status) {
    RawchrRecord& chr = RAWCHR;
    chr.FileID.blank();
    chr.PreviousFileID.blank();
    chr.Company.blank();
    chr.BLDNAM().blank();
    Chars<10> date{}, time{};
    DATTIM(date, time);
    const EntryTexts texts = textsOf(entry);
    QEM002.QemInfo(1).assign(composeLine(
        "(2a,2(3x,a))", {texts.stamp, FILNAM.VERNUM.view().substr(0, 5), date, time}));
    ROUTSTR(composeLine("(a,3i5)", {texts.exitLine, iFun, status, RAWDAT.programMode()}));
}

void run(Entry entry, const int32_t& iFun, int32_t& status) {
    status = iFun;
    DeviceRecord& device = DEVICE;
    const int32_t applicationType = device.IODFLT(kApplicationType);
    device.IODFLT(kWizardWord) = kWizardRunning;
    device.IODFLT(kApplicationType) = kInteractiveProgram;
    if (iFun == WIZ_BUILD) {
        build(entry, status);
    } else if (iFun == WIZ_APPLY) {
        apply(entry, status);
    } else {
        COREMB(composeLine("(a,i3)", {textsOf(entry).unknownCall, iFun}));
    }
    closeCall(entry, iFun, status);
    device.IODFLT(kWizardWord) = 0;
    device.IODFLT(kApplicationType) = applicationType;
}

}  // namespace
}  // namespace ovt::wizard

void OVTWIZARD(const int32_t& iFun, int32_t& status) {
    ovt::wizard::run(ovt::wizard::Entry::Ovtwizard, iFun, status);
}

void OVTWIZ(const int32_t& iFun, int32_t& status) {
    ovt::wizard::run(ovt::wizard::Entry::Ovtwiz, iFun, status);
}
