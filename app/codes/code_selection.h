// The state the code selector chains share for the whole run of the
// program (never saved): the working code each chain edits and the code
// last accepted per kind (the previous entry), and the reading of code
// characters.
//
// A caller puts the code to edit into the working code and sets the core's
// iCodeKind and iFavCodeMode words (REPTCH) before it starts a chain; every
// selector copies the working code when it opens and writes its copy back
// before it runs the next selector.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ovt::ui {
class Dialog;
}

namespace ovt::codes {

inline constexpr std::size_t kConstructionCodeLength = 10;
inline constexpr std::size_t kWindowCodeLength = 6;
inline constexpr std::size_t kLintelCodeLength = 3;
inline constexpr std::size_t kWallFramingCodeLength = 6;
inline constexpr std::size_t kFloorFramingCodeLength = 5;

// iCodeKind: the kind of code the selectors edit.
inline constexpr int32_t kLintelKind = 8;
inline constexpr int32_t kWallKind = 12;
inline constexpr int32_t kCeilingKind = 13;
inline constexpr int32_t kFloorKind = 14;
inline constexpr int32_t kSecondFloorKind = 15;
inline constexpr int32_t kSecondFloorKindWord = 26;  // what callers write for it

}  // namespace ovt::codes

// The working codes and previous entries; slot k of the previous
// construction entries (1 wall, 2 ceiling, 3 floor, 4 second floor kind) is
// g_strPrevConstructionCode[k - 1].
extern std::string g_strConstructionCode;
extern std::array<std::string, 4> g_strPrevConstructionCode;
extern std::string g_strWindowCode;
extern std::string g_strPrevWindowCode;
extern std::string g_strLintelCode;
extern std::string g_strPrevLintelCode;

namespace ovt::codes {

// "0123456789ABCDEFGHIJKLMNOPQRST": entry k of a full selection list stands
// for character k and begins with it.
inline constexpr std::string_view kCodeAlphabet = "0123456789ABCDEFGHIJKLMNOPQRST";

// The value of a code character: 0-9 for the digits, 10, 11, ... for "A",
// "B", ... up to `lastLetter`; any other character (a blank too) is 0.
int codeValue(char c, char lastLetter);

// The code cut or padded with blanks to `length` (a blank reads as 0).
std::string fitted(std::string_view code, std::size_t length);

// True when the code is empty or begins with a blank: no code kept yet.
bool noCode(std::string_view code);

// The kind as the construction selectors compare it (26 read as 15), and
// its slot of the previous entries (1-4; 0 for any other kind).
int32_t selectorKind(int32_t codeKind);
int constructionSlot(int32_t kind);
// "1" to "4", the component digit of a construction code of the kind.
char componentDigit(int32_t kind);

// The core's words that steer the chains (REPTCH).
int32_t codeKindWord();
void setCodeKindWord(int32_t kind);
int32_t favouriteModeWord();
void setFavouriteModeWord(int32_t mode);

// Puts a selector's top-left corner at (x, y) pixels from the top-left of
// the screen's available area, where it opens.
void placeSelector(ui::Dialog& dialog, int x, int y);

}  // namespace ovt::codes
