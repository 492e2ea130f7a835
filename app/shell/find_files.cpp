/*
 * Lists one folder, keeps the entries whose names match the wildcard, sorts them and hands over as
 * many as the limit allows. Sorting comes before the cut, so with too many matches the first names
 * in order are the ones kept.
 */
#include "app/shell/find_files.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <system_error>
#include <vector>

namespace ovt::shell {

int FindFiles(const std::filesystem::path& pattern, int& count, std::array<FoundFile, 256>& entries) {
    namespace fs = std::filesystem;
    const QRegularExpression match(
        QRegularExpression::wildcardToRegularExpression(QString::fromStdString(pattern.filename().string())),
        QRegularExpression::CaseInsensitiveOption);
    // A bare pattern such as "*.dir" has no parent path and searches the current folder.
    const fs::path folder = pattern.has_parent_path() ? pattern.parent_path() : fs::path(".");
    std::vector<FoundFile> found;
    std::error_code error;
    // A folder that cannot be opened yields an end iterator instead of an exception, so the count
    // is 0.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        if (!match.match(QString::fromStdString(name)).hasMatch()) continue;
        const fs::perms perms = entry.status(error).permissions();
        // Read-only means the owner's write permission is off, not that the current user is unable
        // to write.
        found.push_back({name, entry.is_directory(error), (perms & fs::perms::owner_write) == fs::perms::none});
    }
    std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) {
        return QString::compare(QString::fromStdString(a.name), QString::fromStdString(b.name), Qt::CaseInsensitive) < 0;
    });
    count = static_cast<int>(std::min<std::size_t>(found.size(), kMaxFoundFiles));
    std::copy_n(found.begin(), count, entries.begin());
    return count;
}

}  // namespace ovt::shell
