/*
 * Reads a house file of the current layout into the shared records, statement by statement, and
 * passes an earlier layout to the 8.7x reader. LV9InBufs makes a CurrentReader, whose read() runs
 * the parts in file order and then repairs the house or reports why it was not read. Counts and
 * flags read early decide which later statements are present, so the order cannot be changed. The
 * stream carries the status and the location of the part in hand, which lets a method make several
 * moves and test ok() once at its end.
 */
#include "core/house/current_reader.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>
#include <vector>

#include "core/house/foundation_block.h"
#include "core/house/house_file_format.h"
#include "core/house/house_items.h"
#include "core/house/house_runs.h"
#include "core/house/older_readers.h"
#include "core/house/pending_services.h"
#include "core/house/reader_completion.h"
#include "core/house/reader_steps.h"
#include "core/house/room_block.h"
#include "core/house/save_preparation.h"
#include "core/records/bsmt96.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/filnam.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr int32_t kFileErrorMessage = 1417;
constexpr int32_t kNotReadMessage = 1415;
constexpr int32_t kVersionExpectedMessage = 1416;
constexpr int32_t kLocationReplacedMessage = 1553;
constexpr std::string_view kCompanyNotDefined = "Company NOT defined~";
constexpr int kRooms = 32;

// Error locations of the reader: the part of the file in hand.
enum ReaderLocation : int32_t {
    kReadingHeader = 1,
    // The numbers are labels for the messages and do not follow the order of reading: the middle
    // check point, 3264, is read before the weather, 4.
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
    kReadingOlderFoundations = 17,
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

// Values, codes and ceilings share location 2, so a message with that number does not tell which
// of the three failed.
constexpr ComponentLocations kComponentLocations{
    .fuelRates = 101, .doors = 102, .values = 2, .codes = 2, .ceilings = 2, .windows = 3,
    .ventilation = 3261, .site = 3262, .hotWater = 3263};

constexpr EquipmentLocations kEquipmentLocations{.ventilator = 5, .heating = 6, .cooling = 7, .results = 8};

enum class Outcome { Complete, HandedOver, Failed, WrongVersion };

class CurrentReader {
public:
    CurrentReader(int32_t unit, int32_t& version) : stream_(unit, Direction::Read), version_(version) {
        // Until a check point has been read, the messages and completeReadHouse get the start of
        // OSNAME as the tag.
        trailer_.checkPoint.tag.assign(FILNAM.OSNAME.view().substr(0, kTagLength));
        trailer_.reserved.blank();
        weatherDirectory_.blank();
    }

    int32_t read() {
        int32_t status = kIoOk;
        // Failed and WrongVersion still go on to completeReadHouse with their status, but only a
        // complete house is repaired. A house handed over returns at once, with neither step run
        // here.
        switch (readStatements()) {
            case Outcome::HandedOver:
                return kIoOk;
            case Outcome::Complete:
                repairReadHouse();
                break;
            case Outcome::Failed:
                status = stream_.status();
                reportFailure(status);
                break;
            case Outcome::WrongVersion:
                status = kVersionMismatch;
                reportVersion();
                break;
        }
        completeReadHouse(status, weatherDirectory_.view(), trailer_.checkPoint.tag.view());
        return status;
    }

private:
    Outcome readStatements() {
        stream_.at(kReadingHeader);
        if (!stream_.move(headerItems)) return Outcome::Failed;
        // The header has to be read first, because GenDes(63) comes from it and tells whether the
        // rest follows this layout.
        if (RAWDAT.GenDes(63) < kFormatLevel) return handOver();
        if (!moveComponents(stream_, kComponentLocations)) return Outcome::Failed;
        stream_.at(kReadingMiddleCheckPoint);
        if (!stream_.move([this](Statement& s) { checkPointItems(s, trailer_.checkPoint); })) return Outcome::Failed;
        version_ = trailer_.checkPoint.version;
        // The version is tested here, before the bulk of the file is moved, and once more with the
        // trailer.
        if (version_ != kFileVersion) return Outcome::WrongVersion;
        if (!(readWeatherLocation() && readEquipmentAndCodes() && readSystemTables() &&
              readResultsAndFoundations() && readQuickEntry() && readFoundationTexts())) {
            return Outcome::Failed;
        }
        stream_.at(kReadingTrailer);
        // Sets the defaults of the trailing group, so it must run before the reading: a statement
        // missing from the file leaves them in place.
        prepareTrailingGroup();
        return readTrailingGroup();
    }

