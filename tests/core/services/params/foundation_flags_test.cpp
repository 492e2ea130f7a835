/*
 * Checks how BSMLST turns the feature codes of every configuration into its sixteen flags in PARM.
 * load() names the configurations, writes their codes into the text lists and loads the language,
 * after which BSMLST is run and the flags are compared. The result depends on the name as well as
 * the codes, and on the order in which the codes stand.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/records/dirwth.h"
#include "core/records/filnam.h"
#include "core/records/parm.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/params/parameter_file.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/startup/data_files.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

// Configurations named here, with their feature codes in the text lists.
class FoundationFlagsTest : public testing::CoreStateTest {
protected:
    struct Configuration {
        std::string_view name;
        std::vector<int32_t> codes;
    };

    void load(const std::vector<Configuration>& configurations) {
        std::vector<std::vector<int32_t>> codes;
        DIRWTH.NPARM = int32_t(configurations.size());
        for (std::size_t i = 0; i < configurations.size(); ++i) {
            PARMCH.PRMNAM(i + 1).assign(configurations[i].name);
            // No expected flag is 7, so a 7 left after BSMLST marks a flag it did not write.
            for (int f = 1; f <= 16; ++f) PARM.PRMFLG(i + 1, f) = 7;
            codes.push_back(configurations[i].codes);
        }
        // The files have to be written before LODLANG below, which reads them.
        testing::writeTextPair(testing::startupTexts(codes), home / "Dat", 'E');
        Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
        int32_t ok = 0;
        LODLANG(std::span<char, 36>(names.c), ok);
        ASSERT_EQ(ok, 1);
    }

    std::vector<int32_t> flags(int32_t set) const {
        std::vector<int32_t> f;
        for (int k = 1; k <= 16; ++k) f.push_back(PARM.PRMFLG(set, k));
        return f;
    }
};

// F(1..16) as a vector with the given flags set.
std::vector<int32_t> F(std::initializer_list<std::pair<int, int32_t>> set) {
    // Flags are numbered from 1 and the vector from 0. Those not listed are expected to be 0, not
    // ignored.
    std::vector<int32_t> f(16, 0);
    for (const auto& [k, value] : set) f[k - 1] = value;
    return f;
}

// Sets 8 and 9 differ only in code 35, which turns F10 from 2 into 1. Sets 10 and 11 hold the same
// two codes in opposite order under a name that is not a basement: with 35 last F3 ends at 0, with
// 15 last it ends at 1.
TEST_F(FoundationFlagsTest, FlagsFollowTheFeatureCodes) {
    load({
        {"BCIN_1", {1, 14, 18, 21}},          // interior insulation: F5, F6
        {"BCEB_1", {1, 2, 9, 19}},            // exterior and under the floor
        {"BWNN_1", {5, 7, 13, 18}},           // wood walls: F4, F7
        {"BCIB_4", {1, 14, 10, 15, 6, 21}},   // strip under the floor, thermal break
        {"BCIA_1", {1, 14, 36, 35, 21}},      // on top of the floor
        {"SCN_3", {28, 18, 22, 20}},          // slab edge break
        {"SCB_3", {28, 10, 15, 12, 41, 20}},  // slab, strip and footing
        {"B", {15, 35}},                      // a basement: 15 then 35
        {"B", {15}},
        {"S", {15, 35}},                      // not a basement: later codes undo earlier ones
        {"S", {35, 15}},
        {"B", {}},
    });
    int32_t status = -1;
    BSMLST(status);
    ASSERT_EQ(status, 0);
    EXPECT_EQ(flags(1), F({{5, 1}, {6, 1}}));
    EXPECT_EQ(flags(2), F({{3, 1}, {7, 1}, {8, 1}}));
    EXPECT_EQ(flags(3), F({{4, 1}, {7, 1}}));
    EXPECT_EQ(flags(4), F({{2, 1}, {3, 1}, {5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 2}}));
    EXPECT_EQ(flags(5), F({{5, 1}, {6, 1}, {8, 1}, {9, 1}, {10, 1}}));
    EXPECT_EQ(flags(6), F({{2, 1}}));
    EXPECT_EQ(flags(7), F({{3, 1}, {7, 1}, {8, 1}, {9, 1}}));
    EXPECT_EQ(flags(8), F({{9, 1}, {10, 1}}));
    EXPECT_EQ(flags(9), F({{9, 1}, {10, 2}}));
    // The 0 for F3 is the default, written out because it is what separates this set from the
    // next.
    EXPECT_EQ(flags(10), F({{3, 0}, {9, 1}}));
    EXPECT_EQ(flags(11), F({{3, 1}, {9, 1}}));
    // Without codes all sixteen flags are still written, as zeros over the sevens.
    EXPECT_EQ(flags(12), F({}));
}

// The status starts at -1, so the 0 shows that BSMLST sets it even with nothing to do.
TEST_F(FoundationFlagsTest, NoConfigurationsDoNothing) {
    load({});
    int32_t status = -1;
    BSMLST(status);
    EXPECT_EQ(status, 0);
}

TEST_F(FoundationFlagsTest, AnUnreadableListStopsTheDerivation) {
    // This first load succeeds and serves to set the names and fill the flags with sevens; its
    // lists are replaced below.
    load({{"BCIN_1", {14}}, {"BCIN_2", {14}}});
    DIRWTH.NPARM = 5;  // the list holds only the first item's line
    testing::TextPairSource texts = testing::startupTexts({{14}, {14}});
    texts.lists[1060] = testing::listEntry({"01xx"});
    testing::writeTextPair(texts, home / "Dat", 'E');
    // Both stores still hold what load() read. Without the two resets the rewritten list might not
    // be read at all.
    resetTextStore();
    resetFoundationConfigurations();
    Chars<36> names = chars<36>("<EOVTNDX8.DAT    ><EOVTres8.DAT    >");
    int32_t ok = 0;
    LODLANG(std::span<char, 36>(names.c), ok);
    int32_t status = 0;
    BSMLST(status);
    EXPECT_NE(status, 0);
    // Set 1 keeps every 7, so a failed read leaves no half-derived flags behind in it.
    EXPECT_EQ(flags(1), std::vector<int32_t>(16, 7)) << "the flags read from the file stay";
}

}  // namespace
}  // namespace ovt
