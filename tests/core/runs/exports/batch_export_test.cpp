// The batch export for the high-efficiency house standard on house files the
// tests save: the file beside the house file and its header and row, the
// name rule, the refusals and failures that leave no file (and the previous
// one as it was), the range checks on and off, English written whatever the
// language, and the working house put back.
#include "core/runs/exports/batch_export.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "core/cases/export_selection.h"
#include "core/file_contents.h"
#include "core/records/case_list.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/compose.h"
#include "core/services/config/language_file.h"
#include "core/services/startup/per_startup.h"
#include "core/services/texts/text_store.h"
#include "support/reference_house.h"

namespace ovt::testing {
namespace {

namespace fs = std::filesystem;

constexpr char kTab = '\t';
constexpr std::string_view kChecksOff = " TSV Checking has been turned OFF";
constexpr std::string_view kRangeSummary = "exported values are outside their ranges.";

// Gives one field more than the line has separators: "a|b|" gives "a", "b" and an empty field, and
// an empty line gives one empty field. The header and row checks count on this, as an empty field
// must not vanish from the count.
std::vector<std::string> split(const std::string& line, char separator) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(separator, from)) != std::string::npos; from = at + 1) {
        fields.push_back(line.substr(from, at - from));
    }
    fields.push_back(line.substr(from));
    return fields;
}

