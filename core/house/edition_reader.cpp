// The readers of the house file's statement stream in its three editions:
// the current one (LV9InBufs), the early second edition (LV8InBufs) and the
// 8.7x generation (IN87x). The older editions hold the same statements in
// the same order under the same conditions, with the long tables shorter
// (32 or 10 of 64 entries, six of 24 foundations), the foundations in one
// statement, fewer trailing statements and their own steps on completion;
// the reader follows the stream once and asks the edition where they part.
//
// Counts are checked against their tables before use, and a file whose
// system tables do not end with the check word is refused
// (kCheckWordWrong) whatever its edition: a damaged file is never taken for
// a good one. The records are filled in place; loadHouseFile (house_load.h)
// gives the caller an all-or-nothing load.
#include <algorithm>
#include <array>
#include <numeric>
#include <span>
#include <string>
#include <vector>

#include "core/cases/memtran.h"
#include "core/house/basement_wall_types.h"
#include "core/house/completion_steps.h"
#include "core/house/current_reader.h"
#include "core/house/foundation_block.h"
#include "core/house/foundation_fixups.h"
#include "core/house/garage_floor_marks.h"
#include "core/house/house_file_format.h"
#include "core/house/house_holds.h"
#include "core/house/house_items.h"
#include "core/house/house_runs.h"
#include "core/house/older_readers.h"
#include "core/house/choice_checks.h"
#include "core/house/reader_completion.h"
#include "core/house/reader_steps.h"
#include "core/house/room_block.h"
#include "core/house/save_preparation.h"
#include "core/house/weather_location.h"
#include "core/quickentry/footprint_dimensions.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/format/format.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr std::string_view kCompanyNotDefined = "Company NOT defined~";
constexpr int kRooms = 32;

// Error locations of the reader: the part of the file in hand.
enum ReaderLocation : int32_t {
    kReadingHeader = 1,
    kReadingMiddleCheckPoint = 3264,
    kReadingWeather = 4,
    kReadingUserCodes = 9,
    kReadingDesignWords = 10,
    kReadDesignWords = 11,
    kReadingHeaters = 124,
    kReadingSystemTables = 12,
    kCheckingWord = 13,
    kReadingResults = 14,
    kReadingMonthlyLosses = 15,
    kReadingWeatherDirectory = 161,
    kReadingFuelCostFile = 162,
    kReadingFoundationTable = 17,
    kReadingEnergyCode = 16,
    kReadingQuickEntryValues = 86,
    kReadingQuickEntryOptions = 861,
    kReadingWindowTable = 134,
    kReadingMeters = 1100,
    kReadingReconciliation = 90,
    kReadingCaseImages = 106,
    kReadingMeasures = 113,
    kReadingFoundationLinks = 138,
    kReadingTrailer = 107,
};

constexpr ComponentLocations kComponentLocations{
    .fuelRates = 101, .doors = 102, .values = 2, .codes = 2, .ceilings = 2, .windows = 3,
    .ventilation = 3261, .site = 3262, .hotWater = 3263};

constexpr EquipmentLocations kEquipmentLocations{.ventilator = 5, .heating = 6, .cooling = 7, .results = 8};

enum class Edition { Current, EarlySecond, Old87x };

// The six foundations and 32 entries of the older editions; the early second
// edition's first layouts (GenDes(63) up to 2) held 10 entries.
constexpr HeldTables kOlderTables{.entries = 32, .foundations = 6};
constexpr HeldTables kFirstLayoutTables{.entries = 10, .foundations = 6};
constexpr int16_t kFirstLayoutsEnd = 2;

// The optional statements after statement 51, in file order: the current
// edition holds 52 to 58, the early second edition 52 to 56, 8.7x 52 to 55.
using Items = void (*)(Statement&);
constexpr std::array<Items, 7> kTrailingStatements{companyItems,  projectInfoItems, previousFileIdItems,
                                                   builderItems,  taxRollItems,     descriptionItems,
                                                   justificationTextItems};

std::span<const Items> trailingStatements(Edition edition) {
    switch (edition) {
    case Edition::Current: return kTrailingStatements;
    case Edition::EarlySecond: return std::span(kTrailingStatements).first(5);
    case Edition::Old87x: break;
    }
    return std::span(kTrailingStatements).first(4);
}

enum class Outcome { Complete, HandedOver, Failed, WrongVersion };

