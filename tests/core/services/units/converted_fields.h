// Every value of the fixture house that a whole-house conversion converts,
// with the rule it converts by: the house input in its steps, then the
// results. This table is what the conversion tests check the records
// against.
#pragma once

#include <string>
#include <vector>

#include "core/records/fields.h"
#include "core/services/units/conversion.h"

namespace ovt::testing {

struct ConvertedFields {
    std::string what;
    units::Rule rule;
    std::vector<R4*> fields;
};

std::vector<ConvertedFields> houseInputFields();
std::vector<ConvertedFields> resultFields();

// The value converted from metric to imperial by the rule, straight from the
// factor table CNVFAC(2t) and the temperature scale.
float toImperial(float value, units::Rule rule);

}  // namespace ovt::testing
