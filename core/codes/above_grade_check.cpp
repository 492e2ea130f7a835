/*
 * Completes the above-grade components of the house in the shared records, in one fixed sequence.
 * Entries are packed and totalled first, because the placing of windows and doors checks host
 * numbers against the packed counts. The code check and window lists follow, then gross areas
 * become provisional net areas, the openings are taken off their hosts, and the ceilings, main
 * walls and exposed floors get a resistance for each coded assembly. Each stage reads what earlier
 * ones left in CALDAT, RAWDAT, SUMMR1 and ROOMDAT, and a nonzero status ends the sequence with
 * those records partly updated.
 */
#include "core/codes/above_grade_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/codes/assembly_entry_points.h"
#include "core/codes/code_check.h"
#include "core/codes/section_data.h"
#include "core/codes/window_list.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/component_types.h"
#include "core/records/device.h"
#include "core/records/energy_code.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/alert.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/diagnostics.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/integer_part.h"
#include "core/services/texts/text_store.h"
#include "core/services/weather_functions/component_address.h"

namespace ovt {
namespace {

constexpr int32_t kEntries = static_cast<int32_t>(maxEntries);
constexpr int32_t kFloorsAbove = 26;
constexpr int32_t kDoorRow = 9;
constexpr int32_t kFoundationLimit = 24;

// Host kinds m = 1..6 of the net-area table ARNETH and their host types.
constexpr std::array<int32_t, 6> kHostTypes{kCeilings, kMainWalls, kDoors, kFoundationWalls, kCrawlSpaceWalls, kPonyWalls};

// Openings a host's size table holds.
constexpr int32_t kMainWallOpenings = 180;
constexpr int32_t kFoundationOpenings = 90;

// Problems of a host address.
constexpr int32_t kBadAddress = 142;
constexpr int32_t kNoSuchHost = 75;
constexpr int32_t kBadFoundationHost = 683;
constexpr int32_t kCeilingSlopeOffCeiling = 638;
constexpr int32_t kTooManyOpenings = 492;
constexpr int32_t kOpeningsTooLarge = 76;
constexpr int32_t kOversizedStatus = 2;
constexpr int32_t kUnknownCodeKind = 1599;

// Messages.
constexpr int32_t kNoResistance = 1597;
constexpr int32_t kNoResistanceCode = 1598;
constexpr int32_t kWindowAddressLine = 1377;  // + 1 for a door
constexpr int32_t kWindowHostLine = 1379;     // + 1 for a door
constexpr int32_t kLargerThanHost = 1381;
constexpr int32_t kEmptyAreaSum = 1418;
constexpr int32_t kTypeSummary = 1419;

// Tilt codes above 180 are special; 183 follows the slope of a host ceiling.
constexpr float kSpecialTilt = 180.0f;
constexpr int32_t kCeilingSlopeCode = 3;

// The window air-leakage value GenDat(24) by the leakage class GenDes(23).
constexpr std::array<float, 4> kWindowLeakage{2.79f, 1.65f, 0.55f, 0.25f};
constexpr float kLeastCeilingLength = 0.1f;

// Least RSI of a foundation wall above grade by its parameter set's category.
constexpr std::array<float, 2> kCategoryMinimum{0.346f, 0.006f};

constexpr float kLeastEntryArea = 0.001f;
constexpr float kLeastFloorAboveArea = 1.0e-5f;
constexpr float kLeastFloorAboveSum = 0.1f;
constexpr float kLeastNetSum = 0.01f;
// A resistance no division goes below, so that an RSIMIN of 0 cannot divide
// by zero.
constexpr float kLeastResistance = 1.0e-4f;

float rsiMin() { return ECODEA.RSIMIN; }
float usableRsi(float r) { return std::max({r, rsiMin(), kLeastResistance}); }
std::string typeName(int32_t type) {
    if (type < 1 || type > 25) return std::to_string(type);
    return std::string(trimmed(REPTCHC.RESC40(type).view()));
}

std::string entryName(int32_t type, int32_t j) {
    if (type > kExposedFloors) return "~";
    std::string name(RAWCHR.CmpNam(type, j).view());
    std::replace(name.begin(), name.end(), '\0', ' ');
    return std::string(trimmed(name));
}

// A host of openings by its name; a foundation component, which has none of
// its own, by its number.
std::string hostName(int32_t type, int32_t e) {
    return type > kExposedFloors ? std::to_string(e) : entryName(type, e);
}

void boxAndTrace(const std::string& line) {
    COREMB(line);
    ROUTSTR(line);
}

// The alert of a problem with `line` below its own text; true on OK.
bool confirmed(int32_t problem, const std::string& line, int32_t kind = kAlertOkCancel) {
    REPTCHC.MSGTXT.assign(line);
    int32_t answer = 0;
    ALERT(problem, -kind, answer);
    return answer == 1;
}

// Rows 1 to 8 are the window types 18 to 25; row 9 maps to the door type instead of 26, which is
// the floors above foundations.
int32_t rowType(int32_t row) { return row == kDoorRow ? kDoors : 17 + row; }

// One object serves one check. Apart from the trace switch and the borrowed argument block, which
// must outlive it, the working state lives in the shared records, so two checks cannot run side by
// side on them.
class AboveGradeCheck {
public:
    AboveGradeCheck(int32_t messages, AssemblyArguments& arguments) : messages_(messages), arguments_(arguments) {}

