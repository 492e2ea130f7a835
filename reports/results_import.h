// The results import of one start: the settings and paths from the pass
// file (or from the selection dialog), then the base case's report row of
// TabuloData, its supplementary energy data for family 4 and, with two
// results files, the upgrade case's columns, its TabuloUpgs rows and its
// supplementary data.
//
// Every file it will read is checked first: a refused file is named with
// its reason, nothing is imported and the dialog views the database. The
// database work is one transaction: the first database error shows its two
// boxes and rolls the whole import back; Cancel of the existing-report
// question rolls back too and ends the program with exit code 1.
#pragma once

#include <filesystem>
#include <string>

#include "reports/db/text_records.h"

namespace ovt::tabulo {

class CTabuloDlg;

// The file that makes the general recommendations be left out.
inline constexpr const char* kIgnoreRecommendationsFile = "IgnoreRecs.dat";

class ResultsImport {
public:
    explicit ResultsImport(CTabuloDlg& dialog) : dialog_(dialog) {}

    void run(const std::string& baseCase, const std::string& upgradeCase);

private:
    enum class Outcome { Done, EndProgram };

    struct CaseFiles {
        std::filesystem::path results;
        std::filesystem::path supplementary;  // family 4 only
    };

    bool readSettings(const std::string& baseCase, const std::string& upgradeCase);
    void viewOnly();
    bool checkFiles();
    bool checkCase(const std::string& stored, bool upgrade, CaseFiles& files);
    void refuse(const std::string& shown, const std::string& reason);

    Outcome importAll();
    Outcome importBaseRecord(CTabuloDaoText& base);
    void copyBaseColumns(CTabuloDaoText& base);
    void importBaseSupplementary();
    void importUpgradeRecord(CTabuloDaoText& upgrade);
    int addUpgradeRows(CTabuloDaoText& upgrade);
    void deleteUpgradeRows();
    void importUpgradeSupplementary();
    void endProgram();
    void restoreView();

    CTabuloDlg& dialog_;
    std::string basePath_, upgradePath_;  // as given (Windows-1252 from the pass file)
    bool upgradeCase_ = false;            // the one file is of the upgrade case
    CaseFiles baseFiles_, upgradeFiles_;
    std::string key_;
    bool newRecord_ = false;
    bool rebuildUpgrades_ = false;
};

}  // namespace ovt::tabulo