    // A file of an earlier revision of the layout goes whole to the 8.7x
    // reader, from just after its tag and version.
    Outcome handOver() {
        // The header has already been consumed, so the unit goes back to its start and only the
        // check point is read again, which leaves the unit where IN87x begins. The records filled
        // from the header so far are left to IN87x.
        if (const int32_t status = rewindUnit(stream_.unit()); status != kIoOk) stream_.fail(status);
        if (!stream_.move([this](Statement& s) { checkPointItems(s, trailer_.checkPoint); })) return Outcome::Failed;
        version_ = trailer_.checkPoint.version;
        int32_t status = kIoOk;
        IN87x(stream_.unit(), version_, status);
        if (status == kIoOk) return Outcome::HandedOver;
        stream_.fail(status);
        return Outcome::Failed;
    }

    bool readWeatherLocation() {
        stream_.at(kReadingWeather);
        // A negative WTHRF means the file carries its own weather data, which is read here. Zero
        // means no location, and the first one of the weather directory takes its place. A
        // positive value is kept as it is.
        if (RAWDAT.WTHRF < 0) {
            int32_t status = kIoOk;
            RdUsrWth(stream_.unit(), status);
            stream_.fail(status);
        } else if (RAWDAT.WTHRF == 0) {
            // The old city is copied before it is overwritten, since the message names both.
            const Chars<20> previous = RAWCHR.WTHCTY;
            RAWDAT.WTHRF = 1;
            RAWCHR.WTHCTY = DIRWTHC.CTYNAM(1);
            RAWDAT.WTHREG = static_cast<int16_t>(DIRWTH.LOCREG(1));
            ROUTSTR(composeLine(messageText(kLocationReplacedMessage), {previous, RAWCHR.WTHCTY}));
        }
        return stream_.ok();
    }

    bool readEquipmentAndCodes() {
        if (!moveEquipment(stream_, kEquipmentLocations)) return false;
        stream_.at(kReadingUserCodes);
        // Both counts are checked before they size the list and go to CODAT1. The second call is
        // made for its check alone, and its result shows in ok().
        const int32_t codes = stream_.count(RAWDAT.GenDes(46), kUserCodeCapacity);
        stream_.count(RAWDAT.GenDes(47), static_cast<int32_t>(userLintels));
        if (!stream_.ok()) return false;
        CODAT1.nUsrCod = RAWDAT.GenDes(46);
        CODAT1.nUsrLin = RAWDAT.GenDes(47);
        std::vector<int32_t> numbers(static_cast<std::size_t>(codes));
        // userCodeItems takes a list of slot numbers; with three codes it is 1, 2, 3, so the codes
        // fill the slots in file order.
        std::iota(numbers.begin(), numbers.end(), 1);
        if (codes > 0) stream_.move([&numbers](Statement& s) { userCodeItems(s, numbers); });
        if (RAWDAT.GenDes(47) > 0) stream_.move(lintelItems);
        if (RAWDAT.GenDes(60) > 0) stream_.move(placementItems);
        stream_.at(kReadingDesignWords);
        if (!stream_.move(designItems65)) return false;
        stream_.at(kReadDesignWords);
        if (DEVICE.IODFLT(42) != 0) {
            COREMB(composeLine("(a,i5,2f9.3)",
                               {" InBufs A/C", RAWDAT.GenDes(93), COOLCM.COP, RAWDAT.GenDat(81)}));
        }
        return true;
    }

