#include "host/file_reasons.h"


#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/whole_file.h"
#include "platform/write_permission.h"

namespace ovt::host {

std::string whyUnreadable(const std::filesystem::path& file) { return platform::whyNotReadable(file); }

std::string whyUnsaved(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return std::strerror(EISDIR);
    if (std::filesystem::exists(file, error) && !platform::permitsWriting(file)) return "the file is read-only";
    const std::filesystem::path folder = file.parent_path();
    if (!std::filesystem::is_directory(folder, error)) return "no folder " + folder.string();
    if (!platform::permitsWriting(folder)) return "its folder is read-only";
    return "it could not be written (see the messages above)";
}

}  // namespace ovt::host
