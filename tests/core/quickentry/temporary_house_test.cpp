// QEMFUN 34, 35 and 36: the working house kept in "LocalTmp.HDF" of the
// home folder, read back, and removed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <cstring>
#include <string>

#include "core/house/house_fixture.h"
#include "core/house/new_house.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::testing {
namespace {

class TemporaryHouseTest : public HouseTest {
protected:
    void SetUp() override {
        HouseTest::SetUp();
        DEVICE.IODFLT(23) = kInteractiveProgram;
        DEVICE.IODFLT(35) = 0;
        DEVICE.IODFLT(40) = 0;
        FUELC01.NMAXFUEL = 80;
        FUELC01.NUMFUEL = 0;
        NEWHSE();
        RAWDAT.WTHRF = 3;
        RAWDAT.WTHREG = int16_t(DIRWTH.LOCREG(3));
        RAWCHR.WTHCTY = DIRWTHC.CTYNAM(3);
        QemOpt(27) = 2;  // a model the load's checks take as it is
        QemOpt(15) = 2;
        QemOpt(39) = 2;
        QemOpt(135) = 4;
        QemOpt(6) = 1;
        QEM001.QemRel(1) = 8.0f;
        QEM001.QemRel(2) = 10.0f;
        FILNAM.HOMDIR.assign(home.path().string() + "/");
        FILNAM.HFILE1.assign("C:\\Houses\\Mine.hdf");
        FILNAM.LSTHSE.assign("C:\\Houses\\Mine.hdf");
        int32_t ignored = 0;
        QEMFUN(36, ignored);  // nothing kept from an earlier test
    }
    static int32_t run(int32_t op) {
        int32_t status = -1;
        QEMFUN(op, status);
        return status;
    }
    std::filesystem::path kept() const { return home / "LocalTmp.HDF"; }

    ScriptedMessageBoxes boxes;
};

TEST_F(TemporaryHouseTest, SaveRestoreAndDelete) {
    QEM001.QemRel(7) = 20.5f;
    RAWDAT.APLFUL(1) = 2;
    EXPECT_EQ(run(34), 0);
    EXPECT_TRUE(std::filesystem::exists(kept()));
    EXPECT_EQ(text(FILNAM.HFILE1), "C:\\Houses\\Mine.hdf") << "the house keeps its own name";

    QEM001.QemRel(7) = 15.0f;   // the run changes the working house
    RAWDAT.APLFUL(1) = 3;       // and the appliance words, which survive the reload
    FILNAM.HFILE1.assign("elsewhere");
    EXPECT_EQ(run(35), 0);
    EXPECT_EQ(QEM001.QemRel(7), 20.5f);
    EXPECT_EQ(RAWDAT.APLFUL(1), 3);
    EXPECT_EQ(text(FILNAM.HFILE1), "C:\\Houses\\Mine.hdf");
    EXPECT_EQ(text(FILNAM.LSTHSE), "C:\\Houses\\Mine.hdf");

    EXPECT_EQ(run(36), 0);
    EXPECT_FALSE(std::filesystem::exists(kept()));
    boxes.clear();
    const Qem001Record before = QEM001;
    EXPECT_EQ(run(35), 35) << "nothing kept any more";
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_NE(boxes.shown()[0].text.find("Programmer error"), std::string::npos);
    EXPECT_EQ(std::memcmp(&before, &QEM001, sizeof before), 0);
}

TEST_F(TemporaryHouseTest, TheRestoredHouseIsTheSavedOne) {
    QEM001.QemRel(12) = 0.61f;
    QEM002.QemCod(3).assign("2311200000");
    RAWDAT.HTGCAP = 12.5f;
    // A first round trip brings the fixture's house into the form a load
    // gives it (address regions, footprint area); the second must keep it.
    ASSERT_EQ(run(34), 0);
    ASSERT_EQ(run(35), 0);
    ASSERT_EQ(run(34), 0);
    const auto model = std::make_unique<Qem001Record>(QEM001);
    const auto codes = std::make_unique<Qem002Record>(QEM002);
    const auto house = std::make_unique<RawdatRecord>(RAWDAT);
    QEM001.QemRel(12) = 0.9f;
    QEM002.QemCod(3).assign("0000000000");
    RAWDAT.HTGCAP = 3.0f;
    ASSERT_EQ(run(35), 0);
    EXPECT_EQ(std::memcmp(model.get(), &QEM001, sizeof QEM001), 0);
    EXPECT_EQ(std::memcmp(codes.get(), &QEM002, sizeof QEM002), 0);
    EXPECT_EQ(std::memcmp(house.get(), &RAWDAT, sizeof RAWDAT), 0);
}

TEST_F(TemporaryHouseTest, DeletingRemovesALinkNotItsTarget) {
    home.write("Houses/precious.hdf", "the user's house");
    std::filesystem::create_symlink(home / "Houses/precious.hdf", kept());
    EXPECT_EQ(run(36), 0);
    EXPECT_FALSE(std::filesystem::is_symlink(kept()));
    EXPECT_EQ(home.read("Houses/precious.hdf"), "the user's house");
}

TEST_F(TemporaryHouseTest, AHomeFolderTooLongForTheFileNameIsRefused) {
    FILNAM.HOMDIR.assign("/" + std::string(250, 'h') + "/");
    EXPECT_EQ(run(34), 34);
    EXPECT_EQ(run(35), 35);
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

using WeatherDirectoryTest = TemporaryHouseTest;

// QEMFUN 5: the weather directory the host names becomes the active one;
// a name longer than its field is refused, never cut.
TEST_F(WeatherDirectoryTest, TheNamedDirectoryBecomesTheActiveOne) {
    FILNAM.AltPath(1).assign(home.path().string() + "/Dat/");
    FILNAM.CURFIL(2).assign("WTH910.DIR");
    FILNAM.HFILN.assign(std::string(33, 'W'));
    int32_t status = -1;
    QEMFUN(5, status);
    EXPECT_EQ(status, 5);
    EXPECT_EQ(text(FILNAM.CURFIL(2)), "WTH910.DIR") << "the active directory stays";
    FILNAM.HFILN.assign("wth910.dir");
    FILNAM.HFILN(11) = '\0';
    QEMFUN(5, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(text(FILNAM.CURFIL(2)), "wth910.dir");
    EXPECT_EQ(text(FILNAM.OVTFIL(2)), "wth910.dir");
    EXPECT_GT(DIRWTH.NUMCTY, 0);
}

}  // namespace
}  // namespace ovt::testing
