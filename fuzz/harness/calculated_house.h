// What the fuzz targets that calculate a house require of the run: a
// calculation that reports success (as ovthost's calc, which exits 0 then)
// prints no NaN or infinity and no heating load or fuel consumption below
// zero. Anything else aborts the target: a finding.
#pragma once

#include <string>

namespace ovt::fuzz {

// Runs the plain host's commands quietly (their printing goes nowhere).
void quietHost();

// After a house was generated: the geometry summary the host prints holds
// no NaN or infinity.
void requireSoundGeometry();

// After ovthost's calc returned `failure`: when it reported success, the
// printed results must be sound.
void requireSoundRun(const std::string& failure);

}  // namespace ovt::fuzz
