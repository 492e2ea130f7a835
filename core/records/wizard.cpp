/*
 * Defines the single zero-initialised WIZARD record, exported with C linkage.
 */
#include "core/records/wizard.h"

extern "C" {
OVT_EXPORT ovt::WizardRecord WIZARD{};
}
