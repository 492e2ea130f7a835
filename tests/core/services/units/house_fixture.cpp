/*
 * Builds the house that the unit conversion tests work on and guards the global records it lives
 * in. SetUp copies the bytes of the records and TearDown puts them back, so a test may change them
 * freely. buildHouse fills the numeric records with one byte pattern and then sets the counts,
 * types and modes on top. HouseSnapshot uses the same list of records to find bytes that changed
 * where they should not.
 */
#include "tests/core/services/units/house_fixture.h"

#include <cstring>
#include <sstream>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/energy_code.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt::testing {
namespace {

// Gives a writable view of the record itself, not a copy: filling or restoring the span changes
// the global.
template <typename Record>
std::span<unsigned char> recordBytes(Record& record) {
    return {reinterpret_cast<unsigned char*>(&record), sizeof(Record)};
}

std::vector<std::span<unsigned char>> numericRecords() {
    return {recordBytes(RAWDAT),  recordBytes(BSMT96), recordBytes(CALDAT),  recordBytes(SUMMR1),
            recordBytes(HRVDAT),  recordBytes(HEATPM), recordBytes(COOLCM),  recordBytes(ROOMDAT),
            recordBytes(RETSCR),  recordBytes(PARM)};
}

// Looked up by a record's position in houseRecords, so the order must match numericRecords,
// followed by RAWCHR and ECODEA.
constexpr const char* kRecordNames[] = {"RAWDAT", "BSMT96", "CALDAT", "SUMMR1", "HRVDAT", "HEATPM",
                                        "COOLCM", "ROOMDAT", "RETSCR", "PARM",   "RAWCHR", "ECODEA"};

void giveComponents() {
    constexpr int kCounts[][2] = {{1, 2}, {2, 1}, {4, 1}, {5, 1}, {6, 1}, {10, 1}, {15, 1}, {19, 2}, {26, 1}};
    // Cleared first because the pattern fill leaves a nonzero count in types not listed here.
    RAWDAT.NCOMP = {};
    for (const auto& [type, count] : kCounts) RAWDAT.NCOMP(type) = int16_t(count);
    // Framing modes (slot, entry, mode): a percentage for the ceilings, the
    // exposed floor and type 6; two dimensions for type 26 (code slot 18).
    constexpr int kFraming[][3] = {{1, 1, 1}, {1, 2, 1}, {4, 1, 1}, {6, 1, 1}, {18, 1, 3}};
    for (const auto& [slot, e, mode] : kFraming) RAWDAT.CmpInt(slot, 2, e) = int16_t(mode);
}

void giveFoundations() {
    // A patterned entry would otherwise read as a foundation type; only the first three are set
    // again below.
    for (int f = 1; f <= 24; ++f) BSMT96.iFndatn(f, 1) = 0;
    // A basement, a walkout and a slab, with 4, 3 and 5 surfaces and each
    // kind of exposed part.
    const int types[] = {2, 7, 3};
    // The stored number is three less than the surfaces named above: 1 stands for 4, 0 for 3 and 2
    // for 5.
    const int surfaces[] = {1, 0, 2};
    const int exposed[] = {1, 2, 0};
    for (int f = 1; f <= 3; ++f) {
        BSMT96.iFndatn(f, 1) = types[f - 1];
        BSMT96.surfaceCount(f) = surfaces[f - 1];
        BSMT96.iSpecExposed(f) = exposed[f - 1];
    }
}

void giveRooms() {
    ROOMDAT.NROOM = 2;
    constexpr int kCounts[][3] = {{1, 1, 1}, {1, 2, 2}, {1, 6, 1}, {1, 19, 1},
                                  {2, 4, 1}, {2, 5, 1}, {2, 8, 1}, {2, 26, 1}};
    ROOMDAT.NROOMC = {};
    for (const auto& [o, type, count] : kCounts) ROOMDAT.NROOMC(o, type) = count;
    // Both room modes start at 1, so a test can see the conversion to imperial turn them into 2.
    ROOMDAT.ROOMIA(1, 1, 2, 1) = 1;
    ROOMDAT.ROOMIA(2, 4, 2, 1) = 1;
}

void giveEquipmentAndResults() {
    RAWCHR.HTPUMP(1) = 'Y';
    RAWCHR.foundationLetters(1) = 'C';
    RAWDAT.VNTTYP = 2;
    RAWDAT.resultsFlag() = 1;
    RAWDAT.GenDes(42) = 3;
    RAWDAT.GenDes(43) = 3;
    RAWDAT.GenDes(62) = 2;
    RETSCR.PVCNT = 1;
    CALDAT.BSMTFL = 1;
}

}  // namespace

