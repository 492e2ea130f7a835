#include <algorithm>
#include <array>

#include "core/services/weather/weather.h"

namespace ovt {

namespace {

struct Letter {
    unsigned char dos;      // code page 850
    unsigned char windows;  // code page 1252
};

// é à É è ê û â ô ë ç î ï ù ü
constexpr std::array<Letter, 14> kAccentedLetters{{{130, 233}, {133, 224}, {144, 201},
                                                   {138, 232}, {136, 234}, {150, 251},
                                                   {131, 226}, {147, 244}, {137, 235},
                                                   {135, 231}, {140, 238}, {139, 239},
                                                   {151, 249}, {129, 252}}};

}  // namespace

void ACCFIX(std::span<char> text) {
    for (char& c : text) {
        const auto code = static_cast<unsigned char>(c);
        const auto letter = std::find_if(kAccentedLetters.begin(), kAccentedLetters.end(),
                                         [code](const Letter& l) { return l.dos == code; });
        if (letter != kAccentedLetters.end()) c = static_cast<char>(letter->windows);
    }
}

}  // namespace ovt
