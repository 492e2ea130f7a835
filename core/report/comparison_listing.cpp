/*
 * Prints the comparison table house by house, one column for each printed house. CmpRpt gathers
 * the houses into a Listing, converts the shared table CMPDAT in place when the units are not
 * metric, runs the heading and the sections, then converts the table back. Every section goes
 * through the row helpers, which read the converted values and fit each numbered format to the
 * number of houses. Because the table itself is changed, the two conversions must stay paired
 * around the sections, and nothing between them may expect metric values.
 */
#include "core/report/comparison_listing.h"

#include <algorithm>
#include <array>
#include <span>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/cases/comparison_table.h"
#include "core/cases/constant_tables.h"
#include "core/records/comparison.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/reptch.h"
#include "core/report/report_lines.h"
#include "core/services/alerts/compose.h"
#include "core/services/path_helpers.h"
#include "core/services/text_helpers.h"
#include "core/services/texts/text_store.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

// CmpFmt looks for exactly this text, so a message must spell its value group this way to be cut
// to fewer houses.
constexpr std::string_view kAllHouses = "4f10.";
constexpr int32_t kPrinter = 3;
constexpr int32_t kHeatLossLabels = 519, kFirstRowLabels = 1466, kSecondRowLabels = 1467;
constexpr int32_t kFileLine = 2058, kNotCalculatedRow = 2059, kNotCalculatedColumn = 2060, kShareRow = 2061;
constexpr int32_t kNoRateColumn = 10360;
constexpr int32_t kInternalGainShare = 64, kSolarGainShare = 66;
constexpr float kUsGallonsPerLitre = 0.2641721f, kLitresPerUsGallon = 3.785412f;
constexpr float kImperialToUsGallons = 1.20095f, kUsToImperialGallons = 0.832674f;
constexpr float kGasTenth = 0.1f;  // item 86, natural gas: hundreds to thousands of cubic feet
// Labels and units are padded to at least this width before they are passed to a format; longer
// ones are not cut.
constexpr std::size_t kLabelWidth = 64;
enum Label : int32_t { kWattLabel = 8, kEnergyLabel = 7, kVolumeLabel = 12, kFirstFuelLabel = 13 };
enum Units : int32_t { kMetric = 1, kImperial = 2, kUs = 3 };

// What every section needs to know about this run. The slots are the houses' own 1-based numbers
// in the table and may have gaps: houses 1, 3 and 4 give three columns.
struct Listing {
    std::vector<int32_t> slots;  // the printed houses
    int32_t units = kMetric;
    int32_t labels = 1;          // the unit-label set: 1 metric, 2 otherwise
    std::string_view markP = " ", markS = " ";

    bool metric() const { return units == kMetric; }
    int32_t n() const { return int32_t(slots.size()); }
    // Returns a reference into the shared table, so although the method is const, a write through
    // it would change the table.
    R4& value(int32_t slot, int32_t item) const { return CMPDAT.CmpVal(std::size_t(slot), std::size_t(item)); }
    std::string unit(int32_t quantity) const {
        return std::string(trimmed(REPTCHC.UNTLBL(std::size_t(labels), std::size_t(quantity)).view()));
    }
    bool chosen(int32_t section) const { return CMPDAT.CmpFlg(std::size_t(section)) == 1; }
};

// Multiplies item `item` of every house by `factor`.
void scale(int32_t item, float factor) {
    // Houses that are not printed are scaled too, so the whole table is in one unit system at any
    // time and the way back can treat every house alike.
    for (int32_t s = 1; s <= CmpdatRecord::kHouses; ++s) CMPDAT.CmpVal(std::size_t(s), std::size_t(item)) *= factor;
}

// The items that take the heat loss conversion, factor 12: 1 to 47, and the two stray numbers 116
// and 117.
bool heatLossItem(int32_t item) { return item <= 47 || item == 116 || item == 117; }

