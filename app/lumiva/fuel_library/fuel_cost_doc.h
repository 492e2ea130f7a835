// CFuelCostDoc: the fuel-cost library document of template 20001, over the
// library without windows (app/fuel_cost_library). Opening a library, or
// saving it under a new name, makes it the library in use for the core;
// saving the library in use clears the house's rate picks. A library whose
// read-only word is set is never marked modified.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "app/fuel_cost_library/fuel_cost_library.h"
#include "app/fuel_cost_library/legacy_fuel_cost.h"
#include "platform/ui/document.h"

namespace ovt::lumiva {

inline constexpr int32_t kFuelCostTemplate = 20001;
inline constexpr int32_t kFileImport = 32893, kFileExport = 32894;

// The program's texts of fuel-cost libraries.
inline constexpr int32_t kLibraryInUseChanged = 57347;  // "%1": the path in capitals
inline constexpr int32_t kEmptyFileName = 62520;
inline constexpr int32_t kImportingBlocks = 62521;
inline constexpr int32_t kExportingBlocks = 62522;
inline constexpr int32_t kFirstBlocksOnly = 62523;  // "%1": the number of blocks
inline constexpr int32_t kTooManyToExport = 62524;  // "%1": the number of blocks
inline constexpr int32_t kExportFailed = 62525;     // "%1": the path, "%2": the status
inline constexpr int32_t kLibraryUnreadable = 62526;  // "%1": the path
inline constexpr int32_t kBlockUnfitForText = 62528;  // "%1": the rate id
inline constexpr int32_t kTextFileNotLibrary = 62529;  // "%1": the path
// A rate ID the page refuses: "%1" the fuel, "%2" and "%3" the rate ID and
// the comment of the block that holds it, "%4" the rate ID kept.
inline constexpr int32_t kRateIdTaken = 62531;
// Records imported under a new rate ID: "%1" the path, "%2" their lines,
// each of kRenamedRecord ("%1" the record, "%2" the fuel, "%3" the
// comment, "%4" the file's rate ID, "%5" the new one).
inline constexpr int32_t kRecordsRenamed = 62532, kRenamedRecord = 62533;

// The core's messages of these documents.
inline constexpr int32_t kSaveAsStructureLibraryMessage = 10188;
inline constexpr int32_t kSaveAsHouseMessage = 10189;
inline constexpr int32_t kSaveAsWeatherMessage = 10191;
inline constexpr int32_t kTextFileNotImported = 10196;

// The texts of the library's own boxes in the current language.
fuelcost::FuelCostMessages fuelCostMessages();

class CFuelCostDoc : public ui::Document {
public:
    CFuelCostDoc();

    fuelcost::FuelCostLibrary& library() { return library_; }
    const fuelcost::FuelCostLibrary& library() const { return library_; }

    int16_t m_nSelBlock = 0;    // the block selected in the tree: the page loads it
    int16_t m_nShownBlock = 0;  // the block the page shows: the page stores into it

    bool onNewDocument() override;
    bool onOpenDocument(const std::filesystem::path& path) override;
    bool onSaveDocument(const std::filesystem::path& path) override;
    // The frames keep their placement also when the session ends.
    void onCloseDocument() override;
    void OnFileSaveAs();
    void OnFileImport();
    void OnFileExport();

    // The modified mark, refused while the read-only word is set.
    void SetModifiedFlag(bool modified = true);
    // Reads a file in the document's current form, without making it the
    // library in use; a failure is reported and leaves the document as it was.
    bool LoadFile(const std::filesystem::path& path);
    // The file read as a library without a word to the user: true when it
    // is one. For a caller that reports the failure itself.
    bool ReadsFile(const std::filesystem::path& path);
    int AddBlock(const std::string& rateId, int32_t fuel, int32_t blockId);
    void DeleteBlock(int index);

private:
    // Commits the page that shows a block, so it stores its values; false
    // when it refused a value (and said so).
    bool commitPages();

    fuelcost::FuelCostLibrary library_;
};

// The save prompt of a library: the fuel-cost folder, the library forms'
// filter, ".CST" added to a name without an extension.
std::optional<std::filesystem::path> askLibraryName(const QString& title);

// The refusal of a save under another kind of file's extension (.SLB, .WTH,
// .HDF), with the core's message and the path; true when refused.
bool refusedLibraryExtension(const std::filesystem::path& path);

}  // namespace ovt::lumiva
