/*
 * Checks the fixed-width text helpers, whose fields carry blank padding where C strings would end
 * in a NUL. Expected results are built as padded fields too, so a comparison covers the padding as
 * well as the text. LENTRM and SPLPTH also alter the field passed in, turning NULs into blanks,
 * and the tests look at that side effect along with the result.
 */
#include "core/services/text_helpers.h"

#include <gtest/gtest.h>

#include <string>

namespace ovt {
namespace {

// A short value is padded with blanks to N: the 9 characters given to the 12-wide field in the
// UPCASE test come back followed by 3 blanks.
template <std::size_t N>
Chars<N> text(std::string_view value) {
    Chars<N> field;
    field.assign(value);
    return field;
}

TEST(LENTRM, CountsUpToTheLastNonBlankAndAtLeastOne) {
    struct Case {
        std::string text;
        int32_t length;
        std::string after;
    };
    // Rows holding NULs pass an explicit length, because a plain literal would stop at the first
    // NUL and lose the bytes under test.
    const Case cases[] = {
        {"        ", 1, "        "},
        {"AB      ", 2, "AB      "},
        {std::string("AB\0     ", 8), 2, "AB      "},  // the host's NUL becomes a blank
        {std::string("\0       ", 8), 1, "        "},
        {std::string("\0\0\0\0\0\0\0\0", 8), 1, "        "},  // a field the host never wrote
        {std::string("AB\0\0  \0\0", 8), 2, "AB      "},
        {" A B    ", 4, " A B    "},
        {"ABCDEFGH", 8, "ABCDEFGH"},
    };
    for (const Case& c : cases) {
        std::string field = c.text;
        EXPECT_EQ(LENTRM(std::span<char>(field)), c.length) << c.after;
        EXPECT_EQ(field, c.after);
    }
    // An empty span has no character to look at, yet the length is still 1, the lower bound.
    EXPECT_EQ(LENTRM(std::span<char>()), 1);
}

TEST(UPCASE, UpperCasesOnlyTheLettersAToZ) {
    // The backquote and the brace stand directly before 'a' and after 'z' in ASCII, so a range
    // test off by one would change them.
    Chars<12> field = text<12>("ab-z\xE9{`Mq");
    UPCASE(field);
    EXPECT_EQ(field.view(), "AB-Z\xE9{`MQ   ");

    Chars<6> first = text<6>("abc");
    UPCAS1(first);
    EXPECT_EQ(first.view(), "Abc   ");
    Chars<6> digit = text<6>("1bc");
    UPCAS1(digit);
    EXPECT_EQ(digit.view(), "1bc   ");
}

TEST(SPLPTH, SplitsAPathIntoItsFolderAndName) {
    struct Case {
        std::string path;
        std::string dir;
        std::string name;
    };
    // The split comes after the last backslash, slash or colon, and the separator stays with the
    // folder: "A:house.hdf" gives "A:" and "house.hdf".
    const Case cases[] = {
        {"C:\\data\\house.hdf", "C:\\data\\", "house.hdf"},
        {"A:house.hdf", "A:", "house.hdf"},
        {"house.hdf", "", "house.hdf"},
        {"\\house.hdf", "", "\\house.hdf"},  // a separator in position 1 only does not split
        {"/home/ovt/house.hdf", "/home/ovt/", "house.hdf"},
        {"C:\\data\\", "C:\\data\\", ""},
        {"x", "", "x"},
        {"", "", ""},
        {std::string("C:\\d\\h.hdf\0", 11), "C:\\d\\", "h.hdf"},
        {std::string("C:\\d\0x\\h.hdf", 12), "C:\\d x\\", "h.hdf"},  // inner NULs become blanks
    };
    for (const Case& c : cases) {
        Chars<256> path = text<256>(c.path);
        // Old text in both outputs shows that an empty part is written as blanks and not skipped.
        Chars<256> dir = text<256>("stale");
        Chars<256> name = text<256>("stale");
        SPLPTH(path, dir, name);
        EXPECT_EQ(dir.view(), text<256>(c.dir).view()) << c.path;
        EXPECT_EQ(name.view(), text<256>(c.name).view()) << c.path;
    }
}

TEST(SPLPTH, ChangesTheCallersNulsIntoBlanks) {
    Chars<16> path = text<16>(std::string("C:\\a\0b\\c\0", 9));
    Chars<16> dir, name;
    SPLPTH(path, dir, name);
    EXPECT_EQ(path.view(), text<16>("C:\\a b\\c").view());
}

TEST(SPLPTH, CutsEachPartToItsField) {
    Chars<32> path = text<32>("C:\\folder\\longname.hdf");
    // The folder "C:\folder\" is longer than 4 characters, so its tail is lost, final separator
    // included.
    Chars<4> dir, name;
    SPLPTH(path, dir, name);
    EXPECT_EQ(dir.view(), "C:\\f");
    EXPECT_EQ(name.view(), "long");
}

}  // namespace
}  // namespace ovt
