/*
 * Builds the contents of start-up's data files as byte strings and text lists in memory; the tests
 * decide where to write them and which to damage. The values are simple patterns, so that a test
 * can work out what each record field must hold after loading. startupTexts gathers messages and
 * lists and calls addFeatureLists for the codes from list 1060 on.
 */
#include "core/services/startup/data_files.h"

#include "core/services/weather/weather_test_support.h"

#include <algorithm>
#include <cstring>

namespace ovt::testing {
namespace {

// Pads to two digits: 5 gives "05" and 12 gives "12". The std::min keeps the unsigned subtraction
// from wrapping for a longer number, so 123 comes out whole.
std::string twoDigits(int32_t code) {
    const std::string digits = std::to_string(code);
    return std::string(2 - std::min<std::size_t>(2, digits.size()), '0') + digits;
}

}  // namespace

ParameterSetRecord parameterSet(std::string_view name, float first) {
    ParameterSetRecord set{};
    set.PRMNAM.assign(name);
    for (int k = 1; k <= 40; ++k) set.PRMVAL(k) = first + float(k - 1);
    set.PRMIA = 1;
    set.PRMIB = 2;
    for (int f = 1; f <= 16; ++f) set.PRMFLG(f) = 9;
    return set;
}

std::string parameterFile(const std::vector<ParameterSetRecord>& sets, std::optional<int32_t> count) {
    // Only the leading number follows `count`; all the sets are still written, so a test can make
    // a file whose count disagrees with its contents.
    const int32_t n = count.value_or(int32_t(sets.size()));
    std::string bytes(reinterpret_cast<const char*>(&n), 4);
    for (const ParameterSetRecord& set : sets) bytes.append(reinterpret_cast<const char*>(&set), sizeof set);
    return bytes;
}

void addFeatureLists(TextPairSource& texts, const std::vector<std::vector<int32_t>>& codesBySet) {
    // Rounds up to four sets a line. With 57 sets there are 15 lines: 14 go to list 1060 and one
    // to list 1061. Without sets no list is written.
    const std::size_t lines = (codesBySet.size() + 3) / 4;
    for (std::size_t list = 0; list * 14 < lines; ++list) {
        std::vector<std::string> items;
        for (std::size_t line = list * 14; line < std::min(lines, list * 14 + 14); ++line) {
            std::string item;
            for (std::size_t set = 4 * line; set < 4 * line + 4; ++set) {
                std::vector<int32_t> codes = set < codesBySet.size() ? codesBySet[set] : std::vector<int32_t>{};
                // Exactly eight codes are written for each set: missing ones become "00", surplus
                // ones are dropped, and sets past the end are all zeros. An item is therefore 4 *
                // 8 * 2 = 64 characters.
                codes.resize(8, 0);
                for (int32_t code : codes) item += twoDigits(code);
            }
            items.push_back(item);
        }
        texts.lists[int32_t(1060 + list)] = listEntry(items);
    }
}

TextPairSource startupTexts(const std::vector<std::vector<int32_t>>& codesBySet) {
    TextPairSource texts;
    texts.messages[1058] = {"The energy code tables were not found."};
    texts.messages[1223] = {"(' Unable to open ',A,'  Status=',I6)"};
    texts.messages[1225] = {"(' Parameter file ',A,' read:',I4,' sets')"};
    texts.messages[10018] = {"PARAM8.DAT  WTH910.DIR  WTH910.DAT  "};
    texts.lists[205] = listEntry({"English", "French"});
    texts.lists[1049] = listEntry({"The parameter file or the weather directory could not be read."});
    // One type of wall with two choices; its codes on item 3.
    texts.lists[1020] = listEntry({"    1    2", " 1100 1102", "1201001120  1211321120"});
    texts.lists[1021] = listEntry({"    1    1", " 1108 1102", "1610000000"});
    // The numbers here are four characters wide, not five as in the two lists above: "11181102" is
    // 1118 followed by 1102.
    texts.lists[1055] = listEntry({"   1   1", "11181102", "1201001120"});
    std::vector<std::string> ceilings;
    // The codes run from 2401001000 to 2401015000, ten characters before the word.
    for (int i = 1; i <= 15; ++i) ceilings.push_back("24010" + twoDigits(i) + "000 ceiling");
    texts.lists[1041] = listEntry(ceilings);
    texts.lists[1042] = listEntry(ceilings);
    addFeatureLists(texts, codesBySet);
    return texts;
}

std::string rangeFile() {
    std::string file;
    const std::string tenValues = "    55.0    55.0    55.0    55.0    55.0    55.0    55.0    55.0    55.0    55.0\r\n";
    for (int block = 0; block < 4; ++block) {
        file += "heading\r\n";
        for (int fuel = 0; fuel < 5; ++fuel) file += tenValues;
    }
    file += " 1800 1850 1980\r\n";
    file += "    4      15.0      25.0      16.0      24.0      19.0      23.0\r\n";
    file += "    0\r\n";
    return file;
}

std::string weatherDirectory() {
    return "    1    1     WTH910.DAT\r\n"
           "Ontario             \r\n"
           "    1\r\n"
           "Ottawa              \r\n";
}

std::string weatherData() { return dataRecord(ottawa()); }

std::string energyCodeTableFile(std::size_t bytes) {
    std::string file(bytes, '\0');
    // Only whole words are numbered. One byte short of 230784 leaves words 0 to 57694 and three
    // trailing zero bytes.
    for (std::size_t i = 0; i * 4 + 4 <= bytes; ++i) {
        const int32_t word = int32_t(i);
        std::memcpy(file.data() + 4 * i, &word, 4);
    }
    return file;
}

}  // namespace ovt::testing
