// The plain view kinds besides the text view: a scrolling view of a drawn
// area, a form view built from a dialog template, and a tree view.
#pragma once

#include <memory>

#include "platform/ui/dialog.h"
#include "platform/ui/view.h"

class QScrollArea;
class QTreeWidget;

namespace ovt::ui {

// Draws on an area of a given size, scrolled when the view is smaller.
class ScrollView : public View {
public:
    explicit ScrollView(Document& document, QWidget* parent = nullptr);
    void setScrollSize(const QSize& size);
    QWidget* canvas() const { return canvas_; }

private:
    QScrollArea* area_;
    QWidget* canvas_;
};

// The controls of a form template, exchanged with the view's data like a dialog's.
class FormView : public View {
public:
    FormView(Document& document, std::unique_ptr<Dialog> form, QWidget* parent = nullptr);
    Dialog& form() const { return *form_; }
    // False when the template is missing.
    bool created() const { return form_->created(); }
    // Another form in place of the one shown (the same data in another
    // language's template), which goes; false, keeping the one shown, when
    // the new one's template is missing.
    bool replaceForm(std::unique_ptr<Dialog> form);

private:
    QScrollArea* area_;
    Dialog* form_;  // owned by the view's widgets
};

class TreeView : public View {
public:
    explicit TreeView(Document& document, QWidget* parent = nullptr);
    QTreeWidget* tree() const { return tree_; }

private:
    QTreeWidget* tree_;
};

}  // namespace ovt::ui
