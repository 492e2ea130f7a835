// CLIBDoc: the structure library document of template 137, over the
// library without windows (app/structure_library). A document made with a
// nonzero flag is a lookup: it is opened for one record of the default
// library and never saved. In a window (CLIBFrm, CLIBView) it handles the
// record commands, the units change, the fix and the guarded save.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "app/structure_library/library_commands.h"
#include "app/structure_library/library_transfer.h"
#include "app/structure_library/structure_library.h"
#include "platform/ui/document.h"

namespace ovt::lumiva {

inline constexpr int32_t kLibraryTemplate = 137;
inline constexpr int32_t kLookupConversionQuestion = 62481;
inline constexpr int32_t kLibraryFixedString = 62560;
// Opening refused: "%1" the path; a damaged file, then a value out of the
// form's range ("%2" where, "%3" the member, "%4" its value, "%5" to "%6"
// the range) and a value that is no number; "%2" is a record or the header.
inline constexpr int32_t kStructureLibraryUnreadable = 62575;
inline constexpr int32_t kLibraryValueOutOfRange = 62576;
inline constexpr int32_t kLibraryValueNotANumber = 62577;
inline constexpr int32_t kLibraryRecordPlace = 62578;
inline constexpr int32_t kLibraryHeaderPlace = 62579;
// A save and a units change refused for a value the reader would refuse,
// "%1" the path or the library's title, "%2" to "%6" as above.
inline constexpr int32_t kLibraryNotSavedOutOfRange = 62585;
inline constexpr int32_t kLibraryNotSavedNotANumber = 62586;
inline constexpr int32_t kUnitsNotChangedOutOfRange = 62587;
inline constexpr int32_t kUnitsNotChangedNotANumber = 62588;

// The library window's commands. The record commands lie apart from the
// framework's command range, where the French twins of the window
// commands' prompts (their id + 2000) are.
enum LibraryCommand : int32_t {
    kAddRecord = 32843,
    kCopyRecord = 32872,
    kDeleteRecord = 32873,
    kFirstRecord = 33000,
    kLastRecord = 33001,
    kNextRecord = 33002,
    kPreviousRecord = 33003,
    kAssignWeather = 32871,
    kFixLibrary = 32918,
    kSelectDefaultLibraryCommand = 32845,
};

class CLIBDoc : public ui::Document {
public:
    CLIBDoc();
    explicit CLIBDoc(int32_t lookup);

    structlib::StructureLibrary& library() { return library_; }
    structlib::LibraryEditor& editor() { return editor_; }

    bool onNewDocument() override;
    bool onOpenDocument(const std::filesystem::path& path) override;
    bool onSaveDocument(const std::filesystem::path& path) override;
    bool saveModified() override;
    void onCloseDocument() override;

    int32_t CommitWorkingRecord() { return editor_.CommitWorkingRecord(); }
    // After the view stored the new units: every record converted, or,
    // when a converted record would be refused, a box naming it and nothing
    // converted (false).
    bool OnUnitsChanged(int32_t previous);
    // Assign Weather: after a commit, the locations' zones in their dialog;
    // OK marks the library changed.
    void OnAssignWeather();
    // Save As: the library's own file prompt, then the guarded save.
    bool OnFileSaveAs();

    // Copies the record of the location and year into LIBREC1/LIBREC2 and
    // keeps the applied record in the program's values; 1 when it did.
    int32_t TransferRecord(const std::string& location, int32_t year);

private:
    void addCommands();
    bool save();
    structlib::LibraryEditorSeam windowSeam();

    structlib::StructureLibrary library_;
    structlib::LibraryEditor editor_;
};

// The texts the library's boxes need from the program.
structlib::LibraryMessages libraryMessages();

}  // namespace ovt::lumiva
