#include "app/lumiva/builder/upgrade_sheet.h"

#include <QKeySequence>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>

#include <memory>

#include "app/lumiva/app_commands.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/envelope/envelope_page.h"
#include "app/lumiva/help_window.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/mechanicals/mechanicals_page.h"
#include "app/lumiva/model_page.h"
#include "core/include/ovtcore.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

QRect resetRectangle(const QRect& ok, const QRect& cancel) {
    const int step = ok.left() - cancel.left();  // negative: OK stands left of Cancel
    const int left = ok.left() + step * 6 / 5;   // a step and a fifth, truncated toward zero
    const int rightEdge = ok.left() + ok.width() + step;
    return {QPoint(left, ok.top()), QPoint(rightEdge - 1, ok.bottom())};
}

CUPGRDSHT::CUPGRDSHT(QWidget* parent) : ui::PropertySheet(ui::loadText(kBuilderCaption), parent) {
    setApplyHidden(true);
    envelope_ = static_cast<CQEMPG3*>(addPage(std::make_unique<CQEMPG3>()));
    foundation_ = foundationPageFor(QEM001.QemOpt(7));
    addPage(makeFoundationPage(foundation_));
    addPage(std::make_unique<CQEMPG4>());
    // Reset has no click action: only a mouse press inside its rectangle
    // resets, never the keyboard. It stands beside OK wherever OK goes.
    reset_ = new QPushButton(ui::loadText(kResetString), this);
    reset_->installEventFilter(this);
    okButton()->installEventFilter(this);
    cancelButton()->installEventFilter(this);
    placeReset();
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this,
            [this] { showHelp(COVTWINApp::instance().helpFile(), this); });
}

CUPGRDSHT& CUPGRDSHT::SetDocument(COVTWINDoc* document) {
    document_ = document;
    return *this;
}

void CUPGRDSHT::placeReset() {
    rectReset_ = resetRectangle(okButton()->geometry(), cancelButton()->geometry());
    reset_->setGeometry(rectReset_);
}

bool CUPGRDSHT::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if ((watched == okButton() || watched == cancelButton()) && (type == QEvent::Move || type == QEvent::Resize)) {
        placeReset();
    } else if (watched == reset_ && type == QEvent::MouseButtonPress && reset_->isEnabled()) {
        const auto* press = static_cast<QMouseEvent*>(event);
        const QPoint at = reset_->mapTo(this, press->position().toPoint());
        // The press itself goes on to the button; the reset follows it.
        if (press->button() == Qt::LeftButton && rectReset_.contains(at))
            QMetaObject::invokeMethod(this, [this] { OnReset(); }, Qt::QueuedConnection);
    }
    return ui::PropertySheet::eventFilter(watched, event);
}

void CUPGRDSHT::pageShowing(ui::PropertyPage&) { edits_.showing(); }

void CUPGRDSHT::pageShown(ui::PropertyPage& page) {
    if (auto* edited = dynamic_cast<ModelPage*>(&page)) edits_.shown(*edited);
}

void CUPGRDSHT::pageCommitted(ui::PropertyPage&) { edits_.committed(); }

void CUPGRDSHT::DisableReset(bool disable) { reset_->setEnabled(!disable); }

void CUPGRDSHT::OnReset() {
    if (ui::showFrameworkMessage(ui::loadText(kResetQuestion), platform::kButtonsYesNo) != platform::kButtonYes)
        return;
    int32_t status = -1;
    if (const auto& run = coreSeam().houseRun) run(LVFUN_RESET, status);
    if (status != 0) return;
    if (document_ != nullptr) document_->setModified(true);
    // The reset is only offered while the envelope page shows; it shows the
    // reset case as the case it edits from now on.
    if (!envelope_->created()) return;
    pageShowing(*envelope_);
    envelope_->onSetActive();
    pageShown(*envelope_);
}

}  // namespace ovt::lumiva
