/*
 * ROOMCHK builds one RoomCheck for a room and runs it as a chain of steps that hand data on
 * through ROOMDAT and SUMMR1 and not through arguments. Packing fixes the entry counts against
 * which addresses are tested; placement writes each opening's host section and entry to WHSTYP and
 * WHSENT; the net-area step reads those back, subtracts the areas and lists the openings of each
 * main wall; the assembly step takes net areas and opening lists to work out the RSI. The steps
 * therefore depend on their order. Problems the user can accept go through confirmed(), and the
 * status they set still reaches the caller.
 */
#include "core/calc/rooms/room_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "core/calc/opening_placement_check.h"
#include "core/calc/rooms/borrowed_opening_tables.h"
#include "core/calc/rooms/room_entries.h"
#include "core/codes/assembly_resistance.h"
#include "core/codes/section_data.h"
#include "core/records/bsmt96.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/rawchr.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/integer_part.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather_functions/component_address.h"

namespace ovt {
namespace {

using namespace placement;

constexpr int kEntries = 64;
constexpr int kCeilings = 1;
constexpr int kMainWalls = 2;
constexpr int kDoors = 3;
constexpr int kExposedFloors = 4;
constexpr int kCrawlSpaceWalls = 5;
constexpr int kFoundationWalls = 10;
// Window groups 1 to 8 use rows 1 to 8 of WHSTYP and WHSENT, so the doors take row 9.
constexpr int kDoorRow = 9;
constexpr int kFoundations = 24;
constexpr int kLastSection = 26;
constexpr int kLastCodeSection = 18;

constexpr float kSpecialTilt = 180.0f;
constexpr int kCeilingSlopeCode = 3;
std::string label(int t) { return std::string(trimmed(REPTCHC.RESC40(t).view())); }
// Turns a placement row into its section in the room tables: group 1 is section 18, group 8 is
// section 25, and row 9 gives section 3, the doors.
int sectionOfRow(int g) { return g == kDoorRow ? kDoors : g + 17; }

class RoomCheck {
public:
    explicit RoomCheck(int r) : r_(r) {}

    // A nonzero placement status ends the run even when the user answered OK, so netAreas works
    // only on a room whose openings were all placed. An oversized opening that was accepted is
    // different: the remaining sections and the assemblies are still worked out, and the status is
    // returned at the end.
    int32_t run() {
        for (int t = kCeilings; t <= kExposedFloors; ++t) pack(t);
        int32_t status = 0;
        if (!placeOpenings(status) || status != 0) return status;
        for (int g = 1; g <= 8; ++g) {
            // ROOMWIN reports a failed window by overwriting its group argument with a negative
            // entry number, so it gets a copy and the loop counter stays intact.
            int32_t group = g;
            ROOMWIN(r_, group, 1, 1);
            if (group < 0) return group;
        }
        ceilingLengthsAndFloors();
        for (int h = kCeilings; h <= kDoors; ++h) {
            if (!netAreas(h, status)) return status;
        }
        // Doors are left out and keep the RSI that netAreas has floored. Exposed floors skip
        // netAreas and get their net area from ceilingLengthsAndFloors, which must run first.
        for (int t : {kCeilings, kMainWalls, kExposedFloors}) {
            if (!assemblies(t)) return kAreaStatus;
        }
        return status;
    }

private:
    // The clamp keeps loops and host tests inside the 64 entry slots, whatever count the record
    // holds.
    int count(int t) const { return std::clamp<int>(ROOMDAT.NROOMC(r_, t), 0, kEntries); }

