/*
 * Sets the default locale, then adds or removes one shared French translator, which is loaded at
 * the first request and kept for later switches. The locale changes even when the load fails.
 */
#include "platform/ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace ovt::ui {
namespace {

QTranslator& frenchCatalogue() {
    static QTranslator catalogue;
    return catalogue;
}

QLocale englishLocale() {
    const QLocale system = QLocale::system();
    if (system.language() == QLocale::English || system.language() == QLocale::C) return system;
    return QLocale(QLocale::English, QLocale::Canada);
}

}  // namespace

bool useQtTranslations(bool french) {
    QLocale::setDefault(french ? QLocale(QLocale::French, QLocale::Canada) : englishLocale());
    QTranslator& catalogue = frenchCatalogue();
    // Removed first in either case, so that asking for French twice does not install the catalogue
    // twice.
    QCoreApplication::removeTranslator(&catalogue);
    if (!french) return true;
    if (catalogue.isEmpty() &&
        !catalogue.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&catalogue);
}

}  // namespace ovt::ui
