/*
 * Reads a version-7 house file, record by record, into the program's shared records. In71x builds
 * one Reader71x, whose read() runs the stages in file order; a stage fetches a record with next(),
 * spreads it with a RecordPlacer and stops the load at the first failure. Counts and flags taken
 * from earlier records decide which later records are expected, so a stage moved or skipped puts
 * the rest out of step with the file. Whether the load succeeds or fails, it ends in close(),
 * which repairs, checks, reports and finishes the house.
 */
#include "core/house/reader_71x.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/completion_steps.h"
#include "core/house/count_limits.h"
#include "core/house/house_file_format.h"
#include "core/house/house_holds.h"
#include "core/house/choice_checks.h"
#include "core/house/reader_completion.h"
#include "core/house/reader_steps.h"
#include "core/house/record_placer.h"
#include "core/house/weather_location.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/meters.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reconciliation_tables.h"
#include "core/records/summr1.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

// This message goes to the user when the closing record carries another version; the load
// continues.
constexpr int32_t kClosingVersionMessage = 1089;
constexpr int32_t kRowHouseAlert = 33;
constexpr int32_t kQuickEntryCodesAlert = 945;
// The trailing blank counts, because the five-character tag is compared whole. Files with this tag
// have neither case images nor measures read.
constexpr std::string_view kTagWithoutCaseImages = "1.16 ";

// First SectAD row of component types 1..17 in this generation (0: none).
// Type 9 carries section values here, unlike the current format.
constexpr std::array<std::size_t, 18> kSectionRow = {0, 1, 0, 0, 2, 0, 3, 4, 5, 6, 0, 0, 7, 8, 0, 0, 9, 10};
// The row after the last one given out by kSectionRow, which ends at 10.
constexpr std::size_t kType26Row = 11;

int32_t count(std::size_t type) { return RAWDAT.NCOMP(type); }

// One object serves one load. version_ and status_ refer to the caller's variables, so what a step
// stores there is the answer the caller gets. A step that returns false ends the load, and the
// reason is then in status_.
class Reader71x {
public:
    Reader71x(int32_t unit, int32_t& version, int32_t& status) : unit_(unit), version_(version), status_(status) {}

    void read();

private:
    // Reads the next record of the file; a failed read leaves status_ set.
    bool next(int32_t location);
    // Take a new placer after each next(); one built earlier belongs to the previous record.
    RecordPlacer placer() const { return RecordPlacer(record_); }
    // Closes the placing of a record: fields are placed in a chain and the placer's status is
    // looked at once, here. A real that is not finite also gets its own message naming the
    // location.
    bool placed(const RecordPlacer& in) {
        status_ = in.status();
        if (status_ == kRealNotFinite) ROUTSTR(composeLine(messageText(kRealRefusedMessage), {errLoc_}));
        return status_ == kIoOk;
    }
    bool readMarker(int32_t location);
    bool countsFit();

    bool readGeneral();
    bool readComponents();
    bool readComponentType(std::size_t type);
    bool readType1Extras();
    bool readType26();
    bool readWindows();
    bool readWindowCodeEntries();
    bool readSystems();
    bool readFuelTables();
    bool readUserCodes();
    bool readSummaries();
    bool readQuickEntry();
    bool readMeters();
    bool readCaseImages();
    bool readFoundations();
    bool readClosingRecord();
    void repairQuickEntry();
    void takeWeatherLocation();

    void reportVersion();
    void close(bool repairs);

    int32_t unit_;
    int32_t& version_;
    int32_t& status_;
    // The record last read; next() refills it.
    std::vector<std::byte> record_;
    Chars<5> tag_ = blanks<5>();
    I2 fileVersion_{};
    // Label of the step under way, printed in failure messages. It starts with the label of the
    // opening marker.
    int32_t errLoc_ = 2001;
    bool interactive_ = false;
    // Set from the general record. Monthly and result records are expected only when it is true,
    // so it must be known before readSystems.
    bool results_ = false;
    // Set once the version messages are out, so that close() does not add the general failure
    // message.
    bool failureReported_ = false;
};

// The location only labels the step for messages and does not select a record: the file is read
// strictly in sequence. That is why several records can share a label, such as 5, 6 or 7.
bool Reader71x::next(int32_t location) {
    errLoc_ = location;
    status_ = readRecord(unit_, record_);
    return status_ == kIoOk;
}

// Used for the opening marker and again in the middle of the file. A wrong version is signalled by
// putting the expected number, kVersion71x, in status_; callers tell it from a failed read by that
// value.
bool Reader71x::readMarker(int32_t location) {
    if (!next(location)) return false;
    auto in = placer();
    in.get(tag_).get(fileVersion_);
    if (!placed(in)) return false;
    if (fileVersion_ != kVersion71x) status_ = kVersion71x;
    return status_ == kIoOk;
}

// A status equal to kVersion71x means that the marker was read but holds another version, so it
// prints as 0. Other values are real read errors and print as they are.
void Reader71x::reportVersion() {
    const int32_t readStatus = status_ == kVersion71x ? 0 : status_;
    ROUTSTR(composeLine(messageText(kFileNotReadMessage), {tag_.view(), int32_t{fileVersion_}, readStatus}));
    ROUTSTR(composeLine(messageText(kVersionExpectedMessage), {int32_t{kVersion71x}}));
    ROUTSTR(composeLine("(a,i5)", {" ErrLoc =", errLoc_}));
    failureReported_ = true;
}