    int32_t run() {
        int32_t status = 0;
        // Problems are summed over the types so that each entry without a resistance is reported
        // before the check stops; the stop itself waits until the openings have been tried, so
        // that their problems are shown in the same pass.
        for (int32_t k = kCeilings; k <= kExposedFloors; ++k) status += packEntries(k);
        // A placing problem overwrites the count in status. Cancel leaves at once, and OK only
        // lets the remaining openings be tried: the nonzero status still ends the check on the
        // next line.
        if (!placeOpenings(status)) return status;
        if (status != 0) return status;
        CODCHK(status);
        if (status != 0) return status;
        for (int32_t g = 1; g <= 8; ++g) {
            int32_t group = g;
            WINLST(group, 1, 1);
            if (group < 1) return group;
        }
        windowLeakageAndCeilingLengths();
        for (int32_t k = 4; k <= 17; ++k) CALDAT.ARNET(k) = CALDAT.ARGROS(k);
        floorsAboveFoundations();
        // recordOpening appends to these tables by their counts, so they must be empty before the
        // first call of netAreas. One clearing serves the whole loop, since foundation and crawl
        // space walls share a table.
        clearOpenings();
        for (int32_t m = 1; m <= 6; ++m) {
            status = netAreas(m);
            if (status != 0) return status;
        }
        for (int32_t k : {kCeilings, kMainWalls, kExposedFloors}) {
            status = assemblies(k);
            if (status != 0) return status;
        }
        return 0;
    }

private:
    // Keeps the entries with an area, packed to the front, and forms the
    // type's gross area and effective RSI; the number of entries without a
    // resistance.
    int32_t packEntries(int32_t k) {
        int32_t problems = 0;
        int32_t kept = 0;
        float area = 0.0f;
        float conductance = 0.0f;
        for (int32_t j = 1; j <= kEntries; ++j) {
            const float a = CALDAT.ARENT(k, j);
            if (a <= kLeastEntryArea) continue;
            float r = CALDAT.ELANET(k, j);
            const std::string_view code = RAWCHR.CmpCod(k, j).view();
            // A code with no blank in it, other than ten zeros, lifts the resistance to at least
            // RSIMIN, so such an entry counts as missing only when RSIMIN is not above 0. With a
            // blank or ten zeros the stored resistance must be positive by itself.
            if (code.find(' ') == std::string_view::npos && code != "0000000000") r = std::max(r, rsiMin());
            if (r <= 0.0f) {
                ++problems;
                boxAndTrace(composeLine(messageText(kNoResistance), {typeName(k), j, entryName(k, j)}));
                boxAndTrace(composeLine(messageText(kNoResistanceCode), {std::string(code)}));
            }
            // The slot written never lies beyond the one being read, so packing in place loses no
            // area or resistance still unread. Entries reported above are kept too; the returned
            // count, not their absence, is what stops the check.
            ++kept;
            CALDAT.ARENT(k, kept) = a;
            CALDAT.ELANET(k, kept) = r;
            if (k == kCeilings || k == kExposedFloors) RAWDAT.WCFint()(k, 2, kept) = 2;
            area += a;
            conductance += a / usableRsi(r);
        }
        for (int32_t j = kept + 1; j <= kEntries; ++j) {
            CALDAT.ARENT(k, j) = 0.0f;
            CALDAT.ELANET(k, j) = 0.0f;
        }
        if (area <= kLeastEntryArea) {
            kept = 0;
            area = 0.0f;
        }
        RAWDAT.NTRIES()(k) = static_cast<int16_t>(kept);
        CALDAT.ARGROS(k) = area;
        // The type's RSI comes from the summed conductances: with RSIMIN below both, 10 m2 at RSI
        // 2 and 10 m2 at RSI 5 give 5 + 2 = 7, hence 20 / 7 = 2.86, not the plain mean of 3.5. A
        // type with no entries gets 0.
        CALDAT.RSITYP(k) = kept == 0 ? 0.0f : area / std::max(conductance, 0.0001f);
        return problems;
    }

