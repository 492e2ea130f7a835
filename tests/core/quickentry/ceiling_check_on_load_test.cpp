// Opening a house file runs the ceiling-height check on its quick-entry
// model and keeps the computed height as the house's building height.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/house/house_file_handler.h"
#include "core/house/house_fixture.h"
#include "core/house/new_house.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "support/record_bytes.h"

namespace ovt::testing {
namespace {

class CeilingCheckOnLoadTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        // The interactive program: its house files carry the quick-entry
        // model the check works on.
        DEVICE.IODFLT(23) = kInteractiveProgram;
        DEVICE.IODFLT(35) = 0;
        DEVICE.IODFLT(40) = 0;
        DEVICE.IODFLT(43) = 0;
        FUELC01.NMAXFUEL = 80;
        FUELC01.NUMFUEL = 0;
        NEWHSE();
        RAWDAT.WTHRF = 3;
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(3));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(3);
        std::filesystem::create_directories(home / "Houses");
    }

    int32_t handle(int32_t op) {
        FILNAM.HFILE1.assign(pathOf("Houses/low.hdf"));
        int32_t success = -1;
        HSEHND(op, success);
        return success;
    }

    // A two-storey metric house on a full basement: 0.6 + 0.25 + 2 x 2.44
    // + 0.2 = 5.93 m, with `ceiling` as its highest ceiling, typed or not.
    static void twoStoreys(float ceiling, bool typed = true) {
        QemOpt(3) = 2;
        QemOpt(6) = 1;
        QemOpt(7) = 1;
        QemOpt(63) = 1;
        QemOpt(149) = 1;  // client and mailing regions of the library
        QemOpt(150) = 1;
        QemOpt(27) = 1;  // all flat, under a roof the ceiling check accepts
        QemOpt(15) = 2;
        QemOpt(39) = 1;
        QemOpt(135) = 2;
        QEM001.QemRel(1) = 8.0f;  // a footprint the load's footprint step accepts
        QEM001.QemRel(2) = 10.0f;
        QEM001.QemRel(176) = 0.6f;
        QEM001.QemRel(130) = 0.25f;
        QEM001.QemRel(131) = 0.2f;
        QEM001.QemRel(180) = 2.44f;
        QEM001.QemRel(181) = 2.44f;
        QEM001.QemRel(241) = ceiling;
        QEM001.QemRelFlg(241) = typed ? 1 : 0;
    }
};

// The box speaks of a ceiling the user typed; one an earlier build wrote is
// brought up to date without a word.
TEST_F(CeilingCheckOnLoadTest, ATooLowCeilingTakesTheComputedHeight) {
    for (const bool typed : {true, false}) {
        SCOPED_TRACE(typed ? "typed" : "not typed");
        boxes.clear();
        twoStoreys(4.5f, typed);
        RAWDAT.BLDGHT() = 4.5f;
        ASSERT_EQ(handle(HSEHND_SAVE), 1);
        NEWHSE();
        DEVICE.CALDON = 0;
        ASSERT_EQ(handle(HSEHND_LOAD), 1);
        EXPECT_NEAR(valueAt<float>(RAWDAT, 35148), 5.93f, 1e-5f) << "RAWDAT bytes 35148-35151";
        EXPECT_NEAR(QEM001.QemRel(241), 5.93f, 1e-5f);
        EXPECT_NEAR(ECODAT.CaseRel(2, 241), 5.93f, 1e-5f);
        EXPECT_EQ(DEVICE.CALDON, 1);
        ASSERT_EQ(boxes.shown().size(), typed ? 1u : 0u);
        if (typed) { EXPECT_EQ(boxes.shown()[0].caption, "Ceiling height check"); }
    }
}

TEST_F(CeilingCheckOnLoadTest, AHighEnoughCeilingLoadsAsSaved) {
    twoStoreys(5.0f);
    RAWDAT.BLDGHT() = 5.0f;
    ASSERT_EQ(handle(HSEHND_SAVE), 1);
    NEWHSE();
    ASSERT_EQ(handle(HSEHND_LOAD), 1);
    EXPECT_EQ(RAWDAT.BLDGHT(), 5.0f);
    EXPECT_EQ(QEM001.QemRel(241), 5.0f);
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::testing
