// The state the fuel-cost routines work in: a home folder with the texts
// they use, an empty table of 80 blocks, the records they touch saved and
// restored around each test, and helpers to build blocks and fuel-cost files.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/records/fcstrec.h"
#include "core/records/fuelc.h"
#include "core/records/rawdat.h"
#include "core/services/fuel/cost_file_form.h"
#include "core/services/fuel/rate_picks.h"
#include "core/services/texts/text_files_fixture.h"

namespace ovt::testing {

// One rate block as a test states it.
struct Block {
    std::string id;
    std::string name;
    int32_t type;
    int32_t units = 1;
    std::array<float, 10> values = {};  // V1..V10

    bool operator==(const Block&) const = default;
};

// The text of a fuel-cost file: header, line 2 and block lines, CR LF ended.
std::string costFile(int32_t count, std::string_view formatLine,
                     const std::vector<std::string>& blockLines);
// A block line as a format lays it out, by default the one the core writes.
std::string blockLine(const Block& block, std::string_view format = kBlockWriteFormat);
// Line 2 holding the built-in format.
inline constexpr std::string_view kStandardFormatLine =
    "\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"";

// The texts the fuel-cost routines use, worded as the shipped ones.
TextPairSource fuelTexts();

class FuelTest : public TextStoreTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Blocks 1.. of the core's table; NUMFUEL = their count.
    void setTable(const std::vector<Block>& blocks);
    // Block g of the table, as a test states it.
    Block tableBlock(int32_t g) const;
    std::vector<std::string> tableIds() const;

    // The path of a file below the home folder, as the core is given it.
    std::string pathOf(std::string_view name) const;
    Chars<256> nameField(std::string_view name) const;

    // The diagnostic log: turned on by the switch file, read back.
    void routeDiagnostics();
    std::string diagnostics() const;

private:
    Fuelc01Record savedFuelc01_;
    Fuelc02Record savedFuelc02_;
    RawdatRecord savedRawdat_;
    RatePickIds savedPickIds_;
};

// FuelLD's ok flag.
int32_t loadFuelCosts(Chars<256>& name);
// FCSTFUN with the name in a host's 256-byte buffer; the status.
int32_t fcstfun(int32_t op, std::string_view name, FcstrecRecord& buffer);

void setBlock(FcstrecRecord& buffer, int32_t g, const Block& block);
Block bufferBlock(FcstrecRecord& buffer, int32_t g);

void PrintTo(const Block& block, std::ostream* out);

}  // namespace ovt::testing
