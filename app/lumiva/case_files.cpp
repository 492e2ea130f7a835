/*
 * Builds the names under which the report dialogs list a house case, and loads a chosen file into
 * the core. A path, from the file prompt or from a stored field, is split into name and title;
 * withSuffixes adds the four suffixed texts, caseFileEntry copies the wanted ones into an entry,
 * and line() picks one by kind. The suffixes follow the language at the time of the split, so
 * existing entries keep theirs when it changes.
 */
#include "app/lumiva/case_files.h"

#include <algorithm>

#include "app/lumiva/core_fields.h"
#include "app/lumiva/core_seam.h"
#include "app/shell/language_switch.h"
#include "core/include/ovtcore.h"

namespace ovt::lumiva {
namespace {

constexpr int kExtensionLength = 4;  // ".hdf"

bool french() { return shell::AppLanguage() == shell::kFrench; }

CaseFileNames withSuffixes(QString path, QString name, QString title) {
    // The struct holds the title before the name, unlike the parameters. These are moved from
    // here, so the texts below are built from n's members.
    CaseFileNames n{std::move(path), std::move(title), std::move(name), {}, {}, {}, {}};
    n.PathBaseText = n.PathName + baseCaseSuffix();
    n.PathUpgradeText = n.PathName + upgradeCaseSuffix();
    n.TitleBaseText = n.FileTitle + baseCaseSuffix();
    n.TitleUpgradeText = n.FileTitle + upgradeCaseSuffix();
    return n;
}

}  // namespace

CCaseFile CCaseFile::empty() {
    CCaseFile entry;
    entry.CaseIndex = -1;
    entry.ChosenHere = -1;
    entry.CaseKind = -1;
    return entry;
}

QString CCaseFile::line(bool fullPath) const {
    if (CaseKind == kUpgradeCase) return fullPath ? PathUpgradeText : TitleUpgradeText;
    return fullPath ? PathBaseText : TitleBaseText;
}

QString baseCaseSuffix() {
    return french() ? QStringLiteral(" (Scénario de base)") : QStringLiteral(" (Base Case)");
}

QString upgradeCaseSuffix() {
    return french() ? QStringLiteral(" (Scénario avec améliorations)") : QStringLiteral(" (Upgrade Case)");
}

CaseFileNames namesOfChosenFile(const std::string& path) {
    const QString full = QString::fromStdString(path);
    // Without a separator both searches give -1, so mid(0) keeps the whole name.
    const QString name = full.mid(std::max(full.lastIndexOf(QChar('/')), full.lastIndexOf(QChar('\\'))) + 1);
    const qsizetype dot = name.lastIndexOf(QChar('.'));
    return withSuffixes(full, name, dot < 0 ? name : name.left(dot));
}

std::optional<CaseFileNames> SplitCaseFileName(const PathField& field, bool* noHdf) {
    const QString stored = QString::fromStdString(fieldText(field.view()));
    const qsizetype extension = stored.indexOf(QStringLiteral(".hdf"), 0, Qt::CaseInsensitive);
    // Set before either empty return, so a caller can tell a missing extension (true) from a
    // missing folder (false).
    if (noHdf != nullptr) *noHdf = extension < 0;
    if (extension < 0) return std::nullopt;
    QString kept = stored.left(extension + kExtensionLength);
    while (!kept.isEmpty() && kept.back().isSpace()) kept.chop(1);
    const qsizetype separator = std::max(kept.lastIndexOf(QChar('/')), kept.lastIndexOf(QChar('\\')));
    if (separator < 0) return std::nullopt;
    const QString name = kept.mid(separator + 1);
    // For "C:\Files\Oak.HDF" the name has 7 characters, and 7 - 4 leaves the title "Oak".
    return withSuffixes(kept, name, name.left(name.size() - kExtensionLength));
}

CCaseFile caseFileEntry(int32_t index, int32_t chosenHere, const CaseFileNames& names, int32_t kind,
                        bool allTexts) {
    CCaseFile entry;
    entry.CaseIndex = index;
    entry.InUse = 1;
    entry.ChosenHere = chosenHere;
    entry.PathName = names.PathName;
    entry.FileTitle = names.FileTitle;
    entry.FileName = names.FileName;
    entry.CaseKind = kind;
    if (allTexts || kind == kBaseCase) {
        entry.PathBaseText = names.PathBaseText;
        entry.TitleBaseText = names.TitleBaseText;
    }
    if (allTexts || kind == kUpgradeCase) {
        entry.PathUpgradeText = names.PathUpgradeText;
        entry.TitleUpgradeText = names.TitleUpgradeText;
    }
    return entry;
}

int32_t loadCaseFile(const std::string& path) {
    // A copy of the whole field, put back after the core's run whatever status it gives.
    const PathField kept = FILNAM.HFILE1;
    if (!storePath(FILNAM.HFILE1, path)) return -1;
    // Stays -1, not loaded, if the run sets no status.
    int32_t status = -1;
    coreSeam().caseRun(LV8IMPORT_LOAD, status);
    FILNAM.HFILE1 = kept;
    return status;
}

}  // namespace ovt::lumiva
