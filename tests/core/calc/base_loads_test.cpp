/*
 * Checks the daily base loads against hand-worked figures, together with the dryer vent code, the
 * validity result and the messages. One table drives the main test, which runs each row from a
 * cleared box list and its own program mode. Two smaller tests cover the exact message texts and
 * the rounded default load.
 */
#include "core/calc/base_loads.h"

#include <gtest/gtest.h>

#include "core/records/rawdat.h"
#include "core/services/startup/core_state_fixture.h"

namespace ovt {
namespace {

class BaseLoadsTest : public testing::CoreStateTest {
protected:
    ~BaseLoadsTest() override { RAWDAT.programMode() = savedMode_; }

private:
    // Read when the fixture is built, before a test body changes the mode, so the destructor can
    // put it back.
    int16_t savedMode_ = RAWDAT.programMode();
};

// The fields stand in the order of the output arguments of computeBaseLoads; the brace lists in
// the table depend on that order.
struct Loads {
    float day, part12, part13, part14, extra, stove, dryer;
};

// The vent and the dryer load go in as well as out, so a row gives both sides. The refused gas
// dryer keeps its incoming 7.0, while the row without a dryer turns 9.0 into 0.
struct BaseLoadsCase {
    const char* name;
    int32_t mode, n, stoveFuel, dryerFuel, vent;
    float dryerIn;
    // A fuel stove for three takes 1.4514 from the day and from the middle part: 21.70933 becomes
    // 20.25793 and 12.73641 becomes 11.28501. A gas dryer vented outdoors takes 1.811576 from the
    // day and the extra instead, so the extra falls from 3.514461 to 1.702885. An electric dryer
    // vented indoors moves 1.958461 from the extra to the middle part and leaves the day
    // unchanged.
    Loads expected;
    int32_t ventOut;
    bool message;
};

// d(n) = 0.485518 n + 0.501907; base 11 + 8.5 (n - 1)^(1/3); parts 3:14:3 of
// (base - extra) / 20.
// By hand for three occupants: base 21.70933, d 1.958461, extra 3.514461,
// parts 2.72923, 12.73641, 2.72923.
const BaseLoadsCase kBaseLoadsCases[] = {
    {"four occupants use the fixed values", 1, 4, 1, 1, 1, 0.0f, {24, 3, 14, 3, 4, 0, 0}, 1, false},
    {"one occupant", 1, 1, 1, 1, 1, 0.0f,
     {11.0f, 1.268486f, 5.919601f, 1.268486f, 2.543425f, 0, 0}, 1, false},
    {"nobody in mode 4", 4, 0, 2, 2, 1, 3.0f, {5.5f, 0, 5.5f, 0, 0, 0, 0}, 1, false},
    {"a stove larger than the middle part moves nothing", 1, 30, 2, 1, 1, 0.0f,
     {37.11466f, 3.07368f, 14.34385f, 3.07368f, 16.62345f, 0, 0}, 1, false},
    {"fuel stove", 1, 3, 2, 1, 1, 0.0f,
     {20.25793f, 2.72923f, 11.28501f, 2.72923f, 3.514461f, 1.4514f, 0}, 1, false},
    {"vent 2 is reported and vented outdoors", 1, 3, 1, 1, 2, 0.0f,
     {21.70933f, 2.72923f, 12.73641f, 2.72923f, 3.514461f, 0, 0}, 1, true},
    {"no dryer", 1, 3, 1, 1, 5, 9.0f,
     {21.70933f, 3.022999f, 14.10733f, 3.022999f, 1.556f, 0, 0}, 5, false},
    {"gas dryer vented outdoors", 1, 3, 1, 2, 1, 0.0f,
     {19.89775f, 2.72923f, 12.73641f, 2.72923f, 1.702885f, 0, 1.811576f}, 1, false},
    {"electric dryer vented indoors", 1, 3, 1, 1, 3, 0.0f,
     {21.70933f, 2.72923f, 14.69487f, 2.72923f, 1.556f, 0, 0}, 3, false},
    {"gas dryer vented indoors is refused", 1, 3, 1, 2, 3, 7.0f,
     {21.70933f, 2.72923f, 12.73641f, 2.72923f, 3.514461f, 0, 7.0f}, 3, true},
    {"half loads in mode 4", 4, 3, 1, 1, 1, 0.0f,
     {10.85466f, 1.364615f, 6.368205f, 1.364615f, 1.757231f, 0, 0}, 1, false},
};

TEST_F(BaseLoadsTest, EdgeCasesAndWhetherTheResultsAreValid) {
    for (const BaseLoadsCase& c : kBaseLoadsCases) {
        boxes.clear();
        RAWDAT.programMode() = int16_t(c.mode);
        int32_t vent = c.vent;
        Loads out{};
        out.dryer = c.dryerIn;
        // Starting at -1 makes an expected stove load of 0 prove that the call wrote it.
        out.stove = -1.0f;
        const bool valid = computeBaseLoads(c.n, c.stoveFuel, c.dryerFuel, vent, out.day, out.part12, out.part13,
                                            out.part14, out.extra, out.stove, out.dryer);
        const Loads& e = c.expected;
        EXPECT_NEAR(out.day, e.day, 2e-3f) << c.name;
        EXPECT_NEAR(out.part12, e.part12, 2e-3f) << c.name;
        EXPECT_NEAR(out.part13, e.part13, 2e-3f) << c.name;
        EXPECT_NEAR(out.part14, e.part14, 2e-3f) << c.name;
        EXPECT_NEAR(out.extra, e.extra, 2e-3f) << c.name;
        EXPECT_NEAR(out.stove, e.stove, 2e-3f) << c.name;
        EXPECT_NEAR(out.dryer, e.dryer, 2e-3f) << c.name;
        EXPECT_EQ(vent, c.ventOut) << c.name;
        EXPECT_EQ(!boxes.shown().empty(), c.message) << c.name;
        // A message alone does not make the results invalid: vent 2 is reported but corrected to
        // 1, and only a dryer fuel above 1 with vent 3 returns false.
        EXPECT_EQ(valid, !(c.dryerFuel > 1 && c.vent == 3)) << c.name;
    }
}

TEST_F(BaseLoadsTest, MessagesNameTheFault) {
    int32_t vent = 2;
    float v[7] = {};
    BASELOADS(3, 1, 1, vent, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    // The vent is passed by reference and the first call has replaced the 2 with 1, so it is set
    // again for the second fault.
    vent = 3;
    BASELOADS(3, 1, 2, vent, v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
    ASSERT_EQ(boxTexts().size(), 2u);
    EXPECT_EQ(boxTexts()[0],
              "PROGRAM ERROR: Dryer vent=     2  Legal values are  (1,3,5), Value is being set to 1 "
              "= Vented Outdoors");
    EXPECT_EQ(boxTexts()[1], "Program ERROR, NOT ALLOWED TO VENT GAS DRYER Indoors, calculations invalid");
}

TEST_F(BaseLoadsTest, DefaultBaseLoadRoundedToOneDecimal) {
    struct ArcCase {
        int32_t n, stove, dryer;
        float load;
    };
    for (const ArcCase c : {ArcCase{3, 0, 0, 21.7f}, ArcCase{1, 1, 1, 9.6f}, ArcCase{1, 0, 0, 11.0f},
                            ArcCase{4, 1, 0, 21.3f}, ArcCase{2, 0, 1, 18.1f}}) {
        // Three occupants with both flags 0 give 21.70933, rounded to 21.7. Setting both flags for
        // one occupant lowers the load from 11.0 to 9.6.
        EXPECT_FLOAT_EQ(ARCBAS(c.n, c.stove, c.dryer), c.load) << c.n << " " << c.stove << c.dryer;
    }
}

}  // namespace
}  // namespace ovt
