/*
 * Prepares the records, texts and files that the report tests share, and wraps the RPTDRV open and
 * close operations in helpers that return its ok flag.
 */
#include "report_fixture.h"

#include "core/records/device.h"
#include "core/services/files/file_units.h"
#include "core/services/reports/report_driver.h"
#include "support/text_file_lines.h"

namespace ovt::testing {

void ReportFileTest::SetUp() {
    TextStoreTest::SetUp();
    // PAGBRK is a global record that reports overwrite, so it is copied here and put back in
    // TearDown.
    savedPagbrk_ = PAGBRK;
    TextPairSource texts;
    texts.messages[1005] = {std::string(kReportKindFormat)};
    texts.messages[1008] = {std::string(kPageHeaderFormat)};
    texts.messages[1222] = {"('  Problem with File ',a,'  Status=',I5)"};
    // The texts must be on disk before load reads them.
    writeTexts(texts);
    ASSERT_EQ(load(), 1);
    DEVICE.IODFLT(23) = 2001;
    DEVICE.LISTUN = 5;
    FILNAM.PRGNAM.assign("Lumiva");
    FILNAM.VERNUM.assign("2.74");
}

void ReportFileTest::TearDown() {
    closeUnit(DEVICE.LUNTAB(4));
    closeUnit(DEVICE.LUNTAB(5));
    PAGBRK = savedPagbrk_;
    TextStoreTest::TearDown();
}

int32_t ReportFileTest::open(std::string_view name) {
    Chars<256> field;
    field.assign(name);
    int32_t ok = -1;
    RPTDRV(kOpenReport, field, ok);
    return ok;
}

int32_t ReportFileTest::close() {
    Chars<256> unused;
    unused.blank();
    int32_t ok = -1;
    RPTDRV(kCloseReport, unused, ok);
    return ok;
}

// A failed ASSERT leaves only this helper; the calling test goes on.
void ReportFileTest::line(std::string_view text) { ASSERT_EQ(writeLine(DEVICE.LO, text), 0); }

std::vector<std::string> ReportFileTest::linesOf(std::string_view name) const {
    return crlfLines(home.read(name), name);
}

}  // namespace ovt::testing
