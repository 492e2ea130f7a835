/*
 * Prepares and writes the component lines of a batch record from the house's shared tables.
 * writeBatchComponents sends ceilings, main walls, doors and exposed floors first, then floor
 * headers, then the window groups, and the order of these calls fixes the order of the lines.
 * addFoundationPlaceholders is a separate step that changes entry counts for foundation types 5 to
 * 17, none of which the writer here prints. Table indices start at 1, while the label arrays start
 * at 0, hence the many subtractions of 1.
 */
#include "core/house/batch_components.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

// Position is component type less one, so reordering the labels would mislabel the lines.
constexpr std::array<std::string_view, 17> kTypeLabels = {"Ce", "Mw", "Do", "Ef", "Cw", "Cp", "Cc", "Sp", "Sc",
                                                         "Bw", "Bb", "Bp", "Bc", "Fu", "Fl", "Fp", "Fc"};
constexpr std::array<std::string_view, 8> kGroupOrientations = {"S ", "SE", "E ", "NE", "N ", "NW", "W ", "SW"};
constexpr std::string_view kNoLabel = "  ";
constexpr std::string_view kFloorHeaderLabel = "Mf";
constexpr std::string_view kNoWindowsLabel = "Wn";

constexpr int kCeilings = 1;
constexpr int kMainWalls = 2;
constexpr int kDoors = 3;
constexpr int kExposedFloors = 4;
constexpr int kBasementWalls = 10;
constexpr int kLastComponentType = 17;
constexpr int kFirstWindowType = 18;
constexpr int kFloorHeaders = 26;
// Floor headers are type 26 for areas and resistances, but their codes sit in slot 18 and their
// section data in row 11, so the three numbers are not interchangeable.
constexpr int kFloorHeaderSlot = 18;
constexpr int kFloorHeaderSectionRow = 11;
constexpr int kSplitLevelCeilings = 2;

// Component types implied by foundation settings 1 to 4.
constexpr std::array<std::array<int, 4>, 4> kImpliedTypes = {{{5, 6, 7, 0}, {8, 9, 0, 0}, {11, 12, 13, 0},
                                                             {14, 15, 16, 17}}};


// Makes the type count as present with one entry of zero area and zero resistance; the entry's
// other fields keep what they held.
void placeholder(int t) {
    RAWDAT.NCOMP(t) = 1;
    CALDAT.CmpA(t, 1) = 0.0f;
    CALDAT.ELANET(t, 1) = 0.0f;
}

// Only the last line of a type carries its label. With three ceilings, the first two lines start
// with blanks and the third with "Ce".
std::string_view label(int t, int j, int count) { return j == count ? kTypeLabels[t - 1] : kNoLabel; }

void writeCeilings(BatchRecordWriter& out, int count) {
    auto& r = RAWDAT;
    for (int j = 1; j <= count; ++j) {
        out.line("(A2,2I3,2X,A10,2F10.3,F10.5,2F10.3)",
                 {label(kCeilings, j, count), r.CmpInt(kCeilings, 1, j), r.CmpInt(kCeilings, 3, j),
                  RAWCHR.CmpCod(kCeilings, j), r.SectAD(1, 1, j), CALDAT.CmpA(kCeilings, j), r.RoofSlp(j),
                  r.CmpRel(kCeilings, 1, j), CALDAT.ELANET(kCeilings, j)});
    }
    // The extra line is written only when word 8 of the ceiling block marks this case.
    if (r.ceilingBlockD(8) != kSplitLevelCeilings) return;
    std::vector<format::Value> split;
    // The order must match the format: five integers, then nine reals, which the format takes as
    // two groups of three and three single ones.
    for (std::size_t k = 3; k <= 7; ++k) split.emplace_back(r.ceilingBlockD(k));
    for (std::size_t k = 1; k <= 9; ++k) split.emplace_back(r.ceilingBlockC(k));
    out.line("(5I2,2(F8.2,2F7.3),F7.3,F8.1,F8.3)", split);
}

void writeMainWalls(BatchRecordWriter& out, int count) {
    auto& r = RAWDAT;
    for (int j = 1; j <= count; ++j) {
        out.line("(A2,2X,A10,1X,A3,3I2,3F10.3)",
                 {label(kMainWalls, j, count), RAWCHR.CmpCod(kMainWalls, j), RAWCHR.LinCod(1, j),
                  r.CmpInt(kMainWalls, 1, j), r.CmpInt(kMainWalls, 2, j), r.CmpInt(kMainWalls, 3, j),
                  r.CmpRel(kMainWalls, 1, j), r.CmpRel(kMainWalls, 2, j), CALDAT.ELANET(kMainWalls, j)});
    }
}

