/*
 * Writes the house description as a sequence of fixed-column records, taking the values straight
 * from the shared house records. WRTV80 first adjusts those records, then calls one writer
 * function per section, all feeding the same BatchRecordWriter, whose status is read once at the
 * end. The order matters beyond the layout of the file: some sections store counts, letters or
 * flags that later ones read back. Several lines are optional, and a switch printed on an earlier
 * or the same line generally tells whether they follow or which value was chosen.
 */
#include "core/house/batch_house_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/house/batch_components.h"
#include "core/house/batch_record_writer.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/ctlchr.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/fuel/fuel_load.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/text_helpers.h"
#include "core/services/units/length_constants.h"

namespace ovt {
namespace {

// The batch program's own record version.
constexpr int32_t kBatchRecordVersion = 612;
constexpr std::string_view kBlankMark = "~~";
constexpr std::string_view kFuelCostExtension = ".CST";

// Imperial layer values: RSI to R (x 144.228 for the per-inch values the
// batch program keeps) and mm to inches.
constexpr float kRsiToImperial = 144.228f;

constexpr int kHeatPumpSeasonTable = 2;
constexpr int kRadiantSlabs = 2;
constexpr int kHeatRecoveryVentilator = 2;

// Words the file carries as reals although the records keep them as spare
// bytes.
float realAt(const unsigned char* bytes) {
    // Copied byte by byte because the spare bytes need not be aligned for a float, and reading
    // them through a cast pointer would be undefined. The caller must pass at least four bytes.
    float value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}
int16_t integerAt(const unsigned char* bytes) {
    int16_t value;
    std::memcpy(&value, bytes, sizeof value);
    return value;
}

// Changes the record itself, not just the printed text, so anything that reads the field later
// sees the mark as well.
template <std::size_t N>
void markBlank(Chars<N>& text) {
    if (trimmed(text.view()).empty()) text.assign(kBlankMark);
}

void markBlankTexts() {
    auto& c = RAWCHR;
    for (std::size_t k = 1; k <= 16; ++k) markBlank(c.HseId0(k));
    markBlank(c.CLTCTY);
    markBlank(c.CLTPRV);
    markBlank(c.MALCTY);
    markBlank(c.MALPRV);
    markBlank(c.BLDCOD);
    markBlank(c.CLTPC);
    markBlank(c.MALPC);
}

// The foundation settings and their four counts are written blank and 0:
// the batch program takes the foundations from the foundation file.
struct FoundationSettings {
    Chars<4> letters;
    std::array<int16_t, 4> counts;