    // Places every window and door on its host; false when the user cancels.
    bool placeOpenings(int32_t& status) {
        for (int32_t i = 1; i <= kDoorRow; ++i) {
            const int32_t type = rowType(i);
            const bool door = i == kDoorRow;
            for (int32_t j = 1; j <= RAWDAT.NTRIES()(type); ++j) {
                const int32_t problem = placeOpening(i, j, door);
                if (problem == 0) continue;
                status = problem;
                // Address and slope problems take the address line, the host problems the host
                // line, and a door the number after it: problem 75 on a door gives 1379 + 1 =
                // 1380.
                const int32_t line =
                    (problem == kBadAddress || problem == kCeilingSlopeOffCeiling ? kWindowAddressLine
                                                                                  : kWindowHostLine) +
                    (door ? 1 : 0);
                const std::string text = composeLine(
                    messageText(line), {typeName(type), j, std::string(trimmed(RAWCHR.LocCod(i, j).view()))});
                if (!confirmed(problem, text)) return false;
            }
        }
        return true;
    }

    // The problem number of opening j of row i, 0 when it was placed.
    static int32_t placeOpening(int32_t i, int32_t j, bool door) {
        Chars<3> address = RAWCHR.LocCod(i, j);
        int32_t host = 0;
        int32_t entry = 0;
        if (CMPADR(address, host, entry)) return kBadAddress;
        // For a foundation the address carries the foundation's number, not a wall entry, so it is
        // tested against the foundation limit instead of the packed counts. Kinds 4 to 6 move a
        // window to the crawl space walls but refuse a door; kinds 2 and 7 keep the foundation
        // wall; other kinds are refused.
        if (host == kFoundationWalls) {
            if (entry < 1 || entry > kFoundationLimit) return kBadFoundationHost;
            const int32_t kind = BSMT96.iFndatn(entry, 1);
            if (kind >= 4 && kind <= 6 && !door) {
                host = kCrawlSpaceWalls;
            } else if (kind != 2 && kind != 7) {
                return kBadFoundationHost;
            }
        } else if (host < 1 || host > static_cast<int32_t>(componentTypes) || entry < 1 ||
                   entry > RAWDAT.NTRIES()(host)) {
            return kNoSuchHost;
        }
        SUMMR1.WHSTYP(i, j) = static_cast<int16_t>(host);
        SUMMR1.WHSENT(i, j) = static_cast<int16_t>(entry);
        if (!door && host != kCeilings) {
            // A tilt of 183 means 183 - 180 = 3, the slope of the host ceiling, and so makes sense
            // only on a ceiling. The host has already been recorded by now, but the returned
            // problem still ends the check.
            const float tilt = RAWDAT.WndRel(i, 1, j);
            if (tilt > kSpecialTilt && integerPart(tilt - kSpecialTilt) == kCeilingSlopeCode) {
                return kCeilingSlopeOffCeiling;
            }
        }
        return 0;
    }

