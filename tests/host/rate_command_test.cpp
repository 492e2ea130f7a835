// ovthost's rates command end to end: a generated house priced with the
// blocks named, its costs printed by calc and kept by its house file; the
// refusals.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Runs the host with a list of commands for each check and judges it by its exit status, its two
// captured texts and the files it leaves in outputs. A house is not carried from one run to the
// next except through a saved file, so the runs start with new or with open. The shipped data is
// copied into home for each test, which lets the last test rewrite the fuel library there. Costs
// are read back out of the printed text by cost(), so they are compared as printed.
class RateCommandTest : public ::testing::Test {
protected:
    RateCommandTest() { testing::copyShippedData(home.path()); }

    testing::HostRun run(std::vector<std::string> commands) {
        // Language is set ahead of the test's own commands because the checks look for English
        // words such as "Total" and "no rate".
        commands.insert(commands.begin(), {"--home", home.path().string(), "language", "en"});
        return testing::runHost(commands, outputs.path());
    }
    std::string output(const char* name) const { return (outputs.path() / name).string(); }

    // The cost calc prints on a fuel's line, the number that ends it; -1
    // when there is no such line (the lines rates prints end with a name).
    static double cost(const std::string& out, const std::string& fuel) {
        std::istringstream in(out);
        double found = -1.0;
        for (std::string line; std::getline(in, line);) {
            // The name must start the line and be followed by a space, so a longer word that
            // begins the same way does not match.
            if (line.rfind(fuel + " ", 0) != 0) continue;
            const std::string last = line.substr(line.find_last_of(' ') + 1);
            // A line such as "Electricity ON-EL23" ends in letters and is passed over, where
            // std::stod would throw; "no rate" is passed over too and leaves -1. When several
            // lines match, the last cost wins.
            if (!last.empty() && last.find_first_not_of("0123456789.") == std::string::npos) found = std::stod(last);
        }
        return found;
    }

    testing::TemporaryFolder home;
    testing::TemporaryFolder outputs;
};

TEST_F(RateCommandTest, AHousePricedWithTheNamedBlocksKeepsItsCostsInItsFile) {
    const testing::HostRun unpriced = run({"new", "build", "calc"});
    ASSERT_EQ(unpriced.status, 0) << unpriced.err;
    const std::size_t total = unpriced.out.find("\nTotal ");
    ASSERT_NE(total, std::string::npos) << unpriced.out;
    // The match begins at the line break before "Total", so the search for the line's end starts
    // one past it; " no rate" is the 8 characters before that end.
    EXPECT_EQ(unpriced.out.substr(unpriced.out.find('\n', total + 1) - 8, 8), " no rate") << "a new house has no rates";

    // The five words after rates go by position, electricity first and natural gas second, and 0
    // names no block. Since save comes before calc, the file is written before this run prints its
    // costs.
    const testing::HostRun priced =
        run({"new", "build", "rates", "ON-EL23", "ON-NG23", "0", "0", "0", "save", output("h.hdf"), "calc"});
    ASSERT_EQ(priced.status, 0) << priced.err;
    EXPECT_NE(priced.out.find("Electricity ON-EL23"), std::string::npos) << priced.out;
    EXPECT_NE(priced.out.find("Natural gas ON-NG23"), std::string::npos) << priced.out;
    const double electricity = cost(priced.out, "Electricity");
    EXPECT_GE(electricity, 12 * 40.0) << "at least the twelve monthly minimum charges";
    EXPECT_GT(cost(priced.out, "Natural gas"), 0.0);
    EXPECT_GT(cost(priced.out, "Total"), electricity);

    const testing::HostRun reopened = run({"open", output("h.hdf"), "calc"});
    ASSERT_EQ(reopened.status, 0) << reopened.err;
    // Exact equality holds for these doubles because both are parsed from printed text.
    EXPECT_EQ(cost(reopened.out, "Electricity"), electricity);
    EXPECT_EQ(cost(reopened.out, "Total"), cost(priced.out, "Total"));
}