// Every count the later records use comes with the general data.
bool Reader71x::countsFit() {
    // These counts later serve as loop bounds, table indexes and byte lengths, so they are held to
    // their limits before a further record is read.
    for (std::size_t t = 1; t <= componentTypes; ++t)
        if (!countFits(count(t), kMaxComponentEntries, errLoc_, status_)) return false;
    return countFits(RAWDAT.GenDes(21), kMaxFuelRateRows, errLoc_, status_) &&
           countFits(RAWDAT.GenDes(46), kMaxUserCodes, errLoc_, status_) &&
           countFits(RAWDAT.GenDes(47), kMaxUserLintels, errLoc_, status_) &&
           countFits(CALDAT.UWNUM, kMaxWindowCodeEntries, errLoc_, status_);
}

// The calls follow the field order of the record, not the order in memory, so they cannot be
// sorted. to() takes a byte offset and a length, reals() an offset and a number of 4-byte reals,
// each() an item size and a list of offsets, and eachReal() a list of offsets of single reals.
bool Reader71x::readGeneral() {
    if (!next(1)) return false;
    // Kept apart until the record has been accepted; only then does the name reach FUELC02.
    Chars<80> fuelCostFile = blanks<80>();
    auto in = placer();
    in.to(RAWCHR, 0, 480).to(RAWCHR, 480, 80).to(RAWCHR, 560, 40).to(RAWDAT, 47422, 128);
    in.to(RAWCHR, 1560, 12).to(RAWCHR, 1572, 20).to(RAWCHR, 54583, 4).to(RAWCHR, 54587, 3);
    in.each(RAWCHR, 1, {54591, 54592, 54593, 54594, 54590, 54596, 54597, 54598, 54599, 54595});
    in.to(RAWDAT, 47934, 6).reals(RAWDAT, 47326, 3).each(FUELC01, 2, {5016, 5020, 5022, 5024});
    in.get(fuelCostFile).to(CALDAT, 16628, 2).to(RAWDAT, 47338, 52).to(RAWDAT, 47390, 8);
    in.to(RAWDAT, 48060, 6);
    in.eachReal(RAWDAT, {47242, 47246, 47250, 47254, 47258, 47262, 47266, 47270, 47274, 47306, 47278, 47282});
    in.to(RAWDAT, 47406, 16).eachReal(RAWDAT, {47286, 47290, 47294}).reals(RAWDAT, 47310, 4);
    in.each(RAWDAT, 2, {48066, 48068}).reals(RAWDAT, 47298, 1).reals(CALDAT, 15056, 1).to(CALDAT, 18518, 2);
    in.to(HEATPM, 454, 2);
    in.eachReal(CALDAT, {18470, 18474, 18478, 18482, 18486, 18490, 18494, 18510, 18514, 18520, 18524, 18528});
    in.eachReal(HRVDAT, {296, 308, 316, 320, 324, 328}).eachReal(CALDAT, {18532, 18536, 18540});
    in.eachReal(SUMMR1, {14260, 14220, 14224, 14228, 14236}).to(SUMMR1, 14256, 4).eachReal(SUMMR1, {14272});
    in.eachReal(HRVDAT, {288, 292});
    in.eachReal(SUMMR1, {14284, 14280, 14288, 14268}).reals(SUMMR1, 3712, 25).reals(SUMMR1, 3812, 32);
    in.reals(SUMMR1, 14292, 12).reals(COOLCM, 584, 1).to(RAWDAT, 47398, 8).reals(CALDAT, 18544, 1);
    in.reals(RAWDAT, 47302, 1).reals(RAWDAT, 35176, 64);
    if (!placed(in)) return false;
    FUELC02.FCFiln.assign(fuelCostFile.view());
    results_ = RAWDAT.resultsFlag() > 0;
    return countsFit();
}

