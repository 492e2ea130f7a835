#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace ovt::ui {
namespace {

QTranslator& frenchCatalogue() {
    static QTranslator catalogue;
    return catalogue;
}

}  // namespace

bool useQtTranslations(bool french) {
    QTranslator& catalogue = frenchCatalogue();
    QCoreApplication::removeTranslator(&catalogue);
    if (!french) return true;
    if (catalogue.isEmpty() &&
        !catalogue.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&catalogue);
}

}  // namespace ovt::ui
