#include "app/shell/language_switch.h"

#include "platform/ui/language.h"
#include "platform/ui/qt_translations.h"

namespace ovt::shell {
namespace {
int32_t appLanguage = kEnglish;
}  // namespace

int32_t AppLanguage() { return appLanguage; }
void setAppLanguage(int32_t language) { appLanguage = language; }

void SetLanguage(int32_t french) {
    if (french == 1) {
        ui::setLanguageStringOffset(kFrenchStringOffset);
        for (std::size_t k = 0; k < kFrenchTemplates.size(); ++k)
            ui::setTemplateOffset(static_cast<int>(k), kFrenchTemplates[k].french - kFrenchTemplates[k].english);
    } else {
        ui::setLanguageStringOffset(0);
        ui::clearTemplateOffsets();
    }
    ui::useQtTranslations(french == 1);
}

}  // namespace ovt::shell
