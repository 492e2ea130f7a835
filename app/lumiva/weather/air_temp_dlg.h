// CAirTempDlg: the twelve monthly air temperatures, the city and the region
// of one weather station (dialog 325), read from the weather library or a
// user weather file, converted between Celsius and Fahrenheit and written
// to a user weather file, all through the core's WTHFUN. The dialog owns
// the station record it edits.
#pragma once

#include <array>
#include <filesystem>
#include <string>

#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"
#include "core/records/weather_limits.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

inline constexpr int32_t kAirTempTemplate = 325;
inline constexpr int kAirTempCity = 1643, kAirTempRegion = 1644, kAirTempUnits = 1713;
inline constexpr int kAirTempUnitsLabel1 = 1627, kAirTempUnitsLabel2 = 1640;
inline constexpr int kAirTempJanuary = 1628;  // 1628-1639, January to December
inline constexpr int kAirTempSave = 1113;
inline constexpr int kWeatherNameLimit = 20;
inline constexpr float kLowestAirTemperature = weather::kTemperatureRange.lowest;
inline constexpr float kHighestAirTemperature = weather::kTemperatureRange.highest;
inline constexpr int32_t kWeatherUnitsList = 176;
inline constexpr int32_t kConvertWeatherError = 62570;

// WTHFUN's operations.
enum WeatherFunction : int32_t {
    kReadLibraryStation = 1, kReadUserWeather = 2, kWriteUserWeather = 3, kWeatherToMetric = 4, kWeatherToImperial = 5,
};

// The core's messages of weather files.
inline constexpr int32_t kWeatherNotWritten = 10186, kWeatherNotRead = 10187;
inline constexpr int32_t kSaveAsLibrary = 10188, kSaveAsHouse = 10189, kSaveAsFuelCost = 10190;

class CAirTempDlg : public ui::Dialog {
public:
    explicit CAirTempDlg(QWidget* parent = nullptr)
        : Dialog(kAirTempTemplate, shell::dialogSlot("CAirTempDlg"), parent) {}

    // The user weather file (empty for the library station of
    // LibraryStationNumber) and the names shown for a library station.
    void SetSource(const std::string& path, const std::string& city, const std::string& region);
    void SetFileName(const std::string& name) { m_strFileName = name; }

    const WthrecRecord& record() const { return m_record; }

protected:
    bool onInitDialog() override;
    void doDataExchange(ui::DataExchange& dx) override;
    void onOK() override;  // Save As

private:
    void ShowRecord();
    void StoreRecord();
    void OnUnitsChanged();
    void OnSave();
    // WTHFUN on the record; `name` is the blank-filled file name field.
    int32_t weatherFunction(int32_t op, PathField name, int32_t recordNumber = 1);

    std::array<float, 12> m_afTemp{};
    std::string m_strCity, m_strRegion;
    std::string m_strUnits1, m_strUnits2;
    int m_nUnits = 0;
    std::string m_strSource;
    std::string m_strFileName;
    WthrecRecord m_record{};
    int m_nRecordUnits = 0;
};

}  // namespace ovt::lumiva