// The record order is: fuel rate rows, location codes of type 3, one record with the values of all
// types present, then the records of the single types. Types with a count of 0 or less take no
// space in any of them.
bool Reader71x::readComponents() {
    if (RAWDAT.GenDes(21) > 0) {
        if (!next(101)) return false;
        auto in = placer();
        // A row takes 40 bytes, so 3 rows fill 120 bytes from the start of FRSelID.
        in.to(FRSelID, 0, 40 * static_cast<std::size_t>(RAWDAT.GenDes(21)));
        if (!placed(in)) return false;
    }
    std::vector<std::size_t> types;
    for (std::size_t t = 1; t <= 25; ++t) {
        if (count(t) <= 0) continue;
        // The location codes of type 3 have a record of their own, which stands before the common
        // record 2. It is therefore read while the list of types is still being gathered.
        if (t == 3) {
            if (!next(102)) return false;
            auto in = placer();
            for (std::size_t i = 1; i <= static_cast<std::size_t>(count(3)); ++i) in.get(RAWCHR.LocCod(9, i));
            if (!placed(in)) return false;
        }
        types.push_back(t);
    }
    if (!types.empty()) {
        if (!next(2)) return false;
        auto in = placer();
        for (const std::size_t t : types) {
            // A type's place within a row of 26 reals, 104 bytes wide. For type 3, c is 8, so its
            // second entry goes to 312 + 8 + 104 = 424 and 6968 + 8 + 104 = 7080.
            const std::size_t c = 4 * (t - 1);
            in.eachReal(CALDAT, {104 + c, c, 208 + c, 14952 + c});
            for (std::size_t j = 1; j <= static_cast<std::size_t>(count(t)); ++j)
                in.eachReal(CALDAT, {312 + c + 104 * (j - 1), 6968 + c + 104 * (j - 1)});
        }
        if (!placed(in)) return false;
    }
    // Types from 18 on are not read here: readWindows takes type r + 17 for window group r, and
    // readType26 takes type 26.
    for (std::size_t t = 1; t <= 17; ++t)
        if (count(t) > 0 && !readComponentType(t)) return false;
    return readType1Extras() && readType26() && readWindows() && readWindowCodeEntries();
}

// One record of codes and values for the type, then a second with its sections if kSectionRow
// gives it a row. Type 4, for example, is read at locations 3004 and 3104 and its sections go to
// row 2.
bool Reader71x::readComponentType(std::size_t t) {
    const auto n = static_cast<std::size_t>(count(t));
    if (!next(3000 + static_cast<int32_t>(t))) return false;
    auto in = placer();
    for (std::size_t i = 1; i <= n; ++i) {
        in.get(RAWCHR.CmpCod(t, i));
        for (std::size_t j = 1; j <= 3; ++j) in.get(RAWDAT.CmpInt(t, j, i));
        for (std::size_t k = 1; k <= 2; ++k) in.get(RAWDAT.CmpRel(t, k, i));
    }
    if (!placed(in)) return false;
    const std::size_t row = kSectionRow[t];
    // Row 0 means that no section record is expected for this type; reading one would consume the
    // record of the next type.
    if (row == 0) return true;
    if (!next(3100 + static_cast<int32_t>(t))) return false;
    auto sections = placer();
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = 1; j <= 3; ++j) sections.get(RAWDAT.SectAD(row, j, i));
    return placed(sections);
}

// Ceilings kept 20 values of a 64-place table, the second ten in places 65
// on: they move there.
bool Reader71x::readType1Extras() {
    if (count(1) > 0) {
        if (!next(320)) return false;
        auto in = placer();
        in.reals(RAWDAT, 34560, 10).to(RAWDAT, 47226, 16).reals(RAWDAT, 8448, 20);
        if (!placed(in)) return false;
        // For k = 3 the value moves from RoofSlp(13) to ceilingBlockB(3), and the old place is
        // cleared so that it does not count as a slope as well.
        for (std::size_t k = 1; k <= 10; ++k) {
            RAWDAT.ceilingBlockB(k) = RAWDAT.RoofSlp(10 + k);
            RAWDAT.RoofSlp(10 + k) = 0.0F;
        }
    }
    // Types 2 and 10 share this record, which is expected if either has entries. It uses the same
    // label as the ceiling record, so a failure reported at 320 can come from either.
    if (count(2) + count(10) > 0) {
        if (!next(320)) return false;
        auto in = placer();
        // Rows are 9 bytes apart and hold 3-byte texts, of which the first two are filled: row 2,
        // text 2 goes to 17912 + 3 + 9 = 17924.
        for (std::size_t j = 1; j <= 10; ++j)
            for (std::size_t i = 1; i <= 2; ++i) in.to(RAWCHR, 17912 + 3 * (i - 1) + 9 * (j - 1), 3);
        if (!placed(in)) return false;
    }
    return true;
}

// One record holds what other types spread over several, with the integers and section values
// alternating.
bool Reader71x::readType26() {
    if (count(26) <= 0) return true;
    if (!next(3026)) return false;
    auto in = placer();
    // The same places as in readComponents with c = 4 * 25 = 100: 104 + 100 = 204, 100, 208 + 100
    // = 308 and 14952 + 100 = 15052.
    in.eachReal(CALDAT, {204, 100, 308, 15052});
    for (std::size_t i = 1; i <= static_cast<std::size_t>(count(26)); ++i) {
        // The codes and values of type 26 are kept under index codeSlots, not under 26;
        // readSummaries makes the same switch.
        in.eachReal(CALDAT, {412 + 104 * (i - 1), 7068 + 104 * (i - 1)}).get(RAWCHR.CmpCod(codeSlots, i));
        for (std::size_t j = 1; j <= 3; ++j) in.get(RAWDAT.CmpInt(codeSlots, j, i)).get(RAWDAT.SectAD(kType26Row, j, i));
        for (std::size_t k = 1; k <= 2; ++k) in.get(RAWDAT.CmpRel(codeSlots, k, i));
    }
    return placed(in);
}

