#include "tools/libraries/library_generator.h"

#include <map>
#include <set>

#include "app/structure_library/library_transfer.h"
#include "core/include/ovtcore.h"
#include "platform/cp1252.h"
#include "tools/libraries/record_values.h"

namespace ovt::libraries {
namespace {

const structlib::LibraryMessages kMessages{"Library generator", ""};

// QEMFUN's resistances of the library record in LIBREC1/LIBREC2: flat and
// sloped ceiling, main and second wall; the argument is the record's units.
constexpr int32_t kLibraryResistances[] = {28, 29, 30, 31};
constexpr int32_t kMetricUnits = 1;
// The floor header QEMFUN derives from the main wall (the header lists'
// "As main walls"), from the library record's wall while the caller context
// IODFLT(24) says a library record's form asks.
constexpr int32_t kFloorHeaderOp = 11, kHeaderAsMainWalls = 5;
constexpr std::size_t kCallerContext = 24;
constexpr int32_t kLibraryCaller = 1;

std::string apply(structlib::CLibRecord& record, const Block& block) {
    for (const Assignment& a : block.values) {
        if (a.member == "MainFloorHeaderCode")
            return "line " + std::to_string(a.line) + ": the storey header is made from the main wall";
        if (std::string why = assign(record, a); !why.empty()) return "line " + std::to_string(a.line) + ": " + why;
    }
    return {};
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The header between storeys of the record: insulated as its main wall (the
// wall's insulation, sheathing and cladding characters), as the header lists'
// "As main walls" makes a header of a wall; empty when the wall makes none.
std::string storeyHeaderOfMainWall() {
    DEVICE.IODFLT(kCallerContext) = kLibraryCaller;
    QEM001.QemRelFlg(72) = 0;
    QEM001.QemOpt(50) = kHeaderAsMainWalls;
    int32_t status = 0;
    QEMFUN(kFloorHeaderOp, status);
    DEVICE.IODFLT(kCallerContext) = 0;
    const std::string code = trimmed(QEM002.QemCod(27).view());
    return status == 0 && code != "0000000000" ? code : std::string();
}

// The resistances and codes the library form shows for the record's choices,
// and the storey header of its main wall.
std::string completeRecord(structlib::CLibRecord& record) {
    structlib::StructureLibrary one;
    one.Records = {record};
    one.RecordCount = 1;
    one.Locations = {structlib::CLibLocation{0, "-", "-", record.ZoneKey, -1, -1, -1, "", ""}};
    structlib::AppliedRecord applied;
    structlib::TransferRecord(one, "-", record.YearLimit, kMessages, applied);
    for (const int32_t op : kLibraryResistances) {
        int32_t status = kMetricUnits;
        QEMFUN(op, status);
    }
    record.FlatCeilingRsi = LIBREC1.LibRel(4);
    record.SlopedCeilingRsi = LIBREC1.LibRel(7);
    record.MainWallRsi = LIBREC1.LibRel(12);
    record.SecondWallRsi = LIBREC1.LibRel(16);
    record.FlatCeilingCode = trimmed(LIBREC2.LIBSTR(1).view());
    record.SlopedCeilingCode = trimmed(LIBREC2.LIBSTR(2).view());
    record.MainWallCode = trimmed(LIBREC2.LIBSTR(3).view());
    record.SecondWallCode = trimmed(LIBREC2.LIBSTR(7).view());
    record.MainFloorHeaderCode = storeyHeaderOfMainWall();
    if (record.MainFloorHeaderCode.empty())
        return "the main wall " + record.MainWallCode + " of " + platform::cp1252ToUtf8(record.ZoneKey) + " " +
               std::to_string(record.YearLimit) + " makes no storey header";
    return {};
}

// Each location's zone key; the reason when a location has none, two, or a
// zone names a location the directory lacks.
std::string zonesOfLocations(const LibrarySource& source, std::vector<structlib::CLibLocation>& locations) {
    std::map<std::string, std::string> zoneOf;
    for (const Zone& zone : source.zones) {
        for (const std::string& city : zone.locations) {
            const std::string stored = platform::utf8ToCp1252(city).bytes;
            if (!zoneOf.emplace(stored, platform::utf8ToCp1252(zone.key).bytes).second)
                return "line " + std::to_string(zone.line) + ": " + city + " is in two zones";
        }
    }
    std::set<std::string> known;
    for (structlib::CLibLocation& l : locations) {
        const auto zone = zoneOf.find(l.City);
        if (zone == zoneOf.end()) return "the location " + platform::cp1252ToUtf8(l.City) + " has no zone";
        l.ZoneKey = zone->second;
        known.insert(l.City);
    }
    for (const auto& [city, key] : zoneOf)
        if (!known.count(city))
            return "the zone " + platform::cp1252ToUtf8(key) + " names " + platform::cp1252ToUtf8(city) +
                   ", which is no location of the weather directory";
    return {};
}

}  // namespace

std::string generateLibrary(const LibrarySource& source, const std::vector<structlib::DirectoryLocation>& directory,
                            structlib::StructureLibrary& library) {
    library = structlib::StructureLibrary();
    library.Version = structlib::kCurrentVersion;
    library.Units = 0;
    library.buildLocations(directory);
    if (std::string why = zonesOfLocations(source, library.Locations); !why.empty()) return why;
    library.Records.clear();
    // The default house, over whose footprint the quick-entry routines work
    // out the resistance of the storey header they make.
    int32_t status = 0;
    QEMFUN(QEM_NEWHSE, status);
    QEMFUN(QEM_DEFHSE, status);
    for (const Zone& zone : source.zones) {
        for (const int32_t era : source.eras) {
            const auto eraBlock = source.eraBlocks.find(era);
            const auto group = source.groupBlocks.find({zone.group, era});
            if (eraBlock == source.eraBlocks.end()) return "no era " + std::to_string(era);
            if (group == source.groupBlocks.end())
                return "no group " + zone.group + " for the era " + std::to_string(era);
            structlib::CLibRecord record = structlib::newLibraryRecord();
            record.ZoneKey = platform::utf8ToCp1252(zone.key).bytes;
            record.YearLimit = era;
            for (const Block* block : {&source.common, &eraBlock->second}) {
                if (std::string why = apply(record, *block); !why.empty()) return why;
            }
            if (const auto climate = source.climateBlocks.find({zone.climate, era});
                climate != source.climateBlocks.end()) {
                if (std::string why = apply(record, climate->second); !why.empty()) return why;
            }
            if (std::string why = apply(record, group->second); !why.empty()) return why;
            if (std::string why = completeRecord(record); !why.empty()) return why;
            library.Records.push_back(std::move(record));
        }
    }
    if (library.Records.empty()) return "the source has no zone";
    library.RecordCount = int32_t(library.Records.size());
    library.RebuildZoneNames();
    return {};
}

}  // namespace ovt::libraries
