// CLibSelectDlg: a location (zone) and year limit of a structure library
// (dialog 214). No command opens it; it serves whoever needs the choice.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace ovt::structlib {
class StructureLibrary;
}

namespace ovt::lumiva {

inline constexpr int32_t kLibrarySelectTemplate = 214;
inline constexpr int kZoneCombo = 1259;
inline constexpr int kYearCombo = 1263;

class CLibSelectDlg : public ui::Dialog {
public:
    explicit CLibSelectDlg(QWidget* parent = nullptr) : Dialog(kLibrarySelectTemplate, ui::kNoLanguageSlot, parent) {}

    void SetDocument(const structlib::StructureLibrary* library) { library_ = library; }
    // The chosen zone (Windows-1252) and year text; empty when none was chosen.
    std::string zone;
    std::string year;

protected:
    bool onInitDialog() override;
    void onOK() override;

private:
    void fillYears();

    const structlib::StructureLibrary* library_ = nullptr;
};

}  // namespace ovt::lumiva
