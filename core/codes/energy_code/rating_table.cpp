#include "core/codes/energy_code/rating_table.h"

#include <array>
#include <span>

#include "core/records/condat.h"
#include "core/records/parm.h"

namespace ovt::energy_code {

namespace {

// Rows of (Fahrenheit degree-day limit, U in Btu/(h ft2 F)); a row holds
// when its limit lies strictly below the degree-days, the last row when
// none does.
struct Row {
    float limit;
    float u;
};
constexpr std::array<Row, 7> kDetachedTable = {{{12999, 0.038f}, {8999, 0.046f}, {6499, 0.052f}, {4499, 0.058f},
                                                 {3499, 0.064f}, {2599, 0.076f}, {0, 0.085f}}};
constexpr std::array<Row, 6> kAttachedTable = {{{8999, 0.064f}, {7099, 0.076f}, {2999, 0.085f}, {2799, 0.100f},
                                                 {2599, 0.120f}, {0, 0.140f}}};
constexpr float kFahrenheitDegreeDays = 1.8f;
constexpr int kImperialUFactor = 8;  // CNVFAC: Btu/(h ft2 F) to W/(m2 K)

float tableU(std::span<const Row> rows, float fahrenheitDegreeDays) {
    for (const Row& row : rows) {
        if (row.limit < fahrenheitDegreeDays) return row.u;
    }
    return rows.back().u;
}

}  // namespace

float ratingReferenceRsi(int32_t kind, float degreeDays) {
    const float d = degreeDays * kFahrenheitDegreeDays;
    const float u = kind == kAttachedHouseTable ? tableU(kAttachedTable, d) : tableU(kDetachedTable, d);
    return 1.0f / (CONDAT.CNVFAC(kImperialUFactor) * u);
}

}  // namespace ovt::energy_code

void HERSTAB(const int32_t& kind, float& rsi) { rsi = ovt::energy_code::ratingReferenceRsi(kind, PARM.DEGDAY); }