// The factor of item `item` from metric to the listing's units.
float displayFactor(int32_t item, int32_t units) {
    if (item == 74) return units == kUs ? kUsGallonsPerLitre : float(CONDAT.CNVFAC(18));
    if (heatLossItem(item)) return CONDAT.CNVFAC(12);
    // CMPUNT is read for items 48 to 89 only, item 48 at index 0. Items above that, apart from the
    // two heat loss ones, are left as stored.
    if (item < 48 || item > 89) return 1.0f;
    const int32_t code = CMPUNT[std::size_t(item - 48)];
    if (code <= 0) return 1.0f;
    // A code picks the even-numbered factor of its pair: code 3 reads factor 6. A code of 0 or
    // below means no conversion.
    float factor = CONDAT.CNVFAC(std::size_t(2 * code));
    if (item == 86) factor *= kGasTenth;
    // The general factor gives imperial gallons for these two items, so US units need one more
    // step.
    if ((item == 87 || item == 88) && units == kUs) factor *= kImperialToUsGallons;
    return factor;
}

// The factor back to metric, as the listing's constants give it.
float metricFactor(int32_t item, int32_t units) {
    // Must mirror displayFactor case by case, or the table comes back changed. The constants are
    // rounded reciprocals: 0.2641721 * 3.785412 is 1.0000002, so values return to about seven
    // digits, not bit for bit.
    if (item == 74) return units == kUs ? kLitresPerUsGallon : float(CONDAT.CNVFAC(17));
    if (heatLossItem(item)) return 1.0f / CONDAT.CNVFAC(12);
    if (item < 48 || item > 89) return 1.0f;
    const int32_t code = CMPUNT[std::size_t(item - 48)];
    if (code <= 0) return 1.0f;
    float factor = 1.0f / CONDAT.CNVFAC(std::size_t(2 * code));
    if (item == 86) factor *= 10.0f;
    if ((item == 87 || item == 88) && units == kUs) factor *= kUsToImperialGallons;
    return factor;
}

void convertTable(const Listing& l, bool toDisplay) {
    // Item 118 lies outside this range and is printed as stored in every unit system. Items 96 to
    // 104 get the factor 1 here; the system sections convert the energy items among them on their
    // own.
    for (int32_t item = 1; item <= 117; ++item) {
        const float factor = toDisplay ? displayFactor(item, l.units) : metricFactor(item, l.units);
        if (factor != 1.0f) scale(item, factor);
    }
}

// Items of the system sections, kWh in the table: MJ in metric, million
// Btu otherwise.
void convertSystemItems(const Listing& l, int32_t first, int32_t last, bool toDisplay) {
    // Unlike convertTable, this runs for metric listings too, because the items are stored in kWh
    // and shown in MJ: 10 kWh prints as 36.
    const float factor = l.metric() ? 3.6f : CONDAT.CNVFAC(14) * 0.001f;
    for (int32_t item = first; item <= last; ++item) scale(item, toDisplay ? factor : 1.0f / factor);
}

void write(int32_t msg, const Listing& l, std::span<const format::Value> items) {
    // All rows pass through here, so their formats always match the number of values supplied.
    report::writeFormat(CmpFmt(msg, l.n()), items);
}

// A row: the texts before the values (labels and units, blank-padded as the
// fixed-length texts they are, so that a field shows them from its left),
// then item `item` of each house. An item the calculation does not compute
// shows its label and says so under each house instead of a 0.
void row(int32_t msg, const Listing& l, std::vector<std::string> lead, int32_t item) {
    // The check comes before the requested format is used: the words for a missing value need a
    // text format, and the unit texts are dropped with the numbers.
    if (!comparisonItemCalculated(item)) {
        std::string label = lead.empty() ? std::string() : lead.front();
        label.resize(std::max<std::size_t>(label.size(), kLabelWidth), ' ');
        const std::string notCalculated = messageText(kNotCalculatedColumn);
        std::vector<format::Value> items{label};
        for (std::size_t k = 0; k < l.slots.size(); ++k) items.emplace_back(notCalculated);
        write(kNotCalculatedRow, l, items);
        return;
    }
    std::vector<format::Value> items;
    for (std::string& text : lead) {
        text.resize(std::max<std::size_t>(text.size(), kLabelWidth), ' ');
        items.emplace_back(text);
    }
    for (const int32_t s : l.slots) items.emplace_back(l.value(s, item).get());
    write(msg, l, items);
}

