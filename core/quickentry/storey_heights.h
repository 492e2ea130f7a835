// The heights of the storeys, QemRel(180) to QemRel(182), as the storey
// model QemOpt(3) holds them: the row of the dimension defaults DFLTD01
// that describes each storey, and the heights the user did not type, which
// follow the model rather than keep a storey it no longer has.
#pragma once

#include <cstdint>

namespace ovt::qem {

// The DFLTD01 row of the storey whose height QemRel(n) (n 180 to 182)
// holds under storey model `model`: the first storey's row 4 in every
// model; the second storey's row 5, or row 7 of a half storey over one
// storey (model 2); the third storey's row 6, or row 8 of a half storey
// over two storeys (model 4). 0 where the model has no such storey.
int32_t storeyRow(int32_t model, int32_t n);

// Each storey height QemRel(180..182) the user did not type (QemRelFlg not
// 1), and each one typed for a storey the model QemOpt(3) does not have as
// model `typedFor` had it (gone, or a half storey where it was a full one
// or the reverse), takes its default QemRel(187..189), the current storey
// model's, unmarked. `typedFor` is the model the heights were typed for:
// the model itself, or the one a changed storey model replaces.
void takeStoreyHeightDefaults(int32_t typedFor);

}  // namespace ovt::qem
