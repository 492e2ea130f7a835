// The energy savings report ECMCAL.ECR: its layout in both languages
// against golden files, and its writing and printing from the savings
// calculation.
#include <gtest/gtest.h>

#include <QPrinter>

#include "app/lumiva/house_commands.h"
#include "app/lumiva/house_document.h"
#include "app/lumiva/savings_report.h"
#include "app/lumiva/text_report.h"
#include "core/file_contents.h"
#include "lumiva_fixture.h"

namespace ovt::testing {
namespace {

using namespace lumiva;

// Fills the global savings record QEM001 with fixed rows after the program has started, so the
// report's content does not depend on a calculation. Two tests pass a hand-made heading straight
// to the report writer and read the file back from the test's folder. The last one goes through
// the menu command instead, with the core's run, the results dialog and the printer choice
// replaced by stubs.
class SavingsReports : public LumivaFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(start());
        // Four rows: the base case, two measures and all of them together.
        Qem001Record& q = QEM001;
        // Clears all 32 slots first, so that just the four set below are in use; both indices of
        // the record count from 1.
        for (std::size_t r = 1; r <= 32; ++r) q.ECMopt3(r) = 0;
        const int32_t rows[] = {1, 2, 13, 18};
        // The figures agree with each other: in the second row 152300.5 - 140210.25 = 12090.25 and
        // 2412.37 - 2231.5 = 180.87, and 1500 / 180.87 gives 8.3. The last row's 7700 is 1500 +
        // 6200.
        const float values[4][7] = {{152300.5f, 2412.37f, 0, 0, 0, 0, 71.25f},
                                    {140210.25f, 2231.5f, 12090.25f, 180.87f, 1500, 8.3f, 73.5f},
                                    {120000, 1900.1f, 32300.5f, 512.27f, 6200, 12.1f, 76},
                                    {110500.75f, 1750, 41799.75f, 662.37f, 7700, 11.6f, 78.4f}};
        for (std::size_t r = 0; r < 4; ++r) {
            q.ECMopt3(r + 1) = rows[r];
            for (std::size_t k = 0; k < 7; ++k) q.ECMval(k + 1, r + 1) = values[r][k];
        }
    }
    SavingsReportHeading heading(bool french, std::array<int32_t, 7> columns) const {
        SavingsReportHeading h;
        h.stamp = QStringLiteral("2026-03-14 09:26");
        h.title = QStringLiteral("SAMPLE.HDF");
        h.housePath = "/home/advisor/USER/SAMPLE.HDF";
        h.columns = columns;
        h.french = french;
        // Tied to the language, so the English golden files cover metric and the French one the
        // other units.
        h.metric = !french;
        return h;
    }
    void expectGolden(const std::string& name, const SavingsReportHeading& h) {
        // A failed ASSERT leaves this helper alone; the calling test goes on to its next golden
        // file.
        ASSERT_TRUE(SavingsReport(folder / kSavingsReportName, h));
        const std::string written = fileContents(folder / kSavingsReportName);
        const std::filesystem::path golden = std::filesystem::path(OVT_GOLDEN_DIR) / "savings_report" / name;
        EXPECT_EQ(written, fileContents(golden)) << name;
        // Looks at the first line end only. A text without any newline fails too, as npos + 1
        // wraps to 0.
        EXPECT_EQ(written.find('\n'), written.find("\r\n") + 1) << "CRLF lines";
    }
};

TEST_F(SavingsReports, TheLayoutInBothLanguages) {
    expectGolden("ECMCAL-en.ECR", heading(false, {1, 1, 0, 1, 0, 1, 1}));
    expectGolden("ECMCAL-none.ECR", heading(false, {0, 0, 0, 0, 0, 0, 0}));
    app->frame()->SwitchToFrench();  // the core's row names follow the language
    expectGolden("ECMCAL-fr.ECR", heading(true, {1, 1, 1, 1, 1, 1, 1}));
}

TEST_F(SavingsReports, AFailedWriteKeepsTheOldReportAndPrintsNothing) {
    folder.write(kSavingsReportName, "the old report");
    // The old file's own mode is untouched, so rewriting it in place would still succeed: the
    // failure expected here comes from creating a file in the folder. Root is not bound by these
    // bits.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
    const bool written = SavingsReport(folder / kSavingsReportName, heading(false, {1, 1, 1, 1, 1, 1, 1}));
    // Given back before the checks, so that files in the folder can be created and removed again
    // whatever they find.
    std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
    EXPECT_FALSE(written);
    EXPECT_EQ(fileContents(folder / kSavingsReportName), "the old report");
}

TEST_F(SavingsReports, PrintFromTheResultsWritesAndPrintsTheReport) {
    QEM001.QemOpt(66) = 1;
    QEM001.QemOpt(67) = 1;
    // Opening a house leaves 0 here, a plain start 1.
    DEVICE.NOHSE = 0;
    std::vector<int32_t> runs;
    // Records the operation and reports success without calculating anything.
    coreSeam().houseRun = [&runs](int32_t op, int32_t& status) {
        runs.push_back(op);
        status = 0;
    };
    // Stands for a user who presses Print in the results and then closes them with Cancel.
    coreSeam().savingsResults = [](const std::function<void()>& print) {
        print();
        return ui::kIdCancel;
    };
    // Declines the printer, so nothing reaches a real one; the report must be written and opened
    // all the same.
    setReportPrinterChoice([](QPrinter&) { return false; });
    ASSERT_TRUE(app->frame()->runCommand(kSavingsCalculate));
    setReportPrinterChoice(nullptr);
    EXPECT_EQ(runs, std::vector<int32_t>{1});
    const std::string written = fileContents(folder / kSavingsReportName);
    EXPECT_NE(written.find("Energy $avings Calculator REPORT"), std::string::npos);
    // The line end and the 14 blanks pin the row name to its column at the start of a line.
    EXPECT_NE(written.find("\r\n              Flat Ceiling"), std::string::npos);
    CPRTDoc* open = nullptr;
    for (ui::Document* d : app->documents())
        if (auto* p = dynamic_cast<CPRTDoc*>(d)) open = p;
    ASSERT_NE(open, nullptr) << "the printed report stays open";
    ui::PrintInfo info;
    // Landscape is decided by the view while it prepares printing, so it must be asked before the
    // flag is read.
    ASSERT_TRUE(static_cast<CPRTVw*>(open->views().front())->onPreparePrinting(info));
    EXPECT_TRUE(info.landscape);
}

}  // namespace
}  // namespace ovt::testing