// A cost row: the label, when the format takes one, then each house's cost
// to the cent in its 10 characters, or the words of a cost without a rate,
// which 0.00 would show as free.
void costRow(int32_t msg, const Listing& l, std::optional<std::string> label, int32_t item) {
    std::vector<std::string> texts;
    texts.reserve(l.slots.size() + 1);
    if (label) {
        label->resize(std::max<std::size_t>(label->size(), kLabelWidth), ' ');
        texts.push_back(*label);
    }
    // Each cost is composed as text first, so that one format can take either a number or words in
    // the same cell.
    for (const int32_t s : l.slots) {
        texts.push_back(comparisonCostWithoutRate(s, item) ? messageText(kNoRateColumn)
                                                           : composeLine("(f10.2)", {l.value(s, item).get()}));
    }
    const std::vector<format::Value> items(texts.begin(), texts.end());
    write(msg, l, items);
}

// The sum row of a heat-loss group: the integer 1 goes to the control column.
void sumRow(int32_t msg, const Listing& l, int32_t item) {
    std::vector<format::Value> items{int32_t{1}};
    for (const int32_t s : l.slots) items.emplace_back(l.value(s, item).get());
    write(msg, l, items);
}

std::string itemLabel(int32_t item) {
    // Two lists hold the labels: item 48 is entry 1 and item 89 entry 42 of the first, and item 90
    // is entry 1 of the second.
    return item <= 89 ? listItemText(kFirstRowLabels, item - 47) : listItemText(kSecondRowLabels, item - 89);
}

// Takes the items in the order given, for sections whose rows do not follow the item numbers, such
// as 52, 53, 111, 54.
void rows(int32_t msg, const Listing& l, std::initializer_list<int32_t> items) {
    for (const int32_t item : items) row(msg, l, {itemLabel(item)}, item);
}

void rowRange(int32_t msg, const Listing& l, int32_t first, int32_t last) {
    for (int32_t item = first; item <= last; ++item) row(msg, l, {itemLabel(item)}, item);
}

// Adds the printed houses only, so a component found just in a house left out of the listing gets
// no row.
float sumOverHouses(const Listing& l, int32_t item) {
    float sum = 0.0f;
    for (const int32_t s : l.slots) sum += l.value(s, item);
    return sum;
}

std::string componentLabel(int32_t code) {
    // Codes 4 to 17 are entries 1 to 14 of the label list; other codes are looked up directly by
    // number in the component names.
    if (code >= 4 && code <= 17) return listItemText(kHeatLossLabels, code - 3);
    return std::string(REPTCHC.CMPNAM()(std::size_t(code)).view());
}

// One heat-loss group: its members that are not zero in all houses, its
// heading and its sum; nothing when none is left.
void heatLossGroup(const Listing& l, int32_t g) {
    // The three groups start at items 1, 16 and 35, and their stored sums are items 14, 34 and 46.
    // These numbers must agree with the counts in HLGTAB.
    constexpr std::array<int32_t, 3> kFirstItem{1, 16, 35}, kSumItem{14, 34, 46};
    constexpr std::array<int32_t, 3> kHeadings{2035, 2036, 2037};
    const int32_t count = HLGTAB[std::size_t(g - 1)];
    // HLGTAB holds the three group sizes at indices 0 to 2, then at 3 to 5 the 0-based index where
    // each group's component codes begin. For group 2 these are indices 1 and 4, and its third
    // member is item 18 with its code at start + 2.
    const int32_t start = HLGTAB[std::size_t(2 + g)];
    std::vector<std::pair<int32_t, int32_t>> members;  // code, item
    for (int32_t m = 1; m <= count; ++m) {
        const int32_t item = kFirstItem[std::size_t(g - 1)] + m - 1;
        // The code travels with its item, so dropping a member does not shift the labels of those
        // after it.
        if (std::fabs(sumOverHouses(l, item)) > 0.01f) members.emplace_back(HLGTAB[std::size_t(start + m - 1)], item);
    }
    if (members.empty()) return;
    // Item 15 belongs to no group's members; it is printed on its own ahead of the second group's
    // heading, and only when that group has something to show.
    if (g == 2) {
        report::writeFormat("(1x)", {});
        row(l.metric() ? 1434 : 1435, l, {listItemText(kHeatLossLabels, 15)}, 15);
    }
    report::writeFormat(messageText(kHeadings[std::size_t(g - 1)]), {g == 1 ? l.markP : l.markS});
    for (const auto& [code, item] : members) {
        // Component codes 18 to 25 use their own pair of formats.
        const bool window = code >= 18 && code <= 25;
        const int32_t msg = window ? (l.metric() ? 2052 : 2053) : (l.metric() ? 1434 : 1435);
        row(msg, l, {componentLabel(code)}, item);
    }
    // The sum is read from the table, not added up from the rows above, so it also covers members
    // that were left out.
    sumRow(l.metric() ? 2050 : 2051, l, kSumItem[std::size_t(g - 1)]);
}