class EditionReader {
public:
    EditionReader(Edition edition, int32_t unit, int32_t& version, HouseRead& read)
        : edition_(edition), stream_(unit, Direction::Read), version_(version), read_(read) {
        trailer_.checkPoint.tag.assign(FILNAM.OSNAME.view().substr(0, kTagLength));
        trailer_.reserved.blank();
        weatherDirectory_.blank();
        middleTag_ = trailer_.checkPoint.tag;
        if (!current()) {
            version_ = 0;
            stream_.hold(kOlderTables);
        }
    }

    int32_t read() {
        int32_t status = kIoOk;
        switch (readStatements()) {
        case Outcome::HandedOver: return kIoOk;
        case Outcome::Complete: completeRead(); break;
        case Outcome::Failed:
            status = stream_.status();
            reportFailure(status);
            break;
        case Outcome::WrongVersion:
            status = kVersionMismatch;
            reportVersion();
            break;
        }
        close(status);
        return status;
    }

private:
    bool current() const { return edition_ == Edition::Current; }

    Outcome readStatements() {
        stream_.at(kReadingHeader);
        if (!stream_.move(headerItems)) return Outcome::Failed;
        if (!occupantCountsFit()) {
            stream_.fail(kCountOutOfRange);
            return Outcome::Failed;
        }
        if (current() && RAWDAT.GenDes(63) < kFormatLevel) return handOver();
        if (edition_ == Edition::EarlySecond && RAWDAT.GenDes(63) <= kFirstLayoutsEnd) {
            stream_.hold(kFirstLayoutTables);
        }
        if (!moveComponents(stream_, kComponentLocations)) return Outcome::Failed;
        placeSecondCeilingColumn();
        stream_.at(kReadingMiddleCheckPoint);
        if (!readCheckPoint()) return Outcome::Failed;
        version_ = trailer_.checkPoint.version;
        if (version_ != kFileVersion) return Outcome::WrongVersion;
        middleTag_ = trailer_.checkPoint.tag;
        if (!(readWeatherLocation() && readEquipmentAndCodes() && readSystemTables() &&
              readResultsAndFoundations() && readQuickEntry() && readFoundationTexts())) {
            return Outcome::Failed;
        }
        stream_.at(kReadingTrailer);
        if (current()) repairCaseChoices();
        blankTrailingTexts();
        return readTrailingGroup();
    }

    // A file of an earlier revision of the layout goes whole to the 8.7x
    // reader, from just after its tag and version.
    Outcome handOver() {
        if (const int32_t status = rewindUnit(stream_.unit()); status != kIoOk) stream_.fail(status);
        if (!readCheckPoint()) return Outcome::Failed;
        version_ = trailer_.checkPoint.version;
        int32_t status = kIoOk;
        IN87x(stream_.unit(), version_, status, read_);
        if (status == kIoOk) return Outcome::HandedOver;
        stream_.fail(status);
        return Outcome::Failed;
    }

    // The 10-entry layout held the second column of the ceiling table
    // (places 65 to 128) in places 11 to 20.
    void placeSecondCeilingColumn() const {
        const bool firstLayout = edition_ == Edition::EarlySecond && RAWDAT.GenDes(63) <= kFirstLayoutsEnd;
        if (!firstLayout || RAWDAT.NCOMP(1) <= 0) return;
        const auto held = static_cast<std::size_t>(kFirstLayoutTables.entries);
        for (std::size_t j = 1; j <= held; ++j) {
            RAWDAT.ceilingBlockB(j) = RAWDAT.RoofSlp(held + j);
            RAWDAT.RoofSlp(held + j) = 0.0F;
        }
    }

    bool readWeatherLocation() {
        stream_.at(kReadingWeather);
        if (RAWDAT.WTHRF < 0) {
            int32_t status = kIoOk;
            RdUsrWth(stream_.unit(), status);
            stream_.fail(status);
        }
        if (stream_.ok() && RAWDAT.WTHRF == 0) useFirstWeatherLocation();
        return stream_.ok();
    }

