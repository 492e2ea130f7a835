// SPCE03 function 1 as a host's hot-water page uses it: sequences of
// sub-operations with the caller passing the state back, the alerts they
// raise (recorded by number), and the pilot and flue values.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/calc/equipment/equipment_functions.h"
#include "core/house/shipped_texts.h"
#include "core/records/device.h"
#include "core/services/texts/text_store.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {
namespace {

// Sub-operations of the page.
enum : int32_t {
    kFuelStep = 2,
    kEquipmentStep = 3,
    kTankStep = 4,
    kVolumeStep = 5,
    kCheckStep = 7,
    kRecalcStep = 8,
    kPilotStep = 9,
};

constexpr float kImperialGallon = 4.54609f;

float ef(float k, float c, float litres) { return k * (1.0f - litres * c); }

// The page's values, passed back on every call as a host does.
struct Page {
    std::array<int32_t, 9> I{};
    std::array<float, 4> R{};

    int32_t& fuel() { return I[1]; }
    int32_t& equipment() { return I[2]; }
    int32_t& tank() { return I[3]; }
    int32_t& calculated() { return I[4]; }
    float& volume() { return R[0]; }
    float& factor() { return R[1]; }

    Page& run(int32_t subOperation) {
        I[0] = subOperation;
        SPCE03(1, I.data(), R.data());
        return *this;
    }
};

class HotWaterPageTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(texts.loaded());
        DEVICE.IODFLT(42) = 0;
        DEVICE.IODFLT(44) = 0;
    }

    // The alert numbers of the boxes shown since the last call: each box is
    // matched by the first line of the hot-water alerts.
    std::vector<int32_t> alerts() {
        std::vector<int32_t> numbers;
        for (const ShownBox& box : boxes.shown()) {
            int32_t found = 0;
            for (int32_t n : {177, 500, 516, 517, 518}) {
                int32_t item = 1;
                Chars<64> first{};
                GETTGL(n, item, first);
                const std::string line(first.view().substr(0, first.view().find_last_not_of(' ') + 1));
                if (box.text.find(line) != std::string::npos) found = n;
            }
            numbers.push_back(found);
        }
        boxes.clear();
        return numbers;
    }

    // A page with the fuel chosen, in litres unless told otherwise.
    Page withFuel(int32_t fuel, int32_t unit = 1) {
        Page page;
        page.I[8] = unit;
        page.fuel() = fuel;
        return page.run(kFuelStep);
    }

    ShippedTexts texts;
    ScriptedMessageBoxes boxes;
};