    // Statements 30 to 32; the system tables must end with the check word.
    bool readSystemTables() {
        if (RAWDAT.GenDes(124) > 255 && !stream_.move(designItems129)) return false;
        stream_.at(kReadingHeaters);
        if (RAWDAT.GenDes(13) <= 0) RAWDAT.GenDes(61) = 0;
        if (!stream_.move(heaterItems)) return false;
        stream_.at(kReadingSystemTables);
        if (RAWDAT.GenDes(84) <= 0) return true;
        I2 checkWord = 0;
        if (!stream_.move([&checkWord](Statement& s) { systemTableItems(s, checkWord); })) return false;
        stream_.at(kCheckingWord);
        // Every value may have been read without an error while the tables are out of step with
        // the file. The word at their end shows this, and the reading stops with a status of its
        // own.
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
        // GenDes(78) tells whether foundations follow, and GenDes(131) which of the two layouts
        // they have.
        if (RAWDAT.GenDes(78) > 0) {
            if (RAWDAT.GenDes(131) > 0) {
                stream_.moveBlock(FndBufs);
            } else {
                stream_.at(kReadingOlderFoundations);
                stream_.move(olderFoundationItems);
            }
        }
        // The location reported for the entry texts is the flag word itself, so it varies with the
        // file.
        stream_.at(RAWDAT.GenDes(112));
        if (RAWDAT.GenDes(112) > 0) stream_.move(entryTextItems);
        stream_.at(kReadingEnergyCode);
        if (RAWDAT.GenDes(72) > 72) stream_.move(energyCodeItems);
        return stream_.ok();
    }

    bool readQuickEntry() {
        int32_t ignored = 0;
        if (RAWDAT.GenDes(86) <= 0) {
            // Without a quick-entry model in the file, the interactive host gets a cleared and
            // default one. Its choices 95 to 97 then come from GenDes(65) to GenDes(67), after the
            // two calls so that these do not replace them.
            if (DEVICE.IODFLT(23) == kInteractiveHost) {
                QEMFUN(QEM_CLEAR, ignored);
                QEMFUN(QEM_DEFHSE, ignored);
                for (int k = 95; k <= 97; ++k) QEM001.QemOpt(k) = RAWDAT.GenDes(k - 30);
            }
            return true;
        }
        if (!stream_.move(quickEntryItems)) return false;
        // Both calls use values that quickEntryItems has just read. The first is left out when
        // choice 80 is 1, the second is made in either case.
        if (QEM001.QemOpt(80) != 1) {
            DIMENSIONSF(1, QEM001.QemRel(1), QEM001.QemRel(2), QEM001.QemRel(92), QEM001.QemRel(93), ignored);
        }
        DIMENSIONSF(2, QEM001.QemRel(1), QEM001.QemRel(2), QEM001.QemRel(92), QEM001.QemRel(93), ignored);
        stream_.at(kReadingQuickEntryValues);
        // The model's own choices, read above, now serve as flags for the optional statements that
        // follow; a wrong test here would shift the reading of the rest.
        if (QEM001.QemOpt(109) > 128) stream_.move(quickEntryValueItems);
        stream_.at(kReadingQuickEntryOptions);
        if (QEM001.QemOpt(64) > 128) stream_.move(quickEntryOptionItems);
        stream_.at(kReadingWindowTable);
        if (QEM001.QemOpt(134) > 0) stream_.move(windowTableItems);
        readMeters();
        stream_.at(kReadingReconciliation);
        if (RAWDAT.GenDes(90) > 0) stream_.move(reconciliationFileItems);
        // Stops here on an error, so that QEMCHK and MEMTRAN do not work on a model that was only
        // partly read.
        if (!stream_.ok()) return false;
        QEMCHK(CHK_CEILTY, ignored);
        stream_.at(kReadingCaseImages);
        if (QEM001.QemOpt(66) > 0) {
            stream_.move(caseImageItems);
        } else {
            // A file without case images has MEMTRAN save the base case from the model in hand,
            // after QEMCHK has run on it.
            MEMTRAN(MEMTRAN_SAVBASE, ignored);
        }
        stream_.at(kReadingMeasures);
        if (QEM001.QemOpt(67) > 0) stream_.move(measureItems);
        return stream_.ok();
    }

    void readMeters() {
        stream_.at(kReadingMeters);
        if (RAWDAT.GenDes(110) <= 0) return;
        stream_.move(meterItems);
        for (int m = 1; m <= Meter01Record::kMeters; ++m) {
            // A meter without readings has no statement of its own. The location names the meter:
            // a failure in meter 3 is reported at 1103.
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
            // A file without these codes gets ten zeros in each, so codes of a house read before
            // do not remain.
            for (auto& code : BSMT96C.cFnd10) code.assign("0000000000");
        }
        stream_.at(kReadingFoundationLinks);
        if (RAWDAT.GenDes(138) > 0) stream_.move(headerFoundationItems);
        return stream_.ok();
    }

