/*
 * Carries the user library across a house load in two calls of KEEPUDC: one before the load copies
 * the records into a static working copy, one after it appends to the records what the loaded
 * house lacks. Each of the three kinds has a save and a merge routine that share the copy's arrays
 * and counts. A merge leaves the copy as it is, and the next save overwrites it. The save ignores
 * the host's switches; only the merge obeys them.
 */
#include "core/house/keep_user_codes.h"

#include <algorithm>
#include <array>

#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/rawchr.h"

namespace ovt {
namespace {

constexpr int32_t kUserCodeRoom = 31;
// Upper bound for the loaded house's own entry count. It is larger than the 12 entries up to which
// the merge appends, so a loaded count of 20 is written back as 20 and nothing is added.
constexpr int32_t kWindowEntrySlots = 32;
// Values 1 to 3 of a window entry are converted as resistances and value 4 as a length.
constexpr std::size_t kConvertedRealsOfResistance = 3;
constexpr std::size_t kConvertedRealOfLength = 4;

struct WindowEntry {
    Chars<30> name;
    Chars<6> code;
    int16_t type;
    std::array<float, 5> values;
};

struct UserCode {
    int16_t layers;
    Chars<10> id;
    Chars<30> name;
    Array<I2, codeLayers, 8> integers;
    Array<R4, codeLayers, 9> reals;
    Array<Chars<8>, codeLayers, 2> materials;
};

struct Lintel {
    Chars<30> name;
    Array<I2, 2> integers;
    Array<R4, 3> reals;
    Array<Chars<8>, 3> ids;
};

// The working copy: from one save to the next merge.
struct KeptLibrary {
    // The units letter at the time of the save; the saved values are in these units until the
    // merge converts them.
    char units = ' ';
    std::array<WindowEntry, kKeptWindowEntries> windows{};
    int32_t windowCount = 0;
    std::array<UserCode, kUserCodeRoom> codes{};
    int32_t codeCount = 0;
    std::array<Lintel, userLintels> lintels{};
    int32_t lintelCount = 0;
};

KeptLibrary kept;

// Keeps a count from the records usable as a loop limit: a negative one becomes 0, so nothing is
// copied, and one beyond the room is cut to it, so no index leaves the arrays.
int32_t bounded(int32_t count, int32_t room) { return std::clamp(count, 0, room); }

void saveWindowEntries() {
    kept.windowCount = bounded(CALDAT.UWNUM, kKeptWindowEntries);
    for (int32_t i = 1; i <= kept.windowCount; ++i) {
        WindowEntry& entry = kept.windows[std::size_t(i - 1)];
        entry.name = RAWCHR.WCdNam(i);
        entry.code = CALDATC.UWCOD(i);
        entry.type = CALDAT.UWTYP(i);
        for (std::size_t k = 1; k <= entry.values.size(); ++k)
            entry.values[k - 1] = CALDAT.UWVAL(k, i);
    }
}

void saveUserCodes() {
    kept.codeCount = bounded(CODAT1.nUsrCod, kUserCodeRoom);
    for (int32_t u = 1; u <= kept.codeCount; ++u) {
        UserCode& code = kept.codes[std::size_t(u - 1)];
        // The layer count is bounded before it drives the copy below, and the merge relies on this
        // stored count in turn.
        code.layers = int16_t(bounded(CODAT1.uCodNL(u), int32_t(codeLayers)));
        code.id = CODAT2.uStrCd(u);
        code.name = CODAT2.uCodStr(u);
        for (int32_t j = 1; j <= code.layers; ++j) {
            for (int k = 1; k <= 8; ++k) code.integers(j, k) = CODAT1.uCodInt(u, j, k);
            for (int k = 1; k <= 9; ++k) code.reals(j, k) = CODAT1.uCodRel(u, j, k);
            for (int k = 1; k <= 2; ++k) code.materials(j, k) = CODAT2.uCodID(u, j, k);
        }
    }
}

void saveLintels() {
    kept.lintelCount = bounded(CODAT1.nUsrLin, int32_t(userLintels));
    for (int32_t i = 1; i <= kept.lintelCount; ++i) {
        Lintel& lintel = kept.lintels[std::size_t(i - 1)];
        lintel.name = CODAT2.uLinStr(i);
        for (int k = 1; k <= 2; ++k) lintel.integers(k) = CODAT1.uLinInt(i, k);
        for (int k = 1; k <= 3; ++k) lintel.reals(k) = CODAT1.uLinRel(i, k);
        for (int k = 1; k <= 3; ++k) lintel.ids(k) = CODAT2.uLinID(i, k);
    }
}

// Imperial and US units share the values of window entries.
bool unitsChanged() {
    // From 'I' to 'U' nothing counts as changed, while from 'M' to 'I' or back does. The load must
    // already have set the new letter when this runs.
    const char now = RAWCHR.IUNITS(1);
    const auto imperial = [](char letter) { return letter == 'I' || letter == 'U'; };
    return kept.units != now && !(imperial(kept.units) && imperial(now));
}

void mergeWindowEntries(int32_t loaded) {
    int32_t count = bounded(loaded, kWindowEntrySlots);
    const bool convert = unitsChanged();
    const bool fromMetric = kept.units == 'M';
    // The direction follows the saved letter alone: 'M' selects the factors to imperial, any other
    // letter those to metric. Both factors are looked up even when no conversion is due, and are
    // then left unused.
    const float resistance = CONDAT.CNVFAC(fromMetric ? kRsiToR : kRToRsi);
    const float length = CONDAT.CNVFAC(fromMetric ? kMillimetresToInches : kInchesToMillimetres);
    for (int32_t s = 0; s < kept.windowCount && count < kKeptWindowEntries; ++s) {
        const WindowEntry& entry = kept.windows[std::size_t(s)];
        bool present = false;
        // The search covers entries appended earlier in this loop as well, because count grows
        // with them. A code that occurs twice in the working copy is therefore added once, and on
        // a match the loaded house's entry wins even if its values differ.
        for (int32_t i = 1; i <= count && !present; ++i)
            present = CALDATC.UWCOD(i).view() == entry.code.view();
        if (present) continue;
        ++count;
        RAWCHR.WCdNam(count) = entry.name;
        CALDATC.UWCOD(count) = entry.code;
        CALDAT.UWTYP(count) = entry.type;
        for (std::size_t k = 1; k <= kConvertedRealOfLength; ++k) {
            float factor = 1.0f;
            if (convert) factor = k <= kConvertedRealsOfResistance ? resistance : length;
            CALDAT.UWVAL(k, count) = entry.values[k - 1] * factor;
        }
        // The fifth value is saved but not carried over; an appended entry starts with zero there.
        CALDAT.UWVAL(5, count) = 0.0f;
    }
    CALDAT.UWNUM = int16_t(count);
}

void mergeUserCodes() {
    int32_t count = bounded(CODAT1.nUsrCod, kUserCodeRoom);
    // The capacity comes from the records, but never exceeds the 31 codes of the working copy.
    // With room for 25 and 24 codes loaded, only the first new code is appended and the rest are
    // dropped without a message.
    const int32_t room = bounded(CODAT1.mUsrCod, kUserCodeRoom);
    for (int32_t s = 0; s < kept.codeCount && count < room; ++s) {
        const UserCode& code = kept.codes[std::size_t(s)];
        bool present = false;
        for (int32_t u = 1; u <= count && !present; ++u)
            present = CODAT2.uStrCd(u).view() == code.id.view();
        if (present) continue;
        const int32_t u = ++count;
        CODAT1.uCodNL(u) = code.layers;
        CODAT2.uStrCd(u) = code.id;
        CODAT2.uCodStr(u) = code.name;
        // Only the layers in use are written; rows of this slot beyond them keep what the records
        // held.
        for (int32_t j = 1; j <= code.layers; ++j) {
            for (int k = 1; k <= 8; ++k) CODAT1.uCodInt(u, j, k) = code.integers(j, k);
            for (int k = 1; k <= 9; ++k) CODAT1.uCodRel(u, j, k) = code.reals(j, k);
            for (int k = 1; k <= 2; ++k) CODAT2.uCodID(u, j, k) = code.materials(j, k);
        }
    }
    CODAT1.nUsrCod = count;
}

void mergeLintels() {
    int32_t count = bounded(CODAT1.nUsrLin, int32_t(userLintels));
    for (int32_t s = 0; s < kept.lintelCount && count < int32_t(userLintels); ++s) {
        const Lintel& lintel = kept.lintels[std::size_t(s)];
        bool present = false;
        for (int32_t i = 1; i <= count && !present; ++i) {
            // The first of the three ids alone decides whether a lintel is present; its name and
            // the other two ids are not compared.
            present = CODAT2.uLinID(i, 1).view() == lintel.ids(1).view();
        }
        if (present) continue;
        const int32_t i = ++count;
        CODAT2.uLinStr(i) = lintel.name;
        for (int k = 1; k <= 2; ++k) CODAT1.uLinInt(i, k) = lintel.integers(k);
        for (int k = 1; k <= 3; ++k) CODAT1.uLinRel(i, k) = lintel.reals(k);
        for (int k = 1; k <= 3; ++k) CODAT2.uLinID(i, k) = lintel.ids(k);
    }
    CODAT1.nUsrLin = count;
}

}  // namespace

// The save has to run before the load replaces the records. In a merge, op supplies the loaded
// window entry count in place of UWNUM, and 0 is a valid count; codes and lintels take theirs from
// the records.
void KEEPUDC(int32_t op) {
    if (op < 0) {
        kept.units = RAWCHR.IUNITS(1);
        saveWindowEntries();
        saveUserCodes();
        saveLintels();
        return;
    }
    if (DEVICE.IODFLT(35) != 0) mergeWindowEntries(op);
    if (DEVICE.IODFLT(40) != 0) {
        mergeUserCodes();
        mergeLintels();
    }
}

}  // namespace ovt
