// WIZARD: the house wizard's answers by question number and its numeric
// answers and working values, filled by a host before it runs the wizard.
#pragma once

#include <cstddef>

#include "core/export.h"
#include "core/records/fields.h"

namespace ovt {

struct WizardRecord {
    Array<I4, 32> iWizard;    // answers by question number
    Array<R4, 96> rWizard;    // numeric answers and working values
};

static_assert(sizeof(WizardRecord) == 512);
static_assert(offsetof(WizardRecord, iWizard) == 0);
static_assert(offsetof(WizardRecord, rWizard) == 128);

}  // namespace ovt

OVT_API ovt::WizardRecord WIZARD;
