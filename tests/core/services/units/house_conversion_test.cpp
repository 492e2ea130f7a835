// A whole-house conversion converts exactly the values of the table, each by
// its rule, and converting back restores them within what the factor pairs
// allow (they multiply to 1 within about 1e-5, not exactly).
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/units/units.h"
#include "tests/core/services/units/converted_fields.h"
#include "tests/core/services/units/house_fixture.h"

namespace ovt::testing {
namespace {

// Gives each field of the conversion table its own number, runs CONVRT over the whole house and
// compares each field with the table's rule. Snapshots cover the other direction: a byte that
// changes outside the listed fields fails the test. The way back starts from a second snapshot,
// taken while the house is imperial.
constexpr float kRoundTripTolerance = 2e-5f;

class HouseConversionTest : public UnitsTest {
protected:
    void SetUp() override {
        UnitsTest::SetUp();
        // Must come before the values are written, since it overwrites the records with its
        // pattern.
        buildHouse();
        rows = houseInputFields();
        for (ConvertedFields& row : resultFields()) rows.push_back(std::move(row));
        // Distinct values, all above the thresholds that leave a value alone.
        float value = 1.5f;
        for (const ConvertedFields& row : rows) {
            for (R4* field : row.fields) {
                *field = value;
                // The steps give 1.5, 2.231, 2.962 and so on, so a result computed from the wrong
                // field shows up.
                value += 0.731f;
            }
        }
    }

    std::set<const void*> tableFields() const {
        std::set<const void*> out;
        for (const ConvertedFields& row : rows) out.insert(row.fields.begin(), row.fields.end());
        return out;
    }

    // The framing modes the conversion sets for ceilings and exposed floors.
    std::set<const void*> framingModes() const {
        // buildHouse sets these three to 1 and the conversion to imperial makes them 2. They are
        // two-byte values, so they are kept apart from the four-byte room modes.
        return {&RAWDAT.CmpInt(1, 2, 1), &RAWDAT.CmpInt(1, 2, 2), &RAWDAT.CmpInt(4, 2, 1)};
    }
    std::set<const void*> roomFramingModes() const {
        return {&ROOMDAT.ROOMIA(1, 1, 2, 1), &ROOMDAT.ROOMIA(2, 4, 2, 1)};
    }

    std::vector<ConvertedFields> rows;
};

TEST_F(HouseConversionTest, TableNamesEachValueOnce) {
    // The set drops repeated addresses, so a field listed twice makes it smaller than this count.
    // Such a field would also lose its first number in SetUp.
    std::size_t count = 0;
    for (const ConvertedFields& row : rows) count += row.fields.size();
    EXPECT_EQ(tableFields().size(), count);
}

TEST_F(HouseConversionTest, MetricToImperialConvertsEveryTableValueByItsRuleAndNothingElse) {
    // Copied in the order of the rows, because the conversion overwrites the metric values that
    // toImperial needs.
    std::vector<std::vector<float>> before;
    for (const ConvertedFields& row : rows) {
        before.emplace_back();
        for (R4* field : row.fields) before.back().push_back(*field);
    }
    const HouseSnapshot snapshot;
    int32_t status = 0;
    CONVRT(kHouseToImperial, status);
    EXPECT_EQ(status, 0);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t k = 0; k < rows[r].fields.size(); ++k) {
            EXPECT_FLOAT_EQ(*rows[r].fields[k], toImperial(before[r][k], rows[r].rule))
                << rows[r].what << ", value " << k + 1;
        }
    }
    for (const void* mode : framingModes()) EXPECT_EQ(*static_cast<const I2*>(mode), 2);
    for (const void* mode : roomFramingModes()) EXPECT_EQ(*static_cast<const I4*>(mode), 2);
    std::set<const void*> changed = tableFields();
    // The room modes are four bytes wide like the table's values, so they can share the set; the
    // two-byte modes go in separately, which keeps the bytes next to them under check.
    changed.merge(roomFramingModes());
    EXPECT_EQ(snapshot.changesOutside(changed, framingModes()), "");
}

TEST_F(HouseConversionTest, ImperialToMetricRestoresEveryValueWithinTheFactorPairs) {
    std::vector<float> original;
    for (const ConvertedFields& row : rows) {
        for (R4* field : row.fields) original.push_back(*field);
    }
    int32_t status = 0;
    CONVRT(kHouseToImperial, status);
    // Taken with the framing modes already at 2, so the final check also requires that the way
    // back leaves them there.
    const HouseSnapshot imperial;
    CONVRT(kHouseToMetric, status);
    std::size_t k = 0;
    for (const ConvertedFields& row : rows) {
        for (R4* field : row.fields) {
            // The margin grows with the value: 100 may come back off by 0.002.
            EXPECT_NEAR(*field, original[k], kRoundTripTolerance * std::fabs(original[k])) << row.what;
            ++k;
        }
    }
    EXPECT_EQ(imperial.changesOutside(tableFields()), "");
}

}  // namespace
}  // namespace ovt::testing
