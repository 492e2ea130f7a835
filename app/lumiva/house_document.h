// The house document: names the house file, moves its name into the core's
// file-name field, has the core load or write it, and keeps the core's three
// house-state flags (HSEOPN: the house has a file; CALDON: unsaved changes;
// NOHSE: no house data) in step with what the user did. The house itself
// lives in the core's records. One house is open at a time: opening another
// closes the older one.
#pragma once

#include <filesystem>
#include <string>

#include "app/lumiva/recon_data.h"
#include "platform/ui/document.h"

namespace ovt::lumiva {

inline constexpr int32_t kHouseTemplate = 129;
inline constexpr int32_t kNoHouseString = 117;

class COVTWINDoc : public ui::Document {
public:
    COVTWINDoc();
    ~COVTWINDoc() override;

    bool onNewDocument() override;
    bool onOpenDocument(const std::filesystem::path& path) override;
    bool onSaveDocument(const std::filesystem::path& path) override;
    void onCloseDocument() override;

    // Save As: asks for a name, saves, and makes it the document's file.
    void SaveAsCommand();
    // Saves under a name asked for; the document keeps its path and title.
    bool SaveHouseAs();
    // Asks to save a modified house: false when cancelled or the save failed.
    bool HouseSaveModified();
    // Closes the older house document; false when the user kept it.
    bool CloseOtherHouseDocument();
    // The "A Data file must be Loaded" box while no house is loaded.
    static void CheckHouseLoaded();
    // Generates the detailed house from the quick-entry model.
    bool GenerateHouse();
    // The library record of the location and year into the core's library
    // records: as CoreSeam's transferLibraryRecord answers.
    int32_t LoadLibraryRecord(const std::string& key, int32_t year);
    // The temporary copy of the house used around reports.
    bool SaveDocTempHouse();
    bool RestoreDocTempHouse();
    void DeleteDocTempHouse();

    // The framework's modified flag raised while the core has unsaved changes.
    void raiseModifiedFromCore();

    int32_t HasHouse = 0;
    int32_t HasFile = 0;
    int32_t Reconciled = 0;
    int32_t SavingsFromSetup = 0;
    ReconData ReconRequest;

private:
    // The name a save-file prompt gives, refused for library, weather and
    // fuel-cost extensions; nothing when cancelled or refused.
    std::optional<std::filesystem::path> askSaveName();
    void noHouse();
};

// The core loads (HSEHND_LOAD) or saves (HSEHND_SAVE) its working house
// as the file `path`; HFILE1 and LSTHSE keep the house's own name, so the
// configuration file never names the copy.
bool houseFileAs(const std::filesystem::path& path, int32_t operation);

// The house documents open now, oldest first.
std::vector<COVTWINDoc*> houseDocuments();

}  // namespace ovt::lumiva
