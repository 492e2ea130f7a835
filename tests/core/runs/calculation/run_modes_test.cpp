// The calculation run by application mode on the reference house: rating
// runs that leave the entered inputs as entered, a refused house returned in
// its own units, a heating capacity the calculation had to raise, the
// research file, and the modes that calculate nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/file_contents.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/summr1.h"
#include "core/runs/calculation/calculation_run.h"
#include "core/services/config/language_file.h"
#include "core/services/units/units.h"
#include "reference_house_fixture.h"
#include "support/reference_house.h"
#include "support/text_file_lines.h"

namespace ovt {
namespace {

using RunModes = testing::ReferenceHouseTest;

// The inputs a rating or standard-input run replaces for its calculation.
struct Inputs {
    // now() fills these members by position, so a new one needs its value at the same place in the
    // braces there. One added after share and left out of that list would be zero in both copies
    // and compare equal without being checked.
    float TMAIN, TBSMNT, DHWUSE, BLDAY, BLXTRA, VNTACH, HRVSUP, setPoint, occupancy;
    int16_t VNTTYP, occupants, switch42;
    float share[12];

    // Reads the records as they stand at the call; a copy taken before CALRPT and one taken after
    // it show whether the run put back what it replaced.
    static Inputs now() {
        Inputs i{RAWDAT.TMAIN, RAWDAT.TBSMNT, RAWDAT.DHWUSE, RAWDAT.BLDAY, RAWDAT.BLXTRA, RAWDAT.VNTACH,
                 HRVDAT.HRVSUP, RAWDAT.GenDat(10), RAWDAT.OCCPCT(1), RAWDAT.VNTTYP, RAWDAT.GenDes(257),
                 RAWDAT.GenDes(42), {}};
        // Every fifth element holds a share: m = 1 reads GenDat(257), m = 2 GenDat(262) and m = 12
        // GenDat(312).
        for (int m = 1; m <= 12; ++m) i.share[m - 1] = RAWDAT.GenDat(257 + 5 * (m - 1));
        return i;
    }
    bool operator==(const Inputs&) const = default;  // member by member: the padding holds anything
};

TEST_F(RunModes, RatingRunsLeaveTheEnteredInputsAndNoHouseCopy) {
    // Set before the snapshot below, so that the run must give back exactly these values and not
    // those it calculates with.
    RAWDAT.TMAIN = 20.0f;
    RAWDAT.BLDAY = 18.0f;
    RAWDAT.GenDes(257) = 3;
    RAWDAT.programMode() = 2;
    // A file that already bears this name must be left alone. Content and write time are both
    // compared, as a rewrite with the same bytes would show only in the time.
    const std::filesystem::path planted = home.path() / "VKRatTmp.HDF";
    { std::ofstream(planted) << "not a house file"; }
    // The braces above have closed the stream by now; a later flush could move the time and fail
    // the last check.
    const auto plantedTime = std::filesystem::last_write_time(planted);
    Inputs before = Inputs::now();

    // CALRPT takes its argument by reference and may write a status to it, hence a variable; 3
    // asks for the run without the report.
    int32_t op = 3;
    CALRPT(op);
    ASSERT_GT(RAWDAT.resultsFlag(), 0);
    EXPECT_TRUE(Inputs::now() == before);
    EXPECT_EQ(RAWDAT.programMode(), 2);
    // The rating is the unrounded value taken to the nearest whole number, halves away from zero:
    // 82.5 would give 83.
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(78), std::round(RAWDAT.GenDat(123)));
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(71), RAWDAT.GenDat(78));
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(82), RAWDAT.GenDat(72)) << "the consumption of the case that counts";
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(93), FUELC01.FCTOT(6));
    EXPECT_GT(RAWDAT.GenDat(62), 0.0f) << "the target air change";
    EXPECT_EQ(testing::fileContents(planted), "not a house file");
    EXPECT_EQ(std::filesystem::last_write_time(planted), plantedTime);
}

// A tight house needs the additional ventilation and is rated on the re-run
// (case 1, with the flow it needed); a leaky one is rated on its base case.
TEST_F(RunModes, TheRatingCountsTheCaseTheHouseNeeds) {
    struct Case {
        float airChangeAt50Pa;
        int16_t caseNumber;
    };
    for (const Case c : {Case{0.8f, 1}, Case{12.0f, 2}}) {
        SCOPED_TRACE(c.airChangeAt50Pa);
        // Each case starts from the house built anew, because the run before it left its results
        // in the same records; the case's own values follow.
        testing::buildReferenceHouse();
        RAWDAT.AIR50P = c.airChangeAt50Pa;
        RAWDAT.programMode() = 2;
        ASSERT_GT(calculate(), 0);
        EXPECT_EQ(RAWDAT.GenDes(88), c.caseNumber);
        if (c.caseNumber == 1) {
            EXPECT_GT(RAWDAT.GenDat(79), 0.0f);
            // The added flow and the shortfall belong together: the flow is above zero because the
            // month's air change, GenDat(94), stayed under the target in GenDat(62).
            EXPECT_LT(RAWDAT.GenDat(94), RAWDAT.GenDat(62)) << "the critical month fell short of the target";
        } else {
            EXPECT_FLOAT_EQ(RAWDAT.GenDat(79), 0.0f);
        }
        EXPECT_EQ(RAWDAT.VNTTYP, 1) << "the house's own ventilation";
    }
}

