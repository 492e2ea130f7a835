// The fuel-cost text form: the exact lines written, reading them back, and
// the block format a file states on its line 2, honoured only when it reads
// one block from one line.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "core/services/fuel/cost_file_form.h"
#include "core/services/fuel/fcstfun.h"
#include "fuel_fixture.h"

namespace ovt::testing {
namespace {

using CostFileFormTest = FuelTest;

// The values have no more decimals than f8.1 and f10.3 write, and the texts are shorter than their
// fields, so the blocks can be compared exactly after a trip through a file. Values not listed are
// 0 and are written as zeros.
const Block kNovaScotiaElectricity{"NS-EL23", "NS electricity 2023 example", 1, 1, {0.0f, 10.83f, 99999.0f, 0.174f}};
const Block kNovaScotiaGas{"NS-NG23", "NS natural gas 2023 example", 2, 1,
                 {0.0f, 21.91f, 30.0f, 22.5f, 85.0f, 22.0f, 99999.0f, 21.75f}};

// The two blocks written by the host's entry into `name`.
int32_t writeTwoBlocks(const std::string& name) {
    // setBlock does not touch the count, so blockCount has to be set here or the write would not
    // know of the two blocks.
    auto buffer = std::make_unique<FcstrecRecord>();
    setBlock(*buffer, 1, kNovaScotiaElectricity);
    setBlock(*buffer, 2, kNovaScotiaGas);
    buffer->blockCount = 2;
    return fcstfun(FCSTFUN_WRITE, name, *buffer);
}

// The columns add up as 1 for the opening quote, 8 for the id, 3 for the marks between the texts,
// 30 for the name, 2 for the closing marks, 6 for the two integers and 5 times 18 for the values,
// which makes 140.
TEST_F(CostFileFormTest, WrittenFileIsHeaderFormatLineAndOne140CharacterLinePerBlock) {
    ASSERT_EQ(writeTwoBlocks(pathOf("out.cst")), 0);

    // The texts keep their padding inside the quotes, so the numbers start at the same column
    // whatever the length of the id or name.
    const std::string electricity =
        "\"NS-EL23 \",\"NS electricity 2023 example   \",  1  1     0.0    10.830 99999.0     0.174"
        "     0.0     0.000     0.0     0.000     0.0     0.000";
    const std::string gas =
        "\"NS-NG23 \",\"NS natural gas 2023 example   \",  2  1     0.0    21.910    30.0    22.500"
        "    85.0    22.000 99999.0    21.750     0.0     0.000";
    EXPECT_EQ(electricity.size(), kBlockLineColumns);
    EXPECT_EQ(home.read("out.cst"),
              "    2     \"" + pathOf("out.cst") + "\"\r\n" +
                  "\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )~\"\r\n" + electricity + "\r\n" +
                  gas + "\r\n");
}

// The same file goes through the host's entry into a buffer and through the loader into the core's
// table. Mind the opposite conventions: fcstfun answers 0 for success, loadFuelCosts answers 1.
TEST_F(CostFileFormTest, WrittenFileReadsBackToTheSameBlocksThroughBothReaders) {
    ASSERT_EQ(writeTwoBlocks(pathOf("out.cst")), 0);

    auto read = std::make_unique<FcstrecRecord>();
    ASSERT_EQ(fcstfun(FCSTFUN_READ, pathOf("out.cst"), *read), 0);
    EXPECT_EQ(bufferBlock(*read, 1), kNovaScotiaElectricity);
    EXPECT_EQ(bufferBlock(*read, 2), kNovaScotiaGas);

    Chars<256> name = nameField("out.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(tableBlock(1), kNovaScotiaElectricity);
    EXPECT_EQ(tableBlock(2), kNovaScotiaGas);
}

TEST_F(CostFileFormTest, AnotherFormatOnLine2ThatReadsOneBlockPerLineIsHonoured) {
    // This layout has no quotes or commas and takes 134 columns: 8+1+30+1+2+2+90. The built-in
    // format would look for the id from column 2, so equal blocks prove that the file's own format
    // was used.
    const std::string ownFormat = "(a8,1x,a30,1x,i2,i2,10f9.3)";
    home.write("own.cst", costFile(2, "\"" + ownFormat + "~\"",
                                   {blockLine(kNovaScotiaElectricity, ownFormat),
                                    blockLine(kNovaScotiaGas, ownFormat)}));

    Chars<256> name = nameField("own.cst");
    ASSERT_EQ(loadFuelCosts(name), 1);
    EXPECT_EQ(tableBlock(1), kNovaScotiaElectricity);
    EXPECT_EQ(tableBlock(2), kNovaScotiaGas);
}

struct RefusedFormatLine {
    const char* why;
    std::string line;
};

class RefusedFormatLineTest : public FuelTest,
                              public ::testing::WithParamInterface<RefusedFormatLine> {};

TEST_P(RefusedFormatLineTest, BlocksAreReadWithTheBuiltInFormatAndTheRefusalIsLogged) {
    // The log is switched on before the read, since the refusal is reported during it.
    routeDiagnostics();
    home.write("odd.cst", costFile(2, GetParam().line, {blockLine(kNovaScotiaElectricity), blockLine(kNovaScotiaGas)}));
    auto buffer = std::make_unique<FcstrecRecord>();
    ASSERT_EQ(fcstfun(FCSTFUN_READ, pathOf("odd.cst"), *buffer), 0);
    EXPECT_EQ(bufferBlock(*buffer, 1), kNovaScotiaElectricity);
    EXPECT_EQ(bufferBlock(*buffer, 2), kNovaScotiaGas);
    EXPECT_NE(diagnostics().find("block format refused"), std::string::npos);
}

// Some of these are valid formats that do not fit one block on one line. With 4(f8.1,f10.3) only
// eight of the ten values are taken from the line, and the other two would come from the next
// block's line. In the last case 90 blanks push the descriptors past column 80, leaving an
// unclosed parenthesis.
INSTANTIATE_TEST_SUITE_P(
    LineTwo, RefusedFormatLineTest,
    ::testing::Values(
        RefusedFormatLine{"ATextTheReaderCannotRead", "\"(1x,a8,3x,a30,2x,2i3,5(f8.1,f10.3),'!')~\""},
        RefusedFormatLine{"TooFewValuesSoTheBlockSpillsOntoTheNextLine",
                          "\"(1x,a8,3x,a30,2x,2i3,4(f8.1,f10.3))~\""},
        RefusedFormatLine{"ANewLineInsideTheBlock", "\"(1x,a8,3x,a30/2x,2i3,5(f8.1,f10.3))~\""},
        RefusedFormatLine{"NumbersWhereTheTypesAre", "\"(1x,a8,3x,a30,2x,12f8.1)~\""},
        RefusedFormatLine{"TextsWhereTheValuesAre", "\"(1x,a8,3x,a30,2x,2i3,10a8)~\""},
        RefusedFormatLine{"NotAFormat", "\"del *.* ~\""},
        RefusedFormatLine{"Blank", ""},
        RefusedFormatLine{"NoClosingMarks", "\"(1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )"},
        RefusedFormatLine{"CutAt80Columns",
                          "\"(" + std::string(90, ' ') + "1x,a8,3x,a30,2x,2i3,5(f8.1,f10.3))~\""}),
    [](const ::testing::TestParamInfo<RefusedFormatLine>& info) { return info.param.why; });

// The quotes and the tilde become blanks instead of being removed, so the columns do not shift:
// the last parenthesis stays at index 43, and from index 44 on there are only blanks up to the
// full width.
TEST(BlockFormatOf, StandardLine2GivesTheBuiltInFormatWithItsMarksBlanked) {
    const std::string format = blockFormatOf(kStandardFormatLine);
    EXPECT_EQ(format.size(), kFormatLineColumns);
    EXPECT_EQ(format.substr(0, 47), " (1x,a8, 3x, a30, 2x, 2i3,   5(f8.1,f10.3) )   ");
    EXPECT_EQ(format.find_first_not_of(' ', 44), std::string::npos);
}

}  // namespace
}  // namespace ovt::testing
