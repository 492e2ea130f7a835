// The house report run on houses the tests build: the core started on the
// shipped data in a home folder, a new house, the report file opened as the
// calculation run opens it, and each numbered line recorded with its items.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../calc/calc_fixture.h"
#include "core/report/report_lines.h"

namespace ovt::testing {

// Component kinds of the elements a test adds.
inline constexpr int32_t kCeilingsKind = 1, kMainWallsKind = 2, kFloorHeadersKind = 14, kPonyWallsKind = 15;

class HouseReportTest : public CalcTest {
protected:
    HouseReportTest();
    ~HouseReportTest() override;
    void SetUp() override;

    // Runs `write` between the opening and the closing of the report file
    // and returns the numbered lines it wrote.
    std::vector<report::RecordedLine> record(const std::function<void()>& write);
    // The numbers of those lines, and the lines of one number.
    static std::vector<int32_t> numbers(const std::vector<report::RecordedLine>& lines);
    static std::vector<report::RecordedLine> linesOf(const std::vector<report::RecordedLine>& lines, int32_t number);
    static bool has(const std::vector<report::RecordedLine>& lines, int32_t number);
    // Item k of each line of that number.
    static std::vector<std::string> items(const std::vector<report::RecordedLine>& lines, int32_t number,
                                          std::size_t k);

    // Element j of component kind `kind`, the kind's count raised to j.
    static void element(int32_t kind, int32_t j, std::string_view label, std::string_view code,
                        std::string_view codeName);
    // Foundation i ("Fdn i") of that type, form and walkout layout, on
    // configuration 1.
    static void foundation(int32_t i, int32_t type, int32_t form, int32_t walkout = 0);

    // Loads the texts of `language` (0 English, 1 French) in place of those
    // the core started with; the English texts come back after the test.
    void useLanguage(int16_t language);

    // The report file of the last run (Browse.Rpt), line by line without
    // trailing blanks.
    std::vector<std::string> reportFile() const;

    // The section flags, 1 to 32.
    using Flags = std::array<int32_t, 32>;
    // Sets every section flag to `value`.
    static void setAllFlags(int32_t value);
    static Flags currentFlags();
    // Flags 1 over the ranges (first, last) and `rest` elsewhere.
    static Flags flagsOn(std::initializer_list<std::pair<int32_t, int32_t>> ranges, int32_t rest = 2);

private:
    struct Kept;
    std::unique_ptr<Kept> kept_;
    bool otherLanguage_ = false;
};

}  // namespace ovt::testing
