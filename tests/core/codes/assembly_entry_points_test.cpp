/*
 * Exercises the two ways into the layer calculation. NCALLAYX takes raw arrays and fixed-length
 * text from a host program; it screens the code, converts imperial arguments and puts the message
 * level back. CALLAYH takes a component's type and entry and finds the lintel in the house records
 * itself. The tests tell the paths apart by the value returned and by the boxes shown.
 */
#include "core/codes/assembly_entry_points.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "construction_fixture.h"
#include "core/codes/assembly_resistance.h"
#include "core/records/device.h"

namespace ovt {
namespace {

class EntryPoints : public testing::ConstructionCodesTest {
protected:
    // NCALLAYX must leave this message level as it found it, so the tests look for the 3 again
    // after their calls.
    EntryPoints() { DEVICE.IODFLT(7) = 3; }

    // The texts are passed as bare pointers, so each is padded to its full length: 10 characters
    // for the code, 16 for the lintel and the name. The third real goes in as 7.5 and comes back
    // as the result, so an unchanged 7.5 means nothing was calculated.
    float hostRsi(std::string code, int32_t units, float gross, float height, float perimeter) {
        integers = {2, 1, 2, 0, 1, 4, 0, units};
        reals = {gross, gross, result, height, perimeter, 0.0f, 0.0f, 0.0f};
        code.resize(10, ' ');
        int32_t crawl = 0;
        std::string lintel(16, ' '), name(16, '\0');
        lintel.replace(0, 3, "N/A");
        NCALLAYX(integers.data(), reals.data(), &crawl, code.data(), lintel.data(), name.data());
        return reals[2];
    }

    std::array<int32_t, 8> integers{};
    std::array<float, 8> reals{};
    float result = 7.5f;
};

TEST_F(EntryPoints, NcallayxScreensTheCodeAndRestoresTheMessageLevel) {
    EXPECT_FLOAT_EQ(hostRsi("0000000000", 1, 20.0f, 2.4f, 8.0f), 7.5f);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_FLOAT_EQ(hostRsi("12 1230140", 1, 20.0f, 2.4f, 8.0f), 0.0f);
    EXPECT_EQ(shownWith("NCALLAYX - ignoring User LayCode=12 1230140"), 1);
    EXPECT_EQ(shownWith("There is a blank character at position   3"), 1);
    boxes.clear();
    // A user code whose first blank is at position 5 is calculated.
    userCode(1, "11AB 00000", 1);
    layer(1, 1, 5, "MLA23", 0.001f, 100.0f);
    // 100 mm x 0.001 gives RSI 0.1, and the two surface films add 0.12 + 0.037 = 0.157.
    EXPECT_NEAR(hostRsi("11AB 00000", 1, 20.0f, 2.4f, 8.0f), 0.1f + 0.157f, 1e-5f);
    // A host's NUL ends the code like blanks.
    userCode(2, "11CD", 1);
    layer(2, 1, 5, "MLA23", 0.002f, 100.0f);
    EXPECT_NEAR(hostRsi(std::string("11CD") + std::string(6, '\0'), 1, 20.0f, 2.4f, 8.0f), 0.2f + 0.157f, 1e-5f);
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_EQ(DEVICE.IODFLT(7), 3);
    // A malformed first character passes the -2.34 through.
    EXPECT_FLOAT_EQ(hostRsi("5211230140", 1, 20.0f, 2.4f, 8.0f), kMalformedCode);
    EXPECT_EQ(DEVICE.IODFLT(7), 3);
}

TEST_F(EntryPoints, ImperialArgumentsAreConvertedAndTheResultIsAnRValue) {
    // These are 100 ft2, 8 ft and 10 ft in metric units, so both calls describe the same wall. RSI
    // 1 is R 5.678263.
    const float metric = hostRsi("1211230140", 1, 9.290304f, 2.4384f, 3.048f);
    for (const int32_t units : {2, 3}) {
        const float imperial = hostRsi("1211230140", units, 100.0f, 8.0f, 10.0f);
        EXPECT_NEAR(imperial, metric * 5.678263f, 1e-3f) << units;
    }
}

TEST_F(EntryPoints, CallayhTakesTheLintelOfTheWallKind) {
    AssemblyArguments arguments;
    // The opening is 0.9 x 1.2 = 1.08 m2, which is the gap between the gross and net areas passed
    // below, as in 19.2 - 18.12.
    ROOMDAT.OPNWID(1) = 900.0f;
    ROOMDAT.OPNHGT(1) = 1200.0f;
    for (int j : {1, 2}) {
        RAWDAT.CmpRel(10, 1, j) = 2.4f;
        RAWDAT.CmpRel(10, 2, j) = 8.0f;
        RAWDAT.CmpRel(15, 1, j) = 1.2f;
        RAWDAT.CmpRel(15, 2, j) = 8.0f;
        // An unknown lintel makes the call fail and "000" lets it succeed, so each result shows
        // which of the three rows was read.
        RAWCHR.LinCod(1, j).assign("Lxx");  // an unknown user lintel
        RAWCHR.LinCod(2, j).assign("000");
        RAWCHR.LinCod(3, j).assign("Lxx");
    }
    // A basement wall takes the lintel its foundation check copied to it.
    EXPECT_GT(CALLAYH(arguments, 10, 1, "1211230140", 2, 1, 19.2f, 18.12f), 0.0f);
    RAWCHR.LinCod(2, 1).assign("Lxx");
    EXPECT_FLOAT_EQ(CALLAYH(arguments, 10, 1, "1211230140", 2, 1, 19.2f, 18.12f), kReportedFailure);
    EXPECT_FLOAT_EQ(CALLAYH(arguments, 2, 2, "1211230140", 2, 1, 19.2f, 18.12f), kReportedFailure);
    // A pony wall takes the third lintel of the entry it names; one outside 1..64 gives "000".
    RAWDAT.LinRef(1) = int16_t{2};
    EXPECT_FLOAT_EQ(CALLAYH(arguments, 15, 1, "1211230140", 2, 1, 9.6f, 8.52f), kReportedFailure);
    RAWDAT.LinRef(1) = int16_t{70};
    EXPECT_GT(CALLAYH(arguments, 15, 1, "1211230140", 2, 1, 9.6f, 8.52f), 0.0f);
    // Type 27 and entry 65 each lie one past the range, and are refused with the value of a
    // malformed code although the code is valid.
    EXPECT_FLOAT_EQ(CALLAYH(arguments, 27, 1, "1211230140", 2, 0, 9.6f, 9.6f), kMalformedCode);
    EXPECT_FLOAT_EQ(CALLAYH(arguments, 2, 65, "1211230140", 2, 0, 9.6f, 9.6f), kMalformedCode);
}

}  // namespace
}  // namespace ovt
