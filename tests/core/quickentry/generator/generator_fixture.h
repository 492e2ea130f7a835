// The house records the generator writes, cleared for each test and put
// back afterwards, with the built-in dimension defaults in the model.
#pragma once

#include <string>

#include "../quick_entry_fixture.h"
#include "core/quickentry/dimension_defaults.h"
#include "core/quickentry/generator/generator_state.h"
#include "core/records/bsmt96.h"
#include "core/records/caldat.h"
#include "core/records/energy_code.h"
#include "core/records/qem005.h"
#include "core/records/rawchr.h"

namespace ovt::testing {

class GeneratorTest : public QuickEntryTest {
protected:
    void SetUp() override {
        QuickEntryTest::SetUp();
        qem::setBuiltInDimensionDefaults();
        for (auto& code : QEM002.QemCod) code.assign("0000000000");
        state = generator::GeneratorState{};
    }

    // True when some box shown holds `part`.
    bool boxHolds(const std::string& part) const {
        for (const std::string& text : boxTexts())
            if (text.find(part) != std::string::npos) return true;
        return false;
    }

    Kept<CaldatRecord> caldat{CALDAT};
    Kept<RawchrRecord> rawchr{RAWCHR};
    Kept<Bsmt96Record> bsmt96{BSMT96};
    Kept<Bsmt96cRecord> bsmt96c{BSMT96C};
    Kept<EcodeaRecord> ecodea{ECODEA};
    Kept<Qem005Record> qem005{QEM005};
    generator::GeneratorState state;
};

}  // namespace ovt::testing