    // Keeps the entries with an area, in order, and sums the section.
    void pack(int t) {
        auto& R = ROOMDAT;
        int kept = 0;
        float sum = 0.0f;
        for (int c = 1; c <= kEntries; ++c) {
            // Written as a negated comparison so that an area that is not a number is dropped too.
            if (!(R.ROOMAR(r_, t, c) > kLeastItemArea)) continue;
            ++kept;
            // kept cannot exceed c, so an entry moves only towards the front and overwrites no
            // slot still to be read. If the second of three entries has no area, the third moves
            // to slot 2 and the count becomes 2.
            if (kept != c) moveRoomEntry(r_, t, c, kept);
            if (t == kCeilings || t == kExposedFloors) R.ROOMIA(r_, t, 2, kept) = 2;
            sum += R.ROOMAR(r_, t, kept);
        }
        // Clears what the moves left behind, because later steps copy all 64 slots and not just
        // the counted ones.
        for (int c = kept + 1; c <= kEntries; ++c) clearRoomEntry(r_, t, c);
        R.sectionAreaSum(r_, t) = sum;
        R.NROOMC(r_, t) = sum <= kLeastItemArea ? 0 : kept;
    }

    // The problem of opening c of row g (windows of group g, 9 the doors),
    // 0 once it is placed.
    int32_t placeOpening(int g, int c) {
        Chars<3> address = ROOMDATC.ROOMAD(r_, g, c);
        int32_t host = 0;
        int32_t entry = 0;
        if (CMPADR(address, host, entry) || entry < 1 || entry > kEntries) return kBadAddress;
        // Here the entry is a foundation number, not a room entry, so it is tested against the
        // foundation table and not against count(). Kinds 4 to 6 are recorded under section 5,
        // kinds 2 and 7 stay under section 10, and other kinds cannot be a host. Neither section
        // passes through netAreas, so these openings reduce no area of the room.
        if (host == kFoundationWalls) {
            if (entry > kFoundations) return kNoSuchHost;
            const int kind = BSMT96.iFndatn(entry, 1);
            if (kind >= 4 && kind <= 6) {
                host = kCrawlSpaceWalls;
            } else if (kind != 2 && kind != 7) {
                return kNoSuchHost;
            }
        } else if (host < 1 || host > kLastSection || entry > count(host)) {
            return kNoSuchHost;
        }
        SUMMR1.WHSTYP(g, c) = static_cast<int16_t>(host);
        SUMMR1.WHSENT(g, c) = static_cast<int16_t>(entry);
        if (g != kDoorRow && host != kCeilings) {
            const float tilt = ROOMDAT.ROOMWT(r_, g, c);
            // A tilt of 183 gives code 3, the slope of the host ceiling, which has no meaning on
            // another host.
            if (tilt > kSpecialTilt && integerPart(tilt - kSpecialTilt) == kCeilingSlopeCode) {
                return kSkylightOffCeiling;
            }
        }
        return 0;
    }

    // Places every window and door; false when the user cancels.
    bool placeOpenings(int32_t& status) {
        for (int g = 1; g <= kDoorRow; ++g) {
            const int t = sectionOfRow(g);
            const bool door = g == kDoorRow;
            const int n = count(t);
            if (n > 1 && diagnosticsOn()) ROUTSTR(composeLine("(2a)", {"Checking --> ", label(t)}));
            for (int c = 1; c <= n; ++c) {
                const int32_t problem = placeOpening(g, c);
                if (problem == 0) continue;
                status = problem;
                const std::string address(trimmed(ROOMDATC.ROOMAD(r_, g, c).view()));
                const int32_t message = (problem == kNoSuchHost ? kHostLine : kAddressLine) + (door ? 1 : 0);
                const std::string line = composeLine(messageText(message), {label(t), c, address});
                ROUTSTR(composeLine("(2a)", {"ROOMChecking --> ", line}));
                ROUTSTR(composeLine("(a,a4,i4,2i4,4i4)",
                                    {"Addr, k, CmpTyp,CmpEnt ", address, c, SUMMR1.WHSTYP(g, c).get(),
                                     SUMMR1.WHSENT(g, c).get(), count(1), count(2), count(3), count(4)}));
                if (!confirmed(problem, line)) return false;
            }
        }
        return true;
    }

