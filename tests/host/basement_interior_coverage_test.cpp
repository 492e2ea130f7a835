// The Foundation page's interior coverages of concrete basement walls as a
// user picks them for a Calgary house of 2020 from the standard library:
// each entry's label says how far the insulation goes in the foundation set
// the entry builds, as the house report says it under the set's name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "core/services/texts/text_store.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

constexpr int32_t kConcreteInteriorCoverages = 651;  // the page's list, entry = QemOpt(21) - 1

class BasementInteriorCoverage : public testing::CoreStateTest {
protected:
    BasementInteriorCoverage() {
        testing::copyShippedData(home.path());
        EXPECT_TRUE(startCore(kInteractiveProgram));  // for the page's labels
    }

    // The page's label of the entry of `coverage` in `language` (0 English,
    // 1 French), Windows-1252.
    static std::string pageLabel(int32_t language, int32_t coverage) {
        DEVICE.IODFLT(6) = language;
        PREFER();
        return listItemText(kConcreteInteriorCoverages, coverage);
    }

    // The Calgary house built with each coverage and reported in `language`
    // ("en" or "fr"), in one run: the reports' texts, in order.
    std::vector<std::string> reports(const char* language, const std::vector<int>& coverages) {
        std::vector<std::string> commands{"--home", homeFolder(), "--type", "2001", "language", language};
        for (const int coverage : coverages) {
            const std::string name = "c" + std::to_string(coverage);
            const std::string plan = files.write(name + ".txt", "Library = \"LVSTD.SLB\"\nQemOpt(36) = 21\n"
                                                                "QemOpt(2) = 2020\nQemOpt(7) = 1\nQemOpt(22) = 10\n"
                                                                "QemOpt(21) = " + std::to_string(coverage) + "\n")
                                         .string();
            commands.insert(commands.end(), {"quick", plan, "build", "report", (files.path() / name).string()});
        }
        const testing::HostRun r = testing::runHost(commands, files.path());
        EXPECT_EQ(r.status, 0) << r.err;
        std::vector<std::string> texts;
        for (const int coverage : coverages)
            texts.push_back(testing::readWhole(files.path() / ("c" + std::to_string(coverage))));
        return texts;
    }

    testing::TemporaryFolder files;
};

TEST_F(BasementInteriorCoverage, EachEntryNamesHowFarTheInsulationOfItsSetGoes) {
    struct Entry {
        int coverage;  // QemOpt(21)
        const char* set;
        const char* label[2];  // English, French (Windows-1252)
        const char* stops[2];  // the report's line of where the insulation stops; none when it does not
    };
    const Entry entries[] = {
        // Uninsulated walls of a house with siding take the set of siding
        // (BCNN_2), not that of brick veneer bearing on the wall (BCNN_1).
        {1, "BCNN_2", {"0 - None", "0 - Aucune"}, {nullptr, nullptr}},
        {2, "BCIN_1", {"1 - Full height", "1 - Pleine hauteur"}, {nullptr, nullptr}},
        {3,
         "BCIN_2",
         {"2 - Part height, to 0.2 m above the floor", "2 - Hauteur partielle, jusqu'\xE0 0,2 m du plancher"},
         {"Interior insulation stops 0.2 m above the floor", "L'isolant int\xE9rieur s'arr\xEAte \xE0 0,2 m du plancher"}},
        {4,
         "BCIN_4",
         {"3 - Above grade, to 0.6 m below grade", "3 - Au-dessus du sol, jusqu'\xE0 0,6 m sous le sol"},
         {"Interior insulation stops 0.6 m below grade",
          "L'isolant int\xE9rieur s'arr\xEAte \xE0 0,6 m sous le niveau du sol"}},
    };
    const char* const languages[] = {"en", "fr"};
    const char* const setLines[] = {"\r\nFoundation configuration ", "\r\nConfiguration de fondation "};
    const char* const anyStop[] = {"Interior insulation stops", "L'isolant int\xE9rieur s'arr\xEAte"};
    std::vector<int> coverages;
    for (const Entry& e : entries) coverages.push_back(e.coverage);
    for (int32_t l = 0; l <= 1; ++l) {
        SCOPED_TRACE(languages[l]);
        const std::vector<std::string> texts = reports(languages[l], coverages);
        for (std::size_t k = 0; k < std::size(entries); ++k) {
            const Entry& e = entries[k];
            SCOPED_TRACE(e.set);
            EXPECT_EQ(pageLabel(l, e.coverage), e.label[l]);
            const std::string& report = texts[k];
            EXPECT_NE(report.find(setLines[l] + std::string(e.set) + "\r\n"), std::string::npos);
            if (e.stops[l]) {
                EXPECT_NE(report.find("\r\n" + std::string(e.stops[l]) + "\r\n"), std::string::npos);
            } else {
                EXPECT_EQ(report.find(anyStop[l]), std::string::npos);
            }
        }
    }
}

}  // namespace
}  // namespace ovt
