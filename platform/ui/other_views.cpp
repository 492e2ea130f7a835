/*
 * View kinds that each wrap one Qt widget filling the whole view through fill(). FormView holds
 * its dialog by plain pointer, since the widget tree owns it once it has a parent.
 */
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
    : View(document, parent), area_(new QScrollArea(this)), form_(form.release()) {
    fill(this, area_);
    // The parent is set before create(), so a form whose template is missing still has an owner
    // and form_ stays valid.
    form_->setParent(area_);
    if (form_->create()) area_->setWidget(form_);
}

bool FormView::replaceForm(std::unique_ptr<Dialog> form) {
    form->setParent(area_);
    // On failure the unique_ptr destroys the new form, and form_ and the scroll area are
    // untouched.
    if (!form->create()) return false;
    Dialog* old = form_;
    // Read before setWidget() below, which replaces the widget this compares.
    const bool shown = area_->widget() == old;
    form_ = form.release();
    // The scroll area deletes the form it showed; one never shown goes here.
    area_->setWidget(form_);
    if (!shown) delete old;
    return true;
}

TreeView::TreeView(Document& document, QWidget* parent) : View(document, parent), tree_(new QTreeWidget(this)) {
    tree_->setHeaderHidden(true);
    fill(this, tree_);
}

}  // namespace ovt::ui