bool Reader71x::readWindows() {
    bool any = false;
    // All window groups share one record, which is absent when none of them has an entry.
    for (std::size_t r = 1; r <= windowGroups; ++r) any = any || count(r + 17) > 0;
    if (!any) return true;
    if (!next(3)) return false;
    auto in = placer();
    for (std::size_t r = 1; r <= windowGroups; ++r) {
        const int32_t n = count(r + 17);
        if (n <= 0) continue;
        // The group's own real comes before its windows, and groups without windows are left out
        // of the record altogether.
        in.reals(CALDAT, 13624 + 4 * (r - 1), 1);
        for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j) {
            for (std::size_t k = 1; k <= 8; ++k) in.get(RAWDAT.WndRel(r, k, j));
            in.get(RAWCHR.LocCod(r, j)).get(RAWCHR.WndCod(r, j)).get(RAWDAT.WndInt(r, j));
        }
    }
    return placed(in);
}

bool Reader71x::readWindowCodeEntries() {
    const int32_t n = CALDAT.UWNUM;
    if (n <= 0) return true;
    // This record has no label of its own, so a failure shows the label of the step before it.
    if (!next(errLoc_)) return false;
    auto in = placer();
    for (std::size_t j = 1; j <= static_cast<std::size_t>(n); ++j) {
        // Entries are spread over separate tables with strides of 6, 2 and 20 bytes. Entry 3 goes
        // to CALDATC 12, CALDAT 16568 and CALDAT 15964.
        in.to(CALDATC, 6 * (j - 1), 6).get(RAWCHR.WCdNam(j)).to(CALDAT, 16564 + 2 * (j - 1), 2);
        in.reals(CALDAT, 15924 + 20 * (j - 1), 5);
    }
    return placed(in);
}

// Ventilation, the middle marker, the ventilator, heating and cooling, and
// the monthly values of a house with results.
bool Reader71x::readSystems() {
    if (!next(3261)) return false;
    auto ventilation = placer();
    ventilation.reals(HRVDAT, 32, 12).to(HRVDAT, 340, 4).eachReal(HRVDAT, {344}).each(HRVDAT, 2, {352, 354});
    ventilation.eachReal(HRVDAT, {348, 336});
    // The short circuit matters: the next record is fetched only after the current one has been
    // accepted. The same pattern is used for the records that follow.
    if (!placed(ventilation) || !next(3262)) return false;
    auto terrain = placer();
    terrain.to(RAWDAT, 35128, 8).reals(RAWDAT, 35144, 8);
    if (!placed(terrain) || !next(3263)) return false;
    auto hotWater = placer();
    hotWater.to(RAWDAT, 39274, 16).reals(RAWDAT, 34696, 12);
    if (!placed(hotWater)) return false;
    // A second marker in mid-file shows whether the reading is still in step. A wrong version is
    // reported at once; a plain read failure is left for close() to report.
    if (!readMarker(3264)) {
        if (status_ == kVersion71x) reportVersion();
        return false;
    }
    // The weather step does not go through next(), so its label is set by hand for a failure
    // message.
    errLoc_ = 4;
    takeWeatherLocation();
    if (status_ != kIoOk) return false;

    const bool ventilator = RAWCHR.HRVFLG(1) == 'Y';
    if (ventilator) {
        if (!next(5)) return false;
        auto in = placer();
        in.eachReal(HRVDAT, {280, 284}).reals(HRVDAT, 0, 4).to(HRVDAT, 16, 8).reals(HRVDAT, 24, 2);
        in.reals(HRVDAT, 300, 1).to(HRVDAT, 236, 12).reals(HRVDAT, 248, 8);
        if (!placed(in)) return false;
        // The ventilator's monthly record depends on two conditions, the ventilator flag and the
        // results flag. Cooling works the same way below, whereas the first heating record is read
        // for any house.
        if (results_) {
            if (!next(5)) return false;
            auto months = placer();
            months.reals(HRVDAT, 80, 13).reals(HRVDAT, 132, 13).reals(HRVDAT, 184, 13);
            if (!placed(months)) return false;
        }
    }
    if (!next(6)) return false;
    auto heating = placer();
    heating.each(HEATPM, 2, {452, 450}).eachReal(HEATPM, {412, 416, 424, 420, 408, 436, 440, 444, 428, 432});
    heating.each(HEATPM, 2, {448, 480, 482});
    if (!placed(heating)) return false;
    if (results_) {
        if (!next(6)) return false;
        auto months = placer();
        months.reals(HEATPM, 0, 13).reals(HEATPM, 52, 13).reals(HEATPM, 104, 13).reals(HEATPM, 260, 12);
        months.reals(HEATPM, 156, 13).reals(HEATPM, 208, 13).reals(HEATPM, 308, 12).to(HEATPM, 456, 24);
        if (!placed(months)) return false;
    }
    if (RAWCHR.AIRCON(1) == 'Y') {
        if (!next(7)) return false;
        auto in = placer();
        in.eachReal(COOLCM, {564, 568, 576, 572, 580, 608, 596, 636, 600});
        in.each(COOLCM, 2, {696, 694, 688, 690, 692}).to(COOLCM, 700, 24);
        if (!placed(in)) return false;
        if (results_) {
            if (!next(7)) return false;
            auto months = placer();
            months.eachReal(COOLCM, {588, 592});
            // The offsets stand in file order, with 148 and 200 after 460. Sorting them would put
            // the monthly tables in each other's places.
            for (const std::size_t at : {252, 304, 356, 408, 460, 148, 200, 512}) months.reals(COOLCM, at, 13);
            if (!placed(months)) return false;
        }
    }
    if (results_) {
        if (!next(8)) return false;
        auto in = placer();
        for (const std::size_t at : {15060, 15108, 15156, 15204, 15540}) in.reals(CALDAT, at, 12);
        in.reals(CALDAT, 15828, 24).reals(PARM, 41776, 12).reals(CALDAT, 18262, 26).reals(CALDAT, 18366, 26);
        if (!placed(in)) return false;
    }
    return readFuelTables();
}