// Saving, restoring and snapshots pair records by position, so the order must be the same on each
// call. ECODEA is included here but is not filled by buildHouse, which leaves its contents as they
// were.
std::vector<std::span<unsigned char>> houseRecords() {
    std::vector<std::span<unsigned char>> records = numericRecords();
    records.push_back(recordBytes(RAWCHR));
    records.push_back(recordBytes(ECODEA));
    return records;
}

// The number a four-byte real holds after buildHouse, made by copying the pattern bytes rather
// than by converting a number.
float patternReal() {
    float value;
    const unsigned char bytes[4] = {kPattern, kPattern, kPattern, kPattern};
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Thirteen addresses: three hot water values and two fuel uses for each of five columns. The order
// is fixed, so callers can match values by index.
std::vector<R4*> gallonValues() {
    std::vector<R4*> out{&RAWDAT.DHWUSE, &RAWDAT.DHWVOL(1), &RAWDAT.DHWVOL(2)};
    for (int c = 1; c <= 5; ++c) out.insert(out.end(), {&SUMMR1.fuelUse(3, c), &SUMMR1.fuelUse(4, c)});
    return out;
}

HouseSnapshot::HouseSnapshot() {
    for (std::span<unsigned char> record : houseRecords()) bytes_.emplace_back(record.begin(), record.end());
}

// Returns an empty string when the records differ from the snapshot only inside the given fields.
// The three sets hold start addresses of fields four, two and one byte wide; passing a field in
// the wrong set would hide a change next to it or report an allowed one.
std::string HouseSnapshot::changesOutside(const std::set<const void*>& fields4, const std::set<const void*>& fields2,
                                          const std::set<const void*>& fields1) const {
    std::set<const unsigned char*> allowed;
    auto allow = [&](const std::set<const void*>& fields, int width) {
        for (const void* field : fields) {
            // Works byte by byte: a four-byte field at address p allows p to p + 3.
            for (int k = 0; k < width; ++k) allowed.insert(static_cast<const unsigned char*>(field) + k);
        }
    };
    allow(fields4, 4);
    allow(fields2, 2);
    allow(fields1, 1);
    std::ostringstream out;
    const std::vector<std::span<unsigned char>> records = houseRecords();
    for (std::size_t r = 0; r < records.size(); ++r) {
        for (std::size_t b = 0; b < records[r].size(); ++b) {
            if (records[r][b] != bytes_[r][b] && !allowed.contains(&records[r][b])) {
                out << kRecordNames[r] << " byte " << b << "; ";
                // Names only the first unexpected byte of a record, then goes on to the next
                // record, which keeps the message short.
                break;
            }
        }
    }
    return out.str();
}

void UnitsTest::SetUp() {
    TextStoreTest::SetUp();
    for (std::span<unsigned char> record : houseRecords()) saved_.emplace_back(record.begin(), record.end());
}

// Copies the saved bytes back before the base class cleans up, so the next test does not inherit
// this house.
void UnitsTest::TearDown() {
    const std::vector<std::span<unsigned char>> records = houseRecords();
    for (std::size_t r = 0; r < records.size(); ++r) std::memcpy(records[r].data(), saved_[r].data(), saved_[r].size());
    TextStoreTest::TearDown();
}

// The fills must come first, since they would wipe out the counts and letters set by the calls
// after them. Calling it again resets the numeric records and RAWCHR, which lets a test loop over
// cases.
void UnitsTest::buildHouse() {
    for (std::span<unsigned char> record : numericRecords()) std::memset(record.data(), kPattern, record.size());
    std::memset(&RAWCHR, ' ', sizeof RAWCHR);
    giveComponents();
    giveFoundations();
    giveRooms();
    giveEquipmentAndResults();
}

void UnitsTest::loadGallonLabels() {
    // Message 10100 holds both gallon labels in one text, eight characters each, so the blanks are
    // part of the data.
    writeTexts({.messages = {{1, {"first"}}, {2, {"second"}}, {10100, {"IGal    USGal   "}}}});
    // A failed assertion here leaves only this function; the SetUp that called it carries on.
    ASSERT_EQ(load(), 1);
}

}  // namespace ovt::testing