    bool readEquipmentAndCodes() {
        if (!moveEquipment(stream_, kEquipmentLocations)) return false;
        stream_.at(kReadingUserCodes);
        const int32_t codes = stream_.count(RAWDAT.GenDes(46), kUserCodeCapacity);
        stream_.count(RAWDAT.GenDes(47), static_cast<int32_t>(userLintels));
        if (!stream_.ok()) return false;
        CODAT1.nUsrCod = RAWDAT.GenDes(46);
        CODAT1.nUsrLin = RAWDAT.GenDes(47);
        std::vector<int32_t> numbers(static_cast<std::size_t>(codes));
        std::iota(numbers.begin(), numbers.end(), 1);
        if (codes > 0) stream_.move([&numbers](Statement& s) { userCodeItems(s, numbers); });
        if (RAWDAT.GenDes(47) > 0) stream_.move(lintelItems);
        if (RAWDAT.GenDes(60) > 0) stream_.move(placementItems);
        stream_.at(kReadingDesignWords);
        if (!stream_.move(designItems65)) return false;
        stream_.at(kReadDesignWords);
        if (current() && diagnosticsOn()) {
            COREMB(composeLine("(a,i5,2f9.3)",
                               {" InBufs A/C", RAWDAT.GenDes(93), COOLCM.COP, RAWDAT.GenDat(81)}));
        }
        return true;
    }

    // Statements 30 to 32; the system tables must end with the check word.
    // 8.7x files always hold statement 30; the later editions mark it.
    bool readSystemTables() {
        const bool designWords129 = edition_ == Edition::Old87x || RAWDAT.GenDes(124) > 255;
        if (designWords129 && !stream_.move(designItems129)) return false;
        stream_.at(kReadingHeaters);
        if (RAWDAT.resultsFlag() <= 0) RAWDAT.GenDes(61) = 0;
        if (!stream_.move(heaterItems)) return false;
        stream_.at(kReadingSystemTables);
        if (RAWDAT.GenDes(84) <= 0) return true;
        I2 checkWord = 0;
        if (!stream_.move([&checkWord](Statement& s) { systemTableItems(s, checkWord); })) return false;
        stream_.at(kCheckingWord);
        if (checkWord != kCheckWord) stream_.fail(kCheckWordWrong);
        return stream_.ok();
    }

    bool readResultsAndFoundations() {
        stream_.at(kReadingResults);
        moveResults(stream_, kReadingMonthlyLosses);
        stream_.at(kReadingWeatherDirectory);
        stream_.move([this](Statement& s) { weatherDirectoryItems(s, weatherDirectory_); });
        stream_.at(kReadingFuelCostFile);
        stream_.move(fuelCostFileItems);
        if (RAWDAT.GenDes(78) > 0) {
            if (current() && RAWDAT.GenDes(131) > 0) {
                stream_.moveBlock(FndBufs);
            } else {
                stream_.at(kReadingFoundationTable);
                stream_.move(foundationTableItems);
            }
        }
        stream_.at(RAWDAT.GenDes(112));
        if (RAWDAT.GenDes(112) > 0) stream_.move(entryTextItems);
        stream_.at(kReadingEnergyCode);
        if (RAWDAT.GenDes(72) > 72) stream_.move(energyCodeItems);
        return stream_.ok();
    }

    bool readQuickEntry() {
        int32_t ignored = 0;
        if (RAWDAT.GenDes(86) <= 0) {
            if (DEVICE.IODFLT(23) == kInteractiveProgram) {
                qem::operation(QEM_CLEAR, ignored);
                qem::operation(QEM_DEFHSE, ignored);
                for (int k = 95; k <= 97; ++k) QEM001.QemOpt(k) = RAWDAT.GenDes(k - 30);
            }
            return true;
        }
        if (!stream_.move(quickEntryItems)) return false;
        // A choice outside its list is refused before the model is worked on.
        if (int32_t refused = kIoOk; !choicesHold(refused)) {
            stream_.fail(refused);
            return false;
        }
        stream_.at(kReadingQuickEntryValues);
        if (QEM001.QemOpt(109) > 128) stream_.move(quickEntryValueItems);
        stream_.at(kReadingQuickEntryOptions);
        if (QEM001.QemOpt(64) > 128) stream_.move(quickEntryOptionItems);
        stream_.at(kReadingWindowTable);
        if (QEM001.QemOpt(134) > 0) stream_.move(windowTableItems);
        // The model read to its window table is held as the file has it,
        // before the reader's repairs and the footprint worked out from it
        // (which recomputes one pair of its sizes from the other).
        if (int32_t refused = kIoOk; stream_.ok() && !modelHolds(refused)) {
            stream_.fail(refused);
            return false;
        }
        placeFootprint();
        readMeters();
        stream_.at(kReadingReconciliation);
        if (RAWDAT.GenDes(90) > 0) stream_.move(reconciliationFileItems);
        if (!stream_.ok()) return false;
        qem::check(CHK_CEILTY, ignored);
        stream_.at(kReadingCaseImages);
        if (QEM001.QemOpt(66) > 0) {
            stream_.move(caseImageItems);
        } else {
            MEMTRAN(MEMTRAN_SAVBASE, ignored);
        }
        if (edition_ == Edition::EarlySecond && stream_.ok()) convertWallTypes();
        if (stream_.ok()) forgetGarageFloorMarks();
        stream_.at(kReadingMeasures);
        if (QEM001.QemOpt(67) > 0) stream_.move(measureItems);
        // The cases' images and the upgrade measures come after the model:
        // held once read.
        const bool images = QEM001.QemOpt(66) > 0, measures = QEM001.QemOpt(67) > 0;
        if (int32_t refused = kIoOk; stream_.ok() && ((images && !caseImagesHold(refused)) ||
                                                      (measures && !measuresHold(refused)))) {
            stream_.fail(refused);
            return false;
        }
        return stream_.ok();
    }

