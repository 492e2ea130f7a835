// A home folder with the numbered texts the report pages use, the page
// words of DEVICE set as the interactive program leaves them, and helpers
// to write a report the way the report writers do.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/pagbrk.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {

// The page header as the interactive program's texts have it: a page control
// character, program, version, date, time and page number.
inline constexpr std::string_view kPageHeaderFormat = "('p',A,1X,A5,2X,A10,A10,'Page',I4)";
inline constexpr std::string_view kReportKindFormat = "(' Report kind: ',A)";

class ReportFileTest : public TextStoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // RPTDRV op 1 with this name, op 2; the ok flag.
    int32_t open(std::string_view name);
    int32_t close();

    // One report line on the report channel, as a report writer writes it.
    void line(std::string_view text);

    // The lines of a file in the home folder.
    std::vector<std::string> linesOf(std::string_view name) const;

private:
    PagbrkRecord savedPagbrk_;
};

}  // namespace ovt::testing