// The project line's run markers: "VKNH" rates the house and gives it back
// its own mode, "GenVR" makes it a house-standard run, which it stays.
TEST_F(RunModes, RunMarkersChooseTheRatingRuns) {
    struct Case {
        const char* marker;
        int16_t modeAfter;
    };
    for (const Case c : {Case{"VKNH", 1}, Case{"GenVR", 7}}) {
        SCOPED_TRACE(c.marker);
        testing::buildReferenceHouse();
        // The fixture's destructor puts QEM005 back, so the marker does not reach the tests that
        // follow.
        QEM005.QemInfo6.assign(c.marker);
        RAWDAT.programMode() = 1;
        // No rounded rating can equal 0.5, so the check below passes only if the run wrote a new
        // one.
        RAWDAT.GenDat(78) = 0.5f;
        ASSERT_GT(calculate(), 0);
        EXPECT_EQ(RAWDAT.programMode(), c.modeAfter);
        EXPECT_FLOAT_EQ(RAWDAT.GenDat(78), std::round(RAWDAT.GenDat(123))) << "a rating was made";
        EXPECT_GT(RAWDAT.GenDat(62), 0.0f);
    }
}

TEST_F(RunModes, ReportKindsAndUnitsChoicesAreMapped) {
    struct Case {
        int32_t kind, expected;
    };
    // Kinds 1 to 3 are stored one lower, 5 becomes 3, and 4, 6 and 7 stay as they are, so the
    // mapping is no plain offset.
    for (const Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 4}, Case{5, 3}, Case{6, 6}, Case{7, 7}}) {
        SCOPED_TRACE(c.kind);
        DEVICE.IODFLT(5) = c.kind;
        // 0 lies just below the range and 5 just above it; both must come back as 4, with metric
        // output for this metric house.
        DEVICE.IODFLT(4) = c.kind == 1 ? 0 : 5;  // outside 1..4: the house's own units
        ASSERT_EQ(calculate(), 1);
        EXPECT_EQ(RAWDAT.GenDes(322), c.expected);
        EXPECT_EQ(DEVICE.IODFLT(4), 4);
        EXPECT_EQ(RAWCHR.OUTUNT(1), 'M');
    }
}

TEST_F(RunModes, ARunWithItsReportOpensAndClosesTheReport) {
    FILNAM.LSTHSE.assign((home.path() / "ref.hdf").string());
    int32_t op = 1;
    CALRPT(op);
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
    // A run that goes through leaves op as it was passed, whereas a refused house changes it.
    EXPECT_EQ(op, 1);
    EXPECT_EQ(DEVICE.RPTTYP, 1);
    EXPECT_EQ(RAWCHR.IUNITS(1), 'M');
}

TEST_F(RunModes, ARefusedImperialHouseComesBackInItsUnits) {
    ::CVUNIT("M", 1, "I", 1);
    // The letter must agree with the converted values: left at M, the run would take 69.8 F for a
    // Celsius set point.
    RAWCHR.IUNITS.assign("I");
    const float tmain = RAWDAT.TMAIN, volume = RAWDAT.HSEVOL;
    RAWDAT.HSEVOL = 1.0f;  // smaller than its zones: the house check refuses it
    int32_t op = 3;
    CALRPT(op);
    EXPECT_NE(op, 3) << "op receives the house check's status";
    EXPECT_EQ(RAWDAT.resultsFlag(), 0);
    EXPECT_EQ(RAWCHR.IUNITS(1), 'I');
    // The set point may go to metric and back, so it is compared within a few units of the last
    // place, not bit for bit.
    EXPECT_FLOAT_EQ(RAWDAT.TMAIN, tmain);
    RAWDAT.HSEVOL = volume;
}