// Weather location of the file: a user weather file, or none (location 1).
void Reader71x::takeWeatherLocation() {
    // A positive WTHRF calls neither routine and keeps the location given by the file. The second
    // test is skipped when the user weather file failed, so that its status survives.
    if (RAWDAT.WTHRF < 0) RdUsrWth(unit_, status_);
    if (status_ == kIoOk && RAWDAT.WTHRF == 0) useFirstWeatherLocation();
}

bool Reader71x::readFuelTables() {
    if (FUELC01.FCVALID == 0) return true;
    // NDEV is not among the counts checked in countsFit, so it is checked here before the record
    // is fetched and before it bounds the loop.
    if (!countFits(FUELC01.NDEV, kMaxFuelDevices, 8, status_) || !next(8)) return false;
    auto in = placer();
    in.reals(FUELC01, 4640, 72).reals(FUELC01, 4928, 6);
    // A negative NDEV cast to an unsigned type would become a huge bound; the maximum turns it
    // into no devices.
    for (std::size_t j = 1; j <= static_cast<std::size_t>(std::max<int32_t>(FUELC01.NDEV, 0)); ++j) {
        for (std::size_t m = 1; m <= 12; ++m) in.get(FUELC01.DEVMON(j, m));
        in.get(FUELC01.DEVFUL(j)).get(FUELC01.DEVANN(j));
    }
    return placed(in);
}

bool Reader71x::readUserCodes() {
    // Both counts are copied even when they are 0, so that CODAT1 does not keep the counts of a
    // house loaded earlier.
    CODAT1.nUsrCod = RAWDAT.GenDes(46);
    CODAT1.nUsrLin = RAWDAT.GenDes(47);
    if (RAWDAT.GenDes(46) > 0) {
        if (!next(9)) return false;
        auto in = placer();
        for (std::size_t i = 1; i <= static_cast<std::size_t>(RAWDAT.GenDes(46)); ++i) {
            in.get(CODAT1.uCodNL(i)).get(CODAT2.uCodStr(i)).get(CODAT2.uStrCd(i));
            // A code is stored with all codeLayers layers, whether or not they are used, so the
            // loop cannot stop at an empty one.
            for (std::size_t j = 1; j <= codeLayers; ++j) {
                for (std::size_t a = 1; a <= 8; ++a) in.get(CODAT1.uCodInt(i, j, a));
                for (std::size_t b = 1; b <= 9; ++b) in.get(CODAT1.uCodRel(i, j, b));
                for (std::size_t c = 1; c <= 2; ++c) in.get(CODAT2.uCodID(i, j, c));
            }
        }
        if (!placed(in)) return false;
    }
    if (RAWDAT.GenDes(47) > 0) {
        if (!next(9)) return false;
        auto in = placer();
        for (std::size_t i = 1; i <= static_cast<std::size_t>(RAWDAT.GenDes(47)); ++i) {
            in.get(CODAT1.uLinInt(i, 1)).get(CODAT1.uLinInt(i, 2)).get(CODAT2.uLinStr(i));
            for (std::size_t b = 1; b <= 3; ++b) in.get(CODAT1.uLinRel(i, b));
            for (std::size_t c = 1; c <= 3; ++c) in.get(CODAT2.uLinID(i, c));
        }
        if (!placed(in)) return false;
    }
    return true;
}

