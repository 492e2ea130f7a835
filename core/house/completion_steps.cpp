/*
 * Brings the records of a house read from an older file into the state the present code expects.
 * The steps work directly on the shared records, and finishReadHouse runs most of them in a fixed
 * order. Several use a word of GenDes as a generation mark: a mark below its threshold means the
 * related fields need a default or blanking, and the two default steps then raise the mark so that
 * they do not apply twice.
 */
#include "core/house/completion_steps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "core/house/reader_steps.h"
#include "core/records/byte_positions.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/economics.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt {
namespace {

constexpr std::size_t kUserCodeSlots = 31;
constexpr float kDefaultWindowFactor = 181.1F;
constexpr std::size_t kSavedValue47322 = 47322;

// Copies all fields of one code slot, layer by layer, and leaves the source as it was;
// compactUserCodes marks the slots left over as empty.
void moveUserCode(std::size_t from, std::size_t to) {
    CODAT1.uCodNL(to) = CODAT1.uCodNL(from);
    CODAT2.uCodStr(to) = CODAT2.uCodStr(from);
    CODAT2.uStrCd(to) = CODAT2.uStrCd(from);
    for (std::size_t layer = 1; layer <= codeLayers; ++layer) {
        for (std::size_t a = 1; a <= 8; ++a) CODAT1.uCodInt(to, layer, a) = CODAT1.uCodInt(from, layer, a);
        for (std::size_t b = 1; b <= 9; ++b) CODAT1.uCodRel(to, layer, b) = CODAT1.uCodRel(from, layer, b);
        for (std::size_t c = 1; c <= 2; ++c) CODAT2.uCodID(to, layer, c) = CODAT2.uCodID(from, layer, c);
    }
}

void moveLintel(std::size_t from, std::size_t to) {
    CODAT2.uLinStr(to) = CODAT2.uLinStr(from);
    for (std::size_t j = 1; j <= 3; ++j) {
        CODAT2.uLinID(to, j) = CODAT2.uLinID(from, j);
        CODAT1.uLinRel(to, j) = CODAT1.uLinRel(from, j);
    }
    for (std::size_t j = 1; j <= 2; ++j) CODAT1.uLinInt(to, j) = CODAT1.uLinInt(from, j);
}

}  // namespace

void setBasementWord() {
    const bool basement = RAWCHR.foundationLetters(3) != ' ' || RAWCHR.foundationLetters(4) != ' ';
    CALDAT.BSMTFL = basement ? 1 : 0;
}

// The sum is taken in 32 bits, so it cannot overflow before the test. Counts of 20000, 15000 and 0
// give 35000, above the 16-bit limit of 32767, and the result is false.
bool occupantCountsFit() {
    int32_t sum = 0;
    for (int k = 257; k <= 259; ++k) {
        if (RAWDAT.GenDes(k) < 0) return false;
        sum += RAWDAT.GenDes(k);
    }
    return sum <= std::numeric_limits<int16_t>::max();
}

// The cast to 16 bits keeps the true sum only for counts that occupantCountsFit accepts.
void sumOccupants() {
    RAWDAT.GenDes(32) = static_cast<int16_t>(RAWDAT.GenDes(257) + RAWDAT.GenDes(258) + RAWDAT.GenDes(259));
}

void compactUserCodes(bool setLintelCodes) {
    if (CODAT1.nUsrCod > 0) {
        std::size_t kept = 0;
        // The whole table is scanned, since gaps can put codes above the stored count. Kinds 2, 0,
        // 5 in slots 1 to 3 keep slot 1, move slot 3 to slot 2 and give a count of 2. kept never
        // passes u, so a move cannot overwrite a slot still to be read.
        for (std::size_t u = 1; u <= kUserCodeSlots; ++u) {
            if (CODAT1.uCodNL(u) <= 0) continue;
            if (++kept != u) moveUserCode(u, kept);
        }
        CODAT1.nUsrCod = static_cast<int32_t>(kept);
    }
    if (CODAT1.nUsrLin > 0) {
        std::size_t kept = 0;
        for (std::size_t i = 1; i <= userLintels; ++i) {
            if (CODAT1.uLinInt(i, 1) <= 0) continue;
            if (++kept != i) moveLintel(i, kept);
            // Runs after the move, when slot kept already holds this lintel's identifiers.
            if (setLintelCodes) CODAT2.uLinCod(kept).assign(CODAT2.uLinID(kept, 1).view());
        }
        CODAT1.nUsrLin = static_cast<int32_t>(kept);
    }
    RAWDAT.GenDes(46) = static_cast<int16_t>(CODAT1.nUsrCod);
    RAWDAT.GenDes(47) = static_cast<int16_t>(CODAT1.nUsrLin);
    // Empties the slots above the count, including those whose codes were moved down. The max
    // keeps a negative count from becoming a huge unsigned start; a count of 0 empties the whole
    // table.
    for (auto u = static_cast<std::size_t>(std::max(0, int{RAWDAT.GenDes(46)})) + 1; u <= kUserCodeSlots; ++u)
        CODAT1.uCodNL(u) = 0;
    for (auto i = static_cast<std::size_t>(std::max(0, int{RAWDAT.GenDes(47)})) + 1; i <= userLintels; ++i)
        CODAT1.uLinInt(i, 1) = 0;
}

void defaultWindowFactors() {
    if (RAWDAT.GenDes(73) >= 73) return;
    RAWDAT.GenDes(73) = 73;
    for (std::size_t j = 1; j <= maxEntries; ++j)
        for (std::size_t m = 1; m <= windowGroups; ++m) RAWDAT.WndRel(m, 1, j) = kDefaultWindowFactor;
}

void defaultGenDes85() {
    if (RAWDAT.GenDes(85) >= 1) return;
    RAWDAT.GenDes(85) = 1;
    RAWDAT.GenDat(67) = peek<R4>(RAWDAT, kSavedValue47322);
}

void finishReadHouse(bool setLintelCodes) {
    setBasementWord();
    sumOccupants();
    compactUserCodes(setLintelCodes);
    FixEUnits();
    RAWDAT.GenDes(26) = 0;
    defaultWindowFactors();
    defaultGenDes85();
}

void blankHeatingModelTexts() {
    if (RAWDAT.GenDes(171) >= 1) return;
    if (RAWCHR.HseId0(8).view().starts_with("SPHMod")) RAWCHR.HseId0(8).blank();
    QEM005.HtgModel.blank();
    ECODAT.CaseHtgModel(1).blank();
    ECODAT.CaseHtgModel(2).blank();
}

}  // namespace ovt
