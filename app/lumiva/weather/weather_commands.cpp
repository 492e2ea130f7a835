/*
 * Runs the two weather commands: each gets a source from the user, records it in the application's
 * values or the core's records, and opens CAirTempDlg on it. LibraryWeatherFlag tells the two
 * apart, 1 with a station number and 0 with a file path in FILNAM. Both make their own changes to
 * this state only after the choice has been checked.
 */
#include "app/lumiva/weather/weather_commands.h"

#include <QString>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/lumiva_app.h"
#include "app/lumiva/weather/air_temp_dlg.h"
#include "app/lumiva/weather/select_city_dlg.h"
#include "app/shell/core_message_box.h"
#include "core/include/ovtcore.h"
#include "core/services/weather/weather_places.h"
#include "platform/message_box.h"
#include "platform/ui/language.h"
#include "platform/ui/qt_message_boxes.h"

namespace ovt::lumiva {

void EditLibraryWeather() {
    CSelWthCityDlg select;
    if (select.runModal() != ui::kIdOk) return;
    // The dialog's indexes start at 0 and the directory's positions at 1: region index 2 with city
    // index 0 asks for {3, 1}.
    const int32_t station = locationAt({select.m_nRegion + 1, select.m_nCity + 1});
    if (station == 0) {
        shell::showCoreMessage(kNoSuchStation);
        return;
    }
    ProgramValues& values = COVTWINApp::instance().values();
    values.LibraryStationNumber = station;
    values.LibraryWeatherFlag = 1;
    CAirTempDlg edit;
    edit.SetSource({}, select.m_strCity, select.m_strRegion);
    edit.runModal();
}

// The chosen file becomes the weather file in use before it is edited; its
// folder (not the process's current folder) becomes the weather folder.
void EditUserWeather() {
    COVTWINApp& app = COVTWINApp::instance();
    const std::optional<std::filesystem::path> chosen = app.askWeatherFile();
    if (!chosen || chosen->empty()) return;
    const QString shown = QString::fromStdString(chosen->string());
    // Upper case makes "town.wth" pass as ".WTH"; a name shorter than four characters is compared
    // whole.
    const QString extension = shown.right(4).toUpper();
    if (extension != QStringLiteral(".WTH")) {
        if (extension == QStringLiteral(".SLB")) shell::showCoreMessage(kWeatherNotLibraryFile, QStringLiteral(" ") + shown);
        else if (extension == QStringLiteral(".HDF")) shell::showCoreMessage(kWeatherNotHouseFile, QStringLiteral(" ") + shown);
        else shell::showCoreMessage(kNotAWeatherFile);
        return;
    }
    PathField path;
    // The path goes into a local field first, so one that cannot be stored ends the command with
    // FILNAM, the folder and the flag as they were.
    if (!storePath(path, *chosen)) return;
    // A bare file name has no parent path and leaves the former weather folder in place.
    if (chosen->has_parent_path()) app.values().WeatherFolder = chosen->parent_path();
    FILNAM.WTHPTH = path;
    DEVICE.IODFLT(14) = 1;
    app.values().LibraryWeatherFlag = 0;
    CAirTempDlg edit;
    edit.SetSource(chosen->string(), kUnnamedStation, kUnnamedStation);
    edit.SetFileName(chosen->stem().string());
    edit.runModal();
}

// A user weather document has no window: what opening it does is keep its folder.
bool CWeathDoc::onOpenDocument(const std::filesystem::path& path) {
    // The folder is kept only when the base class has opened the document.
    if (!ui::Document::onOpenDocument(path)) return false;
    if (path.has_parent_path()) COVTWINApp::instance().values().WeatherFolder = path.parent_path();
    return true;
}

}  // namespace ovt::lumiva