TEST_F(RunModes, AnImperialHouseIsCalculatedInMetricAndReportsInItsUnits) {
    ASSERT_EQ(calculate(), 1);
    // Copied now, because the imperial run writes its own figures over the same elements.
    const float electricity = RAWDAT.GenDat(72), gas = RAWDAT.GenDat(73), total = RAWDAT.GenDat(77);
    testing::buildReferenceHouse();
    ::CVUNIT("M", 1, "I", 1);
    RAWCHR.IUNITS.assign("I");
    const float tmain = RAWDAT.TMAIN;
    ASSERT_EQ(calculate(), 1);
    EXPECT_EQ(RAWCHR.IUNITS(1), 'I');
    EXPECT_FLOAT_EQ(RAWDAT.TMAIN, tmain);
    // 21 C x 1.8 + 32 = 69.8 F. This shows that the house really was imperial before the run;
    // otherwise the comparison above would prove nothing about units.
    EXPECT_NEAR(tmain, 69.8f, 0.01f);
    EXPECT_NEAR(RAWDAT.GenDat(72), electricity, 1e-3f * electricity) << "kWh in both";
    EXPECT_NEAR(RAWDAT.GenDat(73), gas * CONDAT.CNVFAC(16) * 0.1f, 2e-3f * gas);
    // The factor 1000 takes GJ to the MJ that CNVFAC(12) converts: 100 GJ are 100000 MJ, or about
    // 94.8 million BTU.
    EXPECT_NEAR(RAWDAT.GenDat(77), total * 1000.0f * CONDAT.CNVFAC(12), 2e-3f * total) << "GJ to million BTU";
}

TEST_F(RunModes, ACapacityTheCalculationRaisedIsFlagged) {
    RAWDAT.HTGCAP = 1.0f;
    int32_t op = 3;
    CALRPT(op);
    EXPECT_EQ(RAWDAT.resultsFlag(), -522);
    // The capacity used takes the place of the entered 1 kW, so the house now holds the design
    // value of GenDat(56).
    EXPECT_FLOAT_EQ(RAWDAT.HTGCAP, RAWDAT.GenDat(56));
    EXPECT_TRUE(shownBox("design capacity used:"));
    EXPECT_GT(SUMMR1.SPCON, 0.0f) << "the results of the run stay for the caller to show";
}

// The capacities of the raise are told in the house's units, written out
// whole, never as a field of asterisks ("design capacity used:******** kW"),
// in either language.
TEST_F(RunModes, ARaisedCapacityIsToldInTheHousesUnitsWithoutAsterisks) {
    struct Case {
        char units;
        int32_t language;
        float entered;  // kW, or Btu/h in an imperial house
        const char *told, *unit;
    };
    // Kilowatts are written with two decimals, Btu/h with none. The French literals are split
    // after \xe9 because the e that follows is a hexadecimal digit and would be read as part of
    // the escape.
    const Case cases[] = {
        {'M', 0, 1.0f, "Heating capacity entered: 1.00 kW; design capacity used: ", " kW."},
        {'I', 0, 1000.0f, "Heating capacity entered: 1000 Btu/h; design capacity used: ", " Btu/h."},
        {'I', 1, 1000.0f, "Puissance de chauffage entr\xe9""e : 1000 Btu/h; puissance de calcul utilis\xe9""e : ", " Btu/h."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told);
        testing::buildReferenceHouse();
        if (c.units != 'M') {
            ::CVUNIT("M", 1, "I", 1);
            RAWCHR.IUNITS.assign("I");
        }
        DEVICE.IODFLT(6) = c.language;
        // Called after each change of IODFLT(6), here and at the end, so that the texts follow the
        // language chosen.
        PREFER();
        boxes.clear();
        RAWDAT.HTGCAP = c.entered;
        int32_t op = 3;
        CALRPT(op);
        EXPECT_EQ(RAWDAT.resultsFlag(), -522);
        const std::vector<testing::ShownBox>& shown = boxes.shown();
        // The run may show other boxes too, so the one wanted is found by its text and not by its
        // position.
        const auto box = std::find_if(shown.begin(), shown.end(),
                                      [&](const testing::ShownBox& b) { return b.text.find(c.told) != std::string::npos; });
        // ASSERT, since the lines below dereference box, which must not be the end iterator.
        ASSERT_NE(box, shown.end());
        EXPECT_EQ(box->text.find('*'), std::string::npos) << box->text;
        // What is left starts with the capacity used; stof reads the number and stops at the unit,
        // so " kW." does not disturb it.
        const std::string used = box->text.substr(box->text.find(c.told) + std::strlen(c.told));
        EXPECT_GT(std::stof(used), c.entered) << used;
        EXPECT_NE(used.find(c.unit), std::string::npos) << used;
    }
    DEVICE.IODFLT(6) = 0;
    PREFER();
}

