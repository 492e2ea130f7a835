// The host's report of a rating, as Lumiva's Technical Report gives it: a
// Rimouski house of 2015 from the wizard, rated where ovthost --type 2001
// runs as the rating edition of the example customisation file. Its lines
// are the rating's inputs, on which its figures were calculated, and the
// house saved after it keeps its own entries.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>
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

// Wizard answers of a one-and-a-half-storey house over a walkout at
// Mont-Joli (Rimouski), with a heat-recovery ventilator of 60 L/s.
const char* const kRimouskiAnswers =
    "iWizard(1) = 77\niWizard(5) = 3\niWizard(6) = 0\niWizard(8) = 4\niWizard(9) = 11\niWizard(11) = 1\n"
    "iWizard(12) = 5\niWizard(13) = 1\niWizard(14) = 6\niWizard(23) = 2015\nrWizard(1) = 9.8\nrWizard(2) = 7.3\n"
    "rWizard(17) = 2.3\nrWizard(9) = 1.0\n";

class RatingReport : public testing::CoreStateTest {
protected:
    RatingReport() {
        testing::copyShippedData(home.path());
        fs::copy_file(fs::path(OVT_SOURCE_DIR) / "data/examples/CUSTMDES.DAT", home.path() / "CUSTMDES.DAT");
        const std::string wizard = testing::readWhole(fs::path(OVT_SOURCE_DIR) / "data/examples/wizard.txt");
        answers = files.write("rim15.txt", wizard + kRimouskiAnswers).string();
        EXPECT_TRUE(startCore(kInteractiveProgram));  // to read the saved house back
    }

    testing::HostRun host(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"--home", homeFolder(), "--type", "2001"});
        return testing::runHost(arguments, files.path());
    }
    std::string file(const std::string& name) const { return (files.path() / name).string(); }

    // The words of the report line that begins with `label` (after blanks),
    // the label's own words left out; none when no line begins so.
    static std::vector<std::string> wordsAfter(const std::string& report, const std::string& label) {
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);) {
            const std::size_t first = line.find_first_not_of(' ');
            if (first == std::string::npos || line.compare(first, label.size(), label) != 0) continue;
            std::istringstream rest(line.substr(first + label.size()));
            std::vector<std::string> words;
            for (std::string word; rest >> word;) words.push_back(word);
            return words;
        }
        return {};
    }

    testing::TemporaryFolder files;
    std::string answers;
};

TEST_F(RatingReport, ItsLinesAreTheRatingsInputsAndTheSavedHouseKeepsItsOwn) {
    // The labels of the report's lines in each language (Windows-1252).
    struct Language {
        const char* name;
        std::string occupants, gains, temperatures, dailyUse, lighting, appliances, otherUse, exteriorUse,
            ventilation, volume;
    };
    const Language languages[] = {
        {"en", "Occupants:", "Occupants' gains", "Heating temperatures:", "Daily use", "Interior lighting",
         "Appliances", "Other interior use", "Exterior use", "Ventilation flow (Balanced)", "House volume"},
        {"fr", "Occupants :", "Gains des occupants", "Temp\xE9ratures de chauffage :", "Consommation quotidienne",
         "\xC9" "clairage int\xE9rieur", "\xC9lectrom\xE9nagers", "Autres usages int.", "Usages ext\xE9rieurs",
         "D\xE9" "bit de ventilation (\xC9quilibr\xE9)", "Volume  "},
    };
    const std::string house = file("RIM15.HDF");
    const testing::HostRun made =
        host({"wizard", answers, "rates", "QC-EL23", "QC-NG23", "QC-OI23", "QC-PR23", "QC-WD23", "save", house});
    ASSERT_EQ(made.status, 0) << made.err;
    for (const Language& l : languages) {
        SCOPED_TRACE(l.name);
        const std::string report = file(std::string("r-") + l.name + ".txt");
        const testing::HostRun r =
            host({"language", l.name, "open", house, "calc", "report", report, "save", file("after.hdf")});
        ASSERT_EQ(r.status, 0) << r.err;
        const std::string text = testing::readWhole(report);

        // The rating's occupancy: 2 adults and 2 children, 2.40 kWh a day.
        const std::vector<std::string> occupants = wordsAfter(text, l.occupants);
        ASSERT_GE(occupants.size(), 6u) << text;
        EXPECT_EQ(occupants[0], "2");
        EXPECT_EQ(occupants[4], "2") << "children";
        EXPECT_EQ(wordsAfter(text, l.gains).at(0), "2.40");
        // The basement at the rating's 19 C, 225 L of hot water a day and
        // the rating's base-load items.
        const std::vector<std::string> temperatures = wordsAfter(text, l.temperatures);
        ASSERT_GE(temperatures.size(), 2u) << text;
        EXPECT_EQ(temperatures[temperatures.size() - 2], "19.0") << "the basement's, last on the line";
        EXPECT_EQ(wordsAfter(text, l.dailyUse).at(0), "225.0");
        EXPECT_EQ(wordsAfter(text, l.lighting).at(0), "3.00");
        EXPECT_EQ(wordsAfter(text, l.appliances).at(0), "14.00");
        EXPECT_EQ(wordsAfter(text, l.otherUse).at(0), "3.00");
        EXPECT_EQ(wordsAfter(text, l.exteriorUse).at(0), "4.00");

        // The house's ventilator at its own 60 L/s, the air change beside it
        // that flow's in the house's volume.
        const std::vector<std::string> ventilation = wordsAfter(text, l.ventilation);
        ASSERT_EQ(ventilation.size(), 3u) << text;
        EXPECT_EQ(ventilation[0], "60.0");
        const double volume = std::stod(wordsAfter(text, l.volume).at(0));
        EXPECT_NEAR(std::stod(ventilation[0]) * 3.6 / volume, std::stod(ventilation[2]), 0.005) << volume;

        // The house saved after the report holds its own entries.
        FILNAM.HFILE1.assign(file("after.hdf"));
        int32_t status = 0;
        HSEHND(HSEHND_LOAD, status);
        ASSERT_EQ(status, 1);
        EXPECT_FLOAT_EQ(RAWDAT.DHWUSE, 190.0f);
        EXPECT_NEAR(RAWDAT.BLDAY, 21.70f, 0.005f);
        EXPECT_EQ(RAWDAT.GenDes(258), 1) << "children";
    }
}

}  // namespace
}  // namespace ovt
