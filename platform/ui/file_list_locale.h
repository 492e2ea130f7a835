// The list of files in Qt's own file dialog, in the program's language:
// its sizes ("349 octets", "1,2 Kio") and dates in the default locale, and
// the kind of a file of the program's own extensions in the program's own
// words. Qt's file system model writes sizes and dates in the system's
// locale, which a program cannot change while it runs, and names a kind by
// the system's file types, which know another program's ".FLC" and none of
// ".SLB"; the other kinds already follow the default locale.
#pragma once

#include <QIdentityProxyModel>

#include <cstdint>

namespace ovt::ui {

// The kind shown for a file whose extension is `extension` (".HDF", in
// any letter case): string `id` in the language in use when it is shown.
void nameFileKind(const QString& extension, int32_t id);

class FileListInDefaultLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace ovt::ui