    // The footprint's width and depth and its area and perimeter, one pair
    // from the other, in every edition: a model entered by width and depth
    // keeps them as saved and has its area and perimeter worked out from
    // them; one entered by area and perimeter (QemOpt(80) = 1) has its width
    // and depth worked out from those. Width and depth never go through area
    // and perimeter and back: that way gives the longer side to the depth,
    // so a house wider than it is deep would come back turned a quarter
    // (another roof, and the main-selector change check would see a new
    // footprint), and a typed side would lose its last digit.
    void placeFootprint() const {
        int32_t ignored = 0;
        const int32_t function = QEM001.QemOpt(80) == 1 ? 2 : 1;
        qem::footprint(function, QEM001.QemRel(1), QEM001.QemRel(2), QEM001.QemRel(92), QEM001.QemRel(93), ignored);
    }

    // The early second edition coded the basement walls' insulation
    // coverage otherwise; its tag, read as a number, tells the files that did.
    void convertWallTypes() const {
        float tagValue = 0.0F;
        if (format::read(middleTag_.view(), "(f5.0)", {tagValue}) == format::kOk) convertBasementWallTypes(tagValue);
    }

    void readMeters() {
        stream_.at(kReadingMeters);
        if (RAWDAT.GenDes(110) <= 0) return;
        stream_.move(meterItems);
        for (int m = 1; m <= Meter01Record::kMeters; ++m) {
            if (METER01.MTRNRD(m) <= 0) continue;
            stream_.at(kReadingMeters + m);
            stream_.move([m](Statement& s) { meterReadingItems(s, m); });
        }
    }

    bool readFoundationTexts() {
        if (RAWDAT.GenDes(115) > 0) stream_.move(lintelTextItems);
        if (RAWDAT.GenDes(116) > 0) {
            stream_.move(foundationCodeItems);
        } else {
            clearFoundationCodes();
        }
        if (edition_ == Edition::EarlySecond) return stream_.ok();
        stream_.at(kReadingFoundationLinks);
        if (RAWDAT.GenDes(138) > 0) stream_.move(headerFoundationItems);
        return stream_.ok();
    }

    // A file without foundation codes leaves those of the foundations it
    // holds unset.
    void clearFoundationCodes() const {
        const int held = current() ? static_cast<int>(maxFoundations) : kOlderTables.foundations;
        for (int f = 1; f <= held; ++f) {
            for (int k = 1; k <= 2; ++k) BSMT96C.cFnd10(f, k).assign("0000000000");
        }
    }

