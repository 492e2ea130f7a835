/*
 * Replaces a dialog button's drawing with pictures picked by its caption. The caption leads to the
 * first of three consecutive image ids, the three pictures are loaded, and an event filter on the
 * button then paints the one that fits its state.
 */
#include "reports/bitmap_button.h"

#include <QEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <array>
#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

namespace ovt::tabulo {
namespace {

// Each id starts a run of three, which is why ids step by 3: "Prev" takes 406 up, 407 pressed and
// 408 focused.
constexpr std::array<std::pair<const char*, int32_t>, 13> kPictureSets{{
    {"OK", 400}, {"Top", 403}, {"Prev", 406}, {"Next", 409}, {"End", 412}, {"Find", 415}, {"Del", 418},
    {"Preview", 421}, {"Print", 424}, {"Help", 427},
    {"FPreview", 430}, {"FPrint", 433}, {"FHelp", 436},
}};

// Draws the button as its picture alone, as large as the picture: the
// pressed picture while the button is down, the focused one while it has
// the focus, else the up picture (greyed while the button is disabled).
class PictureButton : public QObject {
public:
    // The button is the filter's parent, so Qt deletes the filter along with it and `button_`
    // needs no separate care.
    PictureButton(QPushButton* button, std::array<QPixmap, 3> pictures)
        : QObject(button), button_(button), pictures_(std::move(pictures)) {
        button->setFixedSize(pictures_[0].size());
        button->installEventFilter(this);
        button->update();
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        // Pressed is tested before focus, since a button held down may well have the focus too.
        const QPixmap& picture = button_->isDown() ? pictures_[1] : button_->hasFocus() ? pictures_[2] : pictures_[0];
        QPainter painter(button_);
        if (button_->isEnabled()) {
            painter.drawPixmap(0, 0, picture);
        } else {
            QStyleOption option;
            option.initFrom(button_);
            painter.drawPixmap(0, 0, button_->style()->generatedIconPixmap(QIcon::Disabled, picture, &option));
        }
        // Stops the event here; otherwise the button would paint its own frame over the picture.
        return true;
    }

private:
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
    // All three pictures must load before the button is touched, so a failure leaves it as it was.
    std::array<QPixmap, 3> pictures;
    for (int32_t i = 0; i < 3; ++i) {
        pictures[i] = ui::resourcePixmap(*first + i);
        if (pictures[i].isNull()) return false;
    }
    // The caption lives on as the accessible name, so assistive tools can still announce the
    // button once its text is emptied.
    button->setAccessibleName(button->text());
    button->setText(QString());
    new PictureButton(button, std::move(pictures));
    return true;
}

}  // namespace ovt::tabulo
