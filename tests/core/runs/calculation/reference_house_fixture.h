// The calculation fixture with the reference house entered, and the records
// a calculation run writes beyond those the calculation fixture keeps put
// back afterwards.
#pragma once

#include <memory>

#include "core/calc/calc_fixture.h"
#include "core/records/device.h"
#include "core/records/garagedat.h"
#include "core/records/qem005.h"
#include "core/records/rawdat.h"
#include "core/records/retscr.h"
#include "core/runs/calculation/calculation_run.h"
#include "support/reference_house.h"

namespace ovt::testing {

// The new-houses edition: it offers the rating mode 2 that the run checks
// refuse in the general editions.
inline constexpr int32_t kNewHousesEdition = 5;

class ReferenceHouseTest : public CalcTest {
protected:
    void SetUp() override {
        CalcTest::SetUp();
        DEVICE.IODFLT(17) = kNewHousesEdition;
        buildReferenceHouse();
    }

    // The run of a calculation without the report; the results flag after it.
    static int32_t calculate() {
        int32_t op = 3;
        CALRPT(op);
        return RAWDAT.resultsFlag();
    }

private:
    struct Kept {
        GaragedatRecord garage = GARAGEDAT;
        RetscrRecord retscr = RETSCR;
        Qem005Record qem005 = QEM005;
    };
    std::unique_ptr<Kept> kept_ = std::make_unique<Kept>();

public:
    ~ReferenceHouseTest() override {
        GARAGEDAT = kept_->garage;
        RETSCR = kept_->retscr;
        QEM005 = kept_->qem005;
    }
};

}  // namespace ovt::testing
