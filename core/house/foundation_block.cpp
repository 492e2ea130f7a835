/*
 * Moves the foundation data between the records and the house file, using the same item lists for
 * reading and writing. FndBufs sends two to four statements for each foundation: its own data, its
 * attachments and, when GenDes(137) or GenDes(153) is positive, the exposed parts or the fourth
 * attachment plane. foundationTableItems instead adds the table to one statement, without
 * attachments or exposed parts.
 */
#include "core/house/foundation_block.h"

#include "core/records/bsmt96.h"
#include "core/records/rawdat.h"

namespace ovt::house {
namespace {

constexpr int kFoundations = static_cast<int>(maxFoundations);
constexpr int kTableRealFoundations = 6;  // the one-statement table keeps reals of the first six only
constexpr int kIntegers = 12, kReals = 32;

void foundationItems(Statement& s, int f) {
    for (int k = 1; k <= kIntegers; ++k) s << BSMT96.iFndatn(f, k);
    for (int k = 1; k <= kReals; ++k) s << BSMT96.rFndatn(f, k);
    for (int k = 1; k <= 3; ++k) s << BSMT96C.cFnd2(f, k);
    s << BSMT96C.cFnd3(f) << BSMT96C.cFnd5(f) << BSMT96C.cFnd7(f);
    for (int k = 1; k <= 2; ++k) s << BSMT96C.cFnd30(f, k);
}

// The integers for all the foundations come first, then three values for each: with 3 foundations,
// 3 integers and 9 values.
void attachmentItems(Statement& s, int f, int foundations) {
    for (int k = 1; k <= foundations; ++k) s << BSMT96.iAttach(f, k);
    for (int k = 1; k <= foundations; ++k) {
        for (int p = 1; p <= 3; ++p) s << BSMT96.FndAtt(f, k, p);
    }
}

void exposedItems(Statement& s, int f) {
    s << BSMT96.iSpecExposed(f);
    for (int k = 1; k <= 3; ++k) s << BSMT96.rSpecExposed(f, k);
}

// Index 4 of the arrays whose indexes 1 to 3 go in attachmentItems and exposedItems.
void convertedPlaneItems(Statement& s, int f, int foundations) {
    for (int k = 1; k <= foundations; ++k) s << BSMT96.FndAtt(f, k, 4);
    s << BSMT96.rSpecExposed(f, 4);
}

}  // namespace

void FndBufs(int32_t op, int32_t unit, int32_t& errloc, int32_t& status) {
    HouseStream stream(unit, op == kReadBlock ? Direction::Read : Direction::Write);
    if (stream.reading()) errloc = kFoundationBlockReadLocation;
    // On a read, GenDes(78), GenDes(137) and GenDes(153) must already hold the file's own values,
    // because they decide how many statements are expected and which ones.
    const int foundations = stream.count(RAWDAT.GenDes(78), kFoundations);
    for (int f = 1; f <= foundations && stream.ok(); ++f) {
        stream.move([f](Statement& s) { foundationItems(s, f); });
        stream.move([&](Statement& s) { attachmentItems(s, f, foundations); });
        if (RAWDAT.GenDes(137) > 0) stream.move([f](Statement& s) { exposedItems(s, f); });
        if (RAWDAT.GenDes(153) > 0) {
            stream.move([&](Statement& s) { convertedPlaneItems(s, f, foundations); });
        }
    }
    status = stream.status();
}

// The foundation index runs fastest here, the reverse of foundationItems, so the two lists cannot
// stand in for each other.
void foundationTableItems(Statement& s) {
    const int held = s.held().foundations;
    for (int k = 1; k <= kIntegers; ++k) {
        for (int f = 1; f <= held; ++f) s << BSMT96.iFndatn(f, k);
    }
    // This loop ignores held: a table of 24 foundations still has 6 x 32 = 192 reals, and the
    // reals of foundations 7 to 24 are not touched.
    for (int k = 1; k <= kReals; ++k) {
        for (int f = 1; f <= kTableRealFoundations; ++f) s << BSMT96.rFndatn(f, k);
    }
    for (int k = 1; k <= 3; ++k) {
        for (int f = 1; f <= held; ++f) s << BSMT96C.cFnd2(f, k);
    }
    for (int f = 1; f <= held; ++f) s << BSMT96C.cFnd3(f);
    for (int f = 1; f <= held; ++f) s << BSMT96C.cFnd5(f);
    for (int f = 1; f <= held; ++f) s << BSMT96C.cFnd7(f);
    for (int k = 1; k <= 2; ++k) {
        for (int f = 1; f <= held; ++f) s << BSMT96C.cFnd30(f, k);
    }
}

}  // namespace ovt::house
