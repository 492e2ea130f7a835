// Qt's own texts in the interface's language: the standard buttons of
// message boxes (Yes, No, Cancel...), the file and print dialogs. Qt ships
// them in English; its French catalogue comes from the system's Qt
// translations (Debian's qt6-translations-l10n). What Qt takes from the
// locale rather than from its catalogue (kinds of file, sizes, dates)
// follows the program's default locale, set here with the language.
#pragma once

namespace ovt::ui {

// Installs Qt's French catalogue when `french`, else removes it, so that
// the windows opened from now on speak the language; the default locale
// becomes French (Canada), or back to the system's when that one is English
// (else English (Canada)). False when French was asked for and the
// catalogue could not be loaded (Qt's texts stay English).
bool useQtTranslations(bool french);

}  // namespace ovt::ui
