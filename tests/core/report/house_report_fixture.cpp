/*
 * Builds houses in the global records, runs a report writer on them and returns what it wrote.
 * After SetUp has made a new house, a test adds elements and foundations and passes its writer to
 * record(), which opens the report, collects the numbered lines and closes it. The static helpers
 * pick numbers, lines or items out of that result, while reportFile() reads the text on disk and
 * so belongs after record(). Because the records outlive a test, copies of four of them are taken
 * at construction and put back at destruction.
 */
#include "house_report_fixture.h"

#include <algorithm>
#include <span>
#include <sstream>

#include "core/house/new_house.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/config/language_file.h"
#include "core/services/reports/report_driver.h"
#include "core/services/texts/text_store.h"

namespace ovt::testing {

// The member initialisers take the copies when the struct is created. Defining it here spares the
// header the record types.
struct HouseReportTest::Kept {
    Bsmt96cRecord bsmt96c = BSMT96C;
    Codat1Record codat1 = CODAT1;
    Codat2Record codat2 = CODAT2;
    CaldatcRecord caldatc = CALDATC;
};

HouseReportTest::HouseReportTest() : kept_(std::make_unique<Kept>()) {}

// Defined here because the unique_ptr needs the complete Kept type to delete it. The English texts
// are reloaded only if a test left another language in place.
HouseReportTest::~HouseReportTest() {
    if (otherLanguage_) useLanguage(0);
    BSMT96C = kept_->bsmt96c;
    CODAT1 = kept_->codat1;
    CODAT2 = kept_->codat2;
    CALDATC = kept_->caldatc;
}

void HouseReportTest::SetUp() {
    CalcTest::SetUp();
    NEWHSE();
    loadStation(kOttawaAirport);
    // record() hands this name to RPTDRV, so it is set after NEWHSE, replacing whatever that
    // leaves there.
    FILNAM.LSTHSE.assign("house.hdf");
}

std::vector<report::RecordedLine> HouseReportTest::record(const std::function<void()>& write) {
    std::vector<report::RecordedLine> lines;
    // The recorder is in place before the report opens and until it has closed. It is declared
    // after the vector it fills, so it is destroyed first.
    const report::LineRecorder recorder([&lines](const report::RecordedLine& line) { lines.push_back(line); });
    int32_t ok = 0;
    RPTDRV(kOpenReport, FILNAM.LSTHSE, ok);
    // EXPECT rather than ASSERT, as a function returning a value cannot use ASSERT.
    EXPECT_EQ(ok, 1);
    write();
    RPTDRV(kCloseReport, FILNAM.LSTHSE, ok);
    return lines;
}

std::vector<int32_t> HouseReportTest::numbers(const std::vector<report::RecordedLine>& lines) {
    std::vector<int32_t> out;
    for (const auto& line : lines) out.push_back(line.number);
    return out;
}

std::vector<report::RecordedLine> HouseReportTest::linesOf(const std::vector<report::RecordedLine>& lines,
                                                           int32_t number) {
    std::vector<report::RecordedLine> out;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(out),
                 [number](const report::RecordedLine& line) { return line.number == number; });
    return out;
}

bool HouseReportTest::has(const std::vector<report::RecordedLine>& lines, int32_t number) {
    return !linesOf(lines, number).empty();
}

std::vector<std::string> HouseReportTest::items(const std::vector<report::RecordedLine>& lines, int32_t number,
                                                std::size_t k) {
    std::vector<std::string> out;
    // Items count from 0, unlike the records. at() throws when a line has too few items, so a
    // short line fails the test.
    for (const report::RecordedLine& line : linesOf(lines, number)) out.push_back(line.items.at(k));
    return out;
}

void HouseReportTest::element(int32_t kind, int32_t j, std::string_view label, std::string_view code,
                              std::string_view codeName) {
    // The count only rises: adding element 3 and then element 1 leaves it at 3.
    RAWDAT.NCOMP(kind) = std::max<int16_t>(RAWDAT.NCOMP(kind), int16_t(j));
    RAWCHR.componentLabel(kind, j).assign(label);
    RAWCHR.CmpCod(kind, j).assign(code);
    RAWCHR.componentCodeName(kind, j).assign(codeName);
}

void HouseReportTest::foundation(int32_t i, int32_t type, int32_t form, int32_t walkout) {
    BSMT96.iFndatn(i, 1) = type;
    BSMT96.iFndatn(i, 2) = form;
    // The default of 0 is stored too, so reusing a slot clears an earlier walkout layout.
    BSMT96.iFndatn(i, 4) = walkout;
    BSMT96.iFndatn(i, 11) = 1;
    BSMT96C.FndName(i).assign("Fdn " + std::to_string(i));
}

void HouseReportTest::useLanguage(int16_t language) {
    // Noted before loading, so the destructor restores English even if the load fails.
    otherLanguage_ = language != 0;
    DEVICE.IODFLT(6) = language;
    Chars<36> names = textFileTemplate();
    int32_t loaded = 0;
    LODLANG(std::span<char, 36>(names.c), loaded);
    EXPECT_EQ(loaded, 1) << language;
}

std::vector<std::string> HouseReportTest::reportFile() const {
    std::istringstream in(home.read("Browse.Rpt"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // A line of blanks finds no last character; npos + 1 wraps to 0 and the whole line is
        // erased. The carriage return goes as well, since getline removes only the line feed.
        line.erase(line.find_last_not_of(" \r") + 1);
        lines.push_back(line);
    }
    return lines;
}

void HouseReportTest::setAllFlags(int32_t value) {
    for (int32_t k = 1; k <= 32; ++k) DEVICE.RptFlag(k) = value;
}

HouseReportTest::Flags HouseReportTest::currentFlags() {
    Flags flags{};
    for (int32_t k = 1; k <= 32; ++k) flags[std::size_t(k - 1)] = DEVICE.RptFlag(k);
    return flags;
}

HouseReportTest::Flags HouseReportTest::flagsOn(std::initializer_list<std::pair<int32_t, int32_t>> ranges,
                                                int32_t rest) {
    Flags flags;
    flags.fill(rest);
    for (const auto& [first, last] : ranges) {
        // Both ends are included and flag k sits at index k - 1, so {3, 5} sets indexes 2 to 4.
        // Ranges must stay within 1 to 32.
        for (int32_t k = first; k <= last; ++k) flags[std::size_t(k - 1)] = 1;
    }
    return flags;
}

}  // namespace ovt::testing
