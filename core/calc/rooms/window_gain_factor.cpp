#include "core/calc/rooms/window_gain_factor.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "core/calc/foundation/foundation_lines.h"
#include "core/records/parm.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

// Design gains through glass V(G, row, column), W/m2, for the four glass
// groups, by the design dry-bulb rows 29, 32, 35, 38, 41, 43 C and the
// orientation columns 1..5 (S, SE, E, NE, N) and horizontal. Columns 6..8
// (NW, W, SW) mirror 4, 3, 2. Group 4 has the first three rows only.
constexpr std::array<float, 6> kDryBulbRows{29.0f, 32.0f, 35.0f, 38.0f, 41.0f, 43.0f};
constexpr std::array<int, 4> kRowsOfGroup{6, 6, 6, 3};
constexpr int kHorizontal = 9;

using Row = std::array<float, 6>;  // columns 1..5 and horizontal
constexpr std::array<std::array<Row, 6>, 4> kDesignGain{{
    {{{167, 249, 278, 199, 107, 492},
      {173, 255, 284, 205, 114, 492},
      {189, 271, 300, 221, 129, 508},
      {205, 287, 315, 237, 148, 524},
      {211, 290, 322, 243, 151, 527},
      {227, 309, 337, 262, 158, 539}}},
    {{{145, 218, 243, 173, 95, 432},
      {148, 221, 246, 177, 95, 435},
      {178, 230, 255, 186, 107, 442},
      {167, 240, 265, 196, 117, 451},
      {170, 243, 268, 199, 120, 454},
      {180, 252, 278, 208, 129, 464}}},
    {{{98, 142, 161, 114, 63, 284},
      {98, 145, 161, 117, 63, 287},
      {107, 155, 170, 123, 73, 293},
      {114, 161, 177, 132, 79, 300},
      {123, 170, 186, 139, 82, 303},
      {123, 170, 186, 139, 88, 309}}},
    {{{132, 196, 221, 158, 85, 391},
      {132, 199, 221, 158, 85, 394},
      {142, 205, 230, 167, 95, 401},
      {},
      {},
      {}}},
}};

// Per glass group: the temperature coefficient E(G), W/(m2 K), and the
// shading coefficient S(G) of the glass the table was made for.
constexpr std::array<float, 4> kTemperatureCoefficient{5.91f, 3.46f, 2.56f, 2.5f};
constexpr std::array<float, 4> kTableShading{1.0f, 0.88f, 0.58f, 0.8f};
// Glass group by the glazing digit 1..8.
constexpr std::array<int, 8> kGlassGroup{1, 2, 4, 4, 2, 3, 3, 3};

constexpr float kTableSolarValue = 0.87f;
constexpr float kLeastRsi = 0.05f;
constexpr float kIndoorDesign = 24.0f;
constexpr float kVertical = 90.0f;
constexpr float kVerticalTolerance = 0.5f;

int glassGroup(std::string_view code) {
    const char d = code.empty() ? '2' : code.front();
    const int digit = d >= '1' && d <= '8' ? d - '0' : 2;
    return kGlassGroup[static_cast<std::size_t>(digit - 1)];
}

// Table column of orientation group o (1..8) or the horizontal column.
int tableColumn(int o) {
    if (o == kHorizontal) return 6;
    constexpr std::array<int, 8> mirrored{1, 2, 3, 4, 5, 4, 3, 2};
    return mirrored[static_cast<std::size_t>(std::clamp(o, 1, 8) - 1)];
}

// V(G, ., o) at the design dry-bulb temperature.
float designGain(int G, int o, float dryBulb) {
    const auto& rows = kDesignGain[static_cast<std::size_t>(G - 1)];
    const int last = kRowsOfGroup[static_cast<std::size_t>(G - 1)];
    const std::size_t col = static_cast<std::size_t>(tableColumn(o) - 1);
    if (dryBulb <= kDryBulbRows[0]) return rows[0][col];
    if (dryBulb >= kDryBulbRows[static_cast<std::size_t>(last - 1)]) return rows[static_cast<std::size_t>(last - 1)][col];
    std::size_t j = 1;
    while (dryBulb > kDryBulbRows[j]) ++j;
    const float t0 = kDryBulbRows[j - 1], t1 = kDryBulbRows[j];
    const float v0 = rows[j - 1][col], v1 = rows[j][col];
    return v0 + (v1 - v0) * (dryBulb - t0) / (t1 - t0);
}

}  // namespace

float coolingMonthRange() {
    const int m = RAWDAT.GenDes(12);
    if (m < 1 || m > 12) {
        foundation::route("(a,i6)", {" Cooling design month out of range, no daily range:", m});
        return 0.0f;
    }
    return PARM.TDIFM2(m);
}

float WGAINF(std::string_view code, int32_t group, float tilt, float& rsi, float solar) {
    rsi = std::max(rsi, kLeastRsi);
    const bool tilted = std::fabs(tilt - kVertical) > kVerticalTolerance;
    const int G = glassGroup(code);
    const float dryBulb = PARM.DCDBT;
    const float Tc = dryBulb - 0.5f * coolingMonthRange() - kIndoorDesign;
    const float E = kTemperatureCoefficient[static_cast<std::size_t>(G - 1)];
    const float S = kTableShading[static_cast<std::size_t>(G - 1)];
    auto factor = [&](int o) { return (designGain(G, o, dryBulb) - E * Tc) * (solar / kTableSolarValue) / S + Tc / rsi; };
    const int o = std::clamp<int>(group, 1, 8);
    float F = factor(o);
    if (tilted) {
        const float Fh = factor(kHorizontal);
        F += std::cos(tilt * std::numbers::pi_v<float> / 180.0f) * (Fh - F);
    }
    if (o == 1 || o == 2 || o == 8) F *= std::clamp(1.0f + 0.0375f * (PARM.WLAT - 40.0f), 0.7f, 1.3f);
    return F;
}

}  // namespace ovt
