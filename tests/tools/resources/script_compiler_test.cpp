/*
 * Compiles resource scripts given as text and checks what comes out. One large script with every
 * resource kind goes through compileScripts, encodeModule and decodeModule, and the decoded set is
 * compared with what the script says. A table of small faulty scripts then checks that each gives
 * exactly one problem, with the script's name and the expected message. The last test cuts or
 * alters encoded bytes and expects decodeModule to refuse them.
 */
#include "tools/resources/script_compiler.h"

#include <gtest/gtest.h>

#include "platform/resources/resource_codec.h"
#include "platform/temporary_folder.h"

namespace ovt::resources_tool {
namespace {

using namespace ovt::resources;

constexpr const char* kXpm =
    "/* XPM */\nstatic const char* dot[] = {\"2 2 1 1\", \". c #000000\", \"..\", \"..\"};\n";

// The script always goes by the name test.rc, which the failure tests look for at the start of
// each problem. The folder is where image files are looked up; scripts without images can leave it
// empty.
CompileResult compile(const std::string& text, const std::filesystem::path& folder = {}) {
    return compileScripts({{"test.rc", text, folder}});
}

TEST(ResourceCompiler, EveryKindSurvivesTheModuleRoundTrip) {
    testing::TemporaryFolder folder;
    // Written before compiling, because a bitmap or icon whose file is missing is itself a
    // problem.
    folder.write("dot.xpm", kXpm);
    // The toolbar and the picture controls name images 300 and 301 before the script declares
    // them, so references must be resolved after everything is read. The French dialog has only
    // button 1 in common with its twin, so its differs line lists the 18 other ids of dialog 100;
    // the controls with id -1 need no entry. Both menu items use command 57600, whose string
    // serves as the required status-bar prompt.
    const std::string script = R"(
# One of each resource kind.
dialog 100 "Main ""Selector""" 200 120 font 8 popup
  static   -1   "Label"  5 5 50 10 right
  picture  -1   "300"    60 5 20 20
  icon     -1   "301"    90 5 20 20
  group    -1   "Box"    0 30 200 40
  button   1    "OK"     5 100 40 14 default
  button   1113 "300"    50 100 40 14 picture
  check    1001 "Check"  5 35 60 10 disabled
  radio    1002 "One"    5 50 60 10 group
  radio    1003 "Two"    70 50 60 10
  edit     1004 ""       5 75 60 12 digits limit=7
  edit     1005 ""       70 75 60 12 multiline readonly password
  combo    1006 ""       135 5 60 50 droplist sorted
  combo    1007 ""       135 20 60 50 simple
  combo    1016 ""       135 35 60 50 dropdown
  listbox  1008 ""       100 30 30 20 multiple sorted
  listview 1009 ""       0 0 10 10 report icons
  tree     1010 ""       10 0 10 10
  tab      1011 ""       20 0 10 10
  spin     1012 ""       130 75 10 12 buddy=1004
  scrollbar 1013 ""      140 75 10 12 vertical
  slider   1014 ""       150 75 30 12 horizontal hidden
  progress 1015 ""       150 90 40 8
  grid     1017 ""       0 110 200 10
end
dialog 20100 "Sélecteur" 200 120 font 8 child twin 100
  button 1 "OK" 5 100 40 14 default
  differs 1113 1001 1002 1003 1004 1005 1006 1007 1008 1009 1010 1011 1012 1013 1014 1015 1016 1017
end
dialog 101 "Form" 50 50 font 9 form
end
string 61712
  en: "Please enter an integer."
  fr: "Tapez un nombre entier."
string 57600
  both: "Create a new document"
menu 128
  popup "&File"
    item 57600 "&New\tCtrl+N"
    separator
    popup "Recent"
      item 57600 "Again"
    end
  end
end
accelerators 128
  Ctrl+N 57600
  F1 57600
end
toolbar 128 bitmap 300
  button 57600
  separator
  button 57600
end
bitmap 300 "dot.xpm"
icon 301 "dot.xpm"
)";
    CompileResult result = compile(script, folder.path());
    ASSERT_TRUE(result.problems.empty()) << result.problems.front();
    const std::vector<uint8_t> bytes = encodeModule(result.set);
    const std::optional<ResourceSet> back = decodeModule(bytes);
    ASSERT_TRUE(back);
    // Encoding the decoded set again must give the same bytes, which covers the fields that the
    // checks below do not look at one by one.
    EXPECT_EQ(encodeModule(*back), bytes);

