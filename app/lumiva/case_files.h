// One chosen house case of the report dialogs: the house file, its names as
// the lists show them, and whether its base or its upgrade case is meant.
// The upgrade report keeps two, the comparison four; neither is written to
// a file: the core's case lists hold what the dialogs store.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/records/filnam.h"

namespace ovt::lumiva {

inline constexpr int32_t kBaseCase = 0, kUpgradeCase = 1;

struct CCaseFile {
    int32_t CaseIndex = 0;
    int32_t InUse = 0;
    int32_t ChosenHere = 0;  // 1 chosen with Load or Add, 0 from the stored list
    QString PathName;
    QString FileTitle;
    QString FileName;
    int32_t CaseKind = 0;
    QString PathBaseText;
    QString PathUpgradeText;
    QString TitleBaseText;
    QString TitleUpgradeText;

    // An entry that holds no case.
    static CCaseFile empty();
    // The entry's line: its title (or its path) with the suffix of its kind.
    QString line(bool fullPath) const;
};

// The names of a case file, with all four suffixed texts.
struct CaseFileNames {
    QString PathName, FileTitle, FileName;
    QString PathBaseText, PathUpgradeText, TitleBaseText, TitleUpgradeText;
};

// " (Base Case)" and " (Upgrade Case)", or their French texts.
QString baseCaseSuffix();
QString upgradeCaseSuffix();

// The names of a file chosen in the house-file prompt: its title is its
// name up to the last ".".
CaseFileNames namesOfChosenFile(const std::string& path);

// The names of a stored 256-character case name: the text up to the first
// ".hdf" in any letter case, with a folder before the last "/" or "\";
// nothing when it has no ".hdf" (`noHdf` set) or no folder.
std::optional<CaseFileNames> SplitCaseFileName(const PathField& field, bool* noHdf = nullptr);

// An entry for a case of the named file: the texts of its own kind, or all four.
CCaseFile caseFileEntry(int32_t index, int32_t chosenHere, const CaseFileNames& names, int32_t kind,
                        bool allTexts);

// The core's house loading of a chosen file (LV8IMPORT operation 1) with
// HFILE1 kept: 1 loaded, 2 loaded with an upgrade case, anything else not
// loaded. A path that does not fit the core's file-name field is refused
// with its message before the core runs (answer -1).
int32_t loadCaseFile(const std::string& path);

}  // namespace ovt::lumiva