    static void windowLeakageAndCeilingLengths() {
        I2& leakageClass = RAWDAT.GenDes(23);
        if (leakageClass < 1) leakageClass = 1;
        if (leakageClass <= 4) RAWDAT.GenDat(24) = kWindowLeakage[leakageClass - 1];
        const int32_t row = sectionDataIndex(kCeilings);
        if (row == 0) return;
        for (int32_t j = 1; j <= RAWDAT.NTRIES()(kCeilings); ++j) {
            R4& length = RAWDAT.SectAD(row, 1, j);
            if (length < kLeastCeilingLength) {
                // A ceiling without a usable length is taken as square: 100 m2 gives 10 m. CALLAYH
                // later passes this value on as the first section dimension, so it must be filled
                // before the assemblies are computed.
                length = std::max(std::sqrt(std::max(CALDAT.ARENT(kCeilings, j).get(), 0.0f)), kLeastCeilingLength);
            }
        }
    }

    static void floorsAboveFoundations() {
        float area = 0.0f;
        float conductance = 0.0f;
        for (int32_t j = 1; j <= RAWDAT.NTRIES()(kFloorsAbove); ++j) {
            const float a = CALDAT.ARENT(kFloorsAbove, j);
            if (a <= kLeastFloorAboveArea) continue;
            R4& r = CALDAT.ELANET(kFloorsAbove, j);
            r = std::max(r.get(), rsiMin());
            area += a;
            conductance += a / usableRsi(r);
        }
        if (area < kLeastFloorAboveSum) RAWDAT.NTRIES()(kFloorsAbove) = 0;
        CALDAT.ARGROS(kFloorsAbove) = area;
        CALDAT.ARNET(kFloorsAbove) = area;
        CALDAT.RSITYP(kFloorsAbove) = conductance > 0.0f ? area / conductance : 0.0f;
    }

    static void clearOpenings() {
        ROOMDAT.OPNWAL = {};
        ROOMDAT.OPNFND = {};
        ROOMDAT.OPNPNY = {};
        ROOMDAT.OPNCNT = {};
    }

    // The host entry of an opening placed on host type h: a foundation host
    // names the foundation, whose wall is its entry number.
    static int32_t hostEntry(int32_t h, int32_t i, int32_t j) {
        // The foundation number stored by placeOpening becomes a wall entry through item 10 of the
        // foundation; 0 marks a number out of range, which netAreas skips.
        const int32_t e = SUMMR1.WHSENT(i, j);
        if (h == kFoundationWalls || h == kCrawlSpaceWalls) {
            return e >= 1 && e <= kFoundationLimit ? BSMT96.iFndatn(e, 10).get() : 0;
        }
        return e;
    }

    // Records one opening's size on host entry e; false past the table.
    static bool recordOpening(int32_t h, int32_t e, float width, float height) {
        const bool wall = h == kMainWalls;
        const bool pony = h == kPonyWalls;
        if (!wall && !pony && h != kFoundationWalls && h != kCrawlSpaceWalls) return true;
        I4& count = ROOMDAT.OPNCNT(wall ? 1 : pony ? 3 : 2, e);
        const int32_t limit = wall ? kMainWallOpenings : kFoundationOpenings;
        if (count >= limit) return false;
        count = count + 1;
        if (wall) {
            // Sizes go in as millimetres, widths in the first half of the row and heights in the
            // second: the third opening of a main wall, 1.2 m by 1.5 m, puts 1200 in column 3 and
            // 1500 in column 183.
            ROOMDAT.OPNWAL(e, count) = width * 1000.0f;
            ROOMDAT.OPNWAL(e, count + limit) = height * 1000.0f;
        } else {
            auto& sizes = pony ? ROOMDAT.OPNPNY : ROOMDAT.OPNFND;
            sizes(e, count) = width * 1000.0f;
            sizes(e, count + limit) = height * 1000.0f;
        }
        return true;
    }

