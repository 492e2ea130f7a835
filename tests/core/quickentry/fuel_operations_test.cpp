// QEMFUN 20 to 26: the selection lists of the rate blocks of each fuel and
// their removal, over a loaded fuel-cost table.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/house/house_snapshot.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/reptch.h"
#include "core/runs/quick_entry/quick_entry_routines.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_store.h"
#include "platform/temporary_folder.h"
#include "quick_entry_fixture.h"

namespace ovt::testing {
namespace {

class FuelOperationsTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        DEVICE.IODFLT(23) = 2000;  // the table stays as the test loads it
        FUELC01.NUMFUEL = 4;
        const int16_t fuels[] = {1, 2, 1, 3};
        const char* ids[] = {"ELEC-A", "GAS-A", "ELEC-B", "OIL-A"};
        const char* names[] = {"Residential", "Gas utility", "Time of use", "Heating oil"};
        for (int i = 1; i <= 4; ++i) {
            FUELC01.FUELTYP(i) = fuels[i - 1];
            FUELC02.FuelID(i).assign(ids[i - 1]);
            FUELC02.FUELNM(i).assign(names[i - 1]);
        }
        FUELC02.FCFiln.assign("C:\\FUEL\\RATES.CST");
        DEVICE.IODFLT(16) = 4;
    }
    static int32_t run(int32_t op) {
        int32_t status = -1;
        QEMFUN(op, status);
        return status;
    }
    static std::string item(int32_t list, int32_t k) {
        Chars<64> label{};
        GETTGL(list, k, label);
        return std::string(trimmed(label.view()));
    }
    HouseRestoredOnExit house;
};

TEST_F(FuelOperationsTest, ListsOfEachFuelsRateBlocks) {
    const int32_t electricity = run(20);
    ASSERT_GT(electricity, 0);
    EXPECT_EQ(item(electricity, 1), "ELEC-A   - Residential");
    EXPECT_EQ(item(electricity, 2), "ELEC-B   - Time of use");
    const int32_t oil = run(22);
    ASSERT_GT(oil, 0);
    EXPECT_NE(oil, electricity);
    EXPECT_EQ(item(oil, 1), "OIL-A    - Heating oil");
    EXPECT_EQ(run(25), 0);
    for (int32_t slot = 1; slot <= REPTCH.MaxQue; ++slot) {
        EXPECT_NE(REPTCH.QUENUM(slot), electricity);
        EXPECT_NE(REPTCH.QUENUM(slot), oil);
    }
}

TEST_F(FuelOperationsTest, NoTableNoList) {
    DEVICE.IODFLT(16) = 0;
    EXPECT_EQ(run(21), 0);
    FUELC02.FCFiln.assign("C:\\FUEL\\RATES.FLC");  // not a cost file: counts as not loaded
    DEVICE.IODFLT(16) = 4;
    FUELC01.FCFLdd = 1;
    EXPECT_EQ(run(23), 0);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
    EXPECT_EQ(run(26), 26);
    EXPECT_EQ(FUELC01.FCFLdd, 0);
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

using ShippedFuelCostsTest = FuelOperationsTest;

// The interactive program loads the house's fuel-cost file on demand: the
// shipped default file gives every fuel its list of at most 16 blocks.
TEST_F(ShippedFuelCostsTest, EachFuelListsTheShippedBlocks) {
    Kept<FilnamRecord> filnam{FILNAM};
    DEVICE.IODFLT(23) = kInteractiveProgram;
    DEVICE.IODFLT(16) = 0;
    FUELC01.NMAXFUEL = 80;
    FUELC01.NUMFUEL = 0;
    FILNAM.FCPTH.assign(std::string(OVT_PROGRAM_DIR) + "/Dat/FUELRATE.CST");
    for (int32_t op = 20; op <= 24; ++op) {
        const int32_t list = run(op);
        ASSERT_GT(list, 0) << "fuel " << op - 19;
        int32_t items = 0;
        Chars<64> label{};
        GETTGL(-list, items, label);
        EXPECT_GE(items, 1);
        EXPECT_LE(items, 16);
        const std::string first = item(list, 1);
        EXPECT_NE(first.find(" - "), std::string::npos) << first;
    }
    EXPECT_EQ(FUELC01.FCFLdd, 1);
    EXPECT_NE(std::string(FUELC02.FCFiln.view()).find("FUELRATE.CST"), std::string::npos);
    EXPECT_EQ(run(26), 26);
    EXPECT_EQ(FUELC01.FCFLdd, 1) << "reloaded";
    EXPECT_EQ(run(25), 0);
}

}  // namespace
}  // namespace ovt::testing

namespace ovt::testing {
namespace {

// In-memory lists in use in the core's list store.
int32_t listsInUse() {
    int32_t used = 0;
    for (int32_t slot = REPTCH.NaxQue + 1; slot <= REPTCH.MaxQue; ++slot) used += REPTCH.QUENUM(slot) != 0;
    return used;
}

// The rate dialog opened and closed many times in one session: it asks for
// the five lists, fills its boxes from them and removes them. Whether the
// data reloads at each operation (a file not named as a cost file) or once
// before the removal, no list outlives its opening, so every opening gets
// its full lists.
TEST_F(ShippedFuelCostsTest, ListsMadeAndRemovedManyTimesNeverRunOut) {
    Kept<FilnamRecord> filnam{FILNAM};
    TemporaryFolder folder;
    const std::filesystem::path shipped = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat/FUELRATE.CST";
    const std::filesystem::path renamed = folder / "rates.txt";
    std::filesystem::copy_file(shipped, renamed);
    DEVICE.LUNTAB(4) = DEVICE.LUNTAB(7) + 1;  // the fuel-cost file's unit, apart from the text file's
    DEVICE.IODFLT(23) = kInteractiveProgram;
    FUELC01.NMAXFUEL = 80;
    const auto openManyTimes = [](const std::filesystem::path& file, bool reloadBeforeRemoving) {
        DEVICE.IODFLT(16) = 0;
        FUELC01.NUMFUEL = 0;
        FILNAM.FCPTH.assign(file.string());
        const int32_t before = listsInUse();
        std::array<int32_t, 5> firstItems{};
        for (int opening = 1; opening <= 100; ++opening) {
            for (int32_t op = 20; op <= 24; ++op) {
                const int32_t list = run(op);
                ASSERT_GT(list, 0) << "opening " << opening << ", fuel " << op - 19;
                int32_t items = 0;
                Chars<64> label{};
                GETTGL(-list, items, label);
                int32_t& first = firstItems[std::size_t(op - 20)];
                if (opening == 1) first = items;
                ASSERT_GE(items, 1);
                ASSERT_EQ(items, first) << "opening " << opening << ", fuel " << op - 19;
            }
            if (reloadBeforeRemoving) { EXPECT_EQ(run(26), 26); }
            EXPECT_EQ(run(25), 0);
            ASSERT_EQ(listsInUse(), before) << "opening " << opening;
        }
    };
    {
        SCOPED_TRACE("reloaded at each operation");
        openManyTimes(renamed, false);
    }
    {
        SCOPED_TRACE("reloaded before the removal");
        openManyTimes(shipped, true);
    }
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
}

}  // namespace
}  // namespace ovt::testing
