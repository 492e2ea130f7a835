/*
 * Checks the records NEWHSE leaves behind, byte by byte, against a table of expected assignments.
 * Each run fills the records of houseRecords() with a stale byte and calls CALZER alone to learn
 * which bytes it writes. The rows of newHouseTable() and then those CALZER bytes are laid over an
 * all-stale image. The records are made stale again, NEWHSE runs, and each record is compared with
 * its image, so a byte that neither source sets must still be stale. The fixture saves and
 * restores what a run changes, and two switches decide which rows are left out.
 */
#include "core/house/new_house.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/calc/calzer.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/economics.h"
#include "core/records/energy_code.h"
#include "core/records/fuelc.h"
#include "core/records/garagedat.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/justifydlg.h"
#include "core/records/parm.h"
#include "core/records/qem001.h"
#include "core/records/qem002.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt {
namespace {

// The records a new house is made in, by the bytes a host sees.
struct RecordBytes {
    // The key that ties a record to its rows: Assignment::record has to spell it the same way,
    // since the test looks images up with at(), which throws on an unknown name.
    std::string_view name;
    void* address;
    std::size_t size;

    std::string bytes() const { return {static_cast<const char*>(address), size}; }
    // Copies size bytes whatever the length of the string, so the string has to be an image taken
    // from the same record by bytes().
    void assign(const std::string& bytes) const { std::memcpy(address, bytes.data(), size); }
};

const std::vector<RecordBytes>& houseRecords() {
    // Built once, on the first call. A record that isn't listed is neither saved, filled nor
    // compared, so one that NEWHSE or CALZER starts to write has to be added for its bytes to be
    // checked and put back.
    static const std::vector<RecordBytes> records = {
        {"RAWCHR", &RAWCHR, sizeof RAWCHR},         {"RAWDAT", &RAWDAT, sizeof RAWDAT},
        {"BSMT96", &BSMT96, sizeof BSMT96},         {"BSMT96C", &BSMT96C, sizeof BSMT96C},
        {"CODAT1", &CODAT1, sizeof CODAT1},         {"CODAT2", &CODAT2, sizeof CODAT2},
        {"JUSTIFYDLG", &JUSTIFYDLG, sizeof JUSTIFYDLG}, {"CALDAT", &CALDAT, sizeof CALDAT},
        {"CALDATC", &CALDATC, sizeof CALDATC},      {"HRVDAT", &HRVDAT, sizeof HRVDAT},
        {"HEATPM", &HEATPM, sizeof HEATPM},         {"COOLCM", &COOLCM, sizeof COOLCM},
        {"FUELC01", &FUELC01, sizeof FUELC01},      {"ROOMDAT", &ROOMDAT, sizeof ROOMDAT},
        {"ROOMDATC", &ROOMDATC, sizeof ROOMDATC},   {"GARAGEDAT", &GARAGEDAT, sizeof GARAGEDAT},
        {"GARAGEDATC", &GARAGEDATC, sizeof GARAGEDATC}, {"RETSCR", &RETSCR, sizeof RETSCR},
        {"ECODEA", &ECODEA, sizeof ECODEA},         {"ECODEC", &ECODEC, sizeof ECODEC},
        {"QEM001", &QEM001, sizeof QEM001},         {"QEM002", &QEM002, sizeof QEM002},
        {"QEM005", &QEM005, sizeof QEM005},         {"ECODAT", &ECODAT, sizeof ECODAT},
        {"ECODATC", &ECODATC, sizeof ECODATC},
        // Touched by the calculation's own reset (and the summary's fuel
        // consumptions by the house's).
        {"SUMMR1", &SUMMR1, sizeof SUMMR1},         {"PARM", &PARM, sizeof PARM},
    };
    return records;
}

template <typename T>
std::string bytesOf(T value) {
    // The bytes stand in the machine's own order, the same as in the records, so the result of
    // i2(1) or r4(21) can be laid straight into an image.
    return std::string(reinterpret_cast<const char*>(&value), sizeof value);
}
std::string i2(int16_t value) { return bytesOf(value); }
std::string i4(int32_t value) { return bytesOf(value); }
std::string r4(float value) { return bytesOf(value); }
std::string text(std::string_view value, std::size_t width) {
    std::string field(value);
    // Pads with blanks, or cuts, to the width: text("~~~", 30) is three tildes and 27 blanks.
    field.resize(width, ' ');
    return field;
}
std::string blank(std::size_t width) { return std::string(width, ' '); }

template <typename T>
std::string sequence(std::initializer_list<T> values) {
    // Joins the values into one element, for rows whose neighbours differ: sequence<float>({21,
    // 20, 0}) is 12 bytes and fills three reals with a count of 1.
    std::string out;
    for (T value : values) out += bytesOf(value);
    return out;
}

// Which host switch keeps an assignment from happening.
enum class KeptBy { Nothing, WindowCodeSwitch, UserCodeSwitch };

// `count` copies of `element` from `byte`, repeated in `blocks` blocks
// `stride` bytes apart: one assignment of the new-house table, by the byte
// positions of the records' layouts.
struct Assignment {
    std::string_view record;
    std::string_view field;
    // Counted from 0, while the indexes in the field names count from 1: QemOpt(161) is at byte 4
    // * 160 = 640.
    std::size_t byte;
    // Its length is also the distance between copies, so it has to be exactly as wide as the
    // field: a three-letter code needs three characters, blanks included.
    std::string element;
    std::size_t count = 1;
    std::size_t blocks = 1;
    // Distance between block starts, needed only for more than one block. The ROOMDAT integers of
    // types 1-4 fill 32 * 4 * 4 = 512 bytes of each 2304-byte block and leave the other 1792 to
    // the row for types 5-18, which starts 512 bytes later.
    std::size_t stride = 0;
    KeptBy keptBy = KeptBy::Nothing;
};

// GenDes(k) is the word at RAWDAT byte 47420 + 2k, GenDat(k) the real at 35172 + 4k.
std::size_t genDes(std::size_t k) { return 47420 + 2 * k; }
// k counts from 1, so the 256 reals run from byte 35176 to 36199 and the 256 words of genDes from
// 47422 to 47933; the rows at 36200 and 47934 start right behind them.
std::size_t genDat(std::size_t k) { return 35172 + 4 * k; }

// Rows are laid down from top to bottom and the later one wins where two overlap, so their order
// is part of the expected result. HRVDAT, for example, is zeroed from byte 0 to 31 and then gets
// 55, -25 and 45 at bytes 4, 8 and 12; with the two rows swapped, zeros would be expected there.
std::vector<Assignment> newHouseTable() {
    constexpr KeptBy windowCodes = KeptBy::WindowCodeSwitch;
    constexpr KeptBy userCodes = KeptBy::UserCodeSwitch;
    // Elements are bytes, so reals at places like 47242, which is no multiple of four, need no
    // aligned access. The comparison is exact, so a derived value is computed in float: COOLCM 584
    // is 0.4f / 34.08f, about 0.01174, where 0.4 is the fifth real of the row at RAWDAT 47254, at
    // 47254 + 16 = 47270.
    std::vector<Assignment> table = {
        // What else the house owns is cleared first: the quick-entry model
        // (all but its wall lists and code tables, which start-up fills),
        // the project texts, the economics, the energy-code options and the
        // header foundation words.
        {"QEM001", "QemOpt, QemRel, DFLTD01, QemOptFlg, QemRelFlg", 0, i4(0), 1072},
        {"QEM001", "QemOpt(161)", 4 * 160, i4(-1)},
        {"QEM001", "QemOpt(166)", 4 * 165, i4(2)},
        {"QEM001", "WinOpt, WinRel, ECMflags, ECMopt2, ECMval, ECMopt3", 4672, i4(0), 928},
        {"QEM002", "QemCod", 0, "0000000000", 32},
        {"QEM002", "WinCod", 5440, "000000", 40},
        {"QEM002", "QemInfo", 5680, blank(64), 4},
        {"QEM005", "project texts", 0, blank(232)},
        {"QEM005", "bytes 232-239", 232, std::string(8, '\0')},
        {"ECODAT", "economics and case images", 0, i4(0), 14880 / 4},
        {"ECODATC", "EcoNam", 0, blank(30), 2},
        {"ECODEA", "ECOPT(3, 64)", 12288, i4(0), 3 * 64},
        {"RAWDAT", "HdrFnd(64)", 39002, i2(0), 64},
        {"RAWCHR", "HseId0(1..16)", 0, blank(30), 16},
        {"RAWCHR", "address fields C20 x 4", 480, blank(20), 4},
        {"RAWCHR", "C10 at 560", 560, blank(10)},
        {"RAWCHR", "BLDCOD", 570, "ObsBldCode"},
        {"RAWCHR", "C10 at 580 and 590", 580, blank(10), 2},
        {"RAWCHR", "WCdNam", 600, blank(30), 32, 1, 0, windowCodes},
        {"RAWCHR", "CLTPHN", 1560, blank(12)},
        {"RAWCHR", "WTHCTY", 1572, blank(20)},
        {"RAWCHR", "LocCod", 1592, blank(3), 9 * 64},
        {"RAWCHR", "WndCod", 3320, blank(6), 8 * 64},
        {"RAWCHR", "CmpCod", 6392, "0000000000", 18 * 64},
        {"RAWCHR", "C3(3, 64) at 17912", 17912, "N/A", 3 * 64},
        {"RAWCHR", "C30(2, 3) at 18488", 18488, blank(30), 6},
        {"RAWCHR", "C30(12) at 18668", 18668, text("~~~", 30), 12},
        {"RAWCHR", "FileID", 19028, "NotPushedYet RAWCHR.FileID....32"},
        {"RAWCHR", "PreviousFileID", 19060, "NotPuRAWCHR.PreviousFileID....32"},
        {"RAWCHR", "Company", 19092, "NotPushedYet RAWCHR.Company...32"},
        {"RAWCHR", "C16(8, 2, 64) at 19124", 19124, "~ag    &     ag~", 1024},
        {"RAWCHR", "C16(8, 2, 64) at 35508", 35508, "~w     &      w~", 1024},
        {"RAWCHR", "C16 tables at 51892 and 52916", 51892, blank(16), 128},
        {"RAWCHR", "C64 at 53940 and 54004", 53940, blank(64), 2},
        {"RAWCHR", "JSTTXT", 54068, blank(512)},
        {"RAWCHR", "one-letter settings 54583-54586", 54583, blank(4)},
        {"RAWCHR", "54587-54589", 54587, "UCF"},
        {"RAWCHR", "IUNITS: the second units letter", 54590, "I"},
        {"RAWCHR", "54591: the first fuel letter", 54591, "E"},
        {"RAWCHR", "HTPUMP HRVFLG OUTUNT AIRCON 54596 54597 HSETYP FUELCI", 54592, "NY NNYDN"},

        {"RAWDAT", "GenDes(1..256)", genDes(1), i2(0), 256},
        {"RAWDAT", "GenDat(1..256)", genDat(1), r4(0), 256},
        {"RAWDAT", "TMAIN TBSMNT TCRAWL", 47242, sequence<float>({21, 20, 0})},
        {"RAWDAT", "47254 HSEVOL 47262 ... 47286", 47254,
         sequence<float>({3.5f, 0.01f, 0, 0, 0.4f, 24, 0, 0, 2.4f})},
        {"RAWDAT", "AIR50P LEAKAR 47298 47302", 47290, r4(0), 4},
        {"RAWDAT", "47306", 47306, r4(4.0f)},
        {"RAWDAT", "R4(4) at 47310", 47310, r4(0), 4},
        {"RAWDAT", "R4(3) at 47326", 47326, sequence<float>({50, 50, 0})},
        {"RAWDAT", "NCOMP", 47338, i2(0), 26},
        {"RAWDAT", "I2(4) at 47390", 47390, i2(1), 4},
        {"RAWDAT", "I2(4) at 47398, I2(8) at 47406", 47398, i2(0), 12},
        {"RAWDAT", "I2(3) at 47934", 47934, sequence<int16_t>({2, 2, 0})},
        {"RAWDAT", "FRSel", 47940, i2(0), 60},
        {"RAWDAT", "R4(5, 12) at 36200", 36200, r4(0), 60},
        {"RAWDAT", "weather location, region, 48064", 48060, i2(0), 3},
        {"RAWDAT", "48066, VNTTYP", 48066, i2(1), 2},
        {"RAWDAT", "SectAD", 0, r4(0), 11 * 3 * 64},
        {"RAWDAT", "ceiling blocks A and B", 8448, r4(0), 128},
        {"RAWDAT", "R4(10) at 34560", 34560, r4(0), 10},
        {"RAWDAT", "I2(8) at 47226", 47226, i2(0), 8},
        {"RAWDAT", "CmpRel", 8960, r4(0), 18 * 2 * 64},
        {"RAWDAT", "CmpInt", 40314, i2(1), 18 * 3 * 64},
        {"RAWDAT", "WndRel", 18176, r4(0), 8 * 8 * 64},
        {"RAWDAT", "WndInt", 39290, i2(0), 8 * 64},
        {"RAWDAT", "I2(64) at 38874", 38874, i2(0), 64},
        {"RAWDAT", "R4(12) at 34696", 34696, r4(0), 12},
        {"RAWDAT", "words at 34600 and 34604", 34600, r4(0), 2},
        {"RAWDAT", "words at 34648 and 34652", 34648, r4(0), 2},
        {"RAWDAT", "I2(4) at 35128", 35128, sequence<int16_t>({3, 7, 3, 2})},
        {"RAWDAT", "R4(8) at 35144", 35144, r4(0), 8},
        {"RAWDAT", "I2(8) at 39274", 39274, sequence<int16_t>({0, 0, 0, 0, 1, 1, 2, 2})},
        {"RAWDAT", "R4(3, 12) at 39130", 39130, r4(0), 36},
        {"RAWDAT", "I2(2, 12) at 38826", 38826, i2(1), 24},
        {"RAWDAT", "R4(2, 2, 10) at 36440, R4(2, 5) at 36600", 36440, r4(0), 50},
        {"RAWDAT", "I2(2, 2, 10) at 36640, I2(2, 8) at 36720", 36640, i2(0), 56},
        {"RAWDAT", "R4(3, 8, 3) at 36762, R4(3, 8, 5, 3) at 37050", 36762, r4(0), 72 + 360},
        {"RAWDAT", "I2(3, 8, 2) at 38490, I2(3, 8, 5) at 38586", 38490, i2(0), 48 + 120},
        {"RAWDAT", "R4(64) at 48070, R4(4, 4) at 48326", 48070, r4(0), 80},

        {"BSMT96", "iFndatn", 0, i4(0), 24 * 12},
        {"BSMT96", "rFndatn", 1152, r4(0), 24 * 64},
        {"BSMT96", "working values and words", 7296, r4(0), 24 * 5 * 266 + 24},
        {"BSMT96", "FndAtt", 135072, i4(0), 24 * 24 * 5},
        {"BSMT96", "rSpecExposed", 146592, i4(0), 24 * 5},
        {"BSMT96C", "cFnd2", 0, "00", 24 * 3},
        {"BSMT96C", "cFnd3", 144, "000", 24},
        {"BSMT96C", "cFnd5", 216, "00000", 24},
        {"BSMT96C", "cFnd7", 336, "0000000", 24},
        {"BSMT96C", "cFnd30", 504, blank(30), 48},
        {"BSMT96C", "cFnd10", 1944, "0000000000", 48},
        {"BSMT96C", "C16 texts at 2424", 2424, "~      &       ~", 24 * 5},

        {"CODAT1", "uCodRel", 0, r4(0), 32 * 10 * 9, 1, 0, userCodes},
        {"CODAT1", "uCodNL", 11520, i2(0), 32, 1, 0, userCodes},
        {"CODAT1", "uCodInt", 11584, i2(1), 32 * 10 * 8, 1, 0, userCodes},
        {"CODAT1", "nUsrCod", 16704, i4(0), 1, 1, 0, userCodes},
        {"CODAT1", "uLinInt", 16712, i2(0), 16, 1, 0, userCodes},
        {"CODAT1", "uLinRel", 16744, r4(0), 24, 1, 0, userCodes},
        {"CODAT1", "nUsrLin", 16840, i4(0), 1, 1, 0, userCodes},
        {"CODAT2", "uCodID", 0, blank(8), 32 * 10 * 2, 1, 0, userCodes},
        {"CODAT2", "uCodStr", 5120, blank(30), 32, 1, 0, userCodes},
        {"CODAT2", "uStrCd", 6080, blank(10), 32, 1, 0, userCodes},
        {"CODAT2", "uLinID", 6400, blank(8), 24, 1, 0, userCodes},
        {"CODAT2", "uLinStr", 6592, blank(30), 8, 1, 0, userCodes},
        {"CODAT2", "uCodTxt", 6832, blank(16), 32, 1, 0, userCodes},
        {"CODAT2", "uLinCod", 7344, blank(16), 8, 1, 0, userCodes},

        {"JUSTIFYDLG", "Justify(1..16)", 0, i4(2), 16},
        {"JUSTIFYDLG", "Justify(12)", 44, i4(1)},
        {"JUSTIFYDLG", "Justify_Txt", 64, blank(80), 16},

        {"CALDAT", "26-value arrays at 0 and 104", 0, r4(0), 52},
        {"CALDAT", "table at 208 (26 by 0..64)", 208, r4(0), 26 * 65},
        {"CALDAT", "table at 6968 (26 by 64)", 6968, r4(0), 26 * 64},
        {"CALDAT", "R4(8) at 13624", 13624, r4(0), 8},
        {"CALDAT", "R4(6, 64) at 16726", 16726, r4(0), 6 * 64},
        {"CALDAT", "I2 at 18518", 18518, i2(0)},
        {"CALDAT", "R4 at 18510 and 18514", 18510, r4(0), 2},
        {"CALDAT", "R4 at 18524 .. 18536", 18524, r4(0), 4},
        {"CALDAT", "R4 at 18544", 18544, r4(1.0f)},
        // The results the file's header carries beyond what the
        // calculation's reset clears: none survives into a new house.
        {"CALDAT", "design heat loss", 18470, r4(0)},
        {"CALDAT", "total annual loss and the two gain shares", 18486, r4(0), 3},
        {"CALDAT", "envelope surface area", 18520, r4(0)},
        {"CALDAT", "leakage area of the calculation", 18540, r4(0)},
        {"SUMMR1", "FULCON and FULANN", 3712, r4(0), 5 * 4 + 5},
        {"FUELC01", "number of fuel devices", 5016, i2(0)},
        // And those a calculation writes only in part: a month without
        // heating, a component without a code, the house check's sums.
        {"HEATPM", "TCAPM", 308, r4(0), 12},
        {"SUMMR1", "WSUM", 3960, r4(0), 3 * 9 * 2},
        {"SUMMR1", "BldAss", 4284, r4(0), 2 * 18 * 64},
        {"CALDAT", "window-entry count", 16628, i2(0), 1, 1, 0, windowCodes},
        {"CALDAT", "five reals per window entry", 15924, r4(0), 5 * 32, 1, 0, windowCodes},
        {"CALDAT", "integer per window entry", 16564, i2(1), 32, 1, 0, windowCodes},
        {"CALDATC", "window entry codes", 0, blank(6), 32, 1, 0, windowCodes},

        {"HRVDAT", "R4(2, 4) at 0", 0, r4(0), 8},
        {"HRVDAT", "bytes 4, 8, 12", 4, sequence<float>({55, -25, 45})},
        {"HRVDAT", "R4(2, 6) at 32", 32, r4(0), 12},
        {"HRVDAT", "I2(2, 3) at 236", 236, sequence<int16_t>({1, 1, 1, 1, 2, 2})},
        {"HRVDAT", "R4(2, 4) at 248", 248, sequence<float>({5.0f, 5.0f, 152.4f, 152.4f, 0.7f, 0.7f, 0, 0})},
        {"HRVDAT", "R4 at 280 and 284", 280, r4(125), 2},
        {"HRVDAT", "R4 at 288 .. 300", 288, r4(0), 4},
        {"HRVDAT", "R4 at 308", 308, r4(0)},
        {"HRVDAT", "R4 at 336 and 340", 336, r4(0), 2},
        {"HRVDAT", "R4 at 348", 348, r4(0)},
        {"HRVDAT", "I2 at 352 and 354", 352, i2(0), 2},

        {"HEATPM", "I2 at 448 .. 454", 448, sequence<int16_t>({1, 1, 0, 1})},
        {"HEATPM", "I2 at 480 and 482", 480, sequence<int16_t>({0, 1})},
        {"HEATPM", "R4 at 408 .. 444", 408, r4(0), 10},

        {"COOLCM", "R4 at 564 568", 564, r4(0), 2},
        {"COOLCM", "R4 at 572", 572, r4(0.76f)},
        {"COOLCM", "R4 at 576 580", 576, r4(0), 2},
        {"COOLCM", "R4 at 584: byte 47270 of RAWDAT / 34.08", 584, r4(0.4f / 34.08f)},
        {"COOLCM", "R4 at 588 .. 600", 588, r4(0), 4},
        {"COOLCM", "R4 at 608", 608, r4(0)},
        {"COOLCM", "R4 at 636", 636, r4(0)},
        {"COOLCM", "I2 at 688 .. 696", 688, sequence<int16_t>({1, 3, 1, 3, 4})},

        {"FUELC01", "FRSet, FCCalc, fuel-cost switch", 5020, i2(0), 3},

        {"ROOMDAT", "number of rooms", 1757440, i4(0)},
        {"ROOMDAT", "entry counts", 0, i4(0), 32 * 26},
        {"ROOMDAT", "window counts", 3328, i4(0), 32 * 8 * 64},
        {"ROOMDAT", "room integers of types 1-4", 68864, i4(1), 32 * 4, 3 * 64, 32 * 18 * 4},
        {"ROOMDAT", "room integers of types 5-18", 68864 + 32 * 4 * 4, i4(0), 32 * 14, 3 * 64, 32 * 18 * 4},
        {"ROOMDAT", "section data", 511232, r4(0), 32 * 11 * 2 * 64},
        {"ROOMDAT", "ceiling slopes", 691456, r4(0), 32 * 128},
        {"ROOMDAT", "entry values", 707840, r4(0), 32 * 4 * 2 * 64},
        {"ROOMDAT", "window values", 773376, r4(0), 32 * 8 * 8 * 64},
        {"ROOMDAT", "host net areas, section area sums", 1297664, r4(0), 32 * 3 + 32 * 5},
        {"ROOMDAT", "entry areas, resistances, net areas", 1298688, r4(0), 2 * 32 * 26 * 64 + 32 * 4 * 64},
        {"ROOMDAT", "four words a room from 1956196", 1956196, i4(0), 32 * 4},
        {"ROOMDAT", "four words a room from 1956708", 1956708, i4(0), 32 * 4},
        {"ROOMDATC", "room names", 0, blank(32), 32},
        {"ROOMDATC", "window and door locations", 1024, blank(3), 32 * 9 * 64},
        {"ROOMDATC", "window codes", 56320, blank(6), 32 * 8 * 64},
        {"ROOMDATC", "construction codes", 154624, "0000000000", 32 * 4 * 64},
        {"ROOMDATC", "main-wall codes", 236544, blank(3), 32 * 64},
        {"ROOMDATC", "C16 texts of types 1-4", 242688, "~ag    &     ag~", 32 * 8 * 64},
        {"ROOMDATC", "C16 texts of the window groups", 504832, "~w     &      w~", 32 * 16 * 64},

        {"GARAGEDAT", "counts and values", 0, i4(0), sizeof(GaragedatRecord) / 4},
        {"GARAGEDATC", "name and texts", 0, blank(sizeof(GaragedatcRecord))},

        {"RETSCR", "eleven words at 0-43", 0, i4(0), 11},
        {"RETSCR", "texts at 256 and 296", 256, blank(40), 2},

        {"ECODEA", "R4(3, 10) at 12288", 12288, i4(0), 30},
        {"ECODEA", "unit-system word", 145680, i4(1)},
        {"ECODEC", "C20, C30, C256 at 0-305", 0, blank(306)},
    };
    // The words of GenDes that don't start at 0, appended after the row that clears all 256 so
    // that they win. Word 95, for example, gets 12 at byte 47420 + 190 = 47610.
    for (const auto& [k, value] : std::initializer_list<std::pair<std::size_t, int16_t>>{
             {4, 1}, {5, 1}, {6, 10}, {10, 5}, {11, 10}, {12, 7}, {14, 10}, {15, 2}, {16, 1}, {18, 1},
             {19, 1}, {22, 1}, {23, 1}, {24, 4}, {25, 4}, {32, 4}, {79, 2}, {80, 1}, {94, 1}, {95, 12},
             {96, 1}}) {
        table.push_back({"RAWDAT", "GenDes(k)", genDes(k), i2(value)});
    }
    // The same for the reals: GenDat(24) becomes 2.79 at byte 35172 + 96 = 35268, over the zero of
    // the earlier row.
    for (const auto& [k, value] : std::initializer_list<std::pair<std::size_t, float>>{
             {10, 22}, {11, 24}, {12, 3}, {13, 14}, {14, 3}, {15, 1.5f}, {24, 2.79f}, {117, 1.1f},
             {118, 1.0f}}) {
        table.push_back({"RAWDAT", "GenDat(k)", genDat(k), r4(value)});
    }
    return table;
}

// Doubles as the mark for bytes CALZER left alone: the test takes a byte that still has this value
// after CALZER as unwritten. It is neither zero nor a blank, so a field cleared either way stands
// out from an untouched one.
constexpr char kStale = '\xA5';  // what the records held before the reset

class NewHouseTest : public ::testing::TestWithParam<std::pair<int32_t, int32_t>> {
protected:
    void SetUp() override {
        // Taken before anything is changed, and as whole images, so TearDown can put the records
        // back whatever the test did to them.
        for (const RecordBytes& record : houseRecords()) saved_.emplace(record.name, record.bytes());
        savedDevice_ = DEVICE;
        savedCtlchr_ = CTLCHR;
        // The rows for RAWCHR bytes 54590 and 54591 expect I, the second letter of MIU, and E, the
        // first of EGOPW. CTLCHR isn't one of the houseRecords(), so fillStale() leaves these
        // letters standing, and it needs a saved copy of its own.
        CTLCHR.UNTLET.assign("MIU");
        CTLCHR.fuelLetters.assign("EGOPW");
    }
    void TearDown() override {
        for (const RecordBytes& record : houseRecords()) record.assign(saved_.at(record.name));
        DEVICE = savedDevice_;
        CTLCHR = savedCtlchr_;
    }

