// ovthost's structure library commands: `library FILE [LOCATION YEAR]` and
// the quick-entry description's Library line, on the shipped standard
// library.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

#include "app/structure_library/library_record.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

// The offset of member `member` of the first record in the bytes of a
// version-2 library whose texts are all shorter than 255 characters.
std::size_t firstRecordMember(const std::string& file, int member) {
    // The cursor into the file's bytes. The texts vary in length, so no offset can be fixed in
    // advance: everything ahead of the first record has to be stepped over in file order.
    std::size_t at = 0;
    // Four bytes are copied out rather than read through a pointer, since a position after texts
    // of odd lengths need not be aligned for an int32_t.
    auto number = [&] {
        int32_t v = 0;
        std::memcpy(&v, file.data() + at, 4);
        at += 4;
        return v;
    };
    // A text is one length byte and then its characters, so "ONTARIO 7B" moves the cursor by 1 +
    // 10 = 11. The cast to uint8_t keeps a length above 127 from turning negative where char is
    // signed.
    auto text = [&] { at += 1 + std::size_t(uint8_t(file[at])); };
    // The order of these four reads matters: the second gives the number of locations and the
    // fourth the number of zones, which bound the loops below. The first and third are read just
    // to move past them.
    number();
    const int32_t locations = number();
    number();
    const int32_t zones = number();
    at += 4 * 11;
    for (int k = 0; k < 10; ++k) text();
    at += 4 * 10;
    for (int32_t k = 0; k < zones; ++k) text();
    // A location's entry is a number, three texts, twelve bytes and two more texts. One entry
    // miscounted would shift the position of the first record and of each member in it.
    for (int32_t k = 0; k < locations; ++k) {
        number();
        for (int t = 0; t < 3; ++t) text();
        at += 4 * 3;
        for (int t = 0; t < 2; ++t) text();
    }
    // Stays 0, the start of the file, if the walk meets no member of that number, so a caller must
    // pass a number that forEachMember hands out.
    std::size_t found = 0;
    // Supplies the member types for the walk; the callback looks at the type of each member and
    // not at its value.
    structlib::CLibRecord probe;
    structlib::forEachMember(
        [&](int n, structlib::MemberName, const auto& m) {
            // Noted before the cursor moves on, so the result is the member's first byte. The walk
            // then runs on to the end without changing it.
            if (n == member) found = at;
            // The record's strings are stored in the same length-and-characters form as the
            // header's texts; a member of another type takes four bytes.
            if constexpr (std::is_same_v<std::decay_t<decltype(m)>, std::string>) text();
            else at += 4;
        },
        probe);
    return found;
}

// Googletest builds a new fixture for each test, so each one works on its own copy of the shipped
// data, and what it writes there or in its other folders does not reach the next.
class LibraryCommand : public ::testing::Test {
protected:
    // The folders are declared further down but are members, so they exist by the time this body
    // runs.
    LibraryCommand() { testing::copyShippedData(home.path()); }
    // Takes the list by value, so putting --home in front leaves the caller's list as it was.
    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }
    // The home's copy of the standard library. The tests that alter a library read this one and
    // write the altered bytes to another folder.
    std::string library() const { return (home.path() / "Dat/LVSTD.SLB").string(); }
    testing::TemporaryFolder home;
    testing::TemporaryFolder files;
    testing::TemporaryFolder outputs;
};

