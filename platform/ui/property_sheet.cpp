/*
 * Runs a set of pages behind a tab bar and a widget stack. Tab clicks and setActivePage() first go
 * through commitActivePage(), where the page shown may refuse or redirect, and then showPage()
 * makes the target if needed and switches to it. OK and Apply take the same leave through
 * leaveForOkOrApply(). OK and Cancel end in finish(), which closes the modal host if there is one
 * and otherwise calls the finished callback. Tab changes made by the code itself are
 * signal-blocked, so that they don't start another page change.
 */
#include "platform/ui/property_sheet.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

#include "platform/ui/language.h"

namespace ovt::ui {

namespace {
// One hook shared by the sheets of the program, kept in a function-local static so it is
// constructed on first use.
std::function<void(PropertySheet&)>& openHook() {
    static std::function<void(PropertySheet&)> hook;
    return hook;
}

// Climbs the parents because a page sits in the stacked widget, not directly in the sheet. The
// result is null for a page that was never shown, as showPage() gives it its parent.
PropertySheet* sheetOf(const QWidget* page) {
    for (QWidget* w = page->parentWidget(); w != nullptr; w = w->parentWidget())
        if (auto* sheet = dynamic_cast<PropertySheet*>(w)) return sheet;
    return nullptr;
}

// Tabs that never scroll: the sheet is at least as wide as all its tabs, so
// every tab shows whole, in any language, and a click lands on the tab shown.
class WholeTabs : public QTabBar {
public:
    using QTabBar::QTabBar;
    QSize minimumSizeHint() const override { return sizeHint(); }
};
}  // namespace

void PropertyPage::onOK() {
    if (PropertySheet* sheet = sheetOf(this); sheet && sheet->enterMayClose()) sheet->pressOK();
}

void PropertyPage::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The keypad modifier is masked out so that the numeric keypad's Enter counts too; Ctrl+Enter
    // and the like go on to Dialog.
    if (enter && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        onOK();
        return;
    }
    Dialog::keyPressEvent(event);
}

void PropertyPage::onCancel() {
    if (PropertySheet* sheet = sheetOf(this)) sheet->pressCancel();
}

QWidget* PropertyPage::cancelButton() const {
    const PropertySheet* sheet = sheetOf(this);
    return sheet != nullptr ? sheet->cancelButton() : nullptr;
}

