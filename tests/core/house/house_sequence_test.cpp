// Houses opened one after another: what a load leaves in the records depends
// on the file alone, never on the house that was open before.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/house/house_file_format.h"
#include "core/house/house_file_handler.h"
#include "core/house/house_bytes.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/dirwth.h"
#include "core/records/energy_code.h"
#include "core/records/rawdat.h"
#include "core/services/units/units.h"
#include "core/house/house_71x_file.h"
#include "house_file_support.h"
#include "older_edition_file.h"

namespace ovt::testing {
namespace {

// Record k and the first byte where two copies differ, one per record.
std::vector<std::string> changed(const std::vector<std::vector<std::byte>>& a,
                                 const std::vector<std::vector<std::byte>>& b) {
    std::vector<std::string> found;
    for (std::size_t k = 0; k < a.size(); ++k) {
        const auto at = std::mismatch(a[k].begin(), a[k].end(), b[k].begin());
        if (at.first != a[k].end()) {
            found.push_back("record " + std::to_string(k) + " byte " + std::to_string(at.first - a[k].begin()));
        }
    }
    return found;
}

class HouseSequenceTest : public HouseFileTest {
protected:
    void SetUp() override {
        HouseFileTest::SetUp();
        // A new house, then one with every statement of the file, and the
        // full house as an 8.7x file.
        ASSERT_EQ(save("new.hdf"), 0);
        // Filling every statement also scribbles over the energy-code
        // tables and display factors that start-up and the units setting
        // own; they are put back once the files are written.
        const EcodeaRecord programTables = ECODEA;
        fillEveryStatement();
        ASSERT_EQ(save("full.hdf"), 0);
        OlderEditionFile older;
        older.edition = OlderEdition::Release87x;
        RAWDAT.GenDes(63) = 3;
        writeOlderEditionFile(pathOf("Houses/older.hdf"), older);
        // A version 7.1x file.
        General71x general;
        general.location = 1;
        general.weatherCity = text(DIRWTHC.CTYNAM(1));
        write71x(pathOf("Houses/old71.hse"), plainFile71x("7.10 ", general, {}));
        DEVICE.IODFLT(23) = kPlainHost;  // a host that opens version-7 files
        ECODEA = programTables;
        // The display factors and label lengths as the units setting gives
        // them with the texts loaded now (it skips a setting already made).
        METSET(0, "I");
        METSET(1, "M");
    }

    // Opens Houses/<name> as a host does; whether it loaded.
    bool open(const std::string& name) {
        FILNAM.HFILE1.assign(pathOf("Houses/" + name));
        int32_t success = 0;
        HSEHND(HSEHND_LOAD, success);
        return success == 1;
    }

    // The records after opening `second` with `first` open before it.
    std::vector<std::vector<std::byte>> afterLoading(const std::string& first, const std::string& second) {
        NEWHSE();
        EXPECT_TRUE(open(first)) << first;
        EXPECT_TRUE(open(second)) << second;
        return houseBytes();
    }
};

TEST_F(HouseSequenceTest, ALoadedHouseHoldsNothingOfTheHouseOpenBefore) {
    const std::string files[] = {"new.hdf", "full.hdf", "older.hdf", "old71.hse"};
    for (const std::string& second : files) {
        const auto alone = afterLoading("new.hdf", second);
        for (const std::string& first : files) {
            EXPECT_EQ(changed(alone, afterLoading(first, second)), std::vector<std::string>{})
                << first << " then " << second;
        }
    }
}

}  // namespace
}  // namespace ovt::testing
