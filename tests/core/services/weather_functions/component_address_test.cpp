#include <gtest/gtest.h>

#include <string>

#include "core/records/ctlchr.h"
#include "core/services/weather_functions/component_address.h"

namespace ovt::testing {
namespace {

class ComponentAddress : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = CTLCHR;
        CTLCHR.HSELET.assign("ABCDCMDBVPFS");  // house-type letters, then the component letters
    }
    void TearDown() override { CTLCHR = saved_; }

private:
    CtlchrRecord saved_;
};

TEST_F(ComponentAddress, CodesAreParsedIntoKindAndEntry) {
    constexpr int32_t kUnchanged = 99;
    const struct {
        const char* code;
        bool invalid;
        int32_t kind;
        int32_t entry;
    } cases[] = {
        {"M12", false, 2, 12},        {"C1 ", false, 1, 1},
        {"B64", false, 10, 64},                              // the fourth letter is kind 10
        {"P07", false, 15, 7},                               // the sixth letter is kind 15
        {"S9 ", false, 8, 9},         {"m7 ", false, 2, 7},  // lower case counts
        {"M 5", false, 2, 5},  // a blank in the number counts for nothing
        {"B65", true, 10, 65},        {"M00", true, 2, 0},  // components are numbered from 1
        {"MA1", true, 2, 0},                                // not a number
        {"M0 ", true, 2, kUnchanged}, {"MX ", true, 2, kUnchanged},
        {"M  ", true, 2, kUnchanged}, {"X12", true, 0, kUnchanged},
        {"1M2", true, 0, kUnchanged},
    };
    for (const auto& c : cases) {
        Chars<3> code = chars<3>(c.code);
        int32_t kind = -1;
        int32_t entry = kUnchanged;
        EXPECT_EQ(CMPADR(code, kind, entry), c.invalid) << c.code;
        EXPECT_EQ(kind, c.kind) << c.code;
        EXPECT_EQ(entry, c.entry) << c.code;
    }
}

TEST_F(ComponentAddress, TheCodeIsUpperCasedInPlace) {
    Chars<3> code = chars<3>("f3");
    int32_t kind = 0;
    int32_t entry = 0;
    EXPECT_FALSE(CMPADR(code, kind, entry));
    EXPECT_EQ(std::string(code.view()), "F3 ");
    EXPECT_EQ(kind, 7);
}

}  // namespace
}  // namespace ovt::testing
