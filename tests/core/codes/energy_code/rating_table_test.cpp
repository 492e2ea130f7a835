/*
 * Checks the thermal resistance HERSTAB returns for a kind and a number of degree-days,
 * concentrating on the values at which the table moves to another row. The fixture copies PARM and
 * CONDAT before setting the startup constants and restores them afterwards.
 */
#include <gtest/gtest.h>

#include "core/codes/energy_code/rating_table.h"
#include "core/records/condat.h"
#include "core/records/parm.h"
#include "core/services/startup/startup_constants.h"

namespace ovt::testing {
namespace {

class RatingTable : public ::testing::Test {
protected:
    RatingTable() { setStartupConstants(); }
    ~RatingTable() override {
        PARM = parm_;
        CONDAT = condat_;
    }
    static float rsi(int32_t kind, float fahrenheitDegreeDays) {
        // PARM.DEGDAY is in Celsius degree-days, hence the division.
        PARM.DEGDAY = fahrenheitDegreeDays / 1.8f;
        float value = 0.0f;
        HERSTAB(kind, value);
        return value;
    }

private:
    ParmRecord parm_ = PARM;
    CondatRecord condat_ = CONDAT;
};

// The first row whose limit lies strictly below the degree-days, as
// 1 / (5.678263 U).
TEST_F(RatingTable, TheFirstRowBelowTheDegreeDaysGivesTheResistance) {
    struct Case {
        int32_t kind;
        float fahrenheit;
        float u;
    };
    // 12999 still gives 0.046 and 13000 gives 0.038, so a limit itself does not reach its row.
    // Zero degree-days give the same row as 1.
    for (const Case& c : {Case{1, 12600, 0.046f}, Case{2, 12600, 0.064f}, Case{1, 12999, 0.046f},
                          Case{1, 13000, 0.038f}, Case{2, 9000, 0.064f}, Case{2, 8999, 0.076f},
                          Case{1, 1, 0.085f}, Case{1, 0, 0.085f}, Case{2, 0, 0.140f}, Case{3, 12600, 0.046f}}) {
        EXPECT_NEAR(rsi(c.kind, c.fahrenheit), 1.0f / (5.678263f * c.u), 1e-4f) << c.kind << " " << c.fahrenheit;
    }
}

}  // namespace
}  // namespace ovt::testing
