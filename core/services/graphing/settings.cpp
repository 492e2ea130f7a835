// The graph settings block: its defaults, stores and fetches, the section
// indexes, the preset screen regions, the text primitive of the graph layer
// and the recovery message shown when a graph is drawn before its set-up.
#include "core/services/graphing/settings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

#include "core/records/graphing_state.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/graphing/graphing_routines.h"
#include "core/services/graphing/primitives.h"
#include "core/services/integer_part.h"

namespace ovt::graphing {
namespace {

// Words 1-72 after BINITT: the header, the general section (8-16) and the
// x (17-44) and y (45-72) axis sections.
constexpr std::array<float, 72> kDefaults{
    73, 8, 17, 45, 9, 28, 28,                 // header
    1, 0, 1, 1e30f, 0, 1, 0, 1, 1,            // general
    1, 1, 0, 1, 8, 0, 20, 5, 0, 2, 0, 0, 0,   // x axis, j 0-12
    150, 900, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0,  // x axis, j 13-27
    1, 1, 0, 1, 8, 0, 9, 5, 0, 2, 0, 0, 0,    // y axis, j 0-12
    125, 700, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0,  // y axis, j 13-27
};

constexpr int kFirstStorableWord = 7;

struct Region {
    float xlow, xhigh, ylow, yhigh;
};
constexpr std::array<Region, 13> kRegions{{
    {150, 900, 150, 700},  // whole page
    {150, 850, 525, 700},  // upper half
    {150, 850, 150, 325},  // lower half
    {150, 450, 525, 700},  // upper left quarter
    {650, 950, 525, 700},  // upper right quarter
    {150, 450, 150, 325},  // lower left quarter
    {650, 950, 150, 325},  // lower right quarter
    {150, 325, 525, 700},  // upper row, thirds
    {475, 650, 525, 700},
    {800, 975, 525, 700},
    {150, 325, 150, 325},  // lower row, thirds
    {475, 650, 150, 325},
    {800, 975, 150, 325},
}};

int32_t headerBase(int word) { return integerPart(AGSET.word(word)); }

// The recovery message's line, kept for the process.
constexpr int32_t kRecoveryX = 100;
constexpr int32_t kRecoveryTop = 767;
constexpr int32_t kRecoveryWrap = 750;
constexpr int32_t kRecoveryCallColumn = 17;
int32_t recoveryY = kRecoveryTop;

std::vector<int32_t> codesOf(std::string_view text) {
    std::vector<int32_t> codes;
    for (char c : text) codes.push_back(static_cast<unsigned char>(c));
    return codes;
}

void sendCodes(int32_t x, int32_t y, const std::vector<int32_t>& codes) {
    AGHTXT(x, y, static_cast<int32_t>(codes.size()), codes.data());
}

}  // namespace

float axisWord(int32_t axis, int j) { return AGFTCH(axis + j); }

int32_t labelKind(int32_t axis) {
    constexpr int kKindWord = 3;
    constexpr int kDataKindWord = 15;
    const int32_t kind = integerPart(axisWord(axis, kKindWord));
    return kind == 1 ? integerPart(axisWord(axis, kDataKindWord)) : kind;
}

bool isYAxis(int32_t axis) { return axis == headerBase(kYAxisBaseWord); }

void restartRecoveryLine() { recoveryY = kRecoveryTop; }

}  // namespace ovt::graphing

using ovt::AGSET;

void BINITT() {
    int32_t width = 0, height = 0;
    TKCELL(width, height);
    if (width == 0) {
        INITT(120);
        AGRECV(1);
    }
    for (int k = 1; k <= static_cast<int>(ovt::graphing::kDefaults.size()); ++k) {
        AGSET.word(k) = ovt::graphing::kDefaults[k - 1];
    }
}

void AGSTOR(const int32_t& k, const float& value) {
    if (k >= ovt::graphing::kFirstStorableWord && k <= ovt::AgsetRecord::kWords) AGSET.word(k) = value;
}

float AGFTCH(const int32_t& k) { return k >= 1 && k <= ovt::AgsetRecord::kWords ? float(AGSET.word(k)) : 0.0f; }

int32_t AGGIDX(const int32_t& j) { return ovt::graphing::headerBase(ovt::graphing::kGeneralBaseWord) + j; }
int32_t AGXIDX(const int32_t& j) { return ovt::graphing::headerBase(ovt::graphing::kXAxisBaseWord) + j; }
int32_t AGYIDX(const int32_t& j) { return ovt::graphing::headerBase(ovt::graphing::kYAxisBaseWord) + j; }

int32_t AGOTHR(const int32_t& axis) { return ovt::graphing::isYAxis(axis) ? AGXIDX(0) : AGYIDX(0); }

float AGFLOR(const float& a, const float& b) {
    float q = a / b;
    if (a < 0.0f) q -= 0.9999f;
    return std::trunc(q) * b;
}

float AGCEIL(const float& a, const float& b) {
    float q = a / b;
    if (a > 0.0f) q += 0.999f;
    return std::trunc(q) * b;
}

void AGHTXT(const int32_t& x, const int32_t& y, const int32_t& n, const int32_t* codes) {
    using namespace ovt::graphing;
    std::array<char, kTextFieldLength> text{};
    const int32_t count = std::clamp(n, 0, kTextFieldLength);
    for (int32_t i = 0; i < count; ++i) text[i] = codeCharacter(codes[i]);
    sendText(ovt::platform::GR_TEXT, x, y, std::string_view(text.data(), count));
}

void AGREGN(const int32_t& n) {
    using namespace ovt::graphing;
    if (n < 1 || n > static_cast<int32_t>(kRegions.size())) return;
    const Region& r = kRegions[n - 1];
    AGSET.word(AGXIDX(kScreenLow)) = r.xlow;
    AGSET.word(AGXIDX(kScreenHigh)) = r.xhigh;
    AGSET.word(AGYIDX(kScreenLow)) = r.ylow;
    AGSET.word(AGYIDX(kScreenHigh)) = r.yhigh;
}

void AGRECV(const int32_t& k) {
    using namespace ovt::graphing;
    int32_t width = 0, height = 0;
    TKCELL(width, height);
    auto heading = codesOf("ERROR RECOVERY:");
    heading.push_back(7);
    sendCodes(kRecoveryX, recoveryY, heading);
    sendCodes(kRecoveryX + kRecoveryCallColumn * width, recoveryY,
              codesOf(k == 2 ? "BINITT CALLED" : "INITT CALLED"));
    recoveryY -= height;
    if (recoveryY < height) recoveryY = kRecoveryWrap;
}

void AGUSER(const float& /*x*/, const float& /*y*/, const int32_t& /*i*/) {
    // The per-point hook of curves drawn with a negative line mode: a user's
    // drawing goes here; the library's own does nothing.
}

void AGDUMP() {
    ovt::ROUTSTR("");
    ovt::ROUTSTR(" Graph settings block AGSET, word and value");
    ovt::ROUTSTR("");
    constexpr int kPairsPerLine = 5;
    for (int first = 1; first <= ovt::AgsetRecord::kWords; first += kPairsPerLine) {
        const auto w = [first](int i) { return ovt::format::Value(AGSET.word(first + i)); };
        ovt::ROUTSTR(ovt::composeLine("(5(I8,1P,E12.5))", {first, w(0), first + 1, w(1), first + 2, w(2), first + 3,
                                                             w(3), first + 4, w(4)}));
    }
}

void AGCSTR(const int32_t* counted) {
    const int32_t n = std::min(counted[0], 80);
    if (n > 0) TKASCI(n, counted + 1);
}
