// The core's language is the one the home folder remembers, whatever the
// type of host: `language` under one type carries to the next run of every
// type, and so does a switch made as Lumiva's Preferences make it. What the
// host prints from the core's words is in that language, a line in one
// language: calc's fuels, the report, the reconciliation's result. Under
// --type 2001 the configuration file, read after the language file, once
// gave its own language, so a French session printed English, and the
// reconciliation's lines read "Compared 22 months: Fév 2019 to Nov 2020".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/include/ovtcore.h"
#include "core/services/startup/core_state_fixture.h"
#include "host/run_host.h"
#include "host/shipped_data.h"
#include "platform/temporary_folder.h"

namespace ovt {
namespace {

namespace fs = std::filesystem;

// What each language prints: a fuel of calc, the report's title, the
// reconciliation's lines.
struct WordsOfALanguage {
    const char* language;
    const char* fuel;
    const char* reportTitle;
    std::vector<std::string> reconciled;
};
const WordsOfALanguage kEnglishWords{"en", "Electricity ", "Energy analysis of the house",
                                     {"Compared 22 months: Feb 2019 to Nov 2020\n", "Metered ", " m\u00b3/d, calculated ",
                                      "Difference ", ", root-mean-square "}};
// The report is written in Windows-1252.
const WordsOfALanguage kFrenchWords{"fr", "\u00c9lectricit\u00e9 ", "Analyse \xE9nerg\xE9tique de la maison",
                                    {"22 mois compar\u00e9s : de F\u00e9v 2019 \u00e0 Nov 2020\n", "Mesur\u00e9 ",
                                     " m\u00b3/j, calcul\u00e9 ", "Diff\u00e9rence ", ", \u00e9cart quadratique moyen "}};

class RememberedLanguage : public testing::CoreStateTest {
protected:
    RememberedLanguage() {
        testing::copyShippedData(home.path());
        const std::string plan = (outputs / "plan.txt").string();
        std::ofstream(plan) << "QemOpt(36) = 55\n";  // Ottawa Airport
        const testing::HostRun made =
            host("2001", {"quick", plan, "build", "save", house, "station-save", "Ottawa 2019", year("2019"),
                          "station-save", "Ottawa 2020", year("2020"), "meters",
                          (fs::path(OVT_SOURCE_DIR) / "data/examples/gas.txt").string(), "save", house});
        EXPECT_EQ(made.status, 0) << made.err;
    }

    testing::HostRun host(const char* type, std::vector<std::string> commands) const {
        commands.insert(commands.begin(), {"--home", home.path().string(), "--type", type});
        return testing::runHost(commands, outputs.path());
    }
    std::string year(const char* y) const { return (outputs / (std::string("OTTAWA") + y + ".WTH")).string(); }

    // Each type of host calculates, reports and reconciles the house in
    // the language of `words`.
    void expectEachTypeSpeaks(const WordsOfALanguage& words) const {
        for (const char* type : {"2000", "2001"}) {
            SCOPED_TRACE(std::string("--type ") + type);
            const std::string report = (outputs / "report.txt").string();
            const testing::HostRun run =
                host(type, {"open", house, "reconcile", year("2019"), "2", "calc", "report", report});
            ASSERT_EQ(run.status, 0) << run.err;
            EXPECT_NE(run.out.find("\n" + std::string(words.fuel)), std::string::npos) << run.out;
            EXPECT_NE(testing::readWhole(report).find(words.reportTitle), std::string::npos);
            for (const std::string& said : words.reconciled) EXPECT_NE(run.out.find(said), std::string::npos) << said;
            const WordsOfALanguage& other = &words == &kEnglishWords ? kFrenchWords : kEnglishWords;
            for (const std::string& said : other.reconciled) EXPECT_EQ(run.out.find(said), std::string::npos) << said;
        }
    }

    testing::TemporaryFolder outputs;
    const std::string house = (outputs / "h.hdf").string();
};

TEST_F(RememberedLanguage, TheLanguageCommandOfEitherTypeCarriesToTheNextRunOfEach) {
    for (const char* type : {"2000", "2001"}) {
        for (const WordsOfALanguage* words : {&kFrenchWords, &kEnglishWords}) {
            SCOPED_TRACE(std::string("language ") + words->language + " under --type " + type);
            ASSERT_EQ(host(type, {"language", words->language}).status, 0);
            expectEachTypeSpeaks(*words);
        }
    }
}

// Lumiva's Preferences set the core's language word, reload its texts and
// write the configuration; the next runs of the host speak that language.
TEST_F(RememberedLanguage, ALanguageChosenInLumivasPreferencesCarriesToEachType) {
    ASSERT_TRUE(startCore(kInteractiveProgram));
    for (const WordsOfALanguage* words : {&kFrenchWords, &kEnglishWords}) {
        SCOPED_TRACE(words->language);
        DEVICE.IODFLT(6) = words == &kFrenchWords ? 1 : 0;
        PREFER();
        int32_t status = -1;
        CONFIG(1, status);
        ASSERT_EQ(status, 0);
        expectEachTypeSpeaks(*words);
    }
}

}  // namespace
}  // namespace ovt
