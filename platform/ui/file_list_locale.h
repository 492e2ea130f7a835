// The list of files in Qt's own file dialog, with its sizes ("349 octets",
// "1,2 Kio") and dates in the program's default locale. Qt's file system
// model writes them in the system's locale, which a program cannot change
// while it runs; the kind of file already follows the default locale.
#pragma once

#include <QIdentityProxyModel>

namespace ovt::ui {

class FileListInDefaultLocale : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override;
};

}  // namespace ovt::ui
