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

std::string apply(structlib::CLibRecord& record, const Block& block) {
    for (const Assignment& a : block.values) {
        if (std::string why = assign(record, a); !why.empty()) return "line " + std::to_string(a.line) + ": " + why;
    }
    return {};
}

std::string trimmed(std::string_view text) {
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return std::string(text);
}

// The resistances and codes the library form shows for the record's choices.
void completeResistances(structlib::CLibRecord& record) {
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
            completeResistances(record);
            library.Records.push_back(std::move(record));
        }
    }
    if (library.Records.empty()) return "the source has no zone";
    library.RecordCount = int32_t(library.Records.size());
    library.RebuildZoneNames();
    return {};
}

}  // namespace ovt::libraries
