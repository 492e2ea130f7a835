// ovthost's library-units on libraries whose records hold every number and
// choice of the record form at one end of its range, in either units: the
// converted library is taken by `library` and converts back, so a record
// valid in one units is valid in the other.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <type_traits>
#include <vector>

#include "app/structure_library/record_check.h"
#include "app/structure_library/record_units.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "library_fixture.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

const std::filesystem::path kShippedLibraryFile = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat/LVSTD.SLB";
constexpr std::array<const char*, 2> kUnitsWords{"metric", "imperial"};

enum class End { Low, High };

class LibraryUnitsCommand : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::startedCore());
        ASSERT_TRUE(shipped.OnOpenDocument(kShippedLibraryFile, testing::kMessages));
        testing::copyShippedData(home.path());
    }

    testing::HostRun run(std::vector<std::string> commands) {
        commands.insert(commands.begin(), {"--home", home.path().string()});
        return testing::runHost(commands, outputs.path());
    }

    // A library of `units` with one record per number or choice of the
    // form, that member at its `end` (a real at the last number the check
    // takes) and the rest as the shipped first record; a choice whose list
    // follows it takes its first item, as the form offers it.
    std::filesystem::path edgeLibrary(int32_t units, End end) {
        CLibRecord base = shipped.Records.front();
        if (units != 0) convertRecord(base, units);
        std::vector<CLibRecord> records;
        forEachMember(
            [&](int n, MemberName name, const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (!std::is_same_v<T, std::string>) {
                    constexpr bool integer = std::is_same_v<T, int32_t>;
                    const testing::Ends ends = testing::endsOf(base, n, integer, units);
                    if (!ends.held) return;
                    const double at = end == End::Low ? ends.low : ends.high;
                    const double inward = end == End::Low ? ends.high : ends.low;
                    CLibRecord record = base;
                    testing::setValue(record, n, integer ? at : testing::exactEnd(base, n, at, inward, units));
                    if (const std::optional<RecordFault> f = recordFault(record, units, true);
                        f && f->member != testing::memberText(name))
                        testing::resetMember(record, f->member);
                    records.push_back(record);
                }
            },
            base);
        StructureLibrary library = shipped;
        library.Records = records;
        library.RecordCount = int32_t(records.size());
        library.Units = units;
        const std::filesystem::path path =
            files.path() / (std::string(kUnitsWords[std::size_t(units)]) + (end == End::Low ? "-LOW.SLB" : "-HIGH.SLB"));
        EXPECT_TRUE(library.saveTo(path, testing::kMessages))
            << (library.Refusal ? describe(*library.Refusal) : "not written");
        return path;
    }

    testing::ScriptedMessageBoxes boxes;
    StructureLibrary shipped{1};
    testing::TemporaryFolder home, files, outputs;
};

TEST_F(LibraryUnitsCommand, EveryMemberAtEitherEndConvertsIntoTheOtherUnitsAndBack) {
    for (const int32_t units : {0, 1}) {
        for (const End end : {End::Low, End::High}) {
            const std::filesystem::path edges = edgeLibrary(units, end);
            const std::string other = kUnitsWords[std::size_t(1 - units)];
            const std::string trace = edges.filename().string() + " to " + other;
            const std::filesystem::path converted = files.path() / "CONVERTED.SLB", back = files.path() / "BACK.SLB";
            testing::HostRun result = run({"library-units", edges.string(), other, converted.string()});
            ASSERT_EQ(result.status, 0) << trace << ": " << result.err;
            result = run({"library", converted.string()});
            EXPECT_EQ(result.status, 0) << trace << ": " << result.err;
            EXPECT_NE(result.out.find(", " + other + " units, "), std::string::npos) << trace << ": " << result.out;

            result = run({"library-units", converted.string(), kUnitsWords[std::size_t(units)], back.string()});
            ASSERT_EQ(result.status, 0) << trace << " and back: " << result.err;
            result = run({"library", back.string()});
            EXPECT_EQ(result.status, 0) << trace << " and back: " << result.err;
        }
    }
}

}  // namespace
}  // namespace ovt::structlib