void heading(const Listing& l) {
    report::writeFormat("(1x)", {});
    for (const int32_t s : l.slots) {
        PathField path = CMPDA2.CMPFIL(std::size_t(s)), folder{}, name{};
        SPLPTH(path, folder, name);
        std::string file(trimmed(name.view()));
        // The last three characters are taken as the extension: house.abc is shown as house.hse.
        // Names shorter than three characters stay as they are.
        if (file.size() >= 3) file.replace(file.size() - 3, 3, "hse");
        report::writeFormat(messageText(kFileLine), {s, file});
    }
    report::writeFormat("(1x)", {});
    std::vector<format::Value> tags, labels;
    std::vector<std::string> texts;
    texts.reserve(std::size_t(2 * l.n()));
    // One vector holds all tags first and then all labels, so with three houses the second house's
    // label is at index 4. The loops below rely on this order.
    for (const int32_t s : l.slots) texts.emplace_back(CMPDA2.CmpTag(std::size_t(s)).view());
    for (const int32_t s : l.slots) texts.emplace_back(CMPDA2.CmpLbl(std::size_t(s)).view().substr(0, 8));
    for (int32_t k = 0; k < l.n(); ++k) tags.emplace_back(texts[std::size_t(k)]);
    for (int32_t k = 0; k < l.n(); ++k) labels.emplace_back(texts[std::size_t(l.n() + k)]);
    write(1432, l, tags);
    if (DEVICE.IODFLT(23) == kInteractiveProgram) write(1001, l, labels);
    report::writeFormat("(1x)", {});
    DEVICE.LINCNT = 7;
}

void heatLossSections(const Listing& l) {
    // The three groups share one title, written once if any of them is chosen.
    if (l.chosen(1) || l.chosen(2) || l.chosen(3)) {
        report::writeFormat(messageText(1433), {l.markS, l.unit(kEnergyLabel)});
        DEVICE.LINCNT += 2;
    }
    for (int32_t g = 1; g <= 3; ++g) {
        if (l.chosen(g)) heatLossGroup(l, g);
    }
    if (l.chosen(1)) {
        // Item 47 closes the heat loss part after all groups, although it hangs on section 1
        // alone. Its empty lead passes the format only the values.
        row(1437, l, {}, 47);
        DEVICE.LINCNT += 2;
    }
}

// Editions 5 and 10 upwards show the rows even when they are zero; other editions need at least
// one printed house with a value in item 112.
bool ratingRows(const Listing& l) {
    const int32_t edition = DEVICE.IODFLT(17);
    if (edition == 5 || edition >= 10) return true;
    for (const int32_t s : l.slots) {
        if (std::fabs(l.value(s, 112)) > 0.01f) return true;
    }
    return false;
}

void houseSections(const Listing& l) {
    if (l.chosen(4)) {
        report::writeFormat(messageText(1438), {l.markS});
        rowRange(l.metric() ? 1439 : 1440, l, 48, 51);
        rows(1441, l, {52, 53, 111, 54, 55});
        rowRange(l.metric() ? 1442 : 1443, l, 56, 59);
    }
    if (l.chosen(5)) {
        report::writeFormat(messageText(1444), {l.markS});
        // The gain shares are fractions of one: read to the thousandth.
        for (int32_t item = 60; item <= 70; ++item) {
            const bool share = item == kInternalGainShare || item == kSolarGainShare;
            // The share format wins over the choice of units, since a fraction reads the same in
            // both.
            row(share ? kShareRow : l.metric() ? 1445 : 1446, l, {itemLabel(item)}, item);
        }
        if (ratingRows(l)) rowRange(1576, l, 112, 115);
    }
    if (l.chosen(6)) {
        report::writeFormat(messageText(1447), {l.markS});
        row(1448, l, {itemLabel(71), l.unit(kWattLabel)}, 71);
        rows(1465, l, {72, 73});
    }
    if (l.chosen(7)) {
        report::writeFormat(messageText(1449), {l.markS});
        row(l.metric() ? 1450 : 1451, l, {itemLabel(74), l.unit(kVolumeLabel)}, 74);
        rowRange(1441, l, 75, 80);
    }
}

