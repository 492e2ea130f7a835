/*
 * Builds the house on which the monthly cooling is tested and runs COOLMON on it. The constructor
 * copies three records, SetUp then overwrites the shared records with round values, and the
 * destructor puts the copies back. Helpers choose the cooling months and switch on and read the
 * diagnostic log.
 */
#include "cooling_fixture.h"

#include <filesystem>

#include "core/calc/cooling/cooling.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/pagbrk.h"
#include "core/records/parm.h"
#include "core/records/qem002.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"
#include "core/services/alerts/diagnostic_router.h"

namespace ovt::testing {

// The member initialisers take the copies, so creating the object is the moment of saving;
// restore() may be called later on a const object.
struct CoolingTest::SavedRecords {
    ParmRecord parm = PARM;
    CondatRecord condat = CONDAT;
    Qem002Record qem002 = QEM002;

    void restore() const {
        PARM = parm;
        CONDAT = condat;
        QEM002 = qem002;
    }
};

// Runs before SetUp, so the copies hold the values from before the test house is entered.
CoolingTest::CoolingTest() : saved_(std::make_unique<SavedRecords>()) {}

// Defined here because the unique_ptr can only delete SavedRecords where that type is complete.
// The base class destructor runs after this one.
CoolingTest::~CoolingTest() { saved_->restore(); }

void CoolingTest::SetUp() {
    // Has to come first: the station it loads fills PARM, which would otherwise overwrite the
    // temperatures entered below.
    CalcTest::SetUp();
    DEVICE.IODFLT(42) = 0;

    PagbrkRecord& bins = PAGBRK;
    bins.NBIN = 3;
    // The bin width is this share of the spread SIGMON: 0.1 x 20 = 2 degrees.
    bins.BINSTD = 0.1f;
    const float shares[] = {0.25f, 0.5f, 0.25f};
    for (int i = 1; i <= 3; ++i) {
        bins.FBIN(i) = shares[i - 1];
        // Warmest bin first: 32, 30 and 28 °C for i = 1, 2 and 3.
        ROOMDAT.TBIN(i) = 30.0f + 2.0f * float(2 - i);
        ROOMDAT.QAIRBN(i) = 0.0f;
        ROOMDAT.LDBIN(i) = 0;
    }
    for (int m = 1; m <= 12; ++m) {
        PARM.TMON(m) = 30.0f;
        PARM.TWBMON(m) = 20.0f;
        PARM.WNDMON(m) = 0.0f;
        CONDAT.SIGMON(m) = 20.0f;
        // 31 days of 24 hours in every month, February included, so that equal loads give equal
        // monthly energy.
        CONDAT.HRSMON(m) = 744.0f;
        CALDAT.QSUN1(m) = 0.0f;
        CALDAT.TSOLAR(m) = 0.0f;
        CALDAT.QINTCM(m) = 500.0f;
        CALDAT.QGNCM2(m) = 0.0f;
        RAWDAT.ATTTRM(m) = 0.0f;
        ROOMDAT.AZGNCM(m) = 0.0f;
        SUMMR1.TBALM(m) = 15.0f;
        CoolcmRecord& c = COOLCM;
        c.CLUAM(m) = 100.0f;
        c.CLLOS8(m) = 0.0f;
        c.ACMON(m) = 1;
    }
    PARM.DCDBT = 32.0f;
    ROOMDAT.AZUACL() = 0.0f;
    ROOMDAT.AZGNCL() = 0.0f;
    ROOMDAT.FANHT = 0.0f;
    ROOMDAT.CLHRON = ROOMDAT.CLRTFM = ROOMDAT.CLFANE = kUnset;

    CaldatRecord& cal = CALDAT;
    cal.VolHse = 400.0f;
    cal.ARNET(1) = 100.0f;
    cal.ARNET(2) = 0.0f;
    cal.RSITYP(2) = 3.0f;
    cal.EffMF = 1.0f;
    cal.MASSTB = 0.36f;

    RawdatRecord& r = RAWDAT;
    r.TMAIN = 21.0f;
    r.VNTACH = 0.0f;
    r.VNTTYP = 1;
    r.BLFAC = 0.0f;
    for (int k = 1; k <= 6; ++k) r.AtticC(k) = 0.0f;
    r.GenDes(101) = 0;
    RAWCHR.MALCTY.blank();
    RAWCHR.MALPRV.blank();
    RAWCHR.MALPC.blank();
    RAWCHR.HTPUMP.assign("N");
    QEM002.QemInfo(4).blank();
    HEATPM.HPSRC = 0;
    HRVDAT.HRVCLE = 0.0f;

    CoolcmRecord& c = COOLCM;
    c.COOLTS = 25.0f;
    c.CLVFLO = c.CLWINA = c.CLWINF = 0.0f;
    c.ACCAPC = 5200.0f;
    c.ACSHRR = 0.75f;
    c.ACFLWR = c.ACFLOW = 600.0f;
    c.ACFAN = 0.0f;
    c.ACFANL = 0;
    c.COP = 3.0f;
    for (int n = 1; n <= 13; ++n) {
        // A negative marker in all thirteen entries lets a test tell a result that was written,
        // even a zero, from one left alone.
        c.CLMON1(n) = c.CLMON2(n) = c.CLELEC(n) = c.CLETOT(n) = c.CLELAT(n) = c.CLRHIN(n) = kUnset;
    }
}

void CoolingTest::TearDown() { CalcTest::TearDown(); }

int32_t CoolingTest::coolMonth(int32_t m) {
    int32_t flag0 = 1;
    int32_t status = -1;
    COOLMON(flag0, m, status);
    return status;
}

void CoolingTest::season(int first, int last) {
    // The range does not wrap around the year: with first after last, no month is marked.
    for (int m = 1; m <= 12; ++m) COOLCM.ACMON(m) = (m >= first && m <= last) ? 1 : 0;
}

void CoolingTest::placeNoCorrectionMarker() {
    home.write("Bestest.Doc", "");
}

void CoolingTest::startLog() {
    // Lines of an earlier log must not mix with those of this test.
    std::filesystem::remove(home / "ROutStr.Txt");
    home.write("ROutStr.Ovt", "");
    resetDiagnosticRouter();
    // The router announces itself in a box on its first line.
    ROUTSTR(" Cooling test");
    boxes.clear();
}

std::string CoolingTest::log() {
    // The router is reset before the file is read, so a further message needs startLog() again,
    // which removes the old text.
    resetDiagnosticRouter();
    return home.read("ROutStr.Txt");
}

}  // namespace ovt::testing
