// A rating saved by the previous version of the program: the README's wizard
// house on a closed crawl space with its heat-recovery ventilator, whose
// ducts that version left in the basement the house does not have. Opened
// in this version with either host type, it calculates with the ducts where
// a generated house of its foundation has them, to the figures the wizard's
// house gives here, and the core says once where it took them; the file
// keeps what it holds until it is saved again, and then holds the space
// taken.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"
#include "tests/support/text_occurrences.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

const fs::path kPreviousRating = fs::path(OVT_SOURCE_DIR) / "tests/fixtures/WCRAWL-HRV-PREVIOUS.HDF";

class PreviousVersionRating : public ::testing::Test {
protected:
    // The fixture names its weather library relative to the program folder,
    // so the home folder is one.
    PreviousVersionRating() {
        testing::copyShippedData(home.path());
        fs::copy_file(kPreviousRating, house);
        fs::permissions(house, fs::perms::owner_write, fs::perm_options::add);
    }

    testing::HostRun run(const char* type, std::vector<std::string> commands) const {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", type});
        return testing::runHost(commands, outputs.path(), testing::Streams::Together);
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
    const fs::path house = files.path() / "WC.HDF";
};

TEST_F(PreviousVersionRating, CalculatesWithItsDuctsWhereItsFoundationPutsThem) {
    const std::string before = testing::readWhole(house);
    for (const char* type : {"2000", "2001"}) {
        SCOPED_TRACE(type);
        const testing::HostRun r = run(type, {"open", house.string(), "calc"});
        EXPECT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("\nTotal             126.70 GJ"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\nRating 69.0"), std::string::npos) << r.out;
        EXPECT_EQ(testing::occurrences(r.out, "A duct of the balanced ventilation system is placed"), 1u) << r.out;
        EXPECT_EQ(testing::occurrences(r.out, "The supply duct runs through the space: Basement; the calculation places it "
                                     "in: Other."),
                  1u);
        EXPECT_EQ(testing::occurrences(r.out, "The exhaust duct runs through the space: Basement; the calculation places "
                                     "it in: Other."),
                  1u);
        EXPECT_EQ(testing::readWhole(house), before) << "the file as the previous version saved it";
    }
}

// Saved again, the house holds the space its ducts were taken in: it
// calculates to the same figures without a word.
TEST_F(PreviousVersionRating, SavedAgainHoldsTheSpaceTaken) {
    const fs::path again = files.path() / "AGAIN.HDF";
    const testing::HostRun saved = run("2001", {"open", house.string(), "calc", "save", again.string()});
    ASSERT_EQ(saved.status, 0) << saved.out;
    const testing::HostRun r = run("2001", {"open", again.string(), "calc"});
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\nTotal             126.70 GJ"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nRating 69.0"), std::string::npos) << r.out;
    EXPECT_EQ(testing::occurrences(r.out, "A duct of the balanced"), 0u) << r.out;
}

}  // namespace
}  // namespace ovt
