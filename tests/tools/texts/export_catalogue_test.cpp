// The shipped export variable catalogue, loaded from the generated index files
// of both languages: 458 distinct names, each descriptor of the kind its
// variable's value has, the formats INISTR numbers from them, and the format
// sets of the variables that write one format per value.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/cases/export_formats.h"
#include "core/cases/export_selection.h"
#include "core/records/case_list.h"
#include "core/services/alerts/compose.h"
#include "core/services/texts/text_files_fixture.h"
#include "tools/texts/generator.h"
#include "tools/texts/text_sources.h"

namespace ovt::testing {
namespace {

// Checks the catalogue as the program sees it after loading. Each test first generates the text
// files into the fixture's folder, then loads one language and lets INISTR number the formats, and
// only then reads the shared PFILE1 record. Going from a variable to its kind takes two steps,
// first its format number and then that format's type. This count must agree with the length of
// the kind table below and with the number of variables loaded.
constexpr int32_t kCatalogueVariables = 458;

// The kind of the value of variables 1 .. 458: T text, R real, I integer,
// E either (a text and a real from one rule), '-' a number the catalogue
// leaves unassigned (it writes its name).
constexpr std::string_view kKinds =
    "TTIRRRRTTTTRIIITTTTIRRRTIIIRRRRRRIRRRRRRRRRRRRRIRR"  // 1-50
    "RRRRRIRIIIIRRRRRRRRIIIIIRRRRRRRRRRRRRRRRRRRRRRRRRR"  // 51-100
    "RRRRRRRRRRTTTTTRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRRR"  // 101-150
    "RRRRRRRRRRRRRRRRRRRRRRRRRRTRRIRRRRRRRRRRRRRRRRRRRR"  // 151-200
    "RRTTTTTTTTTTTTTTTTTTTTTTTTRIIIIIIIRRRRTTTTTTTTRRRE"  // 201-250
    "ERRITT-TRRRRRRRRRRRRRRRRRRTRTEEEETEERRRRRRRRRRRRRR"  // 251-300
    "RRRRRRRRTTTTTTRRRRRRTRRRRRRTTTTTTTTTTTTTTTTTTTTIIT"  // 301-350
    "RRTTRTRTITRRRRRRRRTTTTTTTRTTTTTTTRRRIRRRTTRRRTTTTT"  // 351-400
    "TRTTRRRRRTTTRITTITIRTTRTRTRTTTTIRRRRTIIIRRRRRRRRRR"  // 401-450
    "RRRRTTTR";                                           // 451-458

// Keeps a copy of PFILE1 around each test, because loading and INISTR write to that global record
// and other tests would see the result.
class ExportCatalogue : public TextStoreTest {
protected:
    void SetUp() override {
        TextStoreTest::SetUp();
        saved_ = PFILE1;
        // Writes both languages at once, so a test can switch language without generating again.
        // The copy of PFILE1 is taken before this step, and as TearDown runs even after a fatal
        // failure in SetUp, the record is restored in that case too.
        const std::vector<std::string> problems =
            texts_tool::generateTextFiles(OVT_TEXT_SOURCES, home / "Dat", OVT_WINDOW_SOURCES);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }
    void TearDown() override {
        PFILE1 = saved_;
        TextStoreTest::TearDown();
    }

    // The language flag must be set before load(), and INISTR must follow it because it works on
    // the descriptors just loaded. A failed assertion leaves only this helper, not the test that
    // called it.
    void loadLanguage(texts_tool::Language language) {
        DEVICE.IODFLT(6) = language == texts_tool::kFrench ? 1 : 0;
        ASSERT_EQ(load(), 1);
        INISTR();
    }

