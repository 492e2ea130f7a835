// The parts of the house data check kept in their own files: the project-line
// switches, the diagnostic listing of the house, the heating, hot-water and
// cooling equipment, and the special rooms. Each works on the house records
// in metric units; the check calls them in its fixed order.
#pragma once

#include <cstdint>
#include <string>

#include "core/services/alerts/diagnostics.h"

namespace ovt::house_check {

// Alerts with a built text below their own lines, plain OK alerts, and lines
// that go both to a message box and to the diagnostics.
void alertWith(int32_t number, const std::string& text);
void boxAndTrace(const std::string& line);
// The lowest RSI a division by a component's resistance may use.
float rsiFloor();

// The switches of the project lines for special simulations. 0, or 2004
// when the "Kool" line cannot be read (the check stops).
int32_t applyProjectLineSwitches();

// Under diagnostics: the listing of the house's inputs, and the repair of
// the NUL characters of a user weather library's name.
void traceHouse();
// Under diagnostics: the pony walls and their foundations, around the
// component checks that may move openings onto them.
void tracePonyWalls(const char* when);

// Whether every component's area lies within 0 and 1,000,000 m2 and every
// length within 0 and 1,000 m; otherwise the first that does not is named
// in an alert and the answer is false.
bool sizesPossible();
// Whether the house's volume, heights, flues, fan flows and temperatures lie
// within their forms' ranges (or, for values no form enters, the physical
// bounds); otherwise the first that does not is named in an alert and the
// answer is false.
bool valuesPossible();

// Where the attic ceilings, the basement and the crawl space are: the
// places ducts, heaters and tanks may stand.
struct Spaces {
    bool attic = false;
    bool basement = false;
    bool crawlSpace = false;
};

// The attic and flat-ceiling terms; true when the house has attic ceilings.
bool sumCeilings();
// Balanced-ventilation duct locations and defaults: a duct placed in a
// space the house lacks is named in an alert and taken where the house's
// foundation places a generated house's ducts.
void checkDucts(const Spaces& spaces);

// Supplementary heater shares of capacity by location (status: the sum of
// the problem codes 595 and 596, 0 when placed).
int32_t placeSupplementaryHeaters(const Spaces& spaces, float houseVolume, float zoneVolumes);
// Hot-water fuels, equipment and locations: 197 when a tank stands in a
// space the house lacks, else 0.
int32_t checkHotWater(const Spaces& spaces);
// Fan words of the summary, heating type range and the capacity word.
void setHeatingWords();
// A combination space and water heating system.
void setCombinationSystem();
// A heat pump that also cools becomes the air conditioner; a basement that
// is not heated cannot be cooled.
void coolWithHeatPump();
void checkBasementCooling(const Spaces& spaces);
// The supplementary systems' monthly shares.
void setSupplementaryShares();
// Kitchens, living and dining rooms and the laundry (only reported).
void reportSpecialRooms();

}  // namespace ovt::house_check
