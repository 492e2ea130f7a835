// Every number and choice of a library record at both ends of what its
// record form takes, in a library of either units: written by the library's
// writer and read back, transferred into a house of either units (of the
// foundation kind a foundation member is for, and a wall height into a house
// with that level's wall), with the doors and windows a
// house takes from the record's defaults, the house holds what its forms
// take, and once the generator has built it, it saves and opens again. (A
// record the transfer refuses until the library fix repairs it, and a house
// the generator refuses with its message, are refused before anything is
// saved.)
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <type_traits>

#include "app/structure_library/library_transfer.h"
#include "app/structure_library/record_check.h"
#include "app/structure_library/record_units.h"
#include "core/include/ovtcore.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "library_fixture.h"
#include "platform/temporary_folder.h"
#include "platform/testing/scripted_message_boxes.h"

namespace ovt::structlib {
namespace {

using testing::endsOf;
using testing::Ends;
using testing::memberText;
using testing::resetMember;
using testing::setValue;
using testing::valueOf;

const std::filesystem::path kStandardLibrary = std::filesystem::path(OVT_PROGRAM_DIR) / "Dat/LVSTD.SLB";

constexpr int32_t kHouseMetric = 1, kHouseImperial = 2;

// The house's foundation type (QemOpt(7)) whose defaults a foundation group gives.
int32_t foundationType(std::string_view group) {
    if (group == "Slab") return 10;
    if (group == "Crawl") return 7;
    if (group == "FullBasement") return 1;
    if (group == "ShallowBasement") return 2;
    return group == "WalkoutBasement" ? 3 : 0;
}

// The storeys (QemOpt(3)) and foundation type of a house that builds the wall
// of level member n (WallHeight, members 44 to 53); 0 keeps the new house's.
struct WallOfLevel {
    int32_t storeys = 0, foundation = 0;
};
WallOfLevel wallOfLevel(int member) {
    constexpr int32_t kFirstWallHeight = 44, kOneAndAHalf = 2, kTwo = 3, kTwoAndAHalf = 4, kThree = 5;
    constexpr std::array<WallOfLevel, 10> kWalls{{{0, 7}, {0, 2}, {0, 1}, {0, 0}, {kTwo, 0}, {kThree, 0},
                                                  {kOneAndAHalf, 0}, {kTwoAndAHalf, 0}, {0, 2}, {0, 1}}};
    const int level = member - kFirstWallHeight;
    return level >= 0 && level < int(kWalls.size()) ? kWalls[std::size_t(level)] : WallOfLevel{};
}

int32_t stationNamed(const std::string& city) {
    for (int32_t s = 1; s <= DIRWTH.NUMCTY; ++s) {
        std::string name(DIRWTHC.CTYNAM(s).view());
        name.erase(name.find_last_not_of(' ') + 1);
        if (name == city) return s;
    }
    return 0;
}

// The end itself, or for a real the nearest number the check takes (the
// named end is rounded to six digits).
double heldEnd(CLibRecord r, int member, double end, double inward, int32_t units) {
    float v = float(end);
    for (int step = 0; step < 8; ++step) {
        setValue(r, member, v);
        if (!recordFault(r, units, true)) break;
        v = std::nextafter(v, float(inward));
    }
    return v;
}

class RecordIntoHouse : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(testing::startedCore());
        ASSERT_TRUE(shipped.OnOpenDocument(kStandardLibrary, testing::kMessages));
        city = shipped.Locations.front().City;
        for (const CLibRecord& r : shipped.Records)
            if (r.ZoneKey == shipped.Locations.front().ZoneKey) {
                base = r;
                break;
            }
    }