// Takes off blanks alone, so tabs stay. A text of blanks returns early, because both searches
// would find nothing to measure from. For "  AB " the first kept place is 2 and the last 3, so 3 -
// 2 + 1 = 2 characters are copied.
std::string withoutBlanks(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The lines of a file written with CRLF ends; a line without its end is
// reported by an empty last element missing.
std::vector<std::string> linesEndingInCrlf(const std::string& content) {
    // A text that ends in a line feed leaves an empty element after the last split. That element
    // is checked and then dropped, so it is not counted as a line; an empty file gives no lines.
    std::vector<std::string> lines = split(content, '\n');
    EXPECT_EQ(lines.back(), "") << "the last line ends with CRLF";
    lines.pop_back();
    for (std::string& line : lines) {
        // These expectations do not stop the helper, so a line with a wrong end is reported and
        // still returned for the checks that follow.
        EXPECT_TRUE(!line.empty() && line.back() == '\r') << line;
        if (!line.empty()) line.pop_back();
    }
    return lines;
}

// Starts each test with the reference house saved as REFHOUSE.HDF in a folder of its own, English
// texts, "|" between the fields and an empty first case. Tests save further houses with
// saveChanged, export with run, and then read the file and the boxes shown.
class BatchExportTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        DEVICE.IODFLT(23) = kPlainHost;
        DEVICE.IODFLT(6) = 0;
        DEVICE.IODFLT(42) = 0;
        DEVICE.IODFLT(45) = 0;
        countStartup();  // the marker is looked for afresh, as after a start-up
        // The folder has to exist before the house is saved into it.
        fs::create_directory(folder());
        buildReferenceHouse();
        // A failure here ends SetUp, and the test body is then not run, so no test works on a
        // house file that was not saved.
        ASSERT_TRUE(saveHouse(path("REFHOUSE.HDF")));
        // Set after the save, so that the test starts with a house open whatever the save leaves
        // here.
        DEVICE.NOHSE = 0;
        PFILE1.CASFIL(1).blank();
        AUDECM.CASFLG(1) = 0;
    }
    void TearDown() override {
        // Removing a marker that is not there does no harm, so tests that never write one need
        // nothing special. The start-up is counted after the removal, so the next look finds no
        // marker.
        fs::remove(fs::path(homeFolder()) / "NoTSV_Check.Ovt");
        countStartup();
    }

    fs::path folder() const { return fs::path(homeFolder()) / "Houses"; }
    std::string path(const std::string& name) const { return (folder() / name).string(); }

    // Puts the file into the first case and exports it; a flag of 1 asks for the file's upgrade
    // case. The boxes are cleared first, so what a test counts afterwards belongs to this run
    // alone. The result is 1 when the file is written and 0 when it is not.
    int32_t run(const std::string& file, int32_t flag = 0) {
        PFILE1.CASFIL(1).assign(file);
        AUDECM.CASFLG(1) = flag;
        boxes.clear();
        return exportForHouseStandard();
    }

    // Saves the reference house changed by `change` as `name`.
    template <typename Change>
    void saveChanged(const std::string& name, Change change) {
        // Every changed house starts from a fresh reference house, so changes from an earlier call
        // do not add up. The changed house stays in the records afterwards as the working house.
        buildReferenceHouse();
        change();
        // A failed save leaves this helper only; the test that called it goes on with the failure
        // recorded.
        ASSERT_TRUE(saveHouse(path(name)));
        DEVICE.NOHSE = 0;
    }

    // The names of selection list 1078, as the header must hold them.
    static std::vector<std::string> selectedNames() {
        // The selection has to be filled before the count and the numbers below are read from it.
        INISEL(1078);
        std::vector<std::string> names;
        for (int32_t i = 1; i <= PFILE1.NumSel; ++i) {
            const int32_t v = PFILE1.SelVar(std::size_t(i));
            // Numbers 210 to 213 put their name in the list twice, 209 and 214 once, so the size
            // of the list counts both columns of such a variable.
            const int32_t times = v > 209 && v < 214 ? 2 : 1;
            for (int32_t t = 0; t < times; ++t) names.emplace_back(trimmed(PFILE1.VarNam(std::size_t(v)).view()));
        }
        return names;
    }

    // Counts boxes, not places: a box that holds the text twice still counts once.
    int32_t boxesWith(std::string_view text) const {
        int32_t n = 0;
        for (const std::string& shown : boxTexts()) n += shown.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(BatchExportTest, WritesTheHeaderAndTheRowOfTheSelectionBesideTheHouseFile) {
    struct Case { int32_t tabs; char separator; };
    for (const Case& c : {Case{0, '|'}, Case{1, kTab}}) {
        DEVICE.IODFLT(45) = c.tabs;
        ASSERT_EQ(run(path("REFHOUSE.HDF")), 1) << c.tabs;
        // The run must leave the separator setting as it found it.
        EXPECT_EQ(DEVICE.IODFLT(45), c.tabs);
        const std::vector<std::string> lines = linesEndingInCrlf(fileContents(folder() / "REFHOUSE.Tsv"));
        ASSERT_EQ(lines.size(), 2u) << c.tabs;

        // Each name is followed by the separator and two blanks, the last by
        // the separator and one blank.
        const std::vector<std::string> header = split(lines[0], c.separator);
        const std::vector<std::string> names = selectedNames();
        // The last name has a separator after it too: "A|  B| " splits into "A", "  B" and " ",
        // three fields for two names. The row has no closing separator, so its fields match the
        // names one to one.
        ASSERT_EQ(header.size(), names.size() + 1) << lines[0];
        for (std::size_t i = 0; i < names.size(); ++i) {
            EXPECT_EQ(header[i], (i == 0 ? "" : "  ") + names[i]) << i;
        }
        EXPECT_EQ(header.back(), " ");
        const std::vector<std::string> row = split(lines[1], c.separator);
        ASSERT_EQ(row.size(), names.size()) << lines[1];
        EXPECT_EQ(withoutBlanks(row[0]), trimmed(RAWCHR.FileID.view())) << "FileID of the exported house";
        // Even an empty text is written as one blank, so a field of no characters would mean a
        // value was left out.
        for (const std::string& value : row) EXPECT_FALSE(value.empty()) << lines[1];
    }
    EXPECT_EQ(boxesWith(kChecksOff), 0);
}

TEST_F(BatchExportTest, TheFileTakesTheHouseFilesNameLessItsLastThreeCharactersAndTsv) {
    struct Case { const char* house; const char* exported; };
    const Case cases[] = {
        {"A1.HDF", "A1.Tsv"},
        {"A2.hd", "A2Tsv"},    // a two-letter extension loses its dot
        {"HOUSE", "HOTsv"},    // no extension: the last three characters all the same
    };
    for (const Case& c : cases) {
        // The same house under each name, so that only the name can make a difference.
        fs::copy_file(path("REFHOUSE.HDF"), path(c.house));
        ASSERT_EQ(run(path(c.house)), 1) << c.house;
        EXPECT_TRUE(fs::exists(folder() / c.exported)) << c.house;
    }
    std::vector<std::string> written;
    for (const auto& entry : fs::directory_iterator(folder())) written.push_back(entry.path().filename().string());
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(written.begin(), written.end());
    // Comparing the spelled names catches a wrong case even where the file system would find the
    // file under either spelling. The full list also shows that no other file is left in the
    // folder.
    EXPECT_EQ(written, (std::vector<std::string>{"A1.HDF", "A1.Tsv", "A2.hd", "A2Tsv", "HOTsv", "HOUSE",
                                                 "REFHOUSE.HDF"}))
        << "spelled Tsv, never TSV";
}

TEST_F(BatchExportTest, RefusalsAndFailedCalculationsWriteNothingAndKeepThePreviousFile) {
    saveChanged("NOCALC.HDF", [] { RAWDAT.HSEVOL = 1.0f; });  // the house check refuses it
    // Both copies are house files whose names already end as an export's does. "OWN.Tsv" less
    // three characters plus "Tsv" is itself again; "LOWER.tsv" becomes "LOWER.Tsv", which differs
    // in case alone.
    fs::copy_file(path("REFHOUSE.HDF"), path("OWN.Tsv"));
    fs::copy_file(path("REFHOUSE.HDF"), path("LOWER.tsv"));
    struct Case {
        const char* what;
        std::string house;
        int32_t flag;
        std::string box;
        const char* previous;  // a file of the export's name that must stay
    };
    const Case cases[] = {
        {"a calculation that fails, with the checks on", path("NOCALC.HDF"), 0, "", "NOCALC.Tsv"},
        {"an upgrade case the file lacks", path("REFHOUSE.HDF"), 1,
         "Program error: Upgrade case needed, but NOT AVAILABLE", "REFHOUSE.Tsv"},
        {"a missing house file", path("MISSING.HDF"), 0, "does not exist", "MISSING.Tsv"},
        {"a blank name", "", 0, "(   0 characters)", nullptr},
        {"a name too long", path(std::string(250, 'x') + ".HDF"), 0, "characters) cannot name a house file",
         nullptr},
        {"an export that would be the house file", path("OWN.Tsv"), 0, "would replace a house file", nullptr},
        {"the house file in another spelling", path("LOWER.tsv"), 0, "would replace a house file", nullptr},
    };
    for (const Case& c : cases) {
        // The stream is a temporary, closed at the end of the statement, so the old content is on
        // disk before the export runs.
        if (c.previous) std::ofstream(folder() / c.previous) << "previous";
        EXPECT_EQ(run(c.house, c.flag), 0) << c.what;
        // An empty box text means that the case does not pin down what is shown, just the result
        // and the file.
        if (!c.box.empty()) {
            EXPECT_EQ(boxesWith(c.box), 1) << c.what;
        }
        if (c.previous) {
            EXPECT_EQ(fileContents(folder() / c.previous), "previous") << c.what;
        }
    }
    // These two cases have no separate previous file: the house file itself is what must stay, so
    // it is compared with the file it was copied from.
    EXPECT_EQ(fileContents(path("OWN.Tsv")), fileContents(path("REFHOUSE.HDF")));
    EXPECT_EQ(fileContents(path("LOWER.tsv")), fileContents(path("REFHOUSE.HDF")));
}

TEST_F(BatchExportTest, FailedRangeChecksAreShownAndTheFileIsWrittenAllTheSame) {
    saveChanged("WARM.HDF", [] { RAWDAT.TMAIN = 30.0f; });  // outside the standard's thermostat range
    ASSERT_EQ(run(path("WARM.HDF")), 1);
    // One summary box for the run. The values outside their ranges are a warning here, as the
    // result above is still 1.
    EXPECT_EQ(boxesWith(kRangeSummary), 1);
    EXPECT_TRUE(fs::exists(folder() / "WARM.Tsv"));
}

TEST_F(BatchExportTest, TheMarkerTurnsTheChecksOffUntilTheNextStartUp) {
    saveChanged("WARM.HDF", [] { RAWDAT.TMAIN = 30.0f; });
    // The marker is an empty file: that it exists is what counts. It is written before the first
    // export of the test, which is when it is looked for.
    std::ofstream(fs::path(homeFolder()) / "NoTSV_Check.Ovt") << "";
    ASSERT_EQ(run(path("WARM.HDF")), 1);
    EXPECT_EQ(boxesWith(kChecksOff), 1);
    EXPECT_EQ(boxesWith(kRangeSummary), 0);

    fs::remove(fs::path(homeFolder()) / "NoTSV_Check.Ovt");
    // The answer found by the first run is kept, so taking the marker away changes nothing until a
    // start-up is counted. The announcement belongs to the look itself and does not come again.
    ASSERT_EQ(run(path("WARM.HDF")), 1);
    EXPECT_EQ(boxesWith(kChecksOff), 0) << "said once";
    EXPECT_EQ(boxesWith(kRangeSummary), 0) << "still off after the marker went";

    // Makes the next run look for the marker again; it is gone by now, so the range summary comes
    // back.
    countStartup();
    ASSERT_EQ(run(path("WARM.HDF")), 1);
    EXPECT_EQ(boxesWith(kRangeSummary), 1) << "on again after a start-up without the marker";
}

TEST_F(BatchExportTest, AFrenchCoreWritesEnglishNamesAndStaysFrench) {
    ASSERT_EQ(run(path("REFHOUSE.HDF")), 1);
    // Kept as text, because the French run writes to the same file name.
    const std::string english = fileContents(folder() / "REFHOUSE.Tsv");
    const std::string englishText = messageText(3031);

    DEVICE.IODFLT(6) = 1;
    // The setting alone does not change the texts in use; this call loads them for the language
    // just set.
    PREFER();
    const std::string frenchText = messageText(3031);
    // Without two different texts the last checks would pass even if the language had never
    // changed.
    ASSERT_NE(frenchText, englishText);
    ASSERT_EQ(run(path("REFHOUSE.HDF")), 1);
    EXPECT_EQ(linesEndingInCrlf(fileContents(folder() / "REFHOUSE.Tsv"))[0], linesEndingInCrlf(english)[0]);
    EXPECT_EQ(DEVICE.IODFLT(6), 1);
    EXPECT_EQ(messageText(3031), frenchText);
    // Loads the English texts again, so that a later test does not read the French ones.
    DEVICE.IODFLT(6) = 0;
    PREFER();
}

TEST_F(BatchExportTest, TheWorkingHouseIsPutBackAndItsTemporaryFileRemoved) {
    saveChanged("OTHER.HDF", [] { RAWCHR.FileID.assign("OTHER HOUSE"); });
    // saveChanged left the other house in the records. Building the reference house again makes
    // the working house differ from the exported one, so a house that is not put back shows up.
    buildReferenceHouse();
    RAWCHR.HseId0(1).assign("The working house");
    RAWCHR.IUNITS.assign("M");
    // No file is saved under this name, so the working house cannot simply be read back from it.
    FILNAM.LSTHSE.assign(path("WORKING.HDF"));
    DEVICE.NOHSE = 0;
    // Whole copies of the records, compared byte by byte after the run, so that a change in any
    // field is noticed without naming the fields.
    const RawdatRecord rawdat = RAWDAT;
    const RawchrRecord rawchr = RAWCHR;
    ASSERT_EQ(run(path("OTHER.HDF")), 1);
    EXPECT_EQ(std::memcmp(&rawdat, &RAWDAT, sizeof rawdat), 0);
    EXPECT_EQ(std::memcmp(&rawchr, &RAWCHR, sizeof rawchr), 0);
    EXPECT_EQ(trimmed(FILNAM.LSTHSE.view()), path("WORKING.HDF"));
    EXPECT_FALSE(fs::exists(fs::path(homeFolder()) / "LocalTmp.HDF"));
    // The identifier in the row is the saved file's, which shows that the export took its values
    // from the file and not from the working house.
    EXPECT_EQ(withoutBlanks(split(linesEndingInCrlf(fileContents(folder() / "OTHER.Tsv"))[1], '|')[0]), "OTHER HOUSE");
}

}  // namespace
}  // namespace ovt::testing