    // Copies the letters and counts before clearing them. The result has to be kept until putBack,
    // since the records hold only blanks and zeros in between.
    static FoundationSettings setAside() {
        FoundationSettings kept{RAWCHR.foundationLetters, {}};
        for (std::size_t k = 1; k <= 4; ++k) {
            kept.counts[k - 1] = RAWDAT.settings47390(k);
            RAWDAT.settings47390(k) = int16_t{0};
        }
        RAWCHR.foundationLetters.blank();
        return kept;
    }
    void putBack() const {
        RAWCHR.foundationLetters = letters;
        for (std::size_t k = 1; k <= 4; ++k) RAWDAT.settings47390(k) = counts[k - 1];
    }
};

// Any letter other than 'M' counts as imperial.
bool imperialInput() { return RAWCHR.IUNITS(1) != 'M'; }

// A negative WTHRF leaves the weather name blank here; writeFiles then adds a line with the place
// and the weather file's name.
void writeIdentification(BatchRecordWriter& out) {
    auto& c = RAWCHR;
    auto& r = RAWDAT;
    const std::string_view weatherName = r.WTHRF >= 0 ? c.WTHCTY.view() : std::string_view(" ");
    out.line("(A3,A10,I4,2I3,I6,A1,A20,A10,I5,I2)",
             {c.reserved54580, c.HSEREF, r.WTHRF, r.WTHREG, 0, r.RPTKND, c.OUTUNT, weatherName,
              c.FileID.view().substr(0, 10), kBatchRecordVersion, r.programMode()});
    out.line("(2a30,a1)", {c.HseId0(1), c.HseId0(2), "z"});
    std::vector<format::Value> address{c.CLTCTY, c.CLTPRV, c.CLTPC, c.CLTPHN, c.MALADR(), c.MALCTY, c.MALPRV, c.MALPC};
    for (std::size_t k = 1; k <= 9; ++k) address.emplace_back(r.GenDes(k));
    address.emplace_back(c.BLDNAM());
    for (std::size_t k = 65; k <= 69; ++k) address.emplace_back(r.GenDes(k));
    // The two slashes make this one call produce three lines: the client's place and phone, the
    // mailing address, and the switches around the building name.
    out.line("(2A20,A10,A12,/,A30,2A20,A10,/,6I2,I5,2I2,1X,A30,I5,4I3)", address);
}

// Has to run after the foundation settings are set aside, so that their columns come out blank and
// 0, and before writeUserCodes and writeUserLintels, which take their counts from the entries
// stored here.
void writeGeneralSwitches(BatchRecordWriter& out) {
    auto& c = RAWCHR;
    auto& r = RAWDAT;
    std::vector<format::Value> items{r.GenDes(4), r.GenDes(5), c.IUNITS};
    for (std::size_t k = 1; k <= 4; ++k) items.emplace_back(c.foundationLetters.view().substr(k - 1, 1));
    for (std::size_t k = 1; k <= 4; ++k) items.emplace_back(r.settings47390(k));
    for (std::size_t k : {14, 15, 18, 19, 22}) items.emplace_back(r.GenDes(k));
    items.emplace_back(c.letter54596);
    for (std::size_t k = 1; k <= 3; ++k) items.emplace_back(c.crawlSpaceLetters.view().substr(k - 1, 1));
    items.emplace_back(CALDAT.UWNUM);
    items.insert(items.end(), {r.TMAIN, r.TBSMNT, r.TCRAWL});
    static constexpr std::array<std::string_view, 8> kOrientations = {"S ", "SE", "E ", "NE", "N ", "NW", "W ", "SW"};
    for (std::size_t m = 1; m <= windowGroups; ++m) {
        // Window group m is component type 17 + m, so type 18 gives "S " and type 22 gives "N ". A
        // group without entries still prints two blanks, which keeps the later columns in place.
        items.emplace_back(r.NCOMP(17 + m) > 0 ? kOrientations[m - 1] : std::string_view("  "));
    }
    for (std::size_t k = 1; k <= 6; ++k) items.emplace_back(r.roomCounts(k));
    out.line("(2I1,5A1,4I1,I2,4I1,4A1,I3,3F5.1,8A2,6I2)", items);

    // These two counts are refreshed from the code tables just before printing; the loops over
    // user codes and lintels are bounded by them.
    r.GenDes(46) = static_cast<int16_t>(CODAT1.nUsrCod);
    r.GenDes(47) = static_cast<int16_t>(CODAT1.nUsrLin);
    out.line("(4I3,3F6.3,2F6.1,4F8.1)",
             {r.ceilingBlockD(8), r.GenDes(23), r.GenDes(46), r.GenDes(47), r.ABSVL1, CALDAT.EffMF, r.GenDat(24),
              r.GenDat(10), r.GenDat(11), r.GenDat(1), r.GenDat(2), r.GenDat(3), r.GenDat(38)});
}

// Writes a head line per code and then one line per layer, whose shape depends on the layer's
// first integer. The count is clamped to the table size, so a negative or oversized count cannot
// index outside it.
void writeUserCodes(BatchRecordWriter& out, bool convert) {
    const auto& c1 = CODAT1;
    const auto& c2 = CODAT2;
    const int count = std::clamp<int>(RAWDAT.GenDes(46), 0, userCodeEntries);
    for (int u = 1; u <= count; ++u) {
        std::vector<format::Value> head{c2.uStrCd(u), c2.uCodStr(u), c1.uCodNL(u)};
        // The head line carries the kind of every layer, including those of kind 1 or less, for
        // which no layer line follows.
        for (std::size_t k = 1; k <= codeLayers; ++k) head.emplace_back(c1.uCodInt(u, k, 1));
        out.line("(A10,2X,A30,11I3)", head);
        for (int k = 1; k <= static_cast<int>(codeLayers); ++k) {
            std::array<float, 9> rel;
            for (std::size_t i = 1; i <= 9; ++i) {
                const float value = c1.uCodRel(u, k, i);
                // Values 1 and 5 are resistances and the others are lengths: 0.02 becomes 0.02 x
                // 144.228 = 2.88456, and 38.1 mm becomes 1.5 in. The results go to a local array,
                // so the code table keeps its own units.
                rel[i - 1] = !convert ? value : (i == 1 || i == 5) ? value * kRsiToImperial : value / kMillimetresPerInch;
            }
            const int d = c1.uCodInt(u, k, 1);
            // Kinds 5 and up print two reals, kind 4 prints six, and kinds 2 and 3 print seven
            // more integers and all nine reals.
            if (d >= 5) {
                out.line("(I3,2X,A8,F9.5,F8.2)", {k, c2.uCodID(u, k, 1), rel[0], rel[1]});
            } else if (d == 4) {
                out.line("(I3,2(2X,A8),F9.5,3F8.2,F9.5,F8.2)",
                         {k, c2.uCodID(u, k, 1), c2.uCodID(u, k, 2), rel[0], rel[1], rel[2], rel[3], rel[4], rel[5]});
            } else if (d == 2 || d == 3) {
                std::vector<format::Value> layer{k, c2.uCodID(u, k, 1), c2.uCodID(u, k, 2)};
                for (std::size_t i = 2; i <= 8; ++i) layer.emplace_back(c1.uCodInt(u, k, i));
                for (float value : rel) layer.emplace_back(value);
                out.line("(I3,2(2X,A8),7I3,F9.5,3F8.2,F9.5,4F8.2)", layer);
            }
        }
    }
}

// Values 1 and 3 are converted as resistances and value 2 as a length, so 89 mm prints as 3.50. As
// with the layers, only local copies change.
void writeUserLintels(BatchRecordWriter& out, bool convert) {
    const auto& c1 = CODAT1;
    const auto& c2 = CODAT2;
    const int count = std::clamp<int>(RAWDAT.GenDes(47), 0, userLintels);
    for (int i = 1; i <= count; ++i) {
        float w1 = c1.uLinRel(i, 1);
        float w2 = c1.uLinRel(i, 2);
        float w3 = c1.uLinRel(i, 3);
        if (convert) {
            w1 *= kRsiToImperial;
            w2 /= kMillimetresPerInch;
            w3 *= kRsiToImperial;
        }
        // The first identifier is cut to three characters to fit its A3 column.
        out.line("(A3,1X,A30,2I3,1X,2A8,F9.5,F8.2,F9.5)",
                 {c2.uLinID(i, 1).view().substr(0, 3), c2.uLinStr(i), c1.uLinInt(i, 1), c1.uLinInt(i, 2),
                  c2.uLinID(i, 2), c2.uLinID(i, 3), w1, w2, w3});
    }
}

// The values are written as stored; unlike the layers and lintels, they get no unit conversion
// here.
void writeUserWindows(BatchRecordWriter& out) {
    const int count = std::clamp<int>(CALDAT.UWNUM, 0, 32);
    for (int e = 1; e <= count; ++e) {
        std::vector<format::Value> items{e, CALDATC.UWCOD(e), RAWCHR.WCdNam(e), CALDAT.UWTYP(e)};
        for (std::size_t k = 1; k <= 5; ++k) items.emplace_back(CALDAT.UWVAL(k, e));
        out.line("(I3,1X,A6,1X,A30,I3,5F10.4)", items);
    }
}

// Answers 'Y' when HRVF326 is set or the flows add up to more than 0.1, so a total of 0.05 still
// gives 'N'. The flows summed are the ones writeSystems prints on its fan line, and this letter
// decides whether that line is written.
char ventilatorLetter() {
    const auto& h = HRVDAT;
    float flows = h.fanTableTail(2, 2) + h.fanTableTail(1, 2) + h.HRVSUPP;
    for (const R4& flow : h.HRVFTB) flows += flow;
    return h.HRVF326 != 0 || flows > 0.1f ? 'Y' : 'N';
}

// Resolves the house's fuel-cost file (a ".CST" file is loaded to check it
// and named by its bare name) and answers the number of fuel-rate rows.
int32_t resolveFuelCostFile() {
    // Must run before writeSystems, which prints FUELCI, and before writeFiles, which needs the
    // letter, the bare name and the row count.
    auto& fileName = FUELC02.FCFiln;
    int32_t rows = RAWDAT.GenDes(21);
    // 'N' stands unless a cost file has been loaded and its name accepted further down.
    RAWCHR.FUELCI.assign("N");
    if (FUELC01.FRSet == 0) return rows;
    // The extension is looked for in an upper-case copy, so "rates.cst" qualifies while the name
    // in the record keeps its own case.
    Chars<256> upper = fileName;
    UPCASE(upper);
    const bool costFile = upper.view().find(kFuelCostExtension) != std::string_view::npos;
    if (costFile && !trimmed(fileName.view()).empty()) {
        Chars<256> loaded;
        loaded.assign(fileName.view().substr(0, 80));
        int32_t ok = 0;
        FuelLD(loaded, DEVICE.IODFLT(7) != 0 ? 1 : 0, ok);
        FUELC01.FCFLdd = static_cast<int16_t>(ok);
        if (ok != 0) {
            // The name is taken back from the loader's argument, cut to 80 characters as it was on
            // the way in.
            fileName.assign(loaded.view().substr(0, 80));
        } else {
            ROUTSTR(composeLine("(a,a)", {" FuelCost not found =", fileName}));
            // A blank name fails the length test below, so a file that could not be loaded leaves
            // FUELCI at 'N' and the stored row count at 0.
            fileName.blank();
            rows = 0;
        }
    }
    if (LENTRM(fileName) > 1 && FUELC01.FCFLdd != 0 && costFile) {
        // The folder and the bare name go into the shared FILNAM fields, overwriting what they
        // held; the bare name then replaces the full path in the fuel record.
        SPLPTH(fileName, FILNAM.HOMPTH, FILNAM.HFILN);
        RAWCHR.FUELCI.assign("Y");
        FRLOAD(2, rows);
        fileName = FILNAM.HFILN;
    }
    RAWDAT.GenDes(21) = static_cast<int16_t>(rows);
    return rows;
}

// Writes three lines of switches and values, then the fan line if there is one, the equipment
// names and, for some houses, the radiant panel line. The order of the items must match the format
// strings exactly, since nothing but position ties a value to its column.
void writeSystems(BatchRecordWriter& out, char ventilator) {
    auto& c = RAWCHR;
    auto& r = RAWDAT;
    auto& h = HRVDAT;
    auto& hp = HEATPM;
    const char letter[2] = {ventilator, '\0'};
    std::vector<format::Value> items{c.HSETYP, c.FUELCI, c.letter54591, std::string_view(letter, 1), " ",
                                     c.HTPUMP, c.AIRCON, r.HTGSUB, r.VNTTYP, r.nDHWtyp(3), r.nDHWtyp(4),
                                     r.HSEVOL, h.HRVSUP, h.HRVEXH, r.GenDat(12), r.GenDat(13), r.GenDat(14),
                                     r.BLXTRA, r.DHWUSE, r.GenDes(17), r.DHWdat(2)};
    for (std::size_t k = 257; k <= 259; ++k) items.emplace_back(r.GenDes(k));
    for (std::size_t k = 1; k <= 3; ++k) items.emplace_back(r.OCCPCT(k));
    // GenDes(85) chooses which of the two values is printed and is itself printed further along
    // the same line. prepareSystemRecords has already reduced it to 1 or 2.
    const float x = r.GenDes(85) == 2 ? r.GenDat(67).get() : r.FUREFF().get();
    items.insert(items.end(), {r.AIR50P, r.LEAKAR, r.BSMFRC, realAt(h.reserved340.v), r.HTGCAP, x, hp.FURFANY,
                               hp.QFFAN, hp.auxHeatingPower, r.GenDat(97), r.GenDes(104), r.GenDes(85),
                               r.GenDes(111)});
    for (std::size_t k = 1; k <= 4; ++k) items.emplace_back(r.AIMSIT(k));
    for (std::size_t k : {16, 8, 9}) items.emplace_back(r.GenDes(k));
    for (std::size_t k : {1, 2, 4, 5, 6, 7, 8}) items.emplace_back(r.houseValues35144(k));
    items.emplace_back(r.GenDat(23));
    for (std::size_t k = 49; k <= 55; ++k) items.emplace_back(r.GenDes(k));
    out.line("(7A1,4I1,F8.1,2F7.1,4F7.3,F6.1,I2,F6.1,/,3I1,3F6.1,F6.2,F7.1,F6.4,F6.1,F10.1,F6.1,I2,3F7.1,3I2,/,"
             "7I1,2F8.1,3F8.3,3F8.1,I2,6I1)",
             items);

    // The same letter stands in column 4 of the first line, which is how the presence of this
    // extra line can be told.
    if (ventilator == 'Y') {
        std::vector<format::Value> fans{h.HRVF326 != 0 ? "Y" : "N", r.GenDes(27), h.HRVSUPP};
        for (const R4& flow : h.HRVFTB) fans.emplace_back(flow);
        fans.emplace_back(h.fanTableTail(2, 2));
        fans.emplace_back(h.fanTableTail(1, 2));
        out.line("(A1,I1,F8.1,10F7.1)", fans);
    }
    out.line("(2A30,3I2)", {c.HseId0(7), c.HseId0(8), r.GenDes(71), r.GenDes(62), r.GenDes(157)});
    if (r.GenDes(62) == kRadiantSlabs) {
        std::vector<format::Value> panels;
        // Picks elements 0, 2, 4 and so on up to 22, two per pass, which gives the twelve values
        // of the line.
        for (std::size_t v = 0; v < 6; ++v) {
            panels.emplace_back(r.radiantValues.v[4 * v]);
            panels.emplace_back(r.radiantValues.v[4 * v + 2]);
        }
        out.line("(12F6.1)", panels);
    }
}

// Writes up to two hot water systems, then the ventilator and the heat pump, each only if the
// house has it. An absent system leaves no empty line behind.
void writeHotWater(BatchRecordWriter& out) {
    auto& r = RAWDAT;
    constexpr std::string_view kSystemFormat = "(2A30,F8.1,4I2,2F7.1,F7.4,F7.2,I2)";
    for (int i = 1; i <= 2; ++i) {
        const int kind = r.nDHWtyp(2 + i);
        // Kinds outside 1 to 6 mean there is nothing to write for this system; the second is still
        // looked at when the first is skipped.
        if (kind < 1 || kind > 6) continue;
        // Kind 6 prints CSIARA in the column where the other kinds have their own DHWdat value.
        const float tank = kind == 6 ? r.CSIARA().get() : r.DHWdat(8 + i).get();
        out.line(kSystemFormat, {RAWCHR.HseId0(2 * i + 1), RAWCHR.HseId0(2 * i + 2), tank, r.nDHWtyp(i),
                                 r.nDHWtyp(4 + i), r.nDHWtyp(6 + i), r.GenDes(55 + i), r.DHWdat(4 + i),
                                 r.DHWdat(6 + i), r.DHWdat(10 + i), r.GenDat(7 + i), r.GenDes(157 + i)});
    }
    if (r.VNTTYP >= 2) {
        auto& h = HRVDAT;
        out.line(kSystemFormat, {RAWCHR.HseId0(9), RAWCHR.HseId0(10)});
        out.line("(11F7.1)", {h.HRVT1, h.HRVT2, h.HRVPW1, h.HRVPW2, h.HRVEF1, h.HRVEF2, h.HRVPRE,
                              h.heatExchangerValue, h.HRVCLE});
        // Only ventilator type 2 has the duct line, with six values for each of its two ducts.
        if (r.VNTTYP == kHeatRecoveryVentilator) {
            std::vector<format::Value> ducts;
            for (std::size_t i = 1; i <= 2; ++i) {
                ducts.insert(ducts.end(), {h.DCTLOC(i), h.DCTKND(i), h.DCTSEAL(i), h.DCTLEN(i), h.DCTDIA(i),
                                           h.DCTRSI(i)});
            }
            out.line("(2(3I1,F8.3,F7.2,F7.3,2X))", ducts);
        }
    }
    if (RAWCHR.HTPUMP(1) == 'Y') {
        auto& hp = HEATPM;
        out.line(kSystemFormat, {RAWCHR.HseId0(11), RAWCHR.HseId0(12)});
        // Anything but 2 is stored as 1, so the flag printed at the end of the line always agrees
        // with the efficiency chosen just below.
        if (r.GenDes(92) != 2) r.GenDes(92) = int16_t{1};
        const float efficiency = r.GenDes(92) == 2 ? r.GenDat(80).get() : hp.Cop.get();
        out.line("(4I1,F8.1,F8.3,3F8.1,F8.3,3F8.1,I2)",
                 {hp.HPSRC, hp.Cuttyp, integerAt(hp.reserved482.v), r.GenDes(59), hp.HPcap, efficiency, hp.TCUTOF,
                  hp.QHPFAN, hp.GACAP, hp.GACOP, hp.GAELEC, hp.HPSTBY, r.GenDat(15), r.GenDes(92)});
        // The twelve values are added only when HPSRC is at least 1 and GenDes(59), printed as the
        // fourth digit of the line above, is 2 or more.
        if (hp.HPSRC >= 1 && r.GenDes(59) >= kHeatPumpSeasonTable) {
            std::vector<format::Value> season;
            for (std::size_t k = 26; k <= 37; ++k) season.emplace_back(r.GenDat(k));
            out.line("(12F6.1)", season);
        }
    }
}

void writeCooling(BatchRecordWriter& out) {
    if (RAWCHR.AIRCON(1) != 'Y') return;
    auto& r = RAWDAT;
    auto& c = COOLCM;
    out.line("(2A30,4I1,3I3)", {RAWCHR.HseId0(13), RAWCHR.HseId0(14), c.ACTYPE, c.word694,
                                c.ACFANL, c.ACFANM, r.GenDes(10), r.GenDes(11), r.GenDes(12)});
    // Same rule as for the heat pump: the flag is made 1 or 2 first, then selects between the
    // user's GenDat(81) and COP, and is printed last.
    if (r.GenDes(93) != 2) r.GenDes(93) = int16_t{1};
    const float efficiency = r.GenDes(93) == 2 ? r.GenDat(81).get() : c.COP.get();
    out.line("(F6.1,F8.1,2F6.3,4F8.1,F5.2,I2)", {c.COOLTS, c.COOLCAP, efficiency, c.ACSHRU, c.ACFLOW, c.ACSTBY,
                                                 c.CLVFLO, c.ACFAN, c.CLWINA, r.GenDes(93)});
}

void writeFiles(BatchRecordWriter& out, int32_t rows) {
    if (RAWDAT.WTHRF < 0) {
        Chars<256> folder;
        Chars<256> name;
        // A copy is split, so the stored weather path stays whole; only the first 16 characters of
        // the bare name fit the column.
        Chars<256> path = FILNAM.WTHPTH;
        SPLPTH(path, folder, name);
        out.line("(2a20,a16)", {FILNAM.USECTY, FILNAM.USEPRV, name.view().substr(0, 16)});
    }
    if (RAWCHR.FUELCI(1) != 'Y') return;
    // The 1h- in the format prints a literal hyphen. With 12 rows and the name RATES.CST the line
    // reads "M-RATES.CST"; with one row or none it starts with "A-".
    out.line("(a1,1h-,a16)", {rows >= 2 ? "M" : "A", FUELC02.FCFiln.view().substr(0, 16)});
    // Limits the rows to the rate periods available, so a larger stored count cannot index past
    // them.
    const int32_t count = std::clamp<int32_t>(rows, 0, kRatePeriods);
    for (int32_t i = 1; i <= count; ++i) {
        std::vector<format::Value> ids;
        for (int32_t j = 1; j <= kFuelTypes; ++j) ids.emplace_back(FRSelID(j, i));
        out.line("(5(a8,2x))", ids);
    }
}

// Settles the fuel letter, the house-type letter and the efficiency flag in the records;
// writeSystems prints all three, so this has to come first.
void prepareSystemRecords() {
    auto& c = RAWCHR;
    auto& r = RAWDAT;
    const int fuel = r.heatingSettings(1);
    // A fuel number outside 1 to 5 gives a blank instead of indexing the letter table.
    c.letter54591(1) = fuel >= 1 && fuel <= 5 ? CTLCHR.fuelLetters(fuel) : ' ';
    // A, B, C and D are kept. Any other letter becomes 'Q' when GenDes(103) is 1 and 'X'
    // otherwise.
    if (std::string_view("ABCD").find(c.HSETYP(1)) == std::string_view::npos) {
        c.HSETYP(1) = r.GenDes(103) == 1 ? 'Q' : 'X';
    }
    if (r.GenDes(85) != 2) r.GenDes(85) = int16_t{1};
}

}  // namespace

void WRTV80(int32_t unit, int32_t& status) {
    RAWCHR.reserved54580.blank();
    RAWDAT.RPTKND = int16_t{0};
    markBlankTexts();
    // From here to putBack the foundation letters in the record are blank, which is why the
    // placeholders below are chosen from the kept copy.
    const FoundationSettings kept = FoundationSettings::setAside();
    // A mode outside the accepted range is replaced in the record before writeIdentification
    // prints it.
    if (RAWDAT.programMode() < kGeneralMode || RAWDAT.programMode() > kExistingHouseStandardInputs) RAWDAT.programMode() = kGeneralMode;
    const bool convert = imperialInput();

    BatchRecordWriter out(unit);
    writeIdentification(out);
    writeGeneralSwitches(out);
    writeUserCodes(out, convert);
    writeUserLintels(out, convert);
    writeUserWindows(out);

    // The placeholders must exist before the components are written, or the foundation kinds
    // concerned would lack the entries the batch program expects.
    addFoundationPlaceholders(kept.letters);
    writeBatchComponents(out);

    prepareSystemRecords();
    const int32_t rows = resolveFuelCostFile();
    writeSystems(out, ventilatorLetter());
    writeHotWater(out);
    writeCooling(out);
    writeFiles(out, rows);

    // Only the foundation settings are put back here. The blank marks, flags, letters and
    // fuel-cost name stay changed.
    kept.putBack();
    status = out.status();
}

}  // namespace ovt
