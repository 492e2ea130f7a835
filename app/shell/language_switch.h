// The program's language: English or French for every window, message and
// menu. The switch sets the framework's string offset and the template
// offset of every dialog class that has a French template; such a class
// passes dialogSlot("its class name") to the framework's Dialog.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

class QObject;

namespace ovt::shell {

inline constexpr int32_t kEnglish = 1;
inline constexpr int32_t kFrench = 2;
inline constexpr int32_t kFrenchStringOffset = 2000;

// 1 English, 2 French.
int32_t AppLanguage();
void setAppLanguage(int32_t language);

// 1: French; any other value: English. Qt's own texts (standard buttons,
// file and print dialogs) follow.
void SetLanguage(int32_t french);

// A window that stays open across a switch follows it: `redo` runs after
// every switch of the program's language, once its texts (the core's lists
// among them) are in the new language, for as long as `owner` lives.
void followLanguage(QObject& owner, std::function<void()> redo);
// The end of a switch: what the open windows registered runs, in the order
// they registered it. A window made meanwhile is in the new language already.
void languageSwitched();

struct FrenchTemplate {
    std::string_view dialogClass;
    int32_t english;
    int32_t french;
};

// The dialog classes with a French template; a class's slot is its index.
// The size follows the entries, so a class added is one line.
inline constexpr auto kFrenchTemplates = std::to_array<FrenchTemplate>({
    {"CAboutDlg", 100, 142},         {"CLIBView", 102, 20002},           {"CWinCoatDlg", 107, 20005},
    {"CWinGlazingsDlg", 108, 20037}, {"CWinFillDlg", 109, 20051},        {"CWinSpacerDlg", 110, 20052},
    {"CWinTypeDlg", 111, 20058},     {"CWinFrameDlg", 112, 20024},       {"CQEMPG2", 118, 20041},
    {"CRptSetupDlg", 131, 144},      {"CProgressDlg", 138, 20038},       {"CTechRptSectDlg", 139, 145},
    {"CPreferencesDlg", 141, 143},   {"CQEMPG1", 146, 20040},            {"CQEMPG3", 147, 20042},
    {"CGeometryDetailsDlg", 150, 20011}, {"CGeometryRulesDlg", 151, 20012}, {"CSplitLevelRulesDlg", 152, 20015},
    {"CDoorDetailsDlg", 157, 20016}, {"CGarageDimensionsDlg", 166, 20028}, {"CMechPackageDlg", 181, 20010},
    {"CGlassLayoutDlg", 184, 20013}, {"CConstTypeDlg", 192, 20007},      {"CFrameStructDlg", 193, 20025},
    {"CSpacingFillDlg", 194, 20053}, {"CInsLayer1Dlg", 195, 20031},      {"CInsLayer2Dlg", 196, 20032},
    {"CInteriorDlg", 197, 20033},    {"CSheathingDlg", 198, 20049},      {"CExteriorDlg", 199, 20021},
    {"CStudsDlg", 200, 20054},       {"CLintelTypeDlg", 201, 20036},     {"CLintelMatDlg", 202, 20035},
    {"CLintelInsDlg", 203, 20034},   {"CFavCodeDlg", 204, 20022},        {"CQEMPG4", 205, 20043},
    {"CBlowerDoorDlg", 207, 20019},  {"CCustomPackagesDlg", 236, 20008}, {"CPGGragA", 289, 20039},
    {"CCmpFilesDlg", 295, 20048},    {"CCmpRptSectDlg", 296, 20004},     {"CUpgRptDlg", 301, 20030},
    {"CQFileID", 303, 20023},        {"CAssignWthDlg", 313, 20029},      {"CVentTargetsDlg", 317, 20057},
    {"CVentDetailsDlg", 318, 20056}, {"CSelFuelCostDlg", 320, 20026},    {"CResultDlg", 321, 20003},
    {"CLibRecordAppliedDlg", 322, 20050}, {"CUtilDataDlg", 323, 20055}, {"CMeterDataDlg", 324, 20014},
    {"CAirTempDlg", 325, 20059},     {"CSelWthCityDlg", 326, 20060},     {"CReconSetupDlg", 327, 20044},
    {"CUtilCmpDlg", 331, 20045},     {"CSaveLibDlg", 332, 20047},        {"CWindowDetailsDlg", 375, 20061},
    {"CSelectorAlertDlg", 377, 20062}, {"CLeaveBuilderDlg", 404, 20065}, {"CRotateWindowsDlg", 406, 20069},
    {"CSavingsSetupDlg", 408, 20090}, {"CSavingsCalcDlg", 409, 20091},   {"CFdtnSlab", 414, 20087},
    {"CFdtnCraw", 415, 20083},       {"CBSMTPg", 416, 20088},            {"CShapeDimensionsDlg", 418, 20085},
    {"COutsideDimensionsDlg", 424, 20084}, {"CPrtTechRptDlg", 438, 20089}, {"CSelCmpCaseDlg", 439, 20094},
    {"CSelFieldsDlg", 444, 20101},   {"CJustificationsDlg", 724, 20102}, {"CFuelCostPage", 20000, 20027},
    {"CCompositeRsiDlg", 20001, 20006}, {"CAddCmtDlg", 20067, 20068},    {"CBSMTDlg", 20078, 20081},
    {"CFdtnCrawDlg", 20079, 20086},  {"CFdtnSlabDlg", 20080, 20082},     {"CResultUpgDlg", 20092, 20093},
    {"CSelCaseRptDlg", 20095, 20096}, {"CResultVentDlg", 20097, 20099},  {"CResultUpgVentDlg", 20098, 20100},
    {"CFdtnDetailDlg", 20064, 20070},
    {"CFurnaceCapacityDlg", 402, 20063}, {"CHouseDimensionsDlg", 272, 20020},
    {"COverhangsDlg", 299, 20009},
    {"CCLBFormV", 403, 20403},       {"CCmtFrmV1", 20066, 20166},        {"CPAYBKFmV", 405, 20405},
});

// The language slot of a class of the table; a name not in it does not compile.
consteval int dialogSlot(std::string_view dialogClass) {
    for (std::size_t k = 0; k < kFrenchTemplates.size(); ++k)
        if (kFrenchTemplates[k].dialogClass == dialogClass) return static_cast<int>(k);
    throw "a dialog class without a French template";
}

}  // namespace ovt::shell
