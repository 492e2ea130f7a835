// CHKPGMODE: the interactive program refuses the rating mode 2 in editions
// below 10 other than the new-houses edition 5, and the modes 4, 5 and 7 in
// every edition; other hosts refuse only mode 2 in those editions.
// In the interactive program a refused house is made for the general use
// too: the generation takes the mode from the application, so a house that
// kept its rating application would be refused at every calculation.
#include <cstdint>
#include <string>

#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/runs/run_checks/mode_refusal.h"
#include "core/runs/run_checks/run_checks.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/texts/text_store.h"

namespace {

using namespace ovt;

constexpr int32_t kModeList = 37;
constexpr int32_t kRefusedModeMessage = 1602;
constexpr int32_t kNewHousesEdition = 5;
constexpr int32_t kFirstCustomEdition = 10;
constexpr int32_t kQuickModeOption = 62;
constexpr int32_t kModeResetOption = 162;
constexpr int32_t kApplicationOption = 165;
constexpr int16_t kModeWasReset = 2;

// The houses refused since the core started, for the runs that watch for a
// refusal (ModeRefusalWatch).
uint64_t refusedHouses = 0;

bool ratingModeRefused(int32_t mode, int32_t edition) {
    return mode == kNewHouseRating && edition < kFirstCustomEdition && edition != kNewHousesEdition;
}

bool refused(int32_t mode, int32_t edition, bool interactive) {
    if (ratingModeRefused(mode, edition)) return true;
    return interactive && (mode == kStandardConditions || mode == kExistingHouseStandardInputs || mode == kCustomisedRating);
}

std::string modeLabel(int32_t mode) {
    int32_t item = mode;
    Chars<64> label{};
    GETTGL(kModeList, item, label);
    return std::string(trimmed(label.view()));
}

void tellRefusal(int32_t mode) {
    COREMB(composeLine(messageText(kRefusedModeMessage), {modeLabel(mode), modeLabel(kGeneralMode)}));
}

void traceRefusal(int32_t mode, bool interactive) {
    if (!diagnosticsOn()) return;
    const char* label = interactive && mode == kNewHouseRating ? "#2 GenDes(87), IODFLT(17)" : "#1 GenDes(87), IODFLT(17)";
    const std::string line = composeLine("(a,2i5)", {label, RAWDAT.programMode(), DEVICE.IODFLT(17)});
    COREMB(line);
    ROUTSTR(line);
}

}  // namespace

namespace ovt {

ModeRefusalWatch::ModeRefusalWatch() : refusedBefore_(refusedHouses) {}

bool ModeRefusalWatch::refused() const { return refusedHouses != refusedBefore_; }

void setHouseToGeneralMode() {
    RawdatRecord& house = RAWDAT;
    house.programMode() = kGeneralMode;
    house.GenDes(166) = kModeWasReset;
    if (DEVICE.IODFLT(23) != kInteractiveProgram) return;
    QEM001.QemOpt(kModeResetOption) = kModeWasReset;
    ECODAT.CaseOpt(1, kModeResetOption) = kModeWasReset;
    ECODAT.CaseOpt(2, kModeResetOption) = kModeWasReset;
    const int32_t application = applicationOfMode(kGeneralMode);
    QEM001.QemOpt(kApplicationOption) = application;
    ECODAT.CaseOpt(1, kApplicationOption) = application;
    ECODAT.CaseOpt(2, kApplicationOption) = application;
    QEM001.QemOpt(kQuickModeOption) = kGeneralMode;
}

}  // namespace ovt

OVT_API void CHKPGMODE(int32_t& reset) {
    reset = 0;
    const bool interactive = DEVICE.IODFLT(23) == kInteractiveProgram;
    const int32_t mode = RAWDAT.programMode();
    if (refused(mode, DEVICE.IODFLT(17), interactive)) {
        if (interactive) {
            tellRefusal(mode);
            traceRefusal(mode, interactive);
        } else {
            traceRefusal(mode, interactive);
            tellRefusal(mode);
        }
        setHouseToGeneralMode();
        ++refusedHouses;
        reset = 1;
    }
    if (interactive) QEM001.QemOpt(kQuickModeOption) = RAWDAT.programMode();
}
