// With the diagnostics switch on, every trace line of the foundation models
// fits its format: the formatter reports no bad format and no mismatched item.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "basement_fixture.h"
#include "core/calc/foundation/basement_areas.h"
#include "core/calc/foundation/basement_balance.h"
#include "core/calc/foundation/basement_design_load.h"
#include "core/calc/foundation/basesimp.h"
#include "core/calc/foundation/crawl_space.h"
#include "core/calc/foundation/slab_on_grade.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/device.h"
#include "core/records/pagbrk.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/roomdat.h"
#include "core/calc/format_problems.h"
#include "foundation_fixture.h"

namespace ovt {
namespace {

// Collects what the formatter complains about while the models trace. The switch itself is put
// back by the base fixture, so only the routing of the complaints has to be undone here.
class TraceFormatsTest : public testing::FoundationTest {
protected:
    void SetUp() override {
        testing::collectFormatProblems();
        DEVICE.IODFLT(42) = 1;
    }
    void TearDown() override {
        testing::routeFormatDiagnostics();
    }
};

// Sets up one foundation of each sort (a basement with a pony wall, a walkout, a closed heated
// crawl space and a slab) with attachments and radiant shares, so that the conditional trace lines
// are reached as well. Results are not compared, so the inputs need not be balanced: the bin
// weights add up to 0.9.
TEST_F(TraceFormatsTest, EveryRoutineTracesWithinItsFormats) {
    loadShippedSets();
    testing::fillBasement();
    testing::addPonyWall(1, 1, 5.0f, 4.0f, 2.0f);
    BSMT96.iFndatn(1, 4) = 2;
    BSMT96.iFndatn(2, 1) = 7;
    BSMT96.iFndatn(2, 4) = 2;
    BSMT96.iSpecExposed(2) = 1;
    BSMT96.rSpecExposed(2, 1) = 5.0f;
    BSMT96.iFndatn(3, 1) = 4;
    BSMT96.iSpecExposed(3) = 2;
    // The crawl space and the basement name each other as attached, and the slab names the
    // basement.
    BSMT96.iAttach(3, 1) = 1;
    BSMT96.iAttach(1, 3) = 1;
    BSMT96.iSpecExposed(1) = 2;
    BSMT96.iFndatn(4, 1) = 3;
    BSMT96.iSpecExposed(4) = 2;
    BSMT96.iAttach(4, 1) = 1;
    RAWDAT.GenDes(62) = 2;
    RAWDAT.radiantPanelShare(6) = 30.0f;
    RAWDAT.radiantPanelShare(5) = 30.0f;
    RAWDAT.radiantPanelShare(3) = 30.0f;
    RAWDAT.GenDat(331) = 30.0f;
    CALDAT.BSMTFL = 1;
    RAWCHR.crawlSpaceLetters.assign("H  ");
    PAGBRK.NBIN = 3;
    for (int k = 1; k <= 3; ++k) {
        PAGBRK.FBIN(k) = 0.3f;
        ROOMDAT.TBIN(k) = 10.0f - 10 * k;
    }

    float rsi = 2.0f;
    BASESIMP(1, 11, 2.4f, 1.8f, 10, 8, 0.6f, rsi, 1.5f, 8);
    for (int i = 1; i <= 2; ++i) BASEMENT_AREAS(i, 1);
    float res[72] = {};
    BASEMENT2_Design_Heat_Loss_Gain(1, res, 1);
    float xfr[kRealXfrWords] = {99.0f}, air[32] = {};
    BsmBalRecord bal{};
    int32_t found = 0, init = 1;
    // Both passes share found, init and the balance record, so the second continues from what the
    // first left.
    for (int pass = 1; pass <= 2; ++pass) BASEMENTHL(1, pass, found, init, xfr, air, bal);
    CRAWLHL(1, 0.0f);
    SLABHL();
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(testing::formatProblems().empty()) << testing::formatProblems().front();
}

}  // namespace
}  // namespace ovt
