/*
 * Supplies the values of a new record and decides when two records count as the same.
 * newLibraryRecord starts from a zeroed record, sets what differs from zero and leaves the
 * foundation groups to setNewFoundationDefaults, which can also overwrite those groups alone in an
 * existing record. recordsEqual walks both records through forEachMember and picks the comparison
 * by member number, so the numbers written here must follow any change of the order in
 * library_record.h.
 */
#include "app/structure_library/library_record.h"

#include <cmath>
#include <type_traits>

namespace ovt::structlib {
namespace {

const std::string kCode5 = "00000";
const std::string kCode10 = "0000000000";
// The codes a house's defaults take from every record, as the core checks
// them (each of its kind): a new record holds those of the wizard's own
// record, so that a new library makes a house as it is.
const std::string kExposedFloor = "3231106620", kFloorAboveBasement = "4231000661", kFloorAboveCrawl = "3231006700";
const std::string kSlab = "3600000000", kKneewall = "1201201000";

void setNewBasementDefaults(BasementDefaults& b) {
    // Clears the group first, so that no value of an existing record survives in the members not
    // set below.
    b = BasementDefaults{};
    b.Choice4 = 1;
    b.Choice5 = 4;
    b.Choice8 = 1;
    b.Choice9 = 1;
    b.Choice11 = 2;
    b.Code1 = kCode5;
    b.Code2 = b.Code3 = b.Code4 = kCode10;
}

// The members compared by recordsEqual: all but the spares.
bool compared(int n, bool withFoundations) {
    // The gaps are the spares: integers 96 to 126, reals 130 to 158 and texts 167 to 174.
    if (n <= 95 || (n >= 127 && n <= 129) || (n >= 159 && n <= 166)) return true;
    return withFoundations && n >= kFoundationMembersFirst;
}

// FlatCeilingRsi, SlopedCeilingRsi, MainWallRsi, DoorRsi and SecondWallRsi.
bool isResistance(int n) { return n == 9 || n == 15 || n == 24 || n == 27 || n == 35; }

constexpr float kResistanceTolerance = 0.01f;

}  // namespace

void setNewFoundationDefaults(CLibRecord& r) {
    r.Slab = SlabDefaults{};
    r.Slab.Choice4 = 1;
    r.Slab.Code1 = kCode5;
    r.Crawl = CrawlDefaults{};
    r.Crawl.Choice4 = 1;
    r.Crawl.Choice5 = 4;
    r.Crawl.Choice7 = 3;
    r.Crawl.Code1 = kCode5;
    r.Crawl.Code2 = r.Crawl.Code3 = kCode10;
    setNewBasementDefaults(r.FullBasement);
    setNewBasementDefaults(r.ShallowBasement);
    setNewBasementDefaults(r.WalkoutBasement);
}

CLibRecord newLibraryRecord() {
    // Members not set below stay zero or empty, among them CoolingTemp and the five resistances.
    CLibRecord r;
    r.ZoneKey = "NEW LOCATION";
    r.YearLimit = 1969;
    r.MainFloorHeatingTemp = 21.0f;
    r.BasementHeatingTemp = 19.0f;
    r.FlatCeilingRoofType = 1;
    r.FlatCeilingInsulation = 9;
    r.FlatCeilingCode = kCode10;
    r.SlopedCeilingCode = kCode10;
    r.RoofColour = 3;
    r.MainWallType = 5;
    r.MainWallInsulation = 9;
    r.MainWallCode = kCode10;
    r.MainWallLintelCode = "000";
    r.DoorType = 1;
    r.ExposedFloorCode = kExposedFloor;
    r.FloorAboveBasementCode = kFloorAboveBasement;
    r.SecondWallType = 4;
    r.SecondWallInsulation = 4;
    r.SecondWallCode = kCode10;
    r.SecondWallLintelCode = "000";
    r.WindowFrame = 2;
    r.WindowGlazing = 9;
    r.WindowCode = "000000";
    r.BasementFloorHeaderCode = r.MainFloorHeaderCode = "1800000000";
    r.AirTightness = 6;
    r.HeatingFuel = 1;
    r.HeatingType = 3;
    r.WaterHeatingFuel = 1;
    r.WaterHeatingType = 6;
    r.FloorAboveCrawlCode = kFloorAboveCrawl;
    r.CrawlSlabPerimeterCode = r.CrawlSlabCentreCode = r.SlabPerimeterCode = r.SlabCentreCode =
        r.BasementSlabPerimeterCode = r.BasementSlabCentreCode = kSlab;
    r.KneewallCode = kKneewall;
    setNewFoundationDefaults(r);
    return r;
}

bool recordsEqual(const CLibRecord& a, const CLibRecord& b, bool withFoundations) {
    bool equal = true;
    forEachMember(
        [&](int n, MemberName, const auto& x, const auto& y) {
            // The visit cannot be stopped early, so after the first difference the rest is skipped
            // here; otherwise a later equal member would set the result back to true.
            if (!equal || !compared(n, withFoundations)) return;
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>) {
                // Resistances of 2.500 and 2.505 are equal, 2.50 and 2.52 are not. A NaN equals
                // nothing, not even itself.
                equal = isResistance(n) ? std::fabs(x - y) <= kResistanceTolerance : x == y;
            } else {
                equal = x == y;
            }
        },
        a, b);
    return equal;
}

}  // namespace ovt::structlib
