#include "host/configuration_kept_as_found.h"

#include <cstdio>
#include <utility>

#include "core/include/ovtcore.h"
#include "host/console_text.h"
#include "platform/replacement_file.h"
#include "platform/whole_file.h"

namespace ovt::host {

ConfigurationKeptAsFound::ConfigurationKeptAsFound() : file_(consoleText(FILNAM.CFGPTH.view())) {
    if (file_.empty()) return;
    platform::WholeFile whole = platform::readWholeFile(file_);
    if (whole.failure.empty()) found_ = std::move(whole.bytes);
}

ConfigurationKeptAsFound::~ConfigurationKeptAsFound() {
    if (!found_ || platform::readWholeFile(file_).bytes == *found_) return;
    // A replacement that fails leaves the file as the switch wrote it, a
    // configuration the next start reads as well.
    std::optional<platform::ReplacementFile> out = platform::ReplacementFile::begin(file_);
    if (out && std::fwrite(found_->data(), 1, found_->size(), out->stream()) == found_->size()) out->commit();
}

}  // namespace ovt::host
