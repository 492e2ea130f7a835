// Entered-by-user marks of a dialog's edits: typing into an edit marks it
// (1), and a marked edit shows its value in black, an unmarked one (a
// default) in green, both on white. Text the dialog itself writes into the
// edits, inside whileFilling, marks nothing.
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/dialog.h"

namespace ovt::lumiva {

class EnteredMarks {
public:
    explicit EnteredMarks(ui::Dialog& dialog) : dialog_(dialog) {}

    // The edit's mark lives in `mark` (0 or 1), which must outlive the dialog's window.
    void add(int editId, int& mark);
    // Runs `fill`, which writes the edits, without marking them; then paints.
    void whileFilling(const std::function<void()>& fill);
    // Every edit in the colour of its mark.
    void paint();

private:
    struct Edit {
        int id;
        int* mark;
    };
    ui::Dialog& dialog_;
    std::vector<Edit> edits_;
    bool filling_ = false;
};

}  // namespace ovt::lumiva