    const DialogTemplate& d = back->dialogs.at(100);
    // A doubled quote inside a quoted text stands for one quote.
    EXPECT_EQ(d.caption, "Main \"Selector\"");
    EXPECT_EQ(d.width, 200);
    EXPECT_EQ(d.height, 120);
    EXPECT_EQ(d.fontSize, 8);
    EXPECT_EQ(d.kind, DialogKind::Popup);
    // Controls keep the order of the script, and the indexes below count on it: 4 is the OK
    // button, 9 the first edit, 18 the spin and 22 the grid.
    ASSERT_EQ(d.controls.size(), 23u);
    EXPECT_EQ(d.controls[0].kind, ControlKind::Static);
    EXPECT_EQ(d.controls[0].styles, kStyleRight);
    EXPECT_EQ(d.controls[4].styles, kStyleDefault);
    EXPECT_EQ(d.controls[5].styles, kStylePicture);
    EXPECT_EQ(d.controls[9].kind, ControlKind::Edit);
    EXPECT_EQ(d.controls[9].styles, kStyleDigits);
    EXPECT_EQ(d.controls[9].limit, 7);
    EXPECT_EQ(d.controls[10].styles, kStyleMultiLine | kStyleReadOnly | kStylePassword);
    EXPECT_EQ(d.controls[18].kind, ControlKind::Spin);
    EXPECT_EQ(d.controls[18].buddy, 1004);
    EXPECT_EQ(d.controls[20].styles, kStyleHorizontal | kStyleHidden);
    EXPECT_EQ(d.controls[22].kind, ControlKind::Grid);
    EXPECT_EQ(d.controls[22].y, 110);
    EXPECT_EQ(back->dialogs.at(20100).englishTwin, 100);
    EXPECT_EQ(back->dialogs.at(20100).kind, DialogKind::ChildPage);
    EXPECT_EQ(back->dialogs.at(101).kind, DialogKind::Form);
    EXPECT_EQ(back->dialogs.at(101).fontSize, 9);

    EXPECT_EQ(back->strings.at(61712), "Please enter an integer.");
    // A French text is stored under its English id plus 2000, here 61712 + 2000 = 63712. A text
    // given with both: is stored once, so 57600 has no partner at 59600.
    EXPECT_EQ(back->strings.at(63712), "Tapez un nombre entier.");
    EXPECT_EQ(back->strings.at(57600), "Create a new document");
    EXPECT_FALSE(back->strings.contains(59600));

    const Menu& m = back->menus.at(128);
    ASSERT_EQ(m.items.size(), 1u);
    ASSERT_EQ(m.items[0].items.size(), 3u);
    // The raw string hands the compiler a backslash and a t; the expected text holds a real tab,
    // so the compiler does the conversion.
    EXPECT_EQ(m.items[0].items[0].text, "&New\tCtrl+N");
    EXPECT_EQ(m.items[0].items[1].kind, MenuItem::Kind::Separator);
    EXPECT_EQ(m.items[0].items[2].items[0].text, "Again");

    const AcceleratorTable& a = back->accelerators.at(128);
    ASSERT_EQ(a.entries.size(), 2u);
    EXPECT_EQ(a.entries[0].keys, "Ctrl+N");
    EXPECT_EQ(a.entries[1].command, 57600);
    // A separator is stored as command 0 among the buttons.
    EXPECT_EQ(back->toolbars.at(128).buttons, (std::vector<int32_t>{57600, 0, 57600}));
    // The image is kept as the text of its file, unchanged.
    EXPECT_EQ(back->images.at(300).xpm, kXpm);
    EXPECT_EQ(back->images.at(301).kind, ImageKind::Icon);
}

// A drop-down combo's template height reaches as far as its dropped list,
// which may pass the dialog's bottom edge; its closed box must fit.
TEST(ResourceCompiler, ADropDownComboIsMeasuredClosed) {
    // The dialog is 40 high. Combo 9 names no style and is measured closed as well: at 28 it fits,
    // while the failure case below with a combo at 30 does not, so a closed box counts as more
    // than 10 and at most 12 high. The check at 34 with height 6 ends exactly on the edge, which
    // is still inside.
    const CompileResult fits = compile(
        "dialog 5 \"a\" 100 40 font 8 popup\n"
        "combo 7 \"\" 5 20 60 60 droplist\ncombo 8 \"\" 5 5 60 60 dropdown\ncombo 9 \"\" 70 28 20 50\n"
        "check 10 \"\" 5 34 60 6\nend\n");
    EXPECT_TRUE(fits.problems.empty()) << fits.problems.front();
}

struct FailureCase {
    const char* rule;
    const char* script;
    const char* message;  // part of the problem reported
};

class ResourceCompilerFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ResourceCompilerFailure, StopsTheBuild) {
    const FailureCase& c = GetParam();
    const CompileResult result = compile(c.script, std::filesystem::temp_directory_path());
    // Exactly one problem is wanted, so each script must break a single rule and be correct in
    // everything else. It is an ASSERT because the next lines read element 0.
    ASSERT_EQ(result.problems.size(), 1u) << c.rule;
    EXPECT_NE(result.problems[0].find(c.message), std::string::npos) << result.problems[0];
    EXPECT_EQ(result.problems[0].rfind("test.rc:", 0), 0u) << result.problems[0];
}

