// The energy upgrade sheet: the upgrade case of the open house edited on
// three of the house builder's pages (Building Envelope, the one
// foundation page that fits the foundation type, Mechanicals). Energy
// Upgrade loads the case before and stores it after. The sheet adds Reset
// beside OK, usable on the envelope page only, which makes the upgrade case
// the base case again at once through the core; the house then counts as
// changed even when the sheet is cancelled, so closing it asks to save.
// A page leaves in the case only what the user changed on it.
#pragma once

#include <QRect>

#include <cstdint>

#include "app/lumiva/builder/foundation_choice.h"
#include "app/lumiva/builder/page_edits.h"
#include "app/shell/running_sheet.h"
#include "platform/ui/property_sheet.h"

class QPushButton;

namespace ovt::lumiva {

class COVTWINDoc;
class CQEMPG3;

inline constexpr int32_t kResetString = 62497, kResetQuestion = 62499;

// Reset's place in the sheet: one step left of OK and a fifth of a step
// wider, the step being how far OK stands from Cancel.
QRect resetRectangle(const QRect& ok, const QRect& cancel);

class CUPGRDSHT : public ui::PropertySheet, public shell::RunningSheet {
public:
    static constexpr int kEnvelopeTab = 0, kFoundationTab = 1, kMechanicalsTab = 2;

    explicit CUPGRDSHT(QWidget* parent = nullptr);

    // The house whose upgrade case the sheet edits: a reset marks it modified.
    CUPGRDSHT& SetDocument(COVTWINDoc* document);
    void DisableDefaultAll(bool) override {}
    void DisableReset(bool disable) override;
    // The question, the core's reset and the envelope page shown anew.
    void OnReset();

    QPushButton* resetButton() const { return reset_; }
    QRect resetRect() const { return rectReset_; }
    FoundationPage foundationPage() const { return foundation_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void pageShowing(ui::PropertyPage& page) override;
    void pageShown(ui::PropertyPage& page) override;
    void pageCommitted(ui::PropertyPage& page) override;

private:
    void placeReset();

    COVTWINDoc* document_ = nullptr;
    CQEMPG3* envelope_ = nullptr;
    FoundationPage foundation_ = FoundationPage::Basement;
    QPushButton* reset_ = nullptr;
    QRect rectReset_;
    PageEdits edits_;
};

}  // namespace ovt::lumiva
