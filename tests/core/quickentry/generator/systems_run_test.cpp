// The systems steps as a whole: the identification texts and general
// switches, and the weather station that ends the run when it cannot be
// loaded.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/heatpm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/services/alerts/diagnostic_router.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {
namespace {

using SystemsRunTest = SystemsTest;

// "Mmm dd/yy ": the date part as the date-and-time service writes it.
bool isDateStamp(std::string_view date) {
    const std::string_view months = "JanFebMarAprMayJunJulAugSepOctNovDec";
    // The length test comes first because the later terms index up to date[9]. The first digit of
    // the day, date[4], is not tested, so a blank there is accepted. The casts are needed since
    // std::isdigit is undefined for negative char values.
    return date.size() == 10 && months.find(date.substr(0, 3)) % 3 == 0 && date[3] == ' ' && date[6] == '/' &&
           std::isdigit(static_cast<unsigned char>(date[5])) && std::isdigit(static_cast<unsigned char>(date[7])) &&
           std::isdigit(static_cast<unsigned char>(date[8])) && date[9] == ' ';
}

TEST_F(SystemsRunTest, IdentificationTexts) {
    ASSERT_EQ(buildSystems(), 1);
    const std::string company(RAWCHR.Company.view());
    // The first 19 characters are the program's name and the next 10 the date, which must be the
    // same text as the report date, so both come from one stamp.
    EXPECT_EQ(company.substr(0, 19), "GVDEP Lumiva gen3 -");
    EXPECT_EQ(company.substr(19, 10), std::string(REPTCHC.RPTDAT.view()));
    EXPECT_TRUE(isDateStamp(company.substr(19, 10))) << company;
    EXPECT_EQ(RAWCHR.HseId0(3).view(), chars<30>("DHW man").view());
    EXPECT_EQ(RAWCHR.HseId0(4).view(), chars<30>("DHW mod").view());
}

TEST_F(SystemsRunTest, RatingApplication) {
    struct Case {
        int32_t opt165, opt62, edition;
        int16_t application, variant;
    };
    const Case cases[] = {
        {3, 1, 0, 3, 2},   // QemOpt(165) first
        {0, 1, 0, 1, 2},   // else QemOpt(62)
        {0, 0, 0, 1, 2},   // neither: by the edition
        {0, 0, 5, 2, 2},
        {0, 0, 11, 2, 2},
        {4, 0, 0, 2, 1},   // 4 is 2 of the other variant
        {5, 0, 0, 3, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.opt165 << " " << c.opt62 << " " << c.edition);
        // All three inputs are set for each case because the build writes its result back to
        // QemOpt(62). Without that, the 1 left by the third case would win over edition 5 in the
        // fourth and give application 1 instead of 2.
        opt(165) = c.opt165;
        opt(62) = c.opt62;
        DEVICE.IODFLT(17) = c.edition;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_EQ(RAWDAT.programMode(), c.application);
        EXPECT_EQ(opt(62), c.application);
        EXPECT_EQ(opt(162), c.variant);
        EXPECT_EQ(RAWDAT.GenDes(166), c.variant);
    }
}

TEST_F(SystemsRunTest, HouseAndWallClasses) {
    struct Case {
        int32_t attachment, walls;
        int16_t houseType, designClass, wallClass;
    };
    // The house type follows the attachment: both end units give 6 and the middle unit 8. The
    // other two classes follow the wall choice and change at different places: going from 6 to 7
    // moves both, while 10 to 11 changes the design class from 8 to 6 and leaves the wall class at
    // 3.
    const Case cases[] = {
        {1, 1, 1, 1, 1}, {2, 6, 6, 1, 2}, {3, 7, 6, 2, 3}, {4, 10, 8, 8, 3}, {1, 11, 1, 6, 3}, {1, 15, 1, 6, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.attachment << " " << c.walls);
        opt(4) = c.attachment;
        opt(17) = c.walls;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_EQ(RAWDAT.GenDes(1), c.houseType);
        EXPECT_EQ(RAWDAT.GenDes(3), c.designClass);
        EXPECT_EQ(RAWDAT.GenDes(4), c.wallClass);
        // The expected mass is read from the same table by wall class, so this checks the lookup
        // and not the table's numbers.
        EXPECT_FLOAT_EQ(CALDAT.MASSTB, CONDAT.wallClassValues(c.wallClass));
    }
}

TEST_F(SystemsRunTest, GeneralSwitches) {
    // A year set beforehand shows that a choice of 0 writes nothing; the second run then proves
    // that 1975 replaces it.
    RAWDAT.GenDes(7) = 1990;
    opt(2) = 0;
    opt(29) = 1;
    opt(30) = 1;
    opt(31) = 2;
    opt(38) = 1;
    opt(108) = 1;
    // These temperatures differ from the 21 and 19 of the fixture, so a match shows that the typed
    // values were passed on.
    rel(7) = 20.5f;
    rel(8) = 18.0f;
    opt(9) = 3;
    ASSERT_EQ(buildSystems(), 1);
    RawdatRecord& r = RAWDAT;
    EXPECT_EQ(r.GenDes(7), 1990) << "no year built leaves the year as it was";
    EXPECT_EQ(r.GenDes(5), 1);
    EXPECT_EQ(r.GenDes(18), 1);
    EXPECT_EQ(r.GenDes(19), 1);
    EXPECT_EQ(r.GenDes(22), 2);
    EXPECT_EQ(r.GenDes(69), 3);
    EXPECT_FLOAT_EQ(r.TMAIN, 20.5f);
    EXPECT_FLOAT_EQ(r.TBSMNT, 18.0f);
    opt(2) = 1975;
    opt(38) = 4;
    opt(108) = 3;
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_EQ(r.GenDes(7), 1975);
    EXPECT_EQ(r.GenDes(5), 3);
    EXPECT_EQ(r.GenDes(19), 2) << "no air conditioner";
}

TEST_F(SystemsRunTest, StationIsLoaded) {
    ASSERT_EQ(buildSystems(), 1);
    EXPECT_EQ(RAWDAT.WTHRF, kOttawaAirport);
    // The region expected is the one the weather directory gives for the station, the same source
    // the fixture used for QemOpt(1); station and region have to agree for the load to succeed.
    EXPECT_EQ(RAWDAT.WTHREG, DIRWTH.LOCREG(kOttawaAirport));
    EXPECT_EQ(DEVICE.IODFLT(9), kOttawaAirport);
    EXPECT_EQ(RAWCHR.WTHCTY.view(), DIRWTHC.CTYNAM(kOttawaAirport).view());
}

// A station out of range or unreadable ends the run with a box naming it;
// the texts and switches before it are written, the heating is not.
TEST_F(SystemsRunTest, StationThatCannotBeLoadedEndsTheRun) {
    struct Case {
        const char* name;
        int32_t station, region;
        const char* box;
    };
    const int32_t count = DIRWTH.NUMCTY;
    const int32_t region = DIRWTH.LOCREG(kOttawaAirport);
    // The first two cases lie just outside the range 1 to NUMCTY and are stopped by the range
    // check. The third has a valid station, passes that check and fails in the load itself, hence
    // the different box text.
    const Case cases[] = {
        {"station 0", 0, region, " WTHRF out of Range =    0"},
        {"past the library", count + 1, region, " WTHRF out of Range ="},
        {"in a region the library lacks", kOttawaAirport, 99, " LODWTH error "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Boxes from the previous case would otherwise break the count of exactly one below.
        boxes.clear();
        opt(36) = c.station;
        opt(1) = c.region;
        // Two markers show how far the run got: the "?" must survive because the heating steps are
        // not reached, and the blanked company text must be filled again because it is written
        // before the weather.
        RAWCHR.HTPUMP.assign("?");
        RAWCHR.Company.blank();
        EXPECT_EQ(buildSystems(), 0);
        ASSERT_EQ(boxTexts().size(), 1u);
        EXPECT_NE(boxTexts()[0].find(c.box), std::string::npos) << boxTexts()[0];
        EXPECT_NE(boxTexts()[0].find(std::to_string(c.station)), std::string::npos);
        // The station number is stored even when it is refused.
        EXPECT_EQ(RAWDAT.GenDes(320), c.station);
        EXPECT_NE(RAWCHR.Company(1), ' ') << "written before the weather";
        EXPECT_EQ(RAWCHR.HTPUMP(1), '?') << "nothing after it";
    }
}

TEST_F(SystemsRunTest, KnownAnnualValue) {
    struct Case {
        int32_t choice, wasMetric;
        float metric, imperial, value;
        int32_t kept;
    };
    // wasMetric picks the source: QemRel(69) as it stands, or QemRel(70) times 0.0002930711, so
    // 30000000 becomes about 8792.13. A value as small as 0.05 is still stored, but the choice
    // falls back to 2. Choice 3 also ends as 2 and stores nothing.
    const Case cases[] = {
        {1, 1, 9000.0f, 0.0f, 9000.0f, 1},
        {1, 0, 0.0f, 30000000.0f, 30000000.0f * 0.0002930711f, 1},
        {1, 1, 0.05f, 0.0f, 0.05f, 2},
        {3, 1, 9000.0f, 0.0f, -1.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // No case yields -1 as a real value, so finding it afterwards means the build left the
        // field alone.
        RAWDAT.HTGCAP = -1.0f;
        opt(49) = c.choice;
        rel(69) = c.metric;
        rel(70) = c.imperial;
        state.wasMetric = c.wasMetric;
        ASSERT_EQ(buildSystems(), 1);
        EXPECT_FLOAT_EQ(RAWDAT.HTGCAP, c.value);
        // GenDat(55) is compared just when a value was stored, since it is not preset here and
        // could hold anything otherwise.
        if (c.value >= 0) {
            EXPECT_FLOAT_EQ(RAWDAT.GenDat(55), c.value);
        }
        // The build replaces the choice with 1 or 2 and copies it to GenDes(71), which is why each
        // case sets QemOpt(49) afresh.
        EXPECT_EQ(opt(49), c.kept);
        EXPECT_EQ(RAWDAT.GenDes(71), c.kept);
    }
}

// With diagnostics on, the steps write their lines through the router,
// each taking the values its format asks for.
TEST_F(SystemsRunTest, DiagnosticLines) {
    home.write("ROutStr.Ovt", "");
    // Resetting before the run keeps router state from earlier tests out of this one, and the
    // reset after reading the log does the same for the tests that follow.
    resetDiagnosticRouter();
    DEVICE.IODFLT(42) = 1;
    opt(38) = 2;   // an air conditioner
    opt(4) = 4;    // middle of a row
    opt(10) = 3;   // an oil furnace, type 2
    opt(11) = 3;
    rel(11) = 80.0f;
    opt(44) = 1;
    ASSERT_EQ(buildSystems(), 1);
    const std::string log = home.read("ROutStr.Txt");
    resetDiagnosticRouter();
    // The choices above return in these lines: attachment 4 as house type 8, the oil furnace as 3
    // and 2 with its 80.0, and the air conditioner as 2. Column widths count, so blanks must match
    // exactly. The city name and station count are read from the records after the run because
    // they depend on the weather library.
    for (const std::string& line : {std::string(" LVbuild House type    8    4\r\n"),
                                   " BuildQ LODWTH ok = N" + std::string(RAWCHR.WTHCTY.view()) + "  55 " +
                                       std::to_string(DIRWTH.NUMCTY) + "\r\n",
                                   std::string(" LVbuild EFF/AFUE  3  2  1  1    80.0    80.0   T\r\n"),
                                   std::string(" LVbuild FdDflt Debug   3   5   2   127.0\r\n"),
                                   std::string(" A/C SysY   2  Y\r\n")}) {
        // Each line is searched for on its own, so neither the order of the lines nor other output
        // between them matters.
        EXPECT_NE(log.find(line), std::string::npos) << line << "\nin\n" << log;
    }
}

}  // namespace
}  // namespace ovt::testing
