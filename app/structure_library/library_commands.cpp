/*
 * Runs the library document's commands on the StructureLibrary it is given and reaches the window
 * only through optional callbacks. WorkingRecord is the shown record being edited, Records the
 * stored list, and SavedRecord the baseline that edits are compared with. Commands that leave or
 * write out the shown record commit it first and stop when validation fails; deleting is the
 * exception. moveTo and appendWorkingRecord then bring CurrentIndex, the working copy and the
 * baseline into line before the view reloads. RecordCount is kept by hand beside Records, so the
 * two must change together.
 */
#include "app/structure_library/library_commands.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "app/structure_library/library_fix.h"
#include "app/structure_library/library_messages.h"
#include "app/structure_library/record_units.h"

namespace ovt::structlib {
namespace {

std::string upper(std::string text) {
    // The character is taken as unsigned because toupper is undefined for the negative values that
    // bytes above 127 have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

bool endsWith(const std::string& text, const std::string& end) {
    // The size test comes first, since the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

}  // namespace

int32_t refusedExtensionMessage(const std::filesystem::path& path) {
    const std::string name = upper(path.string());
    if (endsWith(name, ".HDF")) return kHouseFileRefused;
    if (endsWith(name, ".WTH")) return kWeatherFileRefused;
    if (endsWith(name, ".CST")) return kFuelCostFileRefused;
    return 0;
}

void showRefusal(const LibraryMessages& messages, int32_t message, const std::filesystem::path& path) {
    showText(messages, coreMessage(message) + " " + path.string());
}

bool isStandardLibraryPath(const std::filesystem::path& path, const std::string& standardName) {
    std::string name = path.string();
    // For a path of blanks alone find_last_not_of gives npos, and npos + 1 is 0, so the whole name
    // is erased.
    name.erase(name.find_last_not_of(" \t\r\n") + 1);
    // An empty standard name is ruled out first, because every text ends in an empty one.
    return !standardName.empty() && endsWith(upper(name), upper(standardName));
}

LibraryEditor::LibraryEditor(StructureLibrary& library, LibraryMessages messages, LibraryEditorSeam seam)
    : library_(library), messages_(std::move(messages)), seam_(std::move(seam)) {}

int32_t LibraryEditor::CommitWorkingRecord() {
    if (library_.NoWindow != 0 || !seam_.saveRecord) return 1;
    // The view fills a copy, so a failed validation leaves WorkingRecord and Records as they were.
    CLibRecord taken = library_.WorkingRecord;
    if (!seam_.saveRecord(taken)) return 0;
    library_.WorkingRecord = taken;
    library_.Records[std::size_t(library_.CurrentIndex)] = taken;
    if (library_.IsEqual(library_.SavedRecord, library_.WorkingRecord) == 0) markChanged();
    return 1;
}

void LibraryEditor::markChanged() {
    library_.Modified = true;
    library_.RecordChanged = 1;
}

void LibraryEditor::moveTo(int32_t index) {
    library_.CurrentIndex = index;
    // The index is not checked here; callers keep it inside Records. The working copy is
    // overwritten, so edits worth keeping must be committed before.
    library_.WorkingRecord = library_.SavedRecord = library_.Records[std::size_t(index)];
    if (seam_.loadRecord) seam_.loadRecord();
}

void LibraryEditor::FirstRecord() {
    if (CommitWorkingRecord() != 0) moveTo(0);
}

void LibraryEditor::PreviousRecord() {
    if (canGoBack() && CommitWorkingRecord() != 0) moveTo(library_.CurrentIndex - 1);
}

void LibraryEditor::NextRecord() {
    if (canGoForward() && CommitWorkingRecord() != 0) moveTo(library_.CurrentIndex + 1);
}

void LibraryEditor::LastRecord() {
    if (CommitWorkingRecord() != 0) moveTo(library_.RecordCount - 1);
}

void LibraryEditor::appendWorkingRecord() {
    // Taken before the count rises: with 3 records the new one gets index 3 and the count becomes
    // 4.
    library_.CurrentIndex = library_.RecordCount;
    library_.Records.push_back(library_.WorkingRecord);
    library_.SavedRecord = library_.WorkingRecord;
    // Marked here because the baseline already equals the new record, so a later commit would not
    // notice the addition.
    markChanged();
    ++library_.RecordCount;
    if (seam_.loadRecord) seam_.loadRecord();
}

void LibraryEditor::AddRecord() {
    if (library_.NoWindow != 0 || CommitWorkingRecord() == 0) return;
    library_.InitNewRecord();
    appendWorkingRecord();
}

void LibraryEditor::CopyRecord() {
    if (CommitWorkingRecord() == 0) return;
    // The commit has stored the original under its old key, so only the copy gets the prefix.
    library_.WorkingRecord.ZoneKey = kCopyPrefix + library_.WorkingRecord.ZoneKey;
    appendWorkingRecord();
}

// The view's unsaved edits of the deleted record are dropped: no commit.
void LibraryEditor::DeleteRecord() {
    // The last record stays, since moveTo needs one to show.
    if (library_.RecordCount == 1) {
        if (seam_.beep) seam_.beep();
        return;
    }
    if (!askCoreQuestion(messages_, kDeleteRecordQuestion)) return;
    const int32_t oldCount = library_.RecordCount;
    library_.Records.erase(library_.Records.begin() + library_.CurrentIndex);
    markChanged();
    library_.RebuildZoneNames();
    // Of 3 records, deleting index 2 steps back to 1, while deleting index 1 stays at 1, which now
    // holds the record that followed.
    if (library_.CurrentIndex + 1 >= oldCount) --library_.CurrentIndex;
    library_.RecordCount = oldCount - 1;
    moveTo(library_.CurrentIndex);
}

bool LibraryEditor::OnUnitsChanged(int32_t previous) {
    if (CommitWorkingRecord() == 0) {
        library_.Units = previous;
        return false;
    }
    // The conversion runs on a copy, so a refusal in one record leaves all of them in the old
    // units; only the converted Records are taken over.
    StructureLibrary converted = library_;
    ConvertRecordUnits(converted, converted.Units);
    library_.Refusal = converted.firstRefusal(converted.Version);
    if (library_.Refusal) {
        library_.Units = previous;
        return false;
    }
    library_.Records = std::move(converted.Records);
    markChanged();
    moveTo(library_.CurrentIndex);
    return true;
}

// The shown record is committed first, so that showing the fixed record
// again does not drop the user's unsaved edits of it.
void LibraryEditor::OnFixLibrary() {
    if (CommitWorkingRecord() == 0) return;
    if (FixLibrary(library_) && seam_.loadRecord) seam_.loadRecord();
    showText(messages_, messages_.libraryFixed);
}

bool unitsChangeConverts(int32_t previous, int32_t next) {
    // With units 0, 1 and 2, going from 0 to 1 or from 2 to 0 converts, going from 1 to 2 does
    // not.
    return next != previous && !(previous >= 1 && next >= 1);
}

bool LibraryEditor::OnSaveDocument(const std::filesystem::path& path, const std::string& standardName) {
    if (const int32_t refusal = refusedExtensionMessage(path); refusal != 0) {
        showRefusal(messages_, refusal, path);
        return false;
    }
    const bool standard = isStandardLibraryPath(path, standardName);
    if (standard && !(seam_.askPassword && seam_.askPassword())) return false;
    if (CommitWorkingRecord() == 0) return false;
    library_.RebuildZoneNames();
    library_.ResetUnknownZoneKeys();
    const int32_t version = library_.Version;
    const bool saved = library_.saveTo(path, messages_);
    // Saved in the new version, the shown record has its new foundation defaults.
    if (library_.Version != version && seam_.loadRecord) seam_.loadRecord();
    if (!saved) return false;
    library_.Modified = true;
    library_.RecordChanged = 0;
    library_.SavedRecord = library_.Records[std::size_t(library_.CurrentIndex)];
    if (standard) {
        // The library file is already written at this point, so false here reports the mirror
        // alone; a missing callback counts as a failure.
        if (!seam_.updateMirror || !seam_.updateMirror()) {
            showCoreMessage(messages_, kMirrorNotWritten);
            return false;
        }
        showCoreMessage(messages_, kMirrorWritten);
    }
    return true;
}

}  // namespace ovt::structlib
