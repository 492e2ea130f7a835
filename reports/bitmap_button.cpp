#include "reports/bitmap_button.h"

#include <QEvent>
#include <QPushButton>

#include <array>
#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace ovt::tabulo {
namespace {

constexpr std::array<std::pair<const char*, int32_t>, 13> kPictureSets{{
    {"OK", 400}, {"Top", 403}, {"Prev", 406}, {"Next", 409}, {"End", 412}, {"Find", 415}, {"Del", 418},
    {"Preview", 421}, {"Print", 424}, {"Help", 427},
    {"FPreview", 430}, {"FPrint", 433}, {"FHelp", 436},
}};

// Shows the pressed picture while the button is down, the focused one
// while it has the focus, else the up picture.
class PictureSwitch : public QObject {
public:
    PictureSwitch(QPushButton* button, std::array<QPixmap, 3> pictures)
        : QObject(button), button_(button), pictures_(std::move(pictures)) {
        button->installEventFilter(this);
        connect(button, &QPushButton::pressed, this, [this] { show(); });
        connect(button, &QPushButton::released, this, [this] { show(); });
        show();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) show();
        return false;
    }

private:
    void show() {
        const QPixmap& picture = button_->isDown() ? pictures_[1] : button_->hasFocus() ? pictures_[2] : pictures_[0];
        button_->setIcon(picture);
        button_->setIconSize(picture.size());
    }

    QPushButton* button_;
    std::array<QPixmap, 3> pictures_;
};

}  // namespace

std::optional<int32_t> pictureSet(const QString& caption) {
    for (const auto& [name, id] : kPictureSets)
        if (caption == QLatin1String(name)) return id;
    return std::nullopt;
}

bool autoLoad(ui::Dialog& dialog, int id) {
    auto* button = dialog.controlAs<QPushButton>(id);
    if (button == nullptr) return false;
    const std::optional<int32_t> first = pictureSet(button->text());
    if (!first) return false;
    std::array<QPixmap, 3> pictures;
    for (int32_t i = 0; i < 3; ++i) {
        pictures[i] = ui::resourcePixmap(*first + i);
        if (pictures[i].isNull()) return false;
    }
    button->setAccessibleName(button->text());
    button->setText(QString());
    new PictureSwitch(button, std::move(pictures));
    return true;
}

}  // namespace ovt::tabulo
