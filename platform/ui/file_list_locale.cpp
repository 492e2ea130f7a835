#include "platform/ui/file_list_locale.h"

#include <QFileSystemModel>
#include <QLocale>

namespace ovt::ui {
namespace {

// The columns of Qt's file system model.
constexpr int kSizeColumn = 1, kDateColumn = 3;

}  // namespace

QVariant FileListInDefaultLocale::data(const QModelIndex& index, int role) const {
    const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
    if (files == nullptr || role != Qt::DisplayRole || !index.isValid())
        return QIdentityProxyModel::data(index, role);
    const QModelIndex file = mapToSource(index);
    switch (index.column()) {
        case kSizeColumn:
            // A folder has no size shown.
            if (files->isDir(file)) return QIdentityProxyModel::data(index, role);
            return QLocale().formattedDataSize(files->size(file));
        case kDateColumn: return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        default: return QIdentityProxyModel::data(index, role);
    }
}

}  // namespace ovt::ui