TEST_F(HotWaterPageTest, FuelChoiceGivesTheDefaultHeaterTankAndFactor) {
    const struct {
        int32_t fuel, unit, equipment, tank;
        float volume, factor;
    } cases[] = {
        {1, 1, 2, 4, 189.3f, 0.8218f},
        {2, 1, 7, 3, 151.4f, 0.5711f},
        {3, 1, 2, 3, 151.4f, 0.5302f},
        {4, 2, 7, 3, 151.4f / kImperialGallon, 0.5711f},
        {5, 1, 2, 7, 0.0f, 0.3f},
        {6, 3, 2, 7, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Page page = withFuel(c.fuel, c.unit);
        EXPECT_EQ(page.equipment(), c.equipment) << c.fuel;
        EXPECT_EQ(page.tank(), c.tank) << c.fuel;
        EXPECT_EQ(page.I[7], c.tank) << c.fuel;
        EXPECT_FLOAT_EQ(page.volume(), c.volume) << c.fuel;
        EXPECT_FLOAT_EQ(page.factor(), c.factor) << c.fuel;
        EXPECT_EQ(page.calculated(), 1) << c.fuel;
        EXPECT_EQ(page.I[5], c.fuel) << c.fuel;
        EXPECT_EQ(page.I[6], 0) << c.fuel;
    }
    EXPECT_TRUE(alerts().empty());
}

TEST_F(HotWaterPageTest, SameFuelAgainKeepsThePage) {
    Page page = withFuel(2);
    page.equipment() = 5;
    page.volume() = 42.0f;
    page.run(kFuelStep);
    EXPECT_EQ(page.equipment(), 5);
    EXPECT_EQ(page.volume(), 42.0f);
}

TEST_F(HotWaterPageTest, EquipmentChoiceTakesItsTankAndFactor) {
    Page page = withFuel(2);
    page.equipment() = 2;
    page.run(kEquipmentStep);
    EXPECT_EQ(page.I[6], 2);
    EXPECT_EQ(page.tank(), 3);
    EXPECT_FLOAT_EQ(page.volume(), 151.4f);
    EXPECT_FLOAT_EQ(page.factor(), ef(0.63f, 0.0007936f, 151.4f));

    page.equipment() = 5;  // tankless
    page.run(kEquipmentStep);
    EXPECT_EQ(page.tank(), 7);
    EXPECT_EQ(page.volume(), 0.0f);
    EXPECT_FLOAT_EQ(page.factor(), 0.83f);

    page.calculated() = 0;  // a factor of the user's stays
    page.factor() = 0.77f;
    page.equipment() = 9;
    page.run(kEquipmentStep);
    EXPECT_FLOAT_EQ(page.volume(), 151.4f);
    EXPECT_EQ(page.factor(), 0.77f);
    EXPECT_EQ(page.calculated(), 0);

    Page electric = withFuel(1);
    electric.equipment() = 3;
    electric.run(kEquipmentStep);
    EXPECT_FLOAT_EQ(electric.factor(), ef(0.942f, 0.00025f, 189.3f));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(HotWaterPageTest, EquipmentWithoutFuelAlertsAndResets) {
    Page page;
    page.I[8] = 1;
    page.fuel() = 0;
    page.equipment() = 2;
    page.volume() = 50.0f;
    page.factor() = 0.6f;
    page.run(kEquipmentStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{177});
    EXPECT_EQ((std::array<int32_t, 4>{page.fuel(), page.equipment(), page.tank(), page.calculated()}),
              (std::array<int32_t, 4>{7, 1, 1, 1}));
    EXPECT_EQ(page.volume(), 0.0f);
    EXPECT_EQ(page.factor(), 0.0f);
}

TEST_F(HotWaterPageTest, TankChoiceTheEquipmentRefusesBringsBackThePrevious) {
    Page tankless = withFuel(2);
    tankless.equipment() = 5;
    tankless.run(kEquipmentStep);
    tankless.tank() = 4;
    tankless.run(kTankStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{516});
    EXPECT_EQ(tankless.tank(), 7);
    EXPECT_EQ(tankless.volume(), 0.0f);

    Page withTank = withFuel(2);
    withTank.volume() = 999.0f;
    withTank.tank() = 7;
    withTank.run(kTankStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{517});
    EXPECT_EQ(withTank.tank(), 3);
    EXPECT_FLOAT_EQ(withTank.volume(), 151.4f);

    withTank.I[7] = 1;  // the previous choice was a volume of the user's
    withTank.volume() = 123.0f;
    withTank.tank() = 7;
    withTank.run(kTankStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{517});
    EXPECT_EQ(withTank.tank(), 1);
    EXPECT_EQ(withTank.volume(), 123.0f);
}

TEST_F(HotWaterPageTest, AcceptedTankChoiceGivesItsVolumeAndFactor) {
    Page page = withFuel(2, 3);
    page.tank() = 5;
    page.run(kTankStep);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FLOAT_EQ(page.volume(), 227.1f / 3.78541f);
    EXPECT_FLOAT_EQ(page.factor(), ef(0.63f, 0.0006173f, 227.1f));  // equipment 7

    page.tank() = 1;  // a volume of the user's: nothing yet
    page.volume() = 10.0f;
    page.run(kTankStep);
    EXPECT_EQ(page.volume(), 10.0f);
    EXPECT_FLOAT_EQ(page.factor(), ef(0.63f, 0.0006173f, 227.1f));
}

TEST_F(HotWaterPageTest, VolumeEnteredCountsOnlyForAVolumeOfTheUsers) {
    Page page = withFuel(1, 2);
    page.volume() = 50.0f;
    page.run(kVolumeStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{518});
    EXPECT_FLOAT_EQ(page.factor(), 0.8218f);

    page.tank() = 1;
    page.run(kVolumeStep);
    EXPECT_TRUE(alerts().empty());
    EXPECT_FLOAT_EQ(page.factor(), ef(0.879f, 0.0003443f, 50.0f * kImperialGallon));

    Page tankless = withFuel(1);
    tankless.equipment() = 4;
    tankless.run(kEquipmentStep);
    tankless.tank() = 1;
    tankless.run(kVolumeStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{516});
}

TEST_F(HotWaterPageTest, CheckAndRecalculation) {
    Page page = withFuel(3);
    page.run(kCheckStep);
    EXPECT_EQ(alerts(), std::vector<int32_t>{518});
    page.calculated() = 0;
    page.run(kCheckStep);
    EXPECT_TRUE(alerts().empty());

    page.calculated() = 1;
    page.tank() = 1;
    page.volume() = 200.0f;
    page.run(kRecalcStep);
    EXPECT_FLOAT_EQ(page.factor(), ef(0.568f, 0.0004401f, 200.0f));
    page.tank() = 7;  // refused quietly, nothing restored
    page.run(kRecalcStep);
    EXPECT_EQ(page.tank(), 7);
    EXPECT_EQ(page.volume(), 200.0f);
    page.tank() = 6;
    page.run(kRecalcStep);
    EXPECT_FLOAT_EQ(page.volume(), 302.8f);
    EXPECT_FLOAT_EQ(page.factor(), ef(0.568f, 0.0004401f, 302.8f));
    EXPECT_TRUE(alerts().empty());
}

TEST_F(HotWaterPageTest, SecondDiagnosticsSwitchSilencesTheAlerts) {
    DEVICE.IODFLT(44) = 1;
    Page page = withFuel(2);
    page.tank() = 7;
    page.run(kTankStep);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(page.tank(), 3);
}

TEST_F(HotWaterPageTest, DataOutOfRangeAreReset) {
    for (std::array<int32_t, 2> data : {std::array<int32_t, 2>{9, 2}, {2, 12}, {3, 4}, {2, 1}, {0, 2}}) {
        Page page;
        page.fuel() = data[0];
        page.equipment() = data[1];
        page.tank() = 3;
        page.calculated() = 0;
        page.volume() = 151.4f;
        page.factor() = 0.6f;
        page.run(kCheckStep);
        EXPECT_EQ(alerts(), std::vector<int32_t>{500}) << data[0] << " " << data[1];
        EXPECT_EQ((std::array<int32_t, 4>{page.fuel(), page.equipment(), page.tank(), page.calculated()}),
                  (std::array<int32_t, 4>{7, 1, 1, 1}));
        EXPECT_EQ(page.volume(), 0.0f);
        EXPECT_EQ(page.factor(), 0.0f);
    }
}

TEST_F(HotWaterPageTest, DiagnosticsSwitchShowsTheOutOfRangeData) {
    DEVICE.IODFLT(42) = 1;
    DEVICE.IODFLT(44) = 1;
    Page page;
    page.fuel() = 9;
    page.equipment() = 2;
    page.run(kCheckStep);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find(" SpCe03 - on Leaving DHW data OUT OF RANGE"), std::string::npos);
    EXPECT_NE(boxes.shown()[0].text.find("numDHW(iFuel)    9    2    0"), std::string::npos) << boxes.shown()[0].text;
    EXPECT_EQ(page.fuel(), 7);
}

TEST_F(HotWaterPageTest, PilotAndFlueByUnits) {
    const struct {
        int32_t fuel, equipment, unit;
        float pilot, flue;
    } cases[] = {
        {2, 3, 1, 17.7f, 76.2f},   {2, 3, 2, 699.015f, 3.0f}, {4, 10, 1, 17.7f, 25.4f},
        {4, 10, 3, 699.015f, 1.0f}, {2, 2, 1, 0.0f, 76.2f},   {2, 7, 0, 0.0f, 3.0f},
        {2, 4, 1, 0.0f, 0.0f},     {2, 11, 1, 0.0f, 0.0f},    {1, 2, 1, 0.0f, 0.0f},
        {3, 2, 1, 0.0f, 101.6f},   {3, 2, 2, 0.0f, 4.0f},     {5, 2, 1, 0.0f, 127.0f},
        {6, 2, 1, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        Page page;
        page.fuel() = c.fuel;
        page.equipment() = c.equipment;
        page.I[8] = c.unit;
        page.R = {100.0f, 0.5f, -1.0f, -1.0f};
        page.run(kPilotStep);
        EXPECT_NEAR(page.R[2], c.pilot, 0.002f) << c.fuel << " " << c.equipment << " " << c.unit;
        EXPECT_NEAR(page.R[3], c.flue, 0.0001f) << c.fuel << " " << c.equipment << " " << c.unit;
        EXPECT_EQ(page.volume(), 100.0f);
    }
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::testing
