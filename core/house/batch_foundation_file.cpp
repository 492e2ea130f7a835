/*
 * Counts the foundations, finds the pony wall belonging to each, writes their fixed-column lines
 * and reports the first one that failed. The work runs on the shared house records: a basement's
 * height in BSMT96 is raised for the length of the write and set back afterwards. WRTV80F drives
 * the steps in order, and a FoundationLine per foundation carries what the search found to the
 * writing functions. Each of those sets the location before it writes, so the value left after a
 * failure names the line concerned.
 */
#include "core/house/batch_foundation_file.h"

#include <array>
#include <string>
#include <vector>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

constexpr int32_t kTypesLocation = 1000;
constexpr int32_t kRealsLocation = 1010;
constexpr int32_t kCodesLocation = 1013;
constexpr int32_t kPonyWallLocation = 1014;
constexpr int32_t kTooManyFoundationsMessage = 1584;

// The pony wall sits on top of a basement wall; the batch program wants the
// basement's height to include it, less this margin (m, or the same in ft).
constexpr float kPonyMarginMetric = 0.3f;
// 0.3 m / 0.3048 = 0.984252 ft.
constexpr float kPonyMarginImperial = 0.984252f;

constexpr int kPonyWallType = 15;
constexpr int kBasementType = 2;
constexpr int kWalkoutType = 7;

struct FoundationLine {
    int32_t ponyMark = 0;   // P(f): f when a pony wall stands on it
    int32_t ponyEntry = 0;  // J(f): that pony wall's entry
    // The height as it stood before findPonyWalls; WRTV80F puts it back once the file is written.
    float keptHeight = 0.0f;
};

// Counts the slots of kind 2 or more. With eight of them the user is told of 8 and the result is
// 6, the size that the header's type columns and the array of FoundationLine allow for.
int32_t countFoundations() {
    int32_t p = 0;
    for (std::size_t f = 1; f <= maxFoundations; ++f) {
        if (BSMT96.iFndatn(f, 1) >= 2) ++p;
    }
    if (p > kBatchFoundationLimit) {
        const std::string text = composeLine(messageText(kTooManyFoundationsMessage), {p});
        COREMB(text);
        p = kBatchFoundationLimit;
    }
    return p;
}

// Looks through the component entries of type 15 for one that refers to foundation f. Only kinds 2
// and 7 are searched, and only kind 2 gets the margin: a metric height of 2.4 becomes 2.7 in the
// shared record.
void findPonyWalls(int32_t f, FoundationLine& line, float margin) {
    const int32_t type = BSMT96.iFndatn(f, 1);
    if (type != kBasementType && type != kWalkoutType) return;
    for (int32_t w = 1; w <= RAWDAT.NCOMP(kPonyWallType); ++w) {
        if (RAWDAT.LinRef(w) == f) {
            line.ponyMark = f;
            line.ponyEntry = w;
            if (type == kBasementType) BSMT96.rFndatn(f, 1) = BSMT96.rFndatn(f, 1) + margin;
        }
        // Traced for each pony wall entry looked at, whether it belongs to f or not.
        ROUTSTR(composeLine("(a,i4,32i3)", {" LocPonyBB", f, type, w}));
    }
}

