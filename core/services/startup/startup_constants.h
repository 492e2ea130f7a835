// The mathematical and monthly constants that start-up derives in CONDAT
// before it reads the parameter file and the weather directory.
#pragma once

namespace ovt {

// Sets PI, PIHALF, PIQUAR, PISIXT, RADDEG, HRSMON, the declinations DECMON
// (radians, from the shipped degrees) with their SINDEC, COSDEC and TANDEC,
// and SINHR(5..20), in that order, in single precision.
void setStartupConstants();

}  // namespace ovt
