/*
 * Holds the working codes and previous entries that the selector chains share, and the small
 * conversions they use to read code characters and kinds. The codes start as blanks, which noCode
 * reports as no code yet, so a chain can tell an unused previous entry from one that is all zeros.
 */
#include "app/codes/code_selection.h"

#include <QGuiApplication>
#include <QScreen>

#include "core/records/reptch.h"
#include "platform/ui/dialog.h"

std::string g_strConstructionCode(ovt::codes::kConstructionCodeLength, ' ');
std::array<std::string, 4> g_strPrevConstructionCode{
    std::string(ovt::codes::kConstructionCodeLength, ' '), std::string(ovt::codes::kConstructionCodeLength, ' '),
    std::string(ovt::codes::kConstructionCodeLength, ' '), std::string(ovt::codes::kConstructionCodeLength, ' ')};
std::string g_strWindowCode(ovt::codes::kWindowCodeLength, ' ');
std::string g_strPrevWindowCode(ovt::codes::kWindowCodeLength, ' ');
std::string g_strLintelCode(ovt::codes::kLintelCodeLength, ' ');
std::string g_strPrevLintelCode(ovt::codes::kLintelCodeLength, ' ');

namespace ovt::codes {

// With lastLetter 'B', "B" gives 11 and "C" gives 0; lower-case letters give 0 too.
int codeValue(char c, char lastLetter) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= lastLetter) return 10 + (c - 'A');
    return 0;
}

std::string fitted(std::string_view code, std::size_t length) {
    std::string out(code.substr(0, length));
    out.resize(length, ' ');
    return out;
}

// The first character decides: " 12" counts as no code, "000" as a code.
bool noCode(std::string_view code) { return code.empty() || code.front() == ' '; }

int32_t selectorKind(int32_t codeKind) { return codeKind == kSecondFloorKindWord ? kSecondFloorKind : codeKind; }

// Accepts 26 as well as 15, since both pass through selectorKind. Test for 0 before using slot - 1
// as an index.
int constructionSlot(int32_t kind) {
    switch (selectorKind(kind)) {
        case kWallKind: return 1;
        case kCeilingKind: return 2;
        case kFloorKind: return 3;
        case kSecondFloorKind: return 4;
        default: return 0;
    }
}

char componentDigit(int32_t kind) { return static_cast<char>('0' + constructionSlot(kind)); }

int32_t codeKindWord() { return REPTCH.iCodeKind(); }
void setCodeKindWord(int32_t kind) { REPTCH.iCodeKind() = kind; }
int32_t favouriteModeWord() { return REPTCH.iFavCodeMode(); }
void setFavouriteModeWord(int32_t mode) { REPTCH.iFavCodeMode() = mode; }

void placeSelector(ui::Dialog& dialog, int x, int y) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the origin is (0, 0). If the available area starts at (0, 40), a selector
    // meant for (25, 25) opens at (25, 65).
    const QPoint origin = screen != nullptr ? screen->availableGeometry().topLeft() : QPoint();
    dialog.placeAt(origin + QPoint(x, y));
}

}  // namespace ovt::codes
