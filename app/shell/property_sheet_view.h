// A property sheet shown as the contents of a document window: a scrolling
// view holding a modeless sheet at least 550 by 560 pixels, which keeps the
// focused control of the sheet in view. The sheet shows Cancel alone, with
// its caption from the core's texts.
#pragma once

#include <QSize>

#include <memory>

#include "platform/ui/other_views.h"
#include "platform/ui/property_sheet.h"

class QScrollArea;

namespace ovt::shell {

inline constexpr QSize kSheetMinimumSize{550, 560};
inline constexpr int kSheetTextsList = 937;
inline constexpr int kSheetCancelItem = 14;

using CMPropertyPage = ui::PropertyPage;

class CMPropertySheet : public ui::PropertySheet {
public:
    explicit CMPropertySheet(QWidget* parent = nullptr);

    bool IsLastPage(const ui::PropertyPage* page) const;
    // The index of the page, -1 when the sheet does not hold it.
    int GetPageIndex(const ui::PropertyPage* page) const;
};

class CPropSheetView : public ui::ScrollView {
public:
    explicit CPropSheetView(ui::Document& document, QWidget* parent = nullptr);
    ~CPropSheetView() override;

    // Makes the sheet and shows its start page; pages added before stay.
    bool Create();
    bool created() const { return created_; }

    ui::PropertyPage* AddPage(std::unique_ptr<ui::PropertyPage> page);
    void RemovePage(int index);

    int GetPageCount() const { return sheet_->pageCount(); }
    ui::PropertyPage* GetActivePage() const { return sheet_->page(sheet_->activeIndex()); }
    int GetActiveIndex() const { return sheet_->activeIndex(); }
    ui::PropertyPage* GetPage(int index) const { return sheet_->page(index); }
    int GetPageIndex(const ui::PropertyPage* page) const { return sheet_->GetPageIndex(page); }
    bool SetActivePage(int index) { return sheet_->setActivePage(index); }
    bool SetActivePage(const ui::PropertyPage* page) { return sheet_->setActivePage(GetPageIndex(page)); }

    // Once the sheet is made: OK on every page (each stores its data), 1 when
    // they all did; 0 before.
    int CommitPages();

    CMPropertySheet& sheet() const { return *sheet_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void fitSheet();
    void keepInView(QWidget* focused);

    CMPropertySheet* sheet_;  // owned by the canvas
    QScrollArea* area_;
    bool created_ = false;
};

}  // namespace ovt::shell
