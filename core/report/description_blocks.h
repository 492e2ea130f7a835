// The blocks of the house description, each written from the description's
// working state (description.h) in the order RptHse calls them.
#pragma once

#include "core/report/description.h"

namespace ovt::report {

// Program, edition, house file, standard and weather lines.
void writeHeading(Description& d);
// The general data of the house (flag 1).
void writeGeneralData(Description& d);
// The plan shape (list 544) and the orientation of the front (list 34).
void writePlanAndFront();
// The thermal mass line of the general data (its level's text, or a
// diagnostic for a level outside 1..4).
void writeThermalMass(const Description& d);
// The windows with their code descriptions and the user window codes.
void writeWindows(Description& d);
// Ceilings, main walls, exposed floors and doors with their code lists, then
// the user-defined structure codes they use.
void writeEnvelope(Description& d);
// Foundation descriptions, their code summary and their user codes.
void writeFoundations(Description& d);
// Pony walls, floor headers, their codes, the lintels and the closing rule.
void writePonyWallsAndLintels(Description& d);
// The attic, then the resistances of each element's construction (flag 20).
void writeAttic(Description& d);
void writeComponentResistances(Description& d);
// The heat-loss summary with its zone tables (flag 2) and the closing line.
void writeHeatLossSummary(Description& d);
void writeClosingLine(Description& d);

// Everything after the general data, as the section flags ask: the windows
// (a house with windows, flag 4), the envelope, foundations, pony walls and
// lintels (flag 3 or 5..8), the attic and the construction resistances
// (only for a house with windows or one of flags 3..8), then the heat-loss
// summary and the closing line.
void writeHouseElements(Description& d);

}  // namespace ovt::report
