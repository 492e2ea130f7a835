// The energy-code report writes its foundations, lintels, foundation walls
// above grade, attic values, resistance comparison and heat-loss summary
// with texts that ship with the house report. Each of those formats must
// take the items the energy-code report passes, in both languages, and each
// list must hold the items it looks up.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/services/format/format.h"
#include "tools/texts/text_sources.h"

namespace ovt::testing {
namespace {

using texts_tool::TextEntry;

// The shipped entries by number, messages and lists apart.
struct ShippedEntries {
    std::map<int32_t, TextEntry> messages;
    std::map<int32_t, TextEntry> lists;
};

const ShippedEntries& shippedEntries() {
    static const ShippedEntries texts = [] {
        std::vector<std::string> problems;
        ShippedEntries read;
        for (TextEntry& entry :
             texts_tool::readTextEntries(std::filesystem::path(OVT_TEXT_SOURCES) / "messages", problems)) {
            (entry.isList() ? read.lists : read.messages).emplace(entry.number, std::move(entry));
        }
        EXPECT_TRUE(problems.empty()) << problems.front();
        return read;
    }();
    return texts;
}

// Item kinds written one letter each: t text, r real, i integer; a "v" is
// a value with its unit label after it (r t).
std::vector<format::Kind> kindsOf(std::string_view letters) {
    std::vector<format::Kind> kinds;
    for (const char letter : letters) {
        switch (letter) {
        case 't': kinds.push_back(format::Kind::Text); break;
        case 'r': kinds.push_back(format::Kind::Real); break;
        case 'i': kinds.push_back(format::Kind::Integer); break;
        case 'v':
            kinds.push_back(format::Kind::Real);
            kinds.push_back(format::Kind::Text);
            break;
        default: ADD_FAILURE() << "no kind " << letter;
        }
    }
    return kinds;
}

struct Line {
    int32_t message;
    const char* items;
    const char* what;
};

// The report's lines with the items it passes, in order. The first line of
// each foundation and the walkout dimensions of layouts 3 and 4 are not
// here: the texts under those numbers take the items of their other callers
// (the house report, the quick-entry footprint check).
const Line kLines[] = {
    {1029, "t", "foundations heading: mark"},
    // Foundation dimensions: values with their length unit.
    {2154, "vvvv", "basement: height, depth, length, width"},
    {2155, "vvvv", "basement: height, depth, perimeter, area"},
    {2178, "vvvv", "short-form basement: height, depth, length, width"},
    {2179, "vvvv", "short-form basement: height, depth, perimeter, area"},
    {2158, "vvv", "crawl space: height, length, width"},
    {2159, "vvv", "crawl space: height, perimeter, area"},
    {2162, "vv", "slab: length, width"},
    {2163, "vv", "slab: perimeter, area"},
    {2164, "vvvvvvvv", "walkout of the first layout: eight values"},
    {2164, "vvvvvvv", "short-form walkout: seven values"},
    {2165, "vvvvvvv", "walkout of the second layout: seven values"},
    {2165, "vvvvvv", "short-form walkout on its slab layout: six values"},
    // Parts of a foundation: names, resistances, corners, configuration.
    {2156, "tvtvittvtv", "basement or walkout: wall, option, corners, lintel, configuration, floor above"},
    {2160, "tvittvtv", "crawl space: wall, corners, lintel, configuration, floor above"},
    {2166, "tv", "slab: configuration and its resistance"},
    {2180, "ttv", "short-form basement: lintel, floor above and its resistance"},
    {2183, "tvttv", "short-form crawl space: wall, lintel, floor above"},
    {2142, "tttrrrr", "short form: mark, two notes, four values"},
    // Foundation codes.
    {2172, "t", "foundation codes heading: mark"},
    {2173, "t", "configuration codes: block mark"},
    {2174, "t", "basement wall codes: block mark"},
    {2175, "t", "crawl space wall codes: block mark"},
    {2176, "t", "floor above codes: block mark"},
    // Lintels.
    {1507, "t", "lintels heading: mark"},
    {1508, "ttt", "lintel: name, code, first description line"},
    {1509, "t", "lintel: further description line"},
    {1512, "t", "user lintels heading: mark"},
    {1513, "ttt", "user lintel: name, code, text"},
    // Foundation walls above grade.
    {1037, "ttttt", "pony walls heading: mark and four unit labels"},
    {1049, "ttttt", "floor headers heading: mark and four unit labels"},
    {1048, "tittttiirrrr", "wall: names, foundation number, lintel, type, corners, intersections, sizes"},
    {1043, "t", "pony wall codes: mark"},
    {1050, "t", "floor header codes: mark"},
    // Attic values.
    {1111, "t", "attic heading: mark"},
    {2024, "rttrttrt", "gable ends: area, sheathing, cladding, each with units"},
    {2025, "rt", "roof area and unit"},
    {2026, "trt", "roof sheathing, resistance, unit"},
    {2027, "trt", "roofing, resistance, unit"},
    {2028, "rtr", "attic volume, unit, air changes"},
    // Comparison of resistances.
    {2054, "t", "no completed run: mark"},
    {2045, "t", "comparison heading: mark"},
    {2046, "ttt", "comparison columns: three resistance labels"},
    {2048, "ttrrr", "comparison row: names, two code resistances, effective resistance"},
    // Heat-loss summary and house volume.
    {1260, "t", "summary heading: mark"},
    {1261, "ttt", "summary columns: area, resistance and energy labels"},
    {2035, "t", "block 1 heading: mark"},
    {2036, "t", "block 2 heading: mark"},
    {2037, "t", "block 3 heading: mark"},
    {2038, "trrrtr", "component: name, gross, net, resistance, loss text, share"},
    {2039, "trrrtr", "window: name, gross, net, resistance, loss text, share"},
    {2070, "trrtr", "part without resistance: name, two values, loss text, share"},
    {2040, "itr", "block total: number, loss text, share"},
    {1337, "rrrt", "floors above basements: gross, net, resistance, loss text"},
    {1265, "ttttrtr", "house volume: mark, energy label, volume text, unit, air changes, loss text, share"},
};

TEST(EnergyCodeFoundationTexts, EveryLineFormatTakesTheItemsTheReportPasses) {
    for (const Line& line : kLines) {
        const auto found = shippedEntries().messages.find(line.message);
        ASSERT_NE(found, shippedEntries().messages.end()) << "message " << line.message << " (" << line.what << ")";
        const TextEntry& entry = found->second;
        const std::vector<format::Kind> kinds = kindsOf(line.items);
        for (const texts_tool::Language language : texts_tool::kLanguages) {
            std::string why;
            EXPECT_EQ(format::check(entry.texts[language].front(), kinds, &why), format::kOk)
                << "message " << line.message << (language == texts_tool::kEnglish ? " (English) " : " (French) ")
                << line.what << ": " << why;
        }
    }
}

TEST(EnergyCodeFoundationTexts, ListsHoldTheItemsTheReportLooksUp) {
    const struct {
        int32_t list;
        std::size_t items;
        const char* what;
    } lists[] = {
        {486, 6, "sheathing of gable ends and roof"},
        {487, 6, "gable-end cladding"},
        {488, 7, "roofing"},
        {501, 3, "crawl space (2) and slab (3)"},
        {519, 15, "component kinds 4 to 17, then the floors above basements"},
        {554, 2, "full and short input forms"},
        {671, 16, "foundation insulation layers 0 to F"},
        {675, 11, "exterior insulation options 1 to A"},
    };
    for (const auto& l : lists) {
        const auto found = shippedEntries().lists.find(l.list);
        ASSERT_NE(found, shippedEntries().lists.end()) << "list " << l.list;
        for (const texts_tool::Language language : texts_tool::kLanguages) {
            EXPECT_GE(found->second.texts[language].size(), l.items) << "list " << l.list << ": " << l.what;
        }
    }
}

}  // namespace
}  // namespace ovt::testing
