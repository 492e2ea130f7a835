#include "platform/ui/other_views.h"

#include <QScrollArea>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace ovt::ui {
namespace {
void fill(QWidget* view, QWidget* content) {
    auto* layout = new QVBoxLayout(view);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(content);
}
}  // namespace

ScrollView::ScrollView(Document& document, QWidget* parent)
    : View(document, parent), area_(new QScrollArea(this)), canvas_(new QWidget) {
    area_->setWidget(canvas_);
    fill(this, area_);
}

void ScrollView::setScrollSize(const QSize& size) { canvas_->setFixedSize(size); }

FormView::FormView(Document& document, std::unique_ptr<Dialog> form, QWidget* parent)
    : View(document, parent), form_(form.release()) {
    auto* area = new QScrollArea(this);
    fill(this, area);
    form_->setParent(area);
    if (form_->create()) area->setWidget(form_);
}

TreeView::TreeView(Document& document, QWidget* parent) : View(document, parent), tree_(new QTreeWidget(this)) {
    tree_->setHeaderHidden(true);
    fill(this, tree_);
}

}  // namespace ovt::ui