    // Statement 51 must be there; 52 to 59 may be missing at the end of an
    // older file, and what is missing keeps the defaults set before.
    Outcome readTrailingGroup() {
        if (!stream_.move([this](Statement& s) { trailerItems(s, trailer_); })) {
            RAWCHR.Company.assign(kCompanyNotDefined);
            return Outcome::Failed;
        }
        using Items = void (*)(Statement&);
        constexpr std::array<Items, 7> kTrailing{companyItems,     projectInfoItems, previousFileIdItems,
                                                 builderItems,     taxRollItems,     descriptionItems,
                                                 justificationTextItems};
        // moveAlone returns its status, and a missing statement does not count as a failure of the
        // reading. The search ends at the first one missing: if descriptionItems is not there,
        // justificationTextItems is not tried, and justificationItems is skipped as well. The
        // company text is replaced only when companyItems itself is missing.
        const auto missing = std::find_if(kTrailing.begin(), kTrailing.end(),
                                          [this](Items items) { return stream_.moveAlone(items) != kIoOk; });
        if (missing == kTrailing.begin()) RAWCHR.Company.assign(kCompanyNotDefined);
        if (missing == kTrailing.end() && RAWDAT.GenDes(162) == 1) stream_.moveAlone(justificationItems);
        version_ = trailer_.checkPoint.version;
        if (version_ != kFileVersion) return Outcome::WrongVersion;
        // The room count is checked against the 32 rooms before it reaches ROOMDAT and RoomBufs
        // moves the block.
        stream_.count(RAWDAT.GenDes(130), kRooms);
        if (!stream_.ok()) return Outcome::Failed;
        ROOMDAT.NROOM = RAWDAT.GenDes(130);
        if (ROOMDAT.NROOM > 0) stream_.moveBlock(RoomBufs);
        if (RAWDAT.GenDes(164) > 0) stream_.move(photovoltaicItems);
        if (RAWDAT.GenDes(171) > 0) {
            stream_.move(heatingModelItems);
        } else {
            clearHeatingModel();
        }
        return stream_.ok() ? Outcome::Complete : Outcome::Failed;
    }

    // A file without the heating model also drops a model identification.
    static void clearHeatingModel() {
        // Only a text that begins with SPHMod is blanked; another text in this field is kept.
        if (RAWCHR.HseId0(8).view().starts_with("SPHMod")) RAWCHR.HseId0(8).blank();
        QEM005.HtgModel.blank();
        for (auto& name : ECODAT.CaseHtgModel) name.blank();
    }

    std::string_view tag() const { return trailer_.checkPoint.tag.view(); }

    void reportFailure(int32_t status) const {
        // The location is the one set last with at(), so it names the part being read when the
        // status arose.
        ROUTSTR(composeLine(messageText(kFileErrorMessage), {tag(), stream_.location(), status}));
    }

    void reportVersion() const {
        ROUTSTR(composeLine(messageText(kNotReadMessage), {tag(), version_, int32_t{kIoOk}}));
        ROUTSTR(composeLine(messageText(kVersionExpectedMessage), {int32_t{kFileVersion}}));
        ROUTSTR(composeLine("(a,i5)", {" ErrLoc@5 =", stream_.location()}));
        const std::string name = unitFileName(stream_.unit());
        if (!name.empty()) ROUTSTR(composeLine("(2a)", {" Reading File =", trimmed(name)}));
    }

    HouseStream stream_;
    // Refers to the caller's variable, so the caller sees the file's version even when it is
    // refused. A failure before the first check point leaves it unchanged.
    int32_t& version_;
    Trailer trailer_;               // the tag and version of the check points, kept
    Chars<256> weatherDirectory_;   // the weather directory the file was saved with
};

}  // namespace

void LV9InBufs(int32_t unit, int32_t& version, int32_t& status) {
    CurrentReader reader(unit, version);
    status = reader.read();
}

}  // namespace ovt::house
