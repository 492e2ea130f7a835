// "Data for ": the readings of the current meter, twelve rows at a time
// over the 128 entries of the working list, scrolled by the scroll bar;
// OK checks the dates, asks to sort readings out of date order, and writes
// the readings into the meter's record.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "app/lumiva/meter_readings.h"
#include "app/shell/language_switch.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kMeterDataTemplate = 324;
inline constexpr int kVisibleRows = 12;
inline constexpr int kLastScrollPosition = kMeterEntries - kVisibleRows + 1;  // 117

// The first visible entry after a scroll bar action (QAbstractSlider's
// SliderAction) from the first visible entry `first`; nothing when the rows
// already stand at that end.
std::optional<int> scrolledFirst(int action, int first);

// The meter (0..4) the meter dialog edits, set by the utility data dialog.
int& CurrentMeter();

// The controls of one row of the meter dialog.
struct MeterRowControls {
    int sequence, year, yearSpin, month, day, daySpin, reading;
};
extern const std::array<MeterRowControls, kVisibleRows> kMeterRows;

class CMeterDataDlg : public ui::Dialog {
public:
    explicit CMeterDataDlg(QWidget* parent = nullptr);

    // A scroll bar action (QAbstractSlider::SliderAction) or the thumb
    // released at `thumb`.
    void scroll(int action);
    void thumbReleased(int thumb);
    // "Sort": the readings in date order, the rows shown again.
    void sortReadings();

    const MeterReadings& readings() const { return readings_; }
    int firstVisible() const { return firstVisible_; }
    int scrollPosition() const { return position_; }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;

private:
    struct Row {
        std::string sequence;
        int year = 0;
        int month = -1;  // selection index
        int day = 0;
        float reading = 0;
    };

    void showRows();
    void storeRows();
    void setDayRange(int row, bool takeValues = true);
    void editLeft(int row, int id);
    void load();  // members into the controls, without the change handlers
    void scrollTo(int first);
    // The check at OK; false with the faulty entry shown and focused.
    bool checkReadings();

    int meter_;
    MeterReadings readings_;
    int firstVisible_ = 0;
    int position_ = 1;
    std::array<Row, kVisibleRows> rows_{};
    bool checkingEdit_ = false;
    bool loading_ = false;
};

}  // namespace ovt::lumiva
