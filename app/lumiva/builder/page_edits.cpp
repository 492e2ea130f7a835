/*
 * Takes two snapshots of three core records and uses them to undo changes that only the display of
 * a page made. showing() copies the records as the case holds them, shown() lets the page store
 * its untouched values and copies the result, and committed() compares the records with the second
 * copy and restores from the first. The three must run in that order around one page.
 */
#include "app/lumiva/builder/page_edits.h"

#include <cstring>

#include "app/lumiva/model_page.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

// Element by element: one the page holds as it showed it goes back to what
// the case held.
template <typename T, std::size_t... Dims>
void keepUnedited(Array<T, Dims...>& now, const Array<T, Dims...>& shown, const Array<T, Dims...>& held) {
    // Bytes are compared, not values. An element held as 0 and shown as 3.5 returns to 0 if it is
    // still 3.5, but stays 4.0 if the user typed that.
    for (std::size_t k = 0; k < now.count; ++k)
        if (std::memcmp(&now.v[k], &shown.v[k], sizeof(T)) == 0) now.v[k] = held.v[k];
}

// A text counts as one element: a single changed character keeps the whole new text.
template <std::size_t N>
void keepUnedited(Chars<N>& now, const Chars<N>& shown, const Chars<N>& held) {
    if (std::memcmp(now.c, shown.c, N) == 0) now = held;
}

template <typename Record, typename... Field>
void keepUnedited(Record& now, const Record& shown, const Record& held, Field Record::*... fields) {
    (keepUnedited(now.*fields, shown.*fields, held.*fields), ...);
}

}  // namespace

// The records the builder's pages edit.
struct PageEdits::Model {
    Qem001Record choices;
    Qem002Record codes;
    Qem005Record texts;

    void take() {
        choices = QEM001;
        codes = QEM002;
        texts = QEM005;
    }
};

PageEdits::PageEdits() : held_(std::make_unique<Model>()), shown_(std::make_unique<Model>()) {}
// Defined here because unique_ptr can destroy a Model only where the type is complete.
PageEdits::~PageEdits() = default;

void PageEdits::showing() {
    held_->take();
    // Until shown() has run there is no matching second copy, so committed() must do nothing.
    showingPage_ = false;
}

void PageEdits::shown(ModelPage& page) {
    page.StoreToModel();
    shown_->take();
    showingPage_ = true;
}

void PageEdits::committed() {
    if (!showingPage_) return;
    using Q1 = Qem001Record;
    using Q2 = Qem002Record;
    using Q5 = Qem005Record;
    keepUnedited(QEM001, shown_->choices, held_->choices, &Q1::QemOpt, &Q1::QemRel, &Q1::DFLTD01, &Q1::QemOptFlg,
                 &Q1::QemRelFlg, &Q1::QemLst, &Q1::WinOpt, &Q1::WinRel, &Q1::ECMflags, &Q1::ECMopt2, &Q1::ECMval,
                 &Q1::ECMopt3);
    keepUnedited(QEM002, shown_->codes, held_->codes, &Q2::QemCod, &Q2::QemCodTbA, &Q2::QemCodTbB, &Q2::QemCodTbC,
                 &Q2::QemCodTbD, &Q2::WinCod, &Q2::QemInfo);
    keepUnedited(QEM005, shown_->texts, held_->texts, &Q5::BldrName, &Q5::PrjCod10, &Q5::TaxRoll, &Q5::QemInfo5,
                 &Q5::QemInfo6, &Q5::HtgModel, &Q5::reserved232);
}

}  // namespace ovt::lumiva
