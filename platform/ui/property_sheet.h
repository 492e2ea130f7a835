// Property sheets: pages of child templates behind tabs, with OK, Cancel,
// Apply and extra buttons, run modally or shown modeless inside a view.
//
// The sheet is as large as its largest page template, and as wide as all its
// tabs, from the start, its pages in a framed area above the buttons, whose
// texts are the framework's strings of the current language. A page's window
// is made the first time the page is shown. Showing a page runs its
// set-active hook; leaving it runs kill-active, which may refuse
// (the page stays) or, letting the page go, name the page to show instead
// of the one asked for. The tab strip shows the tab of the page shown. OK
// runs the active page's kill-active, then the OK hook of every page whose
// window was made, then the sheet's own check, which may keep it open;
// Cancel runs their Cancel hooks.
#pragma once

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

#include "platform/resources/resource_modules.h"
#include "platform/ui/dialog.h"

class QTabBar;
class QStackedWidget;
class QPushButton;
class QHBoxLayout;

namespace ovt::ui {

class PropertySheet;

inline constexpr int32_t kStringSheetOk = 61730, kStringSheetCancel = 61731, kStringSheetApply = 61732;

class PropertyPage : public Dialog {
public:
    explicit PropertyPage(int32_t englishTemplate, int languageSlot = kNoLanguageSlot)
        : Dialog(englishTemplate, languageSlot) {}

    virtual bool onSetActive() { return true; }
    // Leaving the page; false keeps it. The default saves its data.
    virtual bool onKillActive() { return updateData(true); }
    virtual void onPageOK() {}
    virtual void onPageCancel() {}
    // Apply: the page's OK without closing the sheet.
    virtual bool onApply() {
        onPageOK();
        return true;
    }

protected:
    // Enter and Esc inside a page act on the sheet that holds it.
    void onOK() override;
    void onCancel() override;
    QWidget* cancelButton() const override;
    // A page is no window of its own: Enter that no control takes is the
    // page's OK.
    void keyPressEvent(QKeyEvent* event) override;
};

class PropertySheet : public QWidget {
public:
    explicit PropertySheet(const QString& caption, QWidget* parent = nullptr);
    ~PropertySheet() override;

    // The sheet owns its pages. Pages may be added and removed while it shows.
    PropertyPage* addPage(std::unique_ptr<PropertyPage> page);
    void removePage(int index);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    PropertyPage* page(int index) const;
    int activeIndex() const { return active_; }

    void setStartPage(int index) { start_ = index; }
    // Leaves the active page (which may refuse) and shows page `index`.
    bool setActivePage(int index);
    // From a page's kill-active that lets it go: page `index` shows in
    // place of the one asked for, and OK or Apply stop there.
    void showInstead(int index) { instead_ = index; }

    void setApplyHidden(bool hidden);
    // An extra button beside OK, Cancel and Apply.
    QPushButton* addButton(const QString& text, std::function<void()> action);
    void setCaption(const QString& caption);
    QString caption() const { return caption_; }

    // Shows the start page (modeless use inside a view).
    void start();
    // Runs the sheet in a modal dialog: 1 for OK, 2 for Cancel.
    int runModal(QWidget* owner = nullptr);
    // Tests: called with each sheet run modally, once it shows.
    static void setOpenHook(std::function<void(PropertySheet&)> hook);
    // Modeless sheets: called with 1 or 2 when OK or Cancel ends the sheet.
    void setFinished(std::function<void(int)> finished) { finished_ = std::move(finished); }

    bool pressOK();
    void pressCancel();
    // Enter pressed inside a page: true lets it act as OK.
    virtual bool enterMayClose() { return true; }
    // OK, once every page has taken its OK: false keeps the sheet open.
    virtual bool okMayClose() { return true; }
    bool pressApply();
    QPushButton* okButton() const { return ok_; }
    QPushButton* cancelButton() const { return cancel_; }
    QPushButton* applyButton() const { return apply_; }

protected:
    // Around a page's life in the sheet: before it is made and shown, once
    // its set-active hook ran, and after each kill-active that let it go
    // (leaving it, OK, Apply).
    virtual void pageShowing(PropertyPage&) {}
    virtual void pageShown(PropertyPage&) {}
    virtual void pageCommitted(PropertyPage&) {}

private:
    void finish(int code);
    // The active page's kill-active and, when it lets the page go, its commit.
    bool commitActivePage();
    // The leave before OK or Apply: false when the page stays or has another shown.
    bool leaveForOkOrApply();
    // Shows page `index` once the active page has let it go.
    bool showPage(int index);

    QString caption_;
    std::vector<std::unique_ptr<PropertyPage>> pages_;
    int active_ = -1;
    int start_ = 0;
    int instead_ = -1;  // the page the page being left asked to show
    QTabBar* tabs_;
    QStackedWidget* stack_;
    QHBoxLayout* buttons_;
    QPushButton* ok_;
    QPushButton* cancel_;
    QPushButton* apply_;
    QDialog* host_ = nullptr;  // while run modally
    std::function<void(int)> finished_;
};

}  // namespace ovt::ui