void fuelSections(const Listing& l) {
    if (l.chosen(8)) {
        rows(1452, l, {81, 118, 82, 83, 84});
        report::writeFormat(messageText(1453), {l.markS});
        for (int32_t f = 1; f <= 5; ++f) {
            // Fuel f uses unit label 12 + f and item 84 + f, so the third fuel has label 15 and
            // item 87. The costs below follow the same order from item 90.
            row(1454, l, {std::string(REPTCHC.FUELNM(std::size_t(f)).view()), l.unit(kFirstFuelLabel + f - 1)}, 84 + f);
        }
    }
    if (l.chosen(9)) {
        report::writeFormat(messageText(1455), {l.markS});
        for (int32_t f = 1; f <= 5; ++f) costRow(1456, l, std::string(REPTCHC.FUELNM(std::size_t(f)).view()), 89 + f);
        costRow(1457, l, std::nullopt, 95);
    }
}

void systemSections(const Listing& l) {
    if (l.chosen(10)) {
        // Converts just these items for the rows below and restores them before the section ends,
        // so the table keeps kWh. Item 102 is outside the range and prints as stored.
        convertSystemItems(l, 96, 101, true);
        report::writeFormat(messageText(1458), {l.markS});
        for (int32_t item = 96; item <= 101; ++item) {
            row(l.metric() ? 1459 : 1460, l, {itemLabel(item), l.unit(kEnergyLabel)}, item);
        }
        row(1461, l, {}, 102);
        convertSystemItems(l, 96, 101, false);
    }
    if (l.chosen(11)) {
        convertSystemItems(l, 103, 104, true);
        report::writeFormat(messageText(1462), {l.markS});
        for (const int32_t item : {103, 104}) {
            row(l.metric() ? 1463 : 1464, l, {itemLabel(item), l.unit(kEnergyLabel)}, item);
        }
        rowRange(1465, l, 105, 110);
        convertSystemItems(l, 103, 104, false);
    }
}

}  // namespace

std::string CmpFmt(int32_t msg, int32_t n) {
    std::string text = messageText(msg);
    if (n >= 4) return text;
    // The Hollerith constant 4hf10. puts the text f10. after the digit: n = 2 gives 2f10., and a
    // format (a30,4f10.1) becomes (a30,2f10.1).
    const std::string fewer = composeLine("(i1,4hf10.)", {n});
    // The search goes on after the replaced text, so a message with several value groups has each
    // of them cut.
    for (std::size_t at = 0; (at = text.find(kAllHouses, at)) != std::string::npos; at += fewer.size()) {
        text.replace(at, kAllHouses.size(), fewer);
    }
    return text;
}

// Only houses with a position of 1 or more are listed. Unit codes outside 1 to 3 fall back to
// metric.
void CmpRpt() {
    Listing l;
    for (int32_t s = 1; s <= std::min<int32_t>(CMPDAT.NumCase, CmpdatRecord::kHouses); ++s) {
        if (CMPDAT.CasPos(std::size_t(s)) >= 1) l.slots.push_back(s);
    }
    l.units = DEVICE.IODFLT(4) >= kMetric && DEVICE.IODFLT(4) <= kUs ? int32_t(DEVICE.IODFLT(4)) : kMetric;
    l.labels = l.metric() ? 1 : 2;
    if (DEVICE.LISTUN == kPrinter) {
        l.markP = "p";
        l.markS = "s";
    }
    // Leaves before any conversion, so an empty listing has nothing to restore.
    if (l.slots.empty()) return;
    if (!l.metric()) {
        convertTable(l, true);
        METSET(0, l.units == kImperial ? "I" : "U");
    }
    heading(l);
    heatLossSections(l);
    houseSections(l);
    fuelSections(l);
    systemSections(l);
    if (!l.metric()) {
        // Uses the same units as the conversion above; l.units must not change in between.
        convertTable(l, false);
        METSET(1, "M");
    }
}

}  // namespace ovt

void CmpFmt(int32_t* msg, int32_t* n) {
    const std::string text = ovt::CmpFmt(*msg, *n);
    REPTCHC.MSGTXT.assign(text);
    // The length is capped at the buffer's size, so a reader never goes past its end.
    REPTCH.MSGLEN = int32_t(std::min(text.size(), REPTCHC.MSGTXT.size()));
}

void CmpRpt() { ovt::CmpRpt(); }
