// ovthost's library-units and library-fix on the shipped standard library:
// saved as Lumiva's library window saves, refusals keeping the previous file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// Three folders keep the roles apart: home holds the shipped data the host starts from, files
// takes the libraries a test saves, and outputs is handed to runHost. The gtest fixture is built
// anew for each test, so a test that changed the library in its home could not disturb the next
// one.
class LibraryEditCommand : public ::testing::Test {
protected:
    LibraryEditCommand() { testing::copyShippedData(home.path()); }
    testing::HostRun run(std::vector<std::string> commands) {
        // The option has to stand before the first command, so it goes in at the front. The list
        // is taken by value, which leaves the caller's vector as it was.
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    std::string library() const { return (home.path() / "Dat/LVSTD.SLB").string(); }
    std::string out(const std::string& name) const { return (files.path() / name).string(); }
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

TEST_F(LibraryEditCommand, UnitsConvertEveryRecordAndImperialToUsChangesNothing) {
    testing::HostRun result = run({"library-units", library(), "imperial", out("IMP.SLB")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Converted 154 records from metric to imperial units"), std::string::npos) << result.out;
    result = run({"library", out("IMP.SLB")});
    EXPECT_NE(result.out.find("version 2, imperial units, 154 records"), std::string::npos) << result.out;

    // An imperial library already serves as a US one, so nothing is converted, yet the save must
    // still happen: US.SLB has to exist with the very bytes of IMP.SLB.
    result = run({"library-units", out("IMP.SLB"), "us", out("US.SLB")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("Nothing to convert: the library is in imperial units"), std::string::npos);
    EXPECT_EQ(testing::readWhole(out("US.SLB")), testing::readWhole(out("IMP.SLB")));

    // The way back is held only to its units and record count. Nothing here promises that values
    // converted twice return to their original bytes.
    result = run({"library-units", out("IMP.SLB"), "metric", out("BACK.SLB")});
    ASSERT_EQ(result.status, 0) << result.err;
    result = run({"library", out("BACK.SLB")});
    EXPECT_NE(result.out.find("version 2, metric units, 154 records"), std::string::npos) << result.out;
}

// A record's values are listed in its library's units, and labelled so.
TEST_F(LibraryEditCommand, ARecordIsLabelledInItsLibrarysUnits) {
    ASSERT_EQ(run({"library-units", library(), "imperial", out("IMP.SLB")}).status, 0);
    struct Case {
        std::string file, heating, ceiling;
    };
    // One record is read from both libraries, so the two listings must agree: 21.0 C x 1.8 + 32 =
    // 69.8 F.
    const Case cases[] = {
        {library(), "heating 21.0 C main floor", "RSI "},
        {out("IMP.SLB"), "heating 69.8 F main floor", "R "},
    };
    for (const Case& c : cases) {
        const testing::HostRun result = run({"library", c.file, "Ottawa Airport", "1985"});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find(c.heating), std::string::npos) << result.out;
        const std::size_t ceiling = result.out.find("ceiling code ");
        // Stops here if the label is absent, as the offset below would otherwise be counted from
        // npos.
        ASSERT_NE(ceiling, std::string::npos) << result.out;
        // The label is 13 characters long, so an offset of 24 skips it and 11 more, the code and
        // its blank. The unit must start in exactly that column.
        EXPECT_EQ(result.out.substr(ceiling + 24, c.ceiling.size()), c.ceiling) << result.out;
        EXPECT_NE(result.out.find("door " + c.ceiling), std::string::npos) << result.out;
    }
}

// The fix says what it did once it has done it: here nothing, the library
// being in order, then saved; no reminder to save what it saved.
TEST_F(LibraryEditCommand, TheShippedLibraryIsInOrderSoTheFixKeepsItsBytes) {
    const testing::HostRun result = run({"library-fix", library(), out("FIXED.SLB")});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(testing::readWhole(out("FIXED.SLB")), testing::readWhole(library()));
    // The whole output is compared, so an additional line, such as a reminder to save, fails the
    // test.
    EXPECT_EQ(result.out,
              "Nothing to fix: the foundation defaults of every record are in order\nSaved " + out("FIXED.SLB") + "\n");
    EXPECT_EQ(result.err, "");
}

TEST_F(LibraryEditCommand, RefusedSavesExitOneAndKeepThePreviousFile) {
    struct Case {
        std::vector<std::string> command;
        std::string target, message;
    };
    const Case cases[] = {
        {{"library-units", library(), "imperial", out("house.hdf")}, "house.hdf", "library was not saved"},
        {{"library-fix", library(), out("costs.CST")}, "costs.CST", "library was not saved"},
        {{"library-fix", library(), out("lvstd.slb")}, "lvstd.slb", "saved only by Lumiva"},
        {{"library-units", library(), "kelvin", out("k.slb")}, "k.slb", "metric, imperial or us, not kelvin"},
    };
    for (const Case& c : cases) {
        // The target exists before the run, so a refusal that came after the file was opened for
        // writing would show as lost content.
        files.write(c.target, "previous");
        const testing::HostRun result = run(c.command);
        EXPECT_EQ(result.status, 1) << c.target;
        // The two streams are joined because the case fixes the wording of the refusal, not the
        // stream it comes on.
        EXPECT_NE((result.out + result.err).find(c.message), std::string::npos) << c.target << ": " << result.err;
        EXPECT_EQ(files.read(c.target), "previous") << c.target;
    }
}

}  // namespace
}  // namespace ovt