    // Statement 51 must be there; the optional statements after it may be
    // missing at the end of the file, and what is missing keeps the defaults
    // set before.
    Outcome readTrailingGroup() {
        if (!stream_.move([this](Statement& s) { trailerItems(s, trailer_); })) {
            RAWCHR.Company.assign(kCompanyNotDefined);
            return Outcome::Failed;
        }
        const std::span<const Items> trailing = trailingStatements(edition_);
        const auto missing = std::find_if(trailing.begin(), trailing.end(),
                                          [this](Items items) { return stream_.moveAlone(items) != kIoOk; });
        if (missing == trailing.begin()) RAWCHR.Company.assign(kCompanyNotDefined);
        if (current() && missing == trailing.end() && RAWDAT.GenDes(162) == 1) stream_.moveAlone(justificationItems);
        version_ = trailer_.checkPoint.version;
        if (version_ != kFileVersion) return Outcome::WrongVersion;
        if (edition_ == Edition::EarlySecond) return Outcome::Complete;
        stream_.count(RAWDAT.GenDes(130), kRooms);
        if (!stream_.ok()) return Outcome::Failed;
        ROOMDAT.NROOM = RAWDAT.GenDes(130);
        if (ROOMDAT.NROOM > 0) stream_.moveBlock(RoomBufs);
        // 8.7x files end with the rooms; their house is repaired even when
        // the rooms could not be read.
        if (edition_ == Edition::Old87x && !stream_.ok()) repairReadHouse();
        if (current()) readModelStatements();
        return stream_.ok() ? Outcome::Complete : Outcome::Failed;
    }

    // The photovoltaic array and the heating model of the current edition.
    void readModelStatements() {
        if (RAWDAT.GenDes(164) > 0) stream_.move(photovoltaicItems);
        if (RAWDAT.GenDes(171) > 0) {
            stream_.move(heatingModelItems);
        } else {
            blankHeatingModelTexts();
        }
    }

    // Repairs of a house read to its end.
    void completeRead() const {
        if (edition_ == Edition::EarlySecond) blankHeatingModelTexts();
        repairReadHouse();
        if (edition_ != Edition::EarlySecond) return;
        RAWDAT.HdrFnd(1) = 1;
        repairCaseChoices();
    }

    // Closing steps of every read, the edition's own after the common ones.
    void close(int32_t& status) const {
        if (status == 0) detailedHouseHolds(status);
        completeReadHouse(status, weatherDirectory_.view(), read_);
        switch (edition_) {
        case Edition::Current: adjustVentilationChoice(tag()); break;
        case Edition::EarlySecond: setBasementChoices(); break;
        case Edition::Old87x:
            FixFnd();
            blankHeatingModelTexts();
            break;
        }
    }

    // Files of the early second edition with a basement heat-loss choice of
    // 1 (GenDes(27)) get the basement choices that came with it.
    static void setBasementChoices() {
        if (RAWDAT.GenDes(27) != 1) return;
        RAWDAT.GenDes(129) = 1;
        RAWDAT.GenDes(128) = CALDAT.BSMTFL == 1 ? 2 : 1;
    }

    // A check point (16, or the header again) into the working storage.
    bool readCheckPoint() {
        return stream_.move([this](Statement& s) { checkPointItems(s, trailer_.checkPoint); });
    }

    std::string_view tag() const { return trailer_.checkPoint.tag.view(); }

    void reportFailure(int32_t status) const {
        if (status == kRealNotFinite) ROUTSTR(composeLine(messageText(kRealRefusedMessage), {stream_.location()}));
        ROUTSTR(composeLine(messageText(kFileErrorMessage), {tag(), stream_.location(), status}));
    }

    void reportVersion() const {
        ROUTSTR(composeLine(messageText(kFileNotReadMessage), {tag(), version_, int32_t{kIoOk}}));
        ROUTSTR(composeLine(messageText(kVersionExpectedMessage), {int32_t{kFileVersion}}));
        ROUTSTR(composeLine("(a,i5)", {" ErrLoc@5 =", stream_.location()}));
        const std::string name = unitFileName(stream_.unit());
        if (!name.empty()) ROUTSTR(composeLine("(2a)", {" Reading File =", trimmed(name)}));
    }

    Edition edition_;
    HouseStream stream_;
    int32_t& version_;
    HouseRead& read_;
    Trailer trailer_;              // the tag and version of the check points, kept
    Chars<kTagLength> middleTag_;  // the tag of the middle check point
    Chars<256> weatherDirectory_;  // the weather directory the file was saved with
};

}  // namespace

void LV9InBufs(int32_t unit, int32_t& version, int32_t& status, HouseRead& read) {
    status = EditionReader(Edition::Current, unit, version, read).read();
}

void LV8InBufs(int32_t unit, int32_t& version, int32_t& status, HouseRead& read) {
    status = EditionReader(Edition::EarlySecond, unit, version, read).read();
}

void IN87x(int32_t unit, int32_t& version, int32_t& status, HouseRead& read) {
    status = EditionReader(Edition::Old87x, unit, version, read).read();
}

}  // namespace ovt::house
