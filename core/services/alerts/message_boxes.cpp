/*
 * Shows the core's modal boxes through the platform. COREMB, and DBGMB through it, ask the chain
 * of MutedCoreBoxes first and then go on to STYLMB; CAPMB and direct calls of STYLMB do not ask.
 */
#include "core/services/alerts/message_boxes.h"

#include <string>
#include <utility>

#include "core/records/device.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostics.h"
#include "platform/message_box.h"

namespace ovt {
namespace {

constexpr std::size_t kMaxBoxText = 1022;
constexpr int32_t kOkButton = 1;

const MutedCoreBoxes* innermostMuting = nullptr;

std::string boxText(std::string_view text) {
    std::string shown = "\r";
    shown += trimmed(text).substr(0, kMaxBoxText);
    return shown;
}

}  // namespace

// Links this object in front of the enclosing one. The destructor puts the outer one back, so the
// objects must end in reverse order of creation, as locals do.
MutedCoreBoxes::MutedCoreBoxes(std::function<bool()> muted) : muted_(std::move(muted)), outer_(innermostMuting) {
    innermostMuting = this;
}

MutedCoreBoxes::~MutedCoreBoxes() { innermostMuting = outer_; }

bool MutedCoreBoxes::mutedNow() {
    // One true answer at any depth is enough: an inner object cannot lift an outer one's muting.
    for (const MutedCoreBoxes* m = innermostMuting; m != nullptr; m = m->outer_) {
        if (m->muted_()) return true;
    }
    return false;
}

int32_t COREMB(std::string_view text) {
    if (MutedCoreBoxes::mutedNow()) return kOkButton;
    int32_t button = 0;
    STYLMB(text, kCoreBoxStyle, button);
    return button;
}

void CAPMB(std::string_view caption, std::string_view text) {
    platform::showMessageBox(trimmed(caption), boxText(text), kCoreBoxStyle, 0);
}

void STYLMB(std::string_view text, int32_t style, int32_t& button) {
    button = platform::showMessageBox(kCoreCaption, boxText(text), style, DEVICE.IODFLT(18));
}

void DBGMB(std::string_view text) {
    if (diagnosticsOn()) COREMB(text);
}

}  // namespace ovt