    void ceilingLengthsAndFloors() {
        auto& R = ROOMDAT;
        for (int c = 1; c <= count(kCeilings); ++c) {
            R4& length = R.sectionData(r_, 1, 1, c);
            if (length < kLeastCeilingLength) {
                // A ceiling without a usable length is taken as square: 16 m2 gives 4 m. length is
                // a reference, so the value is stored in the room record.
                length = std::max(std::sqrt(std::max(R.ROOMAR(r_, kCeilings, c).get(), 0.0f)), kLeastCeilingLength);
            }
        }
        R.sectionAreaSum(r_, 0) = R.sectionAreaSum(r_, kExposedFloors);
        for (int c = 1; c <= kEntries; ++c) R.ROOMNA(r_, kExposedFloors, c) = R.ROOMAR(r_, kExposedFloors, c);
    }

    // Records one opening on main wall e; false past the wall's table.
    static bool recordOpening(int e, float width, float height) {
        I4& n = ROOMDAT.OPNCNT(1, e);
        if (n >= kWallOpenings) return false;
        n = n + 1;
        ROOMDAT.OPNWAL(e, n) = width * 1000.0f;
        ROOMDAT.OPNWAL(e, n + kWallOpenings) = height * 1000.0f;
        return true;
    }

    // Takes the room's openings off the entries of host section h; false
    // when the check ends (status set).
    bool netAreas(int h, int32_t& status) {
        auto& R = ROOMDAT;
        std::array<float, kEntries> net{};
        for (int e = 1; e <= kEntries; ++e) net[static_cast<std::size_t>(e - 1)] = R.ROOMAR(r_, h, e);
        // The counts start again at zero for each room, otherwise openings from an earlier check
        // would be added to these walls.
        if (h == kMainWalls) {
            for (int e = 1; e <= kEntries; ++e) R.OPNCNT(1, e) = 0;
        }
        for (int g = 1; g <= kDoorRow; ++g) {
            const bool door = g == kDoorRow;
            const int t = sectionOfRow(g);
            for (int c = 1; c <= count(t); ++c) {
                if (SUMMR1.WHSTYP(g, c) != h) continue;
                const int e = SUMMR1.WHSENT(g, c);
                if (e < 1 || e > kEntries) continue;
                net[static_cast<std::size_t>(e - 1)] -= R.ROOMAR(r_, t, c);
                if (h != kMainWalls) continue;
                const float width = door ? R.entryValues(r_, kDoors, 1, c) : R.windowValues(r_, g, 3, c);
                const float height = door ? R.entryValues(r_, kDoors, 2, c) : R.windowValues(r_, g, 6, c);
                // A window entry can stand for several equal windows. Its area is subtracted once,
                // above, but each copy is listed separately, so a count of 3 uses three places in
                // the wall's list.
                const int copies = door ? 1 : int{R.windowCount(r_, g, c).get()};
                for (int k = 0; k < copies; ++k) {
                    if (recordOpening(e, width, height)) continue;
                    int32_t answer = 0;
                    ALERT(kTooManyOpenings, kAlertOk, answer);
                    status = kTooManyOpenings;
                    return false;
                }
            }
        }
        float area = 0.0f;
        float conductance = 0.0f;
        for (int e = 1; e <= count(h); ++e) {
            const float a = net[static_cast<std::size_t>(e - 1)];
            if (a < 0.0f) {
                // An oversubscribed host gets a net area of zero, so no negative area reaches the
                // loads, and it is left out of the sums. Openings that exactly fill their host are
                // accepted.
                R.ROOMNA(r_, h, e) = 0.0f;
                const std::string line = composeLine(messageText(kLargerThanHost), {label(h), std::to_string(e)});
                ROUTSTR("   Alert 76");
                status = kAreaStatus;
                if (!confirmed(kOpeningsTooLarge, line)) return false;
                continue;
            }
            R.ROOMNA(r_, h, e) = a;
            R4& rsi = R.ROOMRS(r_, h, e);
            // The floored RSI is stored back; the further floor in the division below covers an
            // rsiMin() of zero.
            rsi = std::max(rsi.get(), rsiMin());
            area += a;
            conductance += a / std::max(rsi.get(), kLeastResistance);
        }
        if (area < 0.0f || conductance < 0.0f) {
            ROUTSTR("   Alert 1418");
            ROUTSTR(composeLine(messageText(kEmptyAreaSum), {label(h)}));
            status = kAreaStatus;
            return false;
        }
        R.hostNetArea(r_, h) = area;
        if (diagnosticsOn()) {
            ROUTSTR(composeLine(messageText(kTypeSummary), {label(h)}));
            ROUTSTR(composeLine("(a,i4,f12.3)", {" Entries, net area", count(h), area}));
        }
        return true;
    }