    static std::string name(int32_t v) { return std::string(trimmed(PFILE1.VarNam(v).view())); }
    // Needs a variable that already has a format number of at least 1, as the number is used as an
    // index into the format types.
    static int32_t kindOf(int32_t v) { return PFILE1.FmtTyp(PFILE1.VarFmt(v)); }

private:
    Pfile1Record saved_;
};

TEST_F(ExportCatalogue, EveryNameIsDistinctAndEveryDescriptorOfItsVariablesKind) {
    // The loop below indexes the kind table by variable number, so a table of another length would
    // be read out of step or past its end.
    ASSERT_EQ(kKinds.size(), std::size_t(kCatalogueVariables));
    for (const texts_tool::Language language : texts_tool::kLanguages) {
        loadLanguage(language);
        ASSERT_EQ(PFILE1.NumVar, kCatalogueVariables);
        // Starts empty for each language: names must differ within one language, not between the
        // two.
        std::set<std::string> names;
        for (int32_t v = 1; v <= kCatalogueVariables; ++v) {
            const std::string n = name(v);
            EXPECT_GE(n.size(), 3u) << v;
            EXPECT_LE(n.size(), 15u) << v;
            EXPECT_TRUE(names.insert(n).second) << "variable " << v << " repeats " << n;
            // Fatal, because the format number indexes the width and type tables in the checks
            // that follow.
            ASSERT_GE(PFILE1.VarFmt(v), 1) << v;
            EXPECT_LT(PFILE1.FmtWid(PFILE1.VarFmt(v)), 100) << v;
            // Variables count from 1 and the table from 0: variable 3 reads position 2, an 'I',
            // and must have an integer format. An 'E' rules out only the integer kind, and '-', as
            // at variable 257, leaves the kind unchecked while name and width are still tested.
            switch (kKinds[std::size_t(v - 1)]) {
                case 'T': EXPECT_EQ(kindOf(v), kTextFormat) << v; break;
                case 'R': EXPECT_EQ(kindOf(v), kRealFormat) << v; break;
                case 'I': EXPECT_EQ(kindOf(v), kIntegerFormat) << v; break;
                case 'E': EXPECT_NE(kindOf(v), kIntegerFormat) << v; break;
                default: break;
            }
        }
    }
}

TEST_F(ExportCatalogue, FormatEightWritesUnlistedNamesWhole) {
    loadLanguage(texts_tool::kEnglish);
    // Format 8 has to exist before its type and width are read.
    ASSERT_GE(PFILE1.NumFmp, 8);
    EXPECT_LE(PFILE1.NumFmp, 32);
    EXPECT_EQ(PFILE1.FmtTyp(8), kTextFormat);
    // Names have at most 15 characters, so a width of 16 writes the longest one without cutting
    // it.
    EXPECT_GE(PFILE1.FmtWid(8), 16);
}

TEST_F(ExportCatalogue, VariablesWithAFormatPerValueHaveOneForEachValue) {
    loadLanguage(texts_tool::kEnglish);
    struct Case {
        int32_t first, last, places;
    };
    std::set<int32_t> withSets;
    // Each case is a range of variables and the number of values each of them writes: variables 86
    // to 102 have four values, so places 1 to 4 of their set must name real formats.
    for (const Case& c : {Case{21, 21, 7}, Case{86, 102, 4}, Case{103, 110, 3}, Case{117, 117, 9},
                          Case{386, 386, 12}}) {
        for (int32_t v = c.first; v <= c.last; ++v) {
            withSets.insert(v);
            // The set number leads to one format number per place. Both are checked with fatal
            // assertions before they serve as indexes.
            const int32_t set = PFILE1.VarSub(v);
            ASSERT_GE(set, 1) << v;
            ASSERT_LE(set, 8) << v;
            for (int32_t p = 1; p <= c.places; ++p) {
                const int32_t format = PFILE1.SubFmt(set, p);
                ASSERT_GE(format, 1) << v << " place " << p;
                ASSERT_LE(format, PFILE1.NumFmp) << v << " place " << p;
                EXPECT_EQ(PFILE1.FmtTyp(format), kRealFormat) << v << " place " << p;
            }
        }
    }
    // The opposite check: a variable outside the ranges above must have set 0, so giving another
    // variable a set means adding it to the cases.
    for (int32_t v = 1; v <= kCatalogueVariables; ++v) {
        if (!withSets.contains(v)) {
            EXPECT_EQ(PFILE1.VarSub(v), 0) << v;
        }
    }
}

TEST_F(ExportCatalogue, TheShippedSelectionsResolveToTheirVariables) {
    struct Case {
        int32_t list, selected, first, last;
    };
    for (const texts_tool::Language language : texts_tool::kLanguages) {
        loadLanguage(language);
        for (const Case& c : {Case{118, 230, 1, 385}, Case{623, 65, 1, 241}, Case{1078, 28, 1, 454}}) {
            // Each call must start a new selection instead of adding to the last one: after list
            // 118 selects 230 variables, list 623 must leave exactly 65.
            INISEL(c.list);
            EXPECT_EQ(PFILE1.NumSel, c.selected) << c.list;
            EXPECT_EQ(PFILE1.SelVar(1), c.first) << c.list;
            // The count doubles as the index of the last entry, so this also shows that the
            // selection is filled up to its end.
            EXPECT_EQ(PFILE1.SelVar(PFILE1.NumSel), c.last) << c.list;
        }
    }
    // Covers all the loads and selections above: a problem reported only through an alert box
    // would fail here.
    EXPECT_TRUE(boxes.shown().empty());
}

}  // namespace
}  // namespace ovt::testing
