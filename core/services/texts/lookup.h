// Finding a message or list number in the number tables of REPTCH.
#pragma once

#include <cstdint>

namespace ovt::texts {

// Slot of message `number` among STRNUM(1..NUMSTR), 0 when absent.
int32_t messageSlot(int32_t number);

// Slot of list `number`: among the file lists QUENUM(1..NaxQue), else among
// the in-memory slots NaxQue+1..MaxQue that are in use; 0 when absent.
int32_t listSlot(int32_t number);

}  // namespace ovt::texts