    // The effective RSI of each entry of section t from its code; false when
    // the section's net area is too small.
    bool assemblies(int t) {
        auto& R = ROOMDAT;
        const int kind = t == kCeilings ? 1 : t == kMainWalls ? 2 : 3;
        const int set = sectionDataIndex(t);
        const bool openCrawlSpace = RAWCHR.crawlSpaceLetters(2) == 'O' && RAWCHR.crawlSpaceLetters(3) == 'F';
        float netSum = 0.0f;
        const int n = count(t);
        for (int c = 1; c <= n; ++c) {
            const float net = R.ROOMNA(r_, t, c);
            // Added before the code is looked at, so entries without a construction code count
            // towards the section's net area as well.
            netSum += net;
            std::string code(ROOMDATC.roomCodes(r_, t, c).view());
            if (trimmed(code).empty()) code = kNoCode;
            // An entry without a code keeps the RSI it already has.
            if (code == kNoCode) continue;
            int openings = 0;
            if (t == kMainWalls) {
                openings = R.OPNCNT(1, c);
                for (int k = 1; k <= kWallOpenings; ++k) {
                    R.OPNWID(k) = R.OPNWAL(c, k);
                    R.OPNHGT(k) = R.OPNWAL(c, k + kWallOpenings);
                }
            }
            const std::array<int32_t, 7> integers{std::min(t, kLastCodeSection), c, kind, openings,
                                                  R.ROOMIA(r_, t, 1, c).get(), R.ROOMIA(r_, t, 2, c).get(),
                                                  R.ROOMIA(r_, t, 3, c).get()};
            // The third value carries the present RSI in and is read back after NCALLAY as the
            // result, so the order of this list matters.
            std::array<float, 8> reals{R.ROOMAR(r_, t, c).get(),
                                       net,
                                       R.ROOMRS(r_, t, c).get(),
                                       R.entryValues(r_, t, 1, c).get(),
                                       R.entryValues(r_, t, 2, c).get(),
                                       set > 0 ? R.sectionData(r_, set, 1, c).get() : 0.0f,
                                       set > 0 ? R.sectionData(r_, set, 2, c).get() : 0.0f,
                                       R.ROOMCS(r_, c).get()};
            std::string lintel(t == kMainWalls ? ROOMDATC.mainWallCodes(r_, c).view() : std::string_view("000"));
            lintel.resize(16, ' ');
            NCALLAY(integers, reals, openCrawlSpace, code, lintel, ROOMDATC.entryText(r_, t, 1, c).view());
            R.ROOMRS(r_, t, c) = std::max(reals[2], rsiMin());
        }
        // A section with no entries passes; only one that has entries but almost no net area
        // fails.
        if (n > 0 && netSum < kLeastNetSum) {
            ROUTSTR(composeLine(messageText(kEmptyAreaSum), {label(t)}));
            return false;
        }
        return true;
    }

    int r_;
};

}  // namespace

void ROOMCHK(int32_t r, int32_t& status) {
    // Tested before anything else because r indexes the room tables directly.
    if (r < 1 || r > 32) {
        ROUTSTR(composeLine("(a,i6)", {" ROOMCHK room out of range:", r}));
        status = kAreaStatus;
        return;
    }
    // Must be a named object: it has to live until the run is over, and its destruction on return
    // puts the house tables back.
    const BorrowedOpeningTables borrowed;
    status = RoomCheck(r).run();
}

}  // namespace ovt
