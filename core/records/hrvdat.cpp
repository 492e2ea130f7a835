/*
 * Defines HRVDAT value-initialised; kDefaultVentilatorPower is not applied to its fan powers here.
 */
#include "core/records/hrvdat.h"

extern "C" {
OVT_EXPORT ovt::HrvdatRecord HRVDAT{};
}
