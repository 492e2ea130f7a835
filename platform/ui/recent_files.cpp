/*
 * Keeps paths in a vector, newest first and without duplicates when added, and copies them to and
 * from numbered keys.
 */
#include "platform/ui/recent_files.h"

#include <algorithm>

namespace ovt::ui {
namespace {
constexpr const char* kSection = "Recent File List";
std::string keyOf(size_t i) { return "File" + std::to_string(i + 1); }
}  // namespace

void RecentFileList::add(const std::string& path) {
    if (path.empty()) return;
    // Erasing the old entry first means that adding a known path to a full list drops no other.
    std::erase(files_, path);
    files_.insert(files_.begin(), path);
    if (files_.size() > kSize) files_.resize(kSize);
}

void RecentFileList::remove(size_t index) {
    if (index < files_.size()) files_.erase(files_.begin() + static_cast<long>(index));
}

void RecentFileList::read(const IniFile& ini) {
    files_.clear();
    for (size_t i = 0; i < kSize; ++i) {
        const std::string path = ini.text(kSection, keyOf(i), "");
        // Gaps close up: File1 and File3 alone are written back as File1 and File2.
        if (!path.empty()) files_.push_back(path);
    }
}

void RecentFileList::write(IniFile& ini) const {
    for (size_t i = 0; i < kSize; ++i) {
        if (i < files_.size()) ini.set(kSection, keyOf(i), files_[i]);
        else ini.remove(kSection, keyOf(i));
    }
}

}  // namespace ovt::ui
