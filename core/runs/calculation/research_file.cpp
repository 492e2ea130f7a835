// The research file GS2000.DAT: the heat pump's and the air conditioner's
// ratings and the month's heating and cooling loads in MJ, for research runs
// that put the switch file GS2000.OVT in the home folder. It is saved as a
// replacement, so a write error keeps the previous file.
#include <cstdio>
#include <string>

#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/heatpm.h"
#include "core/runs/calculation/annual_calculation.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/texts/text_store.h"
#include "platform/paths.h"
#include "platform/replacement_file.h"

namespace ovt {

namespace {

constexpr int32_t kResearchFileMessage = 5035;
constexpr std::string_view kSwitchFile = "GS2000.OVT";

bool writeLine(std::FILE* out, const std::string& line) {
    const std::string record = line + "\r\n";
    return std::fwrite(record.data(), 1, record.size(), out) == record.size();
}

}  // namespace

void writeResearchFile() {
    const std::string folder(trimmed(FILNAM.HOMDIR.view()));
    if (!platform::resolveExisting(folder + std::string(kSwitchFile))) return;
    std::string name = folder + std::string(kSwitchFile);
    name.replace(name.size() - 3, 3, "DAT");
    if (diagnosticsOn()) ROUTSTR(composeLine(messageText(kResearchFileMessage), {name}));
    auto file = platform::ReplacementFile::begin(platform::resolveForWriting(name));
    if (!file) return;
    bool ok = writeLine(file->stream(), composeLine("(2(F10.1,F10.3))", {HEATPM.HPcap * 1000.0f, HEATPM.Cop,
                                                                         COOLCM.COOLCAP, COOLCM.COP}));
    for (int m = 1; ok && m <= 12; ++m) {
        const float heating = HEATPM.HTLODM(m) * 3.6f, sensible = COOLCM.CLMON1(m) * 3.6f,
                    latent = COOLCM.CLMON2(m) * 3.6f;
        ok = writeLine(file->stream(), composeLine("(I3,2X,4F10.1)", {m, heating, sensible, latent, sensible + latent}));
    }
    if (ok) file->commit();
    else file->discard();
}

}  // namespace ovt
