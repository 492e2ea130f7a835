// The checks at the start of a calculation run: the program mode the
// edition offers, and the F326 ventilation capacity check.
#include "core/runs/run_checks/run_checks.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/calc/calc_fixture.h"
#include "core/house/house_snapshot.h"
#include "core/house/new_house.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/economics.h"
#include "core/records/hrvdat.h"
#include "core/records/qem001.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/services/alerts/diagnostic_router.h"
#include "core/services/units/units.h"

namespace ovt {
namespace {

// Lets the tests change the device record and the house freely. The device record is copied in
// this constructor, before a derived fixture's constructor changes anything, and is put back in
// the destructor body, which runs before the members are destroyed.
class RunChecksTest : public testing::CalcTest {
protected:
    RunChecksTest() : device_(DEVICE) {}
    ~RunChecksTest() override { DEVICE = device_; }

private:
    HouseRestoredOnExit house_;
    DeviceRecord device_;
};

using ProgramModeCheck = RunChecksTest;

// One call of the mode check: the host, the edition and the mode asked for, and whether the check
// is expected to refuse it.
struct Mode {
    int32_t host;
    int32_t edition;
    int32_t mode;
    bool refused;
};

constexpr int32_t kNewHouseRatingApplication = 4;  // QemOpt(165)

TEST_F(ProgramModeCheck, EditionsOfferTheirModes) {
    // Mode 2 is refused in editions 0, 7 and 9 and accepted in 5, 10 and 11. Modes 4, 5 and 7 are
    // refused in the interactive program, but the other hosts accept them in edition 0.
    const Mode cases[] = {
        {kInteractiveProgram, 0, 2, true},   {kInteractiveProgram, 9, 2, true},
        {kInteractiveProgram, 5, 2, false},  {kInteractiveProgram, 10, 2, false},
        {kInteractiveProgram, 11, 2, false}, {kInteractiveProgram, 11, 4, true},
        {kInteractiveProgram, 5, 5, true},   {kInteractiveProgram, 11, 7, true},
        {kInteractiveProgram, 0, 1, false},  {kInteractiveProgram, 0, 3, false},
        {kInteractiveProgram, 0, 6, false},  {kPlainHost, 0, 2, true},
        {kPlainHost, 7, 2, true},            {kPlainHost, 5, 2, false},
        {kPlainHost, 0, 4, false},           {kPlainHost, 0, 7, false},
        {kEnergyCodeApplication, 0, 5, false},
    };
    for (const Mode& c : cases) {
        const std::string what = "host " + std::to_string(c.host) + " edition " + std::to_string(c.edition) +
                                 " mode " + std::to_string(c.mode);
        DEVICE.IODFLT(23) = c.host;
        DEVICE.IODFLT(17) = c.edition;
        DEVICE.IODFLT(42) = 0;
        RAWDAT.programMode() = int16_t(c.mode);
        RAWDAT.GenDes(166) = 0;
        // The check does not leave -1 here in the interactive program, so finding it afterwards
        // shows that the word was not touched for another host.
        QEM001.QemOpt(62) = -1;
        QEM001.QemOpt(162) = 0;
        ECODAT.CaseOpt(1, 162) = 0;
        ECODAT.CaseOpt(2, 162) = 0;
        // The model and both cases start from the new-house rating, so a change to the general
        // application is visible in all three.
        QEM001.QemOpt(165) = kNewHouseRatingApplication;
        ECODAT.CaseOpt(1, 165) = kNewHouseRatingApplication;
        ECODAT.CaseOpt(2, 165) = kNewHouseRatingApplication;
        boxes.clear();
        // Starting from -1 proves that the check also writes its answer when nothing is refused.
        int32_t reset = -1;
        CHKPGMODE(reset);
        const bool interactive = c.host == kInteractiveProgram;
        // On any of the hosts listed, a refusal has the same four effects: reset is 1, the mode
        // goes back to 1, GenDes(166) becomes 2 and one box is shown. An accepted mode leaves the
        // house alone.
        EXPECT_EQ(reset, c.refused ? 1 : 0) << what;
        EXPECT_EQ(RAWDAT.programMode(), c.refused ? 1 : c.mode) << what;
        EXPECT_EQ(RAWDAT.GenDes(166), c.refused ? 2 : 0) << what;
        EXPECT_EQ(boxes.shown().size(), c.refused ? 1u : 0u) << what;
        // The marks in word 162 need both a refusal and the interactive program; a refusal for the
        // plain host leaves them at 0.
        const int32_t marked = c.refused && interactive ? 2 : 0;
        EXPECT_EQ(QEM001.QemOpt(162), marked) << what;
        EXPECT_EQ(ECODAT.CaseOpt(1, 162), marked) << what;
        EXPECT_EQ(ECODAT.CaseOpt(2, 162), marked) << what;
        // The house refused in the program is made for the general use, in
        // the working model and both cases, so the next generation keeps
        // the general mode.
        const int32_t application = c.refused && interactive ? 1 : kNewHouseRatingApplication;
        EXPECT_EQ(QEM001.QemOpt(165), application) << what;
        EXPECT_EQ(ECODAT.CaseOpt(1, 165), application) << what;
        EXPECT_EQ(ECODAT.CaseOpt(2, 165), application) << what;
        // The word follows the mode as it stands after the check: a refused 2 gives 1, an accepted
        // 3 gives 3.
        EXPECT_EQ(QEM001.QemOpt(62), interactive ? int32_t(RAWDAT.programMode()) : -1) << what;
    }
}

TEST_F(ProgramModeCheck, TheMessageNamesTheRefusedAndTheGeneralMode) {
    DEVICE.IODFLT(23) = kInteractiveProgram;
    DEVICE.IODFLT(17) = 0;
    DEVICE.IODFLT(42) = 0;
    // Edition 0 refuses these three modes in the interactive program, so each of them produces the
    // message.
    for (const auto& [mode, label] : std::vector<std::pair<int16_t, std::string>>{
             {2, "New-house rating"}, {4, "Standard operating conditions"}, {7, "Customised rating"}}) {
        RAWDAT.programMode() = mode;
        boxes.clear();
        int32_t reset = 0;
        CHKPGMODE(reset);
        // An ASSERT, because the next line reads the first box and must not run when there is
        // none.
        ASSERT_EQ(boxes.shown().size(), 1u);
        const std::string& text = boxes.shown()[0].text;
        EXPECT_NE(text.find("The program mode \"" + label + "\" is not available"), std::string::npos) << text;
        EXPECT_NE(text.find("set to the mode \"General\""), std::string::npos) << text;
    }
}

TEST_F(ProgramModeCheck, DiagnosticsFollowTheMessageInTheProgramAndPrecedeItElsewhere) {
    struct Order { int32_t host; int32_t mode; std::string first; std::string second; };
    // The numbers in the diagnostic are the refused mode and the edition, so mode 2 in edition 3
    // prints 2 and 3. In the program, mode 2 is reported as #2 and mode 5 as #1.
    const Order cases[] = {
        {kInteractiveProgram, 2, "is not available", "#2 GenDes(87), IODFLT(17)    2    3"},
        {kInteractiveProgram, 5, "is not available", "#1 GenDes(87), IODFLT(17)    5    3"},
        {kPlainHost, 2, "#1 GenDes(87), IODFLT(17)    2    3", "is not available"},
    };
    for (const Order& c : cases) {
        DEVICE.IODFLT(23) = c.host;
        DEVICE.IODFLT(17) = 3;
        // With diagnostics on, the trace appears as a second box next to the message, so two are
        // expected and their order can be compared.
        DEVICE.IODFLT(42) = 1;
        RAWDAT.programMode() = int16_t(c.mode);
        boxes.clear();
        int32_t reset = 0;
        CHKPGMODE(reset);
        ASSERT_EQ(boxes.shown().size(), 2u) << c.host;
        EXPECT_NE(boxes.shown()[0].text.find(c.first), std::string::npos) << boxes.shown()[0].text;
        EXPECT_NE(boxes.shown()[1].text.find(c.second), std::string::npos) << boxes.shown()[1].text;
    }
}

// A new house with one ceiling and one main wall entered in imperial units,
// with values that a plain float round trip through metric changes.
class VentilationCapacityCheck : public RunChecksTest {
protected:
    VentilationCapacityCheck() {
        NEWHSE();
        RAWDAT.GenDes(1) = 1;
        RAWDAT.GenDes(320) = 1;
        RAWDAT.VNTTYP = 1;
        CALDAT.EffMF = 0.5f;
        RawdatRecord& r = RAWDAT;
        // These are metric values with decimals that a float cannot hold exactly, so converting
        // them there and back can change their last bits.
        r.HSEVOL = 300.3f;
        r.TMAIN = 21.1f;
        r.TBSMNT = 19.3f;
        r.AIR50P = 3.7f;
        r.LEAKAR = 513.7f;
        RAWCHR.IUNITS(1) = 'M';
        METSET(1, "M");
        CVUNIT("M", "I");
        RAWCHR.IUNITS(1) = 'I';
    }

