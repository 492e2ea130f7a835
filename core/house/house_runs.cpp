/*
 * Decides from the house records which statements of three stretches of the file are present, and
 * moves them in file order in the stream's direction. On a read the conditions test values that
 * earlier statements brought in, so a test must not run before the statement carrying its value.
 */
#include "core/house/house_runs.h"

#include "core/house/house_items.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt::house {
namespace {

// Only a capital Y counts; a small y or a blank leaves the statements out.
bool letterIsYes(const Chars<1>& letter) { return letter(1) == 'Y'; }

}  // namespace

bool moveComponents(HouseStream& stream, const ComponentLocations& at) {
    stream.at(at.fuelRates);
    if (RAWDAT.GenDes(21) > 0) stream.move(fuelRateIdItems);
    stream.at(at.doors);
    if (RAWDAT.NCOMP(3) > 0) stream.move(doorLocationItems);
    stream.at(at.values);
    if (hasComponents(1, 25)) stream.move(componentValueItems);
    stream.at(at.codes);
    for (int t = 1; t <= 17; ++t) {
        // A type without components has neither statement, even when its SectSlot is set; the
        // sections directly follow the codes of their own type.
        if (RAWDAT.NCOMP(t) <= 0) continue;
        stream.move([t](Statement& s) { componentCodeItems(s, t); });
        if (CONDAT.SectSlot(t) > 0) stream.move([t](Statement& s) { sectionItems(s, t); });
    }
    stream.at(at.ceilings);
    if (RAWDAT.NCOMP(1) > 0) stream.move(ceilingItems);
    if (RAWDAT.NCOMP(2) + RAWDAT.NCOMP(10) > 0) stream.move(wallCodeItems);
    if (RAWDAT.NCOMP(26) > 0) stream.move(slot18ComponentItems);
    stream.at(at.windows);
    if (hasComponents(18, 25)) stream.move(windowItems);
    if (CALDAT.UWNUM > 0) stream.move(windowCodeEntryItems);
    stream.at(at.ventilation);
    stream.move(ventilationItems);
    stream.at(at.site);
    stream.move(siteItems);
    stream.at(at.hotWater);
    return stream.move(hotWaterItems);
}

bool moveEquipment(HouseStream& stream, const EquipmentLocations& at) {
    // The flag is taken once, before any statement here moves, so on a read it must have come in
    // before statement 18.
    const bool results = resultsHeld();
    stream.at(at.ventilator);
    if (letterIsYes(RAWCHR.HRVFLG)) stream.move(ventilatorItems);
    if (letterIsYes(RAWCHR.HRVFLG) && results) stream.move(ventilatorMonthItems);
    stream.at(at.heating);
    stream.move(heatingItems);
    if (results) stream.move(heatingMonthItems);
    stream.at(at.cooling);
    if (letterIsYes(RAWCHR.AIRCON)) stream.move(coolingItems);
    if (letterIsYes(RAWCHR.AIRCON) && results) stream.move(coolingMonthItems);
    stream.at(at.results);
    if (results) stream.move(monthlyResultItems);
    if (results && FUELC01.FCVALID != 0) stream.move(fuelCostItems);
    return stream.ok();
}

bool moveResults(HouseStream& stream, int32_t monthlyLocation) {
    const bool results = resultsHeld() && RAWDAT.GenDes(61) > 0;
    // Window types alone do not bring in statement 33: a house with components only of type 20 has
    // the monthly losses but no component results.
    if (results && (hasComponents(1, 17) || RAWDAT.NCOMP(26) > 0)) stream.move(componentResultItems);
    stream.at(monthlyLocation);
    if (results) stream.move(monthlyLossItems);
    return stream.ok();
}

}  // namespace ovt::house