    static void fillStale() {
        // The test does this twice: once so that CALZER's writes show up, and again so that NEWHSE
        // doesn't start from what CALZER left.
        for (const RecordBytes& record : houseRecords()) std::memset(record.address, kStale, record.size);
    }

    static std::map<std::string_view, std::string> snapshot() {
        std::map<std::string_view, std::string> images;
        // The images are copies, so later changes to the records don't reach them. The keys are
        // views of the names in the static list, which outlives the map.
        for (const RecordBytes& record : houseRecords()) images.emplace(record.name, record.bytes());
        return images;
    }

    std::map<std::string_view, std::string> saved_;
    DeviceRecord savedDevice_;
    CtlchrRecord savedCtlchr_;
};

// Where in the table a byte of a record is set, for the failure message.
std::string fieldAt(const std::vector<Assignment>& table, std::string_view record, std::size_t byte) {
    std::string found = "(a byte the reset leaves alone)";
    for (const Assignment& a : table) {
        if (a.record != record) continue;
        for (std::size_t block = 0; block < a.blocks; ++block) {
            const std::size_t from = a.byte + block * a.stride;
            // Later matches replace earlier ones, as the rows do in the image: byte 660 of QEM001
            // lies in the first row, bytes 0 to 4287, but is reported as QemOpt(166), whose row
            // sets 660 to 663.
            if (byte >= from && byte < from + a.element.size() * a.count) found = std::string(a.field);
        }
    }
    return found;
}

TEST_P(NewHouseTest, GivesEveryListedFieldItsNewHouseValueAndLeavesTheRestAlone) {
    const auto [keepWindowCodes, keepUserCodes] = GetParam();
    // Set before the calls to CALZER and NEWHSE. DEVICE isn't one of the houseRecords(), so the
    // switches survive fillStale().
    DEVICE.IODFLT(35) = keepWindowCodes;
    DEVICE.IODFLT(40) = keepUserCodes;
    fillStale();
    std::map<std::string_view, std::string> expected = snapshot();
    // Run by itself on stale records, CALZER shows which bytes it writes. The expected images were
    // copied before and are still stale throughout.
    CALZER();
    const std::map<std::string_view, std::string> calculationReset = snapshot();

    const std::vector<Assignment> table = newHouseTable();
    for (const Assignment& a : table) {
        // A switch with any nonzero value drops the rows bound to it, so the fields they name are
        // expected to stay stale unless CALZER writes them.
        if ((a.keptBy == KeptBy::WindowCodeSwitch && keepWindowCodes != 0) ||
            (a.keptBy == KeptBy::UserCodeSwitch && keepUserCodes != 0)) {
            continue;
        }
        std::string& image = expected.at(a.record);
        for (std::size_t block = 0; block < a.blocks; ++block) {
            for (std::size_t k = 0; k < a.count; ++k) {
                // Blocks and copies count from 0. In the ROOMDAT row for types 1-4, copy 3 of
                // block 2 falls at 68864 + 2 * 2304 + 3 * 4 = 73484.
                const std::size_t at = a.byte + block * a.stride + k * a.element.size();
                // A row that ran past its record would make replace() lengthen the image, which
                // has to stay as long as the record for the comparison below. The check ends the
                // test first and names the row.
                ASSERT_LE(at + a.element.size(), image.size()) << a.record << " " << a.field;
                image.replace(at, a.element.size(), a.element);
            }
        }
    }
    // The calculation's reset comes last: what it clears stays cleared.
    for (auto& [name, image] : expected) {
        const std::string& cleared = calculationReset.at(name);
        for (std::size_t b = 0; b < image.size(); ++b) {
            if (cleared[b] != kStale) image[b] = cleared[b];
        }
    }

    fillStale();
    NEWHSE();
    for (const RecordBytes& record : houseRecords()) {
        const std::string actual = record.bytes();
        const std::string& wanted = expected.at(record.name);
        // Both strings have the record's size, so the three-iterator form stays in bounds. It
        // stops at the first difference, so a record gives at most one message, and further wrong
        // bytes show up only when that one is right.
        const auto [got, want] = std::mismatch(actual.begin(), actual.end(), wanted.begin());
        if (got == actual.end()) continue;
        const std::size_t byte = std::size_t(got - actual.begin());
        // ADD_FAILURE lets the loop go on to the other records. The casts through unsigned char
        // keep a byte such as 0xA5 from printing as 0xffffffa5 where char is signed.
        ADD_FAILURE() << record.name << " byte " << byte << " " << fieldAt(table, record.name, byte)
                      << ": expected 0x" << std::hex << int(static_cast<unsigned char>(*want)) << ", got 0x"
                      << int(static_cast<unsigned char>(*got));
    }
}

// Any nonzero switch keeps its part.
INSTANTIATE_TEST_SUITE_P(
    KeepSwitches, NewHouseTest,
    ::testing::Values(std::pair{0, 0}, std::pair{1, 0}, std::pair{0, 1}, std::pair{5, -1}),
    [](const auto& info) {
        // The four pairs cover each combination once, which keeps the names distinct, as gtest
        // requires. {5, -1} becomes KeepingWindowCodesKeepingUserCodes, so it stands for both
        // switches on while trying values other than 1.
        return std::string(info.param.first ? "KeepingWindowCodes" : "ResettingWindowCodes") +
               (info.param.second ? "KeepingUserCodes" : "ResettingUserCodes");
    });

}  // namespace
}  // namespace ovt