// Summary counts, the second half of the switches, the system tables and the
// result rows. Returns false also at a wrong end mark of record 30.
bool Reader71x::readSummaries() {
    // The switches record below is labelled 9 when no summary record precedes it and 10 when one
    // does.
    errLoc_ = 9;
    if (RAWDAT.GenDes(60) > 0) {
        if (!next(9)) return false;
        auto in = placer();
        // Rows are 18 bytes and the three blocks 1152 bytes apart. For a = 2 and j = 3 the offset
        // is 256 + 36 + 1152 = 1444.
        for (std::size_t a = 1; a <= 3; ++a)
            for (std::size_t j = 1; j <= 10; ++j) in.to(SUMMR1, 256 + 18 * (j - 1) + 1152 * (a - 1), 18);
        in.reals(SUMMR1, 3960, 81);
        if (!placed(in)) return false;
        errLoc_ = 10;
    }
    if (!next(errLoc_)) return false;
    auto switches = placer();
    // Continues the block begun in readGeneral at 47422, as 47422 + 128 = 47550. Later switches
    // such as GenDes(84) or GenDes(86) must not be tested before this.
    switches.to(RAWDAT, 47550, 128).reals(RAWDAT, 35432, 32);
    if (!placed(switches)) return false;
    // Without results the flag is cleared in the house itself, so that it does not announce result
    // rows that were not loaded.
    if (!results_) RAWDAT.GenDes(61) = 0;
    if (!next(11)) return false;
    auto settings = placer();
    settings.to(RAWDAT, 36640, 80).reals(RAWDAT, 36440, 40).to(RAWDAT, 36720, 32).reals(RAWDAT, 36600, 10);
    settings.reals(RAWDAT, 36200, 60).to(RAWCHR, 18488, 180);
    if (!placed(settings)) return false;
    if (RAWDAT.GenDes(84) > 0) {
        if (!next(12)) return false;
        I2 endMark{};
        auto in = placer();
        in.reals(RAWDAT, 36762, 72).reals(RAWDAT, 37050, 360).to(RAWDAT, 38490, 96).to(RAWDAT, 38586, 240).get(endMark);
        if (!placed(in)) return false;
        if (endMark != kCheckWord) {
            // A damaged file: the records after this one are lost, so the
            // load is refused rather than reported as read.
            errLoc_ = 13;
            status_ = kCheckWordWrong;
            return false;
        }
    }
    if (!results_ || RAWDAT.GenDes(61) <= 0) return true;
    std::vector<std::size_t> rows;
    // Index codeSlots stands for the last component type here too, so its count is looked up under
    // componentTypes.
    for (std::size_t p = 1; p <= codeSlots; ++p)
        if (count(p == codeSlots ? componentTypes : p) > 0) rows.push_back(p);
    if (!rows.empty()) {
        if (!next(14)) return false;
        auto in = placer();
        // The first values of all rows come before all second values, hence k is the outer loop.
        // For k = 2, p = 3 and j = 2 the offset is 4284 + 4 + 16 + 144 = 4448.
        for (std::size_t k = 1; k <= 2; ++k)
            for (const std::size_t p : rows)
                for (std::size_t j = 1; j <= static_cast<std::size_t>(count(p == codeSlots ? componentTypes : p)); ++j)
                    in.reals(SUMMR1, 4284 + 4 * (k - 1) + 8 * (p - 1) + 144 * (j - 1), 1);
        if (!placed(in)) return false;
    }
    // The totals record is read even when no component has a row.
    if (!next(15)) return false;
    auto totals = placer();
    totals.reals(CALDAT, 13656, 324).reals(CALDAT, 15588, 12).reals(SUMMR1, 13500, 180);
    return placed(totals);
}

// The model comes as a lower half and optional parts. Options read with the first record decide
// whether the others exist, so that record has to be in place first. Without a model the
// interactive program builds a default house; other programs leave the model as it is.
bool Reader71x::readQuickEntry() {
    if (RAWDAT.GenDes(86) > 0) {
        if (!next(86101)) return false;
        auto model = placer();
        // 512 bytes are 128 four-byte entries, the lower half of the options and of the two flag
        // tables; the values are 128 reals.
        model.to(QEM001, 0, 512).reals(QEM001, 1024, 128).to(QEM001, 2240, 512).to(QEM001, 3264, 512);
        model.to(QEM002, 0, 320).get(QEM001.DFLTD01);
        if (!placed(model)) return false;
        // A choice outside its list is refused before the model is worked on.
        if (!choicesHold(status_)) return false;
        if (QEM001.QemOpt(109) > 128) {
            if (!next(86)) return false;
            auto in = placer();
            // Starts at entry 128, not 129: 1024 + 4 * 127 is QemRel(128), and 129 reals from
            // there end at QemRel(256).
            in.reals(QEM001, 1024 + 4 * 127, 129);
            if (!placed(in)) return false;
        }
        if (QEM001.QemOpt(64) > 128) {
            if (!next(861)) return false;
            auto in = placer();
            // Upper halves, entries 129 to 256, each placed 512 bytes past its lower half.
            in.to(QEM001, 512, 512).to(QEM001, 2240 + 512, 512).to(QEM001, 3264 + 512, 512);
            if (!placed(in)) return false;
        }
        if (QEM001.QemOpt(134) > 0) {
            if (!next(134)) return false;
            auto in = placer();
            in.get(QEM001.WinOpt).get(QEM001.WinRel).get(QEM002.WinCod);
            if (!placed(in)) return false;
        }
        // The whole model read, the forms' values and remaining choices are held.
        if (!modelHolds(status_)) return false;
        // Meter records are looked for only in a file with a quick-entry model, and after that
        // model has passed its checks.
        if (RAWDAT.GenDes(110) > 0 && !readMeters()) return false;
    } else if (interactive_) {
        // Clearing comes before the default house, and the file's own values last: GenDes(65) to
        // GenDes(67) go to QemOpt(95) to QemOpt(97). Done earlier, the copy could be overwritten
        // by the two operations.
        int32_t ignored = 0;
        qem::operation(QEM_CLEAR, ignored);
        qem::operation(QEM_DEFHSE, ignored);
        for (std::size_t k = 0; k < 3; ++k) QEM001.QemOpt(95 + k) = RAWDAT.GenDes(65 + k);
    }
    if (RAWDAT.GenDes(89) > 0) {
        if (!next(89)) return false;
        auto in = placer();
        // When present, this name replaces the one taken from the general record.
        in.get(FUELC02.FCFiln);
        if (!placed(in)) return false;
    }
    return true;
}

