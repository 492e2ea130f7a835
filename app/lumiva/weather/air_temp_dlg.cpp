/*
 * Shows and edits one weather station's monthly temperatures and names, with m_record as the hub.
 * WTHFUN fills, converts or writes the record; ShowRecord copies its temperatures and units to the
 * dialog, and StoreRecord copies the edited names and temperatures back, which has to happen
 * before each conversion or write. An empty m_strSource means a library station, which has no file
 * to write back to, while a path means a user weather file. Save As works for both and also makes
 * the written file the core's weather file.
 */
#include "app/lumiva/weather/air_temp_dlg.h"

#include <QComboBox>
#include <QString>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/core_lists.h"
#include "app/shell/core_message_box.h"
#include "app/shell/dialog_data.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {
namespace {

// These are positions in the units box, since m_nUnits is exchanged as its selected index; they
// have to match the order of core list 176.
constexpr int kUnitsMetric = 0, kUnitsImperial = 1;
constexpr char kMetricLetter = 'M';
constexpr const char* kCelsius = "Deg C";
constexpr const char* kFahrenheit = "Deg F";

// The conversions and the library read use no file name.
PathField blankName() {
    PathField name;
    name.blank();
    return name;
}

std::string cut(const std::string& text) {
    std::string shown = text.substr(0, kWeatherNameLimit);
    // For a text of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // text is erased.
    shown.erase(shown.find_last_not_of(' ') + 1);
    return shown;
}

// Save As refuses the program's other kinds of file.
int32_t refusedWeatherName(const QString& path) {
    // Upper-casing makes the test ignore case, so "house.hdf" is refused like "HOUSE.HDF". A
    // result of 0 means the name is accepted.
    const QString extension = path.right(4).toUpper();
    if (extension == QStringLiteral(".SLB")) return kSaveAsLibrary;
    if (extension == QStringLiteral(".HDF")) return kSaveAsHouse;
    if (extension == QStringLiteral(".CST")) return kSaveAsFuelCost;
    return 0;
}

}  // namespace

void CAirTempDlg::SetSource(const std::string& path, const std::string& city, const std::string& region) {
    m_strSource = path;
    m_strCity = city;
    m_strRegion = region;
}

int32_t CAirTempDlg::weatherFunction(int32_t op, PathField name, int32_t recordNumber) {
    // Starts as a failure, so a call that leaves the status untouched is not taken for success; 0
    // is success.
    int32_t status = 1;
    WTHFUN(op, name.data(), m_record, recordNumber, status);
    return status;
}

// A station that cannot be read ends the dialog as if cancelled.
bool CAirTempDlg::onInitDialog() {
    shell::FillComboFromCoreList(kWeatherUnitsList, controlAs<QComboBox>(kAirTempUnits));
    // Stays 1 when the source path does not fit the field below, so that case ends in the same
    // failure branch as a bad read.
    int32_t status = 1;
    if (m_strSource.empty()) {
        // A library station shows the names given to SetSource; a user file replaces them with the
        // names in its record.
        m_strCity = cut(m_strCity);
        m_strRegion = cut(m_strRegion);
        status = weatherFunction(kReadLibraryStation, blankName(), COVTWINApp::instance().values().LibraryStationNumber);
        enableControl(kAirTempSave, false);
    } else {
        PathField name;
        if (storePath(name, m_strSource)) status = weatherFunction(kReadUserWeather, name);
        if (status == 0) {
            m_strCity = cut(fieldText(m_record.locationName.view()));
            m_strRegion = cut(fieldText(m_record.regionName.view()));
        }
    }
    if (status != 0) {
        shell::showCoreMessage(kWeatherNotRead);
        // The close is posted, not called, because the dialog is still being initialised here. The
        // return that follows skips ShowRecord and the handlers.
        post([this] { endDialog(ui::kIdCancel); });
        return true;
    }
    ShowRecord();
    on(ui::ControlEvent::SelectionChange, kAirTempUnits, [this] { OnUnitsChanged(); });
    on(ui::ControlEvent::Click, kAirTempSave, [this] { OnSave(); });
    return true;
}

void CAirTempDlg::doDataExchange(ui::DataExchange& dx) {
    shell::DDX_TextLang(dx, kAirTempCity, m_strCity);
    shell::DDV_MaxCharsLang(dx, m_strCity, kWeatherNameLimit);
    shell::DDX_TextLang(dx, kAirTempRegion, m_strRegion);
    shell::DDV_MaxCharsLang(dx, m_strRegion, kWeatherNameLimit);
    ui::exchangeText(dx, kAirTempUnitsLabel1, m_strUnits1);
    ui::exchangeText(dx, kAirTempUnitsLabel2, m_strUnits2);
    ui::exchangeComboIndex(dx, kAirTempUnits, m_nUnits);
    for (int month = 0; month < 12; ++month) {
        // The month controls are numbered in sequence: month 11, December, is 1628 + 11 = 1639.
        shell::DDX_TextLang(dx, kAirTempJanuary + month, m_afTemp[std::size_t(month)]);
        shell::DDV_MinMaxFloatLang(dx, m_afTemp[std::size_t(month)], kLowestAirTemperature, kHighestAirTemperature);
    }
}

