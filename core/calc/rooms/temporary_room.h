// ROOMTMP: one room made of the whole house, for the room-by-room loads of
// a house described without rooms. It becomes room 1 ("Room generated
// internally TEMP") and NROOMS is 1 until the caller sets it back to 0.
#pragma once

namespace ovt {

void ROOMTMP();

}  // namespace ovt