bool Reader71x::readMeters() {
    if (!next(1100)) return false;
    auto heads = placer();
    heads.to(METER01, 8, 100);
    if (!placed(heads)) return false;
    for (int m = 1; m <= Meter01Record::kMeters; ++m) {
        const int32_t n = METER01.MTRNRD(m);
        if (n <= 0) continue;
        // The count is checked before the meter's record is fetched. Labels follow the meter
        // number, so meter 2 fails at 1102.
        if (!countFits(n, kMaxMeterReadings, 1100 + m, status_) || !next(1100 + m)) return false;
        auto in = placer();
        in.to(METER02, 30 * static_cast<std::size_t>(m - 1), 30);
        // All values come first, then all dates, as in meterReadingItems.
        for (int k = 1; k <= n; ++k) in.get(METER01.MTRVAL(m, k));
        for (int k = 1; k <= n; ++k) in.get(METER01.MTRDTE(m, k));
        if (!placed(in)) return false;
    }
    return true;
}

// Takes the two cases and the measures from the file if it carries them. Otherwise the base case
// is saved from the model now in memory, so this must run after repairQuickEntry for the saved
// case to include the repairs.
bool Reader71x::readCaseImages() {
    const bool carried = tag_.view() != kTagWithoutCaseImages;
    if (carried && QEM001.QemOpt(66) > 0) {
        if (!next(106)) return false;
        auto in = placer();
        in.get(ECODAT.CaseOpt).get(ECODAT.CaseRel).get(ECODAT.CaseDflt).get(ECODAT.CaseOptFlg);
        in.get(ECODAT.CaseRelFlg).get(ECODAT.CaseSpare).get(ECODAT.CaseWinOpt).get(ECODAT.CaseWinRel);
        in.get(ECODAT.CaseCod).get(ECODAT.CaseWinCod);
        if (!placed(in)) return false;
        // The cases' images come after the model: held once read.
        if (!caseImagesHold(status_)) return false;
    } else {
        int32_t ignored = 0;
        MEMTRAN(MEMTRAN_SAVBASE, ignored);
    }
    if (carried && QEM001.QemOpt(67) > 0) {
        if (!next(113)) return false;
        auto in = placer();
        in.get(QEM001.ECMflags).get(QEM001.ECMopt2);
        if (!placed(in)) return false;
        // The upgrade measures come after the model: held once read.
        if (!measuresHold(status_)) return false;
    }
    return true;
}

bool Reader71x::readFoundations() {
    if (RAWDAT.GenDes(78) > 0) {
        if (!next(17)) return false;
        auto in = placer();
        in.get(BSMT96.iFndatn).get(BSMT96.rFndatn).to(BSMT96C, 0, 144).to(BSMT96C, 144, 72);
        in.to(BSMT96C, 216, 120).to(BSMT96C, 336, 168).to(BSMT96C, 504, 1440);
        if (!placed(in)) return false;
    }
    if (RAWDAT.GenDes(112) > 0) {
        // GenDes(112) is both the flag for this record and the label shown if reading it fails.
        if (!next(RAWDAT.GenDes(112))) return false;
        auto in = placer();
        in.to(BSMT96C, 2424, 1920);
        // 64 rows of two 128-byte places, of which the first 64 bytes are filled. Row 2, place 2
        // starts at 19124 + 128 + 256 = 19508, and the table ends at 35508, where the next block
        // begins.
        for (std::size_t a = 1; a <= 64; ++a)
            for (std::size_t j = 1; j <= 2; ++j) in.to(RAWCHR, 19124 + 128 * (j - 1) + 256 * (a - 1), 64);
        in.to(RAWCHR, 35508, 16384).to(RAWCHR, 51892, 1024);
        if (!placed(in)) return false;
        // Stays the label for a failure found in close() when no closing record is read after
        // this.
        errLoc_ = 11201;
    }
    return true;
}

// GenDes(26) of 1 or more means that no closing record is read. Its tag goes to a local variable,
// so tag_ keeps the text of the last marker for messages.
bool Reader71x::readClosingRecord() {
    if (RAWDAT.GenDes(26) >= 1) return true;
    if (!next(10701)) return false;
    auto in = placer();
    Chars<5> tag = blanks<5>();
    I2 version{};
    // The short form skips 8 bytes and has no house identifier; the long form skips 12 and then
    // gives FileID. The flag must be taken before GenDes(107) is changed below.
    const bool shortForm = RAWDAT.GenDes(107) < 1;
    in.get(tag).get(version);
    if (shortForm) {
        in.skip(8);
    } else {
        in.skip(12).get(RAWCHR.FileID);
    }
    if (!placed(in)) return false;
    if (shortForm) {
        // FileID is filled from the building code, and GenDes(107) is set so that the house counts
        // as having an identifier from now on.
        RAWCHR.FileID.assign(RAWCHR.BLDCOD.view());
        RAWDAT.GenDes(107) = 107;
    }
    // A differing version is shown to the user but does not stop the load, unlike at the two
    // markers.
    if (version != kVersion71x)
        COREMB(composeLine(messageText(kClosingVersionMessage), {errLoc_, int32_t{version}, int32_t{kVersion71x}}));
    return true;
}