void writeDoors(BatchRecordWriter& out, int count) {
    auto& r = RAWDAT;
    for (int j = 1; j <= count; ++j) {
        // Door locations are kept in row 9 of the location codes, after the rows of the eight
        // window groups.
        out.line("(A2,1X,A3,I3,3F10.3)",
                 {label(kDoors, j, count), RAWCHR.LocCod(9, j), r.CmpInt(kDoors, 1, j), r.CmpRel(kDoors, 1, j),
                  r.CmpRel(kDoors, 2, j), CALDAT.ELANET(kDoors, j)});
    }
}

void writeExposedFloors(BatchRecordWriter& out, int count) {
    const int slot = CONDAT.SectSlot(kExposedFloors);
    for (int j = 1; j <= count; ++j) {
        // Without a section slot there is no row to read, so the column shows 0.
        const float section = slot > 0 ? RAWDAT.SectAD(slot, 1, j).get() : 0.0f;
        out.line("(A2,2X,A10,3F10.3)", {label(kExposedFloors, j, count), RAWCHR.CmpCod(kExposedFloors, j), section,
                                        CALDAT.CmpA(kExposedFloors, j), CALDAT.ELANET(kExposedFloors, j)});
    }
}

void writeFloorHeaders(BatchRecordWriter& out) {
    // At least one line is written even without floor headers, taken from whatever entry 1 holds.
    const int count = std::max(entryCount(kFloorHeaders), 1);
    for (int j = 1; j <= count; ++j) {
        out.line("(A2,2X,A10,3F10.3)",
                 {j == count ? kFloorHeaderLabel : kNoLabel, RAWCHR.CmpCod(kFloorHeaderSlot, j),
                  RAWDAT.SectAD(kFloorHeaderSectionRow, 1, j), CALDAT.CmpA(kFloorHeaders, j),
                  CALDAT.ELANET(kFloorHeaders, j)});
    }
}

void writeWindowGroup(BatchRecordWriter& out, int m, int count) {
    auto& r = RAWDAT;
    for (int j = 1; j <= count; ++j) {
        // The label shows the group's orientation, again on its last line only. A group without
        // windows writes nothing.
        out.line("(A2,1X,A3,1X,A6,I3,6F10.3)",
                 {j == count ? kGroupOrientations[m - 1] : kNoLabel, RAWCHR.LocCod(m, j), RAWCHR.WndCod(m, j),
                  r.WndInt(m, j), r.WndRel(m, 6, j), r.WndRel(m, 3, j), r.WndRel(m, 7, j), r.WndRel(m, 8, j),
                  r.WndRel(m, 4, j), r.WndRel(m, 2, j)});
    }
}

}  // namespace

void addFoundationPlaceholders(const Chars<4>& settings) {
    const auto settingGiven = [&](int k) { return settings(k) != ' '; };
    // Basement walls depend on settings 3 and 4 together, so they are handled here and type 10 is
    // absent from the implied types. With both blank, the count is cleared even if entries
    // existed.
    if (!settingGiven(3) && !settingGiven(4)) {
        RAWDAT.NCOMP(kBasementWalls) = 0;
    } else if (RAWDAT.NCOMP(kBasementWalls) < 1) {
        placeholder(kBasementWalls);
    }
    for (int k = 1; k <= 4; ++k) {
        if (!settingGiven(k)) continue;
        for (int t : kImpliedTypes[k - 1]) {
            // Zeros only pad the rows of the table. Types that already have entries are left
            // alone: setting 2 with a type 8 entry present adds a placeholder for type 9 only.
            if (t > 0 && RAWDAT.NCOMP(t) < 1) placeholder(t);
        }
    }
}

void writeBatchComponents(BatchRecordWriter& out) {
    using Writer = void (*)(BatchRecordWriter&, int);
    // The writers must stay in the order of types 1 to 4, since the type less one picks the
    // writer.
    constexpr std::array<Writer, 4> kEnvelope = {writeCeilings, writeMainWalls, writeDoors, writeExposedFloors};
    for (int t = kCeilings; t <= kExposedFloors; ++t) {
        const int count = entryCount(t);
        if (count > 0) {
            kEnvelope[t - 1](out, count);
        } else {
            // A type without entries still gets a line, with only its label, so each of the four
            // types appears in the record.
            out.line("(A2,1X,A3,2F10.3)", {kTypeLabels[t - 1]});
        }
    }
    static_assert(kLastComponentType + 1 == kFirstWindowType);
    writeFloorHeaders(out);
    bool anyWindow = false;
    for (int m = 1; m <= static_cast<int>(windowGroups); ++m) {
        // Group 1 is type 18 and group 8 is type 25, just below the floor headers at 26.
        const int count = entryCount(kFirstWindowType + m - 1);
        anyWindow = anyWindow || count > 0;
        writeWindowGroup(out, m, count);
    }
    // Written once for the whole house, and only when all groups are empty.
    if (!anyWindow) out.line("(A2,1X,A3,2F10.3)", {kNoWindowsLabel, "   "});
}

}  // namespace ovt
