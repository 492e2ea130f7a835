/*
 * Loads the range table from a fixed-layout text file and directs each TSVCHK call either to that
 * load or to the checks. The file holds two planes, each a heading and five HtgMin lines followed
 * by a heading and five DhwMin lines, then one line of years, then the numbered entries. One
 * reader passes through all of it and keeps the line count and the error state. The loaded table
 * stays in memory until it is loaded again or reset, so the load call has to come before whatever
 * relies on its values.
 */
#include "core/cases/range_table.h"

#include <string>

#include "core/cases/exported_value_checks.h"
#include "core/records/filnam.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/alerts/message_boxes.h"
#include "core/services/files/file_units.h"
#include "core/services/files/formatted_io.h"
#include "core/services/path_helpers.h"

namespace ovt {
namespace {

constexpr std::string_view kRangeFileName = "EFTRange.Dat";
constexpr int32_t kPlanes = 2;
constexpr int32_t kFuels = 5;
constexpr int32_t kHighestVariable = 512;

RangeTable table;

// Reads the file line by line, counting lines; stops at the first read
// error, which it reports. The end of the file ends reading without error.
class RangeFileReader {
public:
    explicit RangeFileReader(int32_t unit) : unit_(unit) {}

    // False when reading is over: at the end of the file or after an error.
    bool read(std::string_view format, std::initializer_list<format::Target> targets) {
        // Once reading is over, further calls do nothing, which lets GetRng run its whole sequence
        // without testing each step.
        if (done_) return false;
        ++line_;
        const int32_t status = readFormatted(unit_, format, targets);
        if (status == kIoOk) return true;
        done_ = true;
        if (status > 0) fail(status);
        return false;
    }
    // Ends reading after a read error at the current line.
    void fail(int32_t status) {
        done_ = true;
        failed_ = true;
        reportReadError(line_, status);
    }
    bool failed() const { return failed_; }

    // Static because a failed open reports position 0 before a reader exists.
    static void reportReadError(int32_t position, int32_t status) {
        const std::string line = composeLine(
            "(' File: EFTRange.Dat @ position',I4,'  Read Error #',I5,'  TSV Checker data problem')",
            {position, status});
        ROUTSTR(line);
        COREMB(line);
    }

private:
    int32_t unit_;
    int32_t line_ = 0;
    bool done_ = false;
    bool failed_ = false;
};

void readHeading(RangeFileReader& in) {
    Chars<1> ignored;
    in.read("(a)", {ignored});
}

// Five lines of ten values: a plane of HtgMin or DhwMin.
void readPlane(RangeFileReader& in, Array<R4, 2, 5, 10>& values, int32_t plane) {
    for (int32_t f = 1; f <= kFuels; ++f) {
        auto v = [&](int32_t k) -> R4& { return values(plane, f, k); };
        if (!in.read("(10F8.1)", {v(1), v(2), v(3), v(4), v(5), v(6), v(7), v(8), v(9), v(10)})) return;
    }
}

void readEntries(RangeFileReader& in, RangeTable& t) {
    for (int32_t entry = 1; entry <= kRangeEntries; ++entry) {
        int32_t n = 0;
        Chars<256> rest;
        rest.blank();
        // The number and the rest of the line are read apart, so a closing line with a number
        // below 1 ends the list before its remaining text is parsed as reals.
        if (!in.read("(i5,a)", {n, rest})) return;
        if (n < 1) {
            ROUTSTR(composeLine("(a,2i5)", {" Done at", entry}));
            return;
        }
        float b[6] = {};
        const int32_t status = format::read(rest.view(), "(6f10.0)", {b[0], b[1], b[2], b[3], b[4], b[5]});
        if (status != format::kOk) {
            // The line itself was read without error, so the reader has to be told that its
            // numbers were not.
            in.fail(status);
            return;
        }
        // Skipped after parsing: an entry above 512 still counts towards kRangeEntries, and bad
        // numbers in it still end the load.
        if (n > kHighestVariable) continue;
        for (int32_t column = 1; column <= 3; ++column) {
            // The six numbers are three pairs: column 2 takes b[2] and b[3]. A repeated n
            // overwrites the earlier entry.
            t.VarRng(column, 1, n) = b[2 * column - 2];
            t.VarRng(column, 2, n) = b[2 * column - 1];
        }
    }
}

}  // namespace

const RangeTable& rangeTable() { return table; }

void resetRangeTable() { table = RangeTable{}; }

void GetRng(int32_t& ok, RangeTable& t) {
    ok = 0;
    FIXPATH(FILNAM.HOMDIR.c);
    const std::string path = std::string(trimmed(FILNAM.HOMDIR.view())) + "Dat\\" + std::string(kRangeFileName);
    const int32_t status =
        openUnit(kRangeFileUnit, path, {.status = OpenStatus::Old, .access = FileAccess::Read});
    if (status != kIoOk) {
        COREMB(composeLine("(' File Not Found',I5,' =',A)", {status, path}));
        RangeFileReader::reportReadError(0, status);
        return;
    }
    // Cleared only after the file has opened, so a failed open keeps the previous table, while a
    // read error leaves a partly filled one.
    t = RangeTable{};
    RangeFileReader in(kRangeFileUnit);
    for (int32_t plane = 1; plane <= kPlanes; ++plane) {
        readHeading(in);
        readPlane(in, t.HtgMin, plane);
        readHeading(in);
        readPlane(in, t.DhwMin, plane);
    }
    in.read("(3i5)", {t.YearMin(1), t.YearMin(2), t.YearMin(3)});
    readEntries(in, t);
    // Reached after read errors too, so the unit is not left open for the next load.
    closeUnit(kRangeFileUnit);
    ok = in.failed() ? 0 : 1;
}

void TSVCHK(int32_t& status, std::span<int32_t> iExtra, std::span<float> rExtra) {
    // The size test guards the index; a shorter span goes to the checks. For a load, status is 1
    // on success and 0 on failure.
    if (iExtra.size() >= 22 && iExtra[21] == kLoadRangeTable) {
        GetRng(status, table);
        return;
    }
    checkExportedValues(status, iExtra, rExtra);
}

}  // namespace ovt

void TSVCHK(int32_t* status, int32_t* iExtra, float* rExtra) {
    // The lengths are assumed, not checked: the caller's arrays must hold at least kCheckIntegers
    // and kCheckReals elements.
    ovt::TSVCHK(*status, std::span<int32_t>(iExtra, ovt::kCheckIntegers), std::span<float>(rExtra, ovt::kCheckReals));
}
