// The main-selector change check: when the user leaves the main selectors,
// a change to a selector that shapes the house, or to the footprint, is
// confirmed with the user, who may default everything, reset only the
// geometry, or undo the change.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

#include "core/cases/memtran.h"
#include "core/quickentry/ceiling_height_check.h"
#include "core/quickentry/footprint_dimensions.h"
#include "core/quickentry/library_defaults.h"
#include "core/quickentry/foundation_kinds.h"
#include "core/quickentry/model_conventions.h"
#include "core/quickentry/quick_entry_checks.h"
#include "core/quickentry/quick_entry_numbers.h"
#include "core/quickentry/quick_entry_operations.h"
#include "core/quickentry/storey_heights.h"
#include "core/records/qem001.h"
#include "core/services/callbacks/host_callbacks.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

constexpr int32_t kCancelled = 1;
constexpr int32_t kGeometryKept = 2;
constexpr int32_t kAllDefaulted = 3;
// DIMENSIONSF, silent: area and perimeter from width and depth; the same
// from a walkout's L1 and L2.
constexpr int32_t kAreaFromSides = 3, kWalkoutAreaFromSides = 7;

struct Slot {
    int32_t selector;
    int32_t keptCopy;
    bool counts;
    bool forcesGeometryReset;
};

constexpr std::array<Slot, 10> kSlots = {{
    {1, 122, false, false},   // region
    {2, 123, true, false},    // year built
    {3, 124, true, false},    // storey model
    {4, 125, true, true},     // attachment
    {5, 126, true, true},     // plan shape
    {7, 127, true, true},     // foundation type
    {9, 128, false, false},   // front orientation
    {26, 129, false, false},  // weather location
    {27, 130, false, false},  // ceiling type
    {135, 131, true, false},  // floors as entered
}};

I4& opt(int32_t n) { return QEM001.QemOpt(n); }
R4& rel(int32_t n) { return QEM001.QemRel(n); }

void keep(float w, float d) {
    rel(132) = w;
    rel(133) = d;
    for (const Slot& s : kSlots) opt(s.keptCopy) = opt(s.selector);
}

void resetGeometry(bool everything) {
    for (int32_t n = 45; n <= 59; ++n) {
        rel(n) = 0.0f;
        QEM001.QemRelFlg(n) = 0;
    }
    for (int32_t n = 104; n <= 107; ++n) QEM001.QemRelFlg(n) = 0;
    rel(241) = 0.0f;
    QEM001.QemRelFlg(241) = 0;
    int32_t ignored = 0;
    if (everything) {
        if (QEM001.QemOptFlg(1) != 0) qem::check(CHK_WINRST, ignored);
        if (QEM001.QemOptFlg(2) != 0) qem::check(CHK_DOORRS, ignored);
        QEM001.QemOptFlg(1) = 0;
        QEM001.QemOptFlg(2) = 0;
    }
    qem::check(CHK_GEODEF, ignored);
    QEM001.QemOptFlg(3) = 0;
    QEM001.QemRelFlg(96) = 0;
    QEM001.QemRelFlg(176) = 0;
    if (QEM001.QemRelFlg(240) != 1) qem::takeSharedFoundationLength();
}

// Storeys changed and kept: the storey heights follow the new storey model
// (its defaults, those the user typed where that storey still is), and a
// highest ceiling the user did not type is the height the house now has.
void followStoreys(int32_t previousModel) {
    int32_t ignored = 0;
    qem::check(CHK_GEOCALC, ignored);
    qem::takeStoreyHeightDefaults(previousModel);
    if (QEM001.QemRelFlg(241) != 1) rel(241) = qem::houseHeight(qem::metricModel());
}

// The user's own half-storey heights stay through a geometry reset, and a
// narrower house lowers the ridge they must stay below: the builder's
// geometry check tries the reset model, saying what fails by the height
// the user enters. The model is left as the check found it.
bool halfStoreyBuilds() {
    if (!qem::halfStoreyChosen()) return true;
    const auto reset = std::make_unique<Qem001Record>(QEM001);
    int32_t status = -1;
    qem::operation(QEM_GEOCHK, status);
    QEM001 = *reset;
    return status == 0;
}

// The area and perimeter the Dimensions dialog shows and offers go back
// with the sides: worked out from the width and depth the house has again
// (a walkout's from its own L1 and L2), never left as the cancelled entry
// made them. Sides too short for a footprint leave them as they are.
void footprintFromSides() {
    const bool walkout = qem::foundationKind(opt(7)) >= qem::kFirstWalkoutKind;
    float width = walkout ? rel(230) : rel(1), depth = walkout ? rel(231) : rel(2);
    float area = rel(92), perimeter = rel(93);
    int32_t status = 0;
    DIMENSIONSF(walkout ? kWalkoutAreaFromSides : kAreaFromSides, width, depth, area, perimeter, status);
    if (status != 0) return;
    rel(92) = area;
    rel(93) = perimeter;
}

