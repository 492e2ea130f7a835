/*
 * Copies the window table between the model and a flat array of entries, and moves rows within
 * that array. Entries 0 to 39 are the facades' rows; the blank entry and the clipboard lie behind
 * them, out of reach of load, store and rotate.
 */
#include "app/lumiva/envelope/window_table.h"

#include "app/shell/field_text.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"

namespace ovt::lumiva {
namespace {

constexpr std::size_t kLocation = 1, kCount = 2, kFrame = 3, kGlazing = 4;     // WinOpt kinds
constexpr std::size_t kWidth = 1, kHeight = 2, kOverhang = 3, kHeader = 4;     // WinRel kinds

}  // namespace

// The model counts from 1 and uses 0 for none, so subtracting one turns 0 into -1 and location 8
// into 7. A location without a text gets an empty one.
void WindowTable::load(const std::vector<std::string>& locationTexts) {
    for (int f = 0; f < kFacades; ++f) {
        for (int r = 0; r < kFacadeRows; ++r) {
            const std::size_t mf = std::size_t(f + 1), mr = std::size_t(r + 1);
            CWindowEntry& e = at(f, r);
            const auto& code = QEM002.WinCod(mf, mr);
            shell::FieldToString(code.data(), int(code.size()), e.code);
            e.location = QEM001.WinOpt(mf, kLocation, mr) - 1;
            e.locationText = e.location >= 0 && e.location < int(locationTexts.size())
                                 ? locationTexts[std::size_t(e.location)]
                                 : std::string();
            e.count = QEM001.WinOpt(mf, kCount, mr);
            e.width = QEM001.WinRel(mf, kWidth, mr);
            e.height = QEM001.WinRel(mf, kHeight, mr);
            e.overhangWidth = QEM001.WinRel(mf, kOverhang, mr);
            e.headerHeight = QEM001.WinRel(mf, kHeader, mr);
            e.frameType = QEM001.WinOpt(mf, kFrame, mr) - 1;
            e.glazingType = QEM001.WinOpt(mf, kGlazing, mr) - 1;
        }
    }
}

// The exact reverse of load: one is added to each choice, so -1 goes back as 0. The location's
// text is not stored.
void WindowTable::store() {
    for (int f = 0; f < kFacades; ++f) {
        for (int r = 0; r < kFacadeRows; ++r) {
            const std::size_t mf = std::size_t(f + 1), mr = std::size_t(r + 1);
            const CWindowEntry& e = at(f, r);
            auto& code = QEM002.WinCod(mf, mr);
            shell::StringToField(e.code, code.data(), int(code.size()));
            QEM001.WinOpt(mf, kLocation, mr) = e.location + 1;
            QEM001.WinOpt(mf, kCount, mr) = e.count;
            QEM001.WinRel(mf, kHeader, mr) = e.headerHeight;
            QEM001.WinRel(mf, kHeight, mr) = e.height;
            QEM001.WinRel(mf, kOverhang, mr) = e.overhangWidth;
            QEM001.WinRel(mf, kWidth, mr) = e.width;
            QEM001.WinOpt(mf, kFrame, mr) = e.frameType + 1;
            QEM001.WinOpt(mf, kGlazing, mr) = e.glazingType + 1;
        }
    }
}

void WindowTable::cut(int facade, int row) {
    clipboard() = at(facade, row);
    // Cutting row 7 moves 8 to 7 and 9 to 8, then blanks 9.
    for (int r = row; r < kFacadeRows - 1; ++r) at(facade, r) = at(facade, r + 1);
    at(facade, kFacadeRows - 1) = entry(kBlankEntry);
}

void WindowTable::insert(int facade, int row) {
    if (at(facade, row).location != -1)
        for (int r = kFacadeRows - 1; r > row; --r) at(facade, r) = at(facade, r - 1);
    at(facade, row) = clipboard();
}

void WindowTable::rotate(int toFront) {
    // With the right facade to the front the shift is 30: its first row, entry 10, goes to 40 % 40
    // = 0, and the front's entry 0 goes to 30, the left.
    const int shift = (kFacades - toFront) * kFacadeRows;  // 30, 20, 10
    const std::vector<CWindowEntry> copy(entries_.begin(), entries_.begin() + kTableRows);
    for (int i = 0; i < kTableRows; ++i) entries_[std::size_t((i + shift) % kTableRows)] = copy[std::size_t(i)];
}

}  // namespace ovt::lumiva
