/*
 * Starts the calculation core on a copy of the shipped data and loads one weather station before
 * each test. The shared records are copied before the start and put back when the fixture is
 * destroyed, so tests can change them freely.
 */
#include "calc_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/calc/air/required_flow.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/as_operated_flues.h"
#include "core/records/pagbrk.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/runs/startup/startup.h"
#include "core/services/weather/weather.h"

namespace ovt::testing {

// Building this object takes the snapshot, through the member initializers. A record added here
// also needs its line in restore, or it is saved but never put back.
struct CalcTest::SavedRecords {
    RawdatRecord rawdat = RAWDAT;
    RawchrRecord rawchr = RAWCHR;
    CaldatRecord caldat = CALDAT;
    RoomdatRecord roomdat = ROOMDAT;
    HeatpmRecord heatpm = HEATPM;
    CoolcmRecord coolcm = COOLCM;
    HrvdatRecord hrvdat = HRVDAT;
    Summr1Record summr1 = SUMMR1;
    Bsmt96Record bsmt96 = BSMT96;
    PagbrkRecord pagbrk = PAGBRK;
    AsOperatedFluesRecord asOperatedFlues = AS_OPERATED_FLUES;

    void restore() const {
        RAWDAT = rawdat;
        RAWCHR = rawchr;
        CALDAT = caldat;
        ROOMDAT = roomdat;
        HEATPM = heatpm;
        COOLCM = coolcm;
        HRVDAT = hrvdat;
        SUMMR1 = summr1;
        BSMT96 = bsmt96;
        PAGBRK = pagbrk;
        AS_OPERATED_FLUES = asOperatedFlues;
    }
};

CalcTest::CalcTest() : saved_(std::make_unique<SavedRecords>()) {}

CalcTest::~CalcTest() {
    forgetLastLocation();
    air::keepCountedRooms({});
    // Restoring comes last, so the records end with their saved contents whatever the two calls
    // before it do.
    saved_->restore();
}

void CalcTest::SetUp() {
    const std::filesystem::path program = OVT_PROGRAM_DIR;
    // The data must be in place before BOOTIT; the recursive option brings the subfolders along
    // too.
    std::filesystem::copy(program / "Dat", home.path() / "Dat", std::filesystem::copy_options::recursive);
    std::filesystem::copy_file(program / "LANGUAGE.OVT", home.path() / "LANGUAGE.OVT");
    DEVICE.IODFLT(23) = 2000;
    int32_t success = -1;
    BOOTIT(success);
    // BOOTIT reports success as 1, whereas LODWTH below uses 0; both start at -1 so an unset
    // result fails. A failure here leaves SetUp before any weather is loaded.
    ASSERT_EQ(success, 1) << "the core starts on the shipped data";
    loadStation(kOttawaAirport);
}

void CalcTest::loadStation(int16_t location) {
    RAWDAT.WTHRF = location;
    // The region is looked up from the same location, so the pair agrees when LODWTH reads it.
    RAWDAT.WTHREG = DIRWTH.LOCREG(location);
    RAWCHR.WTHCTY.blank();
    int32_t status = -1;
    LODWTH(1, status);
    // A failed assertion returns only from this function; a test that calls it directly carries on
    // after it.
    ASSERT_EQ(status, 0) << "location " << location;
    ASSERT_EQ(DEVICE.IODFLT(36), 1) << "weather in metric units";
}

}  // namespace ovt::testing
