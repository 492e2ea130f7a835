/*
 * Turns the house records into the file's statements: OutBufs prepares the records, then moves
 * every statement through one HouseStream, with counts, letters and flags in the records choosing
 * the optional ones. The order and the conditions here are the format itself, so a change to
 * either must be matched in the readers. Error locations are set ahead of a group of statements,
 * so that a failure can be reported by group. The stream's status is looked at once, after the
 * last statement.
 */
#include "core/house/house_file_writer.h"

#include <string>
#include <vector>

#include "core/house/foundation_block.h"
#include "core/house/house_file_format.h"
#include "core/house/house_items.h"
#include "core/house/house_runs.h"
#include "core/house/room_block.h"
#include "core/house/save_preparation.h"
#include "core/records/codat.h"
#include "core/records/filnam.h"
#include "core/records/meters.h"
#include "core/records/qem001.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/texts/text_store.h"

namespace ovt::house {
namespace {

constexpr int32_t kWriteFailedAlert = 263;
constexpr int32_t kRealNotSavedMessage = 10349;  // the file, the error location

// Several groups share a location, so a reported number narrows a failure only to a stretch of the
// file. 14082006 can mean the windows or the texts near the end, and 14082326 covers everything
// from the ventilation to the monthly losses.
constexpr ComponentLocations kComponentLocations{
    .fuelRates = kWritingFuelRates, .doors = kWritingComponents, .values = kWritingComponents,
    .codes = kWritingCodes, .ceilings = kWritingCeilings, .windows = kWritingTexts,
    .ventilation = kWritingSystems, .site = kWritingSystems, .hotWater = kWritingSystems};

constexpr EquipmentLocations kEquipmentLocations{
    .ventilator = kWritingSystems, .heating = kWritingSystems, .cooling = kWritingSystems,
    .results = kWritingSystems};

// The tag is at most the first five characters of VERNUM. The start, the middle and the trailer
// each build their check point here, which keeps the three alike.
CheckPoint currentCheckPoint() {
    CheckPoint point;
    point.tag.assign(FILNAM.VERNUM.view().substr(0, kTagLength));
    point.version = kFileVersion;
    return point;
}

// The lintels travel with their own code as the first identifier.
void lintelsWithCodes(Statement& s) {
    const int lintels = s.count(RAWDAT.GenDes(47), static_cast<int>(userLintels));
    // This overwrites the first identifier in CODAT2 itself, with at most 8 characters of the
    // lintel's code, so a save changes the open house's records too. It has to come before
    // lintelItems moves them.
    for (int i = 1; i <= lintels; ++i) CODAT2.uLinID(i, 1).assign(CODAT2.uLinCod(i).view().substr(0, 8));
    lintelItems(s);
}

// The quick-entry model with the markers of its later statements.
void markedQuickEntry(Statement& s) {
    // The markers are set in the record before its statement is moved, and they stay there after
    // the save.
    QEM001.QemOpt(64) = 256;
    QEM001.QemOpt(109) = 256;
    QEM001.QemOpt(134) = 120997;
    quickEntryItems(s);
}

// Writes statements 16 to 34, from the middle check point to the monthly losses. `codes` must be
// the list prepareForSave returned, since it gives the file order of the user codes.
void writeSystems(HouseStream& stream, const std::vector<int32_t>& codes) {
    CheckPoint middle = currentCheckPoint();
    stream.move([&middle](Statement& s) { checkPointItems(s, middle); });
    if (RAWDAT.WTHRF < 0) stream.move(userWeatherItems);
    moveEquipment(stream, kEquipmentLocations);
    if (RAWDAT.GenDes(46) > 0) stream.move([&codes](Statement& s) { userCodeItems(s, codes); });
    if (RAWDAT.GenDes(47) > 0) stream.move(lintelsWithCodes);
    if (RAWDAT.GenDes(60) > 0) stream.move(placementItems);
    stream.move(designItems65);
    stream.move(designItems129);
    stream.move(heaterItems);
    // The item functions serve reading as well and take the word by non-const reference, so the
    // constant needs a local copy.
    I2 checkWord = kCheckWord;
    if (RAWDAT.GenDes(84) > 0) stream.move([&checkWord](Statement& s) { systemTableItems(s, checkWord); });
    moveResults(stream, kWritingSystems);
}

// Writes statements 39 to 47, none of them when GenDes(86) is zero or less. The meter,
// reconciliation, case image and measure statements each depend on a further flag.
void writeQuickEntry(HouseStream& stream) {
    if (RAWDAT.GenDes(86) <= 0) return;
    stream.move(markedQuickEntry);
    stream.move(quickEntryValueItems);
    stream.move(quickEntryOptionItems);
    stream.move(windowTableItems);
    if (RAWDAT.GenDes(110) > 0) {
        stream.move(meterItems);
        for (int m = 1; m <= Meter01Record::kMeters; ++m) {
            // A meter without readings gets no statement of its own. With readings for meters 1
            // and 3 only, two reading statements follow statement 43, and only the MTRNRD counts
            // tell which meters they belong to.
            if (METER01.MTRNRD(m) > 0) stream.move([m](Statement& s) { meterReadingItems(s, m); });
        }
    }
    if (RAWDAT.GenDes(90) > 0) stream.move(reconciliationFileItems);
    if (QEM001.QemOpt(66) > 0) stream.move(caseImageItems);
    if (QEM001.QemOpt(67) > 0) stream.move(measureItems);
}

void writeTexts(HouseStream& stream) {
    // A copy is passed because the item function takes the path by non-const reference; the
    // record's own path stays out of its reach.
    Chars<256> weatherDirectory = FILNAM.WDRPTH;
    stream.move([&weatherDirectory](Statement& s) { weatherDirectoryItems(s, weatherDirectory); });
    stream.move(fuelCostFileItems);
    if (RAWDAT.GenDes(78) > 0) stream.moveBlock(FndBufs);
    stream.move(entryTextItems);
    stream.move(energyCodeItems);
    writeQuickEntry(stream);
    stream.move(lintelTextItems);
    stream.move(foundationCodeItems);
    stream.move(headerFoundationItems);
    Trailer trailer{currentCheckPoint(), blanks<kReservedTrailerBytes>()};
    stream.move([&trailer](Statement& s) { trailerItems(s, trailer); });
    // The order of this list is the file order of statements 52 to 58, which are moved without any
    // condition.
    for (auto items : {companyItems, projectInfoItems, previousFileIdItems, builderItems, taxRollItems,
                       descriptionItems, justificationTextItems}) {
        stream.move(items);
    }
    // Only the value 1 brings in statement 59, unlike the tests for more than zero around it.
    if (RAWDAT.GenDes(162) == 1) stream.move(justificationItems);
    if (ROOMDAT.NROOM > 0) stream.moveBlock(RoomBufs);
    if (RAWDAT.GenDes(164) > 0) stream.move(photovoltaicItems);
    stream.move(heatingModelItems);
}

void reportWriteFailure(const HouseStream& stream) {
    const std::string format = messageText(kFileErrorMessage);
    const std::string name(trimmed(unitFileName(stream.unit())));
    const std::string where = composeLine(
        "(a,2i10,2x,2a)", {"error @ErrLoc=", stream.location(), stream.unit(), " Write to File=", name});
    COREMB(where);
    ROUTSTR(where);
    const std::string line =
        composeLine(format, {currentCheckPoint().tag, int32_t{kFileVersion}, stream.status()});
    ROUTSTR(line);
    // A real that is not finite gets a box of its own with the file and the error location; other
    // failures go through MSGTXT and the alert.
    if (stream.status() == kRealNotFinite) {
        COREMB(composeLine(messageText(kRealNotSavedMessage), {name, stream.location()}));
    } else {
        REPTCHC.MSGTXT.assign(line);
        int32_t answer = 0;
        ALERT(kWriteFailedAlert, -kAlertOk, answer);
    }
    closeUnit(stream.unit(), CloseStatus::Delete);
}

}  // namespace

void OutBufs(int32_t unit, int32_t& status) {
    // The preparation runs before the first statement, because the statements and their conditions
    // are taken from the records as it leaves them.
    const std::vector<int32_t> codes = prepareForSave();
    HouseStream stream(unit, Direction::Write);
    stream.at(kWritingTag);
    CheckPoint start = currentCheckPoint();
    stream.move([&start](Statement& s) { checkPointItems(s, start); });
    stream.at(kWritingHeader);
    stream.move(headerItems);
    moveComponents(stream, kComponentLocations);
    writeSystems(stream, codes);
    stream.at(kWritingTexts);
    writeTexts(stream);
    status = stream.status();
    if (!stream.ok()) reportWriteFailure(stream);
}

}  // namespace ovt::house
