/*
 * Stands between Qt's file system model and the view, and replaces the displayed size, kind and
 * date while passing the rest through. Kinds come from one list shared by the whole program, which
 * nameFileKind fills and data searches; the list keeps string ids, not texts, so a name is loaded
 * when it is shown.
 */
#include "platform/ui/file_list_locale.h"

#include <QFileSystemModel>
#include <QLocale>

#include <utility>
#include <vector>

#include "platform/ui/language.h"

namespace ovt::ui {
namespace {

// The columns of Qt's file system model.
constexpr int kSizeColumn = 1, kKindColumn = 2, kDateColumn = 3;

std::vector<std::pair<QString, int32_t>>& namedKinds() {
    static std::vector<std::pair<QString, int32_t>> kinds;
    return kinds;
}

// The program's name for the kind of `file`; empty for a kind it does not name.
QString ownKind(const QString& file) {
    // The match is on the end of the name and the earliest registered wins, so an extension needs
    // its dot: "FLC" would also match "myflc".
    for (const auto& [extension, id] : namedKinds())
        if (file.endsWith(extension, Qt::CaseInsensitive)) return loadText(id);
    return {};
}

}  // namespace

void nameFileKind(const QString& extension, int32_t id) {
    // An extension named again takes the new id in place of the old.
    for (auto& [named, kind] : namedKinds())
        if (named.compare(extension, Qt::CaseInsensitive) == 0) {
            kind = id;
            return;
        }
    namedKinds().emplace_back(extension, id);
}

QVariant FileListInDefaultLocale::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    // The file system model understands its own indexes alone, so the proxy's index is mapped
    // first.
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
        case kSizeColumn:
            // A folder has no size shown.
            if (files->isDir(file)) return QIdentityProxyModel::data(index, role);
            return QLocale().formattedDataSize(files->size(file));
        case kKindColumn:
            if (!files->isDir(file))
                if (const QString kind = ownKind(files->fileInfo(file).fileName()); !kind.isEmpty()) return kind;
            return QIdentityProxyModel::data(index, role);
        case kDateColumn: return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
    }
}

}  // namespace ovt::ui