// Brings a model up to what the interactive program works with. The statuses of the operations are
// not looked at, so a failure in one does not stop the load.
void Reader71x::repairQuickEntry() {
    int32_t ignored = 0;
    if (RAWDAT.GenDes(86) < 2) {
        for (const std::size_t k : {44, 45})
            if (QEM001.QemOpt(k) < 1) QEM001.QemOpt(k) = 1;
        // One blank anywhere is enough to replace the whole code with ten zeros.
        for (std::size_t k = 8; k <= 15; ++k)
            if (QEM002.QemCod(k).view().find(' ') != std::string_view::npos) QEM002.QemCod(k).assign("0000000000");
        ALERT(kQuickEntryCodesAlert, kAlertOk, ignored);
    }
    // Missing foundation codes bring two operations, foundation codes and then header codes.
    // QemOpt(50) is set to 1 before them, and again before the floor codes below.
    if (QEM001.QemOpt(51) < 1) {
        QEM001.QemOpt(50) = 1;
        qem::operation(QEM_FDNCOD, ignored);
        qem::operation(QEM_HDRCOD, ignored);
    }
    if (QEM001.QemOpt(68) < 1) {
        QEM001.QemOpt(50) = 1;
        qem::operation(QEM_FLRCOD, ignored);
    }
    qem::check(CHK_CEILTY, ignored);
}

void Reader71x::read() {
    version_ = 0;
    status_ = kIoOk;
    interactive_ = DEVICE.IODFLT(23) == kInteractiveProgram;
    const bool headerRead = readMarker(2001);
    // The version found is handed out even when the marker is refused, so the caller can see what
    // the file holds; it is 0 if nothing was read.
    version_ = fileVersion_;
    DEVICE.IVERRD = fileVersion_;
    if (diagnosticsOn())
        ROUTSTR(composeLine("(a,a5,a,i6,i6)", {" In71x  Root >", tag_.view(), "<", int32_t{fileVersion_}, status_}));
    if (!headerRead) {
        reportVersion();
        return close(false);
    }
    // Evaluated left to right and stopped at the first false, so this list is the order of the
    // records in the file.
    if (!readGeneral() || !readComponents() || !readSystems() || !readUserCodes() || !readSummaries() ||
        !readQuickEntry())
        return close(false);
    if (RAWDAT.GenDes(90) > 0) {
        if (!next(90)) return close(false);
        auto in = placer();
        in.get(MCP002.RECFIL(1));
        if (!placed(in)) return close(false);
        // Outside the interactive program the load ends here as a success: foundations and the
        // closing record are not read, FileID comes from the building code, and the repairs still
        // run.
        if (!interactive_) {
            ROUTSTR(composeLine("(a,i6)", {" v7 file not LV@90", status_}));
            RAWCHR.FileID.assign(RAWCHR.BLDCOD.view());
            status_ = kIoOk;
            return close(true);
        }
    }
    if (interactive_) {
        // The repairs come before the case images because the base case may be saved from this
        // model.
        repairQuickEntry();
        if (!readCaseImages()) return close(false);
        renumberOldLocation(diagnosticsOn());
    }
    if (!readFoundations() || !readClosingRecord()) return close(false);
    close(true);
}

// The common end of a load. The repairs are left out after a failure, since the house is then only
// partly read, but the finishing steps below run in both cases.
void Reader71x::close(bool repairs) {
    if (repairs) repairReadHouse();
    // This check can itself set status_. It stands before the message so that its refusal is
    // reported too and the location is not matched for a refused house.
    if (status_ == kIoOk) detailedHouseHolds(status_);
    if (status_ != kIoOk && !failureReported_)
        ROUTSTR(composeLine(messageText(kFileErrorMessage), {tag_.view(), errLoc_, status_}));
    if (status_ == kIoOk) matchLocationByName();
    finishReadHouse(false);
    const int32_t attachment = QEM001.QemOpt(4);
    const bool rowHouse = attachment >= 2 && attachment <= 4;
    // Attachments 2 and 3 take QemRel(2) once and 4 takes it twice: with a value of 6 they give 6
    // and 12, and any other attachment gives 0.
    QEM001.QemRel(240) = rowHouse ? QEM001.QemRel(2) * (attachment == 4 ? 2.0F : 1.0F) : 0.0F;
    if (rowHouse) {
        int32_t answer = 0;
        ALERT(kRowHouseAlert, kAlertOk, answer);
    }
    blankHeatingModelTexts();
}

}  // namespace

// A version-7 file keeps no weather library path: `read` learns nothing.
void In71x(int32_t unit, int32_t& version, int32_t& status, HouseRead&) { Reader71x(unit, version, status).read(); }

}  // namespace ovt::house
