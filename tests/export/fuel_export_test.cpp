// The fuel-cost entries as a host reaches them in libovtcore.so: its own
// block buffer read from and written to text files, handed to the core's
// table, and the table saved by the core.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/records/device.h"
#include "core/records/fcstrec.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/services/fuel/fcstfun.h"
#include "core/services/fuel/fuelhand.h"
#include "export/core_library.h"
#include "platform/temporary_folder.h"

namespace {

TEST(ExportedEntries, FuelCostEntriesAreExportedByName) {
    void* core = ovt::testing::coreLibrary();
    ASSERT_NE(core, nullptr) << dlerror();
    EXPECT_NE(dlsym(core, "FCSTFUN"), nullptr);
    EXPECT_NE(dlsym(core, "FUELHAND"), nullptr);
}

// Calls FCSTFUN with the name padded with blanks to its fixed width; resize would also cut a
// longer name to that width. Status starts at -1, so a call that never sets it cannot pass for the
// 0 the test expects.
int32_t fcstfun(int32_t op, const std::string& name, ovt::FcstrecRecord& buffer) {
    std::string field = name;
    field.resize(ovt::kFcstfunNameSize, ' ');
    int32_t status = -1;
    FCSTFUN(op, field.data(), buffer, status);
    return status;
}

// Drops everything up to and including the first line feed. Without a line feed, find gives npos,
// npos + 1 wraps to 0, and the whole text comes back.
std::string withoutHeader(const std::string& file) { return file.substr(file.find('\n') + 1); }

TEST(ExportedEntries, AHostsBlocksGoThroughAFileIntoTheTableAndOutAgain) {
    ovt::testing::TemporaryFolder folder;
    // These records are shared by every test in the process, so they are copied here and put back
    // at the end.
    const ovt::Fuelc01Record saved01 = FUELC01;
    const ovt::Fuelc02Record saved02 = FUELC02;
    const ovt::FilnamRecord savedFilnam = FILNAM;

    auto written = std::make_unique<ovt::FcstrecRecord>();
    const char* ids[] = {"E", "G", "O", "P", "W"};
    // The record's accessors count from 1 and the ids array from 0, hence k - 1. Each block gets
    // its own letter, type and rate, so swapped blocks would show; block 3, for example, is "O"
    // with type 3 and a rate of 1.5.
    for (int32_t k = 1; k <= 5; ++k) {
        written->FuelID(k).assign(ids[k - 1]);
        written->FUELNM(k).assign("host block");
        written->FUELTYP(k) = k;
        written->FUELUNT(k) = 1;
        written->FUELRT(k, 3) = 99999.0f;
        written->FUELRT(k, 4) = 0.5f * float(k);
    }
    written->blockCount = 5;
    ASSERT_EQ(fcstfun(ovt::FCSTFUN_WRITE, (folder / "host.cst").string(), *written), 0);

    // A second, fresh buffer takes the file, so the count of 5 has to come from the file and not
    // from what was written above.
    auto read = std::make_unique<ovt::FcstrecRecord>();
    ASSERT_EQ(fcstfun(ovt::FCSTFUN_READ, (folder / "host.cst").string(), *read), 0);
    EXPECT_EQ(read->blockCount, 5);
    ASSERT_EQ(fcstfun(ovt::FCSTFUN_SETCORE, "", *read), 0);
    EXPECT_EQ(FUELC01.NUMFUEL, 5);

    // FUELHAND has no name argument: the file to save is taken from HFILE1, which must be set
    // first. Success is 1 here, where FCSTFUN answers 0.
    FILNAM.HFILE1.assign((folder / "core.cst").string());
    int32_t status = -1;
    FUELHAND(ovt::FUELHAND_SAVE, status);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(DEVICE.RPTTYP, ovt::kHandlerDoneReportKind);
    // One file was written from the host's buffer and the other from the core's table, so equal
    // bodies show that the blocks came through reading, SETCORE and saving unchanged. The first
    // lines are left out of the comparison.
    EXPECT_EQ(withoutHeader(folder.read("core.cst")), withoutHeader(folder.read("host.cst")));

    FUELC01 = saved01;
    FUELC02 = saved02;
    FILNAM = savedFilnam;
}

}  // namespace
