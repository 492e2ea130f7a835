// IMPADJ: brings the quick-entry model of a house imported from an older
// file to the current conventions: foundation choices, insulation values
// lowered by the step the older edition counted in them, walkout dimensions
// of basements, and the importing program's stamp.
#pragma once

namespace ovt {

void IMPADJ();

}  // namespace ovt
