// The Window Details dialog's working copy of the quick-entry model's window
// table: four facades (front, right, back, left) of ten rows, then a blank
// row that never changes and the clipboard. Rows move, and the table turns,
// without the dialog's controls.
#pragma once

#include <string>
#include <vector>

namespace ovt::lumiva {

inline constexpr int kFacades = 4, kFacadeRows = 10;
inline constexpr int kTableRows = kFacades * kFacadeRows;  // 40
inline constexpr int kBlankEntry = kTableRows, kClipboardEntry = kTableRows + 1;
inline constexpr const char* kNoWindowCode = "000000";

struct CWindowEntry {
    int location = -1;         // 0..7 into list 624; -1 none
    std::string locationText;  // as the table shows it
    int count = 0;
    float width = 0, height = 0;     // mm or in
    int frameType = -1;              // list 572, 0 = use the code
    int glazingType = -1;            // list 573
    std::string code = kNoWindowCode;
    float overhangWidth = 0, headerHeight = 0;  // m or ft
    bool operator==(const CWindowEntry&) const = default;
};

class WindowTable {
public:
    WindowTable() : entries_(kTableRows + 2) {}

    CWindowEntry& at(int facade, int row) { return entries_[std::size_t(facade * kFacadeRows + row)]; }
    CWindowEntry& entry(int index) { return entries_[std::size_t(index)]; }
    CWindowEntry& clipboard() { return entries_[kClipboardEntry]; }

    // The model's table (WinOpt, WinRel, WinCod) in and out; `locationTexts`
    // names locations 0..7.
    void load(const std::vector<std::string>& locationTexts);
    void store();

    // Row `row` of the facade to the clipboard; the rows below move up and
    // the last row becomes blank.
    void cut(int facade, int row);
    // Row `row` of the facade becomes the clipboard's; when it held a
    // location the rows from it down move one lower first, and the last row
    // is dropped.
    void insert(int facade, int row);
    // The facade `toFront` (1 right, 2 back, 3 left) becomes the front, the
    // others turning with it; rows keep their places.
    void rotate(int toFront);

private:
    std::vector<CWindowEntry> entries_;
};

}  // namespace ovt::lumiva