int32_t writeFoundation(int32_t unit, int32_t f, const FoundationLine& line, int32_t& location) {
    location = kTypesLocation + f;
    std::vector<format::Value> integers;
    for (std::size_t k = 1; k <= 12; ++k) integers.emplace_back(BSMT96.iFndatn(f, k));
    if (int32_t s = writeFormatted(unit, "(12I4)", integers); s != 0) return s;

    // Row 0 holds reals 1 to 8 and row 3 holds 25 to 32. The rows use locations 1010 to 1013 and
    // the codes line uses 1013 again, so a status of 1013 can mean either line; neither says which
    // foundation it was.
    for (std::size_t row = 0; row < 4; ++row) {
        location = kRealsLocation + static_cast<int32_t>(row);
        std::vector<format::Value> reals;
        for (std::size_t k = 1; k <= 8; ++k) reals.emplace_back(BSMT96.rFndatn(f, 8 * row + k));
        if (int32_t s = writeFormatted(unit, "(8F10.2)", reals); s != 0) return s;
    }

    location = kCodesLocation;
    // Ten zeros keep the last code column filled when there is no pony wall.
    const std::string_view ponyCode =
        line.ponyEntry > 0 ? RAWCHR.CmpCod(kPonyWallType, line.ponyEntry).view() : std::string_view("0000000000");
    const auto& c = BSMT96C;
    if (int32_t s = writeFormatted(unit, "(A2,8X,A3,7X,A5,5X,A7,3X,A10,2(1X,A10))",
                                   {c.cFnd2(f, 2), c.cFnd3(f), c.cFnd5(f), c.cFnd7(f), c.cFnd10(f, 1),
                                    c.cFnd10(f, 2), ponyCode});
        s != 0) {
        return s;
    }

    // This line is optional. A walkout whose fourth integer is above 2 gets it even without a pony
    // wall, and the resistance is then 0.000.
    if (line.ponyMark > 0 || (BSMT96.iFndatn(f, 1) == kWalkoutType && BSMT96.iFndatn(f, 4) > 2)) {
        location = kPonyWallLocation;
        const float resistance = line.ponyEntry > 0 ? CALDAT.ELANET(kPonyWallType, line.ponyEntry).get() : 0.0f;
        if (int32_t s = writeFormatted(unit, "(f8.3)", {resistance}); s != 0) return s;
    }
    return 0;
}

int32_t writeFoundations(int32_t unit, int32_t p, const std::array<FoundationLine, kBatchFoundationLimit + 1>& lines,
                         int32_t& location) {
    location = kTypesLocation;
    std::vector<format::Value> header{RAWDAT.GenDes(79), RAWDAT.GenDes(80)};
    for (int32_t f = 1; f <= p; ++f) header.emplace_back(BSMT96.iFndatn(f, 1));
    for (int32_t f = 1; f <= p; ++f) header.emplace_back(lines[f].ponyMark);
    if (int32_t s = writeFormatted(unit, "(2I1,8X,6I1,4X,32I1)", header); s != 0) return s;

    for (int32_t f = 1; f <= p; ++f) {
        // A slot without a foundation kind still has its digit in the header but gets no lines of
        // its own.
        if (BSMT96.iFndatn(f, 1) <= 0) continue;
        if (int32_t s = writeFoundation(unit, f, lines[f], location); s != 0) return s;
    }
    return 0;
}

}  // namespace

void WRTV80F(int32_t unit, int32_t& status) {
    const float margin = RAWCHR.IUNITS(1) == 'M' ? kPonyMarginMetric : kPonyMarginImperial;
    const int32_t p = countFoundations();
    // One element more than the limit, so that the index is the foundation number; element 0 stays
    // unused.
    std::array<FoundationLine, kBatchFoundationLimit + 1> lines{};
    for (int32_t f = 1; f <= p; ++f) {
        // Must come before the search, which may raise this height.
        lines[f].keptHeight = BSMT96.rFndatn(f, 1);
        findPonyWalls(f, lines[f], margin);
    }

    int32_t location = 0;
    status = 0;
    if (writeFoundations(unit, p, lines, location) != 0) {
        const std::string text = composeLine("(a,3i5)", {" Foundation data problem #", location});
        ROUTSTR(text);
        COREMB(text);
        status = location;
    }

    // Runs after a failed write too, so the raised heights never outlive this call.
    for (int32_t f = 1; f <= p; ++f) BSMT96.rFndatn(f, 1) = lines[f].keptHeight;
    // A file that stopped part way is deleted rather than left for the batch program.
    closeUnit(unit, status == 0 ? CloseStatus::Keep : CloseStatus::Delete);
}

}  // namespace ovt
