#include "app/customisation/customisation.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/compressed_file.h"
#include "platform/temporary_folder.h"

namespace ovt::customisation {
namespace {

std::string numberedLines(int count, bool lastTerminated) {
    std::string text;
    for (int k = 1; k <= count; ++k) text += "line " + std::to_string(k) + (k < count || lastTerminated ? "\r\n" : "");
    return text;
}

struct ParseCase {
    const char* name;
    std::string text;
    bool titleSuffix;
    std::string line1, line5, line6, line12;
    int32_t mode;
};

TEST(CustomisationFile, LinesFollowTheirBreaks) {
    const std::vector<ParseCase> cases = {
        {"one unterminated line is line 1, untrimmed", "Edition X  ", false, "Edition X  ", "", "", "", 0},
        {"12 terminated lines and an unterminated 13th", numberedLines(12, true) + "11", true, "line 1", "line 5",
         "line 6", "line 12", 11},
        {"line 5 last and unterminated takes the rest", "a\nb\nc\nd\nthe rest  ", true, "a", "the rest", "", "", 0},
        {"a missing line leaves the later ones empty", "a\nb\nc", true, "a", "", "", "", 0},
        {"line 13 takes its leading digits", numberedLines(12, true) + "13 trailing\nignored", true, "line 1",
         "line 5", "line 6", "line 12", 13},
        {"line 13 without digits is 0", numberedLines(12, true) + "x1\n", true, "line 1", "line 5", "line 6",
         "line 12", 0},
        {"an empty file sets nothing", "", false, "", "", "", "", 0},
    };
    for (const ParseCase& c : cases) {
        const CustomisationSettings s = parseCustomisation(c.text);
        EXPECT_TRUE(s.present) << c.name;
        EXPECT_EQ(s.titleSuffix, c.titleSuffix) << c.name;
        EXPECT_EQ(s.line(1), c.line1) << c.name;
        EXPECT_EQ(s.line(5), c.line5) << c.name;
        EXPECT_EQ(s.line(6), c.line6) << c.name;
        EXPECT_EQ(s.line(12), c.line12) << c.name;
        EXPECT_EQ(s.applicationMode, c.mode) << c.name;
    }
}

TEST(CustomisationFile, OnlyTheFirst1024BytesCount) {
    std::string text = numberedLines(12, true);
    // The 12 lines take 9 * 8 + 3 * 9 = 99 bytes, so 924 zeros bring the text to 1023. The first 1
    // is byte 1024 and the second falls outside, which gives 1 where the whole line would give 11.
    text += std::string(1024 - text.size() - 1, '0');  // line 13 "0...011", cut after its first 1
    text += "11\n";
    testing::TemporaryFolder folder;
    const CustomisationSettings s = loadCustomisation(folder.write("CUSTMDES.DAT", text));
    EXPECT_EQ(s.line(12), "line 12");
    EXPECT_EQ(s.applicationMode, 1) << "the 1024th byte is the first 1 of 11";
}

// An SZDD image: the header, then the data in groups of eight items, each
// item a literal byte or a (position, length) pair of the 4096-byte window.
std::string szdd(const std::string& plain, const std::vector<std::pair<int, std::string>>& items) {
    // The last letter is a separate literal because it would otherwise be read as part of the hex
    // escape before it; the length 9 covers the signature and this byte.
    std::string out("SZDD\x88\xF0\x27\x33" "A", 9);
    out += '_';
    for (int k = 0; k < 4; ++k) out += char(plain.size() >> (8 * k) & 0xFF);
    for (std::size_t group = 0; group < items.size(); group += 8) {
        // Each group begins with a control byte whose bit k - group is 1 for a literal and 0 for a
        // pair. A first value below 0 marks an item as a literal.
        unsigned char control = 0;
        std::string body;
        for (std::size_t k = group; k < std::min(items.size(), group + 8); ++k) {
            if (items[k].first < 0) {
                control |= static_cast<unsigned char>(1u << (k - group));
                body += items[k].second;
            } else {
                const int position = items[k].first, length = static_cast<int>(items[k].second.size());
                body += char(position & 0xFF);
                // The position has 12 bits, the low 8 in the first byte and the high 4 in the
                // upper half of the second; the lower half holds length - 3, so lengths run from 3
                // to 18. Position 4080 with length 3 gives the bytes F0 F0.
                body += char((position >> 4 & 0xF0) | (length - 3));
            }
        }
        out += char(control);
        out += body;
    }
    return out;
}

TEST(CustomisationFile, ACompressedFileIsExpandedFirst) {
    // "ab\n" as literals, then three window blanks before the start, then
    // "ab\n" again from where it was written (window position 4080).
    const std::string plain = "ab\n   ab\n";
    const std::string image = szdd(plain, {{-1, "a"}, {-1, "b"}, {-1, "\n"}, {4000, "   "}, {4080, "ab\n"}});
    EXPECT_EQ(platform::expandSzdd(image), plain);
    testing::TemporaryFolder folder;
    const CustomisationSettings s = loadCustomisation(folder.write("CUSTMDES.DAT", image));
    EXPECT_TRUE(s.titleSuffix);
    EXPECT_EQ(s.line(1), "ab");
    EXPECT_EQ(s.line(2), "   ab");
    EXPECT_EQ(platform::expandSzdd("plain text"), "plain text");
}

// The edition the program runs as once the core started: the file's line
// 13, 0 when a present file has none, the core's own without the file, and
// 13 when the core already runs as that.
TEST(CustomisationFile, GivesTheEditionOnceTheCoreStarted) {
    struct EditionCase {
        const char* name;
        // No value means no file, which is different from an empty one: started as 10, the first
        // stays 10 and the second becomes 0.
        std::optional<std::string> file;
        int32_t started, edition;
    };
    const std::vector<EditionCase> cases = {
        {"line 13", numberedLines(12, true) + "10\r\n", 0, 10},
        {"line 13 over the configuration's", numberedLines(12, true) + "11", 10, 11},
        {"a present file without line 13", numberedLines(5, true), 10, 0},
        {"an empty file", "", 10, 0},
        {"no file", std::nullopt, 10, 10},
        {"edition 13 is kept", numberedLines(12, true) + "10\r\n", 13, 13},
    };
    for (const EditionCase& c : cases) {
        const CustomisationSettings s = c.file ? parseCustomisation(*c.file) : CustomisationSettings{};
        EXPECT_EQ(editionOnceStarted(s, c.started), c.edition) << c.name;
    }
}

TEST(CustomisationFile, AMissingFileIsNotPresent) {
    testing::TemporaryFolder folder;
    EXPECT_FALSE(loadCustomisation(folder / "CUSTMDES.DAT").present);
}

}  // namespace
}  // namespace ovt::customisation