// Basements and walkouts share one foundation page; crawl spaces another,
// the slab a third.
bool sameFoundationPage(int32_t type, int32_t other) {
    const auto page = [](int32_t t) { return std::min(qem::foundationKind(t), int32_t(qem::kShallowBasementKind)); };
    return page(type) == page(other);
}

// What a change the user keeps calls for that the user never chose: a
// foundation moved to another page takes that page's library defaults
// rather than having the old page's entries read as its own, a foundation
// that was an open crawl space, whose "Basement heated" the generator
// unticks, is heated as the builder makes any other, and a ceiling the
// storeys or the ceiling type bring back takes a roof.
void followChange() {
    if (!sameFoundationPage(opt(7), opt(127))) qem::takeRecordFoundation();
    if (opt(127) == qem::kOpenCrawlSpaceType && opt(7) != qem::kOpenCrawlSpaceType) opt(29) = qem::heatedMarkOf(opt(7));
    if (opt(3) != opt(124) || opt(27) != opt(130)) qem::giveCalledCeilingsRoofs();
}

// Storeys changed and kept: a half storey left for full storeys gives back
// the ceiling type it forced, unless the user picked it since (its mark
// QemOptFlg(27), which Main Selectors sets).
void ceilingTypeFollowsFloors() {
    opt(27) = qem::ceilingTypeAfterFloors(opt(131), opt(135), opt(27), QEM001.QemOptFlg(27) == 1);
}

void dropUpgradeCase() {
    opt(66) = 0;
    opt(67) = 0;
    int32_t ignored = 0;
    MEMTRAN(MEMTRAN_SAVUPG, ignored);
    for (auto& f : QEM001.ECMflags) f = 0;
    for (auto& c : QEM001.ECMopt2) c = 0.0f;
    QEM001.ECMflags(32) = 1;
}

}  // namespace

void qem::keepSelectors() {
    // With no footprint kept the check only keeps what it finds.
    rel(132) = 0.0f;
    rel(133) = 0.0f;
    int32_t ignored = 0;
    qem::operation(QEM_STOREY, ignored);
}

void qem::selectorChangeCheck(bool metric, int32_t& status) {
    const float toMetres = metric ? 1.0f : kMetresPerFoot;
    const float w = rel(1) * toMetres, d = rel(2) * toMetres;
    if (rel(132) + rel(133) < 0.1f) {
        keep(w, d);
        status = kGeometryKept;
        return;
    }
    const bool footprintChanged = std::fabs(rel(133) - d) + std::fabs(rel(132) - w) > 0.1f;
    bool changed = footprintChanged;
    bool geometryReset = footprintChanged;
    if (opt(131) < 1) opt(131) = opt(135);
    for (const Slot& s : kSlots) {
        if (!s.counts || opt(s.selector) == opt(s.keptCopy)) continue;
        changed = true;
        if (s.forcesGeometryReset) geometryReset = true;
    }
    if (!changed) {
        // A new ceiling type alone asks nothing; it is taken with its roofs.
        if (opt(27) != opt(130)) {
            qem::giveCalledCeilingsRoofs();
            opt(130) = opt(27);
        }
        status = kGeometryKept;
        return;
    }
    int32_t answer = 0;
    SELCHG(answer);
    if (answer == 1 || answer == 2) {
        // A geometry reset whose half storey cannot be built is not made:
        // the model stays as the check found it, the change not yet taken,
        // so that the user lowers the height the builder named and is asked
        // again when the main selectors are next left, rather than keep a
        // house of zero areas that no page can check.
        const auto found = std::make_unique<Qem001Record>(QEM001);
        ceilingTypeFollowsFloors();
        if (answer == 1 || geometryReset) resetGeometry(answer == 1);
        if (answer == 2) followChange();
        if (opt(3) != opt(124)) followStoreys(opt(124));
        if (answer == 2 && geometryReset && !halfStoreyBuilds()) {
            QEM001 = *found;
            status = kGeometryKept;
            return;
        }
        keep(w, d);
        dropUpgradeCase();
        status = answer == 1 ? kAllDefaulted : kGeometryKept;
        return;
    }
    const float toUnits = metric ? 1.0f : kFeetPerMetre;
    rel(1) = rel(132) * toUnits;
    rel(2) = rel(133) * toUnits;
    opt(80) = 0;
    for (const Slot& s : kSlots) opt(s.selector) = opt(s.keptCopy);
    footprintFromSides();
    status = kCancelled;
}

}  // namespace ovt
