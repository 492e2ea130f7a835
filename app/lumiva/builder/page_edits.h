// What a page of the energy upgrade sheet leaves in the case it edits: only
// what the user's edits change. Showing a page works values out that the
// case may hold otherwise (ceiling and wall RSIs through the core for this
// house's geometry, a list's choice for a field the case leaves unset);
// written back untouched they would make the upgrade case differ from the
// base case where the user changed nothing, and the savings calculator
// would list measures nobody made.
#pragma once

#include <memory>

namespace ovt::lumiva {

class ModelPage;

class PageEdits {
public:
    PageEdits();
    ~PageEdits();

    // Before the page is made and shown: the model as the case holds it.
    void showing();
    // Once shown: the page writes what it shows, the model as it would be
    // left untouched.
    void shown(ModelPage& page);
    // After the page wrote its values back: each element of the model still
    // as the page showed it takes back what the case held.
    void committed();

private:
    struct Model;
    std::unique_ptr<Model> held_, shown_;
    bool showingPage_ = false;
};

}  // namespace ovt::lumiva
