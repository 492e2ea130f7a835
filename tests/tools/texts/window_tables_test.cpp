// The window property tables: the shipped CSVs fill PARM; a damaged copy is
// refused with a problem naming its file and line, and its table stays zero.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "core/records/parm.h"
#include "platform/temporary_folder.h"
#include "tools/texts/window_tables.h"

namespace ovt::testing {
namespace {

// putWindowTables fills the global PARM, so each test saves the record first and puts it back
// afterwards. Without this the window values would leak into later tests of the same process.
class WindowTables : public ::testing::Test {
protected:
    void SetUp() override { saved_ = PARM; }
    void TearDown() override { PARM = saved_; }

    // A copy of the shipped tables with `file` replaced by `edit` of its text.
    static void copyWith(const TemporaryFolder& folder, const std::string& file,
                         const std::function<std::string(std::string)>& edit) {
        for (const auto& entry : std::filesystem::directory_iterator(OVT_WINDOW_SOURCES)) {
            if (entry.path().extension() != ".csv") continue;
            // Binary mode keeps line ends and other bytes as shipped, so a copy differs only by
            // the edit.
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            const std::string name = entry.path().filename().string();
            // The edit is called only for the named file. An empty name matches no file, which is
            // why a null edit may go with it.
            folder.write(name, name == file ? edit(text.str()) : text.str());
        }
    }

    static std::vector<std::string> put(const TemporaryFolder& folder) {
        std::vector<std::string> problems;
        texts_tool::putWindowTables(folder.path(), problems);
        return problems;
    }

private:
    ParmRecord saved_;
};

// Throwing when the text is absent keeps a case honest: after a change to the shipped table, an
// edit that no longer matches would otherwise leave an undamaged copy.
std::string withFirstReplaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at == std::string::npos) throw std::runtime_error("no " + from);
    return text.replace(at, from.size(), to);
}

// Line n (1-based) of the text removed, or repeated when `twice`.
std::string lineChanged(const std::string& text, int n, bool twice) {
    // Line n must exist and end in a newline. A failed find gives npos, and npos + 1 wraps to 0,
    // the start of the text.
    std::size_t start = 0;
    for (int k = 1; k < n; ++k) start = text.find('\n', start) + 1;
    const std::size_t end = text.find('\n', start) + 1;
    const std::string line = text.substr(start, end - start);
    return twice ? text.substr(0, end) + line + text.substr(end) : text.substr(0, start) + text.substr(end);
}

TEST_F(WindowTables, TheShippedTablesFillParm) {
    TemporaryFolder folder;
    copyWith(folder, "", nullptr);
    EXPECT_TRUE(put(folder).empty());
    EXPECT_EQ(float(PARM.centreOfGlassU(1, 1, 1)), 5.91f);
    EXPECT_EQ(float(PARM.spacerCoefficients(2, 2)), 0.85f);
    EXPECT_EQ(float(PARM.gapWidth(1, 2)), 18.7f);
}

TEST_F(WindowTables, DamagedTablesAreRefused) {
    struct Case {
        const char* file;
        std::function<std::string(std::string)> edit;
        const char* problem;
    };
    const Case cases[] = {
        {"gap_width.csv", [](std::string t) { return lineChanged(t, 5, false); }, "gap_width.csv:5: is not element (4,1)"},
        {"gap_width.csv", [](std::string t) { return lineChanged(t, 5, true); }, "gap_width.csv:6: is not element (5,1)"},
        {"glass_shgc.csv", [](std::string t) { return lineChanged(t, 97, false); }, "glass_shgc.csv:96: lacks elements: 95 of 96"},
        {"spacer_coefficients.csv", [](std::string t) { return withFirstReplaced(t, "1,1,0,metal", "2,1,0,metal"); },
         "spacer_coefficients.csv:2: is not element (1,1)"},
        {"frame_width.csv", [](std::string t) { return withFirstReplaced(t, ",55,mm,", ",55,in,"); },
         "frame_width.csv:2: has the unit \"in\""},
        {"frame_u.csv", [](std::string t) { return withFirstReplaced(t, ",12.89,", ",-12.89,"); }, "frame_u.csv:"},
        {"glass_shgc.csv", [](std::string t) { return withFirstReplaced(t, ",0.85,-,", ",zero,-,"); }, "glass_shgc.csv:2: value \"zero\""},
        {"centre_of_glass_u.csv", [](std::string t) { return withFirstReplaced(t, "8,1,1,horizontal,1,air,12.7,single glazing,clear,7.04",
                                                                               "8,1,1,horizontal,1,air,12.7,single glazing,clear,4.04"); },
         "a horizontal U (4."},
    };
    for (const Case& c : cases) {
        TemporaryFolder folder;
        copyWith(folder, c.file, c.edit);
        const std::vector<std::string> problems = put(folder);
        // The other tables in the folder are undamaged, so a second problem would mean that one
        // fault had spread or was reported twice.
        ASSERT_EQ(problems.size(), 1u) << c.problem;
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

TEST_F(WindowTables, ARefusedTableStaysZero) {
    TemporaryFolder folder;
    // Only the first unit is changed. The frame table must then leave its element at zero, while
    // the glass table from the same folder still loads: tables are refused one at a time.
    copyWith(folder, "frame_u.csv", [](std::string t) { return withFirstReplaced(t, ",W/(m2.K),", ",W/m2K,"); });
    EXPECT_EQ(put(folder).size(), 1u);
    EXPECT_EQ(float(PARM.frameU(1, 1, 1)), 0.0f);
    EXPECT_EQ(float(PARM.centreOfGlassU(1, 1, 1)), 5.91f);
}

}  // namespace
}  // namespace ovt::testing