TEST_F(RunModes, TheSwitchFileAsksForTheResearchFile) {
    { std::ofstream(home.path() / "gs2000.ovt") << "\n"; }
    int32_t op = 3;
    CALRPT(op);
    ASSERT_EQ(RAWDAT.resultsFlag(), 1);
    const std::vector<std::string> lines = testing::crlfLines(testing::fileContents(home.path() / "GS2000.DAT"), "GS2000.DAT");
    // One heading line and twelve months.
    ASSERT_EQ(lines.size(), 13u);
    EXPECT_EQ(lines[0].size(), 40u) << "(2(F10.1,F10.3))";
    for (int m = 1; m <= 12; ++m) {
        SCOPED_TRACE(m);
        // 3 + 2 + 4 x 10 = 45 characters, so the first real stands at offset 5, after the month
        // and two blanks.
        ASSERT_EQ(lines[m].size(), 45u) << "(I3,2X,4F10.1)";
        EXPECT_EQ(std::stoi(lines[m].substr(0, 3)), m);
        // kWh x 3.6 gives MJ: 1000 kWh are written as 3600.0. One decimal rounds by up to 0.05,
        // and the rest of the tolerance is for float arithmetic.
        EXPECT_NEAR(std::stof(lines[m].substr(5, 10)), HEATPM.HTLODM(m) * 3.6f, 0.051f);
    }
}

TEST_F(RunModes, AStandardInputRunCalculatesThemAndPutsTheEnteredOnesBack) {
    RAWDAT.programMode() = 4;
    const Inputs before = Inputs::now();
    ASSERT_EQ(calculate(), 1);
    // 12 kWh a day x 365 x 3.6 = 15768 MJ. The 12 is written out because BLDAY holds the entered
    // value again once the run is over.
    EXPECT_NEAR(SUMMR1.ENDUSE(1), 1314.0f * 12.0f, 0.5f) << "the half base load of mode 4";
    EXPECT_TRUE(Inputs::now() == before);
    EXPECT_EQ(RAWDAT.programMode(), 4);
}

TEST_F(RunModes, RunsThatCalculateNothingLeaveNoResults) {
    // Earlier results must not look current after a run that made none.
    RAWDAT.resultsFlag() = 1;
    RAWDAT.programMode() = 6;
    const Inputs before = Inputs::now();
    int32_t op = 3;
    CALRPT(op);
    EXPECT_EQ(RAWDAT.resultsFlag(), 0);
    EXPECT_TRUE(shownBox("Wrong App Mode"));
    EXPECT_TRUE(Inputs::now() == before);

    // A "Garage" project runs the building heat balance, which completes.
    testing::buildReferenceHouse();
    // Cleared first, so that the 1 expected below can only come from this run; the refused runs
    // start from 1 for the same reason.
    RAWDAT.resultsFlag() = 0;
    QEM005.QemInfo5.assign("Garage");
    op = 3;
    CALRPT(op);
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
    // Blanked so that the dryer case below is not taken for a Garage project as well.
    QEM005.QemInfo5.blank();

    // A gas dryer vented indoors is refused by the base loads.
    testing::buildReferenceHouse();
    RAWDAT.resultsFlag() = 1;
    RAWDAT.GenDes(125) = 1;
    RAWDAT.APLFUL(2) = 2;
    RAWDAT.GenDes(27) = 3;
    op = 3;
    CALRPT(op);
    EXPECT_EQ(RAWDAT.resultsFlag(), 0);
    EXPECT_TRUE(shownBox("NOT ALLOWED TO VENT GAS DRYER"));
}

TEST_F(RunModes, AResearchFileThatMayNotBeWrittenKeepsItsContent) {
    { std::ofstream(home.path() / "GS2000.OVT") << "\n"; }
    const std::filesystem::path research = home.path() / "GS2000.DAT";
    { std::ofstream(research) << "kept"; }
    // Without a further option the call replaces all permissions, which leaves the file readable
    // and not writable.
    std::filesystem::permissions(research, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                               std::filesystem::perms::others_read);
    // EXPECT and not ASSERT: a failed ASSERT would leave the test before the write permission is
    // given back.
    EXPECT_EQ(calculate(), 1) << "the run goes on";
    EXPECT_EQ(testing::fileContents(research), "kept");
    // Windows does not delete a read-only file, so the permission is added back before the test
    // ends.
    std::filesystem::permissions(research, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

TEST_F(RunModes, AModeOutsideTheRangeRunsTheAnnualCalculation) {
    RAWDAT.programMode() = 8;
    RAWDAT.GenDat(145) = 0.005f;
    int32_t op = 3;
    CALRPT(op);
    // Mode 8 is replaced for good, unlike mode 4, which a run puts back, and mode 6, which is
    // refused.
    EXPECT_EQ(RAWDAT.programMode(), 1);
    EXPECT_EQ(RAWDAT.resultsFlag(), 1);
    // The 0.005 entered above does not survive the run, which sets 0.3 in its place.
    EXPECT_FLOAT_EQ(RAWDAT.GenDat(145), 0.3f);
}

}  // namespace
}  // namespace ovt
