/*
 * Gives batch-save tests an empty house: character records are filled with blanks and numeric ones
 * with zeros, then the few fields the tests need are set on top. The members are built before the
 * constructor body, so the saved copies precede the wipe and the temporary folder already exists
 * when homePrefix is stored in FILNAM. The destructor copies DEVICE, FILNAM and QEM005 back.
 */
#include "batch_fixture.h"

#include <cstring>
#include <sstream>

#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/codat.h"
#include "core/records/coolcm.h"
#include "core/records/filnam.h"
#include "core/records/fuelc.h"
#include "core/records/heatpm.h"
#include "core/records/hrvdat.h"
#include "core/records/rawchr.h"
#include "core/records/rawdat.h"

namespace ovt::testing {
namespace {

template <typename Record>
void fill(Record& record, int byte) {
    // Works on raw bytes, so it suits records of plain data; zero bytes read as 0 in integers and
    // floats alike.
    std::memset(static_cast<void*>(&record), byte, sizeof record);
}

constexpr int32_t kBatchHouseFileUnit = 21;

}  // namespace

BatchHouseTest::BatchHouseTest() : savedDevice_(DEVICE), savedFilnam_(FILNAM), savedQem005_(QEM005) {
    fill(RAWCHR, ' ');
    fill(CODAT2, ' ');
    fill(BSMT96C, ' ');
    fill(CALDATC, ' ');
    fill(FUELC02, ' ');
    fill(FILNAM, ' ');
    fill(QEM005, ' ');
    fill(RAWDAT, 0);
    fill(CALDAT, 0);
    fill(CODAT1, 0);
    fill(HRVDAT, 0);
    fill(HEATPM, 0);
    fill(COOLCM, 0);
    fill(FUELC01, 0);
    fill(BSMT96, 0);
    DEVICE.LUNTAB(6) = kBatchHouseFileUnit;
    DEVICE.IODFLT(42) = 0;
    DEVICE.IODFLT(43) = 0;
    FILNAM.HOMDIR.assign(homePrefix());
    RAWCHR.IUNITS.assign("M");
}

BatchHouseTest::~BatchHouseTest() {
    DEVICE = savedDevice_;
    FILNAM = savedFilnam_;
    QEM005 = savedQem005_;
}

std::vector<std::string> BatchHouseTest::lines(std::string_view name) const {
    std::vector<std::string> out;
    std::istringstream in(home.read(name));
    for (std::string line; std::getline(in, line);) {
        // getline removes the LF but leaves the CR.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        out.push_back(line);
    }
    return out;
}

}  // namespace ovt::testing
