/*
 * Checks the text BSMCFG writes for a foundation configuration: a title with its name, then the
 * message of each feature code, or two error lines for a number out of range. The lines have a
 * fixed width and no terminators, so describe() cuts the buffer into lines and line() pads the
 * expected ones. The configuration count and names are global records, which the fixture changes
 * and puts back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/codes/construction_fixture.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/parm.h"
#include "core/services/params/foundation_configurations.h"
#include "core/services/texts/text_store.h"

namespace ovt {
namespace {

class FoundationDescription : public testing::ConstructionCodesTest {
protected:
    FoundationDescription() {
        // A table built earlier for another NPARM must not be used here. The destructor resets it
        // again for the same reason, after restoring the records.
        resetFoundationConfigurations();
        DIRWTH.NPARM = 8;
        PARMCH.PRMNAM(1).assign("BCIN_1");
    }
    ~FoundationDescription() override {
        DIRWTH.NPARM = nparm_;
        PARMCH = *parmch_;
        resetFoundationConfigurations();
    }

    std::vector<std::string> describe(int32_t set, int32_t& status, int32_t& n) {
        // The fill character shows which lines BSMCFG left alone.
        std::string text(10 * kDescriptionLineSize, '#');
        n = -1;
        BSMCFG(&set, &n, text.data(), &status);
        std::vector<std::string> lines;
        for (int32_t l = 0; l < 10; ++l) lines.push_back(text.substr(l * kDescriptionLineSize, kDescriptionLineSize));
        return lines;
    }

    static std::string line(std::string_view value) {
        std::string s(value);
        s.resize(kDescriptionLineSize, ' ');
        return s;
    }

private:
    // These copies are taken before the constructor's body runs, so they hold the records as they
    // were before the fixture changed them.
    int32_t nparm_ = DIRWTH.NPARM;
    std::unique_ptr<ParmchRecord> parmch_ = std::make_unique<ParmchRecord>(PARMCH);
};

TEST_F(FoundationDescription, TitleAndOneLinePerFeature) {
    int32_t status = -1;
    int32_t n = 0;
    const auto lines = describe(1, status, n);  // codes 1, 14, 18, 21
    EXPECT_EQ(status, 0);
    // The title counts too: 1 + 4 codes = 5. The message number is 12000 plus the code, so code 14
    // gives 12014.
    ASSERT_EQ(n, 5);
    EXPECT_EQ(lines[0], line("Foundation configuration BCIN_1"));
    EXPECT_EQ(lines[1], line(messageText(12001)));
    EXPECT_EQ(lines[2], line(messageText(12014)));
    EXPECT_EQ(lines[4], line(messageText(12021)));
    EXPECT_EQ(lines[5], std::string(kDescriptionLineSize, '#'));
}

TEST_F(FoundationDescription, ABadNumberIsRefusedWithItsTwoErrorLines) {
    // 0 and 9 lie just outside 1 to 8. The status is not the same for every bad number: 300 comes
    // back as 300.
    for (const auto& [set, expected] : {std::pair{0, 234}, std::pair{9, 234}, std::pair{300, 300}}) {
        int32_t status = -1;
        int32_t n = 0;
        const auto lines = describe(set, status, n);
        EXPECT_EQ(status, expected) << set;
        EXPECT_EQ(n, 2);
        EXPECT_EQ(lines[0], line("ERROR in call to BSMCFG"));
        // The number is right-aligned in five columns: four blanks before one digit, two before
        // three.
        EXPECT_EQ(lines[1], line(" Nparm, iBsm    8" + std::string(set >= 100 ? "  " : "    ") + std::to_string(set) +
                                 " <--Bad iBsm"));
    }
}

TEST_F(FoundationDescription, AConfigurationWithoutFeaturesKeepsOnlyItsTitle) {
    DIRWTH.NPARM = 146;
    PARMCH.PRMNAM(146).assign("EMPTY");
    int32_t status = -1;
    int32_t n = 0;
    // Set 146, the last of the shipped lists, has no feature codes.
    const auto lines = describe(146, status, n);
    // The count is 0 and the status 234 although the title has been written, so a count of 0 does
    // not mean an untouched buffer.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(status, 234);
    EXPECT_EQ(lines[0], line("Foundation configuration EMPTY"));
}

}  // namespace
}  // namespace ovt
