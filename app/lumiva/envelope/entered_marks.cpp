/*
 * Sets the caller's mark and recolours the edit when its text changes outside a fill.
 */
#include "app/lumiva/envelope/entered_marks.h"

namespace ovt::lumiva {

void EnteredMarks::add(int editId, int& mark) {
    edits_.push_back({editId, &mark});
    dialog_.on(ui::ControlEvent::TextChange, editId, [this, editId, &mark] {
        if (filling_) return;
        mark = 1;
        dialog_.setTextColour(editId, ui::kColourEntered);
    });
}

void EnteredMarks::whileFilling(const std::function<void()>& fill) {
    filling_ = true;
    fill();
    filling_ = false;
    // The handler returns early during a fill, so the colours are brought up to date here.
    paint();
}

void EnteredMarks::paint() {
    for (const Edit& e : edits_) dialog_.setTextColour(e.id, *e.mark == 1 ? ui::kColourEntered : ui::kColourDefault);
}

}  // namespace ovt::lumiva