PropertySheet::PropertySheet(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption), tabs_(new WholeTabs(this)), stack_(new QStackedWidget(this)) {
    auto* column = new QVBoxLayout(this);
    column->addWidget(tabs_);
    column->addWidget(stack_, 1);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch(1);
    stack_->setFrameShape(QFrame::StyledPanel);
    ok_ = new QPushButton(loadText(kStringSheetOk), this);
    cancel_ = new QPushButton(loadText(kStringSheetCancel), this);
    apply_ = new QPushButton(loadText(kStringSheetApply), this);
    ok_->setDefault(true);
    buttons_->addWidget(ok_);
    buttons_->addWidget(cancel_);
    buttons_->addWidget(apply_);
    column->addLayout(buttons_);
    setWindowTitle(caption_);
    connect(ok_, &QPushButton::clicked, this, [this] { pressOK(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { pressCancel(); });
    connect(apply_, &QPushButton::clicked, this, [this] { pressApply(); });
    connect(tabs_, &QTabBar::currentChanged, this, [this](int index) {
        if (index == active_ || index < 0) return;
        // The clicked tab shows selected only with its page: leaving the
        // page shown may ask the user first, over that page and its tab.
        {
            const QSignalBlocker block(tabs_);
            tabs_->setCurrentIndex(active_);
        }
        setActivePage(index);
    });
}

// Pages leave the widget tree before they go, so Qt does not delete them a second time.
PropertySheet::~PropertySheet() {
    for (auto& page : pages_) page->setParent(nullptr);
}

PropertyPage* PropertySheet::addPage(std::unique_ptr<PropertyPage> page) {
    PropertyPage* added = page.get();
    pages_.push_back(std::move(page));
    // QTabBar makes the first tab added current and signals it; unblocked, that would show the
    // page right away instead of leaving it to start().
    const QSignalBlocker block(tabs_);
    const resources::DialogTemplate* t = resources::findDialog(added->templateId());
    tabs_->addTab(t ? QString::fromStdString(t->caption) : QString());
    if (t != nullptr) {
        // Room for the page before it is made, so showing it first leaves the sheet's size.
        const int frame = 2 * stack_->frameWidth();
        // The frame is counted on both sides of the page: a 300 by 200 template with a frame width
        // of 1 needs 302 by 202. The minimum only grows, and removing a page does not shrink it.
        stack_->setMinimumSize(stack_->minimumSize().expandedTo(templateSize(*t) + QSize(frame, frame)));
    }
    return added;
}

PropertyPage* PropertySheet::page(int index) const {
    return index >= 0 && index < pageCount() ? pages_[static_cast<size_t>(index)].get() : nullptr;
}

void PropertySheet::removePage(int index) {
    if (page(index) == nullptr) return;
    if (index == active_) {
        active_ = -1;  // the page goes: its leave is not asked
        // The neighbour is shown while the old indexes still hold. Removing page 0 shows page 1,
        // which the decrement below turns into index 0; removing page 2 shows page 1, whose index
        // stays.
        if (pageCount() > 1) setActivePage(index == 0 ? 1 : index - 1);
    }
    if (active_ > index) --active_;
    PropertyPage* gone = page(index);
    stack_->removeWidget(gone);
    gone->setParent(nullptr);
    pages_.erase(pages_.begin() + index);
    const QSignalBlocker block(tabs_);
    tabs_->removeTab(index);
    tabs_->setCurrentIndex(active_);
}

bool PropertySheet::setActivePage(int index) {
    if (page(index) == nullptr) return false;
    if (index == active_) return true;
    if (!commitActivePage()) return false;
    // The redirect is cleared as it is read, so it serves one page change only.
    return showPage(instead_ >= 0 ? std::exchange(instead_, -1) : index);
}

bool PropertySheet::showPage(int index) {
    // Leaving a page may have exchanged the pages after it.
    PropertyPage* target = page(index);
    if (target == nullptr) return false;
    if (index == active_) return true;
    pageShowing(*target);
    if (!target->created()) {
        target->setParent(stack_);
        // When create() fails, active_ and the tab still name the former page, and a later call
        // tries again as long as created() is false.
        if (!target->create()) return false;
        stack_->addWidget(target);
    }
    active_ = index;
    stack_->setCurrentWidget(target);
    {
        const QSignalBlocker block(tabs_);
        tabs_->setCurrentIndex(index);
    }
    target->onSetActive();
    pageShown(*target);
    return true;
}

bool PropertySheet::commitActivePage() {
    // Drops a redirect left from an earlier leave, so that only the onKillActive() below can set
    // one.
    instead_ = -1;
    const int index = active_;
    PropertyPage* current = page(index);
    if (current == nullptr) return true;
    if (!current->onKillActive()) return false;
    // Unless leaving it took the page out of the sheet.
    if (page(index) == current) pageCommitted(*current);
    return true;
}

void PropertySheet::setOpenHook(std::function<void(PropertySheet&)> hook) { openHook() = std::move(hook); }

void PropertySheet::setApplyHidden(bool hidden) { apply_->setVisible(!hidden); }

QPushButton* PropertySheet::addButton(const QString& text, std::function<void()> action) {
    auto* button = new QPushButton(text, this);
    // Index 0 is the stretch, so a new button lands left of OK and of the extra buttons added
    // before it.
    buttons_->insertWidget(1, button);
    connect(button, &QPushButton::clicked, this, std::move(action));
    return button;
}

void PropertySheet::setCaption(const QString& caption) {
    caption_ = caption;
    setWindowTitle(caption);
    if (host_) host_->setWindowTitle(caption);
}

void PropertySheet::start() {
    // A sheet already showing a page keeps it, and a start index past the last page falls back to
    // page 0.
    if (active_ < 0) setActivePage(start_ < pageCount() ? start_ : 0);
}

int PropertySheet::runModal(QWidget* owner) {
    QDialog host(owner);
    host.setWindowTitle(caption_);
    auto* layout = new QVBoxLayout(&host);
    QWidget* formerParent = parentWidget();
    // The sheet becomes a child of the stack-allocated host for the run. It has to be handed back
    // to its former parent before the host is destroyed, or the host would delete it.
    setParent(&host);
    layout->addWidget(this);
    host_ = &host;
    start();
    // Esc and the close box are Cancel.
    connect(&host, &QDialog::rejected, this, [this] {
        // Null once finish() has begun closing the host, so a cancel isn't run twice.
        if (host_) pressCancel();
    });
    // The zero timer fires once exec() runs its event loop. The hook is tested again there because
    // it may have been cleared in between.
    if (openHook()) QTimer::singleShot(0, this, [this] { if (openHook()) openHook()(*this); });
    const int code = host.exec();
    host_ = nullptr;
    layout->removeWidget(this);
    setParent(formerParent);
    // Any code other than OK, including the 0 that QDialog gives for Esc, is returned as Cancel.
    return code == kIdOk ? kIdOk : kIdCancel;
}

bool PropertySheet::leaveForOkOrApply() {
    if (!commitActivePage()) return false;
    if (instead_ < 0) return true;
    // If page 0 lets go but names page 2, page 2 is shown and false is returned, so OK or Apply
    // stops and must be pressed again.
    showPage(std::exchange(instead_, -1));
    return false;
}

bool PropertySheet::pressOK() {
    if (!leaveForOkOrApply()) return false;
    for (auto& p : pages_)
        if (p->created()) p->onPageOK();
    if (!okMayClose()) return false;
    finish(kIdOk);
    return true;
}

void PropertySheet::pressCancel() {
    for (auto& p : pages_)
        if (p->created()) p->onPageCancel();
    finish(kIdCancel);
}

bool PropertySheet::pressApply() {
    if (!leaveForOkOrApply()) return false;
    // Pages apply in order and the first refusal stops the loop; those before it have already
    // applied. Pages never made are skipped, having no controls to read.
    for (auto& p : pages_)
        if (p->created() && !p->onApply()) return false;
    return true;
}

void PropertySheet::finish(int code) {
    if (QDialog* host = host_) {
        // Cleared before done(), so that the rejected handler in runModal() finds no host and does
        // nothing.
        host_ = nullptr;
        host->done(code);
        return;
    }
    if (finished_) finished_(code);
}

}  // namespace ovt::ui
