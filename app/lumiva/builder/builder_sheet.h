// "Lumiva House Builder": the modal sheet in which the user builds the
// quick-entry model of the open house, page by page: Project ID, Main
// Selectors, Building Envelope, the one foundation page that fits the
// foundation type, Mechanicals, Garage and Envelope Check. The pages edit
// the model in place; Build House keeps a copy and puts it back when the
// sheet is cancelled. The sheet adds Default All (the default-library
// record applied again), asks before the Enter key closes it, and exchanges
// the foundation page when Main Selectors changes the foundation type.
#pragma once

#include <cstdint>

#include "app/lumiva/builder/foundation_choice.h"
#include "app/shell/running_sheet.h"
#include "platform/ui/property_sheet.h"

class QPushButton;

namespace ovt::lumiva {

class COVTWINDoc;
class CQEMPG1;

inline constexpr int32_t kDefaultAllButton = 120;
inline constexpr int32_t kDefaultAllString = 62480, kDefaultAllQuestion = 62476;
// The library record for the location and year is missing.
inline constexpr int32_t kNoLibraryRecordMessage = 10237;
// ApplyLibraryDefaults: by Default All, or applied by the builder itself.
inline constexpr int32_t kDefaultsByButton = 1, kDefaultsAutomatic = 2;

// Where and when the house stands, as the default library is keyed.
struct LibraryPlace {
    int32_t region = 0, city = 0, year = 0;
};
// The model's own place (QemOpt(1), (26), (2)).
LibraryPlace modelPlace();
// The default-library record of the place transferred into the core's
// library record, not applied: 1 transferred, 0 no location, -1 no record
// (each beeped, and a missing record said).
int32_t transferLibraryRecord(COVTWINDoc* house, const LibraryPlace& place);
// The default-library record of the place applied to the model (QEMDFLT
// `mode`, twice while the defaults were never applied). 2 or 1 applied
// (again or for the first time), 0 no location, -1 no record or the first
// application failed, -2 a repeated application failed.
int32_t applyLibraryRecord(COVTWINDoc* house, const LibraryPlace& place, int32_t mode);
// The default-library record of the place in the core's library record for
// the main-selector change check, which gives a changed house from it what
// the change calls for: taken without a box or a beep, as the check may ask
// nothing; none (the core's record emptied) when the default library names
// no such place or holds no record a house can take for it.
void takeLibraryRecordQuietly(const LibraryPlace& place);

class CQEMSHT : public ui::PropertySheet, public shell::RunningSheet {
public:
    static constexpr int kMainSelectorsTab = 1, kFoundationTab = 3, kEnvelopeCheckTab = 6;

    explicit CQEMSHT(QWidget* parent = nullptr);

    CQEMSHT& SetDocument(COVTWINDoc* document);
    void DisableDefaultAll(bool disable) override;
    void DisableReset(bool) override {}
    int32_t ApplyLibraryDefaults(int32_t mode);
    // The record of the place Main Selectors shows, for the change check.
    void TakeLibraryRecordQuietly();
    void SwapFoundationPage();
    // Default All: the question, the record applied, Main Selectors shown
    // anew and the notice.
    void OnDefaultAll();
    bool enterMayClose() override;
    // OK keeps the sheet, and the user's entries, while the builder cannot
    // build the house they describe; the core has said why.
    bool okMayClose() override;

    QPushButton* defaultAllButton() const { return defaultAll_; }
    CQEMPG1* mainSelectors() const { return mainSelectors_; }
    FoundationPage foundationPage() const { return foundation_; }

private:
    void addFoundationAndFollowingPages();
    // The place Main Selectors shows, committed to the model first.
    LibraryPlace placeShown();

    COVTWINDoc* document_ = nullptr;
    CQEMPG1* mainSelectors_ = nullptr;
    FoundationPage foundation_ = FoundationPage::Basement;
    QPushButton* defaultAll_ = nullptr;
};

}  // namespace ovt::lumiva
