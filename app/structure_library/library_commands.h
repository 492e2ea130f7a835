// The structure library document's commands without its window: moving
// between records, adding, copying and deleting them, changing the units,
// the fix, and saving with its guards. Lumiva's library window and ovthost
// run the same code; the window supplies its record view and its dialogs
// through LibraryEditorSeam.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

#include "app/structure_library/structure_library.h"

namespace ovt::structlib {

inline constexpr int32_t kDeleteRecordQuestion = 10226;
inline constexpr int32_t kMirrorWritten = 10227;
inline constexpr int32_t kMirrorNotWritten = 10228;
inline constexpr int32_t kHouseFileRefused = 10189;
inline constexpr int32_t kFuelCostFileRefused = 10190;
inline constexpr int32_t kWeatherFileRefused = 10191;
inline constexpr const char* kCopyPrefix = "Copy of ";

// What a library document needs from its window. Without a view (ovthost,
// a lookup) every commit succeeds as the records stand.
struct LibraryEditorSeam {
    // Takes the shown values into `out`; false when validation failed (the
    // view has said why).
    std::function<bool(CLibRecord& out)> saveRecord;
    // Shows Records[CurrentIndex] again.
    std::function<void()> loadRecord;
    // The simple beep.
    std::function<void()> beep;
    // The password dialog of the standard library: true for OK. Without one
    // a save under the standard library's name is refused.
    std::function<bool()> askPassword;
    // Rewrites the standard library's mirror copy; false when it failed.
    std::function<bool()> updateMirror;
};

class LibraryEditor {
public:
    LibraryEditor(StructureLibrary& library, LibraryMessages messages, LibraryEditorSeam seam = {});

    // Takes the view's values into WorkingRecord and stores it at
    // CurrentIndex; 0 when the view's validation failed.
    int32_t CommitWorkingRecord();

    void FirstRecord();
    void PreviousRecord();
    void NextRecord();
    void LastRecord();
    bool canGoBack() const { return library_.CurrentIndex != 0; }
    bool canGoForward() const { return library_.CurrentIndex + 1 != library_.RecordCount; }

    void AddRecord();
    void CopyRecord();
    void DeleteRecord();

    // After the view stored the new units in Units (`previous` the units
    // before): every record converted. When a converted record holds a
    // value the record form of the new units would refuse (Refusal names
    // it), or the commit fails, nothing is converted and Units is
    // `previous` again; false then.
    bool OnUnitsChanged(int32_t previous);
    // Ctrl+Shift+F: the foundation defaults put in order, then its message.
    void OnFixLibrary();

    // The save of the document with its guards: a refused extension, the
    // standard library's password, a failed commit, a value the reader
    // would refuse (the library's Refusal names it) or a failed write keep
    // the file as it was. `standardName` is the standard library's file name.
    bool OnSaveDocument(const std::filesystem::path& path, const std::string& standardName);

private:
    void moveTo(int32_t index);
    void appendWorkingRecord();
    void markChanged();

    StructureLibrary& library_;
    LibraryMessages messages_;
    LibraryEditorSeam seam_;
};

// The core message refusing a save under `path` for its extension (last
// four characters, any case): 10189 house, 10191 weather, 10190 fuel-cost
// file; 0 when the extension is acceptable.
int32_t refusedExtensionMessage(const std::filesystem::path& path);

// Shows a refusal as the document does: the message, a blank and the path.
void showRefusal(const LibraryMessages& messages, int32_t message, const std::filesystem::path& path);

// True when choosing units `next` over `previous` converts the library:
// between imperial and U.S. (the same units) nothing changes.
bool unitsChangeConverts(int32_t previous, int32_t next);

// True when `path`, trailing white space removed, ends in `standardName`
// in any case (whatever its folder).
bool isStandardLibraryPath(const std::filesystem::path& path, const std::string& standardName);

}  // namespace ovt::structlib