    // Takes the openings off the entries of host kind m and sums the type;
    // 0 or the status that ends the check.
    int32_t netAreas(int32_t m) {
        const int32_t h = kHostTypes[m - 1];
        std::array<float, maxEntries> net{};
        for (int32_t e = 1; e <= kEntries; ++e) net[e - 1] = CALDAT.ARENT(h, e);
        for (int32_t i = 1; i <= kDoorRow; ++i) {
            const bool door = i == kDoorRow;
            const int32_t type = rowType(i);
            for (int32_t j = 1; j <= RAWDAT.NTRIES()(type); ++j) {
                if (SUMMR1.WHSTYP(i, j) != h) continue;
                const int32_t e = hostEntry(h, i, j);
                if (e < 1 || e > kEntries) continue;
                // The entry's area comes off once, while its size is recorded once for each copy,
                // so ARENT has to cover all the copies together. A 50 m2 wall with a 3 m2 window
                // entry and a 2 m2 door ends at 45 m2.
                net[e - 1] -= CALDAT.ARENT(type, j);
                const float width = door ? RAWDAT.CmpRel(kDoors, 1, j) : RAWDAT.WndRel(i, 3, j);
                const float height = door ? RAWDAT.CmpRel(kDoors, 2, j) : RAWDAT.WndRel(i, 6, j);
                const int32_t copies = door ? 1 : int32_t{RAWDAT.WndInt(i, j).get()};
                for (int32_t c = 0; c < copies; ++c) {
                    if (!recordOpening(h, e, width, height)) {
                        int32_t answer = 0;
                        ALERT(kTooManyOpenings, kAlertOk, answer);
                        return kTooManyOpenings;
                    }
                }
            }
        }
        int32_t status = 0;
        float area = 0.0f;
        float conductance = 0.0f;
        for (int32_t e = 1; e <= RAWDAT.NTRIES()(h); ++e) {
            const float a = net[e - 1];
            if (a < 0.0f) {
                std::string line = composeLine(messageText(kLargerThanHost), {typeName(h), hostName(h, e)});
                boxAndTrace(line);
                status = kOversizedStatus;
                // OK moves on so that further oversized hosts are shown too, but status keeps the
                // 2 and the type's totals are not stored.
                if (!confirmed(kOpeningsTooLarge, line)) return status;
                continue;
            }
            if (h == kFoundationWalls) raiseToCategoryMinimum(e);
            CALDAT.ARNETH(m, e) = a;
            const float u = a / usableRsi(CALDAT.ELANET(h, e));
            // A door in a foundation or pony wall is counted apart: its area over resistance is
            // added to whatever GenDat(20) already holds and it joins group 2, so it stays out of
            // the door type's own area and RSI. A 2 m2 door at RSI 0.5 adds 4.
            if (h == kDoors) {
                const int32_t doorHost = SUMMR1.WHSTYP(kDoorRow, e);
                if (doorHost == kFoundationWalls || doorHost == kPonyWalls) {
                    RAWDAT.GenDat(20) = RAWDAT.GenDat(20) + u;
                    SUMMR1.WGROUP(kDoorRow, e) = 2;
                    continue;
                }
                SUMMR1.WGROUP(kDoorRow, e) = 1;
            }
            area += a;
            conductance += u;
        }
        if (status != 0) return status;
        if (area < 0.0f || conductance < 0.0f) {
            ROUTSTR(composeLine(messageText(kEmptyAreaSum), {typeName(h)}));
            return kOversizedStatus;
        }
        CALDAT.ARNET(h) = area;
        // The tiny addend makes a type with no entries come out as 0 rather than 0 / 0. For
        // ceilings and main walls with entries this value is provisional, since assemblies
        // computes it again.
        CALDAT.RSITYP(h) = area / (conductance + 1.0e-12f);
        if (messages_ != 0 || diagnosticsOn()) ROUTSTR(composeLine(messageText(kTypeSummary), {typeName(h)}));
        return 0;
    }