TEST_F(LibraryCommand, ListsTheZonesAndTransfersTheRecordOfALocationAndYear) {
    testing::HostRun result = run({"library", library()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("version 2, metric units, 154 records"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("ONTARIO 6                 12 locations, year limits 2025 2015 2005 1990 1977 1960 1945"),
              std::string::npos)
        << result.out;

    struct Case {
        std::string location, year, record;
    };
    // The record taken is the one with the lowest year limit not below the year. For Ontario 6,
    // 1985 lies above 1977 and so gets 1990, and 1990 itself still gets 1990. A year before the
    // oldest limit takes the oldest, 1900 giving 1945, and one past the newest takes the newest,
    // 2030 giving 2025. The second row also shows that the case of the letters does not matter.
    const Case cases[] = {
        {"Ottawa Airport", "1985", "Library record ONTARIO 6, year limit 1990"},
        {"ottawa airport", "1990", "Library record ONTARIO 6, year limit 1990"},
        {"Iqaluit", "1900", "Library record NORTH 8, year limit 1945"},
        {"Montreal Trudeau", "2030", "Library record QUEBEC 6, year limit 2025"},
    };
    for (const Case& c : cases) {
        result = run({"library", library(), c.location, c.year});
        ASSERT_EQ(result.status, 0) << result.err;
        EXPECT_NE(result.out.find(c.record), std::string::npos) << c.location << "\n" << result.out;
    }
    result = run({"library", library(), "Montreal Trudeau", "1970"});
    EXPECT_NE(result.out.find("heating fuel 1 type 1"), std::string::npos) << "electric baseboards\n" << result.out;
}

// A zone left with one location (the first of Ontario 7B's two moved to
// Ontario 7A) counts it as one location.
TEST_F(LibraryCommand, AZoneOfOneLocationSaysLocation) {
    std::string whole = testing::readWhole(library());
    // The zone names come before the locations in the file, so the first match is the zone's own
    // name and the second is the zone named in a location's entry. If the first search fails, npos
    // + 1 wraps to 0 and the second fails too, so one assertion covers both.
    const std::size_t zoneName = whole.find("ONTARIO 7B");
    const std::size_t firstLocation = whole.find("ONTARIO 7B", zoneName + 1);
    ASSERT_NE(firstLocation, std::string::npos);
    // Both names have ten characters, so the length byte stays right and nothing after it moves.
    whole.replace(firstLocation, 10, "ONTARIO 7A");
    const std::filesystem::path moved = files.write("MOVED.SLB", whole);
    const testing::HostRun result = run({"library", moved.string()});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.out.find("ONTARIO 7B                 1 location, year limits"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("ONTARIO 7A                 5 locations, year limits"), std::string::npos) << result.out;
}

// An unknown location is no failure: the run still exits 0, with the notice on the error stream
// and the record on the output.
TEST_F(LibraryCommand, AnUnknownLocationTakesTheFirstZoneAndSaysSo) {
    const testing::HostRun result = run({"library", library(), "Atlantis", "1950"});
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("Atlantis is not a location of the default library"), std::string::npos) << result.err;
    EXPECT_NE(result.out.find("Library record BC COAST 4, year limit 1960"), std::string::npos) << result.out;
}

TEST_F(LibraryCommand, ADamagedLibraryIsRefused) {
    const std::string whole = testing::readWhole(library());
    // Cut to its first third, the file ends before the data its header promises.
    const std::filesystem::path damaged = files.write("DAMAGED.SLB", whole.substr(0, whole.size() / 3));
    const testing::HostRun result = run({"library", damaged.string(), "Ottawa Airport", "1985"});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("cannot be read"), std::string::npos) << result.err;
}

