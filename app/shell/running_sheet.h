// The sheet a house page runs in. The house builder sheet and the energy
// upgrade sheet each carry one button of their own beside OK and Cancel
// (Default All, Reset) that only some pages offer; a page tells the sheet
// which way that button goes when it becomes active. The sheets implement
// this interface next to their framework sheet; a page finds its sheet among
// the windows that hold it, so a page also runs in a plain sheet (which
// ignores it).
#pragma once

#include <cstdint>

class QWidget;

namespace ovt::shell {

// The program-wide sheet kind (`ProgramValues::SheetMode`) while a sheet runs.
inline constexpr int32_t kBuilderSheetKind = 6, kUpgradeSheetKind = 7;

class RunningSheet {
public:
    virtual ~RunningSheet() = default;
    // House builder sheet: Default All enabled for false, disabled for true.
    virtual void DisableDefaultAll(bool disable) = 0;
    // Energy upgrade sheet: Reset (where it exists) enabled for false,
    // disabled for true.
    virtual void DisableReset(bool disable) = 0;
};

// The running sheet among the windows that hold `page`, or null.
RunningSheet* runningSheetOf(const QWidget* page);

// A page's activation: while the builder sheet runs (`sheetKind` 6) its
// Default All follows `disableDefaultAll`, while the upgrade sheet runs (7)
// its Reset follows `disableReset`; any other kind changes nothing.
void tellRunningSheet(const QWidget* page, int32_t sheetKind, bool disableDefaultAll, bool disableReset);

}  // namespace ovt::shell
