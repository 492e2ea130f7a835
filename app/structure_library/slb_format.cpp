// The .SLB file: one archive stream, no signature, no trailing data.
//
//   Version, LocationCount, RecordCount, ZoneNameCount      int32 each
//   from version 1: Units, HeaderInts[10], HeaderTexts[10], HeaderReals[10]
//   ZoneNameCount zone names                                 texts
//   LocationCount locations: Index, City, Region, ZoneKey, Reserved1..3,
//                            ReservedText1, ReservedText2
//   RecordCount records: members 0-174, and from version 2 members 175-259
//
// Integers are little-endian int32, reals IEEE singles, texts the archive's
// length-prefixed Windows-1252 bytes. A version above 2 is read as 2.
#include <type_traits>

#include "app/structure_library/library_messages.h"
#include "app/structure_library/record_form_limits.h"
#include "app/structure_library/structure_library.h"
#include "platform/archive.h"

namespace ovt::structlib {
namespace {

constexpr std::size_t kNumberBytes = 4;
constexpr std::size_t kShortestText = 1;  // the length byte of an empty text
// Comes to 4 + 3 + 12 + 2 = 21 bytes: the index, three empty texts, three reserved numbers and two
// more empty texts. It must follow any change to the fields of writeLocation and readLocation,
// because countsFit relies on it as a true minimum.
constexpr std::size_t kShortestLocation = 4 + 3 * kShortestText + 3 * 4 + 2 * kShortestText;

// The threshold is tied to kCurrentVersion itself, so raising that constant would also move the
// version from which the foundation members are expected in a file.
bool hasFoundations(int32_t version) { return version >= kCurrentVersion; }
bool hasHeader(int32_t version) { return version >= 1; }

bool stored(int member, int32_t version) { return member < kFoundationMembersFirst || hasFoundations(version); }

// The fewest bytes a record of the version takes (every text empty).
std::size_t shortestRecord(int32_t version) {
    // Only the members' types are looked at, never their values; the probe is there because
    // forEachMember needs a record to walk.
    CLibRecord probe;
    std::size_t bytes = 0;
    forEachMember(
        [&](int n, MemberName, const auto& member) {
            if (!stored(n, version)) return;
            // Decaying strips the const and the reference, without which no member would compare
            // equal to std::string and each text would count as four bytes.
            bytes += std::is_same_v<std::decay_t<decltype(member)>, std::string> ? kShortestText : kNumberBytes;
        },
        probe);
    return bytes;
}

// One overload per member type lets the generic lambdas below pick the encoding at compile time;
// put and get must stay paired type for type.
void put(platform::ArchiveWriter& out, int32_t v) { out.i32(v); }
void put(platform::ArchiveWriter& out, float v) { out.f32(v); }
void put(platform::ArchiveWriter& out, const std::string& v) { out.text(v); }
void get(platform::ArchiveReader& in, int32_t& v) { v = in.i32(); }
void get(platform::ArchiveReader& in, float& v) { v = in.f32(); }
void get(platform::ArchiveReader& in, std::string& v) { v = in.text(); }

// The file order of a record is the order in which forEachMember visits it, so reordering that
// walk changes the format for reading and writing alike.
void writeRecord(platform::ArchiveWriter& out, const CLibRecord& record, int32_t version) {
    forEachMember(
        [&](int n, MemberName, const auto& member) {
            if (stored(n, version)) put(out, member);
        },
        record);
}

// Members the version does not store are skipped without consuming bytes and keep the values the
// record was constructed with.
void readRecord(platform::ArchiveReader& in, CLibRecord& record, int32_t version) {
    forEachMember(
        [&](int n, MemberName, auto& member) {
            if (stored(n, version)) get(in, member);
        },
        record);
}

void writeLocation(platform::ArchiveWriter& out, const CLibLocation& l) {
    out.i32(l.Index);
    out.text(l.City);
    out.text(l.Region);
    out.text(l.ZoneKey);
    out.i32(l.Reserved1);
    out.i32(l.Reserved2);
    out.i32(l.Reserved3);
    out.text(l.ReservedText1);
    out.text(l.ReservedText2);
}

void readLocation(platform::ArchiveReader& in, CLibLocation& l) {
    l.Index = in.i32();
    l.City = in.text();
    l.Region = in.text();
    l.ZoneKey = in.text();
    l.Reserved1 = in.i32();
    l.Reserved2 = in.i32();
    l.Reserved3 = in.i32();
    l.ReservedText1 = in.text();
    l.ReservedText2 = in.text();
}

// The three counts fit in what remains after the header, each item at its
// shortest; checked before anything is sized.
bool countsFit(int64_t names, int64_t locations, int64_t records, int32_t version, std::size_t remaining) {
    // Negative counts go first because the casts below would turn them into huge unsigned numbers.
    // For example, 10 names, 2 locations and no records need at least 10 + 2 * 21 = 52 bytes.
    if (names < 0 || locations < 0 || records < 0) return false;
    // Counts are below 2^31 and items below 2^10 bytes: the sum fits in 64 bits.
    const uint64_t least = uint64_t(names) * kShortestText + uint64_t(locations) * kShortestLocation +
                           uint64_t(records) * shortestRecord(version);
    return least <= remaining;
}

}  // namespace

std::string describe(const ReadRefusal& refusal) {
    const RecordFault& f = refusal.fault;
    const std::string place = refusal.record == 0 ? "the header" : "record " + std::to_string(refusal.record);
    if (f.kind == RecordFault::Kind::NotANumber) return place + ", " + f.member + ": " + f.value + " is not a number";
    return place + ", " + f.member + ": " + f.value + " is outside " + f.low + " to " + f.high +
           ", the range of the library's record form";
}

// Returns the first fault in file order, the header before the records. Units is checked first
// because each record is then judged in those units; a layout without a header has no units of its
// own to check.
std::optional<ReadRefusal> StructureLibrary::firstRefusal(int32_t layout) const {
    if (hasHeader(layout) && (Units < 0 || Units >= coreListItems(kUnitsList))) {
        return ReadRefusal{0, {RecordFault::Kind::OutOfRange, "Units", std::to_string(Units), "0",
                               std::to_string(coreListItems(kUnitsList) - 1)}};
    }
    for (std::size_t k = 0; k < Records.size(); ++k) {
        // Records are reported from 1, which leaves 0 to mean the header in describe.
        if (auto fault = recordFault(Records[k], Units, hasFoundations(layout)))
            return ReadRefusal{int32_t(k + 1), std::move(*fault)};
    }
    return std::nullopt;
}

// Everything is read into a separate library and moved over only at the end, so a failed read
// leaves this one's contents as they were, apart from Refusal. On false, a set Refusal means a
// value out of bounds; an empty one means the bytes ran out or the counts did not fit.
bool StructureLibrary::readFile(const std::vector<uint8_t>& bytes, const LibraryMessages& messages) {
    platform::ArchiveReader in(bytes);
    Refusal.reset();
    StructureLibrary read(NoWindow);
    read.Version = in.i32();
    if (in.failed()) return false;
    if (read.Version > kCurrentVersion) showCoreMessage(messages, kNewerVersionRead);
    // Only the layout is capped: a file of version 3 is read by the rules of version 2 but keeps
    // Version 3, and writeFile later refuses to save it.
    const int32_t layout = read.Version > kCurrentVersion ? kCurrentVersion : read.Version;
    read.LocationCount = in.i32();
    read.RecordCount = in.i32();
    read.ZoneNameCount = in.i32();
    if (hasHeader(layout)) {
        read.Units = in.i32();
        for (int32_t& v : read.HeaderInts) v = in.i32();
        for (std::string& v : read.HeaderTexts) v = in.text();
        for (float& v : read.HeaderReals) v = in.f32();
    }
    if (in.failed() ||
        !countsFit(read.ZoneNameCount, read.LocationCount, read.RecordCount, layout, in.remaining())) {
        return false;
    }
    // Sizing is bounded by the file's own length, since countsFit has passed by now.
    read.ZoneNames.assign(std::size_t(read.ZoneNameCount), {});
    for (std::string& name : read.ZoneNames) name = in.text();
    read.Locations.assign(std::size_t(read.LocationCount), {});
    for (CLibLocation& location : read.Locations) readLocation(in, location);
    read.Records.assign(std::size_t(read.RecordCount), {});
    for (CLibRecord& record : read.Records) readRecord(in, record, layout);
    // Still needed after countsFit, which assumed empty texts; longer ones can run past the end.
    if (in.failed()) return false;
    // Runs before any conversion, so it judges what the file held and not the defaults filled in
    // below.
    Refusal = read.firstRefusal(layout);
    if (Refusal) return false;

    // Declining keeps the old version number, and the library loads as it stands.
    if (read.Version < kCurrentVersion) {
        const bool convert = NoWindow != 0 ? askYesNo(messages, messages.lookupConversionQuestion)
                                           : askCoreQuestion(messages, kConvertOldLibrary);
        if (convert) {
            read.Converted = 1;
            for (CLibRecord& record : read.Records) setNewFoundationDefaults(record);
            read.Version = kCurrentVersion;
            read.Modified = true;
            read.RecordChanged = 1;
        }
    }
    Locations = std::move(read.Locations);
    Records = std::move(read.Records);
    ZoneNames = std::move(read.ZoneNames);
    LocationCount = read.LocationCount;
    ZoneNameCount = read.ZoneNameCount;
    RecordCount = read.RecordCount;
    Units = read.Units;
    HeaderInts = read.HeaderInts;
    HeaderTexts = std::move(read.HeaderTexts);
    HeaderReals = read.HeaderReals;
    Version = read.Version;
    Converted = read.Converted;
    // A conversion can set this flag, but reading does not clear one that was already set;
    // RecordChanged below follows the same rule.
    Modified = Modified || read.Modified;
    RecordChanged = read.RecordChanged != 0 ? 1 : RecordChanged;
    return true;
}

// An empty result means refusal; a written file cannot be mistaken for one, as its version and
// counts alone take 16 bytes.
std::vector<uint8_t> StructureLibrary::writeFile(const LibraryMessages& messages) {
    if (Version > kCurrentVersion) {
        showCoreMessage(messages, kNewerVersionRefused);
        return {};
    }
    // Saved in the new version, the records take the foundation defaults
    // their version lacked, as a library converted while read does.
    if (Version < kCurrentVersion && askCoreQuestion(messages, kSaveInNewVersion)) {
        // Changes the library in memory as well as the file. Declining writes the old layout,
        // which omits the foundation members.
        Version = kCurrentVersion;
        for (CLibRecord& record : Records) setNewFoundationDefaults(record);
    }
    platform::ArchiveWriter out;
    out.i32(Version);
    out.i32(LocationCount);
    out.i32(RecordCount);
    out.i32(ZoneNameCount);
    if (hasHeader(Version)) {
        out.i32(Units);
        for (int32_t v : HeaderInts) out.i32(v);
        for (const std::string& v : HeaderTexts) out.text(v);
        for (float v : HeaderReals) out.f32(v);
        Converted = 0;
    }
    // The loops follow the counts just written, not the vectors' sizes, so the file agrees with
    // its own header; at() throws if a count exceeds its vector.
    for (int32_t k = 0; k < ZoneNameCount; ++k) out.text(ZoneNames.at(std::size_t(k)));
    for (int32_t k = 0; k < LocationCount; ++k) writeLocation(out, Locations.at(std::size_t(k)));
    for (int32_t k = 0; k < RecordCount; ++k) writeRecord(out, Records.at(std::size_t(k)), Version);
    return out.bytes();
}

}  // namespace ovt::structlib