// A record holding what the library's record form refuses: exit 1 naming the
// file, the record and the member, for the lookup and for the Library line
// of a description.
TEST_F(LibraryCommand, ARecordTheFormWouldRefuseIsRefusedNamingFileRecordAndMember) {
    const std::string whole = testing::readWhole(library());
    struct Case {
        int member;
        int32_t bits;
        std::string said;
    };
    // The bits column holds floats and integers alike as the four bytes to be written. A NaN needs
    // its own row because it compares false with both ends of a range. Where the expected text
    // stops after "0 to ", the upper end is left open.
    const Case cases[] = {
        {40, std::bit_cast<int32_t>(std::nanf("")), "record 1, WindowWidth: nan is not a number"},
        {2, std::bit_cast<int32_t>(1000.0f), "record 1, MainFloorHeatingTemp: 1000 is outside -20 to 37.7778"},
        {22, 999, "record 1, MainWallInsulation: 999 is outside 0 to "},
        {91, 999, "record 1, HeatingFuel: 999 is outside 0 to "},
        {94, 999, "record 1, WaterHeatingType: 999 is outside 0 to "},
        {5, INT_MAX, "record 1, SoilCondition: 2147483647 is outside 0 to "},
        {35, std::bit_cast<int32_t>(1e30f), "record 1, SecondWallRsi: 1e+30 is outside 0 to 35.222"},
        {40, std::bit_cast<int32_t>(-1.0f), "record 1, WindowWidth: -1 is outside 0 to 1000"},
        {175, std::bit_cast<int32_t>(1e30f), "record 1, Slab.Value1: 1e+30 is outside 0 to 35.222"},
        {190, std::bit_cast<int32_t>(-1.0f), "record 1, Crawl.Value3: -1 is outside 0 to 35.222"},
        {200, std::bit_cast<int32_t>(1e30f), "record 1, FullBasement.Value2: 1e+30 is outside 0 to 35.222"},
        {251, std::bit_cast<int32_t>(-2.0f), "record 1, WalkoutBasement.Value3: -2 is outside 0 to 35.222"},
        // A slab insulation beyond the house's list gave a house that saved and never reopened.
        {176, 13, "record 1, Slab.Choice1: 13 is outside 0 to 12"},
        {195, 22, "record 1, FullBasement.Choice1: 22 is outside 0 to 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        // Starts again from the whole library, so each file holds a single bad member. Four bytes
        // replace four, so offsets measured in the whole library hold in the copy.
        std::string damaged = whole;
        std::memcpy(damaged.data() + firstRecordMember(whole, c.member), &c.bits, 4);
        const std::filesystem::path file = files.write("DAMAGED.SLB", damaged);
        testing::HostRun result = run({"library", file.string(), "Ottawa Airport", "1985"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(file.string() + " is refused: " + c.said), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("Library record"), std::string::npos) << result.out;
        const std::filesystem::path plan =
            files.write("plan.txt", "Library = \"" + file.string() + "\"\nQemOpt(2) = 1985\n");
        // The same bad record reached through the description's Library line, which must be
        // refused with the same words about the member.
        result = run({"quick", plan.string(), "build", "calc"});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(c.said), std::string::npos) << result.err;
    }
}

// A crawl space's or basement's coverage of 0, which the library fix sets to
// 1: the library opens and library-fix repairs it; until then the record is
// refused, named with the member and the fix.
TEST_F(LibraryCommand, ACoverageTheFixRepairsOpensAndIsRefusedUntilFixed) {
    const std::string whole = testing::readWhole(library());
    struct Case {
        int member;
        const char* name;
    };
    const Case cases[] = {{185, "Crawl.Choice4"},
                          {198, "FullBasement.Choice4"},
                          {220, "ShallowBasement.Choice4"},
                          {242, "WalkoutBasement.Choice4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string unfixed = whole;
        const int32_t zero = 0;
        std::memcpy(unfixed.data() + firstRecordMember(whole, c.member), &zero, 4);
        const std::filesystem::path file = files.write("UNFIXED.SLB", unfixed);
        // The first record: the first zone's current practice.
        testing::HostRun result = run({"library", file.string(), "Atlantis", "2030"});
        EXPECT_EQ(result.status, 1) << result.out;
        // This refusal names the record by zone and year limit, where a value out of range is
        // reported as "record 1".
        EXPECT_NE(result.err.find(std::string("BC COAST 4 2025, ") + c.name + " holds an insulation coverage of 0"),
                  std::string::npos)
            << result.err;
        EXPECT_NE(result.err.find("is refused until library-fix repairs it"), std::string::npos) << result.err;
        EXPECT_EQ(result.out.find("Library record"), std::string::npos) << result.out;

        const std::filesystem::path fixed = files.path() / "FIXED.SLB";
        // The commands run in order within one run, so the lookup reads the file that library-fix
        // has just saved.
        result = run({"library-fix", file.string(), fixed.string(), "library", fixed.string(), "Atlantis", "2030"});
        ASSERT_EQ(result.status, 0) << result.err;
        // Searching backwards from position 0 can match only at 0, so this checks that the output
        // begins with the text.
        EXPECT_EQ(result.out.rfind("The Library has been fixed.\nSaved ", 0), 0u) << result.out;
        EXPECT_NE(result.out.find("Library record BC COAST 4, year limit 2025"), std::string::npos) << result.out;
    }
    // The slab's coverage, which the fix leaves alone, is still refused on reading.
    std::string slab = whole;
    const int32_t zero = 0;
    std::memcpy(slab.data() + firstRecordMember(whole, 179), &zero, 4);
    const std::filesystem::path file = files.write("SLAB.SLB", slab);
    // The fix has to read the library first, and a slab coverage of 0 is outside 1 to 5, so the
    // run ends in the refusal.
    const testing::HostRun result = run({"library-fix", file.string(), (files.path() / "OUT.SLB").string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("record 1, Slab.Choice4: 0 is outside 1 to 5"), std::string::npos) << result.err;
}

TEST_F(LibraryCommand, ADescriptionBuildsAndCalculatesAHouseFromALibraryRecord) {
    const std::filesystem::path plan = files.write("plan.txt", "Library = \"LVSTD.SLB\"\nQemOpt(2) = 1985\n");
    testing::HostRun result = run({"quick", plan.string(), "build", "calc"});
    ASSERT_EQ(result.status, 0) << result.err << result.out;
    EXPECT_NE(result.out.find(", year limit 1990, for "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("over the library defaults"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("Annual space heat + DHW energy consumption"), std::string::npos) << result.out;

    // The location number is checked while the description is read: quick alone fails, with no
    // build after it.
    const std::filesystem::path nowhere = files.write("nowhere.txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 999\n");
    result = run({"quick", nowhere.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("QemOpt(36) = 999 is not a location"), std::string::npos) << result.err;

    const std::filesystem::path missing = files.write("missing.txt", "Library = \"NONE.SLB\"\n");
    result = run({"quick", missing.string()});
    EXPECT_EQ(result.status, 1);
    EXPECT_NE(result.err.find("NONE.SLB cannot be read"), std::string::npos) << result.err;
}

// A Library line naming a folder, an empty file or a pipe: each refused with the library's message, none aborting
// the host or holding it.
TEST_F(LibraryCommand, ALibraryThatIsNoFileIsRefused) {
    const std::filesystem::path data = home.path() / "Dat";
    std::filesystem::create_directory(data / "FOLDER.SLB");
    // Opening the stream creates the file, and the temporary closes it at the end of the statement
    // with nothing written.
    std::ofstream(data / "EMPTY.SLB").flush();
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a host
    // that simply opened it would hang instead of reporting an error.
    ASSERT_EQ(mkfifo((data / "PIPE.SLB").c_str(), 0600), 0);
    for (const char* name : {"FOLDER.SLB", "EMPTY.SLB", "PIPE.SLB"}) {
        SCOPED_TRACE(name);
        const std::filesystem::path plan = files.write("plan.txt", std::string("Library = \"") + name + "\"\n");
        const testing::HostRun result = run({"quick", plan.string()});
        EXPECT_EQ(result.status, 1);
        EXPECT_NE(result.err.find(std::string(name) + " cannot be read: it is missing, damaged or not a library"),
                  std::string::npos)
            << result.err;
    }
}

}  // namespace
}  // namespace ovt
