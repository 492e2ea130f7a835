// A house made from a record of an unchanged new default library. A new
// record holds no main floor header height (0); taken as it was, the header
// between the storeys became a main wall of no area, which the house check
// drops, moving the second storey's wall into its place under the header's
// code and name: the house lost its wall (275 GJ where a 200 mm header gives
// 186). The house keeps the model's own header height instead, as it keeps
// its storey dimensions for a record's 0.
#include <gtest/gtest.h>

#include <string>

#include "app/structure_library/library_transfer.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "library_fixture.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

constexpr int32_t kTwoStoreys = 3;  // QemOpt(3)
constexpr int32_t kMainWalls = 2;
constexpr int32_t kYearBuilt = 1950;

class NewRecordHouse : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(testing::startedCore()); }

    // A new two-storey house of the library's first location, its record
    // applied as the house builder applies it, built and calculated; its
    // annual energy (GJ).
    float calculatedHouse(const StructureLibrary& library) {
        NEWHSE();
        int32_t status = 0;
        QEMFUN(QEM_NEWHSE, status);
        QEMFUN(QEM_DEFHSE, status);
        QEM001.QemOpt(2) = kYearBuilt;
        QEM001.QemOpt(3) = kTwoStoreys;
        modelHeader = QEM001.QemRel(131);
        AppliedRecord applied;
        EXPECT_EQ(TransferRecord(library, library.Locations.front().City, kYearBuilt, testing::kMessages, applied), 1);
        QEMDFLT(1, status);
        EXPECT_EQ(status, 0);
        QEMFUN(QEM_DATFIX, status);
        if (status == 0) QEMFUN(QEM_BUILD, status);
        EXPECT_EQ(status, 0);
        int32_t op = 3;
        CALRPT(op);
        EXPECT_EQ(RAWDAT.resultsFlag(), 1);
        return RAWDAT.GenDat(77);
    }

    static std::string wallName(int32_t k) {
        return std::string(RAWCHR.SectLbl(kMainWalls, std::size_t(k)).view().substr(0, 11));
    }

    testing::ScriptedMessageBoxes boxes;
    float modelHeader = 0;
};

TEST_F(NewRecordHouse, TheSecondStoreyKeepsItsWall) {
    StructureLibrary unchanged = testing::smallLibrary();
    const float energy = calculatedHouse(unchanged);
    EXPECT_GT(modelHeader, 0.0f);
    EXPECT_EQ(QEM001.QemRel(131), modelHeader) << "the new record gives no header height";
    ASSERT_EQ(RAWDAT.NCOMP(kMainWalls), 3);
    EXPECT_EQ(wallName(2), "MWhdr-02   ");
    EXPECT_EQ(wallName(3), "MainWall-03");
    EXPECT_GT(CALDAT.ARENT(kMainWalls, 2), 0.0f) << "the header";
    EXPECT_FLOAT_EQ(CALDAT.ARENT(kMainWalls, 3), CALDAT.ARENT(kMainWalls, 1)) << "two storeys alike";
    EXPECT_EQ(RAWCHR.CmpCod(kMainWalls, 3).view(), RAWCHR.CmpCod(kMainWalls, 1).view());

    StructureLibrary withHeader = unchanged;
    for (CLibRecord& record : withHeader.Records) record.MainFloorHeaderHeight = modelHeader * 1000.0f;  // mm
    EXPECT_FLOAT_EQ(calculatedHouse(withHeader), energy);
}

}  // namespace
}  // namespace ovt::structlib