    // Why the house of `record` is refused, or empty when it builds, saves and opens again.
    std::string houseOf(const CLibRecord& record, int32_t libraryUnits, int32_t houseUnits, int32_t foundation,
                        int32_t storeys) {
        StructureLibrary library = shipped;
        library.Records = {record};
        library.RecordCount = 1;
        library.Units = libraryUnits;
        StructureLibrary read{1};
        if (!read.readFile(library.writeFile(testing::kMessages), testing::kMessages))
            return "the library's reader refuses what its writer wrote: " +
                   (read.Refusal ? describe(*read.Refusal) : std::string("damaged"));
        NEWHSE();
        DEVICE.weatherStation() = stationNamed(city);
        int32_t status = 0;
        QEMFUN(QEM_NEWHSE, status);
        QEMFUN(QEM_DEFHSE, status);
        QEM001.QemOpt(2) = 1985;
        QEM001.QemOpt(6) = houseUnits;
        if (foundation != 0) QEM001.QemOpt(7) = foundation;
        if (storeys != 0) QEM001.QemOpt(3) = storeys;
        AppliedRecord applied;
        const int32_t transferred = TransferRecord(read, city, 1985, testing::kMessages, applied);
        if (transferred == kTransferRefused) return {};
        if (transferred != 1) return "not transferred";
        QEMDFLT(1, status);
        if (status != 0) return "the defaults refused the record, code " + std::to_string(status);
        // The doors and windows the builder's detail dialogs take from the defaults.
        for (int32_t check : {CHK_DOORDF, CHK_DOORS, CHK_WINSAV}) QEMCHK(check, status);
        std::array<char, 256> why{};
        if (OvtQuickModelRefusal(why.data()) != 0) return std::string(why.data(), why.size());
        RAWDAT.GenDes(86) = 1;
        QEMFUN(QEM_DATFIX, status);
        if (status == 0) QEMFUN(QEM_BUILD, status);
        if (status != 0) return {};
        FILNAM.HFILE1.assign((files.path() / "WALK.HDF").string());
        int32_t ok = 0;
        HSEHND(3, ok);
        if (ok != 1) return "not saved";
        HSEHND(2, ok);
        return ok == 1 ? std::string() : "saved and not opened again";
    }

    testing::ScriptedMessageBoxes boxes;
    testing::TemporaryFolder files;
    StructureLibrary shipped{1};
    std::string city;
    CLibRecord base;
};

TEST_F(RecordIntoHouse, EveryMemberAtTheEndsOfItsFormGivesAHouseThatOpensAgain) {
    int walked = 0;
    for (const int32_t units : {0, 1}) {
        CLibRecord record = base;
        if (units != 0) convertRecord(record, units);
        forEachMember(
            [&](int n, MemberName name, const auto& member) {
                using T = std::decay_t<decltype(member)>;
                if constexpr (!std::is_same_v<T, std::string>) {
                    constexpr bool integer = std::is_same_v<T, int32_t>;
                    if (n == 1) return;  // the year limit chooses the record and goes nowhere else
                    const Ends ends = endsOf(record, n, integer, units);
                    if (!ends.held) return;
                    for (const auto& [end, inward] : {std::pair{ends.low, ends.high}, std::pair{ends.high, ends.low}}) {
                        CLibRecord walkedRecord = record;
                        setValue(walkedRecord, n, integer ? end : heldEnd(record, n, end, inward, units));
                        // A choice whose list follows this one takes its first item, as the form offers it.
                        if (const std::optional<RecordFault> f = recordFault(walkedRecord, units, true);
                            f && f->member != memberText(name))
                            resetMember(walkedRecord, f->member);
                        const WallOfLevel wall = wallOfLevel(n);
                        const int32_t foundation = wall.foundation != 0 ? wall.foundation : foundationType(name.group);
                        for (const int32_t houseUnits : {kHouseMetric, kHouseImperial}) {
                            const std::string why = houseOf(walkedRecord, units, houseUnits, foundation, wall.storeys);
                            EXPECT_EQ(why.find_first_not_of(std::string(1, '\0') + " "), std::string::npos)
                                << (units != 0 ? "imperial" : "metric") << " library, "
                                << (houseUnits == kHouseMetric ? "metric" : "imperial") << " house, " << name.group
                                << (name.group.empty() ? "" : ".") << name.name << " (member " << n
                                << ") = " << valueOf(walkedRecord, n) << ": " << why;
                        }
                    }
                    ++walked;
                }
            },
            record);
    }
    EXPECT_GT(walked, 200) << "the numbers and choices of both units";
}

}  // namespace
}  // namespace ovt::structlib