    // A foundation wall above grade carries at least the minimum of its
    // parameter set's category; a category without a minimum keeps RSIMIN.
    static void raiseToCategoryMinimum(int32_t e) {
        // Looks up the foundation whose wall is e, the reverse of hostEntry; foundation 1 stands
        // in when none claims it. With RSIMIN 0.1, category 0 demands 0.346, while category 1
        // demands max(0.1, 0.006) = 0.1.
        int32_t foundation = 1;
        for (int32_t f = 1; f <= kFoundationLimit; ++f) {
            if (BSMT96.iFndatn(f, 10) == e) {
                foundation = f;
                break;
            }
        }
        const int32_t set = BSMT96.iFndatn(foundation, 11);
        float least = rsiMin();
        if (set >= 1 && set <= 256) {
            const int32_t category = PARM.categoryWord(set);
            if (category == 0 || category == 1) least = std::max(least, kCategoryMinimum[category]);
        }
        R4& r = CALDAT.ELANET(kFoundationWalls, e);
        if (r < least) {
            r = least;
            if (diagnosticsOn()) ROUTSTR(composeLine("(a,i4,f10.3)", {" ELANET", e, least}));
        }
    }

    // The assembly resistance of each ceiling, main wall and exposed floor.
    int32_t assemblies(int32_t k) {
        const int32_t kind = k == kCeilings ? 1 : k == kMainWalls ? 2 : 3;
        float netSum = 0.0f;
        float conductance = 0.0f;
        const int32_t entries = RAWDAT.NTRIES()(k);
        for (int32_t j = 1; j <= entries; ++j) {
            const float gross = CALDAT.ARENT(k, j);
            // ARNETH is indexed by type here but by host kind in netAreas, so ceilings and main
            // walls must keep type numbers equal to their positions 1 and 2 in kHostTypes. For
            // exposed floors no openings are taken off, so net equals gross.
            const float net = k == kExposedFloors ? gross : CALDAT.ARNETH(k, j).get();
            int32_t openings = 0;
            if (k == kMainWalls) {
                openings = ROOMDAT.OPNCNT(1, j);
                for (int32_t c = 1; c <= kMainWallOpenings; ++c) {
                    // The assembly calculation reads opening sizes from these shared arrays, not
                    // from its arguments, so they must be this wall's before CALLAYH runs.
                    ROOMDAT.OPNWID(c) = ROOMDAT.OPNWAL(j, c);
                    ROOMDAT.OPNHGT(c) = ROOMDAT.OPNWAL(j, c + kMainWallOpenings);
                }
            }
            std::string code(RAWCHR.CmpCod(k, j).view());
            if (trimmed(code).empty()) code = "0000000000";
            float r = CALDAT.ELANET(k, j);
            if (code != "0000000000") {
                if (code[0] < '1' || code[0] > '4') {
                    COREMB(composeLine(messageText(kUnknownCodeKind), {typeName(k)}));
                    return kUnknownCodeKind;
                }
                r = CALLAYH(arguments_, k, j, code, kind, openings, gross, net);
            }
            r = std::max(r, rsiMin());
            CALDAT.ELANET(k, j) = r;
            netSum += net;
            conductance += net / usableRsi(r);
        }
        if (entries == 0) return 0;
        if (netSum < kLeastNetSum) {
            ROUTSTR(composeLine(messageText(kEmptyAreaSum), {typeName(k)}));
            return kOversizedStatus;
        }
        CALDAT.RSITYP(k) = netSum / (conductance + 1.0e-6f);
        return 0;
    }

    int32_t messages_;
    AssemblyArguments& arguments_;
};

}  // namespace

void ABVCHK(int32_t& messages, int32_t& status, AssemblyArguments& arguments) {
    status = AboveGradeCheck(messages, arguments).run();
}

}  // namespace ovt