    // Copies the bytes of the records that belong to the house, so that a later run cannot alter
    // the copy and a change in a field no test names is still found.
    static std::vector<std::vector<std::byte>> houseBytes() {
        std::vector<std::vector<std::byte>> out;
        for (const auto& record : houseOwnedRecords()) out.emplace_back(record.begin(), record.end());
        return out;
    }
};

TEST_F(VentilationCapacityCheck, TheFixtureDriftsInAPlainRoundTrip) {
    const float volume = RAWDAT.HSEVOL;
    const float temperature = RAWDAT.TMAIN;
    const float bsmt = RAWDAT.TBSMNT;
    CVUNIT("I", "M");
    CVUNIT("M", "I");
    // At least one of the three must change. If they all survived, the next test would pass even
    // for a check that merely converted the house to metric and back.
    EXPECT_FALSE(RAWDAT.HSEVOL == volume && RAWDAT.TMAIN == temperature && RAWDAT.TBSMNT == bsmt)
        << "a value of the fixture must change its last bits in a round trip";
}

TEST_F(VentilationCapacityCheck, ImperialHouseComesBackAsItWas) {
    RAWCHR.IUNITS(1) = 'I';
    const RawdatRecord before = RAWDAT;
    // Diagnostics are really switched on here, so the silence expected of the log below comes from
    // the check and not from a router that is off.
    home.write("ROutStr.Ovt", "");
    resetDiagnosticRouter();
    ROUTSTR("before the check");  // the router looks at its switch and turns diagnostics on
    ASSERT_EQ(DEVICE.IODFLT(42), 1);
    DEVICE.IODFLT(47) = 0;
    int32_t pass = -1;
    CHECKF326(pass);
    EXPECT_EQ(pass, HRVDAT.HRVPASS);
    EXPECT_TRUE(pass == 0 || pass == 1);
    EXPECT_EQ(RAWCHR.IUNITS(1), 'I');
    EXPECT_EQ(DEVICE.IODFLT(42), 1);
    EXPECT_EQ(DEVICE.IODFLT(47), 0);
    // The word tells which units the house came in: 2 for this imperial house, 1 for the metric
    // one in the last test.
    EXPECT_EQ(RAWDAT.GenDes(126), 2);
    for (const auto& [name, now, was] : std::vector<std::tuple<const char*, float, float>>{
             {"HSEVOL", RAWDAT.HSEVOL, before.HSEVOL},
             {"TMAIN", RAWDAT.TMAIN, before.TMAIN},
             {"TBSMNT", RAWDAT.TBSMNT, before.TBSMNT},
             {"VNTFLO", RAWDAT.VNTFLO, before.VNTFLO}}) {
        // The bytes are compared because the house must come back exactly, not just close to its
        // old values.
        EXPECT_EQ(std::memcmp(&now, &was, sizeof now), 0) << name << " " << now << " was " << was;
    }
    // The conversions and the check trace only while diagnostics are on.
    const std::string log = home.read("ROutStr.Txt");
    // Finding the earlier text first proves that the log was written; without it, the two missing
    // traces below would mean nothing.
    EXPECT_NE(log.find("before the check"), std::string::npos) << log;
    EXPECT_EQ(log.find("UNITS conversion"), std::string::npos) << log;
    EXPECT_EQ(log.find("CALCHK"), std::string::npos) << log;
}

TEST_F(VentilationCapacityCheck, ASettledHouseComesBackByteIdentical) {
    int32_t pass = -1;
    // The check's own corrections settle in two runs (a furnace efficiency
    // of 0 takes the default the first run gives the steady-state value).
    CHECKF326(pass);
    CHECKF326(pass);
    // The state after the second run is the reference, and a third run must not change a byte of
    // it. Comparing byte by byte makes a failure name the record and the position.
    const auto settled = houseBytes();
    CHECKF326(pass);
    const auto again = houseBytes();
    for (std::size_t r = 0; r < settled.size(); ++r) {
        for (std::size_t b = 0; b < settled[r].size(); ++b) {
            EXPECT_EQ(settled[r][b], again[r][b]) << "record " << r << " byte " << b;
        }
    }
}

TEST_F(VentilationCapacityCheck, MetricHouseIsCheckedAsItIs) {
    CVUNIT("I", "M");
    RAWCHR.IUNITS(1) = 'M';
    // The check's result is 0 or 1, so 7 can only be a value left over from before the call.
    HRVDAT.HRVPASS = 7;
    int32_t pass = -1;
    CHECKF326(pass);
    EXPECT_EQ(RAWDAT.GenDes(126), 1);
    EXPECT_EQ(RAWCHR.IUNITS(1), 'M');
    EXPECT_EQ(pass, HRVDAT.HRVPASS);
    EXPECT_NE(pass, 7) << "the result word is cleared before the check";
}

}  // namespace
}  // namespace ovt
