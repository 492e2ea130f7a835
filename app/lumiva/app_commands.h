// The application's commands, which work with or without an open house:
// new, open and import of house files, the house builder and energy
// upgrade sheets, the mirror update and the About box. A command whose
// window is missing from the seam table stays disabled.
#pragma once

#include <array>
#include <cstdint>

#include "core/include/ovtcore.h"
#include "platform/ui/dialog.h"

namespace ovt::lumiva {

class COVTWINApp;

enum AppCommand : int {
    kImportHouse = 32922, kBuildHouse = 32858, kBuildHouseKey = 32919, kEnergyUpgrade = 32910,
    kCompareHouses = 32862, kUpgradeReport = 32860, kViewReportDatabase = 32898, kSelectDefaultLibrary = 32845,
    kLibraryWeather = 32876, kUserWeather = 32877, kUpdateMirror = 32884, kAbout = 57664, kAboutFrench = 32827,
};

// The comparison dialog's buttons; the comparison's listing operation.
inline constexpr int kCompareViewButton = 1353, kComparePrintButton = 1354;
inline constexpr int32_t kComparisonListing = 882;
inline constexpr int32_t kUnsavedHouseQuestion = 62477;

inline constexpr int32_t kAboutTemplate = 100;
inline constexpr int kAboutText = 1807, kAboutVersion = 1808;
inline constexpr int32_t kBuilderCaption = 115, kUpgradeCaption = 62491;
inline constexpr int32_t kNotHouseFile = 10210, kWeatherNotHouse = 10209, kLibraryNotHouse = 10218;
inline constexpr int32_t kDefaultsNotApplied = 10211, kModelNotRestored = 10212, kMirrorUpdated = 10221;

// Puts the handlers and update rules of the application commands on the application.
void installAppCommands(COVTWINApp& app);

// Closes the first open house document, asking to save it when modified:
// 2 when another house document follows, 1 when it was the last, 0 when
// none was open; -1 without a house template; -2/-3 a house without a file
// whose save failed / was cancelled; -4/-5 the same for a house with a file.
int32_t CloseHouseDocuments();

void FileNew();
void FileOpen();
void ImportHouse();
void BuildHouse();
void EnergyUpgrade();
void CompareHouses();
// The upgrade report (HOMRPT operation 2), the rating upgrade report
// (operation 4) and the database export (UPGRPT) of the cases chosen in
// the upgrade report dialog.
void UpgradeReport();
void RatingUpgradeReport();
void DatabaseExport();
void ShowAbout();
void ViewReportDatabase();
void UpdateMirrorCommand();

// The model and library records Build House puts back when the sheet's
// changes are not kept (the quick-entry model) and in every case (the
// library record).
struct BuilderSnapshot {
    decltype(Qem001Record::WinOpt) WinOpt;
    decltype(Qem001Record::WinRel) WinRel;
    decltype(Qem002Record::WinCod) WinCod;
    decltype(Qem001Record::QemOpt) QemOpt;
    decltype(Qem001Record::QemOptFlg) QemOptFlg;
    decltype(Qem001Record::QemRelFlg) QemRelFlg;
    decltype(Qem001Record::QemRel) QemRel;
    decltype(Qem002Record::QemCod) QemCod;
    // What the Project ID, Justifications and Mechanicals pages write
    // outside QEM001 and QEM002.
    Qem005Record Project;
    RawchrRecord Texts;
    JustifydlgRecord Justify;
    int16_t CoVented;  // GenDes(113)
    decltype(Librec1Record::LibOpt) LibOpt;
    decltype(Librec1Record::LibRel) LibRel;
    std::array<Chars<10>, 24> LIBSTR;

    static BuilderSnapshot take();
    void restoreModel() const;
    void restoreLibrary() const;
};

// The About box: the program's name and version, and the About text of
// the customisation file in the program's language.
class CAboutDlg : public ui::Dialog {
public:
    CAboutDlg();

protected:
    bool onInitDialog() override;
};

}  // namespace ovt::lumiva
