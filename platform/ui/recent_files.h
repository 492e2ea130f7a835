// The list of files used last: eight at most, newest first, kept in the
// initialisation file's section "Recent File List" as "File1" to "File8".
#pragma once

#include <string>
#include <vector>

#include "platform/ui/ini_file.h"

namespace ovt::ui {

class RecentFileList {
public:
    static constexpr size_t kSize = 8;

    // Moves the path to the front (names compared as written).
    void add(const std::string& path);
    void remove(size_t index);
    const std::vector<std::string>& files() const { return files_; }

    void read(const IniFile& ini);
    // Writes every key: emptied ones are removed.
    void write(IniFile& ini) const;

private:
    std::vector<std::string> files_;
};

}  // namespace ovt::ui