TEST_F(RateCommandTest, ABlockIsNamedByItsIdOrItsPositionAmongTheFuelsBlocks) {
    const testing::HostRun byId = run({"new", "build", "rates", "ON-EL23", "0", "0", "0", "0", "calc"});
    ASSERT_EQ(byId.status, 0) << byId.err;
    // ON-EL23 is the fifth electricity block of the shipped library.
    const testing::HostRun byPosition = run({"new", "build", "rates", "5", "0", "0", "0", "0", "calc"});
    ASSERT_EQ(byPosition.status, 0) << byPosition.err;
    EXPECT_NE(byPosition.out.find("Electricity ON-EL23"), std::string::npos) << byPosition.out;
    EXPECT_EQ(cost(byPosition.out, "Electricity"), cost(byId.out, "Electricity"));
}

TEST_F(RateCommandTest, AWordThatNamesNoBlockOfItsFuelIsRefusedWithTheFuelsIds) {
    struct Case {
        std::vector<std::string> words;
        const char* listed;
    };
    // Each case spoils a different position, with an id of another fuel, a number too high and a
    // negative one; the id expected in the message belongs to the fuel of that position.
    const Case cases[] = {
        {{"ON-NG23", "0", "0", "0", "0"}, "ON-EL23"},  // a gas block given for electricity
        {{"0", "99", "0", "0", "0"}, "ON-NG23"},
        {{"0", "0", "-1", "0", "0"}, "BC-OI23"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> commands = {"new", "build", "rates"};
        commands.insert(commands.end(), c.words.begin(), c.words.end());
        const testing::HostRun result = run(commands);
        EXPECT_EQ(result.status, 1) << c.listed;
        EXPECT_NE(result.err.find("is no block of"), std::string::npos) << result.err;
        EXPECT_NE(result.err.find(c.listed), std::string::npos) << result.err;
    }
}

// A fuel library whose first block would price some quantity below zero is
// refused when it is read, naming the line, rather than give costs of a
// fuel below zero.
TEST_F(RateCommandTest, ALibraryWhoseBlockPricesBelowZeroIsRefused) {
    const std::filesystem::path library = home.path() / "Dat" / "FuelLib.FLC";
    // Every damaged library is made from this untouched text, so the damage of one case does not
    // carry into the next.
    const std::string shipped = testing::readWhole(library);
    const std::string first = "\"BC-EL23 \",\"BC electricity 2023 example   \",  1  1     0.0     6.400   675.0";
    // Without this check, a missing text would make the replace below throw std::out_of_range.
    ASSERT_NE(shipped.find(first), std::string::npos);
    // The first and third cases break one rule, as 9000 and 900 units both exceed the limit of
    // 675. Refusals print numbers without trailing zeros, -6.400 as -6.4.
    const struct {
        const char* what;
        const char* values;
        const char* refusal;  // the field named
    } cases[] = {
        {"a minimum charge covering 9000 units, above the first limit",
         "\"BC-EL23 \",\"BC electricity 2023 example   \",  1  1  9000.0     6.400   675.0",
         "the first units of rate block BC-EL23: 675"},
        {"a negative minimum charge", "\"BC-EL23 \",\"BC electricity 2023 example   \",  1  1     0.0    -6.400   675.0",
         "the minimum charge of rate block BC-EL23: -6.4"},
        {"a limit below the one before it",
         "\"BC-EL23 \",\"BC electricity 2023 example   \",  1  1   900.0     6.400   675.0",
         "the first units of rate block BC-EL23: 675"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string damaged = shipped;
        damaged.replace(damaged.find(first), first.size(), c.values);
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the host reads it.
        std::ofstream(library, std::ios::binary | std::ios::trunc) << damaged;
        const testing::HostRun result = run({"new", "build", "rates", "BC-EL23", "BC-NG23", "0", "0", "0", "calc"});
        EXPECT_EQ(result.status, 1) << result.out;
        EXPECT_NE(result.err.find(std::string("FuelLib.FLC refused: ") + c.refusal), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("could not be loaded"), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("Total"), std::string::npos) << result.out;
    }
    // A negative price of a later step.
    std::string damaged = shipped;
    // Only the price between the limits 675 and 99999 turns negative; the limits keep their rising
    // order.
    const std::string step = "675.0     0.095 99999.0     0.141";
    damaged.replace(damaged.find(step), step.size(), "675.0    -0.095 99999.0     0.141");
    std::ofstream(library, std::ios::binary | std::ios::trunc) << damaged;
    EXPECT_EQ(run({"new", "build", "rates", "BC-EL23", "0", "0", "0", "0"}).status, 1);
}

}  // namespace
}  // namespace ovt
