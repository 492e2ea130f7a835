/*
 * Isolates the foundation tests from each other, since the models work on global records. The
 * constructor saves the records and sets neutral defaults, a test then fills what it needs, and
 * the destructor together with the saved copies puts the old contents back. Two helpers search the
 * recorded message boxes, and a loader fills the configuration sets for tests that need them.
 */
#include "foundation_fixture.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/house/kept_record.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/condat.h"
#include "core/records/coolcm.h"
#include "core/records/device.h"
#include "core/records/dirwth.h"
#include "core/records/heatpm.h"
#include "core/records/pagbrk.h"
#include "core/records/parameter_set.h"
#include "core/records/parm.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"
#include "core/records/reptch.h"
#include "core/records/roomdat.h"
#include "core/records/summr1.h"

namespace ovt::testing {

// The Kept members handle their own records; the last three are plain copies that the destructor
// must write back by hand. A record added as a plain copy needs a line there too.
struct FoundationTest::SavedRecords {
    Kept<Bsmt96Record> bsmt96{BSMT96};
    Kept<Bsmt96cRecord> bsmt96c{BSMT96C};
    Kept<RawdatRecord> rawdat{RAWDAT};
    Kept<RawchrRecord> rawchr{RAWCHR};
    Kept<CaldatRecord> caldat{CALDAT};
    Kept<RoomdatRecord> roomdat{ROOMDAT};
    Kept<Summr1Record> summr1{SUMMR1};
    Kept<PagbrkRecord> pagbrk{PAGBRK};
    Kept<ParmRecord> parm{PARM};
    Kept<ParmchRecord> parmch{PARMCH};
    Kept<DirwthRecord> dirwth{DIRWTH};
    Kept<HeatpmRecord> heatpm{HEATPM};
    Kept<CoolcmRecord> coolcm{COOLCM};
    DeviceRecord device = DEVICE;
    CondatRecord condat = CONDAT;
    ReptchcRecord reptchc = REPTCHC;
};

FoundationTest::FoundationTest() : saved_(std::make_unique<SavedRecords>()) {
    DEVICE.IODFLT(42) = 0;
    std::memset(RAWCHR.crawlSpaceLetters.c, ' ', 3);
    std::memset(RAWCHR.foundationLetters.c, ' ', 4);
    RAWCHR.IUNITS.assign("M");
    RAWCHR.AIRCON.assign("N");
}

// Runs before saved_ is destroyed, so the copies are still there to read.
FoundationTest::~FoundationTest() {
    DEVICE = saved_->device;
    CONDAT = saved_->condat;
    REPTCHC = saved_->reptchc;
}

// Looks beside the test program, not in the working directory, and relies on Linux's /proc. A
// failed ASSERT leaves only this function; the calling test goes on.
void FoundationTest::loadShippedSets() {
    const auto file = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Dat" / "PARAM8.DAT";
    std::ifstream in(file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    int32_t count = 0;
    in.read(reinterpret_cast<char*>(&count), sizeof count);
    // Bounds the count before it is used as an index into the records.
    ASSERT_TRUE(count > 0 && count <= 256);
    for (int32_t n = 1; n <= count; ++n) {
        ParameterSetRecord set;
        in.read(reinterpret_cast<char*>(&set), sizeof set);
        ASSERT_TRUE(in);
        PARMCH.PRMNAM(n) = set.PRMNAM;
        for (int k = 1; k <= 40; ++k) PARM.PRMVAL(k, n) = set.PRMVAL(k);
    }
    DIRWTH.NPARM = count;
}

std::vector<std::string> FoundationTest::boxTexts() const {
    std::vector<std::string> texts;
    for (const ShownBox& box : boxes.shown()) texts.push_back(box.text);
    return texts;
}

bool FoundationTest::shownBox(std::string_view text) const {
    for (const ShownBox& box : boxes.shown()) {
        if (box.text.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace ovt::testing
