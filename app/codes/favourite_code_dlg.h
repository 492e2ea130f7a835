// The Favourite Code dialog: for one kind of code, the user's favourite
// codes (at most 10, each with a description) and the code composed last
// (the previous entry), to pick one as the code being composed, add the
// previous entry to the favourites, delete one, change its description or
// compose it again with its selector chain.
//
// Kinds: 1 wall, 2 ceiling, 3 floor, 4 second floor kind (10-character
// codes), 5 lintel (3), 6 window (6). The dialog works on a copy of the
// kind's favourites (FAVNUM, FAVCOD, FAVVAL, FAVDSC); OK writes the copy back
// when it changed and marks the configuration changed (IODFLT(14)), so the
// favourites file is written when the program ends. Cancel writes nothing.
#pragma once

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/dialog.h"

namespace ovt::codes {

inline constexpr int kFavouriteList = 1000;
inline constexpr int kFavouriteDescription = 1006;
inline constexpr int kDeleteFavourite = 1233;
inline constexpr int kAddPreviousEntry = 1234;
inline constexpr int kEditFavourite = 1235;
inline constexpr int kMaxFavourites = 10;
inline constexpr int kDescriptionLength = 30;

class CFavCodeDlg : public ui::Dialog {
public:
    explicit CFavCodeDlg(QWidget* parent = nullptr);

    // The previous entry of the kind and the kind index (1-6).
    void SetPreviousEntry(const std::string& code, int kind);
    // After OK: the chosen code (the previous entry or a favourite's), or
    // "0" repeated when nothing was chosen.
    const std::string& GetSelectedCode() const { return selectedCode_; }

protected:
    bool onInitDialog() override;
    void onOK() override;
    void doDataExchange(ui::DataExchange& dx) override;

private:
    struct Favourite {
        std::string code;
        int32_t value;
        QString description;  // at most 30 characters, blanks at the end allowed
    };

    void OnSelectionChanged();
    void OnAddPreviousEntry();
    void OnDeleteCode();
    void OnEditCode();
    void OnDescriptionChanged();

    bool validKind() const { return kind_ >= 1 && kind_ <= 6; }
    bool CanAddPrevious() const;
    bool isFavouriteItem(int item) const;
    std::size_t favouriteOf(int item) const { return std::size_t(m_bPrevItem ? item - 1 : item); }
    QString itemCode(int item) const;
    void selectItem(int item);
    void enableFor(int item);
    bool editWithSelectors(std::string& code) const;
    void writeTable() const;

    std::string previous_;
    int kind_ = 0;
    std::size_t codeLength_ = 10;
    std::vector<Favourite> favourites_;  // the working copy of the kind's table
    int selected_ = -1;
    std::string description_;
    bool m_bPrevItem = false;  // item 0 is the previous entry
    bool m_bCanAdd = false;
    bool m_bChanged = false;
    bool loading_ = false;  // controls set by the dialog itself
    std::string selectedCode_;
};

// The value kept with a favourite: 3 for kind 4 with a code beginning "L" or
// kind 5 with one beginning "0", else 2 (as the favourites file has it).
int32_t favouriteValue(int kind, const std::string& code);

}  // namespace ovt::codes
