// The house wizard's state: the core started on the shipped data, the
// wizard record filled with the answers of a metric one-storey detached
// house with a full basement, and the records the wizard changes put back
// after each test.
#pragma once

#include <cstdint>

#include "core/house/kept_record.h"
#include "core/records/bsmt96.h"
#include "core/records/librec.h"
#include "core/records/qem002.h"
#include "core/records/wizard.h"
#include "tests/core/quickentry/generator/systems_fixture.h"

namespace ovt::testing {

class WizardTest : public SystemsTest {
protected:
    void SetUp() override;

    I4& answer(int i) { return WIZARD.iWizard(i); }
    R4& value(int j) { return WIZARD.rWizard(j); }

    Kept<WizardRecord> wizard{WIZARD};
    Kept<Librec1Record> librec1{LIBREC1};
    Kept<Librec2Record> librec2{LIBREC2};
    Kept<Qem002Record> qem002{QEM002};
    Kept<Bsmt96Record> bsmt96{BSMT96};
    Kept<Bsmt96cRecord> bsmt96c{BSMT96C};
};

}  // namespace ovt::testing
