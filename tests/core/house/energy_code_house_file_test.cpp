// ECHSEHND: the energy-code application's house file, loaded and saved as
// HSEHND does, the save recorded as the energy-code house path.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/house/energy_code_house_file.h"
#include "core/house/new_house.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "house_fixture.h"

namespace ovt::testing {
namespace {

// The weather reference, region and city all come from entry 3 of the library, so they agree with
// each other. The test with the blanked city name needs this to know what must be recovered.
class EnergyCodeHouseFile : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        DEVICE.IODFLT(23) = 2002;
        DEVICE.IODFLT(35) = 0;
        DEVICE.IODFLT(40) = 0;
        FUELC01.NMAXFUEL = 80;
        FUELC01.NUMFUEL = 0;
        NEWHSE();
        QEM001.QemOpt(27) = 2;  // a model whose ceilings and footprint the load's checks accept
        QEM001.QemOpt(15) = 2;
        QEM001.QemOpt(39) = 2;
        QEM001.QemOpt(135) = 4;
        QEM001.QemOpt(6) = 1;
        QEM001.QemRel(1) = 8.0f;
        QEM001.QemRel(2) = 10.0f;
        RAWDAT.WTHRF = 3;
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(3));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(3);
        std::filesystem::create_directories(home / "Houses");
    }

    // ECHSEHND takes its path from HFILE1, which must therefore be set before the call. Operation
    // 3 saves and 2 loads. Starting ok at -1 makes an outcome that was never set differ from both
    // 0 and 1.
    int32_t handle(int32_t op, const std::string& file) {
        FILNAM.HFILE1.assign(pathOf(file));
        int32_t ok = -1;
        ECHSEHND(op, ok);
        return ok;
    }
};

// The save records its path in ECFILE and must leave LSTHSE, the last ordinary house, alone.
// NEWHSE in between makes sure that the client name and weather reference found later were read
// from the file. HFILN receives the name without its folder.
TEST_F(EnergyCodeHouseFile, ASaveBecomesTheEnergyCodeHouseAndLoadsBack) {
    FILNAM.LSTHSE.assign("document.hdf");
    RAWCHR.HseId0(1).assign("Code house");
    ASSERT_EQ(handle(3, "Houses/code.ECD"), 1);
    EXPECT_EQ(text(FILNAM.ECFILE()), pathOf("Houses/code.ECD"));
    EXPECT_EQ(text(FILNAM.LSTHSE), "document.hdf");

    NEWHSE();
    ASSERT_EQ(handle(2, "Houses/code.ECD"), 1);
    EXPECT_EQ(text(RAWCHR.HseId0(1)), "Code house");
    EXPECT_EQ(RAWDAT.WTHRF, 3);
    EXPECT_EQ(text(FILNAM.HFILN), "code.ECD");
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(EnergyCodeHouseFile, ABlankCityNameIsRecoveredFromTheLibrary) {
    ASSERT_EQ(handle(3, "Houses/blank.ECD"), 1);
    std::string bytes = home.read("Houses/blank.ECD");
    const std::string stored(DIRWTHC.CTYNAM(3).view());
    const std::size_t at = bytes.find(stored);
    ASSERT_NE(at, std::string::npos);
    // Replaced by blanks of the same length, so that everything after the name keeps its position
    // in the file.
    bytes.replace(at, stored.size(), std::string(stored.size(), ' '));
    home.write("Houses/blank.ECD", bytes);
    NEWHSE();
    ASSERT_EQ(handle(2, "Houses/blank.ECD"), 1);
    EXPECT_EQ(RAWCHR.WTHCTY.view(), DIRWTHC.CTYNAM(3).view());
    EXPECT_EQ(RAWDAT.WTHREG, DIRWTH.LOCREG(3));
    EXPECT_FALSE(boxes.shown().empty()) << "the recovery is told";
}

// The missing file is tried first, while no box has been shown yet, because that failure must stay
// silent. A file cut at 3000 bytes is reported, and the open house keeps its client name.
TEST_F(EnergyCodeHouseFile, FailuresLeaveTheHouseAndTheEnergyCodePath) {
    FILNAM.ECFILE().assign("kept.ECD");
    RAWCHR.HseId0(1).assign("Open house");
    EXPECT_EQ(handle(2, "Houses/missing.ECD"), 0);
    EXPECT_TRUE(boxes.shown().empty()) << "a file that cannot be opened is not reported";

    ASSERT_EQ(handle(3, "Houses/whole.ECD"), 1);
    home.write("Houses/cut.ECD", home.read("Houses/whole.ECD").substr(0, 3000));
    // The successful save of whole.ECD has just put its own path here, so the value is set again
    // before the next failures.
    FILNAM.ECFILE().assign("kept.ECD");
    EXPECT_EQ(handle(2, "Houses/cut.ECD"), 0);
    ASSERT_FALSE(boxes.shown().empty());
    EXPECT_NE(boxes.shown().back().text.find("could not be read"), std::string::npos);
    EXPECT_EQ(text(RAWCHR.HseId0(1)), "Open house");

    EXPECT_EQ(handle(3, "No/Such/Folder/h.ECD"), 0);
    // An operation other than load and save returns 0 even though the file exists, and does not
    // touch the recorded path.
    EXPECT_EQ(handle(4, "Houses/whole.ECD"), 0);
    EXPECT_EQ(text(FILNAM.ECFILE()), "kept.ECD");
}

}  // namespace
}  // namespace ovt::testing
