/*
 * Carries the user's preferences between the core's settings and the dialog's controls.
 * onInitDialog loads the weather file, language and separator into members, doDataExchange moves
 * members to and from the controls, and onOK applies the choices: weather library first, then
 * language and separator, and last the write of the configuration, so that it follows the changes.
 * onOK checks the lengths of the identification texts but leaves storing them to storeUserTexts.
 */
#include "app/lumiva/preferences_dlg.h"

#include <QComboBox>
#include <QListWidget>
#include <QString>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/lumiva/lumiva_app.h"
#include "app/shell/find_files.h"
#include "core/include/ovtcore.h"
#include "platform/ui/data_exchange.h"

namespace ovt::lumiva {
namespace {

constexpr int kWeatherList = 1737, kLanguageList = 1033, kTabCheck = 1506;
constexpr int32_t kWeatherDirectoryFile = 2;  // CURFIL element
constexpr int32_t kSwitchWeatherDirectory = 5;  // QEMFUN
constexpr int32_t kConfigWrite = 1;

}  // namespace

// Rows stand in UserText order, because doDataExchange and storeUserTexts use one index for this
// table and the texts; a misplaced row would pair a text with another field's control and width.
const std::array<UserTextField, kUserTextCount> kUserTextFields{{
    {"User Name", 1870, 30},
    {"User Company", 1484, 32},
    {"User Adress", 1871, 30},
    {"User City", 1872, 20},
    {"User Province", 1874, 20},
    {"User Zip", 1875, 10},
    {"User Phone", 1873, 12},
    {"User Email", 1485, 64},
    {"User File ID", 1474, 32},
}};

bool CPreferencesDlg::onInitDialog() {
    weatherDirectory = fieldText(FILNAM.CURFIL(kWeatherDirectoryFile).view());
    weatherAtOpen_ = weatherDirectory;
    auto* weather = controlAs<QComboBox>(kWeatherList);
    int count = 0;
    std::array<shell::FoundFile, 256> found;
    shell::FindFiles(COVTWINApp::instance().values().DataFolder / "*.dir", count, found);
    if (count > 0) {
        weather->clear();
        for (int k = 0; k < count; ++k) weather->addItem(QString::fromStdString(found[std::size_t(k)].name));
    }
    // Without a listed name equal to the current file, ignoring case, the list shows no choice and
    // weatherDirectory keeps its value.
    weather->setCurrentIndex(-1);
    for (int k = 0; k < weather->count(); ++k)
        if (weather->itemText(k).toUpper() == QString::fromStdString(weatherDirectory).toUpper())
            weather->setCurrentIndex(k);
    // Connected after the selection above, so setting up the list cannot overwrite
    // weatherDirectory.
    on(ui::ControlEvent::SelectionChange, kWeatherList, [this, weather] {
        if (weather->currentIndex() >= 0) weatherDirectory = weather->currentText().toStdString();
    });
    auto* language = controlAs<QListWidget>(kLanguageList);
    language->addItem(QStringLiteral("English (anglais)"));
    language->addItem(QStringLiteral("French (français)"));
    languageIndex = shell::AppLanguage() == shell::kFrench ? 1 : 0;
    tabSeparator = DEVICE.IODFLT(45) == 1 ? 1 : 0;
    updateData(false);
    return true;
}

void CPreferencesDlg::doDataExchange(ui::DataExchange& dx) {
    for (int k = 0; k < kUserTextCount; ++k) {
        ui::exchangeText(dx, kUserTextFields[std::size_t(k)].control, texts[std::size_t(k)]);
        ui::validateLength(dx, texts[std::size_t(k)], kUserTextFields[std::size_t(k)].width);
    }
    ui::exchangeListIndex(dx, kLanguageList, languageIndex);
    ui::exchangeCheck(dx, kTabCheck, tabSeparator);
}

void CPreferencesDlg::onOK() {
    if (!updateData(true)) return;
    endDialog(ui::kIdOk);
    CoreSeam& core = coreSeam();
    if (QString::fromStdString(weatherDirectory).compare(QString::fromStdString(weatherAtOpen_), Qt::CaseInsensitive) != 0) {
        storeText(FILNAM.HFILN.data(), int(FILNAM.HFILN.size()), weatherDirectory);
        // Starts as a failure, so a call that leaves status alone is not taken for success.
        int32_t status = -1;
        core.quickEntry(kSwitchWeatherDirectory, status);
        if (status != 0) {
            weatherDirectory = weatherAtOpen_;
        } else {
            weatherAtOpen_ = weatherDirectory;
            COVTWINApp::instance().SelectLibraryByKey();
            COVTWINApp::instance().RefreshHouseViews();
        }
    }
    shell::setAppLanguage(languageIndex == 1 ? shell::kFrench : shell::kEnglish);
    // Whatever is not 1 counts as English: -1 becomes 0 here, so the comparison with IODFLT(6)
    // reloads the texts only when the language differs.
    if (languageIndex != 1) languageIndex = 0;
    DEVICE.IODFLT(45) = tabSeparator ? 1 : 0;
    DEVICE.IODFLT(7) = 0;
    if (DEVICE.IODFLT(6) != languageIndex) {
        DEVICE.IODFLT(6) = languageIndex;
        core.reloadTexts();
    }
    int32_t status = 1;
    core.config(kConfigWrite, status);
}

void storeUserTexts(const std::array<std::string, kUserTextCount>& texts) {
    // Same order as UserText. The pointers carry no length, so the table's width is what bounds
    // each write.
    char* const fields[kUserTextCount] = {CTLCHR.USRNAM.data(), CTLCHR.USRCMP.data(), CTLCHR.USRADR.data(),
                                          CTLCHR.USRCTY.data(), CTLCHR.USRPRV.data(), CTLCHR.USRZIP.data(),
                                          CTLCHR.USRPHN.data(), CTLCHR.USREML.data(), CTLCHR.USRFID.data()};
    for (int k = 0; k < kUserTextCount; ++k)
        storeText(fields[k], kUserTextFields[std::size_t(k)].width, texts[std::size_t(k)]);
}

}  // namespace ovt::lumiva
