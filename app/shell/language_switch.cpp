/*
 * Applies a language to the framework's strings, dialog templates and Qt texts, and keeps the
 * callbacks of windows that follow a switch. Setting the stored language, applying it and
 * notifying the windows are separate calls: none triggers another, so the caller makes all of
 * them, with languageSwitched last.
 */
#include "app/shell/language_switch.h"

#include <QObject>
#include <QPointer>

#include <utility>
#include <vector>

#include "platform/ui/language.h"
#include "platform/ui/qt_translations.h"

namespace ovt::shell {
namespace {

int32_t appLanguage = kEnglish;

struct Follower {
    QPointer<QObject> owner;
    std::function<void()> redo;
};

std::vector<Follower>& followers() {
    static std::vector<Follower> all;
    return all;
}

}  // namespace

void followLanguage(QObject& owner, std::function<void()> redo) {
    // Entries of destroyed owners are dropped on each registration, so the list does not grow with
    // windows long closed.
    std::erase_if(followers(), [](const Follower& f) { return f.owner.isNull(); });
    followers().push_back({&owner, std::move(redo)});
}

void languageSwitched() {
    std::erase_if(followers(), [](const Follower& f) { return f.owner.isNull(); });
    // A redo may close a window or open one in its place: only those
    // registered now run, each while its owner still lives.
    const std::vector<Follower> now = followers();
    for (const Follower& f : now)
        if (!f.owner.isNull()) f.redo();
}

int32_t AppLanguage() { return appLanguage; }
void setAppLanguage(int32_t language) { appLanguage = language; }

void SetLanguage(int32_t french) {
    // This is a flag, not an AppLanguage value: passing kFrench, which is 2, selects English.
    if (french == 1) {
        ui::setLanguageStringOffset(kFrenchStringOffset);
        // The index k is the slot dialogSlot gives a class. For "CAboutDlg", slot 0, the offset is
        // 142 - 100 = 42.
        for (std::size_t k = 0; k < kFrenchTemplates.size(); ++k)
            ui::setTemplateOffset(static_cast<int>(k), kFrenchTemplates[k].french - kFrenchTemplates[k].english);
    } else {
        ui::setLanguageStringOffset(0);
        ui::clearTemplateOffsets();
    }
    ui::useQtTranslations(french == 1);
}

}  // namespace ovt::shell