// The string cases rest on the offset of 2000. Ids 9 and 2009 can stand together while 9 is given
// with both:, but an fr: text for 9 needs 2009 itself and collides. The outside cases go past the
// edge in one direction: 5 + 6 = 11 in a width of 10, or 30 + 14 = 44 in a height of 40. A simple
// combo counts with its full height, 5 + 40 = 45.
INSTANTIATE_TEST_SUITE_P(
    Rules, ResourceCompilerFailure,
    ::testing::Values(
        FailureCase{"duplicate dialog", "dialog 5 \"a\" 10 10 font 8 popup\nend\ndialog 5 \"b\" 10 10 font 8 popup\nend\n",
                    "duplicate dialog id 5"},
        FailureCase{"duplicate control", "dialog 5 \"a\" 10 10 font 8 popup\ncheck 7 \"\" 0 0 1 1\ncheck 7 \"\" 0 0 1 1\nend\n",
                    "duplicate control id 7"},
        FailureCase{"duplicate string", "string 9\nboth: \"x\"\nstring 2009\nboth: \"y\"\nstring 9\nboth: \"z\"\n",
                    "duplicate string id 9"},
        FailureCase{"duplicate French string", "string 2009\nboth: \"y\"\nstring 9\nen: \"x\"\nfr: \"z\"\n",
                    "duplicate string id 2009"},
        FailureCase{"unknown kind", "dialog 5 \"a\" 10 10 font 8 popup\nknob 7 \"\" 0 0 1 1\nend\n",
                    "unknown control kind \"knob\""},
        FailureCase{"unknown resource", "window 5\n", "unknown resource kind \"window\""},
        FailureCase{"unknown style", "dialog 5 \"a\" 10 10 font 8 popup\nedit 7 \"\" 0 0 1 1 sorted\nend\n",
                    "unknown style \"sorted\""},
        FailureCase{"control outside", "dialog 5 \"a\" 10 10 font 8 popup\nedit 7 \"\" 5 5 6 2\nend\n",
                    "control 7 lies outside its dialog"},
        FailureCase{"button past the bottom", "dialog 5 \"a\" 10 40 font 8 popup\nbutton 7 \"\" 0 30 5 14\nend\n",
                    "control 7 lies outside its dialog"},
        FailureCase{"closed combo past the bottom",
                    "dialog 5 \"a\" 10 40 font 8 popup\ncombo 7 \"\" 0 30 5 60 droplist\nend\n",
                    "control 7 lies outside its dialog"},
        FailureCase{"simple combo past the bottom",
                    "dialog 5 \"a\" 10 40 font 8 popup\ncombo 7 \"\" 0 5 5 40 simple\nend\n",
                    "control 7 lies outside its dialog"},
        FailureCase{"control at a negative place", "dialog 5 \"a\" 10 10 font 8 popup\nedit 7 \"\" -1 0 2 2\nend\n",
                    "lies outside"},
        FailureCase{"en without fr", "string 9\nen: \"x\"\n", "has en: without fr:"},
        FailureCase{"fr without en", "string 9\nfr: \"x\"\n", "has fr: without en:"},
        FailureCase{"twin ids differ",
                    "dialog 5 \"a\" 10 10 font 8 popup\ncheck 7 \"\" 0 0 1 1\nend\n"
                    "dialog 6 \"b\" 10 10 font 8 popup twin 5\ncheck 8 \"\" 0 0 1 1\ndiffers 8\nend\n",
                    "control 7 is not in both"},
        FailureCase{"twin missing", "dialog 6 \"b\" 10 10 font 8 popup twin 5\nend\n", "twin template 5 is missing"},
        FailureCase{"menu without prompt", "menu 1\nitem 57600 \"&New\"\nend\n", "has no status-bar prompt"},
        FailureCase{"missing image file", "bitmap 3 \"no-such-file.xpm\"\n", "missing image file"},
        FailureCase{"missing image", "toolbar 1 bitmap 3\nend\n", "missing image 3"},
        FailureCase{"missing picture", "dialog 5 \"a\" 10 10 font 8 popup\npicture -1 \"4\" 0 0 1 1\nend\n",
                    "missing image 4"},
        FailureCase{"unclosed quote", "string 9\nboth: \"x\"\nstring 10 \"y\n", "test.rc:3: unclosed quote"},
        FailureCase{"unclosed dialog", "dialog 5 \"a\" 10 10 font 8 popup\n", "dialog without \"end\""}),
    [](const ::testing::TestParamInfo<FailureCase>& info) {
        std::string name;
        // Test names may hold only letters, digits and underscores, so "en without fr" becomes
        // en_without_fr. The cast is needed because isalnum is undefined for negative char values.
        for (char ch : std::string(info.param.rule)) name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(ResourceModule, TruncatedOrForeignBytesAreRefused) {
    CompileResult result = compile("string 9\nen: \"x\"\nfr: \"y\"\n");
    ASSERT_TRUE(result.problems.empty());
    const std::vector<uint8_t> bytes = encodeModule(result.set);
    // Tries every shorter length, from no bytes at all to one byte less than the whole, so no cut
    // may pass as a smaller valid module.
    for (size_t size = 0; size < bytes.size(); ++size)
        EXPECT_FALSE(decodeModule(std::span(bytes.data(), size))) << size;
    std::vector<uint8_t> foreign = bytes;
    // The length stays right and only the first byte changes, so the refusal must come from the
    // content.
    foreign[0] = 'X';
    EXPECT_FALSE(decodeModule(foreign));
}

}  // namespace
}  // namespace ovt::resources_tool
