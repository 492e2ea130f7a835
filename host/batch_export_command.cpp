#include "host/batch_export_command.h"

#include <cstdint>
#include <cstdio>

#include "core/include/ovtcore.h"
#include "host/offered_program_mode.h"
#include "platform/cp1252.h"
#include "platform/paths.h"

namespace ovt::host {

std::string exportForHouseStandard(const std::filesystem::path& file) {
    const std::filesystem::path absolute = std::filesystem::absolute(file);
    const platform::Cp1252Text stored = platform::utf8ToCp1252(absolute.string());
    if (stored.unmapped != 0 || stored.bytes.size() > PFILE1.CASFIL(1).size()) {
        return "the name " + absolute.string() + " cannot be stored as the case of the export";
    }
    PFILE1.CASFIL(1).assign(stored.bytes);
    AUDECM.CASFLG(1) = 0;
    // The export calculates the case on the standard inputs.
    int32_t status = 0;
    {
        const OfferedProgramMode standardInputs(kExistingHouseStandardInputs);
        Z7KEXPORT(&status);
    }
    std::printf("Batch export status %d\n", status);
    if (status != 1) return "the batch export of " + file.string() + " was not written (see the core's messages)";
    // The file as it is spelled on disk: a file that differed only in letter
    // case was the one replaced.
    const std::string path = absolute.string();
    const std::filesystem::path written = path.substr(0, path.size() - 3) + "Tsv";
    std::printf("%s\n", platform::resolveExistingNative(written).value_or(written).c_str());
    return {};
}

}  // namespace ovt::host