void CAirTempDlg::ShowRecord() {
    for (int month = 1; month <= 12; ++month) m_afTemp[std::size_t(month - 1)] = m_record.TMPMON(month);
    // Any letter other than M counts as imperial, and the first letter alone decides for the whole
    // record.
    m_nUnits = m_record.unitsLetter(1) == kMetricLetter ? kUnitsMetric : kUnitsImperial;
    m_strUnits1 = m_strUnits2 = m_nUnits == kUnitsMetric ? kCelsius : kFahrenheit;
    // m_nUnits follows the box on every exchange, while m_nRecordUnits keeps the units the
    // record's values are in. OnUnitsChanged needs the latter to see a real change and to put the
    // box back.
    m_nRecordUnits = m_nUnits;
    updateData(false);
}

// The names go in blank-padded to their 20 characters.
void CAirTempDlg::StoreRecord() {
    // The three callers have each run updateData(true) and stopped on a refusal, so this exchange
    // repeats one that passed.
    updateData(true);
    storeText(m_record.locationName.data(), kWeatherNameLimit, m_strCity);
    storeText(m_record.regionName.data(), kWeatherNameLimit, m_strRegion);
    for (int month = 1; month <= 12; ++month) m_record.TMPMON(month) = m_afTemp[std::size_t(month - 1)];
}

// The record is converted by the core; a refused value puts the former
// units back in the list and converts nothing.
void CAirTempDlg::OnUnitsChanged() {
    auto* units = controlAs<QComboBox>(kAirTempUnits);
    const int chosen = units->currentIndex();
    // Also ends any change event raised by putting the former index back.
    if (chosen == m_nRecordUnits) return;
    if (chosen != kUnitsMetric && chosen != kUnitsImperial) {
        units->setCurrentIndex(m_nRecordUnits);
        return;
    }
    if (!updateData(true)) {
        units->setCurrentIndex(m_nRecordUnits);
        return;
    }
    // The typed values must be in the record before WTHFUN converts it; otherwise ShowRecord would
    // overwrite them with converted old ones.
    StoreRecord();
    const int32_t status = weatherFunction(chosen == kUnitsImperial ? kWeatherToImperial : kWeatherToMetric, blankName());
    if (status == 0) ShowRecord();
    else ui::showFrameworkMessage(ui::loadText(kConvertWeatherError), platform::kButtonsOk);
}

// A library station is only kept in the dialog; a user file is written
// back, and a failed write keeps the dialog open.
void CAirTempDlg::OnSave() {
    if (!updateData(true)) return;
    StoreRecord();
    if (m_strSource.empty()) return;
    PathField name;
    if (!storePath(name, m_strSource)) return;
    if (weatherFunction(kWriteUserWeather, name) != 0) {
        shell::showCoreMessage(kWeatherNotWritten);
        return;
    }
    // Ends with the button's own number, so the result differs from Save As, which ends with
    // kIdOk.
    endDialog(kAirTempSave);
}

// Save As writes the record under the name chosen; the program's other
// kinds of file are refused and a failed write keeps the dialog open.
void CAirTempDlg::onOK() {
    if (!updateData(true)) return;
    StoreRecord();
    COVTWINApp& app = COVTWINApp::instance();
    std::optional<std::filesystem::path> chosen = app.askWeatherSaveFile(QString::fromStdString(m_strFileName));
    if (!chosen || chosen->empty()) return;
    *chosen = platform::resolveNativeForWriting(*chosen);
    const QString shown = QString::fromStdString(chosen->string());
    // The check uses the resolved path and comes before the write, so a refused file is not
    // touched.
    if (const int32_t refusal = refusedWeatherName(shown); refusal != 0) {
        shell::showCoreMessage(refusal, QStringLiteral(" ") + shown);
        return;
    }
    PathField name;
    if (!storePath(name, *chosen)) return;
    if (weatherFunction(kWriteUserWeather, name) != 0) return;
    // The folder and the core's weather path change only after a successful write, so neither
    // points to a file that could not be written.
    if (chosen->has_parent_path()) app.values().WeatherFolder = chosen->parent_path();
    FILNAM.WTHPTH = name;
    DEVICE.IODFLT(14) = 1;
    endDialog(ui::kIdOk);
}

}  // namespace ovt::lumiva
